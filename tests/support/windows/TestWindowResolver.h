#pragma once
// The window resolver a runtime library asks, over the window layer, for tests to
// install until the binding's own is there: a parent is a live window of the layer
// (a control's widget when it is one), and each window the library registers becomes
// a registered runtime window of the layer, kept here too with its class, title and
// parent.
#include <QList>
#include <QString>

#include "platform/runtimes/engine/uWindowResolver.h"

struct TRegisteredWindow {
  QString ClassName;
  QString Title;
  quill_window_handle_t Parent = 0;
  quill_window_handle_t Handle = 0;
};

// The resolver's record, for a library's resolver export.
[[nodiscard]] const quill_window_resolver_t& TestWindowResolver();
// The windows registered so far, in order.
[[nodiscard]] QList<TRegisteredWindow> RegisteredWindows();
// Destroys the registered windows' handles and forgets them.
void ForgetRegisteredWindows();
