// The tests' copy: every page is a scripted one, played by the control itself.
#include "platform/runtimes/webbrowser/library/uPageEngine.h"

namespace webbrowser::runtime {

void OfferProxy(bool) {}

void ForgetEngineCache() {}

void ForgetEngineHistory() {}

std::unique_ptr<IPageEngine> MakePageEngine(const TPageStart&, IPageEvents&, HRESULT& aError) {
  aError = com::S_OK;
  return nullptr;
}

}  // namespace webbrowser::runtime
