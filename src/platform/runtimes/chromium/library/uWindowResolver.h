#pragma once
// The window resolver the binding installed (every member null when none is).
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "platform/runtimes/engine/uWindowResolverSlot.h"

namespace cef {

[[nodiscard]] quill_window_resolver_t WindowResolver();
// Where it is kept, for a backend that registers windows of its own.
[[nodiscard]] const engine::TWindowResolverSlot& WindowResolverSlot();

}  // namespace cef
