#include "service/manager/uDownloadManagerWorkingThread.h"

#include <algorithm>
#include <vector>

#include "foundation/uEventThread.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceKindViews.h"
#include "service/manager/uManagerThreads.h"
#include "service/manager/uWorkingThreadOwner.h"

namespace {

// Mail protocols: their jobs stay with the threads of their account, since a
// mail server session belongs to one log-in.
bool IsMailScheme(qint32 aScheme) {
  return aScheme == kSchemeImap || aScheme == kSchemePop || aScheme == kSchemeSmtp;
}

// A fetch child's list status while it waits for the user's login answer.
constexpr qint32 kItemStatusWaitingLogin = 2;

}  // namespace

TDownloadManagerWorkingThread::TDownloadManagerWorkingThread(IWorkingThreadOwner* aOwner, TFetchChildFactory aFactory)
    : TManagerWorkingThread(aOwner), FFactory(std::move(aFactory)) {}

TDownloadManagerWorkingThread::~TDownloadManagerWorkingThread() { EndThreadAndChildren(); }

TFetchChildThread& TDownloadManagerWorkingThread::Fetch(const TThreadListItem& aItem) {
  return static_cast<TFetchChildThread&>(*aItem.Thread());
}

unsigned TDownloadManagerWorkingThread::ReadyBit() const {
  return ManagedThreadRow(TManagedThread::DownloadManagerWorking).ReadyBit;
}

int TDownloadManagerWorkingThread::PoolSize() { return 2 * FOwner->ConnectionsPerHost(); }

std::unique_ptr<TChildThread> TDownloadManagerWorkingThread::NewChildThread(quint32 aThreadCount) {
  if (!FFactory) return nullptr;
  return FFactory(FOwner->ResourceManagerLink(), aThreadCount);
}

bool TDownloadManagerWorkingThread::LinkElement(TChildThread& aChild, TResourceElement* aElement) {
  IResourceFetchThread* Child = &static_cast<TFetchChildThread&>(aChild);
  aElement->SetDownloaderThread(Child);
  // A stop after this point finds the link and takes the entry out itself.
  if (aElement->Status() == RES_STATUS_LOADING) return true;
  aElement->CheckAndRemoveDownloaderThread(Child);
  return false;
}

void TDownloadManagerWorkingThread::ChildEnded(TChildThread& aChild) {
  FOwner->CheckAndRemoveDownloaderThreadFromRsc(&static_cast<TFetchChildThread&>(aChild));
}

void TDownloadManagerWorkingThread::HandleMessage(const win::MSG& aMsg) {
  switch (aMsg.message) {
    case EVENT_THREAD_TICK_MSG: RemoveExpiredChildThreads(); break;
    case DMWT_DISPATCH_MSG: DispatchPendingResources(); break;
    case DMWT_RESUME_AUTH_MSG: ResumeAuthChildThreads(); break;
    case DMWT_FREE_CACHED_MSG: FreeCachedResources(); break;
    default: break;
  }
}

void TDownloadManagerWorkingThread::SendPendingResources() {
  if (FHasPendingResources.exchange(true)) return;
  // A message that could not be posted must not leave the flag set: no later
  // element would post again, and the pending list would never be taken.
  if (!win::PostThreadMessage(ThreadID(), DMWT_DISPATCH_MSG, 0, 0)) FHasPendingResources.store(false);
}

void TDownloadManagerWorkingThread::DispatchPendingResources() {
  // Without a way to make fetch children nothing is claimed: the elements wait on
  // the pending list instead of being taken and left without a thread.
  if (!FFactory) return;
  TCriticalSectionWrapper& PendingCS = FOwner->PendingResourcesCS();
  const TCSGuard Pending(&PendingCS);
  if (!Pending) return;
  // Cleared first: an element queued from now on posts the next dispatch.
  FHasPendingResources.store(false);
  TFastList<TResourceElement> Claimed;
  FOwner->GetPendingResourcesList(Claimed);
  for (int I = 0; I < Claimed.Count() && !ChildrenEnding(); ++I) {
    if (TResourceElement* Element = Claimed[I]) (void)AssignChildThread(Element);
  }
}

bool TDownloadManagerWorkingThread::AssignChildThread(TResourceElement* aElement) {
  const TCSGuard Guard(&ThreadListCS);
  if (!Guard) return false;
  const qint32 Scheme = aElement->Scheme();
  if (IsMailScheme(Scheme)) return AssignMailChildThread(aElement, Scheme);

  const TURI* Base = aElement->BaseURI();
  // Newest first, as the walk finds them.
  std::vector<TFetchChildThread*> Candidates;
  for (auto It = FThreadList.rbegin(); It != FThreadList.rend(); ++It) {
    TFetchChildThread& Child = Fetch(**It);
    if (Child.Terminated()) continue;
    if (!Child.Initialized()) {
      Candidates.push_back(&Child);
    } else if (Child.Protocol() == Scheme) {
      if (!Child.IsBusy() || (Base != nullptr && Child.SameConnectionData(*Base))) Candidates.push_back(&Child);
    }
  }
  if (static_cast<int>(Candidates.size()) < FOwner->ConnectionsPerHost()) return CreateChildThread(aElement);

  // From the oldest to the newest: remaining ties keep the older child.
  TFetchChildThread* Best = nullptr;
  TChildLoad BestLoad;
  for (auto It = Candidates.rbegin(); It != Candidates.rend(); ++It) {
    const TChildLoad Load = LoadOf(**It);
    if (Best == nullptr || ChallengerReplaces(Load, BestLoad)) {
      Best = *It;
      BestLoad = Load;
    }
  }
  QueueOn(*Best, aElement);
  return true;
}

bool TDownloadManagerWorkingThread::AssignMailChildThread(TResourceElement* aElement, qint32 aScheme) {
  const auto* Mail = dynamic_cast<const IEmailResourceKind*>(aElement);
  const quint32 Account = Mail != nullptr ? Mail->AccountID() : 0;
  for (auto It = FThreadList.rbegin(); It != FThreadList.rend(); ++It) {
    TFetchChildThread& Child = Fetch(**It);
    if (Child.Terminated()) continue;
    if (!Child.Initialized() || (Child.Protocol() == aScheme && Child.Email_ConfigID() == Account)) {
      QueueOn(Child, aElement);
      return true;
    }
  }
  // Whatever the pool size: a mail job never shares a session with another account.
  return CreateChildThread(aElement);
}

void TDownloadManagerWorkingThread::RemoveExpiredChildThreads() {
  std::vector<std::unique_ptr<TThreadListItem>> Expired;
  {
    const TCSGuard Guard(&ThreadListCS);
    if (!Guard) return;
    const std::size_t Keep = static_cast<std::size_t>(std::max(0, 2 * FOwner->ConnectionsPerHost()));
    for (int I = static_cast<int>(FThreadList.size()) - 1; I >= 0 && FThreadList.size() > Keep; --I) {
      TFetchChildThread& Child = Fetch(*FThreadList[I]);
      if (Child.IsBusy() || !Child.Expired()) continue;
      Child.SetStopProcessing(true);
      Child.Disconnect();
      // A child whose quit could not be posted stays listed, stopped, and is tried
      // again at the next tick.
      if (!win::PostThreadMessage(FThreadList[I]->ThreadID, win::WM_QUIT, 0, 0)) continue;
      Expired.push_back(std::move(FThreadList[I]));
      FThreadList.erase(FThreadList.begin() + I);
    }
  }
  EndChildren(std::move(Expired));
}

void TDownloadManagerWorkingThread::ResumeAuthChildThreads() {
  const TCSGuard Guard(&ThreadListCS);
  if (!Guard) return;
  // The child changes its own status once it has read the answer.
  for (auto It = FThreadList.rbegin(); It != FThreadList.rend(); ++It) {
    if ((*It)->Status() == kItemStatusWaitingLogin)
      win::PostThreadMessage((*It)->ThreadID, CHILD_RESUME_AUTH_MSG, 0, 0);
  }
}

void TDownloadManagerWorkingThread::FreeCachedResources() {
  FOwner->FreeImageResources();
  FOwner->FreeStyleResources();
  FOwner->FreeTextResources();
}

void TDownloadManagerWorkingThread::SetItemStatus(win::DWORD aThreadID, qint32 aStatus) {
  const TCSGuard Guard(&ThreadListCS);
  if (!Guard) return;
  for (const auto& Item : FThreadList) {
    if (Item->ThreadID == aThreadID) {
      Item->SetStatus(aStatus);
      return;
    }
  }
}

qint32 TDownloadManagerWorkingThread::ItemStatus(win::DWORD aThreadID) {
  const TCSGuard Guard(&ThreadListCS);
  if (!Guard) return -1;
  for (const auto& Item : FThreadList) {
    if (Item->ThreadID == aThreadID) return Item->Status();
  }
  return -1;
}

QString TDownloadManagerWorkingThread::GetInfo() {
  return QStringLiteral("DownloadManagerWorkingThread (") + QString::number(ThreadID()) + QStringLiteral("), ") +
         QStringLiteral("HasPendingResources : ") +
         (HasPendingResources() ? QStringLiteral("True") : QStringLiteral("False")) + TManagerWorkingThread::GetInfo() +
         QStringLiteral("\r\n");
}
