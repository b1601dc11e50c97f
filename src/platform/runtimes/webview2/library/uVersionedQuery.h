#pragma once
// QueryInterface for an object whose interface versions form one chain (version 1,
// then 2 deriving from it, ...): it answers IUnknown and the versions its offer holds.
#include "platform/runtimes/webview2/library/uVersionOffer.h"

namespace webview2::runtime {

template <typename First, typename... Rest, typename Object>
[[nodiscard]] bool AnswerVersion(Object* aObject, const TVersionOffer& aOffer, std::int32_t aVersion, REFIID aIid,
                                 void** aOut) {
  if (aIid == First::kIid) {
    if (!aOffer.Answers(aVersion)) return false;
    auto* iface = static_cast<First*>(aObject);
    iface->AddRef();
    *aOut = iface;
    return true;
  }
  if constexpr (sizeof...(Rest) > 0) {
    return AnswerVersion<Rest...>(aObject, aOffer, aVersion + 1, aIid, aOut);
  } else {
    return false;
  }
}

// Versions lists the chain from version 1 on.
template <typename Version1, typename... Later, typename Object>
[[nodiscard]] HRESULT QueryVersioned(Object* aObject, const TVersionOffer& aOffer, REFIID aIid, void** aOut) {
  if (!aOut) return com::E_POINTER;
  *aOut = nullptr;
  if (aIid == IUnknown::kIid) {
    auto* unknown = static_cast<IUnknown*>(static_cast<Version1*>(aObject));
    unknown->AddRef();
    *aOut = unknown;
    return com::S_OK;
  }
  return AnswerVersion<Version1, Later...>(aObject, aOffer, 1, aIid, aOut) ? com::S_OK : com::E_NOINTERFACE;
}

}  // namespace webview2::runtime
