#pragma once
// What a browser gets besides its structures when it is made: its native windows and
// its render host (told of the browser's extra information), and what goes again at
// its close.
#include <memory>

#include "platform/runtimes/chromium/browser/uCefBrowserWindows.h"
#include "platform/runtimes/chromium/capi/cef_values.h"

namespace cef {

struct TBrowserStart {
  TBrowserWindowRequest Window;  // no window by default
  std::shared_ptr<cef_dictionary_value_t> ExtraInfo;  // one reference, or null
};

// On the UI thread, once the browser is in the table: false (nothing left behind) when
// its windows cannot be made.
[[nodiscard]] bool StartBrowserSides(int aBrowser, const TBrowserStart& aStart);
// At the close: the render host is told and closed, the windows go, loads stop.
void EndBrowserSides(int aBrowser);

}  // namespace cef
