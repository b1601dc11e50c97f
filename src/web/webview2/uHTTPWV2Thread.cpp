#include "web/webview2/uHTTPWV2Thread.h"

#include <QScopeGuard>
#include <algorithm>

#include "platform/vcl/Controls.h"
#include "platform/win/Messages.h"
#include "web/webview2/uHTTPWV2PanelLinks.h"
#include "web/webview2/uHTTPWV2PanelLog.h"

THTTPWV2Thread::THTTPWV2Thread(TWinControl* aControl)
    : TBaseThread(true),
      StatusCS(std::make_unique<TCriticalSectionWrapper>()),
      FWinControl(dynamic_cast<IHTTPWV2ThreadPanel*>(aControl)),
      FCompHandle(aControl != nullptr ? aControl->Handle() : 0) {}

THTTPWV2Thread::~THTTPWV2Thread() {
  Terminate();
  if (Started()) {
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  StatusCS->MarkDestroyed();
}

int THTTPWV2Thread::Status() const {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FStatus : 0;
}

void THTTPWV2Thread::SetStatus(int aValue) {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) FStatus = aValue;
}

bool THTTPWV2Thread::CopyFromStream(QIODevice* aStream, const QString& aURL, const QString& aCurrentDocURI,
                                    const QString& aInitialDocURI, qint32 aRequestID, qint32 aRequestType,
                                    quint32 aDocID) {
  auto Item = NewItem(aCurrentDocURI, aInitialDocURI, aDocID, aRequestType);
  // Copied before the lock is taken: the bytes are the caller's until we return.
  if (!Item->CopyFromStream(aStream)) return false;
  Item->URL = aURL;
  Item->RequestID = aRequestID;
  return Queue(std::move(Item));
}

bool THTTPWV2Thread::CopyFromString(const QString& aHTML, const QString& aCurrentDocURI,
                                    const QString& aInitialDocURI, quint32 aDocID, quint64 aNavigationID,
                                    qint32 aRequestType) {
  auto Item = NewItem(aCurrentDocURI, aInitialDocURI, aDocID, aRequestType);
  Item->HTML = aHTML;
  Item->NavigationID = aNavigationID;
  return Queue(std::move(Item));
}

std::unique_ptr<TPendingWV2RscItem> THTTPWV2Thread::NewItem(const QString& aCurrentDocURI,
                                                            const QString& aInitialDocURI, quint32 aDocID,
                                                            qint32 aRequestType) {
  auto Item = std::make_unique<TPendingWV2RscItem>();
  Item->CurrentDocURI = aCurrentDocURI;
  Item->InitialDocURI = aInitialDocURI;
  Item->DocID = aDocID;
  Item->RequestType = aRequestType;
  return Item;
}

bool THTTPWV2Thread::Queue(std::unique_ptr<TPendingWV2RscItem> aItem) {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return false;
  FPendingLst.push_back(std::move(aItem));
  return true;
}

bool THTTPWV2Thread::CopyToItem(quint32 aDocID, qint32 aRequestID, TPendingWV2RscItem& aItem) {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return false;
  for (auto It = FPendingLst.rbegin(); It != FPendingLst.rend() && !Terminated(); ++It)
    if ((*It)->DocID == aDocID && (*It)->RequestID == aRequestID && (*It)->CopyToItem(aItem)) return true;
  return false;
}

void THTTPWV2Thread::StopProcessing() { const TCSGuard Guard(StatusCS.get()); }

int THTTPWV2Thread::PendingCount() const {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? static_cast<int>(FPendingLst.size()) : 0;
}

TPendingWV2RscItem* THTTPWV2Thread::GetNextPendingItem() {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return nullptr;
  for (const auto& Item : FPendingLst) {
    if (Terminated()) return nullptr;
    if (Item->Processed) continue;
    Item->Processed = true;
    return Item.get();
  }
  return nullptr;
}

void THTTPWV2Thread::RemovePendingItem(quint32 aDocID, qint32 aRequestID) {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return;
  for (auto It = FPendingLst.rbegin(); It != FPendingLst.rend() && !Terminated(); ++It) {
    if ((*It)->DocID != aDocID || (*It)->RequestID != aRequestID) continue;
    FPendingLst.erase(std::next(It).base());
    return;
  }
}

void THTTPWV2Thread::DropItem(const TPendingWV2RscItem& aItem) {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) std::erase_if(FPendingLst, [&aItem](const auto& aQueued) { return aQueued.get() == &aItem; });
}

bool THTTPWV2Thread::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  bool Posted = false;
  FGuardedCalls.Run(*this, [&] { Posted = FCompHandle != 0 && win::PostMessage(FCompHandle, aMsg, aWParam, aLParam); });
  return Posted;
}

void THTTPWV2Thread::BeforeTerminate() {
  FWinControl.store(nullptr);
  // On the worker (its body ending) nothing is in flight, so this waits only on the
  // thread that asked for termination.
  FGuardedCalls.WaitForCalls();
  TBaseThread::BeforeTerminate();
}

void THTTPWV2Thread::ProcessPendingItems() {
  while (TPendingWV2RscItem* const Item = GetNextPendingItem()) {
    switch (Item->RequestType) {
      case WV2_RSC_FAVICON:
        ProcessIcon(*Item, &StoreFavIcon);
        break;
      case WV2_RSC_BIG_FAVICON:
        ProcessIcon(*Item, &StoreBigFavIcon);
        break;
      case WV2_RSC_PAGE_HTML: {
        // Nothing reads a page job again, and each holds a whole page: it goes
        // once read, also when the read failed.
        const auto Drop = qScopeGuard([&] { DropItem(*Item); });
        ProcessPageHead(*Item);
        break;
      }
      default:
        // Nobody answers or removes a job of another type.
        DropItem(*Item);
        break;
    }
  }
}

void THTTPWV2Thread::Execute() {
  win::MSG Msg;
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetStatus(THREAD_STATUS_IDLE);
  (void)SendCompMessage(THREAD_READY_MSG, 0, 0);
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    // A pass that fails ends there; the jobs not yet taken wait for the next one.
    try {
      if (Msg.message == WV2_THREAD_PROCESS_ITEMS)
        ProcessPendingItems();
      else if (Msg.message == WV2_THREAD_REMOVE_ITEM)
        RemovePendingItem(static_cast<quint32>(Msg.wParam & 0xFFFFFFFFu),
                          static_cast<qint32>(static_cast<quint32>(Msg.lParam & 0xFFFFFFFF)));
      win::DispatchMessage(Msg);
    } catch (const std::exception& E) {
      qCWarning(lcWebWebView2, "a job of the tab's worker thread failed: %s", E.what());
    } catch (...) {
      qCWarning(lcWebWebView2, "a job of the tab's worker thread failed");
    }
  }
}
