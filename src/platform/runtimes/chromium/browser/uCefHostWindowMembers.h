#pragma once
// The host's window members: the browser window's handle, the opener's, whether a
// view hosts the browser (never for a browser made through the host's creation), and
// the keyboard focus.
#include "platform/runtimes/chromium/capi/cef_browser.h"

namespace cef {

void InstallHostWindowMembers(cef_browser_host_t& aHost);

}  // namespace cef
