#pragma once
// A render host's frame: its DOM snapshot, its script context, and the way back to
// the browser process.
#include <functional>
#include <memory>
#include <mutex>

#include "platform/runtimes/chromium/capi/cef_browser.h"
#include "platform/runtimes/chromium/capi/cef_process_message.h"
#include "platform/runtimes/chromium/renderhost/uHostDom.h"

namespace cef {

struct THostFrameState {
  std::mutex Lock;  // guards Tree, Context, Browser and Send
  std::shared_ptr<TDomTree> Tree;
  struct _cef_v8context_t* Context = nullptr;  // one reference of the state's, or null
  // The browser the host serves (one reference of the state's), from its creation to
  // its destruction; null before and after.
  cef_browser_t* Browser = nullptr;
  // Sends a message to the browser process (takes over its reference); false
  // without a live channel. Empty once the host ends.
  std::function<bool(cef_process_message_t*)> Send;
};

// The frame (one reference) over the state.
[[nodiscard]] cef_frame_t* NewHostFrame(std::shared_ptr<THostFrameState> aState);

}  // namespace cef
