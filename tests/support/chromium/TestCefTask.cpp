/*
 * Installs a C entry point that finds the C++ task behind the runtime's structure and runs it;
 * Execute calls the body first and then records thread and count, so a woken waiter knows the body
 * has returned.
 */
#include "support/chromium/TestCefTask.h"

#include <chrono>

namespace {

void CEF_CALLBACK TestTaskExecute(cef_task_t* aSelf) {
  if (auto* task = TCefBaseRefCountedOwn::ObjectAs<TTestCefTask>(aSelf)) task->Execute();
}

}  // namespace

TTestCefTask::TTestCefTask(std::function<void()> aBody)
    : TCefBaseRefCountedOwn(sizeof(cef_task_t)), FBody(std::move(aBody)) {
  Data<cef_task_t>()->execute = TestTaskExecute;
}

void TTestCefTask::Execute() {
  if (FBody) FBody();
  {
    // Counting under the waiter's lock keeps the change from falling between its check and its
    // sleep, where the notification would be missed.
    const std::lock_guard lock(FLock);
    FThread = std::this_thread::get_id();
    FRuns.fetch_add(1);
  }
  FRan.notify_all();
}

std::thread::id TTestCefTask::Thread() const {
  const std::lock_guard lock(FLock);
  return FThread;
}

bool TTestCefTask::WaitForRun() const {
  std::unique_lock lock(FLock);
  return FRan.wait_for(lock, std::chrono::seconds(5), [this] { return FRuns.load() > 0; });
}
