#include "platform/win/Thread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <system_error>

#include "platform/win/LastError.h"
#include "platform/win/Messages.h"
#include "platform/win/PlatformLog.h"

namespace win {
namespace {
int NiceOf(TThreadPriority p) {
  switch (p) {
    case TThreadPriority::tpIdle: return 19;
    case TThreadPriority::tpLowest: return 10;
    case TThreadPriority::tpLower: return 5;
    case TThreadPriority::tpNormal: return 0;
    case TThreadPriority::tpHigher: return -5;
    case TThreadPriority::tpHighest: return -10;
    case TThreadPriority::tpTimeCritical: return -15;
  }
  return 0;
}
}  // namespace

TThread::TThread(bool createSuspended) : FThreadID(AllocateThreadId()) {
  if (!createSuspended) Start();
}

TThread::~TThread() {
  if (FStarted.load()) {
    Terminate();
    WaitFor();
  }
}

namespace {
std::atomic<int> gLiveThreads{0};
}  // namespace

int LiveThreadCount() { return gLiveThreads.load(); }

void TThread::Start() {
  if (FStarted.exchange(true)) return;
  gLiveThreads.fetch_add(1);
  try {
    FThread = std::thread([this] { Run(); });
  } catch (const std::exception&) {
    // Not started after all (no thread or no memory for one): WaitFor and the
    // destructor must not wait for a body that never runs. The caller decides what
    // a missing thread means.
    gLiveThreads.fetch_sub(1);
    FStarted.store(false);
    throw;
  }
}

void TThread::Terminate() {
  FTerminated.store(true);
  TerminatedSet();
}

DWORD TThread::WaitFor() {
  if (!FStarted.load()) return ReturnValue.load();
  if (GetCurrentThreadId() == FThreadID) {
    // A thread cannot wait for itself.
    SetLastError(ERROR_INVALID_PARAMETER);
    return ReturnValue.load();
  }
  WaitForSingleObject(FDone, INFINITE);
  std::call_once(FJoinOnce, [this] {
    if (FThread.joinable()) FThread.join();
  });
  return ReturnValue.load();
}

void TThread::SetPriority(TThreadPriority priority) {
  FPriority.store(priority);
  if (FLinuxTid.load() != 0) ApplyPriority();
}

void TThread::ApplyPriority() {
  // Per-thread nice values are a Linux property of the thread id.
  setpriority(PRIO_PROCESS, static_cast<id_t>(FLinuxTid.load()), NiceOf(FPriority.load()));
}

QString TThread::FatalException() const {
  std::lock_guard lock(FFatalLock);
  return FFatalException;
}

void TThread::DoTerminate() {
  if (OnTerminate) Synchronize([this] { OnTerminate(this); });
}

bool TThread::Synchronize(const std::function<void()>& method) { return RunOnMainThread(method); }

void TThread::Run() {
  AdoptThreadId(FThreadID);
  FLinuxTid.store(static_cast<int>(syscall(SYS_gettid)));
  if (FPriority.load() != TThreadPriority::tpNormal) ApplyPriority();
  auto recordFatal = [this](const QString& text) {
    qCWarning(lcPlatform).noquote() << "thread" << FThreadID << "ended by an exception:" << text;
    std::lock_guard lock(FFatalLock);
    FFatalException = text;
  };
  try {
    Execute();
  } catch (const std::exception& e) {
    recordFatal(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    recordFatal(QStringLiteral("unknown exception"));
  }
  try {
    DoTerminate();
  } catch (...) {
    // Nothing may leave the thread.
    qCWarning(lcPlatform).noquote() << "thread" << FThreadID << "failed in its end handler";
  }
  FFinished.store(true);
  gLiveThreads.fetch_sub(1);
  FDone.Signal();
}

}  // namespace win
