#pragma once
// Failures a test makes the runtime give: a failing environment or controller
// creation (the code reaches the creation's handler), a controller whose core web
// view is withheld and a core web view whose settings are withheld (the getter gives
// the code and no object). Each injected failure is taken by the next object of its
// kind and then gone.
#include "platform/runtimes/webview2/api/uWebView2Test.h"

#include <optional>

namespace webview2::runtime {

// False for no such site.
[[nodiscard]] bool InjectFailure(std::int32_t aSite, HRESULT aCode);
// The failure injected at the site, taken away; nothing when none is.
[[nodiscard]] std::optional<HRESULT> TakeFailure(TFailureSite aSite);
void ForgetFailures();

}  // namespace webview2::runtime
