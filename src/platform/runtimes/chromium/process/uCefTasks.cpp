// Posted tasks, task runners, threads of the program's own and waitable events.
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/engine/uWaitableEvent.h"

namespace cef {
namespace {

// The program's task with the reference it came with: run once, released after
// running or, unrun, when the thread refuses it or stops first.
class TProgramTask final : public engine::ITask {
 public:
  explicit TProgramTask(cef_task_t* aTask) : FTask(aTask) {}
  ~TProgramTask() override { FTask->base.release(&FTask->base); }
  TProgramTask(const TProgramTask&) = delete;
  TProgramTask& operator=(const TProgramTask&) = delete;
  void Run() override {
    if (FTask->execute != nullptr) FTask->execute(FTask);
  }

 private:
  cef_task_t* FTask;
};

bool PostProgramTask(const std::shared_ptr<engine::TRunnerThread>& aRunner, cef_task_t* aTask, int64_t aDelayMs) {
  if (aTask == nullptr) return false;
  auto task = std::make_unique<TProgramTask>(aTask);
  return aRunner && aRunner->Post(std::move(task), aDelayMs);
}

struct TTaskRunnerObject : TRefCounted<TTaskRunnerObject, TLedgerType::TaskRunner> {
  cef_task_runner_t FStruct{};
  std::atomic<int> FRefs{1};
  const std::weak_ptr<engine::TRunnerThread> FRunner;

  explicit TTaskRunnerObject(std::weak_ptr<engine::TRunnerThread> aRunner) : FRunner(std::move(aRunner)) {}

  void InstallMembers() {
    using T = TTaskRunnerObject;
    FStruct.is_same = &TThunk<&T::IsSame>::Callback;
    FStruct.belongs_to_current_thread = &TThunk<&T::BelongsToCurrentThread>::Callback;
    FStruct.belongs_to_thread = &TThunk<&T::BelongsToThread>::Callback;
    FStruct.post_task = &TThunk<&T::PostTask>::Callback;
    FStruct.post_delayed_task = &TThunk<&T::PostDelayedTask>::Callback;
  }
  int IsSame(cef_task_runner_t* aThat) {
    TAdopted that(aThat);
    if (aThat == nullptr) return 0;
    const auto mine = FRunner.lock();
    return mine && mine == reinterpret_cast<TTaskRunnerObject*>(aThat)->FRunner.lock() ? 1 : 0;
  }
  int BelongsToCurrentThread() {
    const auto mine = FRunner.lock();
    return mine && mine->BelongsToCurrentThread() ? 1 : 0;
  }
  int BelongsToThread(cef_thread_id_t aId) {
    const auto mine = FRunner.lock();
    return mine && mine == RuntimeThread(aId) ? 1 : 0;
  }
  int PostTask(cef_task_t* aTask) { return PostProgramTask(FRunner.lock(), aTask, 0) ? 1 : 0; }
  int PostDelayedTask(cef_task_t* aTask, int64_t aDelayMs) {
    return PostProgramTask(FRunner.lock(), aTask, aDelayMs) ? 1 : 0;
  }
};

cef_task_runner_t* NewTaskRunner(const std::shared_ptr<engine::TRunnerThread>& aRunner) {
  return aRunner ? TTaskRunnerObject::Create(aRunner) : nullptr;
}

// A thread of the program's own: it ends at stop or with its last reference.
struct TThreadObject : TRefCounted<TThreadObject, TLedgerType::Thread> {
  cef_thread_t FStruct{};
  std::atomic<int> FRefs{1};
  const std::shared_ptr<engine::TRunnerThread> FRunner;

  explicit TThreadObject(std::shared_ptr<engine::TRunnerThread> aRunner) : FRunner(std::move(aRunner)) {}
  ~TThreadObject() { FRunner->Stop(); }
  TThreadObject(const TThreadObject&) = delete;
  TThreadObject& operator=(const TThreadObject&) = delete;

  void InstallMembers() {
    using T = TThreadObject;
    FStruct.get_task_runner = &TThunk<&T::GetTaskRunner>::Callback;
    FStruct.get_platform_thread_id = &TThunk<&T::GetPlatformThreadId>::Callback;
    FStruct.stop = &TThunk<&T::Stop>::Callback;
    FStruct.is_running = &TThunk<&T::IsRunning>::Callback;
  }
  cef_task_runner_t* GetTaskRunner() { return NewTaskRunner(FRunner); }
  cef_platform_thread_id_t GetPlatformThreadId() { return FRunner->PlatformThreadId(); }
  void Stop() { FRunner->Stop(); }
  int IsRunning() { return FRunner->IsRunning() ? 1 : 0; }
};

struct TWaitableEventObject : TRefCounted<TWaitableEventObject, TLedgerType::WaitableEvent> {
  cef_waitable_event_t FStruct{};
  std::atomic<int> FRefs{1};
  engine::TWaitableEvent FEvent;

  TWaitableEventObject(bool aAutomaticReset, bool aInitiallySignaled) : FEvent(aAutomaticReset, aInitiallySignaled) {}

  void InstallMembers() {
    using T = TWaitableEventObject;
    FStruct.reset = &TThunk<&T::Reset>::Callback;
    FStruct.signal = &TThunk<&T::Signal>::Callback;
    FStruct.is_signaled = &TThunk<&T::IsSignaled>::Callback;
    FStruct.wait = &TThunk<&T::Wait>::Callback;
    FStruct.timed_wait = &TThunk<&T::TimedWait>::Callback;
  }
  void Reset() { FEvent.Reset(); }
  void Signal() { FEvent.Signal(); }
  int IsSignaled() { return FEvent.IsSignaled() ? 1 : 0; }
  void Wait() { FEvent.Wait(); }
  int TimedWait(int64_t aMaxMs) { return FEvent.TimedWait(aMaxMs) ? 1 : 0; }
};

}  // namespace
}  // namespace cef

using namespace cef;

CEF_EXPORT cef_task_runner_t* cef_task_runner_get_for_current_thread(void) {
  return NewTaskRunner(engine::TRunnerThread::Current());
}
CEF_EXPORT cef_task_runner_t* cef_task_runner_get_for_thread(cef_thread_id_t threadId) {
  return NewTaskRunner(RuntimeThread(threadId));
}
CEF_EXPORT int cef_currently_on(cef_thread_id_t threadId) { return CurrentlyOn(threadId) ? 1 : 0; }
CEF_EXPORT int cef_post_task(cef_thread_id_t threadId, cef_task_t* task) {
  return PostProgramTask(RuntimeThread(threadId), task, 0) ? 1 : 0;
}
CEF_EXPORT int cef_post_delayed_task(cef_thread_id_t threadId, cef_task_t* task, int64_t delay_ms) {
  return PostProgramTask(RuntimeThread(threadId), task, delay_ms) ? 1 : 0;
}
// The priority, message-loop type and COM mode have no meaning here; every thread of
// ours can be stopped.
CEF_EXPORT cef_thread_t* cef_thread_create(const cef_string_t* display_name, int, int, int, int) {
  QString name = ToQString(display_name);
  auto runner = std::make_shared<engine::TRunnerThread>(name.isEmpty() ? QStringLiteral("CefThread") : name);
  if (!runner->Start()) return nullptr;
  return TThreadObject::Create(std::move(runner));
}
CEF_EXPORT cef_waitable_event_t* cef_waitable_event_create(int automatic_reset, int initially_signaled) {
  return TWaitableEventObject::Create(automatic_reset != 0, initially_signaled != 0);
}
