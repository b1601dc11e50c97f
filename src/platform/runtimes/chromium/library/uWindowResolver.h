#pragma once
// The window resolver the binding installed (every member null when none is).
#include "platform/runtimes/chromium/capi/cef_test.h"

namespace cef {

[[nodiscard]] quill_window_resolver_t WindowResolver();

}  // namespace cef
