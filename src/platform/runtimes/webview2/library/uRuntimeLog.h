#pragma once
#include <QLoggingCategory>

namespace webview2::runtime {
// The runtime library's log: failures caught where a call enters the library.
Q_DECLARE_LOGGING_CATEGORY(lcRuntime)
}  // namespace webview2::runtime
