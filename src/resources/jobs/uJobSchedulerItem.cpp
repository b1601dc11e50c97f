#include "resources/jobs/uJobSchedulerItem.h"

#include <QDeadlineTimer>
#include <system_error>

#include "platform/win/Messages.h"
#include "platform/win/Waitable.h"
#include "resources/elements/uResourcesLog.h"

namespace {
// How long a re-timed job waits for its timer to acknowledge the stop before the
// restart: the timer answers within one wake-up, so this only bounds a stuck one.
constexpr int kRestartWaitMs = 2000;
}  // namespace

bool IsOneShotJobType(quint8 aItemType) {
  switch (aItemType) {
    case JOB_TYPE_TLD:
    case JOB_TYPE_VERSION:
    case JOB_TYPE_SNTP:
    case JOB_TYPE_YANDEX_LOOKUP:
    case JOB_TYPE_ADD_PHISHTANK_JOBS:
    case JOB_TYPE_ADD_EMAIL_JOBS:
    case JOB_TYPE_ADD_FEEDS_JOBS:
    case JOB_TYPE_ADD_NNTP_JOBS: return true;
    default: return false;
  }
}

TJobSchedulerItem::TJobSchedulerItem(int aID, win::DWORD aManagerThreadID, quint32 aInterval, quint8 aItemType)
    : FManagerThreadID(aManagerThreadID), FInterval(aInterval), FID(aID), FItemType(aItemType) {}

TJobSchedulerItem::~TJobSchedulerItem() {
  TerminateThread();
  FThreadID = 0;
  if (!FThread) return;
  while (win::WaitForSingleObject(FThread->Handle(), kJobStopRetryMs) == win::WAIT_TIMEOUT) FThread->StopTimer();
  FThread->WaitFor();
  FThread.reset();
}

void TJobSchedulerItem::AfterConstruction() {
  auto thread = std::make_unique<TEventThread>(EVENT_THREAD_TASK_NONE);
  thread->SetPriority(win::TThreadPriority::tpLowest);
  thread->SetInterval(FInterval);
  thread->SetSendInitMsg(true);
  thread->SetDstThreadID(FManagerThreadID);
  try {
    thread->Start();
  } catch (const std::system_error& E) {
    // A job without its timer never runs; the list keeps it until it is removed.
    qCWarning(lcResources).noquote() << "the timer of job" << FID << "could not be started:" << E.what();
    return;
  }
  FThreadID = thread->ThreadID();
  FThread = std::move(thread);
}

bool TJobSchedulerItem::StartTimerNow() {
  if (!FThread) return false;
  return IsOneShotJobType(FItemType) ? FThread->StartPulse() : FThread->StartTicking();
}

void TJobSchedulerItem::StartTimer() { StartTimerNow(); }

void TJobSchedulerItem::TerminateThread() {
  if (!FThread || FThreadID == 0) return;
  FThread->Terminate();
  FThread->StopTimer();
  win::PostThreadMessage(FThreadID, win::WM_QUIT, 0, 0);
}

void TJobSchedulerItem::StopTimer() {
  if (FThread) FThread->StopTimer();
}

win::TWaitable* TJobSchedulerItem::ThreadHandle() const { return FThread ? &FThread->Handle() : nullptr; }

void TJobSchedulerItem::SetInterval(quint32 aValue) {
  if (aValue == FInterval || !FThread) return;
  FInterval = aValue;
  FThread->SetInterval(aValue);
  FThread->SetSendInitMsg(true);
  // The timer refuses a start until it has seen the stop; stop and try again until
  // it takes the start, instead of losing the restart. A timer that is not ready
  // yet starts on its ready message.
  const QDeadlineTimer deadline(kRestartWaitMs);
  do {
    FThread->StopTimer();
    if (StartTimerNow()) return;
    win::Sleep(1);
  } while (FThread->ThreadReady() && !FThread->Terminated() && !deadline.hasExpired());
}
