#pragma once
// The handlers registered for one event of one object. Each accepted handler holds
// one reference until its registration is removed or the registry (its object) dies;
// a refused registration takes none.
#include "platform/runtimes/com/uUnknown.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

namespace webview2::runtime {

// Tokens are unique in the process, so a token of one event never removes another's.
[[nodiscard]] inline std::int64_t NextEventToken() {
  static std::atomic<std::int64_t> next{0};
  return ++next;
}

template <typename Handler>
class TEventRegistry {
 public:
  [[nodiscard]] com::HRESULT Add(Handler* aHandler, com::EventRegistrationToken* aToken) {
    if (!aHandler || !aToken) return com::E_POINTER;
    const std::int64_t token = NextEventToken();
    {
      const std::lock_guard guard(fLock);
      fHandlers.emplace(token, com::TComPtr<Handler>::Retain(aHandler));
    }
    aToken->value = token;
    return com::S_OK;
  }

  // An unknown token is no error: removing twice is harmless.
  com::HRESULT Remove(com::EventRegistrationToken aToken) {
    com::TComPtr<Handler> removed;
    const std::lock_guard guard(fLock);
    if (auto found = fHandlers.find(aToken.value); found != fHandlers.end()) {
      removed = std::move(found->second);
      fHandlers.erase(found);
    }
    return com::S_OK;
  }

 private:
  mutable std::mutex fLock;  // guards fHandlers
  std::map<std::int64_t, com::TComPtr<Handler>> fHandlers;
};

}  // namespace webview2::runtime
