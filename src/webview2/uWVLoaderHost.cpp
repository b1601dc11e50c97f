#include "webview2/uWVLoaderHost.h"

#include <atomic>

#include "platform/runtimes/host/uHostLoops.h"

com::IMessageLoops& WVMainThreadLoops() {
  // Lives to the end of the process: the runtime may still hold it while it closes.
  static host::TMainThreadLoops loops;
  return loops;
}

namespace {

// Set once by the window controls, read by the runtime; a lone pointer.
std::atomic<TWVWidgetOfWindow> GWidgetOfWindow{nullptr};

void* WidgetOfWindow(quill_window_handle_t aWindow) {
  const TWVWidgetOfWindow widgetOf = GWidgetOfWindow.load();
  return widgetOf != nullptr ? widgetOf(aWindow) : nullptr;
}

}  // namespace

const quill_window_resolver_t& WVWindowResolver() {
  static const quill_window_resolver_t resolver{&host::IsWindow, &host::RegisterWindow, &WidgetOfWindow,
                                                &host::RegisterWindowWithProc};
  return resolver;
}

void SetWVWidgetOfWindow(TWVWidgetOfWindow aWidgetOf) { GWidgetOfWindow.store(aWidgetOf); }
