#pragma once
// The end of the user's session as the program hears of it: SIGTERM (what a
// session manager, systemd or `kill` send before they end a process) and SIGINT
// (Ctrl+C in the terminal that started it) turned into a call on the thread that
// runs the Qt event loop, where it can close the program in order. What Windows's
// WM_QUERYENDSESSION was.
#include <functional>
#include <memory>

class QSocketNotifier;

namespace win {

class TSessionEndWatch {
 public:
  // Installs the signal handler; the callback runs once per signal, on the
  // event loop's thread. Null when the handler cannot be installed.
  static std::unique_ptr<TSessionEndWatch> Install(std::function<void()> aOnSessionEnd);
  struct PassKey {
    explicit PassKey() = default;
  };
  TSessionEndWatch(PassKey, std::function<void()> aOnSessionEnd);
  // Gives both signals their default action back.
  ~TSessionEndWatch();
  TSessionEndWatch(const TSessionEndWatch&) = delete;
  TSessionEndWatch& operator=(const TSessionEndWatch&) = delete;

 private:
  std::function<void()> FOnSessionEnd;
  std::unique_ptr<QSocketNotifier> FNotifier;
};

}  // namespace win
