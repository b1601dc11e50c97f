#pragma once
// How the control answers later: a task posted to the message loop of the thread that
// made it, run there only while the control still lives, and holding it while it
// runs (a handler may drop the last reference inside).
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webbrowser/library/uRuntime.h"

#include <cstdint>
#include <exception>
#include <memory>

namespace webbrowser::runtime {

class TLater {
 public:
  explicit TLater(std::uint64_t aOwner) : fOwner(aOwner) {}

  // False, the task dropped unrun, when there are no loops or the owner's has gone.
  template <typename Object, typename Task>
  bool Post(Object* aSelf, Task aTask) {
    com::IMessageLoops* loops = MessageLoops();
    if (!loops || fOwner == 0) return false;
    return loops->Post(fOwner, [alive = std::weak_ptr<int>(fAlive), aSelf, task = std::move(aTask)]() mutable {
      if (alive.expired()) return;
      const auto hold = com::TComPtr<Object>::Retain(aSelf);
      // The loop is the host's: nothing thrown by a handler the task calls may reach it.
      try {
        task();
      } catch (const std::exception& aError) {
        qCWarning(lcWebBrowser, "a task of the control: %s", aError.what());
      } catch (...) {
        qCWarning(lcWebBrowser, "a task of the control: an unknown exception");
      }
    });
  }

 private:
  const std::uint64_t fOwner;
  // Expires with the object, so that its late tasks do nothing.
  const std::shared_ptr<int> fAlive = std::make_shared<int>(0);
};

}  // namespace webbrowser::runtime
