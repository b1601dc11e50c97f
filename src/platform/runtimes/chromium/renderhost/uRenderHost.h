#pragma once
// The render host: what a render process of the runtime is in our stand-in. It runs
// in a child of our own executable started with "--type=renderer", talks to the
// browser process over the inherited channel, calls the app's render-process
// handler on its renderer thread, and ends at once when the channel closes.
#include <QStringList>

#include "platform/runtimes/chromium/capi/cef_app.h"

namespace cef {

// Runs the host until its channel closes; the process's exit code (0, or 1 without
// a channel). aApp stays the caller's.
[[nodiscard]] int RunRenderHost(const QStringList& aArguments, cef_app_t* aApp);

}  // namespace cef
