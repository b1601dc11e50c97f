#pragma once
// The browser's, host's and frame's navigation members over the browser table's
// history: back, forward, reload, stop, loading an address or a request into a frame,
// and the history's entries.
#include "platform/runtimes/chromium/capi/cef_browser.h"

namespace cef {

void InstallBrowserNavigationMembers(cef_browser_t& aBrowser);
void InstallHostNavigationMembers(cef_browser_host_t& aHost);
void InstallFrameLoadMembers(cef_frame_t& aFrame);

}  // namespace cef
