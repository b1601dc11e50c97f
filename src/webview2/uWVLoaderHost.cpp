#include "webview2/uWVLoaderHost.h"

#include "platform/runtimes/host/uHostLoops.h"

com::IMessageLoops& WVMainThreadLoops() {
  // Lives to the end of the process: the runtime may still hold it while it closes.
  static host::TMainThreadLoops loops;
  return loops;
}

const quill_window_resolver_t& WVWindowResolver() {
  // No widget of a handle yet: the browser's window parent (with its widget) comes
  // with the browser component.
  static const quill_window_resolver_t resolver{&host::IsWindow, &host::RegisterWindow, nullptr,
                                                &host::RegisterWindowWithProc};
  return resolver;
}
