#pragma once
// The base of the fetch and task dispatchers: a thread that keeps a pool of child
// threads, one list item per child, reports its ready bit once the pool exists and
// then serves its messages until it is stopped. The service object creates, starts
// and frees the dispatchers; before it stops one it ends the dispatcher's children
// (QuitAllChildThreads).
//
// Lock order: the service object's pending lock, then ThreadListCS, then the
// children's own locks (their score, busy flag and queue are read while the list
// lock is held). Nothing waits for a child while it holds ThreadListCS: a child
// may call back into the dispatcher on its way out.
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <memory>
#include <vector>

#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/win/Messages.h"
#include "platform/win/WinTypes.h"
#include "resources/elements/uChildThread.h"

class IWorkingThreadOwner;
class TResourceElement;

// What both dispatchers compare of two children when they pick one.
struct TChildLoad {
  quint32 Score = 0;  // unsigned: lower is better
  bool Busy = false;
  qint32 ResourceCount = 0;  // queued entries
};
TChildLoad LoadOf(TChildThread& aChild);
// A challenger replaces the best child so far when its score is lower; on equal
// scores when the best is busy and the challenger idle, or when the challenger has
// fewer queued entries. Otherwise the best stays, so the walk order decides ties.
bool ChallengerReplaces(const TChildLoad& aChallenger, const TChildLoad& aBest);

// One child thread of a dispatcher's pool.
class TThreadListItem {
 public:
  TThreadListItem(std::unique_ptr<TChildThread> aThread, quint32 aThreadCount, qint32 aStatus);

  // 0 when created; the fetch dispatcher sets 1 (running), a fetch child 2 while it
  // waits for a login.
  qint32 Status() const { return FStatus.load(); }
  void SetStatus(qint32 aValue) { FStatus.store(aValue); }
  TChildThread* Thread() const { return FThread.get(); }
  std::unique_ptr<TChildThread> TakeThread() { return std::move(FThread); }

  const win::DWORD ThreadID;
  const quint32 ThreadCount;

 private:
  std::atomic<qint32> FStatus;
  std::unique_ptr<TChildThread> FThread;
};

class TManagerWorkingThread : public TBaseThread {
 public:
  explicit TManagerWorkingThread(IWorkingThreadOwner* aOwner);
  ~TManagerWorkingThread() override;

  // Stops and ends every child and empties the list; from then on no child is made.
  void QuitAllChildThreads();
  // The worker status: 1 until the thread starts, then 0.
  int Status() const { return FStatus.load(); }
  // This dispatcher's line, then one line per child, newest first.
  QString ThreadsInfo();
  // The children's lines, newest first, each ending in CR LF.
  QString GetThreadsInfo();
  int ChildCount();

 protected:
  void Execute() override;
  // Every descendant's destructor calls this first, while the body's virtual calls
  // still reach it: the thread ends, then the children still listed (those made
  // after QuitAllChildThreads ran).
  void EndThreadAndChildren();
  // ", Status:" with the status name and ", Thread counter:" with the counter.
  virtual QString GetInfo();
  // The bit this dispatcher reports to the service object once its pool exists.
  virtual unsigned ReadyBit() const = 0;
  // How many children the pool starts with.
  virtual int PoolSize() = 0;
  // A new child, not started; nullptr when none can be made.
  virtual std::unique_ptr<TChildThread> NewChildThread(quint32 aThreadCount) = 0;
  // Records the child as the element's fetch or task thread; false when the
  // element is not to be queued after all.
  virtual bool LinkElement(TChildThread& aChild, TResourceElement* aElement) = 0;
  // The status a new item starts with.
  virtual qint32 InitialItemStatus() const { return 0; }
  // The dispatcher's own commands; every message is dispatched afterwards anyway.
  virtual void HandleMessage(const win::MSG&) {}
  // A child leaves the pool: its thread has ended and it is about to be freed.
  virtual void ChildEnded(TChildThread&) {}

  // Makes a child (queuing aElement on it when given), lists it and starts it
  // unless children are ending. The caller holds ThreadListCS. True only when the
  // child was started.
  [[nodiscard]] bool CreateChildThread(TResourceElement* aElement);
  // Queues the element on a listed child.
  void QueueOn(TChildThread& aChild, TResourceElement* aElement);
  // The dispatcher is terminating or has ended its children: walks stop early and
  // new children are listed but not started.
  bool ChildrenEnding() const { return Terminated() || FQuitting.load(); }
  // Ends the children of the items (already out of the list): their threads are
  // waited for in batches, then each leaves through ChildEnded and is freed.
  void EndChildren(std::vector<std::unique_ptr<TThreadListItem>> aItems);

  IWorkingThreadOwner* const FOwner;
  // Guards FThreadList and FThreadCounter, and every walk over the list.
  TCriticalSectionWrapper ThreadListCS;
  std::vector<std::unique_ptr<TThreadListItem>> FThreadList;

 private:
  [[nodiscard]] bool CreatePool();

  quint32 FThreadCounter = 0;
  std::atomic<int> FStatus{THREAD_STATUS_INITIALIZING};
  std::atomic<bool> FQuitting{false};
};

// The thread counter's successor: from 0xFFFFFFFE back to 0.
quint32 NextThreadCounter(quint32 aValue);
