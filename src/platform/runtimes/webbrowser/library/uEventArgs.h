#pragma once
// An event's arguments, in order: a braced list cannot hold the move-only variants.
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

#include <utility>
#include <vector>

namespace webbrowser::runtime {

template <typename... Values>
[[nodiscard]] std::vector<TVariant> Args(Values&&... aValues) {
  std::vector<TVariant> args;
  args.reserve(sizeof...(Values));
  (args.push_back(std::forward<Values>(aValues)), ...);
  return args;
}

}  // namespace webbrowser::runtime
