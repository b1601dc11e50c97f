// Work the runtime's threads hand to the main thread: the clipboard, the find
// bar and the application's key handlers belong to it. The calls run in order
// from the panel's own window, so none outlives the panel.
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "web/chromium/uHTTPCEFPanel.h"

void THTTPCEFPanel::HandToMainThread(std::function<void()> aCall) {
  FHandedCalls.Push(std::move(aCall));
  // One message per call: a post that failed leaves nothing behind that would
  // keep later calls waiting.
  (void)PostToSelf(CEF_RUN_HANDED_CALLS);
}

QWidget* THTTPCEFPanel::BrowserWidget() const {
  return FWebBrowserContainer != nullptr ? FWebBrowserContainer->Widget() : nullptr;
}
