#pragma once
// What the runtime keeps for the whole process: the host's message loops and the
// count of its live objects.
#include "platform/runtimes/com/uMessageLoops.h"

#include <atomic>
#include <cstdint>

namespace webview2::runtime {

void SetMessageLoops(com::IMessageLoops* aLoops);
// The installed loops, or nullptr.
[[nodiscard]] com::IMessageLoops* MessageLoops();

// A member of every runtime object: counts it while it lives.
class TLiveObject {
 public:
  TLiveObject();
  ~TLiveObject();
  TLiveObject(const TLiveObject&) = delete;
  TLiveObject& operator=(const TLiveObject&) = delete;
};
[[nodiscard]] std::int32_t LiveObjects();

}  // namespace webview2::runtime
