/*
 * Runs a queue of resource entries on one thread, one entry per queue message. AddResource appends
 * an entry and either posts CHILD_PROCESS_QUEUE_MSG or, while the thread is busy, sets a flag;
 * ProcessQueue then selects the entry of highest priority and hands over to
 * ProcessCurrentResource, and RequestNextResource posts the next round. ResourceListCS guards the
 * list, while status, score and current index are atomics that can be read without it. Entries
 * leave the list through a removal message or a purge when nothing is left to run.
 */
#include "resources/elements/uChildThread.h"

#include "platform/win/Messages.h"
#include "resources/elements/uResourceElement.h"

QString ChildThreadStatusText(quint32 aStatus) {
  // Status 2 has no text of its own and gives UNKNOWN, as does a value above 8.
  switch (aStatus) {
    case 0: return QStringLiteral("INITIALIZING");
    case 1: return QStringLiteral("IDLE");
    case 3: return QStringLiteral("PROCESSING");
    case 4: return QStringLiteral("WAITING");
    case 5: return QStringLiteral("CANCELLED");
    case 6: return QStringLiteral("REDIRECTED");
    case 7: return QStringLiteral("USE_DOWNLOADER");
    case 8: return QStringLiteral("AUTO_EXECUTE");
    default: return QStringLiteral("UNKNOWN");
  }
}

TChildThread::TChildThread(IResourceManagerLink* aDownloadManager, quint32 aThreadCount)
    : TBaseThread(true), FThreadCount(aThreadCount), FDownloadManager(aDownloadManager) {}

TChildThread::~TChildThread() {
  // Entries are freed before the locks that guard them start refusing entry.
  {
    TCSGuard Guard(&ResourceListCS);
    FResourceList.clear();
  }
  ResourceListCS.MarkDestroyed();
}

void TChildThread::AddResource(TResourceElement* aResourceObject) {
  {
    TCSGuard Guard(&ResourceListCS);
    // A null element, or one that comes after termination was asked for, is dropped without a
    // notice to the caller. The same element may be queued twice; each entry gets its own number
    // from FIDGenerator.
    if (!Guard || Terminated() || aResourceObject == nullptr) return;
    FResourceList.push_back(std::make_unique<TResourceListItem>(aResourceObject, static_cast<quint32>(++FIDGenerator)));
    UpdateScore();
  }
  // Called after the list lock is released, so the woken thread need not wait for it.
  NotifyResourceAdded();
}

void TChildThread::RemoveResource(qint32 aResourceID) {
  TCSGuard Guard(&ResourceListCS);
  if (!Guard) return;
  const int Index = IndexOfResourceID(aResourceID);
  if (Index < 0) return;
  // The entry is marked here and erased later by the thread itself, through the message below.
  // Until then the mark keeps SelectNextResource from choosing it.
  FResourceList[Index]->SetRemovalMark(true);
  win::PostThreadMessage(ThreadID(), CHILD_REMOVE_RESOURCE_MSG, static_cast<win::WPARAM>(aResourceID), 0);
}

void TChildThread::StopResourceListItem(qint32 aResourceID) {
  // No lock is taken here: the caller must hold ResourceListCS across both the lookup and the
  // mark.
  const int Index = IndexOfResourceID(aResourceID);
  if (Index >= 0) FResourceList[Index]->SetStopping(true);
}

bool TChildThread::SetCurrentResourceAuthRequired() {
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard ? GetCurrentResourceListItem() : nullptr;
  if (Item == nullptr) return false;
  Item->SetResourceAuthRequired(true);
  return true;
}

bool TChildThread::GetCurrentResourceURI(QString& aURI) {
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
  return Item != nullptr && Item->GetResourceBaseURI(aURI);
}

bool TChildThread::GetCurrentResourceHost(QString& aHost) {
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
  return Item != nullptr && Item->GetResourceHost(aHost);
}

quint32 TChildThread::Status() { return FStatus.load(); }

void TChildThread::SetStatus(quint32 aValue) { FStatus.store(aValue); }

bool TChildThread::StopProcessing() { return FStopProcessing.load(); }

void TChildThread::SetStopProcessing(bool aValue) { FStopProcessing.store(aValue); }

quint32 TChildThread::Score() { return FScore.load(); }

qint32 TChildThread::PendingResourceCount() {
  TCSGuard Guard(&ResourceListCS);
  if (!Guard) return 0;
  // Refreshes the total as well, which ThreadInfo relies on.
  FResourceCount = static_cast<qint32>(FResourceList.size());
  qint32 Count = 0;
  for (const auto& Item : FResourceList) {
    if (Item->Status() != LIST_STATUS_FINISHED) ++Count;
  }
  return Count;
}

qint32 TChildThread::CurrentIndex() { return FCurrentIndex.load(); }

bool TChildThread::PendingNextRsc() { return FPendingNextRsc.load(); }

bool TChildThread::IsBusy() { return FIsBusy.load(); }

QString TChildThread::ThreadInfo() {
  // Must come before FResourceCount is read below, so that both numbers stem from the same look at
  // the list.
  const qint32 Pending = PendingResourceCount();
  return QStringLiteral("(%1) - Status: '%2', Resource count: %3, Pending resources: %4")
      .arg(ThreadID())
      .arg(ChildThreadStatusText(Status()))
      .arg(FResourceCount.load())
      .arg(Pending);
}

void TChildThread::ProcessQueue() {
  SetStatus(CHILD_STATUS_PROCESSING);
  if (SelectNextResource()) {
    ProcessCurrentResource();
  } else {
    // Finished entries stay listed until a round finds nothing to run.
    PurgeFinishedResources();
    SetStatus(CHILD_STATUS_IDLE);
  }
}

bool TChildThread::SelectNextResource() {
  FLastErrorMessage.clear();
  // Undoes what ApplyDownloadPriority set for the previous entry.
  SetPriority(win::TThreadPriority::tpNormal);
  TCSGuard ListGuard(&ResourceListCS);
  if (!ListGuard) return false;
  int Chosen = -1;
  // With priorities 2, 4, 4 the choice moves from index 0 to 1 and stays there.
  for (int i = 0; i < static_cast<int>(FResourceList.size()); ++i) {
    TResourceListItem* Item = FResourceList[i].get();
    const quint8 ItemStatus = Item->Status();
    // Statuses up to and including LIST_STATUS_RETRY_TIMEOUT can still run; a higher one, a
    // removal mark or a stop request rules the entry out.
    if (ItemStatus > LIST_STATUS_RETRY_TIMEOUT || Item->RemovalMark() || Item->Stopping()) continue;
    // Strictly greater: among equal priorities the entry queued first runs first.
    if (Chosen < 0 || Item->DownloadPriority() > FResourceList[Chosen]->DownloadPriority()) Chosen = i;
  }
  // With nothing chosen the index falls back to 0, which can name an entry that was not selected;
  // FIsBusy tells the two cases apart.
  FCurrentIndex.store(Chosen >= 0 ? Chosen : 0);
  FIsBusy.store(Chosen >= 0);
  return Chosen >= 0;
}

// The caller must hold ResourceListCS for as long as it uses the pointer, since entries can be
// erased once it is free. The range check covers an empty list and an index left over from a
// longer one.
TResourceListItem* TChildThread::GetCurrentResourceListItem() {
  const qint32 Index = FCurrentIndex.load();
  if (Index < 0 || Index >= static_cast<int>(FResourceList.size())) return nullptr;
  return FResourceList[Index].get();
}

// Copies address and priority out under the lock, so the caller can work on without holding it. On
// false aPriority is unchanged.
bool TChildThread::ClaimCurrentResource(QString& aBaseURI, quint8& aPriority) {
  TCSGuard Guard(&ResourceListCS);
  if (!Guard) return false;
  TResourceListItem* Item = GetCurrentResourceListItem();
  if (Item == nullptr || !Item->CheckStatus() || !Item->GetResourceBaseURI(aBaseURI)) return false;
  aPriority = Item->DownloadPriority();
  return true;
}

void TChildThread::ApplyDownloadPriority(quint8 aPriority) {
  // 0 and 1 run lower, 2 normal, 3 and 4 higher; 5 and above are normal again.
  if (aPriority <= 1) SetPriority(win::TThreadPriority::tpLower);
  else if (aPriority >= 3 && aPriority <= 4) SetPriority(win::TThreadPriority::tpHigher);
  else SetPriority(win::TThreadPriority::tpNormal);
}

void TChildThread::RequestNextResource() {
  if (!FCanReceiveMsgs.load()) return;
  // Cleared before the post, so an entry added afterwards can set the flag anew.
  FPendingNextRsc.store(false);
  win::PostThreadMessage(ThreadID(), CHILD_PROCESS_QUEUE_MSG, 0, 0);
}

void TChildThread::NotifyResourceAdded() {
  // The entry is already listed; while the thread takes no messages, it simply waits there for a
  // later ProcessQueue.
  if (!FCanReceiveMsgs.load()) return;
  // Each flag read once: a busy thread asks for its next entry itself when the
  // current one ends, so only the flag is set; an idle one gets a wake-up unless
  // one is asked for already.
  if (FIsBusy.load())
    FPendingNextRsc.store(true);
  else if (!FPendingNextRsc.load())
    win::PostThreadMessage(ThreadID(), CHILD_PROCESS_QUEUE_MSG, 0, 0);
}

bool TChildThread::CheckStopProcessing() {
  // Reading the request consumes it: a second call no longer sees it, so the caller must act on
  // the first true. Termination and an entry's stop mark are not reset here.
  if (FStopProcessing.exchange(false)) return true;
  if (Terminated()) return true;
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard ? GetCurrentResourceListItem() : nullptr;
  return Item != nullptr && Item->Stopping();
}

void TChildThread::SetCurrentResourceStatus(quint8 aStatus) {
  TCSGuard Guard(&ResourceListCS);
  // FScore is not recomputed here, so an entry set to finished counts until the next add, delete
  // or purge.
  if (TResourceListItem* Item = Guard ? GetCurrentResourceListItem() : nullptr) Item->SetStatus(aStatus);
}

void TChildThread::DeleteResourceListItem(qint32 aResourceID) {
  TCSGuard Guard(&ResourceListCS);
  if (!Guard) return;
  // Only an entry marked for removal goes: an element stopped and queued again on
  // this thread before the message came has a second entry, which must stay.
  for (int Index = static_cast<int>(FResourceList.size()) - 1; Index >= 0; --Index) {
    const TResourceListItem& Item = *FResourceList[Index];
    if (Item.ResourceID() == aResourceID && Item.RemovalMark()) {
      // One entry goes per message, as each RemoveResource that finds its entry posts one.
      FResourceList.erase(FResourceList.begin() + Index);
      break;
    }
  }
  UpdateScore();
}

void TChildThread::PurgeFinishedResources() {
  TCSGuard Guard(&ResourceListCS);
  if (!Guard) return;
  std::erase_if(FResourceList, [](const auto& Item) { return Item->Status() == LIST_STATUS_FINISHED; });
  UpdateScore();
}

bool TChildThread::HandleChildMessage(const win::MSG& aMsg) {
  switch (aMsg.message) {
    case CHILD_PROCESS_QUEUE_MSG: ProcessQueue(); return true;
    case CHILD_REMOVE_RESOURCE_MSG: DeleteResourceListItem(static_cast<qint32>(aMsg.wParam)); return true;
    // False leaves the message to the caller.
    default: return false;
  }
}

// The caller must hold ResourceListCS. Unfinished entries of priority 4 and 2 beside a finished
// one of 3 give a score of 6; an unfinished one of priority 0 adds nothing, though
// PendingResourceCount counts it.
void TChildThread::UpdateScore() {
  FResourceCount = static_cast<qint32>(FResourceList.size());
  quint32 Sum = 0;
  for (const auto& Item : FResourceList) {
    if (Item->Status() != LIST_STATUS_FINISHED) Sum += Item->DownloadPriority();
  }
  FScore.store(Sum);
}

int TChildThread::IndexOfResourceID(qint32 aResourceID) const {
  // Searched from the back, so of two entries for one element the one queued last is found.
  for (int i = static_cast<int>(FResourceList.size()) - 1; i >= 0; --i) {
    if (FResourceList[i]->ResourceID() == aResourceID) return i;
  }
  return -1;
}
