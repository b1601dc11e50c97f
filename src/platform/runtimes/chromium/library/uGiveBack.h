#pragma once
// Exports that keep nothing they are handed give back at once the reference that came
// with each counted structure.
#include "platform/runtimes/chromium/capi/cef_base.h"

namespace cef {

// Every counted structure begins with the counted base; null pointers are skipped.
template <class... TStructs>
void GiveBack(TStructs*... aStructs) {
  const auto one = [](cef_base_ref_counted_t* aBase) {
    if (aBase != nullptr) aBase->release(aBase);
  };
  (one(reinterpret_cast<cef_base_ref_counted_t*>(aStructs)), ...);
}

}  // namespace cef
