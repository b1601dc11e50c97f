#pragma once
// The browser, host and frame structures the runtime hands out: each reads the
// backend's browser table by identifier, so none keeps another alive.
#include "platform/runtimes/chromium/capi/cef_browser.h"

namespace cef {

[[nodiscard]] cef_browser_t* NewBrowser(int aBrowser);
[[nodiscard]] cef_browser_host_t* NewBrowserHost(int aBrowser);
[[nodiscard]] cef_frame_t* NewFrame(int aBrowser, int64_t aFrame);

}  // namespace cef
