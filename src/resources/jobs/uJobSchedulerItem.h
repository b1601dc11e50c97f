#pragma once
// One scheduled job: a job ID and a job type with an interval, and the timer
// thread of its own that posts the job's ticks (periodic types) or its one pulse
// (one-shot types) to the scheduler thread.
#include <QtGlobal>
#include <memory>

#include "foundation/uEventThread.h"
#include "platform/win/Waitable.h"
#include "platform/win/WinTypes.h"
#include "storage/core/uJobRegistry.h"

// One-shot types fire once, one interval after their timer is ready, and are then
// removed; every other type ticks at once and then every interval.
bool IsOneShotJobType(quint8 aItemType);

// The timer drops a stop that reaches it between the start of a run and the run
// itself; whoever waits for a timer to end asks again at this pace.
constexpr win::DWORD kJobStopRetryMs = 20;

class TJobSchedulerItem {
 public:
  TJobSchedulerItem(int aID, win::DWORD aManagerThreadID, quint32 aInterval, quint8 aItemType);
  TJobSchedulerItem(const TJobSchedulerItem&) = delete;
  TJobSchedulerItem& operator=(const TJobSchedulerItem&) = delete;
  // Stops the timer thread, waits for it and frees it.
  ~TJobSchedulerItem();

  // Creates and starts the timer thread; it reports ready to the scheduler, which
  // then starts its timer. A failure is swallowed: the job then never runs.
  void AfterConstruction();
  // Starts the timer in the job's mode; nothing without a timer.
  void StartTimer();
  // Asks the timer thread to end (terminate, stop its timer, WM_QUIT).
  void TerminateThread();
  // Stops the timer again: one stopped just as a run was starting keeps running.
  void StopTimer();

  int ID() const { return FID; }
  win::DWORD ThreadID() const { return FThreadID; }
  quint32 Interval() const { return FInterval; }
  // Re-times the job: a periodic job ticks at once and then every new interval, a
  // one-shot job fires one new interval later. Nothing for the same value.
  void SetInterval(quint32 aValue);
  quint8 ItemType() const { return FItemType; }
  // The timer thread's handle; nullptr without one.
  win::TWaitable* ThreadHandle() const;

 private:
  bool StartTimerNow();

  std::unique_ptr<TEventThread> FThread;
  win::DWORD FThreadID = 0;
  const win::DWORD FManagerThreadID;
  quint32 FInterval;
  const int FID;
  const quint8 FItemType;
};
