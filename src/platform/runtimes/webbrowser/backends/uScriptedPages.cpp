// The tests' copy: every page is a scripted one, played by the control itself.
#include "platform/runtimes/webbrowser/library/uPageEngine.h"

#include <atomic>

namespace webbrowser::runtime {
namespace {

// A scripted page draws nothing: it draws scroll bars only as a test says.
std::atomic<bool> gDrawsScrollBars{false};

}  // namespace

bool PagesDrawScrollBars() { return gDrawsScrollBars.load(); }

void SetScriptedPagesDrawScrollBars(bool aDraw) { gDrawsScrollBars.store(aDraw); }

void OfferProxy(bool) {}

void BlockUnaskedWindows(bool) {}

void ForgetEngineCache() {}

void ForgetEngineHistory() {}

std::unique_ptr<IPageEngine> MakePageEngine(const TPageStart&, IPageEvents&, HRESULT& aError) {
  aError = com::S_OK;
  return nullptr;
}

}  // namespace webbrowser::runtime
