#pragma once
// The window resolver the runtime library asks, over the window layer, for tests to
// install until the binding's own is there: a parent is a live window of the layer
// (a control's widget when it is one), and each window the library registers gets a
// message window of the layer as its handle, kept with its class, title and parent.
#include <QList>
#include <QString>

#include "platform/runtimes/chromium/capi/cef_test.h"

struct TRegisteredCefWindow {
  QString ClassName;
  QString Title;
  cef_window_handle_t Parent = 0;
  cef_window_handle_t Handle = 0;
};

// The resolver's record, for quill_cef_set_window_resolver.
[[nodiscard]] const quill_cef_window_resolver_t& TestWindowResolver();
// The windows registered so far, in order.
[[nodiscard]] QList<TRegisteredCefWindow> RegisteredCefWindows();
// Destroys the registered windows' handles and forgets them.
void ForgetRegisteredCefWindows();
