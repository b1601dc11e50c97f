#pragma once
// A periodic thread that runs OnTick on the main thread every Interval
// milliseconds and waits for each tick to finish before the next interval starts.
// Nothing wakes its wait early: a termination request or an interval of 0 is
// noticed at the end of the current cycle, at most one interval later.
#include <functional>
#include <memory>

#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/win/Waitable.h"

class TSyncEventThread : public TBaseThread {
 public:
  using TNotifyEvent = std::function<void(TSyncEventThread* Sender)>;

  TSyncEventThread();
  // Stops the thread first if its owner has not (Terminate, WaitFor).
  ~TSyncEventThread() override;

  int Interval() const;  // -1 when the lock is refused
  void SetInterval(int aValue);
  bool Ticking() const;  // false when the lock is refused
  // Read and written on the main thread only: the tick runs there.
  TNotifyEvent OnTick;

 protected:
  void Execute() override;

 private:
  void SetTicking(bool aValue);

  std::unique_ptr<TCriticalSectionWrapper> FCritSect;
  int FInterval = 100;
  std::unique_ptr<win::TEventObject> FEvent;
  bool FTicking = false;
};
