#pragma once
// What the runtime keeps for the whole process: the host's message loops, and the
// scripted library's state (live objects, the call log, the pages it serves).
#include "platform/runtimes/com/uMessageLoops.h"
#include "platform/runtimes/engine/uRuntimeState.h"

namespace webview2::runtime {

void SetMessageLoops(com::IMessageLoops* aLoops);
// The installed loops, or nullptr.
[[nodiscard]] com::IMessageLoops* MessageLoops();

using engine::CallLog;
using engine::LiveObjects;
using engine::Pages;
using engine::SetPages;
using engine::TLiveObject;

}  // namespace webview2::runtime
