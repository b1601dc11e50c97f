#pragma once
// What the loader hands the runtime library right after binding its entry points:
// the message loop of the main thread, from which the runtime answers every request
// later, and the window-handle resolver over the window layer. Both live to the end
// of the process; the loader takes them back before it frees the library.
#include "platform/runtimes/com/uMessageLoops.h"
#include "platform/runtimes/engine/uWindowResolver.h"

// The main thread's loop; other threads have none (the loader and every WebView2
// browser live on the main thread).
[[nodiscard]] com::IMessageLoops& WVMainThreadLoops();
// Parents are live windows of the window layer; the runtime's windows become its
// registered runtime windows.
[[nodiscard]] const quill_window_resolver_t& WVWindowResolver();
