// The one Views export that the test variant of the library leaves out, so that a
// test can load a library missing exactly one export.
#include "platform/runtimes/chromium/browser/uCefViews.h"
#include "platform/runtimes/chromium/capi/cef_exports.h"

CEF_EXPORT cef_window_t* cef_window_create_top_level(cef_window_delegate_t* delegate) {
  return cef::CreateTopLevelWindow(delegate);
}
