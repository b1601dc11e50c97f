// The tab's own fetches (its favicon and large icon) through its URL-request
// queue and component, the worker thread that decodes them, the answers the
// worker posts back, the tab's busy status by the worker, and the start of the
// tab's work once the worker is ready.
#include <exception>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/uCEFUrlRequestClientComponent.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "html/document/uImageResourceElement.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/tabs/uTabPage.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uPendingURLRequestManager.h"
#include "web/common/uButtonBar.h"

namespace {

// The NewBrowserTab values: the home page, the speed dial; anything else a blank page.
constexpr int kNewTabHomePage = 0;
constexpr int kNewTabSpeedDial = 1;
// The DefaultTask values of a tab page.
constexpr int kDefaultTaskDefaultPage = 0;
constexpr int kDefaultTaskParameters = 2;

}  // namespace

// --- Building and freeing ----------------------------------------------------------------------------

void THTTPCEFPanel::CreateURLRequestClient() {
  if (FURLReqClient) return;
  FURLReqClient = std::make_unique<TCEFUrlRequestClientComponent>();
  // Requests are made on the runtime's UI thread.
  FURLReqClient->SetThreadID(TID_UI);
  FURLRequestManager = std::make_unique<TPendingURLRequestManager>();
  // The component that raises the event stays until the event returns; the field
  // that holds it is emptied on the main thread while the tab closes.
  FURLReqClient->OnCreateURLRequest = [this](TCEFUrlRequestClientComponent& aClient) {
    URLReqClientCreateURLRequest(aClient);
  };
  FURLReqClient->OnDownloadData = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>& aRequest,
                                         const void* aData, std::uint64_t aLength) {
    URLReqClientDownloadData(aRequest, aData, aLength);
  };
  FURLReqClient->OnRequestComplete = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>& aRequest) {
    URLReqClientRequestComplete(aRequest);
  };
}

void THTTPCEFPanel::CreateThread() {
  if (FThread) return;
  // Read by the worker on its own thread, so fixed before it starts.
  FThreadServiceObject = DownloadManager();
  FThreadPrivateMode = PrivateMode();
  FThread = std::make_unique<THTTPCEFThread>(this);
  FThreadID = FThread->ThreadID();
  FThread->Start();
}

void THTTPCEFPanel::DestroyThread() {
  // The thread id goes first: nothing is posted to a thread that is ending.
  FThreadID = 0;
  if (const std::unique_ptr<THTTPCEFThread> Stopping = std::move(FThread)) Stopping->Stop();
}

// --- Queueing ----------------------------------------------------------------------------------------

void THTTPCEFPanel::QueueFavIconRequest(const QString& aURI) { QueueURLRequest(aURI, PENDING_REQUEST_FAVICON); }

void THTTPCEFPanel::QueueBigFavIconRequest(const QString& aURI) {
  QueueURLRequest(aURI, PENDING_REQUEST_BIG_FAVICON);
}

void THTTPCEFPanel::QueueURLRequest(const QString& aURI, qint32 aRequestType) {
  if (!FURLRequestManager || !FURLReqClient || aURI.isEmpty()) return;
  const QString UserAgent =
      UAImpersonator() == 999 ? (FCalls ? FCalls->DynamicUserAgent(aURI) : QString()) : UAImpersonatorText();
  // The queue refuses what is no web or data address.
  if (FURLRequestManager->AddItem(aURI, CurrentURI(), GetInitialURI(), UserAgent, static_cast<qint32>(DocID()),
                                  aRequestType))
    FURLReqClient->AddURLRequest();
}

bool THTTPCEFPanel::CancelURLRequests() { return FURLRequestManager && FURLRequestManager->CancelAllRequests(); }

// --- The component's events (the runtime's UI thread) --------------------------------------------------

void THTTPCEFPanel::URLReqClientCreateURLRequest(TCEFUrlRequestClientComponent& aClient) {
  if (FClosingCEFBrowser.load() || !FURLRequestManager || FWebBrowser == nullptr ||
      !FWebBrowser->Initialized())
    return;
  // The icons share the tab's cookies and cache.
  TRefPtr<ICefRequestContext> Context;
  if (const TRefPtr<ICefBrowser> Browser = FWebBrowser->Browser())
    if (const TRefPtr<ICefBrowserHost> Host = Browser->GetHost()) Context = Host->GetRequestContext();
  FURLRequestManager->CreateAllPendingRequests(aClient.Client(), Context);
}

void THTTPCEFPanel::URLReqClientDownloadData(const TRefPtr<ICefUrlRequest>& aRequest, const void* aData,
                                             std::uint64_t aLength) {
  // Bytes of a request no longer queued (a cancelled one) are dropped.
  if (FURLRequestManager) (void)FURLRequestManager->AddData(aRequest, aData, aLength);
}

void THTTPCEFPanel::URLReqClientRequestComplete(const TRefPtr<ICefUrlRequest>& aRequest) {
  if (!FURLRequestManager) return;
  if (FURLRequestManager->RequestComplete(aRequest, FThread.get()))
    (void)SendPanelThreadMessage(PROCESS_RESOURCES_THREAD_MSG, 0, 0);
  else
    (void)SendCompMessage(CREATE_URL_REQUESTS_PANEL_MSG, 0, 0);
}

// --- The worker's answers and the queue's leftovers (main thread) ------------------------------------

bool THTTPCEFPanel::CopyThreadItem(qint32 aDocID, qint32 aRequestID, TPendingCEFRscItem& aItem) {
  return FThread && FThread->CopyToItem(static_cast<quint32>(aDocID), aRequestID, aItem);
}

void THTTPCEFPanel::RemoveURLRequest(qint32 aDocID, qint32 aRequestID) {
  if (FURLRequestManager) FURLRequestManager->RemoveItem(aDocID, aRequestID);
}

void THTTPCEFPanel::ResourceMsg(bool aCompleted, const TMessage& aMessage) {
  const auto ResourceDocID = static_cast<qint32>(aMessage.WParam & 0xFFFFFFFFu);
  const auto ResourceRequestID = static_cast<qint32>(aMessage.LParam & 0xFFFFFFFF);
  TPendingCEFRscItem Item;
  if (aCompleted && CopyThreadItem(ResourceDocID, ResourceRequestID, Item)) {
    // A favicon of a page the tab has left is not shown.
    if (Item.RequestType == PENDING_REQUEST_FAVICON && static_cast<quint32>(ResourceDocID) == DocID()) {
      (void)CopyFavIconFromImage(Item.Image());
      RefreshTabs();
    } else if (Item.RequestType == PENDING_REQUEST_BIG_FAVICON && FCalls) {
      FCalls->RefreshSpeedDialInfo();
    }
  }
  // Whatever came of it, the worker and the queue drop the pair.
  (void)SendPanelThreadMessage(REMOVE_RESOURCE_THREAD_MSG,
                               static_cast<win::WPARAM>(static_cast<quint32>(ResourceDocID)),
                               static_cast<win::LPARAM>(static_cast<quint32>(ResourceRequestID)));
  RemoveURLRequest(ResourceDocID, ResourceRequestID);
}

void THTTPCEFPanel::CreateURLRequestsMsg() {
  if (FURLRequestManager && FURLReqClient && FURLRequestManager->HasPendingItems()) FURLReqClient->AddURLRequest();
}

// --- Status --------------------------------------------------------------------------------------------

void THTTPCEFPanel::ResetStatus(bool aBusyIfWorking) {
  // Read before the lock: the worker's status has its own lock, never nested in ours.
  const bool Idle = FThread && FWebBrowser != nullptr && FThread->Status() == THREAD_STATUS_IDLE &&
                    !FWebBrowser->IsLoading();
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (Lock) {
      if (Idle)
        FStatus = kPanelStatusIdle;
      else if (aBusyIfWorking)
        FStatus = kPanelStatusBusy;
    }
  }
  RefreshTabs();
  const TTabPage* Page = ParentPage();
  if (Page != nullptr && Page->PageID() == SelectedPageID()) SetScreenCursor();
}

// --- The start of the tab's work ---------------------------------------------------------------------

void THTTPCEFPanel::ThreadReadyMsg() {
  switch (DefaultTask()) {
    case kDefaultTaskDefaultPage:
      LoadDefaultPage();
      break;
    case kDefaultTaskParameters:
      CheckParameters();
      break;
    // The page opens its address itself.
    default:
      break;
  }
  ResetStatus(true);
  if (TButtonBar* Bar = ButtonBar()) Bar->SetEnabledComp(true);
}

void THTTPCEFPanel::LoadDefaultPage() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) {
    CreateBrowserIfNeeded();
    return;
  }
  switch (Settings->NewBrowserTab()) {
    case kNewTabHomePage:
      HideAllPanels();
      if (FWebBrowser != nullptr) FWebBrowser->SetDefaultUrl(Settings->HomePage());
      CreateBrowserIfNeeded();
      break;
    case kNewTabSpeedDial:
      // No runtime browser until the first address is opened.
      ShowSpeedDial();
      HideWebBrowser();
      if (TTabPage* Page = ParentPage()) Page->CheckSwitchToThisPage();
      break;
    default:
      if (SpeedDialVisible()) {
        HideSpeedDial();
        ShowWebBrowser();
      }
      CreateBrowserIfNeeded();
      break;
  }
}
