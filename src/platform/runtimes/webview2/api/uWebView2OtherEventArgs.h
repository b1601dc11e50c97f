#pragma once
// The arguments of the remaining events a page, a controller and an environment
// raise: script dialogs, permissions, certificates and logins asked for, responses
// received, keys and focus moves, and the browser process's exit. The binding hands
// each to its owner unread, so they carry only the base interface.
#include "platform/runtimes/webview2/api/uWebView2Types.h"

namespace webview2 {

#define QUILL_WEBVIEW2_OPAQUE_ARGS(Name, Number)                 \
  class ICoreWebView2##Name##EventArgs : public IUnknown {       \
   public:                                                       \
    static constexpr com::IID kIid = InterfaceId(Number);        \
                                                                 \
   protected:                                                    \
    ~ICoreWebView2##Name##EventArgs() = default;                 \
  };
QUILL_WEBVIEW2_OPAQUE_ARGS(ScriptDialogOpening, 151)
QUILL_WEBVIEW2_OPAQUE_ARGS(PermissionRequested, 152)
QUILL_WEBVIEW2_OPAQUE_ARGS(ClientCertificateRequested, 153)
QUILL_WEBVIEW2_OPAQUE_ARGS(BasicAuthenticationRequested, 154)
QUILL_WEBVIEW2_OPAQUE_ARGS(ServerCertificateErrorDetected, 155)
QUILL_WEBVIEW2_OPAQUE_ARGS(WebResourceResponseReceived, 156)
QUILL_WEBVIEW2_OPAQUE_ARGS(AcceleratorKeyPressed, 157)
QUILL_WEBVIEW2_OPAQUE_ARGS(MoveFocusRequested, 158)
QUILL_WEBVIEW2_OPAQUE_ARGS(BrowserProcessExited, 159)
#undef QUILL_WEBVIEW2_OPAQUE_ARGS

}  // namespace webview2
