// The history and zoom commands: they act on the runtime's UI thread, where the
// browser's state and the zoom step change together.
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/component/uCEFTask.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"

namespace {

constexpr std::uint8_t CDefaultZoomStep = 6;  // 100 %
constexpr double CDefaultZoomPct = 100;

}  // namespace

template <class TTask, class TNow, class... TArgs>
void TChromiumCore::OnCefUiThread(TNow&& aNow, TArgs... aArgs) {
  if (CefCurrentlyOn(TID_UI))
    aNow();
  else if (Initialized())
    (void)PostCefTask<TTask>(TID_UI, 0, EventsCell(), aArgs...);  // not posted: the runtime is gone, so is the zoom
}

void TChromiumCore::PostBrowserNavigation(TCefBrowserNavigation aNavigation) {
  if (Initialized()) (void)PostCefTask<TCefBrowserNavigationTask>(TID_UI, 0, EventsCell(), aNavigation);
}

void TChromiumCore::GoBack() { PostBrowserNavigation(TCefBrowserNavigation::bnBack); }
void TChromiumCore::GoForward() { PostBrowserNavigation(TCefBrowserNavigation::bnForward); }
void TChromiumCore::Reload() { PostBrowserNavigation(TCefBrowserNavigation::bnReload); }
void TChromiumCore::ReloadIgnoreCache() { PostBrowserNavigation(TCefBrowserNavigation::bnReloadIgnoreCache); }
void TChromiumCore::StopLoad() { PostBrowserNavigation(TCefBrowserNavigation::bnStopLoad); }

void TChromiumCore::SetZoomLevel(double aValue) {
  OnCefUiThread<TCefSetZoomLevelTask>([&] { DoSetZoomLevel(aValue); }, aValue);
}

void TChromiumCore::SetZoomPct(double aValue) {
  OnCefUiThread<TCefSetZoomPctTask>([&] { DoSetZoomPct(aValue); }, aValue);
}

void TChromiumCore::SetZoomStep(std::uint8_t aValue) {
  OnCefUiThread<TCefSetZoomStepTask>([&] { DoSetZoomStep(aValue); }, aValue);
}

void TChromiumCore::ResetZoomLevel() { SetZoomLevel(0); }
void TChromiumCore::ResetZoomPct() { SetZoomPct(CDefaultZoomPct); }
void TChromiumCore::ResetZoomStep() { SetZoomStep(CDefaultZoomStep); }

void TChromiumCore::IncZoomStep() {
  OnCefUiThread<TCefUpdateZoomStepTask>([&] { DoUpdateZoomStep(true); }, true);
}

void TChromiumCore::DecZoomStep() {
  OnCefUiThread<TCefUpdateZoomStepTask>([&] { DoUpdateZoomStep(false); }, false);
}

void TChromiumCore::IncZoomPct() {
  OnCefUiThread<TCefUpdateZoomPctTask>([&] { DoUpdateZoomPct(true); }, true);
}

void TChromiumCore::DecZoomPct() {
  OnCefUiThread<TCefUpdateZoomPctTask>([&] { DoUpdateZoomPct(false); }, false);
}

void TChromiumCore::ReadZoom() {
  OnCefUiThread<TCefReadZoomTask>([&] { DoReadZoom(); });
}
