#pragma once
// A render host's view of the browser it serves: its identifier, whether it is a
// popup, and its one (main) frame. Navigation and the host are the browser process's:
// a render host has neither.
#include <memory>

#include "platform/runtimes/chromium/capi/cef_browser.h"
#include "platform/runtimes/chromium/renderhost/uHostFrame.h"

namespace cef {

// The browser (one reference) over the host's frame (a reference of its own is kept).
[[nodiscard]] cef_browser_t* NewHostBrowser(int aId, bool aPopup, cef_frame_t* aFrame,
                                            std::shared_ptr<THostFrameState> aState);
// After on_browser_destroyed: the browser answers as no longer valid.
void InvalidateHostBrowser(cef_browser_t* aBrowser);

}  // namespace cef
