/*
 * Keeps one runner thread for each started runtime thread id and routes tasks to them by id.
 * StartRuntimeThreads fills a table that lookups read under one lock. CurrentlyOn and PostToThread
 * both go through RuntimeThread, so an id that is out of range, not started or already taken out
 * for stopping gives false.
 */
#include "platform/runtimes/chromium/process/uCefThreads.h"

#include <array>
#include <mutex>
#include <vector>

namespace cef {
namespace {

// The ids index the table directly, so TID_RENDERER has to stay the highest one: an id above it is
// skipped at start and refused by lookups.
constexpr int CThreadCount = TID_RENDERER + 1;

const char* ThreadName(cef_thread_id_t aId) {
  switch (aId) {
    case TID_UI: return "CefUI";
    case TID_FILE_BACKGROUND: return "CefFileBg";
    case TID_FILE_USER_VISIBLE: return "CefFileVisible";
    case TID_FILE_USER_BLOCKING: return "CefFileBlocking";
    case TID_PROCESS_LAUNCHER: return "CefLauncher";
    case TID_IO: return "CefIO";
    case TID_RENDERER: return "CefRenderer";
  }
  return "Cef";
}

std::mutex GThreadsLock;  // guards GThreads
std::array<std::shared_ptr<engine::TRunnerThread>, CThreadCount> GThreads;

}  // namespace

bool StartRuntimeThreads(std::initializer_list<cef_thread_id_t> aIds) {
  std::vector<std::shared_ptr<engine::TRunnerThread>> started;
  for (const cef_thread_id_t id : aIds) {
    if (id < 0 || id >= CThreadCount) continue;
    auto runner = std::make_shared<engine::TRunnerThread>(QString::fromLatin1(ThreadName(id)));
    if (!runner->Start()) {
      for (const auto& other : started) other->Stop();
      return false;
    }
    started.push_back(runner);
    const std::lock_guard lock(GThreadsLock);
    GThreads[id] = std::move(runner);
  }
  return true;
}

void StopRuntimeThreads() {
  std::array<std::shared_ptr<engine::TRunnerThread>, CThreadCount> stopping;
  {
    // Only the swap happens under the lock. Stop runs after it, so a task still running can call
    // RuntimeThread meanwhile: it gets null instead of waiting for the lock.
    const std::lock_guard lock(GThreadsLock);
    stopping.swap(GThreads);
  }
  // A task posting to a thread that stops later is released unrun there.
  for (const auto& runner : stopping) {
    if (runner) runner->Stop();
  }
}

std::shared_ptr<engine::TRunnerThread> RuntimeThread(cef_thread_id_t aId) {
  if (aId < 0 || aId >= CThreadCount) return nullptr;
  const std::lock_guard lock(GThreadsLock);
  return GThreads[aId];
}

bool CurrentlyOn(cef_thread_id_t aId) {
  const auto runner = RuntimeThread(aId);
  return runner && runner->BelongsToCurrentThread();
}

bool PostToThread(cef_thread_id_t aId, std::function<void()> aFunction, std::int64_t aDelayMs) {
  const auto runner = RuntimeThread(aId);
  return runner && runner->Post(engine::MakeTask(std::move(aFunction)), aDelayMs);
}

}  // namespace cef
