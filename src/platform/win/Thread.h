#pragma once
// The thread class the program's workers derive from: created suspended, started
// by its owner, asked to stop with Terminate, waited for with WaitFor, and able to
// run a call on the main thread (Synchronize). The owner always frees its thread;
// a thread never frees itself.
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/win/Waitable.h"
#include "platform/win/WinTypes.h"

namespace win {

enum class TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

class TThread {
 public:
  explicit TThread(bool createSuspended = true);
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;
  // Joins a thread that still runs. A descendant whose Execute uses its own members
  // stops the thread in its own destructor, before those members go.
  virtual ~TThread();

  void Start();
  void Terminate();
  bool Terminated() const { return FTerminated.load(); }
  // Waits until Execute and DoTerminate have ended and returns ReturnValue. On the
  // main thread the wait keeps serving Synchronize calls and sent messages.
  DWORD WaitFor();
  bool Started() const { return FStarted.load(); }
  bool Finished() const { return FFinished.load(); }
  // Known before the thread starts, so an owner can post to it right after Start.
  DWORD ThreadID() const { return FThreadID; }
  TThreadPriority Priority() const { return FPriority.load(); }
  // Mapped to the thread's nice value; best effort (raising needs privileges).
  void SetPriority(TThreadPriority priority);
  // Signalled when the thread has ended.
  TWaitable& Handle() { return FDone; }
  // Text of an exception that ended Execute; empty when none did.
  QString FatalException() const;

  // Runs on the main thread (through Synchronize) when the thread ends.
  std::function<void(TThread*)> OnTerminate;
  std::atomic<DWORD> ReturnValue{0};

 protected:
  virtual void Execute() = 0;
  // Runs on the worker after Execute: calls OnTerminate on the main thread.
  virtual void DoTerminate();
  // Runs on the thread that called Terminate, right after the flag was set.
  virtual void TerminatedSet() {}
  // Runs method on the main thread and waits for it; false when it could not run or
  // threw (the exception is caught on the main thread).
  bool Synchronize(const std::function<void()>& method);

 private:
  void Run();
  void ApplyPriority();

  const DWORD FThreadID;
  std::atomic<bool> FTerminated{false};
  std::atomic<bool> FStarted{false};
  std::atomic<bool> FFinished{false};
  std::atomic<TThreadPriority> FPriority{TThreadPriority::tpNormal};
  std::atomic<int> FLinuxTid{0};
  TOnceSignal FDone;
  std::thread FThread;
  std::once_flag FJoinOnce;
  mutable std::mutex FFatalLock;
  QString FFatalException;
};

// Threads of this class that were started and have not ended yet (their
// Execute and DoTerminate still to finish); a program that stops its workers
// before it exits sees 0 here.
int LiveThreadCount();

}  // namespace win
