#pragma once
// Members of the runtime's browser, host and frame structures written as free
// functions: TBoundary makes one a C member where nothing escapes into the caller's
// C code, and the identifiers of the browser and frame are read through the
// structure's own members, so a member needs no access to the object behind it.
#include <exception>
#include <type_traits>

#include "platform/runtimes/chromium/capi/cef_browser.h"
#include "platform/runtimes/chromium/data/uCefLog.h"

namespace cef {

template <auto Function>
struct TBoundary;

template <class TResult, class TSelf, class... TArgs, TResult (*Function)(TSelf*, TArgs...)>
struct TBoundary<Function> {
  static TResult CEF_CALLBACK Callback(TSelf* aSelf, TArgs... aArgs) {
    try {
      return Function(aSelf, aArgs...);
    } catch (const std::exception& e) {
      qCWarning(lcRuntimeChromium) << "runtime member failed:" << e.what();
    } catch (...) {
      qCWarning(lcRuntimeChromium) << "runtime member failed";
    }
    if constexpr (!std::is_void_v<TResult>) return TResult{};
  }
};

// The browser a structure belongs to, or 0 once it is closed.
[[nodiscard]] inline int BrowserIdOf(cef_browser_t* aBrowser) {
  return aBrowser != nullptr ? aBrowser->get_identifier(aBrowser) : 0;
}
[[nodiscard]] inline int BrowserIdOf(cef_browser_host_t* aHost) {
  cef_browser_t* browser = aHost->get_browser(aHost);
  const int id = BrowserIdOf(browser);
  if (browser != nullptr) browser->base.release(&browser->base);
  return id;
}
[[nodiscard]] inline int BrowserIdOf(cef_frame_t* aFrame) {
  cef_browser_t* browser = aFrame->get_browser(aFrame);
  const int id = BrowserIdOf(browser);
  if (browser != nullptr) browser->base.release(&browser->base);
  return id;
}

}  // namespace cef
