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
//   2. FPendingTaskMutex ("_peta_mutex"): the pending-task mask and the lock flag.
// The worker thread's own lock is never held together with either of them.
// Without a mutex object (before CreateObjects, after DestroyObjects) the values
// it guards are read and written unguarded; a mutex that cannot be had leaves
// them alone and the readers answer their defaults.
//
// The files: uHTTPWV2Panel.cpp construction, translation, messages, the first
// page, focus and visibility; uHTTPWV2PanelCreate.cpp what CreateObjects builds
// and DestroyObjects frees, the browser's creation and the worker thread;
// uHTTPWV2PanelState.cpp the page state, caption, status and icon, and the
// setters the worker calls.
//
// Main thread, except the members marked "any thread".
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

#include "foundation/uMutexWrapper.h"
#include "ui/pages/uTabPageLinks.h"
#include "web/common/uWebPanel.h"
#include "web/webview2/uHTTPWV2PanelLinks.h"

class IHTTPWV2PanelCalls;
class TWVBrowser;
class TWVWindowParent;
class THTTPWV2Thread;
class TImageResourceElement;
class TStatusBarEx;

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

class THTTPWV2Panel : public TWebPanel, public IHTTPWV2ThreadPanel, public IBrowserWindowParent {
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
  QString UAImpersonatorText();
  bool Initializing();
  int Status() override;
  void SetStatus(int aValue) override;
  bool Delayed() override;
  void SetDelayed(bool aValue) override;
  void SetInitialURI(const QString& aValue) override;
  QString GetInitialURI() override;
  void GetFeedInfo(int aIndex, QString& aURI, QString& aTitle) override;
  // Main thread
  QString DocumentURL();
  QString DocumentHost();
  bool SecureURIScheme();
  quint8 ZoomStep();
  void SetZoomStep(quint8 aValue);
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

  // --- The pending-task mask; any thread
  // Ors aBits into the mask under FPendingTaskMutex; the raise that finds the mask
  // at 0 posts TAB_PENDING_TASK to the panel's window.
  void RaisePendingTask(quint32 aBits);
  void PendingTaskFeeds() { RaisePendingTask(kWV2TaskFeeds); }
  void PendingTaskFavIcon() { RaisePendingTask(kWV2TaskFavIcon); }
  void PendingTaskBigFavIcon() { RaisePendingTask(kWV2TaskBigFavIcon); }
  quint32 PendingTaskMask();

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
  // Tests replace the named mutexes with ones that refuse.
  [[nodiscard]] virtual std::unique_ptr<TMutexWrapper> MakeMutex(const QString& aName);

 private:
  // Builders of CreateObjects (uHTTPWV2PanelCreate.cpp).
  [[nodiscard]] bool CreateLocks();
  void InitFeedLists();
  void CreateStatusBar();
  void SetUpButtonBar();
  void CreateWebBrowser();
  void CreateThread();
  void DestroyThread();
  void TranslateButtonBarFilters();
  // THREAD_READY_MSG: the first page, by the parent page's default task.
  void ThreadReady();
  void LoadInitialPage();

  // The service object's calls; nullptr without it.
  std::unique_ptr<IHTTPWV2PanelCalls> FCalls;

  // --- Controls and objects
  std::unique_ptr<TWVBrowser> FWebBrowser;
  TWVWindowParent* FWebBrowserContainer = nullptr;  // owned as a component
  TStatusBarEx* FStatusBar = nullptr;               // owned as a component
  std::unique_ptr<THTTPWV2Thread> FThread;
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

  // --- Guarded by FPendingTaskMutex
  quint32 FPendingTask = 0;

  // --- Main thread only
  bool FVisibleStatusBar = true;
  bool FCanUnload = false;
};
