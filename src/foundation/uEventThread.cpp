#include "foundation/uEventThread.h"

#include "foundation/uFoundationLog.h"
#include "platform/win/Messages.h"
#include "platform/win/PlatformLog.h"

namespace {
win::UINT MessageOfTask(int aTask) {
  switch (aTask) {
    case EVENT_THREAD_TASK_TICKING: return EVENT_THREAD_TICK_MSG;
    case EVENT_THREAD_TASK_PULSE: return EVENT_THREAD_PULSE_MSG;
    case EVENT_THREAD_TASK_HELDBTN: return EVENT_THREAD_HELDBTN_MSG;
    case EVENT_THREAD_TASK_BLINKING: return EVENT_THREAD_BLINK_MSG;
    case EVENT_THREAD_TASK_REFRESHING: return EVENT_THREAD_REFRESH_MSG;
    default: return 0;
  }
}
}  // namespace

TEventThread::TEventThread(int aTask)
    : TBaseThread(true),
      StatusCS(std::make_unique<TCriticalSectionWrapper>()),
      DstVarsCS(std::make_unique<TCriticalSectionWrapper>()),
      TickCountCS(std::make_unique<TCriticalSectionWrapper>()),
      FTickEvent(std::make_unique<win::TEventObject>(false, false)),
      FTask(aTask) {}

TEventThread::~TEventThread() {
  ClearDestinations();
  if (Started() && !Finished()) {
    Terminate();
    StopTimer();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
  }
  WaitFor();
  StatusCS->MarkDestroyed();
  DstVarsCS->MarkDestroyed();
  TickCountCS->MarkDestroyed();
}

void TEventThread::SetOnTimerTick(TTimerTickEvent aValue) {
  std::lock_guard lock(FHandlerLock);
  FOnTimerTick = std::move(aValue);
}

void TEventThread::ClearDestinations() {
  FCompHandle.store(0);
  FWinControl.store(nullptr);
  FDstThreadID.store(0);
  SetOnTimerTick(nullptr);
}

void TEventThread::BeforeTerminate() { ClearDestinations(); }

std::uint32_t TEventThread::Interval() const {
  TCSGuard guard(DstVarsCS.get());
  return guard ? FInterval : 2000;
}

void TEventThread::SetInterval(std::uint32_t aValue) {
  TCSGuard guard(DstVarsCS.get());
  if (guard) FInterval = aValue;
}

int TEventThread::Status() const {
  TCSGuard guard(StatusCS.get());
  return guard ? FStatus : 0;
}

void TEventThread::SetStatus(int aValue) {
  TCSGuard guard(StatusCS.get());
  if (guard) SetStatusLocked(aValue);
}

void TEventThread::SetStatusLocked(int aValue) {
  FStatus = aValue;
  if (aValue != 0)
    FTickEvent->ResetEvent();  // a stale stop signal must not end the new run
  else
    FStopping.store(false);
}

int TEventThread::Task() const {
  TCSGuard guard(StatusCS.get());
  return guard ? FTask : 0;
}

std::uint32_t TEventThread::TickCount() const {
  TCSGuard guard(TickCountCS.get());
  return guard ? FTickCount : 0;
}

bool TEventThread::Stopping() const {
  TCSGuard guard(StatusCS.get());
  return guard && FStopping.load();
}

bool TEventThread::StartTask(int aTask, win::UINT aRunMsg) {
  TCSGuard guard(StatusCS.get());
  if (!guard || FStatus != 0 || FStopping.load() || Terminated() || !FThreadReady.load()) return false;
  FTask = aTask;
  return win::PostThreadMessage(ThreadID(), aRunMsg, 0, 0);
}

bool TEventThread::StartTicking() { return StartTask(EVENT_THREAD_TASK_TICKING, EVENT_THREAD_RUN_REPEATING_MSG); }
bool TEventThread::StartPulse() { return StartTask(EVENT_THREAD_TASK_PULSE, EVENT_THREAD_RUN_ONCE_MSG); }
bool TEventThread::StartHeldBtnTicking() {
  return StartTask(EVENT_THREAD_TASK_HELDBTN, EVENT_THREAD_RUN_REPEATING_MSG);
}
bool TEventThread::StartBlinking() { return StartTask(EVENT_THREAD_TASK_BLINKING, EVENT_THREAD_RUN_REPEATING_MSG); }
bool TEventThread::StartRefreshing() {
  return StartTask(EVENT_THREAD_TASK_REFRESHING, EVENT_THREAD_RUN_ONCE_MSG);
}

bool TEventThread::StopTimer() {
  TCSGuard guard(StatusCS.get());
  if (!guard || !FThreadReady.load()) return false;
  FTask = EVENT_THREAD_TASK_NONE;
  if (FStatus != 0 && !FStopping.load()) {
    FStopping.store(true);
    FTickEvent->SetEvent();
    // Set directly: the Status writer would clear the stop just requested.
    FStatus = 0;
  }
  return true;
}

bool TEventThread::ResetTickCount() {
  TCSGuard guard(TickCountCS.get());
  if (!guard) return false;
  FTickCount = 0;
  return true;
}

bool TEventThread::IncTickCountIfIdle() {
  TCSGuard status(StatusCS.get());
  if (!status || FStatus != 0) return false;
  TCSGuard ticks(TickCountCS.get());
  if (!ticks) return false;
  ++FTickCount;
  return true;
}

bool TEventThread::Notify(win::UINT aMsg) {
  win::WPARAM param;
  {
    TCSGuard guard(TickCountCS.get());
    if (!guard || Terminated() || FStopping.load()) return false;
    const std::uintptr_t custom = FCustomParam.load();
    if (custom != NO_CUSTOM_PARAM) {
      param = custom;
    } else {
      // The count advances even when no destination takes the message.
      param = FTickCount++;
    }
  }
  const auto threadId = static_cast<win::LPARAM>(ThreadID());
  if (IWinControlTarget* control = FWinControl.load(); control != nullptr && control->HandleAllocated() &&
                                                       win::PostMessage(control->Handle(), aMsg, param, threadId))
    return true;
  if (win::HWND handle = FCompHandle.load(); handle != 0 && win::PostMessage(handle, aMsg, param, threadId))
    return true;
  if (win::DWORD thread = FDstThreadID.load(); thread != 0 && win::PostThreadMessage(thread, aMsg, param, threadId))
    return true;
  TTimerTickEvent handler;
  {
    std::lock_guard lock(FHandlerLock);
    handler = FOnTimerTick;
  }
  if (!handler || (aMsg == EVENT_THREAD_READY_MSG && !FSendInitEvent.load())) return false;
  // The owner's code, called from this thread's body with none of its locks held,
  // so that it may take the owner's locks, which the owner holds while it starts or
  // stops this timer. A failing handler ends the run that called it, not the thread.
  try {
    handler(this, aMsg, static_cast<std::uint32_t>(param), ThreadID());
    return true;
  } catch (...) {
    qCWarning(lcFoundation).noquote() << "an event thread's tick handler failed:" << CurrentExceptionText();
    return false;
  }
}

bool TEventThread::DeliverTask(bool aEndTask) {
  win::UINT msg;
  {
    TCSGuard guard(StatusCS.get());
    if (!guard || Terminated()) return false;
    msg = MessageOfTask(FTask);
    if (aEndTask) {
      // Idle before the owner hears of it, so its handler can start the next pulse.
      FStatus = 0;
      FTask = EVENT_THREAD_TASK_NONE;
      FStopping.store(false);
    }
  }
  return msg != 0 && Notify(msg);
}

// A StopTimer that came after the start was posted but before its run began saw
// an idle status and only cleared the task; without this check the run would
// still wait out a whole interval (minutes, for some owners) before noticing.
bool TEventThread::StoppedBeforeRun() {
  TCSGuard guard(StatusCS.get());
  if (!guard || FTask != EVENT_THREAD_TASK_NONE) return false;
  SetStatusLocked(0);
  return true;
}

void TEventThread::RunRepeating() {
  SetStatus(2);
  if (StoppedBeforeRun()) return;
  if (FSendInitMsg.load() && !Terminated()) {
    DeliverTask(false);
    FSendInitMsg.store(false);
  }
  while (FTickEvent->WaitFor(Interval()) == win::WAIT_TIMEOUT) {
    if (!DeliverTask(false) || Terminated()) break;
  }
  SetStatus(0);
}

void TEventThread::RunOnce() {
  SetStatus(3);
  if (Terminated() || StoppedBeforeRun()) return;
  if (FTickEvent->WaitFor(Interval()) == win::WAIT_TIMEOUT)
    DeliverTask(true);
  else
    SetStatus(0);
}

void TEventThread::Execute() {
  win::MSG msg;
  win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  // The task given at creation, read before the owner may start one itself: once
  // ready is set, an owner's start would otherwise be started a second time here.
  const int initialTask = Task();
  SetStatus(0);
  FThreadReady.store(true);
  Notify(EVENT_THREAD_READY_MSG);
  switch (initialTask) {
    case EVENT_THREAD_TASK_TICKING: StartTicking(); break;
    case EVENT_THREAD_TASK_PULSE: StartPulse(); break;
    case EVENT_THREAD_TASK_HELDBTN: StartHeldBtnTicking(); break;
    case EVENT_THREAD_TASK_BLINKING: StartBlinking(); break;
    case EVENT_THREAD_TASK_REFRESHING: StartRefreshing(); break;
    default: break;
  }
  while (!Terminated() && win::GetMessage(msg, 0, 0, 0)) {
    if (msg.message == EVENT_THREAD_RUN_REPEATING_MSG)
      RunRepeating();
    else if (msg.message == EVENT_THREAD_RUN_ONCE_MSG)
      RunOnce();
    win::DispatchMessage(msg);
  }
}
