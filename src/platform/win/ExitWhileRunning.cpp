#include "platform/win/ExitWhileRunning.h"

#include <cstdio>
#include <cstdlib>

namespace win {
namespace {

// std::_Exit and not _exit: the thread sanitizer's hook on _exit reports every thread
// not joined, and here the threads are left on purpose.
[[noreturn]] void EndAtOnce(int aStatus, void*) {
  std::fflush(nullptr);
  std::_Exit(aStatus);
}

// exit() runs the destructors of its own thread's thread_local objects first, before
// any exit handler and any static's destructor. A handler registered from there runs
// before every handler registered earlier, and on_exit's handler is told the status.
struct TExitWatch {
  int Guards = 0;
  ~TExitWatch() {
    if (Guards == 0) return;
    if (on_exit(EndAtOnce, nullptr) != 0) EndAtOnce(EXIT_FAILURE, nullptr);
  }
};
thread_local TExitWatch tWatch;

}  // namespace

TExitWhileRunningGuard::TExitWhileRunningGuard() { ++tWatch.Guards; }

TExitWhileRunningGuard::~TExitWhileRunningGuard() { --tWatch.Guards; }

}  // namespace win
