#pragma once
// The contents panel of a Chromium web tab: the web panel base's chrome with
// one browser component shown in a linked window container, a gesture engine
// on that container, the six-panel status bar, and the page state the
// runtime's events write from the runtime's own threads.
//
// Locks, outermost first (a lock may be held while one below it is taken,
// never the reverse):
//   1. FBrowserInfoMutex ("_brin_mutex"): the page state (addresses, title,
//      favicon, feeds, status, document id, pending address, user agent,
//      authentication, certificate objects, FInitializing).
//   2. FPendingTaskMutex ("_peta_mutex"): the pending-task mask, the data its
//      bits carry and the lock flag.
//   3. FBlockedPopUp's own section, FServerInfoCS, FDevToolsMethodCS: one value each,
//      never nested in each other.
// Both mutexes are re-entrant for the owning thread. Without a lock object
// (before CreateObjects, after DestroyObjects) the mutex-guarded values are
// read and written unguarded; the critical-section values are then left alone.
//
// The files: uHTTPCEFPanel.cpp construction, translation, messages and
// closing; uHTTPCEFPanelCreate.cpp what CreateObjects builds and DestroyObjects
// frees, the runtime browser's creation, the gesture handler and the scheme
// classification; uHTTPCEFPanelState.cpp the page state, caption and icons;
// uHTTPCEFPanelTasks.cpp the pending-task mask and its handler;
// uHTTPCEFPanelFind.cpp the find bar; uHTTPCEFPanelStatusMenus.cpp what the status
// menus do; uHTTPCEFPanelCommands.cpp the wheel, keys, refresh and load start; the
// runtime's page events, its requests for the user and the downloads in the files
// named in their block below.
//
// Main thread, except the members marked "any thread".
#include <QBuffer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <atomic>
#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "chromium/wrappers/uCEFChromiumEvents.h"
#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "foundation/uBrowserRecords.h"
#include "foundation/uEnums.h"
#include "web/chromium/uCEFAuthRequest.h"
#include "web/chromium/uCEFAutoFill.h"
#include "web/chromium/uCEFBlockedPopUpRecord.h"
#include "web/chromium/uCEFCertErrorRecord.h"
#include "web/chromium/uCEFClientCertChoice.h"
#include "web/chromium/uCEFContextMenuCommands.h"
#include "web/chromium/uCEFDevToolsPanel.h"
#include "web/chromium/uCEFDialogRecords.h"
#include "web/chromium/uCEFDownloadRecord.h"
#include "web/chromium/uCEFFindBar.h"
#include "web/chromium/uCEFHandedCalls.h"
#include "web/chromium/uCEFLinkValues.h"
#include "web/chromium/uCEFWindowMessages.h"
#include "web/chromium/uCEFWindowSteps.h"
#include "web/chromium/uHTTPCEFPanelLinks.h"
#include "web/chromium/uHTTPCEFPanelTasks.h"
#include "web/chromium/uHTTPCEFThread.h"
#include "service/manager/uNamedMutexGuard.h"
#include "ui/pages/uNewTabPageLinks.h"
#include "ui/pages/uTabPageLinks.h"
#include "web/common/uPopupFormLinks.h"
#include "web/common/uWebPanel.h"

struct TCEFKeyEventHost;
class ICefAuthCallback;
class ICefBeforeDownloadCallback;
class ICefContextMenuParams;
class ICefDownloadItem;
class ICefDownloadItemCallback;
class ICefImage;
class ICefMenuModel;
class ICefBrowser;
class ICefCallback;
class ICefClient;
class ICefFileDialogCallback;
class ICefFrame;
class ICefJsDialogCallback;
class ICefNavigationEntry;
class ICefProcessMessage;
class ICefRequest;
class ICefRequestContext;
class ICefRequestContextHandler;
class ICefResponse;
class ICefSelectClientCertificateCallback;
class ICefSslInfo;
class TCEFCertSelectionInfo;
class TCEFFileDialogInfo;
class TCEFLinkedWindowParent;
class TCEFWindowParent;
class TCEFUrlRequestClientComponent;
class TChromium;
class TComboBox;
class TCriticalSectionWrapper;
class TGestureManager;
class TImageResourceElement;
class TKeyMouseGestureEngine;
class TLabel;
class TMutexWrapper;
class TSpeedButton;
class TPendingURLRequestManager;
class TPopupMenuEx;
class TStatusBarEx;
class THTTPCEFStatusBar;
struct TGestureEventInfo;

// To the panel's own window: the pending address loads (the number the popup
// window's and the legacy tab's headers give it too).
constexpr win::UINT WEB_PENDING_ACTION = 33569;
// To the panel's own window: a fetch completed that matched no queued item;
// start what still waits.
constexpr win::UINT CREATE_URL_REQUESTS_PANEL_MSG = 0x8371;
// The developer-tools layout while the tools are hidden.
constexpr int kDevToolsHidden = INT_MAX;
// The code of the error text a private tab shows when it cannot have the
// shared private context (and so gets no browser).
constexpr int kNoPrivateContextError = 1;
// The last document id; the next one is 0 again.
constexpr quint32 kLastDocID = 4294967294u;

// Holds one of the panel's mutexes for a scope. Without the mutex (before
// CreateObjects, after DestroyObjects) the guarded values are used unguarded;
// a mutex that could not be had leaves them alone.
class TPanelMutexLock {
 public:
  explicit TPanelMutexLock(const std::unique_ptr<TMutexWrapper>& aMutex)
      : FGuard(aMutex.get()), FUsable(aMutex == nullptr || FGuard.Owned()) {}
  explicit operator bool() const { return FUsable; }

 private:
  TNamedMutexGuard FGuard;
  bool FUsable;
};

// The runtime reported the browser gone: the tab page may close.
constexpr win::UINT CEF_BROWSER_GONE = 0x836C;

class IHTTPCEFPanelCalls;

class THTTPCEFPanel : public TWebPanel,
                      public ICEFPanel,
                      public IHTTPCEFThreadPanel,
                      public ICEFPopupHostPage,
                      public IGestureKeyTarget,
                      public IBrowserWindowParent,
                      public ICEFMenuWindow,
                      public ICEFAuthWindow,
                      public ICEFClientCertWindow {
 public:
  explicit THTTPCEFPanel(TComponent* AOwner);
  ~THTTPCEFPanel() override;

  // --- Life cycle (uHTTPCEFPanel.cpp, uHTTPCEFPanelCreate.cpp)
  // BrowserEnabled and BrowserVisible false (the destructor runs it first).
  void DisableWebBrowser();
  // Asks the component to close its browser; with aForceClose under the Chrome
  // runtime the container goes at once.
  void CloseBrowser(bool aForceClose);
  void UpdateTranslation() override;
  int GetExternalProtocolAction(const QString& aURI, QString& aPath) override;
  // Creates the runtime browser in the container with the component's
  // DefaultUrl, unless it exists already. A private tab without the shared
  // private context gets none and shows its error text instead.
  void CreateBrowserIfNeeded();
  bool GetSharedPrivateContext(TRefPtr<ICefRequestContext>& aContext,
                               const TRefPtr<ICefRequestContextHandler>& aHandler);
  // The container's gesture event; also what tests drive.
  void WebBrowserContainerGesture(TObject* Sender, const TGestureEventInfo& aEventInfo, bool& aHandled);
  // The runtime reports the browser created (the runtime's UI thread).
  void WebBrowserAfterCreated(const TRefPtr<ICefBrowser>& aBrowser);

  // --- Opening addresses and a page's new browsers (uHTTPCEFPanelOpen.cpp)
  // The first address creates the runtime browser with it; later ones become the
  // pending address, loaded through WEB_PENDING_ACTION (at once, or once the
  // browser exists and the tab is no longer delayed). False without a component.
  bool OpenURI(const QString& aURI, bool aLoadInitByUser) override;
  bool OpenURI(int aPageID, const QString& aURI, const QString& aReferer, bool aBkgTab, bool aDelayed) override;
  // An existing local file's address; false for an empty name or a missing file.
  bool LoadFromFile(const QString& aFileName) override;
  // Without a browser a speed-dial cell's address becomes the first page; an
  // empty cell does nothing.
  void OpenSpeedDialURI(int aPosition) override;
  void SetScreenCursor() override;
  // The program's first tab: the last command-line argument becomes the first page
  // (a web or file address, a shortcut's address, or a file's own address), then
  // the browser is made.
  void CheckParameters() override;
  // A shortcut file's web or file address as the first page, else the file's own.
  void OpenURLFileParameter(const QString& aFileName);
  // Runtime thread: the main data module's spare popup window or a hidden tab
  // page of this tab's type takes the page's new browser.
  bool RequestCEFPopupParams(const QString& aTargetUrl, const QString& aTargetFrameName,
                             TCefWindowOpenDisposition aTargetDisposition, const TCustomPopupFeatures& aFeatures,
                             ICefWindowInfoLink& aWindowInfo, std::shared_ptr<ICefClientLink>& aClient,
                             ICefBrowserSettingsLink& aSettings) override;
  bool RequestCEFTabParams(const TCustomPopupFeatures& aFeatures, ICefWindowInfoLink& aWindowInfo,
                           std::shared_ptr<ICefClientLink>& aClient, int& aPageID) override;
  // ICEFPopupHostPage, for a hidden tab page: neither a client handler nor a
  // browser yet; the popup's browser as a child of the container, (0, 0, aWidth,
  // aHeight), its first navigation kept in this tab.
  bool ReadyForPopup() const override;
  bool CreateClientHandler(ICefWindowInfoLink& aWindowInfo, std::shared_ptr<ICefClientLink>& aClient, int aWidth,
                           int aHeight, bool aPrivateMode) override;

  // --- Closing, Tor and request headers (uHTTPCEFPanelClose.cpp)
  // True at once when there is nothing to unload; else the browser is asked to
  // close (forced with aMustClose) and the answer is false. A close asked while
  // the runtime is making the browser waits until the browser exists.
  bool CloseQuery(bool aMustClose) override;
  void RefreshTorBootstrapProgress(int aProgress) override;
  // The changed settings into the running tab: the browser's, the gestures', the
  // Tor button's.
  void UpdateCfg() override;
  // The gesture engine's key and activity, the program's gesture sensitivity and
  // the container's recognised gestures, from the settings.
  void ApplyGestureSettings();
  bool UseGestures() const { return FUseGestures; }
  // Any thread: the tab's user agent (impersonated, or the per-domain rule) on aRequest.
  void ApplyUserAgentHeader(const TRefPtr<ICefRequest>& aRequest);
  // Every header named aName in any case gets aValue in its place; without one it
  // is appended. False for an empty name or value or a map the runtime refused.
  static bool ReplaceRequestHeader(const TRefPtr<ICefRequest>& aRequest, const QString& aName,
                                   const QString& aValue);

  // --- The tab's own fetches and its worker thread (uHTTPCEFPanelResources.cpp)
  // Queues the favicon (or the large icon) of the current document and asks the
  // URL-request component for a request; nothing without the queue, the
  // component or an address.
  void QueueFavIconRequest(const QString& aURI);
  void QueueBigFavIconRequest(const QString& aURI);
  // Cancels the running fetches (the browser is closing); true when one was.
  bool CancelURLRequests();
  // The worker's result of that pair copied into aItem; false without a worker or a result.
  bool CopyThreadItem(qint32 aDocID, qint32 aRequestID, TPendingCEFRscItem& aItem);
  // Drops the finished fetch of that pair from the queue.
  void RemoveURLRequest(qint32 aDocID, qint32 aRequestID);
  // Busy or idle by the worker and the browser: idle when the worker runs idle
  // and the browser loads nothing, else busy with aBusyIfWorking.
  void ResetStatus(bool aBusyIfWorking);
  void ResetStatus() override { ResetStatus(false); }
  // IHTTPCEFThreadPanel: fixed before the worker starts.
  TDownloadManager* ThreadServiceObject() const override { return FThreadServiceObject; }
  bool ThreadPrivateMode() const override { return FThreadPrivateMode; }
  TPendingURLRequestManager* URLRequestManager() const { return FURLRequestManager.get(); }
  THTTPCEFThread* Thread() const { return FThread.get(); }

  // --- The pending-task mask (uHTTPCEFPanelTasks.cpp); any thread
  // Stores the bits' data with aStore and ors aBits into the mask, both under
  // FPendingTaskMutex; the raise that finds the mask at 0 posts TAB_PENDING_TASK.
  void RaisePendingTask(quint32 aBits, const std::function<void()>& aStore = {});
  void PendingTaskStatus() override;
  void PendingTaskStatus(bool aCanGoBack, bool aCanGoForward);
  void PendingTaskStatusBar(const QString& aText);
  void PendingTaskErrorMsg(const QString& aTitle, const QString& aText, const QString& aFailedURL) override;
  void PendingTaskLock(bool aLock);
  void PendingTaskFeeds();
  void PendingTaskFavIcon();
  void PendingTaskBigFavIcon();
  void PendingTaskURI();
  void PendingTaskCheckBookmarkURI();
  void PendingTaskFlashDownloadForm();
  void PendingTaskOpenURI(const QString& aURI, TCefWindowOpenDisposition aDisposition, bool aForcedPrivateMode,
                          int aShowPageID) override;
  void PendingTaskOpenURI(const QString& aURI, const QString& aFrameName, TCefWindowOpenDisposition aDisposition,
                          const TCustomPopupFeatures& aPopUpInfo, int aShowPageID) override;
  void PendingTaskShowDevTools(int x, int y) override;
  void PendingTaskHideDevTools();
  void PendingTaskSendEmail(const QString& aEmail) override;
  void PendingTaskNewTab(const QString& aURL) override;
  void PendingTaskIncZoom() override;
  void PendingTaskDecZoom() override;
  void PendingTaskResetZoom() override;
  void PendingTaskFullScreen() override;
  void PendingTaskSaveAsImage() override;
  void PendingTaskProgress(float aProgress);
  void PendingTaskOpenDefaultApp(const QString& aURI);
  // The mask as it stands (under its lock).
  quint32 PendingTaskMask();
  // The last queued open request's disposition and page id: WOD_UNKNOWN and -1
  // when none waits; the find result waiting for PT_FIND_RESULT.
  TCefWindowOpenDisposition PendingDisposition();
  int PendingShowPageID();
  TCefFindResult SearchResult();

  // --- The handler and what only it calls (main thread)
  // TAB_PENDING_TASK.
  void HandlePendingTasks();
  void OpenPendingURI(const TCEFOpenRequest& aRequest);
  // False without a main data module or when it refused.
  bool OpenInNewTabbedForm(const QString& aURL, bool aPrivateMode);
  // The spare popup window shows the page's popup; false without a tab body
  // that serves popups.
  bool RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer, const QString& aWindowName,
                               const TCustomPopupFeatures& aPopUpInfo);
  // Asks the user, naming scheme and program, then hands the address to the
  // desktop's opener as one argument; never a file, data or script address.
  bool OpenInDefaultApp(const QString& aURI);
  void InvalidateStatusBar();
  void FlashDownloadFormIfBackground();
  void UpdateFullScreenLayout() override;

  // --- Page state (uHTTPCEFPanelState.cpp); getters and setters any thread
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
  QString FavIconURI();
  void SetFavIconURI(const QString& aValue);
  QString BigFavIconURI();
  void SetBigFavIconURI(const QString& aValue);
  QString ResFavIconURI();
  quint64 ResFavIconURIHash();
  QString DefaultFaviconURI();
  bool HasFavIcon();
  int FeedItemsCount();
  QString StatusBarText();
  void SetStatusBarText(const QString& aValue);
  bool ShowLock();
  void SetShowLock(bool aValue);
  bool ShowFeed();
  void SetShowFeed(bool aValue);
  bool SecureLockIcon();
  void SetSecureLockIcon(bool aValue);
  bool SecureURIScheme();
  bool AuthPending();
  void SetAuthPending(bool aValue) override;
  QString DocumentURL();
  QString DocumentHost();
  quint8 ZoomStep();
  void SetZoomStep(quint8 aValue);
  bool HasDocument();
  bool HasValidMainFrame();
  bool InitializedBrowser() override;
  bool InitializedClient() override;
  bool CanUnload() override;
  bool VisibleStatusBar() const { return FVisibleStatusBar; }
  void SetVisibleStatusBar(bool aValue);
  bool BlockUnknownProtocols() const { return FBlockUnknownProtocols; }
  void SetBlockUnknownProtocols(bool aValue) { FBlockUnknownProtocols = aValue; }
  int DevToolsLayout() const { return FDevToolsLayout; }
  int LastDevToolsLayout() const { return FLastDevToolsLayout; }
  void SetDevToolsLayout(int aValue);
  quint32 DocID();
  void SetDocID(quint32 aValue);
  float Progress();
  void SetProgress(float aValue);
  int UAImpersonator();
  void SetUAImpersonator(int aValue);
  QString UAImpersonatorText();
  QString BlockedPopUpURL();
  void SetBlockedPopUpURL(const QString& aValue) override;
  // True when the stored address is aURL; the stored one is gone either way.
  bool CheckBlockedPopUpURL(const QString& aURL);
  bool Initializing();

  int Status() override;
  void SetStatus(int aValue) override;
  bool Delayed() override;
  void SetDelayed(bool aValue) override;
  void SetInitialURI(const QString& aValue) override;
  QString GetInitialURI() override;
  void SetBrowserVisible(bool aValue) override;
  bool GetBrowserVisible() override;
  void SetBrowserEnabled(bool aValue) override;
  bool GetBrowserEnabled() override;
  QString GetRenderingEngine() override;
  QString GetProxyInfo() override;
  void GetFeedInfo(int aIndex, QString& aURI, QString& aTitle) override;

  [[nodiscard]] bool SetFeedInfo(const QStringList* aTitles, const QStringList* aURIs, quint32 aDocID);
  [[nodiscard]] bool SetFeedInfo(const QStringList* aTitles, const QStringList* aURIs);
  // The tab's favicon becomes a copy of the decoded image.
  bool CopyFavIconFromImage(TImageResourceElement* aImage);
  bool DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) override;
  bool DrawFavIcon(gfx::HDC DestDC, const TRect& aRect, const TRect& aClipRect);
  bool IncZoomStep() override;
  bool DecZoomStep() override;
  bool IncZoomPct() override;
  bool DecZoomPct() override;
  bool ResetZoomStep() override;
  void FetchFavIcon(const QString& aURI);
  void FetchBigFavIcon(const QString& aURI);
  void FreeFavIcon(bool aLock);
  // The page-state reset before a navigation; false when a step failed.
  bool BeforeNavigation(const QString& aURI, bool aSetInitialURI, bool aLock);
  void UpdateCurrentURI(const QString& aURI, bool aSetInitialURI);
  void StoreAuthInfo(const QString& aURL, const QString& aHost, const QString& aRealm, const QString& aUsername,
                     const QString& aPassword, bool aPending) override;
  bool SameAuthInfo(const QString& aURL, const QString& aHost, const QString& aRealm, const QString& aUsername,
                    const QString& aPassword) override;
  bool StoreServerInfoHeaders(const QStringList* aNames, const QStringList* aValues);
  bool CopyServerInfoHeaders(QStringList* aNames, QStringList* aValues);
  QString GetDevToolsMethodFilename();
  bool IsDevToolsMethodID(int aID);
  void SetDevToolsMethod(int aID, const QString& aFilename);
  void UpdateStatus();
  void UpdateStatusFromPendingURI();
  void UpdateLoadingButton();
  void ApplyBrowserConfig(bool aUpdate);
  void InitFeedLists();
  void ReloadSelectedDoc(bool aMustLoadExternalLinks);

  static bool IsAboutBlank(const QString& aText);
  static bool IsInternalPageURI(const QString& aText);
  static bool IsWebURI(const QString& aText);
  // The host of the internal start and message pages.
  static QString InternalPageHost();

  // --- IWebPagePanel
  bool ShowPageID(int aPageID) override;
  void OpenDelayedURI() override;
  bool RemovePageID(int aPageID) override;
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                           const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) override;

  // IButtonBarHost
  bool TorConnected() override;
  TButtonBarEngine EngineKind() const override { return TButtonBarEngine::Chromium; }

  // --- Parts
  TChromium* WebBrowser() const { return FWebBrowser; }
  TCEFLinkedWindowParent* WebBrowserContainer() const { return FWebBrowserContainer; }
  TKeyMouseGestureEngine* GestureEngine() const { return FGestureEngine.get(); }
  TStatusBarEx* StatusBar() const { return FStatusBar; }
  TCEFUrlRequestClientComponent* URLReqClient() const { return FURLReqClient.get(); }
  TCEFCertSelectionInfo* CertSelectionInfo() const { return FCertSelectionInfo.get(); }
  TCEFFileDialogInfo* FileDialogInfo() const { return FFileDialogInfo.get(); }
  bool HasPendingTaskMutex() const { return FPendingTaskMutex != nullptr; }
  bool HasBrowserInfoMutex() const { return FBrowserInfoMutex != nullptr; }
  bool HasFeedLists() const { return FFeedTitles != nullptr && FFeedURIs != nullptr; }
  bool SearchPnlVisible() const;
  TPanelEx* DevPanel() const { return FDevToolsPanel.Panel(); }
  // The status bar's menus (uHTTPCEFPanelMenus.cpp): 0 proxy, 1 ad blocker, 2 popup
  // blocker, 3 the tab's user agent; nullptr before they are built.
  TPopupMenuEx* StatusMenu(int aMenu) const;
  // The developer tools' layout button of aLayout (0 left, 1 right, 2 bottom), else nullptr.
  TSpeedButton* LayoutButton(int aLayout) const;
  int SearchBarLayout();
  void SetSearchBarLayout(int aValue);

  // --- Find bar, status-menu handlers, developer tools, wheel, keys, refresh
  // The find bar (uHTTPCEFPanelFind.cpp), main thread. Opens the bar and finds
  // the box's text forward.
  void ShowSearchBar(bool aAddToHistory);
  // Docks the bar above (SearchBarLayout 0) or below (1) the browser and shows it.
  void ShowSearchPanel();
  void HideSearchPanel();
  // Forgets the search, hides the bar and stops finding.
  void CloseSearchBar();
  void FindNext(bool aAddToHistory);
  void FindPrevious(bool aAddToHistory);
  // The box's trimmed text joins its list unless a line equals it ignoring case.
  void AddSearchToHistory();
  // The browser stops highlighting the matches of a find.
  void StopShowingSearchResults();
  void BrowserSearchNext() override;
  // The navigation bar's find action opens the bar.
  void ButtonBarSearch(TObject* Sender) override;
  bool ShowingSearchResults() const { return FShowingSearchResults; }
  TPanel* SearchPanel() const { return FFindBar.Panel(); }
  TComboBox* SearchBox() const { return FFindBar.Box(); }
  TLabel* SearchInfoLabel() const { return FFindBar.InfoLabel(); }
  // 0 close, 1 top layout, 2 bottom layout, 3 next, 4 previous; else nullptr.
  TSpeedButton* SearchButton(int aButton) const;

  // The developer tools' hiding (uHTTPCEFPanelDevTools.cpp): the panel and its
  // splitter hide and the tools' browser closes.
  void HideDevTools();
  bool DevToolsVisible() const;
  // The "Protocol information" dialog of the page's last response; nothing
  // without recorded headers.
  void ShowServerInfo();
  void ShowDockedBookmarkExplorer() override;

  // What the tab page and the tabbed window ask (uHTTPCEFPanelCommands.cpp), main thread.
  // The wheel over the container scrolls the page unless the runtime's own window
  // got it or the floating bookmark explorer lies under the mouse.
  void HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) override;
  // True when the key belongs to a gesture of the tab's gesture engine.
  bool NotifyKeyUp(int aKey) override;
  bool NotifyKeyDown(int aKey) override;
  // After a form was posted the reload runs by script, so the form is not sent again.
  void BrowserRefresh(bool aIgnoreCache) override;
  void ReloadByScript(bool aIgnoreCache);
  // Any thread: whether the last main-frame request was a POST (the
  // before-resource-load event sets it).
  bool LastReqMethodPOST() const { return FLastReqMethodPOST.load(); }
  void SetLastReqMethodPOST(bool aValue) override { FLastReqMethodPOST.store(aValue); }
  void HideWebBrowser() override;
  void ShowWebBrowser() override;
  // A login dialog ended: a pending authentication takes the stored credentials
  // (granted) or ends (cancelled).
  void ResumeDownloads() override;
  // Runtime thread: a main-frame load starts (the load-start event).
  void ProcessLoadStart(const QString& aURL);
  void InsertPageBookmark() override;
  void SwitchToFullScreen(int aAction) override;
  // While the tab moves to another tabbed window the browser's window goes under
  // aNewParent, then back under the container.
  void SetNewBrowserParent(win::HWND aNewParent) override;
  void RestoreBrowserParent() override;
  // The status bar panel under aX (0 the text, 1 to 5 the icons); -1 beyond
  // them, or while the bar is hidden, missing or without the service object.
  int GetStatusPanelAt(int aX);
  // The status bar's left click: the icons' menus (1 user agent, 2 proxy, 3 ad
  // blocker, 4 popup blocker) open above their panel.
  void StatusBarMouseUp(TMouseButton aButton, int aX);

  // --- Toolbar, status bar, find, tools, saving
  // The navigation bar's commands (uHTTPCEFPanelToolbar.cpp), main thread.
  void ButtonBarAddBookmark(TObject* Sender) override;
  void ButtonBarStop(TObject* Sender) override;
  void ButtonBarBack(TObject* Sender) override;
  void ButtonBarBackHist(TObject* Sender) override;
  void ButtonBarForward(TObject* Sender) override;
  void ButtonBarReload(TObject* Sender) override;
  void ButtonBarHome(TObject* Sender) override;
  void ButtonBarServerInfo(TObject* Sender) override;
  void ButtonBarFeed(TObject* Sender) override;
  void ButtonBarPrint(TObject* Sender) override;
  void ButtonBarIntSettings(TObject* Sender) override;
  void ButtonBarAdvSettings(TObject* Sender) override;
  void ButtonBarIncZoom(TObject* Sender) override;
  void ButtonBarDecZoom(TObject* Sender) override;
  void ButtonBarResetZoom(TObject* Sender) override;
  void ButtonBarInspectElement(TObject* Sender) override;
  // Tag 1 loads images, 6 runs scripts, 9 is offline; false for any other tag and without a browser.
  void ButtonBarGetMIBooleanValue(TObject* Sender, int aTag, bool& aValue) override;
  void ButtonBarSaveAsImage(TObject* Sender) override;
  void ButtonBarTorShowLog(TObject* Sender) override;
  void ButtonBarTorShowWarnings(TObject* Sender) override;
  void ButtonBarTorChangeIP(TObject* Sender) override;
  void ButtonBarTorRequestBridge(TObject* Sender) override;
  void ButtonBarTorCheckConnection(TObject* Sender) override;
  void ButtonBarTorConfiguration(TObject* Sender) override;
  // The bookmark explorer's commands act only while the bar shows (or in full
  // screen) inside a browser tab; the lists close in every case.
  void BookmarkExplorerItemClick(TObject* Sender, TShiftState aShift) override;
  void BookmarkExplorerOpenBookmark(TObject* Sender) override;
  void BookmarkExplorerOpenBookmarkBkg(TObject* Sender) override;
  void BookmarkExplorerOpenBookmarkIncognito(TObject* Sender) override;
  // The last feed title equal to aText, searching from the end; -1 for none.
  int FeedInfoLbxDataFind(const QString& aText) override;
  void SetFocusedComponent() override;
  void SetNextCompFocused() override;
  // A tab left keeps its browser alive at zero size; ShowPageID brings it back.
  void UnFocus() override;
  // The home page of the settings; false without the service object or when it did not load.
  bool GoHome(bool aLoadInitByUser);
  void StopNavigation();

  // Private data (uHTTPCEFPanelPrivData.cpp). The bar's tag: 15 the cache, 16
  // cookies, 17 the history, 18 the logins, 19 to 28 one kind of the current
  // site's data (no reply, no box; a kind the engine cannot clear for one site is
  // not asked), any other everything. The box shows once every requested kind
  // replied.
  void ButtonBarClearPrivData(TObject* Sender, int aTag) override;

  // Settings and the speed dial (uHTTPCEFPanelSettings.cpp). aPage non-zero: the
  // dialog's first page; else aTab (below 0: the Network page).
  void ShowConfigDialog(int aPage, int aTab) override;
  // The speed dial's configuration command: the dialog on its Speed Dial page.
  void SpeedDialConfiguration(TObject* Sender) override;
  // Cell aPosition takes the page's address, title and favicon.
  bool UpdateSpeedDialItem(int aPosition) override;
  bool GetSpeedDialSnapshot(QString& aURI, QString& aTitle, std::unique_ptr<TImageResourceElement>& aFavIcon);

  // Developer tools, captures and saving (uHTTPCEFPanelSaving.cpp, uHTTPCEFPanelDevTools.cpp).
  // Shows the tools in the last layout; a point other than (INT_MIN, INT_MIN) inspects the element there.
  void ShowDevTools(const TPoint& aInspectElementAt);
  bool SwitchDevTools() override;
  // Asks for a PNG name (the title's, or "Document.png") and captures the page into it.
  void SaveAsImage();
  // The capture requests; the result of the last one only is written.
  void RequestScreenshot(const QString& aFileName);
  void RequestMHTMLSnapshot(const QString& aFileName);
  // 1 HTML, 2 shortcut, 3 MHTML, 4 text; the filter's extension appended when missing.
  void ButtonBarSaveFile(TObject* Sender, const QString& aFileName, int aFilterIndex) override;
  void ButtonBarPrintToPDF(TObject* Sender) override;
  // Any thread: a DevTools method's result (aData the result's "data" string) and
  // the page's source or text as asked for by a save.
  void WriteDevToolsMethodResult(int aMessageID, bool aSuccess, const QString& aData);
  void WritePageTextResult(const QString& aText);
  int DevToolsMethodID();
  // The id after aID: 1, 2, ... 2147483646, then 0 again.
  static int NextDevToolsMethodID(int aID);

  // The status bar (uHTTPCEFPanelStatusBar.cpp): panel 0 takes the bar's width
  // less five icon panels; the widths scale by the screen's pixels per inch.
  int GetStatusTextPanelWidth() const;
  static int GetStatusIconPanelWidth();
  void StatusBarDrawPanel(gfx::HDC aDC, int aPanel, const TRect& aRect);
  void StatusBarMouseMove(int aX, int aY);
  // What resting the mouse on icon panel aPanel (1 to 5) tells.
  QString StatusPanelHint(int aPanel);
  // The external-address page of the settings, fetched and shown for this page.
  void ShowExternalIP();

 protected:
  void Resize() override;
  // The developer tools' and the find bar's pictures (uHTTPCEFPanelGlyphs.cpp).
  void LoadStatusImages() override;
  // The runtime's cookie store answers the tab's window too.
  int EnginePrivDataKind(win::UINT aMsg) const override;

 private:
  void AssignToolbarEvents();
  void StartDevToolsCapture(const QString& aMethod, const TRefPtr<ICefDictionaryValue>& aParams,
                            const QString& aFileName, bool aMHTML);
  // aNote: where the certificate comes from when not from the runtime's page.
  void ShowCertificateDialog(const QByteArray& aCertificate, const QString& aNote = {});
  void AssignStatusBarPainting(THTTPCEFStatusBar& aBar);
  bool StatusBarThemed();
  void DrawStatusTextPanel(gfx::HDC aDC, const TRect& aRect);
  bool BookmarkCommandsUsable();
  void OpenBookmarkInBackground(int aPageType);
  void OpenTorPage(const QString& aURI);
  // The target of an HTML or text save (FSavingHTML, FSavingText); main thread
  // and the text result's thread, one after the other.
  QString FFileName;

 public:

  // --- The page's render process: its messages (uHTTPCEFPanelRenderMessages.cpp)
  // and its end (uHTTPCEFPanelResults.cpp)
  // The runtime's UI thread: the favicon and feed answers and the uncaught-error
  // report of the page's render process become pending tasks.
  // aFrame: the frame that sent the message.
  void WebBrowserProcessMessageReceived(const TRefPtr<ICefFrame>& aFrame, const TRefPtr<ICefProcessMessage>& aMessage,
                                        bool& aHandled);
  // The runtime's UI thread: the end of the page's render process, reported by
  // the setting (a warning, a refresh, or nothing).
  void WebBrowserRenderProcessTerminated(const TRefPtr<ICefBrowser>& aBrowser, TCefTerminationStatus aStatus);

  // --- Dialog, menu, key and result events
  // The runtime's events of the page's dialogs (uHTTPCEFPanelDialogEvents.cpp),
  // logins (uHTTPCEFPanelAuth.cpp), downloads (uHTTPCEFPanelDownloadEvents.cpp),
  // context menu (uHTTPCEFPanelContextMenu.cpp), keys (uHTTPCEFPanelKeys.cpp)
  // and display (uHTTPCEFPanelDisplayEvents.cpp); the runtime's threads.
  void WebBrowserJsdialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl,
                          TCefJsDialogType aDialogType, const QString& aMessageText,
                          const QString& aDefaultPromptText, const TRefPtr<ICefJsDialogCallback>& aCallback,
                          bool& aSuppressMessage, bool& aHandled);
  void WebBrowserBeforeUnloadDialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessageText,
                                    bool aIsReload, const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aHandled);
  void WebBrowserResetDialogState();
  void WebBrowserFileDialog(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aMode, const QString& aTitle,
                            const QString& aDefaultFilePath, const QStringList& aAcceptFilters,
                            const TRefPtr<ICefFileDialogCallback>& aCallback, bool& aHandled);
  void WebBrowserCertificateError(int aCertError, const QString& aRequestUrl, const TRefPtr<ICefSslInfo>& aSslInfo,
                                  const TRefPtr<ICefCallback>& aCallback, bool& aHandled);
  void WebBrowserSelectClientCertificate(bool aIsProxy, const QString& aHost, int aPort,
                                         const TCefX509CertificateArray& aCertificates,
                                         const TRefPtr<ICefSelectClientCertificateCallback>& aCallback,
                                         bool& aHandled);
  // The IO thread: a login request of a server or a proxy.
  void WebBrowserGetAuthCredentials(const QString& aOriginUrl, bool aIsProxy, const QString& aHost, int aPort,
                                    const QString& aRealm, const std::shared_ptr<ICefAuthCallback>& aCallback,
                                    bool& aHandled);
  void WebBrowserBeforeDownload(const TRefPtr<ICefDownloadItem>& aItem, const QString& aSuggestedName,
                                const TRefPtr<ICefBeforeDownloadCallback>& aCallback);
  void WebBrowserDownloadUpdated(const TRefPtr<ICefDownloadItem>& aItem,
                                 const std::shared_ptr<ICefDownloadItemCallback>& aCallback);
  // The program's items join the runtime's menu; their commands (true for every
  // id of the program's).
  void WebBrowserBeforeContextMenu(const TRefPtr<ICefContextMenuParams>& aParams,
                                   const TRefPtr<ICefMenuModel>& aModel);
  void WebBrowserContextMenuCommand(const TRefPtr<ICefContextMenuParams>& aParams, int aCommandId,
                                    bool& aHandled);
  void WebBrowserPreKeyEvent(const TCefKeyEvent* aEvent, bool& aIsKeyboardShortcut, bool& aHandled);
  // aOsEvent: the key's message (a win::MSG), or null.
  void WebBrowserKeyEvent(const TCefKeyEvent* aEvent, TCefEventHandle aOsEvent, bool& aHandled);
  // What the shared key events use of the tab.
  TCEFKeyEventHost KeyEventHost();
  void WebBrowserRenderCompMsg(TMessage& aMessage, bool& aHandled);
  void WebBrowserFindResult(int aIdentifier, int aCount, int aActiveMatchOrdinal, bool aFinalUpdate);
  void WebBrowserZoomPctAvailable(double aZoomPct);
  void WebBrowserCursorChange(TCefCursorType aCursorType, bool& aResult);
  void WebBrowserFullScreenModeChange(bool aFullscreen);
  void WebBrowserDownloadImageFinished(int aHttpStatusCode, const TRefPtr<ICefImage>& aImage);
  void WebBrowserPdfPrintFinished(bool aSuccess);
  void WebBrowserNavigationVisitorResultAvailable(const TRefPtr<ICefNavigationEntry>& aEntry, int aIndex,
                                                  int aTotal, bool& aResult);
  // "Zoom : 125%": the percentage in the user's locale, shortest form.
  static QString ZoomStatusText(double aPercent);
  // Any thread: aCall runs on the main thread, from the panel's own window, in
  // the order handed over; dropped when the panel goes first.
  void HandToMainThread(std::function<void()> aCall) override;
  QWidget* BrowserWidget() const override;
  bool OwnsBrowser(const TRefPtr<ICefBrowser>& aBrowser) override { return IsOwnBrowser(aBrowser); }
  void ApplyUserAgent(const TRefPtr<ICefRequest>& aRequest) override { ApplyUserAgentHeader(aRequest); }

 private:
  void AssignDialogMenuKeyEvents();
  // Whether a script dialog (or a leave-page question) waits for the user.
  bool JSDialogWaiting(bool aBeforeUnload);
  // The shared context menu's questions (uHTTPCEFPanelContextMenu.cpp).
  void EndFindSession() override;
  QString DecodedSourceHost(const QString& aSourceURL) override;
  bool AddPageItems(ICefMenuModel& aModel) override;
  bool AddSpeedDialMenu(ICefMenuModel& aModel) override;
  bool DevToolsShown() const override;
  QString SelectionSearchURL(const QString& aSelection) override;
  QString SuggestedFileName(const QString& aURL, const QString& aTitle, int aCommand) override {
    return GetSuggestedFileName(aURL, aTitle, aCommand);
  }
  bool ShowDictionarySelector() override;
  void PostShowFindBar() override;
  bool UpdateSpeedDialCell(int aCell) override;
  // The login request whose refused credentials brought the dialog back: the
  // dialog's end answers it (ResumeDownloads). Guarded by FBrowserInfoMutex.
  std::shared_ptr<ICefAuthCallback> FHeldAuthCallback;
  // Keeps aCallback for the dialog's end; one held before is cancelled.
  void HoldAuthCallback(std::shared_ptr<ICefAuthCallback> aCallback);
  void AuthCredentialsRefused(const std::shared_ptr<ICefAuthCallback>& aCallback) override;
  void AuthStatusChanged() override;
  // The dialog ended: the held request gets the granted credentials, or is cancelled.
  void AnswerHeldAuthCallback(bool aGranted);
  TCEFHandedCalls FHandedCalls;

 public:

  // --- Saved logins and autofill (uHTTPCEFPanelAutoFill.cpp): the tab's
  // steps of the shared record FAutoFill, which guards itself.
  // Runtime thread: the render process found a login form around the focused
  // element of aFrame (its arguments in "isloginformcefmsg" order). The form is
  // kept under the frame's committed address, never the page's base address.
  void LoginFormMessage(const TRefPtr<ICefFrame>& aFrame, const QVariantList& aArguments);
  void PendingTaskHideAutoFill();
  // Main thread (PT_LOGIN_FORM): asks the web database for the saved logins of
  // the recorded form's host.
  void CheckAutoFill();
  // The web database's answer (aStored: an answer is kept for aReqID). Logins
  // are offered in the list under the user-name field; none is filled before
  // the user picks one there.
  void AutoFillCheckedMsg(bool aStored, int aReqID);
  // CEF_AUTOFILL_ARROW_KEY: moves the list's selection and fills its login.
  void AutoFillArrowKeyMsg(int aKey);
  void AutoFillLbxClick(TObject* Sender) override;
  void FillAutoFillEntry(int aIndex);
  // Any thread: the before-resource-load step for a login submission. True when
  // the request is held for the remember question (the runtime then waits for
  // aCallback); else it goes on, the login stored first by rule "always".
  bool HoldOrStoreLogin(const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefCallback>& aCallback) override;
  // Main thread (PT_ASK_SAVE_LOGIN): asks, naming the host, then lets the held
  // submission go on in either case.
  void AskSaveLogin();
  // Any thread: a main-frame load starts (aLoadEnded false) or ends; see TCEFAutoFill::Forget.
  void ForgetLoginForm(bool aLoadEnded) { FAutoFill.Forget(aLoadEnded); }
  void ResetHostAutoFill() { FAutoFill.ResetHost(); }
  bool HostAutoFillAsk() const { return FAutoFill.HostAsks(); }
  int AutoFillReqID() const { return FAutoFill.RequestID(); }
  bool StoreAutoFillInfo() const { return FAutoFill.Capturing(); }
  void SetStoreAutoFillInfo(bool aValue) { FAutoFill.SetCapturing(aValue); }
  // Copies, for what shows them.
  TCEFFormInfo FormInfo() const { return FAutoFill.Form(); }
  THostAutoFillResultItem HostAutoFill() const { return FAutoFill.Host(); }

 private:
  TCEFAutoFill FAutoFill;

 public:

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void WndProc(TMessage& aMessage) override;
  // One bit's copy step of the pending-task handler, under FPendingTaskMutex:
  // takes the bit's data into aCopy and clears what the handler consumes; false: the
  // bit's data could not be taken.
  [[nodiscard]] virtual bool CopyPendingTask(quint32 aBit, TCEFPendingTaskCopy& aCopy);

 private:
  // Builders of CreateObjects (uHTTPCEFPanelCreate.cpp).
  // False when a named mutex cannot be had (another owner holds its name).
  [[nodiscard]] bool CreateLocks();
  void CreateDialogInfos();
  void CreateStatusBar();
  void SetUpButtonBar();
  // The bar's "Current web site" items of the kinds the engine cannot clear for one
  // site are disabled (uHTTPCEFPanelPrivData.cpp).
  void DisableRefusedSiteItems();
  void CreateURLRequestClient();
  void CreateThread();
  void DestroyThread();
  // The URL-request component's events, on the runtime's UI thread.
  void URLReqClientCreateURLRequest(TCEFUrlRequestClientComponent& aClient);
  void URLReqClientDownloadData(const TRefPtr<ICefUrlRequest>& aRequest, const void* aData, std::uint64_t aLength);
  void URLReqClientRequestComplete(const TRefPtr<ICefUrlRequest>& aRequest);
  void QueueURLRequest(const QString& aURI, qint32 aRequestType);
  // RESOURCE_COMPLETED_PANEL_MSG (aCompleted) and RESOURCE_ERROR_PANEL_MSG:
  // WPARAM document id, LPARAM request id.
  void ResourceMsg(bool aCompleted, const TMessage& aMessage);
  // CREATE_URL_REQUESTS_PANEL_MSG: a completion found no item; start what waits.
  void CreateURLRequestsMsg();
  // WEB_PENDING_ACTION: the pending address loads (unless the page waits for its end).
  void PendingActionMsg();
  // The new document's state and its load: the pending address in the browser,
  // or as the first page of a browser still to be made.
  void LoadNewURI(const QString& aURI, bool aLoadInitByUser);
  // The pending address waits for the browser or for the tab to be shown; once
  // neither holds it is posted.
  void PostPendingURIIfReady();
  // THREAD_READY_MSG: the tab starts working.
  void ThreadReadyMsg();
  // The close asked while the browser was being made, now that it exists.
  void RunDeferredClose();
  // What a new tab shows by the NewBrowserTab setting.
  void LoadDefaultPage();
  void CreateWebBrowser();
  bool InstallGestureEngine();
  void InitGestureManager();
  void AssignBrowserEvents();
  void TranslateDialogInfos();
  void TranslateButtonBarFilters();
  TGestureManager* GestureManager() const;
  ICEFPanelModule* PanelModule() const;
  void WebBrowserContainerResize(TObject* Sender);
  // CEF_BROWSER_CREATED.
  void BrowserCreatedMsg();
  void CreateStatusMenus();
  void TranslateStatusMenus();
  // The developer-tools panel as built (uHTTPCEFPanelDevTools.cpp): hidden, its
  // layout button of FDevToolsLayout down.
  void CreateDevToolsPanel();
  void LayoutBtnClick(TObject* aSender);
  // The panel and the web panel's splitter by the layout.
  void UpdateDevToolsLayout();

  // --- The find bar as built and its handlers (uHTTPCEFPanelFind.cpp)
  void CreateSearchPanel();
  // The box's text found in aForward's direction: a changed text searches anew.
  void FindBoxText(bool aAddToHistory, bool aForward);
  // A new search from the start, or the same one continued, in the direction asked.
  void FindText(bool aNewSearch, bool aForward);
  // The find result of PT_FIND_RESULT in the bar's label ("3 / 12").
  void ShowFindResult(const TCefFindResult& aResult);
  // The click handler of an item's action (a row of the menus' table in
  // uHTTPCEFPanelMenus.cpp); the handlers and the menus' OnPopup in
  // uHTTPCEFPanelStatusMenus.cpp.
  TNotifyEvent StatusMenuAction(int aAction);
  void AssignStatusMenuPopups();
  int GetStatusPanelLeft(int aIndex) const;
  void ShowStatusMenu(TPopupMenuEx* aMenu, int aPanel);
  void ProxyMenuPopup();
  void ProxyItemClick(TObject* aSender);
  // A change of the proxy mode into or out of Tor starts or stops Tor.
  void SwitchTorForProxy(int aOld, int aNew);
  // When the proxy set is not the one the web engine runs with, the user is told that
  // no web tab loads until the program starts again and may restart it at once;
  // false when the engine's proxy is the one set.
  bool AskRestartForProxy();
  void AdBlockerMenuPopup();
  void AdBlockerItemClick(TAdBlockerType aType);
  void PopupBlockerMenuPopup();
  void PopupBlockerItemClick(TObject* aSender);
  void DynamicUAMenuPopup();
  void DynamicUAItemClick(TObject* aSender);
  void DynamicUAEnabledClick();
  void ShowNetworkConfig();
  void ShowAdBlockerConfig();
  void ShowDynamicUADomainConfig();
  void RepaintVisibleStatusBar();
  // Whether the wheel's screen point lies on the floating bookmark explorer.
  bool OverFloatingExplorer(const TPoint& aScreenPoint);

  TCEFFindBar FFindBar;
  bool FShowingSearchResults = false;
  std::atomic<bool> FLastReqMethodPOST{false};

  // The page-state reset's steps, under the caller's hold of FBrowserInfoMutex.
  bool ResetPageState(const QString& aURI, bool aSetInitialURI, bool& aChanged);
  void ClearFeedLists();

  // The service object's calls; nullptr without it.
  std::unique_ptr<IHTTPCEFPanelCalls> FCalls;

  // --- Controls and objects; components are owned by the panel
  TChromium* FWebBrowser = nullptr;
  TCEFLinkedWindowParent* FWebBrowserContainer = nullptr;
  // Built with the find bar; until then absent.
  TCEFDevToolsPanel FDevToolsPanel;
  TPopupMenuEx* FProxyMenu = nullptr;
  TPopupMenuEx* FAdBlockerMenu = nullptr;
  TPopupMenuEx* FPopupBlockerMenu = nullptr;
  TPopupMenuEx* FDynamicUAMenu = nullptr;
  TStatusBarEx* FStatusBar = nullptr;
  std::unique_ptr<TCEFUrlRequestClientComponent> FURLReqClient;
  // Made after the component, freed before it.
  std::unique_ptr<TPendingURLRequestManager> FURLRequestManager;
  std::unique_ptr<THTTPCEFThread> FThread;
  TDownloadManager* FThreadServiceObject = nullptr;
  bool FThreadPrivateMode = false;
  // Set when the browser is asked to close: no more fetches are started (any thread).
  std::atomic<bool> FClosingCEFBrowser{false};
  // Absent when its installation failed.
  std::unique_ptr<TKeyMouseGestureEngine> FGestureEngine;

  // --- Locks (order at the top of this file)
  std::unique_ptr<TMutexWrapper> FPendingTaskMutex;
  std::unique_ptr<TMutexWrapper> FBrowserInfoMutex;
  std::unique_ptr<TCriticalSectionWrapper> FServerInfoCS;
  std::unique_ptr<TCriticalSectionWrapper> FDevToolsMethodCS;

  // --- Page state, guarded by FBrowserInfoMutex
  std::unique_ptr<TImageResourceElement> FFavIcon;
  // Written under either mutex (the pending-task setter takes the other one).
  std::atomic<float> FProgress{0};
  std::unique_ptr<QStringList> FFeedTitles;
  std::unique_ptr<QStringList> FFeedURIs;
  QString FCurrentURI;
  QString FCurrentTitle;
  TDateTime FCurrentURIDate = 0;
  QString FFavIconURI;
  QString FBigFavIconURI;
  quint32 FDocID = 0;
  QString FPendingURI;
  int FPendingAction = 0;
  bool FFirstCompleted = false;
  int FStatus = kPanelStatusInitialising;
  bool FDelayed = false;
  bool FInitializing = true;
  TCEFAuthRecord FAuth;
  int FUAImpersonator = 999;
  QString FUAImpersonatorText;
  std::unique_ptr<QByteArray> FCertificate;
  std::unique_ptr<TCEFCertSelectionInfo> FCertSelectionInfo;
  std::unique_ptr<TCEFFileDialogInfo> FFileDialogInfo;
  TCEFCertErrorRecord FCertErrors;
  TCEFDownloadRecord FDownloads;

 protected:
  // --- Pending-task data, guarded by FPendingTaskMutex (tests store a bit's data as its raisers do)
  quint32 FPendingTask = 0;
  std::deque<TCEFOpenRequest> FOpenRequests;  // page popups and links waiting to open, oldest first
  bool FSecureLockIcon = false;
  bool FCanGoBack = false;
  bool FCanGoForward = false;
  QString FStatusText;
  QString FOpenDefAppURI;
  QString FPendingErrorTitle;
  QString FPendingErrorMsg;
  QString FFailedURL;
  QString FPendingEmail;
  TPoint FPendingPoint;
  // Set by the four-argument open request, kept by the five-argument one;
  // every queued request carries the value it was raised with.
  bool FForcedPrvMode = false;
  TCefFindResult FSearchRslt;

 private:
  // --- Guarded by the critical sections
  TCEFBlockedPopUpRecord FBlockedPopUp;
  std::unique_ptr<QStringList> FLastHeaderNames;   // FServerInfoCS
  std::unique_ptr<QStringList> FLastHeaderValues;  // FServerInfoCS
  int FDevToolsMethodID = 0;                    // FDevToolsMethodCS
  int FCertificateMethodID = 0;                 // FDevToolsMethodCS: the certificate asked for last
  bool FCertificateAsked = false;               // FDevToolsMethodCS: its answer has not come
  QString FDevToolsMethodFilename;              // FDevToolsMethodCS

  // --- Main thread only
  bool FVisibleStatusBar = true;
  bool FBlockUnknownProtocols = false;
  int FLastDevToolsLayout = 2;
  int FDevToolsLayout = kDevToolsHidden;
  bool FResettingLayout = false;
  // Set once the runtime reports the browser gone (its UI thread).
  std::atomic<bool> FCanUnload{false};
  enum class TDeferredClose { None, Asked, Forced };
  TDeferredClose FDeferredClose = TDeferredClose::None;
  bool FUseGestures = false;
  // Set on the main thread, taken by the result events on the runtime's threads.
  std::atomic<bool> FSavingHTML{false}, FSavingText{false}, FSavingMHTML{false}, FSavingPNG{false};
  QString FLastSearch;
  // Stored by the runtime's threads: guarded by FBrowserInfoMutex.
  TCEFScriptDialogRecord FJSDialog, FBeforeUnload;

  // --- Runtime requests: page events, the runtime's requests for the user, downloads, housekeeping
 public:
  // Any thread: the runtime's requests kept for the main thread under
  // FBrowserInfoMutex (uHTTPCEFPanelDialogs.cpp). A second script or leave-page
  // request while one is held is not kept (false); a new file-dialog request
  // cancels the one still waiting, so no chooser stays unanswered.
  bool StoreJSDialogInfo(const QString& aOriginUrl, TCefJsDialogType aDialogType, const QString& aMessageText,
                         const QString& aDefaultPromptText, const TRefPtr<ICefJsDialogCallback>& aCallback);
  bool StoreBeforeUnloadInfo(const QString& aMessageText, bool aIsReload,
                             const TRefPtr<ICefJsDialogCallback>& aCallback);
  bool StoreFileDialogInfo(std::uint32_t aMode, const QString& aTitle, const QString& aDefaultFilePath,
                           const QStringList& aAcceptFilters, const TRefPtr<ICefFileDialogCallback>& aCallback);
  // Main thread: copy out and answer; the answer clears the record.
  bool GetJSDialogInfo(QString& aOriginUrl, QString& aMessageText, QString& aDefaultPromptText, int& aDialogType);
  void AnswerJSDialog(bool aSuccess, const QString& aUserInput);
  bool GetBeforeUnloadInfo(QString& aMessageText);
  void AnswerBeforeUnloadDialog(bool aProceed);

  // Downloads (uHTTPCEFPanelDownloads.cpp). Any thread: with a callback or an id
  // the runtime performs it (queued behind one still waiting), else the
  // program's download list does; the matching message follows.
  void StoreDownloadRequest(const QString& aURL, const QString& aSuggestedName,
                            const TRefPtr<ICefBeforeDownloadCallback>& aCallback, quint32 aID) override;
  bool IsPendingDownloadURL(const QString& aURL);
  bool GetDownloadInfo(QString& aURL, QString& aSuggestedName);
  bool GetBlobDownloadInfo(QString& aURL, QString& aSuggestedName, quint32& aID);
  // The waiting runtime download goes on into aPath (true), or is cancelled with
  // an empty path; either way the next queued one is announced.
  bool ContinueBlobDownload(const QString& aPath);
  // The name proposed for a saved link or medium of the context menu's aCommand.
  static QString GetSuggestedFileName(const QString& aURL, const QString& aSuggestedName, int aCommand);
  // A blob or filesystem address stays in the runtime; any other goes to the
  // download list as started by the user.
  void SaveLinkAs(const QString& aURL, const QString& aSuggestedName) override;

  // Certificates (uHTTPCEFPanelCertificates.cpp). Whether a page's certificate
  // status is clean enough for the lock: no error bit (the low sixteen bits 0).
  static bool SecureCertStatus(std::uint32_t aStatus);
  // Any thread, under FBrowserInfoMutex: keeps the visible entry's certificate
  // when its status is clean and no certificate error was accepted for this
  // address; true when one is kept (else the kept one goes).
  bool CaptureServerCertificate(const TRefPtr<ICefNavigationEntry>& aEntry);
  bool CopyServerCertificate(QByteArray& aBytes);
  // Main thread: the runtime verified the page without handing out its certificate,
  // so it is asked for ("Network.getCertificate"); the answer shows it, marked as
  // what the program's own connection received, or says why there is none.
  void RequestPageCertificate();
  // Any thread: true when the DevTools answer is the one to the certificate asked
  // for last, which is then handed to the main thread.
  bool TakePageCertificateAnswer(int aMessageID, bool aSuccess, const TRefPtr<ICefValue>& aResult);
  // Any thread: keeps a certificate error with its callback and posts
  // CEF_CERTIFICATE_ERROR; false (nothing kept) without the certificate's bytes,
  // when the post failed, or while another error waits for the user.
  bool StoreCertErrorInfo(int aCertError, const QString& aRequestUrl, const TRefPtr<ICefSslInfo>& aSslInfo,
                          const TRefPtr<ICefCallback>& aCallback);
  // Any thread: keeps a server's request for a client certificate and posts
  // CEF_SELECT_CLIENT_CERT; false without candidates or when the post failed.
  bool StoreCertSelection(const QString& aHost, int aPort, bool aProxy, const TCefX509CertificateArray& aCertArray,
                          const TRefPtr<ICefSelectClientCertificateCallback>& aCallBack);
  // Main thread: the host and one line per candidate; false without a request.
  bool CopyCertSelection(QString& aHost, QStringList& aNames, QStringList& aIssuers,
                         QStringList& aValidities) override;
  bool SelectClientCertificate(int aIndex) override;
  // The server gets no certificate.
  bool CancelClientCertificate() override;
  void ClearCertSelection() override;
  // Any thread: the lock by the browser's visible entry (PT_LOCK).
  void UpdateLockFromBrowser(const TRefPtr<ICefBrowser>& aBrowser);

  // Any thread: the navigation decision writes it on the runtime's thread.
  bool LoadInitByUser() override;
  void SetLoadInitByUser(bool aValue) override;

  // Housekeeping (uHTTPCEFPanelLife.cpp).
  void NotifyMoveOrResizeStarted();

 private:
  // The runtime's events (uHTTPCEFPanelNavEvents.cpp, uHTTPCEFPanelPopups.cpp,
  // uHTTPCEFPanelRequestEvents.cpp, uHTTPCEFPanelLife.cpp); runtime threads.
  void AssignPageEvents();
  bool IsOwnBrowser(const TRefPtr<ICefBrowser>& aBrowser) const;
  bool TearingDown();
  void WebBrowserBeforeBrowse(const TRefPtr<ICefFrame>& aFrame, const TRefPtr<ICefRequest>& aRequest,
                              bool aUserGesture, bool aIsRedirect, bool& aCancel);
  void WebBrowserOpenUrlFromTab(const QString& aTargetUrl, TCefWindowOpenDisposition aDisposition, bool& aResult);
  void WebBrowserLoadStart(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame);
  void WebBrowserLoadEnd(const TRefPtr<ICefFrame>& aFrame);
  void WebBrowserLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, int aErrorCode,
                           const QString& aErrorText, const QString& aFailedUrl);
  void WebBrowserLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading, bool aCanGoBack,
                                    bool aCanGoForward);
  void WebBrowserAddressChange(const TRefPtr<ICefFrame>& aFrame, const QString& aURL);
  void WebBrowserTitleChange(const TRefPtr<ICefBrowser>& aBrowser, const QString& aTitle);
  void WebBrowserBeforePopup(const QString& aTargetUrl, const QString& aTargetFrameName,
                             TCefWindowOpenDisposition aDisposition, bool aUserGesture,
                             const TCefPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                             TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings, bool& aCancel);
  // The shared popup step's answers (uHTTPCEFPanelPopups.cpp): the new tab is
  // a prepared tab page the runtime creates the browser into; a refused popup
  // says so in the status bar.
  int PopupBlockerSetting() override { return PopUpBlocker(); }
  bool OpensPopupsAsTabs() override { return PopUpsAsTabs(); }
  bool OpenPopupInTab(const QString& aURL, const QString& aFrameName, TCefWindowOpenDisposition aDisposition,
                      const TCustomPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                      TRefPtr<ICefClient>& aClient) override;
  void PopupRefused(const QString& aURL) override;
  void ForgetPendingURI() override;
  // The shared failed-page steps' answers (uHTTPCEFPanelResults.cpp).
  bool ForgetFailedLoad(bool aWithAddress, QString& aCurrentURI) override;
  void RefreshFailedPage(const QString& aTitle, const QString& aText, const QString& aStatusText) override;
  void WebBrowserBeforeResourceLoad(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                    const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefCallback>& aCallback,
                                    TCefReturnValue& aResult);
  void WebBrowserResourceResponse(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                  const TRefPtr<ICefResponse>& aResponse);
  void WebBrowserProtocolExecution(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefRequest>& aRequest,
                                   bool& aAllowOsExecution);
  void WebBrowserClose(const TRefPtr<ICefBrowser>& aBrowser, TCefCloseBrowserAction& aAction);
  void WebBrowserBeforeClose();
  // The runtime's requests announced by their messages (main thread).
  void JSDialogMsg();
  void BeforeUnloadDialogMsg();
  void FileDialogMsg();
  void DownloadURLMsg();
  void SaveDownloadMsg();
  void DestroyContainerMsg();
  // The certificate error dialog, shown on a copy: the browser-info mutex is
  // held only to copy and to answer, never while the user decides.
  void CertificateErrorMsg();
  // The certificate chooser, shown without the browser-info mutex.
  void SelectClientCertMsg();
  bool AnswerCertError(bool aContinue);
  void BrowserGoneMsg();
  // Main thread (uHTTPCEFPanelShownLog.cpp): the address, caption and hat the
  // window shows for this tab go to the debug log whenever they change, which is
  // how a run under a test X server sees them.
  void LogShownPage();
  void PdfPrintFinishedMsg(bool aSuccess);
  [[nodiscard]] bool PostToSelf(win::UINT aMsg, win::WPARAM aWParam = 0);

  // The last line LogShownPage wrote (main thread).
  QString FShownPage;
};
