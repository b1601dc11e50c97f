/*
 * Runs a dispatcher thread that owns a pool of child threads and hands them work on command.
 * Execute builds the pool, reports the outcome to the owner and then serves posted messages
 * through HandleMessage. FThreadList and FThreadCounter are shared with callers on other threads
 * and are guarded by ThreadListCS. Shutdown goes through EndThreadAndChildren, which ends the
 * dispatcher first and its children afterwards.
 */
#include "service/manager/uManagerWorkingThread.h"

#include <algorithm>
#include <exception>
#include <span>

#include "foundation/uStateNames.h"
#include "platform/win/Waitable.h"
#include "service/manager/uServiceLog.h"
#include "service/manager/uWorkingThreadOwner.h"

namespace {

// One wait covers at most this many threads, as on Windows; each batch waits at
// most kChildrenQuitTimeout, so a child that hangs cannot hold the shutdown for long.
constexpr std::size_t kMaxWaitHandles = 64;
constexpr win::DWORD kChildrenQuitTimeout = 3000;

}  // namespace

// Members are initialised in declaration order, so ThreadID must stay declared ahead of FThread;
// otherwise aThread would already be moved from when its ID is read.
TThreadListItem::TThreadListItem(std::unique_ptr<TChildThread> aThread, quint32 aThreadCount, qint32 aStatus)
    : ThreadID(aThread->ThreadID()), ThreadCount(aThreadCount), FStatus(aStatus), FThread(std::move(aThread)) {}

// Wraps early so that 0xFFFFFFFF is never handed out: 0xFFFFFFFD gives 0xFFFFFFFE, and 0xFFFFFFFE
// gives 0.
quint32 NextThreadCounter(quint32 aValue) { return aValue >= 0xFFFFFFFEu ? 0 : aValue + 1; }

TManagerWorkingThread::TManagerWorkingThread(IWorkingThreadOwner* aOwner) : TBaseThread(true), FOwner(aOwner) {}

TManagerWorkingThread::~TManagerWorkingThread() { ThreadListCS.MarkDestroyed(); }

void TManagerWorkingThread::EndThreadAndChildren() {
  if (Started() && !Finished()) {
    Terminate();
    // The flag alone does not wake a thread blocked in GetMessage; the quit message does.
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  // Runs after the dispatcher has ended, so it can no longer add children, and also when it was
  // never started.
  QuitAllChildThreads();
}

void TManagerWorkingThread::Execute() {
  win::MSG Msg;
  // Peeking makes Windows create this thread's message queue. It has to happen before the ready
  // report, since messages posted to a thread without a queue are lost.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  FStatus.store(THREAD_STATUS_IDLE);
  bool PoolMade = false;
  try {
    PoolMade = CreatePool();
  } catch (const std::exception& E) {
    qCWarning(lcService) << "a dispatcher could not make its pool:" << E.what();
  }
  // Reported on failure too, before the thread returns, so the owner hears of either outcome.
  if (FOwner != nullptr) FOwner->NextStatus(ReadyBit(), PoolMade);
  if (!PoolMade) return;
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Msg.message == win::WM_QUIT) break;
    try {
      HandleMessage(Msg);
    } catch (const std::exception& E) {
      // The loop serves the next command: one failed dispatch must not end the pool.
      qCWarning(lcService) << "a dispatcher command failed:" << Msg.message << E.what();
    }
    win::DispatchMessage(Msg);
  }
}

bool TManagerWorkingThread::CreatePool() {
  const TCSGuard Guard(&ThreadListCS);
  if (!Guard) return false;
  const int Size = PoolSize();
  for (int I = 0; I < Size && !ChildrenEnding(); ++I) {
    // A child that could not be made or started leaves the pool smaller; the
    // dispatchers make more on demand.
    (void)CreateChildThread(nullptr);
  }
  return true;
}

// The caller must hold ThreadListCS, as CreatePool does, because the list and the counter are
// changed here without locking.
bool TManagerWorkingThread::CreateChildThread(TResourceElement* aElement) {
  std::unique_ptr<TChildThread> Child = NewChildThread(FThreadCounter);
  if (!Child) return false;
  TChildThread& Made = *Child;
  // Queued before Start, so the element is already waiting when the child begins to run. If
  // LinkElement refuses it, the child is still listed and started, with nothing queued.
  if (aElement != nullptr) QueueOn(Made, aElement);
  FThreadList.push_back(std::make_unique<TThreadListItem>(std::move(Child), FThreadCounter, InitialItemStatus()));
  FThreadCounter = NextThreadCounter(FThreadCounter);
  // The child stays in the list unstarted, and EndChildren frees it later.
  if (ChildrenEnding()) return false;
  Made.Start();
  return true;
}

void TManagerWorkingThread::QueueOn(TChildThread& aChild, TResourceElement* aElement) {
  if (LinkElement(aChild, aElement)) aChild.AddResource(aElement);
}

TChildLoad LoadOf(TChildThread& aChild) { return {aChild.Score(), aChild.IsBusy(), aChild.ResourceCount()}; }

// The lower score wins outright: a score of 1 with nine resources replaces a score of 2 with none.
// On equal scores either condition is enough, so an idle challenger with five resources replaces a
// busy best with two.
bool ChallengerReplaces(const TChildLoad& aChallenger, const TChildLoad& aBest) {
  if (aChallenger.Score != aBest.Score) return aChallenger.Score < aBest.Score;
  return (aBest.Busy && !aChallenger.Busy) || aChallenger.ResourceCount < aBest.ResourceCount;
}

void TManagerWorkingThread::QuitAllChildThreads() {
  FQuitting.store(true);
  std::vector<std::unique_ptr<TThreadListItem>> Items;
  {
    const TCSGuard Guard(&ThreadListCS);
    if (!Guard) return;
    // All children are told to stop before any is waited for, so they wind down side by side.
    for (const auto& Item : FThreadList) {
      if (TChildThread* Child = Item->Thread()) {
        Child->SetStopProcessing(true);
        Child->Disconnect();
      }
      win::PostThreadMessage(Item->ThreadID, win::WM_QUIT, 0, 0);
    }
    // Emptying the list under the lock lets the waiting happen outside it, without blocking others
    // that need ThreadListCS. A second call finds no items and has nothing to end.
    Items.swap(FThreadList);
  }
  EndChildren(std::move(Items));
}

void TManagerWorkingThread::EndChildren(std::vector<std::unique_ptr<TThreadListItem>> aItems) {
  std::vector<win::TWaitable*> Handles;
  for (const auto& Item : aItems) {
    // A child listed while children were ending never started: nothing to wait for.
    if (TChildThread* Child = Item->Thread(); Child != nullptr && Child->Started()) Handles.push_back(&Child->Handle());
  }
  // 150 started children are waited for in batches of 64, 64 and 22. The handles point into the
  // children, so aItems must keep them alive until this loop is done.
  for (std::size_t First = 0; First < Handles.size(); First += kMaxWaitHandles) {
    const std::size_t Count = std::min(kMaxWaitHandles, Handles.size() - First);
    win::WaitForMultipleObjects(std::span(Handles).subspan(First, Count), true, kChildrenQuitTimeout);
  }
  for (auto& Item : aItems) {
    std::unique_ptr<TChildThread> Child = Item->TakeThread();
    if (!Child) continue;
    // Called while the child still exists, so an override can use it before it is freed.
    ChildEnded(*Child);
    // Freeing waits for a child that outlived the wait.
    Child.reset();
  }
}

int TManagerWorkingThread::ChildCount() {
  const TCSGuard Guard(&ThreadListCS);
  return Guard ? static_cast<int>(FThreadList.size()) : 0;
}

QString TManagerWorkingThread::GetInfo() {
  quint32 Counter = 0;
  {
    const TCSGuard Guard(&ThreadListCS);
    // The counter is the number the next child will get, not how many are alive; it stays 0 when
    // the lock cannot be taken.
    if (Guard) Counter = FThreadCounter;
  }
  return QStringLiteral(", Status:") + ThreadStatusToStr(Status()) + QStringLiteral(", Thread counter:") +
         QString::number(Counter);
}

QString TManagerWorkingThread::GetThreadsInfo() {
  QString Result;
  const TCSGuard Guard(&ThreadListCS);
  if (!Guard) return Result;
  // Goes from the newest child to the oldest, holding the lock so that none is removed while it is
  // described.
  for (auto It = FThreadList.rbegin(); It != FThreadList.rend(); ++It) {
    if (TChildThread* Child = (*It)->Thread()) Result += Child->ThreadInfo() + QStringLiteral("\r\n");
  }
  return Result;
}

// The two parts lock separately, so the counter and the list may come from slightly different
// moments.
QString TManagerWorkingThread::ThreadsInfo() { return GetInfo() + GetThreadsInfo(); }
