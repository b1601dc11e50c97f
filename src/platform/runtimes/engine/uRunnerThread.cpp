#include "platform/runtimes/engine/uRunnerThread.h"

#include <exception>
#include <vector>

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/runtimes/engine/uEngineLog.h"
#include "platform/runtimes/engine/uEngineWait.h"
#include "platform/runtimes/engine/uWaitableEvent.h"

namespace engine {
namespace {

class TFunctionTask final : public ITask {
 public:
  explicit TFunctionTask(std::function<void()> aFunction) : FFunction(std::move(aFunction)) {}
  void Run() override { FFunction(); }

 private:
  std::function<void()> FFunction;
};

// The runner of the running thread; the weak pointer lets Current() hand out a shared one.
thread_local std::weak_ptr<TRunnerThread> GCurrent;
// Set when a task let go of its runner's last owner: the runner is destroyed, and its
// thread's body must not touch it again.
thread_local bool GRunnerDestroyed = false;

}  // namespace

std::unique_ptr<ITask> MakeTask(std::function<void()> aFunction) {
  return std::make_unique<TFunctionTask>(std::move(aFunction));
}

TRunnerThread::TRunnerThread(QString aName) : FName(std::move(aName)) {}

TRunnerThread::~TRunnerThread() {
  Stop();
  const std::lock_guard join(FJoinLock);
  // Still joinable only when the last owner let go in a task, on the thread itself.
  if (FThread.joinable()) {
    FThread.detach();
    GRunnerDestroyed = true;
  }
}

bool TRunnerThread::Start() {
  TWaitableEvent running(false, false);
  {
    const std::lock_guard lock(FLock);
    if (FStarted) return FAccepting;
    FStarted = true;
  }
  const std::lock_guard join(FJoinLock);
  try {
    FThread = std::thread([this, self = weak_from_this(), &running] {
      GCurrent = self;
      FPlatformId.store(static_cast<std::uint64_t>(::syscall(SYS_gettid)));
      pthread_setname_np(pthread_self(), FName.left(15).toLocal8Bit().constData());
      {
        const std::lock_guard lock(FLock);
        FAccepting = true;
      }
      running.Signal();
      Run();
    });
  } catch (const std::system_error& e) {
    qCWarning(lcRuntimeEngine) << "cannot start the runtime thread" << FName << e.what();
    return false;
  }
  running.Wait();
  return true;
}

void TRunnerThread::Run() {
  const QString name = FName;  // for the log, also once the runner is gone
  std::unique_lock lock(FLock);
  while (FAccepting) {
    if (FQueue.empty()) {
      FWake.wait(lock);
      continue;
    }
    const auto first = FQueue.begin();
    if (first->first.first > TClock::now()) {
      (void)WaitUntil(FWake, lock, first->first.first);
      continue;
    }
    std::unique_ptr<ITask> task = std::move(first->second);
    FQueue.erase(first);
    lock.unlock();
    try {
      task->Run();
    } catch (const std::exception& e) {
      qCWarning(lcRuntimeEngine) << "a task on" << name << "failed:" << e.what();
    } catch (...) {
      qCWarning(lcRuntimeEngine) << "a task on" << name << "failed";
    }
    task.reset();  // what the task holds goes back before the next one runs
    // Its destructor dropped the waiting tasks unrun and left the thread to end.
    if (GRunnerDestroyed) return;
    lock.lock();
  }
  auto unrun = std::move(FQueue);
  FQueue.clear();
  lock.unlock();
  unrun.clear();  // destroyed unrun, outside the lock: their destructors may call out
  GCurrent.reset();
}

bool TRunnerThread::Post(std::unique_ptr<ITask> aTask, std::int64_t aDelayMs) {
  if (!aTask) return false;
  {
    const std::lock_guard lock(FLock);
    if (FAccepting) {
      const auto due = TClock::now() + std::chrono::milliseconds(aDelayMs > 0 ? aDelayMs : 0);
      FQueue.emplace(std::make_pair(due, FSequence++), std::move(aTask));
      FWake.notify_one();
      return true;
    }
  }
  aTask.reset();  // refused: destroyed here, outside the lock
  return false;
}

void TRunnerThread::Stop() {
  {
    const std::lock_guard lock(FLock);
    FAccepting = false;
    FWake.notify_one();
  }
  const std::lock_guard join(FJoinLock);
  if (FThread.joinable() && !BelongsToCurrentThread()) FThread.join();
}

bool TRunnerThread::IsRunning() const {
  const std::lock_guard lock(FLock);
  return FAccepting;
}

bool TRunnerThread::BelongsToCurrentThread() const {
  return FPlatformId.load() == static_cast<std::uint64_t>(::syscall(SYS_gettid));
}

std::shared_ptr<TRunnerThread> TRunnerThread::Current() { return GCurrent.lock(); }

bool RunAndWait(TRunnerThread& aRunner, std::function<void()> aFunction) {
  if (aRunner.BelongsToCurrentThread()) {
    aFunction();
    return true;
  }
  // Signalled when the task goes, after running or unrun; Ran tells which.
  struct TDone {
    TWaitableEvent Event{false, false};
    std::atomic<bool> Ran{false};
  };
  auto done = std::make_shared<TDone>();
  std::shared_ptr<void> signalWhenGone(nullptr, [done](void*) { done->Event.Signal(); });
  if (!aRunner.Post(MakeTask([function = std::move(aFunction), done, signal = std::move(signalWhenGone)] {
        function();
        done->Ran = true;
      }))) {
    return false;
  }
  done->Event.Wait();
  return done->Ran.load();
}

}  // namespace engine
