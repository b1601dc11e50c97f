#include "platform/runtimes/chromium/browser/uCefHostWindowMembers.h"

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefBrowserWindows.h"
#include "platform/runtimes/chromium/browser/uCefMemberBoundary.h"

namespace cef {
namespace {

cef_window_handle_t GetWindowHandle(cef_browser_host_t* aSelf) { return BrowserWindowHandle(BrowserIdOf(aSelf)); }

// A popup's opener is the browser that opened it: its window's handle, while it lives.
cef_window_handle_t GetOpenerWindowHandle(cef_browser_host_t* aSelf) {
  const auto data = Backend()->Browsers().Find(BrowserIdOf(aSelf));
  return data && data->OpenerId != 0 ? BrowserWindowHandle(data->OpenerId) : 0;
}

// Views host no browser this library makes through cef_browser_host_create_browser.
int HasView(cef_browser_host_t*) { return 0; }

void SetFocus(cef_browser_host_t* aSelf, int aFocus) { FocusBrowserWindow(BrowserIdOf(aSelf), aFocus != 0); }

}  // namespace

void InstallHostWindowMembers(cef_browser_host_t& aHost) {
  aHost.get_window_handle = &TBoundary<&GetWindowHandle>::Callback;
  aHost.get_opener_window_handle = &TBoundary<&GetOpenerWindowHandle>::Callback;
  aHost.has_view = &TBoundary<&HasView>::Callback;
  aHost.set_focus = &TBoundary<&SetFocus>::Callback;
}

}  // namespace cef
