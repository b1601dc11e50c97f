#pragma once
// The engine-independent part of every web tab: the navigation bar, the six
// drop-down lists with their close timers, the full-page warning, the docked or
// floating bookmark explorer, the status-bar indicator pictures, and the
// answers to the main window's browser commands. Every event of those children
// becomes a virtual operation that the engine panel (own engine, Chromium,
// WebView2, legacy control) overrides; the engine panel adds only its browser
// control, made in its CreateObjects after this one's.
//
// The files: uWebPanel.cpp construction and layout, uWebPanelDrawing.cpp the
// lists' rows, uWebPanelEvents.cpp the children's events,
// uWebPanelActions.cpp the engine actions, messages and kept data.
//
// Main thread, except the writers marked for the engines' threads.
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "platform/vcl/Controls.h"
#include "resources/elements/uAQResourceElement.h"
#include "resources/elements/uEIPResourceElement.h"
#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "web/common/uButtonBarHost.h"
#include "web/common/uWebSpeedDial.h"

class TBitmap;
class TBookmarkExplorer;
class TButtonBar;
class TMainContentType;
class TEventThread;
class TGripSplitter;
class TListBoxEx;
class TPanel;
class TPanelEx;
class TWarningPanel;
class IWebPanelCalls;

// Messages of the web panel's window beside the tabbed window's
// (uTabPageLinks.h).
constexpr win::UINT WEB_FOCUS_ADDRESS_BAR = 33573;
constexpr win::UINT WEB_FOCUS_SEARCH_BAR = 33574;
constexpr win::UINT WEB_BROWSER_HOME = 33575;
constexpr win::UINT WEB_SWITCH_FULL_SCREEN = 33576;
constexpr win::UINT WEB_ADD_BOOKMARK = 33577;
constexpr win::UINT WEB_IMPORT_BOOKMARKS_PROMPT = 33842;
constexpr win::UINT WEB_UPDATE_SPEED_DIAL_ITEM = 33843;
constexpr win::UINT WEB_REFRESH_SPEED_DIALS = 33845;
// To the main data module: refresh every window's web bookmark explorers, or
// speed dials.
constexpr win::UINT kMainModuleRefreshWebBookmarks = 33692;
constexpr win::UINT kMainModuleRefreshSpeedDial = 33693;

// Private-data deletion states, one per kind (0 to 6).
constexpr quint8 kPrivDataPending = 0;
constexpr quint8 kPrivDataDone = 1;
constexpr quint8 kPrivDataFailed = 2;

// The six drop-down lists, in the order they are made and searched.
enum class TWebDropDown { AutoComplete, GlobalHistory, LocalHistory, FeedInfo, Suggestions, AutoFill };
constexpr int kWebDropDownCount = 6;

// The separator line's colour: each byte c of the base colour becomes
// c - (c div 10) * 7 + 178, at most 255.
TColor LightenedSeparatorColour(TColor aBase);
// Where a history row (right and bottom exclusive) puts its texts: with three
// columns the date takes 150 scaled pixels at the right and address and title
// halve the rest, 2 pixels apart with aGaps and 1 without; with fewer, address
// and title halve the row and Date stays empty.
struct TWebHistoryColumns {
  TRect Address;
  TRect Title;
  TRect Date;
};
TWebHistoryColumns HistoryRowColumns(const TRect& aRow, int aColCount, bool aGaps);

class TWebPanel : public TTabContentsPanel,
                  public virtual IWebPanel,
                  public IButtonBarHost,
                  public IWebPagePanel,
                  public ISpeedDialHost {
 public:
  using TTickSource = std::function<quint32()>;

  explicit TWebPanel(TComponent* AOwner);
  ~TWebPanel() override;

  // --- Operations of the tab contents panel, in slot order
  QString GetErrorText(int aCode) override;
  QString GetErrorTitle(int aCode) override;
  void AfterCreation() override;
  void CheckParameters() override;
  bool CloseQuery(bool aMustClose) override;
  void UpdateTranslation() override;
  void UpdateCfg() override;
  void UnFocus() override;
  void HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) override;
  void CustomMouseWheelEvent(const TPoint& aScreenPoint, int aDelta) override;

  // --- Layout
  void ShowButtonBar();
  void HideButtonBar();
  void SetVisibleButtons(bool aValue) override;
  bool VisibleButtons() const { return FVisibleButtons; }
  void ShowAutoComplete(const TRect& aRect) override;
  void ShowSuggestions(const TRect& aRect);
  void ShowAutoFill(const TRect& aRect);
  void ShowFeedInfo(const TRect& aRect) override;
  void ShowGlobalHistory(const TRect& aRect) override;
  void ShowLocalHistory(const TRect& aRect) override;
  void HideAutoComplete(bool aClearItems) override;
  void HideSuggestions(bool aClearItems) override;
  void HideAutoFill(bool aClearItems);
  void HideFeedInfo(bool aClearItems) override;
  void HideGlobalHistory(bool aClearItems) override;
  void HideLocalHistory(bool aClearItems);
  void HideAllPanels() override;
  virtual void ShowSpeedDial();
  virtual void HideSpeedDial();
  void ShowBookmarkExplorer(int X, int Y);
  void HideBookmarkExplorer(bool aImmediately);
  void HideBookmarkExplorer() override { HideBookmarkExplorer(false); }
  virtual void ShowDockedBookmarkExplorer();
  virtual void HideDockedBookmarkExplorer();
  void CheckVisibleWebBookmarks();
  void SaveVisibleWebBookmarks();
  void BookmarksExplorerRefresh() override;
  virtual void UpdateFullScreenLayout();
  void RefreshSpeedDial() override;
  void UpdateButtonBar() override;
  void RequestUpdateButtonBar() override;

  // --- Navigation-bar events the engine panels take over, in slot order
  virtual void ButtonBarAddBookmark(TObject* Sender);
  virtual void ButtonBarClearPrivData(TObject* Sender, int aTag);
  virtual void ButtonBarStop(TObject* Sender);
  virtual void ButtonBarGo(TObject* Sender, const QString& aURI);
  virtual void ButtonBarSearchQuery(TObject* Sender, const QString& aQuery);
  virtual void ButtonBarBack(TObject* Sender);
  virtual void ButtonBarBackHist(TObject* Sender);
  virtual void ButtonBarForward(TObject* Sender);
  virtual void ButtonBarReload(TObject* Sender);
  virtual void ButtonBarHome(TObject* Sender);
  virtual void ButtonBarSearch(TObject* Sender);
  virtual void ButtonBarServerInfo(TObject* Sender);
  virtual void ButtonBarFeed(TObject* Sender);
  virtual void ButtonBarOpenFile(TObject* Sender, const QString& aFileName, int aFilterIndex);
  virtual void ButtonBarSaveFile(TObject* Sender, const QString& aFileName, int aFilterIndex);
  virtual void ButtonBarPrint(TObject* Sender);
  virtual void ButtonBarPrintToPDF(TObject* Sender);
  virtual void ButtonBarPrintPreview(TObject* Sender);
  virtual void ButtonBarIntSettings(TObject* Sender);
  virtual void ButtonBarAdvSettings(TObject* Sender);
  virtual void ButtonBarSearchQueryChange(TObject* Sender);
  virtual void ButtonBarIncZoom(TObject* Sender);
  virtual void ButtonBarDecZoom(TObject* Sender);
  virtual void ButtonBarResetZoom(TObject* Sender);
  virtual void ButtonBarInspectElement(TObject* Sender);
  virtual void ButtonBarGetMIBooleanValue(TObject* Sender, int aTag, bool& aValue);
  virtual void ButtonBarHatClick(TObject* Sender);
  virtual void ButtonBarSaveAsImage(TObject* Sender);
  virtual void ButtonBarAddSpeedDial(TObject* Sender);
  virtual void ButtonBarDownloads(TObject* Sender);
  virtual void ButtonBarTorShowLog(TObject* Sender);
  virtual void ButtonBarTorShowWarnings(TObject* Sender);
  virtual void ButtonBarTorChangeIP(TObject* Sender);
  virtual void ButtonBarTorRequestBridge(TObject* Sender);
  virtual void ButtonBarTorCheckConnection(TObject* Sender);
  virtual void ButtonBarTorConfiguration(TObject* Sender);
  void ButtonBarQRCodeGenerator(TObject* Sender);

  // --- Bookmark-explorer events the engine panels take over, in slot order
  virtual void BookmarkExplorerItemClick(TObject* Sender, TShiftState aShift);
  virtual void BookmarkExplorerDeletedBookmark(TObject* Sender, bool aResult);
  virtual void BookmarkExplorerUpdatedBookmark(TObject* Sender, bool aResult);
  virtual void BookmarkExplorerOpenBookmark(TObject* Sender);
  virtual void BookmarkExplorerOpenBookmarkBkg(TObject* Sender);
  virtual void BookmarkExplorerOpenBookmarkIncognito(TObject* Sender);
  virtual void BookmarkExplorerDragOver(TObject* Sender, TObject* Source, int X, int Y, bool& Accept);
  virtual void BookmarkExplorerDragDrop(TObject* Sender, TObject* Source, int X, int Y);

  // --- Engine actions and page data, in slot order
  virtual void SetBrowserEnabled(bool aValue);
  virtual void SetBrowserVisible(bool aValue);
  virtual void SetInitialURI(const QString& aValue);
  virtual QString GetTextString();
  virtual void GetFeedInfo(int aIndex, QString& aURI, QString& aTitle);
  virtual bool GetBrowserEnabled();
  virtual bool GetBrowserVisible();
  virtual QString GetRenderingEngine();
  virtual QString GetProxyInfo();
  virtual QString GetInitialURI();
  virtual int FeedInfoLbxDataFind(const QString& aText);
  virtual void AutoFillLbxClick(TObject* Sender);
  virtual void WarningPnlCloseClick(TObject* Sender);
  virtual void SpeedDialConfiguration(TObject* Sender);
  virtual void InsertPageBookmark();
  virtual int GetExternalProtocolAction(const QString& aURI, QString& aAppPath);
  virtual void PendingTaskNewTab(const QString& aURL);
  virtual bool UpdateSpeedDialItem(int aPosition);
  virtual void ShowConfigDialog(int aPage, int aTab);
  virtual bool LoadFromFile(const QString& aFileName);
  bool RemovePageID(int aPageID) override;
  virtual bool SwitchDevTools();
  virtual void OpenSpeedDialURI(int aPosition);
  virtual void PendingTaskResourceInfo();
  void BrowserRefresh(bool aIgnoreCache) override;
  virtual void BrowserSearchNext();
  virtual void HideWebBrowser();
  virtual void ShowWebBrowser();
  bool IncZoomStep() override;
  bool DecZoomStep() override;
  bool IncZoomPct() override;
  bool DecZoomPct() override;
  virtual bool ResetZoomStep();
  virtual void ShowWarning(const QString& aURL, int aType);

  // --- Browser commands
  void BrowserPrint();
  void BrowserSearch();
  void BrowserAddBookmark();
  void BrowserBack();
  void BrowserForward();
  void BrowserStop();
  void BrowserHome();
  void BrowserFavorites();
  void BrowserDownloads();
  void SendAddressBarFocused() override;
  void SendSearchBarFocused() override;
  void SendBrowserHome() override;
  // The tabbed window only ever toggles: the action is not passed on.
  void SendBrowserSwitchToFullScreen(int aAction) override;
  void SendAddBookMark() override;

  // --- Warning page, connection information, bar and bookmarks
  void HideWarning();
  void CenterWarningPanel();
  void ShowExternalIPInfo(const QString& aIP) override;
  [[nodiscard]] bool AddLocalHistoryItem(const QString& aURI, const QString& aTitle, double aDateTime);
  void ClearLocalHistory();
  void RequestShowLocalHistory();
  bool UpdateAddressBarURI(const QString& aURI);
  void CheckBookmarkedURI(const QString& aURI);
  void UpdateNavigationButtons(bool aBackEnabled, bool aForwardEnabled);
  // Asks for the folder in the bookmark folder selector; true once stored.
  bool AddBookmark(const QString& aURI, const QString& aTitle, const QString& aIconHash);
  // 0 for an address that may load, else the warning kind; aHashes keeps the
  // matching entries.
  int IsAllowedURI(const QString& aURI, QStringList& aHashes);
  bool AddAllowedURI(const QString& aURI);
  // False: this program shows it (in a new tab when it belongs to nobody else);
  // true: the caller hands it to the registered program.
  bool HandleExternalProtocolURI(const QString& aURI);

  // --- Data the engines' threads hand over
  void ResetMainContentType();
  bool SetMainContentType(const QString& aContentType);
  bool MainContentTypeHTML();
  bool ValidMainContentType();
  void InitPrivDataDeletion(bool aK0, bool aK1, bool aK2, bool aK3, bool aK4, bool aK5, bool aK6);
  // True once no kind is pending; aAnyFailed: some kind failed.
  bool SetPrivDataDeleted(int aKind, quint8 aState, bool& aAnyFailed);
  static quint8 PrivDataResultState(bool aSuccess) { return aSuccess ? kPrivDataDone : kPrivDataFailed; }
  // The record's kinds the program's own stores answer for.
  static constexpr int kPrivKindCookiesDB = 0;
  static constexpr int kPrivKindCache = 1;
  static constexpr int kPrivKindHistory = 2;
  static constexpr int kPrivKindLogins = 3;
  // A deletion run waits for a store's reply.
  bool PrivDataAwaited() const { return FPrivDataAwaited; }
  QString ResourceInfo();
  void SetResourceInfo(const QString& aValue);

  // --- Shortcut files, the command line, tabs and the speed dial
  [[nodiscard]] bool ReadURLFile(const QString& aFileName, QString& aURL);
  [[nodiscard]] bool SaveURLFile(const QString& aFileName, const QString& aURL);
  bool OpenURLFile(const QString& aFileName);
  void RequestForcedRefresh();
  bool RequestNewTab_Whois(const QString& aDomain);
  bool RequestNewTab_DNS(const QString& aDomain);
  void RequestNewTabs_Web_AllBookmarkExplorerItems();
  void ClosePageID(int aPageID);
  bool RequestDelayedDestruction();
  // The panel's pending resource loads are dropped.
  void UnregisterFromResources();
  void PingDomain(const QString& aDomain);
  QString DecodedHostOfURI(const QString& aURI);
  void IncPopUpBlocker();
  void RequestWebBookmarksExplorerRefresh();
  void RequestSpeedDialRefresh() override;
  // Fixed handlers of the bar, the explorer, the lists and the speed dial.
  void ButtonBarBookmarksClick(TObject* Sender, int X, int Y);
  void ButtonBarFloating(TObject* Sender);
  void ButtonBarAnimationSpeedChange(TObject* Sender);
  void ButtonBarAutoNavSpeedChange(TObject* Sender);
  void BookmarkExplorerAddItem(TObject* Sender);
  void BookmarkExplorerManageBookmarks(TObject* Sender);
  void BookmarkExplorerResult(TObject* Sender, bool aResult);
  void BookmarkExplorerExit(TObject* Sender);
  void BookmarkExplorerResize(TObject* Sender);
  QString GetAutoCompleteURI(int aIndex);
  int AutoCompleteLbxDataFind(const QString& aText);
  void AutoCompleteLbxClick(TObject* Sender);
  void GlobalHistoryLbxClick(TObject* Sender);
  void LocalHistoryLbxClick(TObject* Sender);
  void FeedInfoLbxClick(TObject* Sender);
  void SuggestionsLbxClick(TObject* Sender);
  void SubscribeToFeed(const QString& aURI, const QString& aTitle);
  void SpeedDialOpen(TObject* Sender, int aPosition);
  void SpeedDialOpenNewTab(TObject* Sender, int aPosition);
  void SpeedDialOpenIncognitoTab(TObject* Sender, int aPosition);
  void SpeedDialDelete(TObject* Sender, int aPosition);
  void SpeedDialUseImage(int aPosition, int aImage);
  // An image file the user picks becomes the tile's custom picture.
  void SpeedDialSelectCustomImg(int aPosition);
  IWebSpeedDial* SpeedDial() const { return FSpeedDial.get(); }

  // --- Properties
  TButtonBar* ButtonBar() const { return FButtonBar; }
  TBookmarkExplorer* BookmarkExplorer() const { return FBookmarkExplorer; }
  TGripSplitter* GripSplitter() const { return FGripSplitter; }
  TPanelEx* WarningBackground() const { return FWarningBkgPnl; }
  TWarningPanel* WarningPanel() const { return FWarningPnl; }
  TListBoxEx* DropDownList(TWebDropDown aList) const { return FLists[static_cast<int>(aList)]; }
  TPanel* DropDownPanel(TWebDropDown aList) const { return FPanels[static_cast<int>(aList)]; }
  bool DropDownVisible(TWebDropDown aList) const;
  TListBoxEx* AutoCompleteLbx() override { return DropDownList(TWebDropDown::AutoComplete); }
  TListBoxEx* GlobalHistoryLbx() override { return DropDownList(TWebDropDown::GlobalHistory); }
  TListBoxEx* LocalHistoryLbx() override { return DropDownList(TWebDropDown::LocalHistory); }
  TListBoxEx* FeedInfoLbx() override { return DropDownList(TWebDropDown::FeedInfo); }
  TListBoxEx* SuggestionsLbx() override { return DropDownList(TWebDropDown::Suggestions); }
  TListBoxEx* AutoFillLbx() { return DropDownList(TWebDropDown::AutoFill); }
  bool AutoCompleteVisible() override { return DropDownVisible(TWebDropDown::AutoComplete); }
  bool GlobalHistoryVisible() override { return DropDownVisible(TWebDropDown::GlobalHistory); }
  bool LocalHistoryVisible() { return DropDownVisible(TWebDropDown::LocalHistory); }
  bool FeedInfoVisible() override { return DropDownVisible(TWebDropDown::FeedInfo); }
  bool SuggestionsVisible() override { return DropDownVisible(TWebDropDown::Suggestions); }
  bool AutoFillVisible() { return DropDownVisible(TWebDropDown::AutoFill); }
  bool AutoCompleteFocused() override { return DropDownFocused(TWebDropDown::AutoComplete); }
  bool GlobalHistoryFocused() override { return DropDownFocused(TWebDropDown::GlobalHistory); }
  bool LocalHistoryFocused() { return DropDownFocused(TWebDropDown::LocalHistory); }
  bool FeedInfoFocused() override { return DropDownFocused(TWebDropDown::FeedInfo); }
  bool SuggestionsFocused() override { return DropDownFocused(TWebDropDown::Suggestions); }
  bool AutoFillFocused() { return DropDownFocused(TWebDropDown::AutoFill); }
  bool SpeedDialVisible() override;
  bool SpeedDialFocused() const { return false; }
  bool BookmarksExplorerVisible() const;
  bool WarningVisible() const;
  bool PrivateMode() const { return FPrivateMode; }
  void SetPrivateMode(bool aValue) override;
  QString TextString() override { return GetTextString(); }
  QString RenderingEngine() { return GetRenderingEngine(); }
  QString ProxyInfo() { return GetProxyInfo(); }
  bool MouseTimerEnabled() override;
  void SetMouseTimerEnabled(bool aValue) override;
  bool ListBoxTimerEnabled() override;
  void SetListBoxTimerEnabled(bool aValue) override;
  bool BrowserEnabled() { return GetBrowserEnabled(); }
  bool BrowserVisible() override { return GetBrowserVisible(); }
  // 0 block all popups, 1 allow all, 2 only those the user started (also
  // without the manager).
  int PopUpBlocker();
  void SetPopUpBlocker(int aValue);
  bool PopUpsAsTabs();
  int OpenLinksAsTabs();
  quint32 WebBrowserID() const override { return FWebBrowserID; }
  QString InitialURI() { return GetInitialURI(); }
  const QString& BlockedURI() const { return FBlockedURI; }
  void SetBlockedURI(const QString& aValue) { FBlockedURI = aValue; }
  QStringList& SuspiciousHashes() { return FSuspiciousHashes; }
  quint32 WarningType() const { return FWarningType; }
  int LocalHistoryColCount() const { return FLocalHistoryColCount; }
  void SetLocalHistoryColCount(int aValue) { FLocalHistoryColCount = aValue; }
  bool ShowAdvancedCfg() const { return FShowAdvancedCfg; }
  void SetShowAdvancedCfg(bool aValue) { FShowAdvancedCfg = aValue; }
  const QString& PendingNewTabURL() const { return FPendingNewTabURL; }
  // The status-bar indicators: 0 connection, 1 ad blocker, 2 proxy, 3 user
  // agent, 4-6 popup blocker.
  TBitmap* IndicatorBitmap(int aIndex) const;
  TEventThread* MouseExitTimer() const { return FMouseExitTimer.get(); }
  TEventThread* ListBoxTimer() const { return FListBoxTimer.get(); }

  // ITabContentsPanel, reached through both bases
  bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) override;
  void SendSwitchToFullScreen(int aAction) override;
  // IButtonBarHost
  bool HasTorConnectionWarnings() override { return false; }
  bool TorConnected() override { return false; }
  TButtonBarEngine EngineKind() const override { return TButtonBarEngine::None; }
  // IWebPagePanel
  bool ShowingSpeedDial() override { return SpeedDialVisible(); }

  // Tests replace the system's tick count.
  void SetTickSource(TTickSource aValue) { FTickSource = std::move(aValue); }

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;
  void WndProc(TMessage& aMessage) override;

  void HideAllDropDowns();
  // A "Clear private data" run waits for its stores' replies; a run still
  // waiting is replaced and its late replies count for this one. aDelayed: the
  // box says the data goes at the next start.
  void AwaitPrivDataReplies(bool aDelayed);
  // A store's reply to the run; false for another message.
  bool PrivDataReplyMsg(const TMessage& aMessage);
  // One kind answered; the last one shows the box, once.
  void PrivDataDeleted(int aKind, bool aSuccess);
  // The record's kind an engine's own store answers with aMsg; -1 for none.
  virtual int EnginePrivDataKind(win::UINT aMsg) const;
  // Inside a browser tab, with the bar shown or the window in full screen.
  bool BarShownOrFullScreen();

  QString FPendingNewTabURL;
  bool FFirstPopupNavigation = false;

 private:
  void CreateButtonBar();
  void CreateDropDownLists();
  void CreateWarningPage();
  void CreateTimers();
  void CreateSpeedDial();
  void CreateBookmarkExplorer();
  void WireButtonBar();
  void WireDropDownLists();
  void WireBookmarkExplorer();
  void UpdateButtonBarVisibility();
  void ShowDropDown(TWebDropDown aList, const TRect& aRect);
  void HideDropDown(TWebDropDown aList, bool aClearItems);
  bool DropDownFocused(TWebDropDown aList);
  void StopTimers();
  void TranslateWarningPanel();
  // The pointer left the open list for 750 ms; or the list timer's check.
  void TimerTick(quint32 aThreadID);
  bool ListTakesWheel(TWebDropDown aList, const TPoint& aPoint, int aDelta);
  void DrawDropDownRow(TWebDropDown aList, int aIndex, const TRect& aRect);
  // The bar shows the list row's address and goes there.
  void GoToListAddress(const QString& aURI);
  void HistoryLbxClick(TListBoxEx& aList);
  void SearchSuggestionsReady();
  void ImportBookmarksPrompt();
  void ExternalIPInfoReady(win::LPARAM aStatus);
  void WarningLinkClick(int aLink);
  void WarningIgnoreClick();

  // The service object's calls; nullptr without it.
  std::unique_ptr<IWebPanelCalls> FCalls;
  TButtonBar* FButtonBar = nullptr;                     // owned as a component
  std::array<TListBoxEx*, kWebDropDownCount> FLists{};  // owned as components
  std::array<TPanel*, kWebDropDownCount> FPanels{};     // owned as components
  TBookmarkExplorer* FBookmarkExplorer = nullptr;       // owned as a component
  std::unique_ptr<TEventThread> FMouseExitTimer;
  std::unique_ptr<TEventThread> FListBoxTimer;
  TPanelEx* FWarningBkgPnl = nullptr;  // owned as a component
  TWarningPanel* FWarningPnl = nullptr;
  // Guards FResourceInfo.
  std::unique_ptr<TCriticalSectionWrapper> ResourceInfoCS;
  QString FResourceInfo;
  QString FInitialURI;
  TGripSplitter* FGripSplitter = nullptr;  // owned as a component
  std::atomic<quint32> FMouseExitTimerID{0};
  std::atomic<quint32> FListBoxTimerID{0};
  QString FBlockedURI;
  QStringList FSuspiciousHashes;
  quint32 FWarningType = 0;
  bool FVisibleButtons = true;
  bool FShowAdvancedCfg = true;
  quint32 FWebBrowserID = 0;
  std::array<std::unique_ptr<TBitmap>, 7> FIndicators;
  bool FPrivateMode = false;
  std::unique_ptr<TMainContentType> FMainContentType;
  int FLocalHistoryColCount = 3;
  quint32 FLastForcedRefresh = 0;
  bool FCheckedVisibleWebBookmarks = false;
  // Guards FPrivDataDeletedArray.
  std::unique_ptr<TCriticalSectionWrapper> PrivDataDeletedCS;
  std::array<quint8, 7> FPrivDataDeletedArray{};
  bool FShowDelayedMsg = false;
  // None is reported once the run's box was shown.
  bool FPrivDataAwaited = false;
  // The start page, made through the program's registered factory; nullptr without one.
  std::unique_ptr<IWebSpeedDial> FSpeedDial;
  TTickSource FTickSource;
};
