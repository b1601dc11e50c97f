#pragma once
// The contents panel of a legacy web tab (page types 22 and 23): the web panel
// base gives the chrome (bar, lists, explorer, speed dial, warning page) and this
// panel adds the legacy browser control, a status bar with a text part, a pop-up
// blocker part and a connection part, and the worker thread that reads each
// finished page's head. It keeps the document bookkeeping (document number,
// current address and title, pending address, favicon address, feeds) that the
// browser's events and the worker share.
//
// The files: uHTTPIEPanel.cpp construction, properties, caption, icon, focus and
// the base's operations; uHTTPIEPanelCreate.cpp object creation, configuration
// and teardown; uHTTPIEPanelNavigate.cpp opening, navigating and the start task;
// uHTTPIEPanelStatus.cpp status, the status bar and its parts, full screen and
// the mouse wheel; uHTTPIEPanelTasks.cpp and uHTTPIEPanelEvents.cpp the pending
// tasks and the browser's events; uHTTPIEPanelFavicons.cpp the page's icons;
// uHTTPIEPanelMenu.cpp the context menu and keys; uHTTPIEPanelCommands.cpp the
// bar's, explorer's and speed dial's commands; uHTTPIEPanelFiles.cpp page files.
//
// Main thread, except the worker's calls (SetFeedInfo, SetFavIconInfo,
// SetBigFavIconInfo, SpeedDialURIExists) and the readers marked as locked.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/uCriticalSectionWrapper.h"
#include "web/common/uWebPanel.h"
#include "web/trident/uHTTPIEThread.h"
#include "web/trident/uWebBrowserEx2.h"

class IHTTPIEPanelCalls;
class IResourceTabPanel;
class IWebBrowserDispatchLink;
class QIODevice;
class TBrowserTabPage;
class TImageResourceElement;
class THTTPIEStatusBar;
class TStatusBarEx;

// To the panel itself: open the pending address (the number the pop-up window
// uses for its own); blank the page before the tab goes.
constexpr win::UINT WEB_PENDING_ACTION = 33569;
constexpr win::UINT WEB_PREPARE_DESTRUCTION = 33570;

// The caption of a legacy tab: the pending address, else the title (with the
// private-mode suffix), else the current address; "about:blank" and the
// control's own error pages give an empty caption.
QString IETabCaption(const QString& aPendingURI, const QString& aTitle, const QString& aCurrentURI, bool aPrivate,
                     const QString& aPrivateSuffix);

class THTTPIEPanel : public TWebPanel, public IHTTPIEThreadPanel, public ILegacyWebPanel {
 public:
  explicit THTTPIEPanel(TComponent* AOwner);
  ~THTTPIEPanel() override;
  void BeforeDestruction();

  TWebBrowserEx2* WebBrowser() const { return FWebBrowser; }
  TStatusBarEx* StatusBar() const;
  THTTPIEThread* Thread() const { return FThread.get(); }

  // --- Properties (the lock named takes each read and write)
  QString CurrentURI() override;  // BrowserInfoCS
  void SetCurrentURI(const QString& aValue);
  QDateTime CurrentURIDate();  // BrowserInfoCS
  QString FavIconURI();        // BrowserInfoCS
  void SetFavIconURI(const QString& aValue);
  quint32 DocID();        // BrowserInfoCS
  QString PendingURI();  // StatusCS
  // An empty address also drops the waiting action.
  void SetPendingURI(const QString& aValue);
  int PendingAction();  // StatusCS
  int ActiveFileDownloads() override;  // BrowserInfoCS
  void SetActiveFileDownloads(int aValue);
  int FeedItemsCount();  // BrowserInfoCS
  const QString& CurrentTitle() const { return FCurrentTitle; }
  void SetCurrentTitle(const QString& aValue) { FCurrentTitle = aValue; }
  QString StatusText();  // PendingTaskCS
  void SetStatusText(const QString& aValue);
  int SecureLockIcon();  // PendingTaskCS
  bool ShowLock();
  void SetShowLock(bool aValue);
  bool ShowFeed();
  void SetShowFeed(bool aValue);
  QString StatusBarText();
  void SetStatusBarText(const QString& aValue);
  bool VisibleStatusBar() const { return FVisibleStatusBar; }
  void SetVisibleStatusBar(bool aValue);
  bool ShowDialogs();
  void SetShowDialogs(bool aValue);
  QString DocumentURL();
  QString DocumentTitle();
  // The current title, else the current address.
  QString AvailableTitle();
  bool CanUnload() override;
  bool FirstCompleted() const { return FFirstCompleted; }
  bool Stopping() const { return FStopping; }
  bool ImprovedResponsiveness() const { return FImprovedResponsiveness; }
  bool Redirecting() const { return FRedirecting; }

  // --- What the tab page asks (IWebPagePanel)
  bool ShowPageID(int) override { return true; }
  void OpenDelayedURI() override;
  bool RemovePageID(int aPageID) override;
  bool InitializedBrowser() override { return FWebBrowser != nullptr; }
  bool InitializedClient() override { return FWebBrowser != nullptr; }
  // The legacy control shares no runtime context.
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>&,
                           const std::shared_ptr<ICefRequestContextHandlerLink>&) override {
    return false;
  }
  // Reloads with the control's normal refresh; the argument is not used.
  void ReloadSelectedDoc(bool aMustLoadExternalLinks);

  // --- The tab contents panel's operations
  void ResetStatus() override { ResetStatus(false); }
  // Idle once the worker and the browser are idle; else busy when aBusy.
  void ResetStatus(bool aBusy);
  bool CloseQuery(bool aMustClose) override;
  void UpdateTranslation() override;
  void SetNextCompFocused() override;
  void SetFocusedComponent() override;
  void UpdateCfg() override;
  void HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) override;
  bool OpenURI(const QString& aURI, bool aLoadInitByUser) override;
  bool OpenURI(int aPageID, const QString& aURI, const QString& aReferer, bool aBkgTab, bool aDelayed) override;
  // For a tab made for a page's new window: the control's application object.
  bool OpenURI(com::TComPtr<webbrowser::IDispatch>& ppDisp);
  bool OpenDispatch(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp) override;
  QString GetTabCaption(int aPageID) override;

  // --- The web panel's operations
  void SetBrowserEnabled(bool aValue) override;
  void SetBrowserVisible(bool aValue) override;
  void SetInitialURI(const QString& aValue) override;
  QString GetTextString() override;
  bool GetBrowserEnabled() override;
  bool GetBrowserVisible() override;
  QString GetRenderingEngine() override;
  QString GetProxyInfo() override;
  QString GetInitialURI() override;
  void ButtonBarStop(TObject* Sender) override;
  void ButtonBarBack(TObject* Sender) override;
  void ButtonBarForward(TObject* Sender) override;
  void ButtonBarReload(TObject* Sender) override;
  void ButtonBarHome(TObject* Sender) override;
  void ButtonBarGetMIBooleanValue(TObject* Sender, int aTag, bool& aValue) override;
  void UpdateFullScreenLayout() override;
  void BrowserRefresh(bool aIgnoreCache) override;
  void HideWebBrowser() override;
  void ShowWebBrowser() override;

  // --- Navigation
  [[nodiscard]] bool BeginDocument(const QString& aURI, bool aSetInitialURI, bool aRefreshTabs);
  [[nodiscard]] bool LoadURI(const QString& aURI);
  bool NavigateTo(const QString& aURI);
  void StopLoading();
  void UpdateStatus();
  bool RunPendingAction();
  // The worker reported ready: the status resets, the bar is enabled and the
  // tab's start task runs.
  void ThreadReady();
  // The waiting address opens (the pending-action message).
  void OpenPendingURI();
  // The page is blanked before the tab goes (the prepare-destruction message);
  // the tab's destruction starts at once when that fails.
  void PrepareDestruction();
  // A document completed: a tab waiting for its end goes now.
  void DocumentCompleted();

  // --- The status bar's parts
  void StatusBarMouseMove(int aX, int aY);
  void StatusBarMouseUp(int aX, int aY);
  // Draws part 1 (pop-up blocker) or part 2 (connection) into aRect; the text
  // part stays as the bar writes it.
  void StatusBarDrawPanel(gfx::HDC aDC, int aPanel, const TRect& aRect);

  // --- IHTTPIEThreadPanel (worker thread)
  // Each stores only for the current document number (its answer).
  bool SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID) override;
  bool SetFavIconInfo(const QString& aURI, quint32 aDocID) override;
  bool SetBigFavIconInfo(const QString& aURI, quint32 aDocID) override;
  bool SpeedDialURIExists(const QString& aURI) override;

  // --- Pending tasks (uHTTPIEPanelTasks.cpp): each raises its bit under PendingTaskCS
  void PendingTaskStatus();
  void PendingTaskStatusBar(const QString& aText);
  void PendingTaskLock(int aLock);
  void PendingTaskTitle();
  void PendingTaskFeeds();
  void PendingTaskNewTab(const QString& aURL) override;
  quint32 PendingTaskMask();
  // The work of every raised bit (the pending-task message).
  void HandlePendingTasks();
  // Main thread (uHTTPIEPanelShownLog.cpp): the address, caption, lock and hat the
  // tab shows, in the debug log when it changed; the window draws them itself, so
  // a run under a test X server reads them there.
  void LogShownPage();
  // A row of the history and of the bar's history; false when none was written.
  bool InsertHistoryItem(const QString& aURI, const QString& aTitle);
  void ButtonBarClearPrivData(TObject* Sender, int aTag) override;
  // One reply of a private-data kind; the box once none is pending.
  void PrivDataDeleted(int aKind, bool aSuccess);

  // --- Browser events (uHTTPIEPanelEvents.cpp)
  int GetExternalProtocolAction(const QString& aURI, QString& aPath) override;
  bool IsTopLevelNavigation(webbrowser::IDispatch* pDisp, const QString& aTargetFrameName);
  void BeforeNavigate(webbrowser::IDispatch* pDisp, const QString& aURL, quint32 aFlags,
                      const QString& aTargetFrameName, bool& aCancel);
  void NavigateError(const QString& aURL, qint64 aStatusCode, bool& aCancel);
  void NewWindow(com::TComPtr<webbrowser::IDispatch>& ppDisp, bool& aCancel, quint32 aFlags, const QString& aURL);
  void DocumentComplete(webbrowser::IDispatch* pDisp);
  // The phishing or malware page in the base's blocked address (the blocked-page message).
  void ShowBlockedURI(int aKind);
  // A new background or front legacy tab (in this panel's private mode) that
  // receives the page's new window into ppDisp; nothing while the tab waits
  // for its end.
  void RequestNewTab_Web_IE(com::TComPtr<webbrowser::IDispatch>& ppDisp, bool aBkgTab);
  // A popup window of the legacy engine receives it; false without the main module.
  bool RequestNewPopup_Web_IE(com::TComPtr<webbrowser::IDispatch>& ppDisp);

  // --- The page's icons (uHTTPIEPanelFavicons.cpp)
  // The site's "favicon.ico" beside the page's address; empty without a bar.
  QString DefaultFaviconURI();
  // The loaded favicon's address, else the default one, and its hash.
  QString ResFavIconURI();
  quint64 ResFavIconURIHash();
  bool HasFavIcon();     // StatusCS
  bool HasBigFavIcon();  // StatusCS
  qint32 FavIconID();     // StatusCS
  qint32 BigFavIconID();  // StatusCS
  // Any thread: queued for the panel, its id kept (cleared when none was queued).
  void LoadFavIcon(const QString& aURI);
  void LoadBigFavIcon(const QString& aURI);
  // Any thread: the service object queued the icon under aID (0: not queued); a
  // completion of that id that came first is handled again.
  void IconQueued(qint32 aID, bool aBig, const QString& aURI);
  // A queued icon finished (the resource-completed message).
  void FavIconCompleted(qint32 aID);
  bool DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) override;

  // --- Page files (uHTTPIEPanelFiles.cpp)
  [[nodiscard]] bool SaveToStream(QIODevice& aStream);
  [[nodiscard]] bool SaveToString(QString& aString);
  [[nodiscard]] bool SaveToFile(const QString& aFileName);
  [[nodiscard]] bool LoadFromStream(QIODevice& aStream);
  [[nodiscard]] bool LoadFromString(const QString& aString);
  bool LoadFromFile(const QString& aFileName) override;
  // A text tab of the enclosing tab body; false without one.
  bool RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption);
  void ViewSource();
  void SaveAsImage();
  void ButtonBarSaveFile(TObject* Sender, const QString& aFileName, int aFilterIndex) override;
  void ButtonBarSaveAsImage(TObject* Sender) override;

  // --- Commands (uHTTPIEPanelCommands.cpp)
  void ButtonBarAddBookmark(TObject* Sender) override;
  void ButtonBarSearch(TObject* Sender) override;
  void ButtonBarServerInfo(TObject* Sender) override;
  void ButtonBarFeed(TObject* Sender) override;
  void ButtonBarPrint(TObject* Sender) override;
  void ButtonBarPrintPreview(TObject* Sender) override;
  void ButtonBarIntSettings(TObject* Sender) override;
  void ButtonBarAdvSettings(TObject* Sender) override;
  void BookmarkExplorerItemClick(TObject* Sender, TShiftState aShift) override;
  void BookmarkExplorerOpenBookmark(TObject* Sender) override;
  void BookmarkExplorerOpenBookmarkBkg(TObject* Sender) override;
  void SpeedDialConfiguration(TObject* Sender) override;
  void InsertPageBookmark() override;
  bool UpdateSpeedDialItem(int aPosition) override;
  void ShowConfigDialog(int aDefaultPage, int aTabIdx) override;

  // --- The context menu (uHTTPIEPanelMenu.cpp)
  // The page type of this panel's engine: 23 private, else 22.
  int SameEnginePageType();
  void OpenLinkInNewTab(bool aBkgTab);
  // The selected text as an http address, decoded; as a mail address.
  static QString FixSelectionURI(const QString& aText);
  static QString FixSelectionMailTo(const QString& aText);
  const TPoint& MousePoint() const { return FMousePoint; }

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void WndProc(TMessage& aMessage) override;
  void Resize() override;

 private:
  class TResourceLink;
  void CreateStatusBar();
  void CreateWebBrowser();
  void WireButtonBar();
  void ApplyEngineSettings();
  void ApplyProxy(bool aResetOtherwise);
  void StartThread();
  void ShutdownBrowser();
  void StopThread();
  void ForgetFavIcons();
  // Back, forward and home share the steps around the browser's own move.
  void BarNavigate(void (TWebBrowserEx2::*aMove)());
  void BarBoolOption(int aTag, bool aValue);
  // The connection information of this page is looked up.
  void LoadConnectionInfo();
  int Scaled(int aValue) const;
  void RaisePendingTask(quint32 aBit, const std::function<void()>& aStore);
  void AssignBrowserEvents();
  void AssignMenuEvents();
  // The top-level document's source goes to the worker, which reads its head.
  void QueueHeadRead();
  // The hand-over into a new window's receiver: the link's object into ppDisp.
  static bool TakeDispatch(const std::shared_ptr<IWebBrowserDispatchLink>& aLink,
                           com::TComPtr<webbrowser::IDispatch>& ppDisp);
  // The large icon as a new 32-bit bitmap of its size; nullptr without one.
  std::unique_ptr<TBitmap> CopyBigFavIconBitmap();
  // Either icon queued; its id and its copy replaced.
  void LoadIcon(const QString& aURI, bool aBig);
  // The default icon from the addresses the worker may read.
  QString WorkerDefaultFaviconURI();
  // What the icons' and the connection lookup's downloads report to.
  IResourceTabPanel* ResourceOwner() const;
  // Posts the strip's redraw (the worker may ask).
  void RequestTabsRedraw();
  bool BookmarksAllowed();
  void OpenBookmarkHere();
  void OpenBookmarkInBackground();
  // Actions 4 to 6 of an address the navigation decision sends away from the tab.
  void OpenOutside(int aAction, const QString& aURI, const QString& aPath, bool aByUser);

  TWebBrowserEx2* FWebBrowser = nullptr;  // owned as a component
  THTTPIEStatusBar* FStatusBar = nullptr;  // owned as a component
  std::unique_ptr<THTTPIEThread> FThread;
  std::unique_ptr<TResourceLink> FResourceLink;
  // The service object's calls; nullptr without it. Kept until the worker has stopped.
  std::unique_ptr<IHTTPIEPanelCalls> FIECalls;
  // The ids of the queued icons (0: none) and copies of them once they finished:
  // the service object owns and may free its elements, so the panel draws its own.
  qint32 FFavIconID = 0;
  qint32 FBigFavIconID = 0;
  QString FFavIconAsked;
  // Completions of ids that were not the icons' when they came, oldest first.
  std::vector<qint32> FUnclaimedIconIDs;
  std::unique_ptr<TImageResourceElement> FFavIcon;
  std::unique_ptr<TImageResourceElement> FBigFavIcon;
  QStringList FFeedTitles;
  QStringList FFeedURIs;
  // Lock order when nested: PendingTaskCS, then StatusCS, then BrowserInfoCS; the
  // base's status lock and the worker's own lock are taken last, inside StatusCS.
  // Guards FPendingTask, FStatusText, FSecureLockIcon and the base's FPendingNewTabURL.
  std::unique_ptr<TCriticalSectionWrapper> PendingTaskCS;
  // Guards FPendingURI, FPendingAction, the icon ids, their copies and the unclaimed ids.
  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  // Guards the feed lists, FCurrentURI with FCurrentURIDate, FFavIconURI, FDocID
  // (read by the worker), FActiveFileDownloads and the base's initial address.
  std::unique_ptr<TCriticalSectionWrapper> BrowserInfoCS;
  int FSecureLockIcon = 0;
  QString FCurrentURI;
  QString FCurrentTitle;
  // The last line LogShownPage wrote (main thread).
  QString FShownPage;
  QDateTime FCurrentURIDate;
  QString FFavIconURI;
  TPoint FMousePoint{0, 0};
  quint32 FPendingTask = 0;
  quint32 FDocID = 0;
  QString FStatusText;
  QString FPendingURI;
  bool FFirstCompleted = false;
  bool FStopping = false;
  int FPendingAction = 0;
  int FActiveFileDownloads = 0;
  bool FImprovedResponsiveness = false;
  bool FVisibleStatusBar = true;
  bool FRedirecting = false;
  // The panel's window for the worker's posts, taken once the window exists; 0 once
  // the teardown began.
  std::atomic<win::HWND> FOwnHandle{0};
};

// The panel of a legacy tab page, private or not (the page is owner and parent).
TTabContentsPanel* CreateHTTPIEPanel(TBrowserTabPage& aPage);
// Makes it the tab pages' panel of page types 22 and 23.
void RegisterHTTPIEPanelFactory();
