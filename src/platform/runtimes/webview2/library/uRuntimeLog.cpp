#include "platform/runtimes/webview2/library/uRuntimeLog.h"

namespace webview2::runtime {
Q_LOGGING_CATEGORY(lcRuntime, "quill.webview2.runtime")
}  // namespace webview2::runtime
