#pragma once
// Which interface versions the runtime's objects answer: data, per object kind, so
// that a binding's "the chain stops at the first missing version" can be tried.
#include "platform/runtimes/webview2/api/uWebView2Test.h"

#include <cstdint>

namespace webview2::runtime {

struct TVersionOffer {
  std::int32_t highest = 1;
  std::int32_t missing = 0;  // 0: none

  [[nodiscard]] bool Answers(std::int32_t aVersion) const {
    return aVersion >= 1 && aVersion <= highest && aVersion != missing;
  }
};

// The highest version the runtime knows of the kind; 0 for no such kind.
[[nodiscard]] std::int32_t HighestVersionOf(TVersionedKind aKind);
// What objects of the kind made now answer.
[[nodiscard]] TVersionOffer CurrentOffer(TVersionedKind aKind);
// False, nothing changed, for a kind or numbers out of range.
[[nodiscard]] bool SetOffer(std::int32_t aKind, std::int32_t aHighest, std::int32_t aMissing);
void ResetOffers();

}  // namespace webview2::runtime
