#pragma once
// Emptying the control's URL cache and URL history, which belong to the whole
// process: shared by the browser wrapper and the tab's worker thread, and safe on
// any thread once the control's library is open.
#include <functional>

namespace trident {

enum class TUrlCacheWalk {
  Cleared,  // the cache had entries; each was asked to go (a failing one is left)
  Empty,    // there was nothing to delete
  Failed,   // the library is missing or the enumeration failed
};

// Deletes every entry of the URL cache; the walk ends early when aStop answers true.
[[nodiscard]] TUrlCacheWalk DeleteUrlCacheEntries(const std::function<bool()>& aStop = {});
// Clears the URL history; false when the history object cannot be had or refuses.
[[nodiscard]] bool ClearUrlHistory();

}  // namespace trident
