#pragma once
// The program's timer: a small thread that waits on its own event and, when an
// interval has passed, notifies its owner by a posted message or a handler call.
// It runs one task at a time: repeating ticks, a one-shot pulse, the repeat of a
// held button, caret blinking, or a one-shot refresh. Notifications are posted,
// never sent, so a busy owner never blocks its timer (the handler excepted).
//
// Stop sequence of an owner: Terminate, StopTimer, post WM_QUIT to ThreadID,
// WaitFor, free. Lock order: StatusCS before TickCountCS; DstVarsCS alone.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/win/Waitable.h"
#include "platform/win/WinControlTarget.h"
#include "platform/win/WinTypes.h"

constexpr win::UINT EVENT_THREAD_TICK_MSG = win::WM_APP + 0x50;
constexpr win::UINT EVENT_THREAD_RUN_REPEATING_MSG = win::WM_APP + 0x51;
constexpr win::UINT EVENT_THREAD_RUN_ONCE_MSG = win::WM_APP + 0x54;
constexpr win::UINT EVENT_THREAD_PULSE_MSG = win::WM_APP + 0x55;
constexpr win::UINT EVENT_THREAD_REFRESH_MSG = win::WM_APP + 0x57;
constexpr win::UINT EVENT_THREAD_BLINK_MSG = win::WM_APP + 0x58;
constexpr win::UINT EVENT_THREAD_HELDBTN_MSG = win::WM_APP + 0x5B;
constexpr win::UINT EVENT_THREAD_READY_MSG = win::WM_APP + 0x5E;

// Tasks.
constexpr int EVENT_THREAD_TASK_NONE = 0;
constexpr int EVENT_THREAD_TASK_TICKING = 1;
constexpr int EVENT_THREAD_TASK_PULSE = 2;
constexpr int EVENT_THREAD_TASK_HELDBTN = 3;
constexpr int EVENT_THREAD_TASK_BLINKING = 4;
constexpr int EVENT_THREAD_TASK_REFRESHING = 5;

class TEventThread : public TBaseThread {
 public:
  using TTimerTickEvent =
      std::function<void(TEventThread* Sender, std::uint32_t aMsg, std::uint32_t aTickCount, std::uint32_t aThreadID)>;
  // No custom parameter: the tick count travels instead.
  static constexpr std::uintptr_t NO_CUSTOM_PARAM = ~std::uintptr_t{0};

  // aTask is started as soon as the thread is ready (0 for none).
  explicit TEventThread(int aTask = EVENT_THREAD_TASK_NONE);
  // Runs the stop sequence if the owner has not.
  ~TEventThread() override;

  bool StartTicking();
  bool StartPulse();
  bool StartHeldBtnTicking();
  bool StartBlinking();
  bool StartRefreshing();
  bool StopTimer();
  bool ResetTickCount();
  bool IncTickCountIfIdle();

  std::uint32_t Interval() const;  // 2000 when the lock is refused
  void SetInterval(std::uint32_t aValue);
  int Status() const;  // 0 when the lock is refused
  void SetStatus(int aValue);
  int Task() const;
  std::uint32_t TickCount() const;
  bool Stopping() const;
  bool ThreadReady() const { return FThreadReady.load(); }

  // Destinations, tried in this order; owners set them before Start.
  void SetWinControl(IWinControlTarget* aValue) { FWinControl.store(aValue); }
  IWinControlTarget* WinControl() const { return FWinControl.load(); }
  void SetCompHandle(win::HWND aValue) { FCompHandle.store(aValue); }
  win::HWND CompHandle() const { return FCompHandle.load(); }
  void SetDstThreadID(win::DWORD aValue) { FDstThreadID.store(aValue); }
  win::DWORD DstThreadID() const { return FDstThreadID.load(); }
  void SetOnTimerTick(TTimerTickEvent aValue);

  void SetCustomParam(std::uintptr_t aValue) { FCustomParam.store(aValue); }
  std::uintptr_t CustomParam() const { return FCustomParam.load(); }
  void SetSendInitMsg(bool aValue) { FSendInitMsg.store(aValue); }
  bool SendInitMsg() const { return FSendInitMsg.load(); }
  void SetSendInitEvent(bool aValue) { FSendInitEvent.store(aValue); }
  bool SendInitEvent() const { return FSendInitEvent.load(); }

 protected:
  void Execute() override;
  void BeforeTerminate() override;

 private:
  bool StartTask(int aTask, win::UINT aRunMsg);
  void SetStatusLocked(int aValue);
  bool Notify(win::UINT aMsg);
  bool DeliverTask(bool aEndTask);
  bool StoppedBeforeRun();
  void RunRepeating();
  void RunOnce();
  void ClearDestinations();

  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  std::unique_ptr<TCriticalSectionWrapper> DstVarsCS;
  std::unique_ptr<TCriticalSectionWrapper> TickCountCS;
  std::unique_ptr<win::TEventObject> FTickEvent;

  int FStatus = THREAD_STATUS_INITIALIZING;  // under StatusCS
  int FTask;                                 // under StatusCS
  std::atomic<bool> FStopping{false};        // written under StatusCS
  std::uint32_t FInterval = 2000;            // under DstVarsCS
  std::uint32_t FTickCount = 0;              // under TickCountCS

  std::atomic<std::uintptr_t> FCustomParam{NO_CUSTOM_PARAM};
  std::atomic<IWinControlTarget*> FWinControl{nullptr};
  std::atomic<win::HWND> FCompHandle{0};
  std::atomic<win::DWORD> FDstThreadID{0};
  std::mutex FHandlerLock;  // guards FOnTimerTick, which BeforeTerminate clears from another thread
  TTimerTickEvent FOnTimerTick;
  std::atomic<bool> FSendInitMsg{false};
  std::atomic<bool> FThreadReady{false};
  std::atomic<bool> FSendInitEvent{false};
};
