#pragma once
// The thread objects of the thread table as callers on any thread reach them
// through the central service object's database functions. A thread is published
// once it runs and withdrawn before it is stopped and freed; a caller holds the
// row's read lock for as long as it uses the object, so withdrawing waits for the
// calls in flight and no call outlives the object. Rows are locked one at a time:
// a call into one thread may reach another row (a database thread registering a
// job with the scheduler), never its own.
#include <array>
#include <shared_mutex>

#include "platform/win/Thread.h"
#include "service/manager/uManagerThreads.h"

// A row's thread as the interface I, for one call or a few; empty while the row has
// no running thread or its thread is no I.
template <class I>
class TThreadInUse {
 public:
  TThreadInUse(std::shared_lock<std::shared_mutex> aLock, win::TThread* aThread)
      : FLock(std::move(aLock)), FThread(dynamic_cast<I*>(aThread)) {}
  explicit operator bool() const { return FThread != nullptr; }
  I* operator->() const { return FThread; }
  I& operator*() const { return *FThread; }

 private:
  std::shared_lock<std::shared_mutex> FLock;
  I* FThread;
};

class TPublishedThreads {
 public:
  // Null withdraws: it returns once no caller uses the row's thread any more.
  void Publish(TManagedThread aRow, win::TThread* aThread);

  template <class I>
  TThreadInUse<I> Use(TManagedThread aRow) {
    TSlot& Slot = FSlots[static_cast<std::size_t>(aRow)];
    std::shared_lock Lock(Slot.Lock);
    win::TThread* const Thread = Slot.Thread;
    return TThreadInUse<I>(std::move(Lock), Thread);
  }

 private:
  struct TSlot {
    std::shared_mutex Lock;  // guards Thread; held shared while a caller uses it
    win::TThread* Thread = nullptr;
  };
  std::array<TSlot, kManagedThreadCount> FSlots;
};
