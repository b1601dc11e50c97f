#pragma once
// How a runtime object answers later: a task posted to the message loop of the thread
// that owns the object, run there only while the object still lives, and holding the
// object for as long as it runs (a handler may drop the last reference inside).
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace webview2::runtime {

class TDelivery {
 public:
  explicit TDelivery(std::uint64_t aOwner) : fOwner(aOwner) {}

  [[nodiscard]] std::uint64_t Owner() const { return fOwner; }

  // False, the task dropped unrun, when there are no loops or the owner's has gone.
  template <typename Object, typename Task>
  bool Later(Object* aSelf, Task aTask) {
    com::IMessageLoops* loops = MessageLoops();
    if (!loops) return false;
    return loops->Post(fOwner, [alive = std::weak_ptr<int>(fAlive), aSelf, task = std::move(aTask)]() mutable {
      if (alive.expired()) return;
      const auto hold = com::TComPtr<Object>::Retain(aSelf);
      task();
    });
  }

 private:
  const std::uint64_t fOwner;
  // Expires with the object, so that its late tasks do nothing.
  const std::shared_ptr<int> fAlive = std::make_shared<int>(0);
};

}  // namespace webview2::runtime
