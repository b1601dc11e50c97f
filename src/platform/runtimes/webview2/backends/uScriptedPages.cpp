// The tests' copy: every page is a scripted one, played by the core web view itself.
#include "platform/runtimes/webview2/library/uPageEngine.h"

namespace webview2::runtime {

void OfferBrowserSwitches(const QString&) {}

std::unique_ptr<IPageEngine> MakePageEngine(const TPageStart&, IPageEvents&, HRESULT& aError) {
  aError = com::S_OK;
  return nullptr;
}

}  // namespace webview2::runtime
