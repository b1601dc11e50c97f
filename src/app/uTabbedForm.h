#pragma once
// The program's top-level browser window: a tab strip, the splitter under it
// (its scroll bar when the tabs overflow) and the body with the pages. The main
// module creates, lists, activates and frees these windows, each known by its
// form id (its Tag); the window wires its children together, keeps its
// placement and the strip's size in the settings, switches full screen, and
// hands the module's commands to the selected page (uTabbedFormCommands.cpp).
//
// Main thread only.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/vcl/Forms.h"
#include "service/settings/uDMSettingsTypes.h"

class ICefClientLink;
class ICefRequestContextHandlerLink;
class ICefRequestContextLink;
class ICefWindowInfoLink;
class IBrowserTabBody;
class IWV2NewWindowArgsLink;
class IBrowserTabHeader;
class IWebBrowserDispatchLink;
class TControlDragObject;
class TDragObject;
class TJumpList;
class TDownloadManager;
class TMainDataModule;
class TMenuItemEx;
class TPopupMenu;
class TTabBody;
class TTabHeader;
class TTabPage;
class TTabSplitter;

// The tab colours of the context menu, in menu order: colour (0x00BBGGRR)
// and caption slot.
struct TCefPopupFeaturesLink;

struct TTabColorItem {
  TColor Color;
  int CaptionSlot;
};
extern const TTabColorItem kTabColorItems[20];

class TTabInfoList;
// A saved tab whose colour is one of the strip's own backgrounds (selected,
// hover, normal) has no colour of its own: it is saved as clNone.
void ClearDefaultTabColors(TTabInfoList& aList, TColor aSelectedBkg, TColor aHoverBkg, TColor aNormalBkg);

class TTabbedForm : public TCustomForm {
 public:
  // Only the fields; the main module passes the application's main form.
  explicit TTabbedForm(TComponent* AOwner);
  // Gives up the drop target and the tab drag and tells the module it is gone.
  ~TTabbedForm() override;

  // The tasks of the jump list in order: title slot (0: none), second title
  // slot joined with " - " (0: none), switch, icon number.
  struct TJumpTask {
    int TitleSlot;
    int SuffixSlot;
    const char* Arguments;
    int IconNumber;
  };
  static const TJumpTask kJumpTasks[11];
  // Assigns the window's close and resize handlers.
  void AfterConstruction() override;
  // Builds the window; the module calls it once, after setting the module, the
  // id and the name.
  virtual void AfterCreation();
  // Re-reads every text.
  virtual void UpdateTranslation();

  TMainDataModule* MainDataModule() const { return FMainDataModule; }
  void SetMainDataModule(TMainDataModule* aValue) { FMainDataModule = aValue; }
  // The form id.
  int FormID() const { return static_cast<int>(Tag()); }
  // None (0) without a main module.
  TDownloadManager* DownloadManager() const;
  quint32 NextWebBrowserID() const;

  TTabHeader* TabHeader() const { return FTabHeader; }
  TTabBody* TabBody() const { return FTabBody; }
  TTabSplitter* TabSplitter() const { return FTabSplitter; }
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  TJumpList* JumpList() const { return FJumpList; }
  TControlDragObject* DragObject() const { return FDragObject.get(); }

  bool IsFullScreen() const { return FIsFullScreen; }
  bool WaitingForDestruction() const { return FWaitingForDestruction; }
  bool CreationComplete() const { return FCreationComplete; }
  bool VisibleTabs() const { return FVisibleTabs; }
  // Shows or hides the strip and the splitter, laid out by the strip's side.
  void SetVisibleTabs(bool aValue);
  int VisibleTabCount() const;
  bool ClosingTabs() const;
  void SetClosingTabs(bool aValue);
  bool DestroyingTabs() const;
  // The window manager's corner preference; rcDefault without a window.
  TDWMRoundedCorners RoundedCorners() const;
  void SetRoundedCorners(TDWMRoundedCorners aValue);

  // --- The window's own operations
  void AddInitialPage();
  void AddParametersAndPage();
  void AddPageType(int aPageType);
  void UpdateTabPosition(int aSide);
  // 1 enters full screen, 2 leaves it, anything else toggles; true when the mode changed.
  bool SwitchToFullScreen(int aAction);
  void HideForm();
  void ShowForm();
  bool BrowserCloseQuery(bool aMustClose);
  void FinalizeDragAndDrop();
  bool SearchTabbedFormByID(int aFormID, TTabbedForm*& aForm) const;
  void UpdateTabSplitter(bool aImmediate);
  void ShowErrorMsg(const QString& aTitle, const QString& aMessage);
  void ShowInfoMsg(const QString& aTitle, const QString& aMessage);
  void ShowWarningMsg(const QString& aTitle, const QString& aMessage);
  bool ShowQuestionMsg(const QString& aTitle, const QString& aMessage);
  bool PostTabbedFormMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  bool PostBrowserTabBodyMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

  // --- Commands for the selected page (false when no page or panel of the
  // right kind took them)
  bool SendAddressBarFocused();
  bool SendSearchBarFocused();
  bool SendBrowserHome();
  bool SendAddBookMark();
  bool SendFullScreen();
  bool SendMediaPlayerDisableFullScreen();
  bool SendBrowserRefresh(bool aIgnoreCache);
  bool SendBrowserPrint();
  bool SendBrowserBack();
  bool SendBrowserFavorites();
  bool SendBrowserForward();
  bool SendBrowserStop();
  bool SendBrowserSearch(bool aSearchNext);
  bool SendBrowserShowDownloads();
  bool SendBrowserShowHistory();
  bool SendBrowserSwitchDevTools();
  bool SendIncZoomStep();
  bool SendDecZoomStep();
  bool SendResetZoomStep();
  bool IncZoomStep();
  bool DecZoomStep();
  bool IncZoomPct();
  bool DecZoomPct();
  bool CustomMouseWheelEvent(const TPoint& aScreenPoint, int aDelta);
  void HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled);
  bool SendBrowserNotifyKeyUp(int aKey);
  bool SendBrowserNotifyKeyDown(int aKey);

  // --- Queries of the selected page
  bool SelectedPageIsBrowser() const;
  bool SelectedPageIsCEFBrowser() const;
  bool SelectedPageIsMediaPlayer() const;
  bool SelectedPageCanShowDevTools() const;
  bool SelectedPageCanZoom() const;

  // --- Tab selection, posted to the strip
  bool SendSelectNextTab();
  bool SendSelectPrevTab();
  bool SendSelectTabIdx(int aTabIdx);
  bool SendSelectLastTab();

  // --- Forwarded to the strip (false, or -1 for a page id, without one)
  bool SendCloseCurrentTab();
  bool SendOpenNewTab(int aType, bool aClosePresentTab);
  int AddClick(int aType, int aTask);
  bool ReopenClosedTab();
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID);
  bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab, bool aPrivateMode);
  bool RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab, bool aPrivateMode);
  bool RequestNewTab_Whois(const QString& aDomain);
  bool RequestNewTab_DNS(const QString& aDomain);
  bool RequestNewTab_URL(const QString& aURL);
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk);
  bool RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption);

  // --- Forwarded to the body (nothing, false or 0 without one)
  void ShowExternalIPInfo(const QString& aIP, int aPageID);
  void RequestWebBookmarksExplorerRefresh();
  void RequestSpeedDialRefresh();
  void RequestMPBookmarksExplorerRefresh();
  void RequestTorBootstrapProgress(int aProgress);
  void RestoredApp();
  void ResumeDownloads();
  void UpdateCfg();
  void RefreshAllBrowsers();
  bool HasPageType(int aPageType) const;
  void HandleDisplayChange(int aWidth, int aHeight, int aBitsPerPixel);
  int IE_ActiveFileDownloads() const;
  // A private Chromium page's request context; false when none has one.
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                           const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) const;
  // Runtime thread: a hidden Chromium page of aPageType prepares a page's popup
  // (the body's RequestCEFTabParams); false without a body that has one.
  bool RequestCEFTabParams(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                           std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType, bool aPrivateMode);

  // --- Input the main module passes on
  // The plain wheel of the mouse hook: WParam the point (x high, y low word,
  // each signed), LParam the delta; over the strip it selects tabs.
  void MouseHookScrollMsg(const TMessage& aMessage);
  // WM_DROPFILES for the window: a media player page opens the first file.
  void HandleDropFiles(TMessage& aMessage, bool& aHandled);

  // The strip's window rectangle in screen pixels (Right and Bottom one past
  // the last pixel, as the system gives it).
  TRect TabHeaderWindowRect() const;

  // --- Tabs moving between windows (uTabbedFormDrag.cpp)
  // Adopts a page of another window as the selected tab, with its live
  // contents; a colour other than clNone and the strip's own backgrounds
  // becomes the tab's. False without strip or body.
  bool InsertBrowserTabPage(TTabPage* aTabPage, TColor aColor);
  // The jump list's eleven tasks in the current language (uTabbedFormJumpList.cpp).
  void UpdateJumpList();

 protected:
  void WndProc(TMessage& aMessage) override;
  void Resize() override;
  void Activate() override;

 private:
  void CreatePopupMenu();
  void CreateTabControls();
  TMenuItemEx* AddMenuItem(int aCaptionSlot, TNotifyEvent aOnClick);
  // The state, and for a normal window the bounds, go to the settings.
  void StorePlacement();
  void PopupMenuPopup();
  void ShowPopupMenu(int X, int Y);
  void ColorItemClick(TObject* aSender);
  void SaveOpenTabs();
  void TabBodyLastTabClosed(bool& aMustCloseImmediately);
  void StoreTabStripSize();
  void TabSplitterChange();
  void UpdateCornerPreference();
  bool EnterFullScreen();
  bool LeaveFullScreen();
  // The state code: 1 minimised, 2 maximised, else 0.
  int WindowStateCode() const;
  // The selected page; nullptr without strip, body or selection.
  TTabPage* SelectedPage() const;
  // The strip's drag events.
  void TabHeaderCustomBeginDrag();
  void TabHeaderStartDrag(TDragObject*& aDragObject);
  void TabHeaderDragOver(TObject* aSource, int X, int Y, bool& aAccept);
  void TabHeaderDragDrop(TObject* aSource, int X, int Y);
  void TabHeaderEndDrag();
  // The button went up before the drag ended: a tab released outside every
  // strip opens a window of its own.
  void DragReleased(TObject* aSender);
  void AssignDragEvents();

  TMainDataModule* FMainDataModule = nullptr;
  TTabHeader* FTabHeader = nullptr;
  IBrowserTabHeader* FTabHeaderOps = nullptr;
  TTabBody* FTabBody = nullptr;
  IBrowserTabBody* FTabBodyOps = nullptr;
  TTabSplitter* FTabSplitter = nullptr;
  TPopupMenu* FPopupMenu = nullptr;
  TJumpList* FJumpList = nullptr;  // owned as a component
  std::unique_ptr<TControlDragObject> FDragObject;
  TPoint FStartDragPt;
  TMenuItemEx* FDuplicateTabMI = nullptr;
  TMenuItemEx* FReopenClosedTabMI = nullptr;
  TMenuItemEx* FHyphen1MI = nullptr;
  TMenuItemEx* FClosedOtherTabsMI = nullptr;
  TMenuItemEx* FHyphen2MI = nullptr;
  TMenuItemEx* FColorMI[20] = {};
  quint8 FWindowState = 0;
  TRect FWindowRect;  // Right and Bottom inclusive
  bool FCreationComplete = false;
  bool FWasMaximized = false;
  bool FVisibleTabs = true;
  bool FIsFullScreen = false;
  bool FWaitingForDestruction = false;
  bool FSavedOpenTabInfo = false;
  bool FCanClose = false;
  bool FUpdatingTabScroll = false;
  TWindowState FCustomWindowState = wsNormal;
  bool FIsWindows11OrGreater = false;
};
