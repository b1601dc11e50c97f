#pragma once
// The contents panel of a WebView2 web tab: the web panel base's chrome with one
// WebView2 browser component shown in its window parent, the five-panel status
// bar, the worker thread that reads each page's head and decodes its icons, and
// the page state that the browser's events, the worker and the main thread share.
//
// Locks, outermost first (a lock may be held while the one below it is taken,
// never the reverse):
//   1. FBrowserInfoMutex ("_brin_mutex"): the page state (addresses, title, date,
//      pending address and action, document id, favicon and its addresses, feeds,
//      user agent, initial address, status, delayed flag, FInitializing).
//   2. FPendingTaskMutex ("_peta_mutex"): the pending-task mask.
// The worker thread's own lock is never held together with either of them.
// Without a mutex object (before CreateObjects, after DestroyObjects) the values
// it guards are read and written unguarded; a mutex that cannot be had leaves
// them alone and the readers answer their defaults.
//
// The files: uHTTPWV2Panel.cpp construction, translation, messages, the first
// page, focus and visibility; uHTTPWV2PanelCreate.cpp what CreateObjects builds
// and DestroyObjects frees, the browser's creation and the worker thread;
// uHTTPWV2PanelState.cpp the page state, caption, status and icon, and the
// setters the worker calls; uHTTPWV2PanelTasks.cpp the pending-task raisers and
// their handler; uHTTPWV2PanelEvents.cpp the browser's events and the decisions
// taken while it navigates; uHTTPWV2PanelNavigation.cpp how addresses are opened
// and the bar's, the bookmark explorer's and the command line's commands.
//
// Main thread, except the members marked "any thread".
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/uMutexWrapper.h"
#include "platform/runtimes/com/uComStream.h"
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2ContextMenu.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"
#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabPageLinks.h"
#include "web/common/uWebPanel.h"
#include "web/webview2/uHTTPWV2PanelLinks.h"
#include "web/webview2/uHTTPWV2PanelTasks.h"
#include "web/webview2/uWV2DownloadRequest.h"
#include "web/webview2/uWV2NewWindowRequest.h"

class IHTTPWV2PanelCalls;
class TWVBrowser;
class TWVWindowParent;
class THTTPWV2Thread;
class TImageResourceElement;
class TStatusBarEx;
class TPopupMenuEx;
class TDMSettings;
class TCoreWebView2PrintSettings;

// The engine's print settings from the program's PDF settings: the paper in
// inches, orientation, scale, margins in inches, backgrounds, selection only,
// header and footer with the page's title and address.
void WV2ApplyPdfSettings(TDMSettings& aSettings, const QString& aTitle, const QString& aURI,
                         TCoreWebView2PrintSettings& aPrint);
class TPendingURLRequestManager;
class TCEFUrlRequestClientComponent;
class IWV2NewWindowArgsLink;

// The last document id; the next one is 0 again.
constexpr quint32 kWV2LastDocID = 4294967294u;
// The user agent of a tab that keeps the browser's own.
constexpr int kWV2DefaultUAImpersonator = 999;
// To the panel's own window: pending-task bits wait for the main thread, whose
// handler acts on every bit raised since.
constexpr win::UINT WV2_TAB_PENDING_TASK = 33254;
// The pending-task bits this panel raises itself.
constexpr quint32 kWV2TaskFeeds = 0x10;
constexpr quint32 kWV2TaskFavIcon = 0x20;
constexpr quint32 kWV2TaskBigFavIcon = 0x1000000;
// To the panel itself: the URL-request queue has items waiting for a request; the
// waiting download asks for its file.
constexpr win::UINT WV2_WEB_NEXT_URL_REQUEST = 33649;
constexpr win::UINT WV2_WEB_DOWNLOAD_ASK_PATH = 33637;
// To the panel itself: the browser's find bar opens.
constexpr win::UINT WV2_WEB_FIND_IN_PAGE = 33579;
// To the panel itself: the PDF was written (wParam 1) or not (0).
constexpr win::UINT WV2_WEB_PDF_PRINTED = 33634;
// The full-screen actions: enter, leave (0 toggles).
constexpr int kFullScreenEnter = 1;
constexpr int kFullScreenLeave = 2;
// The DevTools calls that read the page's HTML.
constexpr int kWV2GetDocumentID = 501;
constexpr int kWV2GetOuterHTMLID = 502;
// A context-menu entry of the tab's that the current menu does not have.
constexpr std::int32_t kWV2NoMenuCommandID = INT32_MIN;
// The tab's own context-menu entries.
constexpr std::size_t kWV2MenuEntries = 12;
constexpr std::array<std::int32_t, kWV2MenuEntries> WV2NoMenuCommandIDs() {
  std::array<std::int32_t, kWV2MenuEntries> IDs{};
  IDs.fill(kWV2NoMenuCommandID);
  return IDs;
}

// Holds one of the panel's mutexes for a scope through the mutex's own Acquire,
// whose refusal it turns into "not usable". Without the mutex (before
// CreateObjects, after DestroyObjects) the guarded values are used unguarded.
class TWV2PanelLock {
 public:
  explicit TWV2PanelLock(const std::unique_ptr<TMutexWrapper>& aMutex);
  ~TWV2PanelLock();
  TWV2PanelLock(const TWV2PanelLock&) = delete;
  TWV2PanelLock& operator=(const TWV2PanelLock&) = delete;
  explicit operator bool() const { return FUsable; }

 private:
  TMutexWrapper* FMutex;
  bool FOwned = false;
  bool FUsable = false;
};

class THTTPWV2Panel : public TWebPanel,
                      public IHTTPWV2ThreadPanel,
                      public IBrowserWindowParent,
                      public IWV2WebPanel {
 public:
  explicit THTTPWV2Panel(TComponent* AOwner);
  ~THTTPWV2Panel() override;

  // --- Life cycle and texts (uHTTPWV2Panel.cpp, uHTTPWV2PanelCreate.cpp)
  void UpdateTranslation() override;
  void UpdateCfg() override;
  // The settings push of the service object reaches the browser.
  void ApplyBrowserConfig();
  // Creates the browser's window in the window parent with the component's
  // DefaultURL, unless it exists already.
  void CreateBrowser();
  bool CloseQuery(bool aMustClose) override;
  bool CanUnload() override;

  // --- Focus and visibility
  void SetFocusedComponent() override;
  void SetNextCompFocused() override;
  void UnFocus() override;
  bool ShowPageID(int aPageID) override;
  void HideWebBrowser() override;
  void ShowWebBrowser() override;
  bool VisibleStatusBar() const { return FVisibleStatusBar; }
  void SetVisibleStatusBar(bool aValue);
  void SetBrowserEnabled(bool aValue) override;
  void SetBrowserVisible(bool aValue) override;
  bool GetBrowserEnabled() override;
  bool GetBrowserVisible() override;
  // IBrowserWindowParent: the browser's window is lent to another window while the
  // tab is dragged into another tabbed window, and comes back under the window parent.
  void SetNewBrowserParent(win::HWND aNewParent) override;
  void RestoreBrowserParent() override;
  void NotifyMoveOrResizeStarted();

  // --- Page state (uHTTPWV2PanelState.cpp); any thread
  QString GetTabCaption(int aPageID) override;
  QString PendingURI();
  void SetPendingURI(const QString& aValue);
  QString CurrentURI() override;
  void SetCurrentURI(const QString& aValue);
  QString CurrentTitle();
  void SetCurrentTitle(const QString& aValue);
  TDateTime CurrentURIDate();
  QString CurrentOrigin();
  QString AvailableTitle();
  quint32 DocID();
  void SetDocID(quint32 aValue);
  QString FavIconURI();
  QString BigFavIconURI();
  QString DefaultFaviconURI();
  bool HasFavIcon();
  int FeedItemsCount();
  int UAImpersonator();
  // The tab's own user agent (uHTTPWV2PanelStatusMenus.cpp): the value, its text
  // and the browser's agent, which is the original one when the text is empty.
  void SetUAImpersonator(int aValue);
  QString UAImpersonatorText();
  bool Initializing();
  int Status() override;
  void SetStatus(int aValue) override;
  bool Delayed() override;
  void SetDelayed(bool aValue) override;
  void SetInitialURI(const QString& aValue) override;
  QString GetInitialURI() override;
  void GetFeedInfo(int aIndex, QString& aURI, QString& aTitle) override;
  // The address the favicon came from after redirects, else DefaultFaviconURI,
  // and its hash.
  QString ResFavIconURI();
  quint64 ResFavIconURIHash();
  // Main thread
  QString DocumentURL();
  QString DocumentHost();
  bool SecureURIScheme();
  quint8 ZoomStep();
  void SetZoomStep(quint8 aValue);
  // The browser's zoom steps (uHTTPWV2PanelZoom.cpp).
  bool IncZoomStep() override;
  bool DecZoomStep() override;
  bool IncZoomPct() override;
  bool DecZoomPct() override;
  bool ResetZoomStep() override;
  bool InitializedBrowser() override;
  QString GetRenderingEngine() override;
  QString GetProxyInfo() override;

  // --- Status, cursor and icon
  // Idle when the worker is idle and the browser is not navigating; otherwise busy
  // with aBusy, unchanged without it.
  void ResetStatus(bool aBusy);
  void ResetStatus() override { ResetStatus(false); }
  // Busy while navigating or while an address waits; the bar's loading state follows.
  void UpdateStatus();
  void SetScreenCursor() override;
  bool DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) override;
  // The decoded favicon becomes a copy of aImage; false without one with contents.
  bool SetFavIconImage(TImageResourceElement* aImage);

  // --- What the worker thread calls (IHTTPWV2ThreadPanel); any thread
  bool SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID) override;
  // The same without the document test.
  bool SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs);
  bool SetFavIconInfo(const QString& aURI, quint32 aDocID) override;
  bool SetBigFavIconInfo(const QString& aURI, quint32 aDocID) override;
  TDownloadManager* ThreadServiceObject() const override { return FThreadServiceObject; }
  bool ThreadPrivateMode() const override { return FThreadPrivateMode; }

  // --- The pending-task mask (uHTTPWV2PanelTasks.cpp); any thread
  // Ors aBits into the mask under FPendingTaskMutex, aStore storing their data
  // there first. Unless a message is in flight one is posted to the panel's window;
  // a post that fails (no window yet) leaves none in flight, so the next raise
  // posts and one run serves every bit.
  void RaisePendingTask(quint32 aBits, const std::function<void()>& aStore = {});
  void PendingTaskFeeds() { RaisePendingTask(kWV2TaskFeeds); }
  void PendingTaskFavIcon() { RaisePendingTask(kWV2TaskFavIcon); }
  void PendingTaskBigFavIcon() { RaisePendingTask(kWV2TaskBigFavIcon); }
  void PendingTaskStatus() { RaisePendingTask(kWV2TaskStatus); }
  void PendingTaskURI() { RaisePendingTask(kWV2TaskURI); }
  void PendingTaskCheckBookmarkURI() { RaisePendingTask(kWV2TaskCheckBookmarkURI); }
  void PendingTaskIncZoom() { RaisePendingTask(kWV2TaskIncZoom); }
  void PendingTaskDecZoom() { RaisePendingTask(kWV2TaskDecZoom); }
  void PendingTaskResetZoom() { RaisePendingTask(kWV2TaskResetZoom); }
  void PendingTaskFullScreen() { RaisePendingTask(kWV2TaskFullScreen); }
  void PendingTaskSaveAsImage() { RaisePendingTask(kWV2TaskSaveAsImage); }
  void PendingTaskLock(bool aLock);
  void PendingTaskStatusBar(const QString& aText);
  void PendingTaskOpenURI(const QString& aURI, TWV2Disposition aDisposition, int aShowPageID);
  void PendingTaskErrorMsg(const QString& aTitle, const QString& aText, const QString& aFailedURL);
  void PendingTaskSendEmail(const QString& aEmail);
  void PendingTaskNewTab(const QString& aURL);
  void PendingTaskOpenDefaultApp(const QString& aURI);
  quint32 PendingTaskMask();
  // Main thread: the first status-bar panel's text.
  void SetStatusBarText(const QString& aValue);
  QString StatusBarText() const;

  // --- Navigation decisions (uHTTPWV2PanelEvents.cpp)
  int GetExternalProtocolAction(const QString& aURI, QString& aPath) override;

  // --- Opening addresses and the bars' commands (uHTTPWV2PanelNavigation.cpp)
  bool OpenURI(const QString& aURI, bool aLoadInitByUser) override;
  bool OpenURI(int aPageID, const QString& aURI, const QString& aReferer, bool aBkgTab, bool aDelayed) override;
  void OpenSpeedDialURI(int aPosition) override;
  bool LoadFromFile(const QString& aFileName) override;
  void CheckParameters() override;
  void BrowserRefresh(bool aIgnoreCache) override;
  void ReloadSelectedDoc(bool aMustLoadExternalLinks);
  // A new document state; with aLock under the browser-information mutex.
  bool BeginDocument(const QString& aURI, bool aInitial, bool aLock);
  bool LoadPendingURI(const QString& aURI, bool aByUser);
  void OpenPendingURI(const QString& aURI, const QString& aFrameName, TWV2Disposition aDisposition, int aShowPageID);
  void StopLoading();
  void GoHome();
  bool FirstCompleted();
  quint64 NavigationID();

  // --- Favicons, feeds and the page's HTML (uHTTPWV2PanelResources.cpp)
  // The favicon goes and its download is queued; the tab strip redraws.
  void LoadFavIcon(const QString& aURI);
  void QueueFavIconRequest(const QString& aURI);
  void QueueBigFavIconRequest(const QString& aURI);
  // The worker's answer for (document id, request id): its decoded icon is
  // copied out, and worker and queue drop the pair.
  void ResourceAnswered(bool aCompleted, quint32 aDocID, qint32 aRequestID);
  int FeedInfoLbxDataFind(const QString& aText) override;
  bool UpdateSpeedDialItem(int aPosition) override;
  TPendingURLRequestManager* URLRequestManager() const { return FURLRequestManager.get(); }

  // --- New windows and downloads (uHTTPWV2PanelRequests.cpp)
  // This panel receives a page's new window: it keeps the request's deferral
  // until its own browser exists, then hands that browser over.
  void SetArgs(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs);
  void NavigateWithArgs(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs) override;
  bool HasNewWindowArgs() const { return FNewWindow.Held(); }
  bool DownloadWaiting() const { return FDownload.Waiting(); }

  // --- The page's context menu (uHTTPWV2PanelContextMenu.cpp)
  // The runtime's id of the tab's entry aEntry in the current menu (in the order
  // send e-mail, go to, search, ad-block host, zoom in, out, default, full screen,
  // save as image, find, mute, unmute); kWV2NoMenuCommandID when it has none.
  std::int32_t ContextMenuCommandID(std::size_t aEntry) const {
    return aEntry < FContextMenuCommandIDs.size() ? FContextMenuCommandIDs[aEntry] : kWV2NoMenuCommandID;
  }

  // --- The status bar (uHTTPWV2PanelStatusBar.cpp)
  // The panel under client x of the bar; -1 past the last, with the bar not
  // wanted, or without the service object or the bar.
  int GetStatusBarPanelAt(int aX) const;
  // The left edge of panel aIndex: the widths of the panels before it.
  int GetStatusBarPanelLeft(int aIndex) const;
  // The hint of an icon panel (1 to 4); empty for another.
  QString StatusBarPanelHint(int aIndex);
  void StatusBarMouseMove(int aX, int aY);
  void StatusBarMouseUp(TMouseButton aButton, int aX, int aY);
  // Paints panel aPanel over aRect: the status text, then the user agent, ad
  // blocker, popup blocker and connection indicators.
  void StatusBarDrawPanel(gfx::HDC aDC, int aPanel, const TRect& aRect);
  // The menus of the user agent, the ad blocker and the popup blocker.
  TPopupMenuEx* DynamicUAMenu() const { return FDynamicUAMenu; }
  TPopupMenuEx* AdBlockerMenu() const { return FAdBlockerMenu; }
  TPopupMenuEx* PopupBlockerMenu() const { return FPopupBlockerMenu; }

  // --- The page as a picture (uHTTPWV2PanelCapture.cpp)
  // Asks where the picture goes, then captures it there.
  void SaveAsImage();
  void SaveAsPNG(const QString& aFileName);

  // --- Printing, find, developer tools, full screen (uHTTPWV2PanelCommands.cpp)
  void ShowDevTools();
  bool SwitchDevTools() override;
  void BrowserSearchNext() override;
  void SwitchToFullScreen(int aAction) override;
  void UpdateFullScreenLayout() override;

  // --- Parts
  TWVBrowser* WebBrowser() const { return FWebBrowser.get(); }
  TWVWindowParent* WebBrowserContainer() const { return FWebBrowserContainer; }
  TStatusBarEx* StatusBar() const { return FStatusBar; }
  THTTPWV2Thread* Thread() const { return FThread.get(); }
  bool HasPendingTaskMutex() const { return FPendingTaskMutex != nullptr; }
  bool HasBrowserInfoMutex() const { return FBrowserInfoMutex != nullptr; }
  bool HasFeedLists() const { return FFeedTitles != nullptr && FFeedURIs != nullptr; }

  // IWebPagePanel: this engine's page opens no delayed address, and private
  // contexts to share are the Chromium tab's.
  void OpenDelayedURI() override {}
  bool InitializedClient() override { return FWebBrowser != nullptr; }
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>&,
                           const std::shared_ptr<ICefRequestContextHandlerLink>&) override {
    return false;
  }

  // IButtonBarHost
  TButtonBarEngine EngineKind() const override { return TButtonBarEngine::WebView2; }

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void WndProc(TMessage& aMessage) override;
  // The pending-task message to the panel's window; false when it was not posted.
  [[nodiscard]] virtual bool PostPendingTask();
  // The bar's and the bookmark explorer's events.
  void ButtonBarStop(TObject* Sender) override;
  void ButtonBarBack(TObject* Sender) override;
  void ButtonBarBackHist(TObject* Sender) override;
  void ButtonBarForward(TObject* Sender) override;
  void ButtonBarReload(TObject* Sender) override;
  void ButtonBarHome(TObject* Sender) override;
  void BookmarkExplorerItemClick(TObject* Sender, TShiftState aShift) override;
  void BookmarkExplorerOpenBookmark(TObject* Sender) override;
  void BookmarkExplorerOpenBookmarkBkg(TObject* Sender) override;
  void BookmarkExplorerOpenBookmarkIncognito(TObject* Sender) override;
  void ButtonBarFeed(TObject* Sender) override;
  void ButtonBarDownloads(TObject* Sender) override;
  // Saving the page (uHTTPWV2PanelSaving.cpp).
  void ButtonBarSaveFile(TObject* Sender, const QString& aFileName, int aFilterIndex) override;
  void ButtonBarSaveAsImage(TObject* Sender) override;
  void ButtonBarPrint(TObject* Sender) override;
  void ButtonBarPrintToPDF(TObject* Sender) override;
  void ButtonBarSearch(TObject* Sender) override;
  void ButtonBarInspectElement(TObject* Sender) override;
  // Tests replace the named mutexes with ones that refuse.
  [[nodiscard]] virtual std::unique_ptr<TMutexWrapper> MakeMutex(const QString& aName);
  // Opens a status menu at the screen point; returns when it closes. Tests record.
  virtual void PopupStatusMenu(TPopupMenuEx* aMenu, const TPoint& aScreenPoint);
  // A context-menu entry from the browser's environment; tests refuse some.
  [[nodiscard]] virtual bool CreateMenuItem(const QString& aLabel, webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND aKind,
                                            com::TComPtr<webview2::ICoreWebView2ContextMenuItem>& aItem);

 private:
  // Builders of CreateObjects (uHTTPWV2PanelCreate.cpp).
  [[nodiscard]] bool CreateLocks();
  void InitFeedLists();
  void CreateStatusBar();
  // The three status menus (uHTTPWV2PanelStatusMenus.cpp).
  void CreateStatusMenus();
  void TranslateStatusMenus();
  TNotifyEvent StatusMenuAction(int aAction);
  void ShowStatusMenu(TPopupMenuEx* aMenu, int aPanel);
  void RepaintVisibleStatusBar();
  void AdBlockerMenuPopup();
  void AdBlockerItemClick(TObject* aSender);
  void PopupBlockerMenuPopup();
  void PopupBlockerItemClick(TObject* aSender);
  void DynamicUAMenuPopup();
  void DynamicUAItemClick(TObject* aSender);
  // This tab opens the page that shows the connection's external address.
  void ShowExternalIPPage();
  void SetUpButtonBar();
  // The bar's "Current web site" items of the kinds the engine cannot clear for one
  // site are disabled (uHTTPWV2PanelPrivData.cpp).
  void DisableRefusedSiteItems();
  void CreateWebBrowser();
  void CreateThread();
  void DestroyThread();
  void TranslateButtonBarFilters();
  // THREAD_READY_MSG: the first page, by the parent page's default task.
  void ThreadReady();
  void LoadInitialPage();
  // The handler of TAB_PENDING_TASK and what it copies (uHTTPWV2PanelTasks.cpp).
  void HandlePendingTasks();
  void CopyPendingTasks(TWV2PendingTaskCopy& aCopy);
  // The browser's events (uHTTPWV2PanelEvents.cpp).
  void WireBrowserEvents();
  // The browser's answers to the page commands: the retrievals go to FFileName,
  // the picture, the PDF and full screen to their handlers (uHTTPWV2PanelSaving.cpp).
  void WireSavingEvents();
  // aText as UTF-8 into the file; a failed write is logged.
  void SaveTextToFile(const QString& aFileName, const QString& aText);
  // The capture ended: its file is closed, a failure shown.
  void CapturePreviewCompleted(webview2::HRESULT aResult);
  void PostFindInPage();
  // The browser wrote the PDF, or failed to (uHTTPWV2PanelPrintToPdf.cpp).
  void PrintToPdfCompleted(bool aSuccess);
  void ShowPdfPrinted(bool aSuccess);
  void FindInPage();
  // A page element entered or left full screen: the window follows.
  void ContainsFullScreenElementChanged();
  void NavigationStarting(webview2::ICoreWebView2NavigationStartingEventArgs* aArgs);
  void SourceChanged();
  void NavigationCompleted(webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs);
  void DocumentTitleChanged();
  void ProcessFailed();
  void FrameNavigationStarting(webview2::ICoreWebView2NavigationStartingEventArgs* aArgs);
  void WebResourceRequested(webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs);
  void AfterCreated();
  void DevToolsAnswered(webview2::HRESULT aResult, const QString& aJSON, std::int32_t aID);
  void NavigationHistoryReceived(const QString& aJSON);
  // The page's HTML (uHTTPWV2PanelResources.cpp).
  void DOMContentLoaded();
  void RequestRootNode(const QString& aJSON);
  void HandleOuterHTML(const QString& aJSON);
  void CreateURLRequestClient();
  void QueueURLRequest(const QString& aURI, qint32 aRequestType);
  void NextURLRequest();
  // New windows and downloads (uHTTPWV2PanelRequests.cpp).
  void NewWindowRequested(webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs);
  void CompleteNewWindow();
  void DownloadStarting(webview2::ICoreWebView2DownloadStartingEventArgs* aArgs);
  void AskDownloadPath();
  // The page's context menu (uHTTPWV2PanelContextMenu.cpp).
  void ContextMenuRequested(webview2::ICoreWebView2ContextMenuRequestedEventArgs* aArgs);
  void CustomItemSelected(webview2::ICoreWebView2ContextMenuItem* aItem);
  void ResetContextMenuIDs();
  void AddSeparatorItem(webview2::ICoreWebView2ContextMenuItemCollection* aItems);
  // Appends the tab's entry aEntry; false when it could not be made or appended.
  bool AddMenuItem(webview2::ICoreWebView2ContextMenuItemCollection* aItems, const QString& aCaption,
                   webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND aKind, bool aChecked, std::size_t aEntry);
  void AddSelectionItems(webview2::ICoreWebView2ContextMenuItemCollection* aItems, const QString& aSelection);
  void AddAdBlockHostItem(webview2::ICoreWebView2ContextMenuItemCollection* aItems, const QString& aImageURI);
  void AddZoomItems(webview2::ICoreWebView2ContextMenuItemCollection* aItems);
  void ShowBlockedWarning(int aType);
  void BrowserCreated();
  void UpdateNavigationButtonsFromBrowser();
  // The browser's events are ignored while the page goes.
  bool Leaving();
  // The address handed outside by action 4, 5 or 6.
  void OpenOutside(int aAction, const QString& aURI, const QString& aPath, bool aByUser);
  // Navigation (uHTTPWV2PanelNavigation.cpp).
  bool NavigateTo(const QString& aURI, bool aByUser);
  bool OpenInNewTabbedForm(const QString& aURI);
  bool LoadURLFile(const QString& aPath);
  void OpenBookmarkInBackground(int aPageType);
  bool BookmarkCommandsUsable();

  // The service object's calls; nullptr without it.
  std::unique_ptr<IHTTPWV2PanelCalls> FCalls;

  // --- Controls and objects
  std::unique_ptr<TWVBrowser> FWebBrowser;
  TWVWindowParent* FWebBrowserContainer = nullptr;  // owned as a component
  TStatusBarEx* FStatusBar = nullptr;               // owned as a component
  TPopupMenuEx* FAdBlockerMenu = nullptr;           // the three owned as components
  TPopupMenuEx* FPopupBlockerMenu = nullptr;
  TPopupMenuEx* FDynamicUAMenu = nullptr;
  std::unique_ptr<THTTPWV2Thread> FThread;
  // The favicon downloads: the queue, and the component whose events come on the
  // Chromium runtime's thread.
  std::unique_ptr<TPendingURLRequestManager> FURLRequestManager;
  std::unique_ptr<TCEFUrlRequestClientComponent> FURLReqClient;
  // The browser exists: read by the component's events on the runtime's thread.
  std::atomic<bool> FBrowserMade{false};
  // The panel's window, which the other threads post to; 0 before CreateObjects
  // and from DestroyObjects on.
  std::atomic<win::HWND> FOwnHandle{0};
  // What the worker reads on its own thread, fixed before it starts.
  TDownloadManager* FThreadServiceObject = nullptr;
  bool FThreadPrivateMode = false;

  // --- Locks (order at the top of this file)
  std::unique_ptr<TMutexWrapper> FPendingTaskMutex;
  std::unique_ptr<TMutexWrapper> FBrowserInfoMutex;

  // --- Page state, guarded by FBrowserInfoMutex
  QString FCurrentURI;
  QString FCurrentTitle;
  TDateTime FCurrentURIDate = 0;
  quint32 FDocID = 0;
  QString FPendingURI;
  int FPendingAction = 0;
  bool FInitializing = true;
  QString FFavIconURI;
  QString FBigFavIconURI;
  std::unique_ptr<TImageResourceElement> FFavIcon;
  std::unique_ptr<QStringList> FFeedTitles;
  std::unique_ptr<QStringList> FFeedURIs;
  int FUAImpersonator = kWV2DefaultUAImpersonator;
  QString FUAImpersonatorText;
  int FStatus = kPanelStatusInitialising;
  bool FDelayed = false;

  QString FBlockedURI;
  quint64 FNavigationID = 0;
  bool FFirstCompleted = false;
  bool FGetRootNodeID = false;

  // --- Guarded by FPendingTaskMutex: the mask, whether its message is in flight,
  // and the data of the bits.
  quint32 FPendingTask = 0;
  bool FTaskPosted = false;
  bool FSecureLockIcon = false;
  QString FStatusText;
  QString FPendingOpenURI;
  QString FPendingFrameName;
  TWV2Disposition FDisposition = TWV2Disposition::Unknown;
  int FShowPageID = -1;
  QString FPendingErrorTitle;
  QString FPendingErrorMsg;
  QString FFailedURL;
  QString FPendingEmail;
  // and the base's FPendingNewTabURL
  QString FOpenDefAppURI;

  // --- Main thread only
  // A new window this panel receives, with its deferral, until the browser exists.
  TWV2NewWindowRequest FNewWindow;
  // The one download that waits for the user's choice of file.
  TWV2DownloadRequest FDownload;
  bool FVisibleStatusBar = true;
  // Where the next HTML, MHTML or text retrieval is written.
  QString FFileName;
  // The running capture's file, closed when released.
  com::TComPtr<com::IStream> FImageStream;
  bool FCanUnload = false;
  // The runtime's ids of the tab's entries in the menu last built, the trimmed
  // selection and the image address of that menu.
  std::array<std::int32_t, kWV2MenuEntries> FContextMenuCommandIDs = WV2NoMenuCommandIDs();
  QString FSelectedText;
  QString FPendingAddHostToAdBlock;

  // --- Private data, the settings dialog, bookmarks, the QR code and the bar's
  // check marks (uHTTPWV2PanelPrivData.cpp, uHTTPWV2PanelSettings.cpp)
 public:
  // The cache, cookies, history, logins, everything, or one storage kind of the
  // current site (19 to 28; a kind the engine cannot clear for one site is not
  // asked); the box shows once every asked store replied.
  void ButtonBarClearPrivData(TObject* Sender, int aTag) override;
  void ButtonBarIntSettings(TObject* Sender) override;
  void ButtonBarAdvSettings(TObject* Sender) override;
  void ButtonBarAddBookmark(TObject* Sender) override;
  // The scripts' (6) and offline (9) marks are the browser's; false without it.
  void ButtonBarGetMIBooleanValue(TObject* Sender, int aTag, bool& aValue) override;
  // The settings dialog on page aTab (aPage: its first page); confirmed, every
  // window takes the settings again and the speed dials reload.
  void ShowConfigDialog(int aPage, int aTab) override;
  void SpeedDialConfiguration(TObject* Sender) override;
  void InsertPageBookmark() override;
  // --- end of private data, settings and bookmarks
};
