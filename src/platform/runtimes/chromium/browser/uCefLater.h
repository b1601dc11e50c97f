#pragma once
// The answer of a browser, host or frame member whose engine side later work builds:
// it gives back every counted structure it was handed and answers its type's zero.
#include <type_traits>

#include "platform/runtimes/chromium/capi/cef_base.h"

namespace cef {

template <class TArgument>
void GiveBackArgument(TArgument aArgument) {
  if constexpr (std::is_pointer_v<TArgument> && !std::is_const_v<std::remove_pointer_t<TArgument>> &&
                std::is_class_v<std::remove_pointer_t<TArgument>>) {
    if constexpr (requires { aArgument->base.release; }) {
      if (aArgument != nullptr) aArgument->base.release(&aArgument->base);
    }
  }
}

template <class TPointer>
struct TLater;

template <class TResult, class TSelf, class... TArguments>
struct TLater<TResult(CEF_CALLBACK*)(TSelf*, TArguments...)> {
  static TResult CEF_CALLBACK Call(TSelf*, TArguments... aArguments) {
    (GiveBackArgument(aArguments), ...);
    if constexpr (!std::is_void_v<TResult>) return TResult{};
  }
};

// Sets a member to its later answer.
template <class TPointer>
void SetLater(TPointer& aMember) {
  aMember = &TLater<TPointer>::Call;
}

}  // namespace cef
