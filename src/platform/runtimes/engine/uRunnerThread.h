#pragma once
// A thread of the runtime that runs posted tasks one at a time, in the order of
// their due time and, at equal times, of posting. A task that is refused (the thread
// stops or never started) or still waiting when the thread stops is destroyed unrun:
// its destructor gives back what it holds.
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

class ITask {
 public:
  virtual ~ITask() = default;
  virtual void Run() = 0;
};

// A task running a function.
[[nodiscard]] std::unique_ptr<ITask> MakeTask(std::function<void()> aFunction);

class TRunnerThread : public std::enable_shared_from_this<TRunnerThread> {
 public:
  explicit TRunnerThread(QString aName);
  ~TRunnerThread();
  TRunnerThread(const TRunnerThread&) = delete;
  TRunnerThread& operator=(const TRunnerThread&) = delete;

  // Starts the thread and waits until it takes tasks; false when it cannot start.
  [[nodiscard]] bool Start();
  // Queues the task to run after aDelayMs (0 or less: at once, after those queued
  // before). False, with the task destroyed unrun, when the thread does not take tasks.
  [[nodiscard]] bool Post(std::unique_ptr<ITask> aTask, std::int64_t aDelayMs = 0);
  // Refuses further tasks, destroys the waiting ones unrun once the running one
  // ends, and waits for the thread to end (unless called on the thread itself).
  void Stop();

  [[nodiscard]] bool IsRunning() const;
  [[nodiscard]] bool BelongsToCurrentThread() const;
  [[nodiscard]] const QString& Name() const { return FName; }
  // The system's id of the thread (0 before it runs).
  [[nodiscard]] std::uint64_t PlatformThreadId() const { return FPlatformId.load(); }

  // The runner whose thread calls this, or null.
  [[nodiscard]] static std::shared_ptr<TRunnerThread> Current();

 private:
  using TClock = std::chrono::steady_clock;
  void Run();  // the thread's body

  const QString FName;
  mutable std::mutex FLock;  // guards FQueue, FSequence, FAccepting, FStarted
  std::condition_variable FWake;
  std::multimap<std::pair<TClock::time_point, std::uint64_t>, std::unique_ptr<ITask>> FQueue;
  std::uint64_t FSequence = 0;
  bool FAccepting = false;
  bool FStarted = false;
  std::atomic<std::uint64_t> FPlatformId{0};
  std::mutex FJoinLock;  // guards FThread (started, joined, detached); taken before FLock, never inside it
  std::thread FThread;
};

// Runs aFunction on the runner and waits for it; false when the runner refused it.
[[nodiscard]] bool RunAndWait(TRunnerThread& aRunner, std::function<void()> aFunction);

}  // namespace engine
