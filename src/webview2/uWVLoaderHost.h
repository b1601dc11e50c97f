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
// registered runtime windows. A parent's widget is what the widget lookup below
// gives, none while no lookup is set.
[[nodiscard]] const quill_window_resolver_t& WVWindowResolver();

// The widget (a QWidget*) behind a window of the window layer, or null. The window
// controls browsers are created in set it (this library has no widgets of its own);
// the runtime asks it on the main thread.
using TWVWidgetOfWindow = void* (*)(quill_window_handle_t aWindow);
void SetWVWidgetOfWindow(TWVWidgetOfWindow aWidgetOf);
