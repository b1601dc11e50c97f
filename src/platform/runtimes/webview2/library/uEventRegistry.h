#pragma once
// The handlers registered for one event of one object. Each accepted handler holds
// one reference until its registration is removed or the registry (its object) dies;
// a refused registration takes none.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/library/uCallbackNotes.h"
#include "platform/runtimes/webview2/library/uValues.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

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

  // Calls each handler registered when the event is raised, in the order they came,
  // each held for its call even when another's call removes it.
  template <typename Call>
  void Raise(Call aCall) const {
    std::vector<com::TComPtr<Handler>> handlers;
    {
      const std::lock_guard guard(fLock);
      for (const auto& [token, handler] : fHandlers) handlers.push_back(handler);
    }
    for (const auto& handler : handlers) {
      NoteInvoked<Handler>();
      aCall(handler.Get());
    }
  }

  // Drops every registration (the object closes).
  void Clear() {
    std::map<std::int64_t, com::TComPtr<Handler>> dropped;
    const std::lock_guard guard(fLock);
    dropped.swap(fHandlers);
  }

 private:
  mutable std::mutex fLock;  // guards fHandlers
  std::map<std::int64_t, com::TComPtr<Handler>> fHandlers;
};

// An object's registration of aHandler, logged when it is accepted; refused (no
// reference taken) once the object has closed.
template <typename Handler>
[[nodiscard]] com::HRESULT RegisterHandler(bool aClosed, TEventRegistry<Handler>& aRegistry, const char* aObject,
                                           const char* aMember, Handler* aHandler,
                                           com::EventRegistrationToken* aToken) {
  if (aClosed) return com::kInvalidState;
  const com::HRESULT result = aRegistry.Add(aHandler, aToken);
  if (com::Succeeded(result)) RecordCall(aObject, aMember);
  return result;
}

template <typename Handler>
com::HRESULT UnregisterHandler(TEventRegistry<Handler>& aRegistry, const char* aObject, const char* aMember,
                               com::EventRegistrationToken aToken) {
  RecordCall(aObject, aMember);
  return aRegistry.Remove(aToken);
}

}  // namespace webview2::runtime
