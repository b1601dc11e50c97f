#pragma once
// An exit() from inside the program's run ends the process at once. Qt's X platform
// calls exit(1) on the thread of the event loop when the connection to the X server
// breaks; an ordinary exit would then destroy the statics of the program and of the
// browser runtimes while their threads still use them. While a guard lives, such an
// exit on the guard's thread flushes the C streams and ends the process with the
// status asked, running no destructor and no exit handler. The settings and the
// databases need none: they are safe through their own commits. The program's own
// end, once the guard has gone and its threads have stopped, runs as usual.
namespace win {

class TExitWhileRunningGuard {
 public:
  TExitWhileRunningGuard();
  ~TExitWhileRunningGuard();
  TExitWhileRunningGuard(const TExitWhileRunningGuard&) = delete;
  TExitWhileRunningGuard& operator=(const TExitWhileRunningGuard&) = delete;
};

}  // namespace win
