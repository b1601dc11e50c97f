#pragma once
// The main window's tab strip: the generic tab header with the window's first
// pages (the command line, a second instance's hand-over or the start-up
// task), every kind of new-tab request, the closed-tab list with reopening and
// duplication, the window messages through which pages, panels and menus
// close, open and select tabs, links dropped from other programs, the layout
// of strip, splitter and body for the four strip positions, and the window's
// close query.
//
// Main thread only; RequestCEFTabParams on the tab body is the one way in
// from a runtime thread and it comes here through the main thread.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/uBrowserTabLinks.h"
#include "app/uCommandLinePageTypes.h"
#include "ui/tabs/uTabHeader.h"

class QMimeData;
class QObject;
class TArticle;
class TBrowserTabBody;
class TBrowserTabPage;
class TEmailConfig;
class TEventThread;
class THTTPIETabPage;
class TMainDataModule;
class TTabPage;
struct TPopUpInfo;
class TTabbedForm;
class TTabInfoList;

// The strip's window messages.
constexpr win::UINT TAB_OPEN_NEW_TAB = 33936;    // WParam 1: close the present tab; LParam the page type
constexpr win::UINT TAB_OPEN_HOME_PAGE = 33937;  // the product's home page in a new web tab
constexpr win::UINT TAB_CLOSE_PAGE_ID = 33938;   // WParam bit 0 refresh, bit 1 must close; LParam the page id
constexpr win::UINT TAB_CLOSE_CURRENT = 33939;
constexpr win::UINT TAB_CLOSE_ALL = 33940;  // WParam bit 1 must close
constexpr win::UINT TAB_CLOSE_OTHERS = 33941;

// The address TAB_OPEN_HOME_PAGE opens.
extern const char* const kProductHomePage;

// Where strip, splitter and body go for a strip position, in the parent's
// client pixels (Left, Top, Right, Bottom; Right and Bottom exclusive).
struct TTabArrangement {
  TRect Strip;
  TRect Splitter;
  TRect Body;
};
// aPosition 0 left, 1 top, 2 right, 3 bottom.
TTabArrangement ArrangeTabBounds(int aPosition, int aClientWidth, int aClientHeight, int aTabWidth, int aTabHeight,
                                 int aSplitterSize);
// The scroll position that keeps the selected tab in view: aArea the tab
// area's extent along the strip, aTabSize one tab's.
int NewScrollPos(int aArea, int aTabSize, int aSelectedIdx, int aScrollPos);

class TBrowserTabHeader : public TTabHeader, public IBrowserTabHeader {
 public:
  explicit TBrowserTabHeader(TComponent* AOwner);
  ~TBrowserTabHeader() override;

  // The base step, the drop target, then the two hidden Chromium pages.
  void AfterCreation() override;
  // Shows the selected page and gives it the focus even while its tab is the
  // selected one: a page opened before the window was active waits disabled
  // for this, the window's activation.
  void SetFocusedComponent() override;

  // --- Properties
  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  void SetDownloadManager(TDownloadManager* aManager) override;
  TTabSplitter* Splitter() const { return FSplitter; }
  void SetSplitter(TTabSplitter* aSplitter) override { FSplitter = aSplitter; }
  void SetOnClosingAllTabs(TNotifyEvent aEvent) override { FOnClosingAllTabs = std::move(aEvent); }
  QString Parameters(int aIndex) const;
  int ParameterCount() const;
  bool UsedParameters() const;
  void SetUsedParameters(bool aValue);
  bool IsFullScreen() const;
  int DefaultWebBrowserPageType() const;
  int DefaultWebBrowserPMPageType() const;
  bool HasPendingDownloads() const;
  bool SelectedCanDuplicate();
  bool HoverCanDuplicate() override;
  bool CanReopenTabs() override;
  int FormID() const;
  TMainDataModule* MainDataModule() const;
  const ::TTabInfoList* ClosedPagesList() const { return FClosedPagesList.get(); }
  bool DragDropInitialized() const { return FDragDropInitialized; }

  // --- Posting to the strip's own window (false without it)
  bool SendOpenNewTab(int aType, bool aClosePresentTab) override;
  bool SendClosePageID(int aPageID, bool aRefresh, bool aMustClose);
  bool SendCloseAllPageIDs(bool aMustClose);
  bool SendCloseCurrentTab() override;
  void ClosedOtherTabs() override;

  // --- The first pages
  void AddInitialPage() override;
  void AddParametersAndPage() override;
  bool OpenBlankPageType(int aPageType) override;
  bool RestoreSavedTabs();
  bool OpenStartupPages();
  int GetSwitchPageType(const QString& aText, int aDefault) const;
  int GetURIPageType(const QString& aText, int aDefault) const;
  int GetExtensionPageType(const QString& aExtension, int aDefault) const;
  int GetFileNamePageType(const QString& aFileName, int aDefault) const;

  // --- Tabs
  // The body reports a closed page: recorded unless every tab is closing or
  // the kind is not reopenable.
  void AddClosedPage(int aPageType, const QString& aURI, TColor aColor, int aFormID);
  void ReopenClosedTab() override;
  void DuplicateLastSelectedTab() override;
  // A background tab of the type with the address and colour.
  bool RestoreTab(int aPageType, const QString& aURI, int& aPageID, TColor aColor);
  bool CreateHiddenCEFPage(int aPageType);
  int AddClick(int aType, int aTask) override;
  // The page type a request of aPageType opens: WebView2 falls back to Chromium
  // when WebView2 cannot be used, and a public web kind whose engine is not
  // here opens in the own engine (1). Private kinds keep their type.
  int OpenedPageType(int aPageType) const;
  // The body's answer; false without a body.
  bool EngineShowsTabs(int aPageType) const;
  // Falls back from WebView2 to Chromium when WebView2 cannot be used; a
  // private web kind whose engine is not here opens nothing and says so.
  bool AddPageType(int aPageType, bool aSwitchToNewPage, int& aPageID, int& aPageIndex, const QString& aTabName,
                   int aTask, bool aHidden) override;
  void ResetBrowserStatus();
  bool ShowInstallWebView2Warning();
  // Every request for a private web tab that no engine here can show says so.
  void ShowPrivateTabsNotice();
  bool SwitchToFullScreen(int aAction);

  // --- New-tab requests
  bool RequestNewTab_URL(const QString& aURL) override;
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID) override;
  bool RequestNewTab_Web_IE(const QString& aURI, bool aBkgTab, bool aPrivateMode);
  bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab, bool aPrivateMode) override;
  // A WebView2 tab (private from a private opener) that shows a page's new window.
  bool RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                             bool aPrivateMode) override;
  // A Chromium popup window (the main data module's); false without it.
  bool RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer, const QString& aWindowName,
                               TPopUpInfo& aPopUpInfo);
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) override;
  bool RequestNewTab_EmailMessageEditor(const TEmailConfig* aConfig, const TArticle* aMessage, int aMessageID,
                                        int aSignatureID, int aVCardID, int aEditorAction,
                                        const QStringList& aStrings);
  void RequestNewTab_NNTPMessageEditor(const QString& aURI, const TArticle* aArticle, int aID,
                                       const QString& aMessageID, int aSignatureID, int aEditorAction,
                                       const QStringList& aStrings);
  bool RequestNewTab_Telnet(const QString& aURI);
  bool RequestNewTab_FTP(const QString& aURI);
  bool RequestNewTab_IRC(const QString& aURI);
  bool RequestNewTab_NNTP(const QString& aURI);
  bool RequestNewTab_MultiMediaPlayer(const QString& aURI, const QString& aContentType, const QString& aPlaylist);
  bool RequestNewTab_Whois(const QString& aDomain) override;
  bool RequestNewTab_DNS(const QString& aDomain) override;
  bool RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) override;
  void RequestNewTab_Type(int aType, bool aClosePresentTab);

  // --- Layout
  void ArrangeTabs();
  void UpdateTabPosition(int aValue) override;
  void SetNewScrollPos() override;
  void FinalizeDragAndDrop() override;
  void DrawLastHoverTab(TBitmap& aBitmap, int& XOffset, int& YOffset) override;

  // --- Links dropped on the strip; the answers say whether to copy.
  bool DragEnter(const QMimeData* aData, bool aSourceAllowsCopy);
  bool DragOver(const QMimeData* aData, bool aSourceAllowsCopy);
  bool Drop(const QMimeData* aData, bool aSourceAllowsCopy);

  bool CloseQuery(bool aMustClose) override;

  // The base step, the splitter's, then ArrangeTabs.
  void SetTabPosition(TTabPosition aValue) override;

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadBitmaps() override;
  QString GetAddTabHint() override;
  QString GetMenuTabHint() override;
  void RedrawIfNeeded() override;
  void MenuClick() override;
  // The add icon centred in the add item; the menu icon in the menu area.
  void DrawAddTab(const TRect& aRect, const TRect& aClipRect) override;
  void DrawMenuIcon() override;
  int AddClick() override;
  void DoOnLastTabClosed() override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void WndProc(TMessage& aMessage) override;

 private:
  // Posts to the strip's own message window, made on the main thread when needed.
  [[nodiscard]] bool PostToStrip(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  class TDropFilter;

  TTabbedForm* Window() const;
  TBrowserTabBody* Body() const;
  TWebPageTypes WebTypes() const;
  // The page of the id in the body; nullptr when none.
  TTabPage* FindPage(int aPageID) const;
  // A new page for the kept parameters, shown and disabled.
  bool OpenParametersPage(int aPageType, int aTask);
  // Shows the page, disabled until its window's activation enables the page shown; a
  // window that is active already gets no activation, and its page is enabled now.
  void ShowUntilActivated(int aPageID);
  // Runs the start-up task; aFallback opens when it opened nothing.
  void RunStartupTask(int aFallback);
  // The question before links from messages open: true on Yes.
  bool AskOpenUnsafeLink();
  // A switched-to page of the type for a handed address (task 1); the page or
  // nullptr.
  TBrowserTabPage* AddSwitchedPage(int aPageType);
  // A switched-to page of the type handed the address; the page's answer.
  bool OpenAddressTab(int aPageType, const QString& aURI);
  // A new tab of the type (switched to unless aBkgTab) that aOpen opens.
  bool OpenEngineTab(int aPageType, bool aBkgTab, const std::function<bool(TTabPage&)>& aOpen);
  // A new legacy page (private, in front or not) that aOpen gives its contents.
  bool OpenLegacyTab(bool aBkgTab, bool aPrivateMode, const std::function<bool(THTTPIETabPage&)>& aOpen);
  // The page AddClick made; nullptr when none.
  TBrowserTabPage* AddClickPage(int aType);
  bool CanDrop(const QMimeData* aData) const;
  // Draws the bitmap centred in aRect (inclusive), within aClipRect.
  void DrawCentredIcon(TBitmap* aBitmap, const TRect& aRect, const TRect& aClipRect);
  void InstallDropTarget();
  void CloseAllTabs(bool aMustClose);
  void CloseOtherTabs();

  TTabSplitter* FSplitter = nullptr;             // not owned; cleared when it goes
  TDownloadManager* FDownloadManager = nullptr;  // not owned
  quint8 FRefreshCounter = 0;
  TNotifyEvent FOnClosingAllTabs;
  // The closed-tab list (the storage list, not the header's tab infos).
  std::unique_ptr<::TTabInfoList> FClosedPagesList;
  bool FCanDrop = false;
  bool FDragDropInitialized = false;
  std::unique_ptr<QObject> FDropFilter;
  std::unique_ptr<TBitmap> FAddBitmap;
  std::unique_ptr<TBitmap> FMenuBitmap;
};
