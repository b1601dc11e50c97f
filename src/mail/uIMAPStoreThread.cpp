/*
 * Queues batches of rows and commits them on one worker thread. Hand waits for room and appends,
 * Run takes a group from the front, stores it with the lock released and then runs its after-store
 * work, and Finish waits until the queue is empty and no group is out. One condition variable
 * serves all three waits, so changes are announced with notify_all. A failure is permanent: later
 * groups still leave the queue, but are neither stored nor followed by their work.
 */
#include "mail/uIMAPStoreThread.h"

#include <exception>
#include <utility>
#include <vector>

#include "mail/uMailLog.h"

namespace {

// The handed batches' rows in one transaction's batch, in their order.
TEmailHeaderBatch Joined(std::vector<TEmailHeaderBatch>& aBatches) {
  if (aBatches.size() == 1) return std::move(aBatches.front());
  TEmailHeaderBatch All;
  for (TEmailHeaderBatch& Batch : aBatches) {
    All.Headers.append(std::move(Batch.Headers));
    All.FlagChanges.append(std::move(Batch.FlagChanges));
  }
  return All;
}

}  // namespace

TIMAPStoreThread::TIMAPStoreThread(TStore aStore) : FStore(std::move(aStore)) {
  FThread = std::thread([this] { Run(); });
}

TIMAPStoreThread::~TIMAPStoreThread() {
  {
    const std::lock_guard Lock(FLock);
    FEnding = true;
  }
  FChanged.notify_all();
  FThread.join();
}

qsizetype TIMAPStoreThread::WaitingRows() const {
  qsizetype Rows = 0;
  for (const THanded& Handed : FWaiting) Rows += Handed.Batch.Size();
  return Rows;
}

bool TIMAPStoreThread::Hand(TEmailHeaderBatch&& aBatch, std::function<void()> aAfterStore) {
  std::unique_lock Lock(FLock);
  // The test counts what already waits, not aBatch: with 900 rows waiting a batch of 300 still
  // goes in, and the next Hand waits at 1200. A batch above the bound thus cannot wait forever.
  FChanged.wait(Lock, [this] { return FFailed || WaitingRows() < kGroupMost; });
  if (FFailed) return false;
  FWaiting.push_back({std::move(aBatch), std::move(aAfterStore)});
  Lock.unlock();
  FChanged.notify_all();
  return true;
}

bool TIMAPStoreThread::Finish() {
  std::unique_lock Lock(FLock);
  // FBusy is needed because the queue is already empty while the last group is still being
  // committed.
  FChanged.wait(Lock, [this] { return FWaiting.empty() && !FBusy; });
  return !FFailed;
}

void TIMAPStoreThread::Run() {
  std::unique_lock Lock(FLock);
  for (;;) {
    FChanged.wait(Lock, [this] { return !FWaiting.empty() || FEnding; });
    // FEnding alone does not end the loop: what was handed before the destructor ran is worked off
    // first.
    if (FWaiting.empty()) return;
    std::vector<TEmailHeaderBatch> Batches;
    std::vector<std::function<void()>> Work;
    qsizetype Rows = 0;
    // The first batch is taken whatever its size. Of 400, 500 and 200 rows the first two go
    // together (900); the third would make 1100 and stays for the next round.
    while (!FWaiting.empty() && (Batches.empty() || Rows + FWaiting.front().Batch.Size() <= kGroupMost)) {
      Rows += FWaiting.front().Batch.Size();
      Batches.push_back(std::move(FWaiting.front().Batch));
      Work.push_back(std::move(FWaiting.front().AfterStore));
      FWaiting.pop_front();
    }
    bool Stored = !FFailed;
    FBusy = true;
    Lock.unlock();
    // A Hand that waited for room may go on.
    FChanged.notify_all();
    try {
      // A group of empty batches skips the store but keeps Stored true, so its work still runs.
      if (Stored && Rows > 0) Stored = FStore(Joined(Batches));
      for (std::size_t I = 0; Stored && I < Work.size(); ++I)
        if (Work[I]) Work[I]();
    } catch (const std::exception& aError) {
      qCWarning(lcMail) << "storing a batch of headers failed:" << aError.what();
      Stored = false;
    }
    Lock.lock();
    FBusy = false;
    FFailed = FFailed || !Stored;
    FChanged.notify_all();
  }
}
