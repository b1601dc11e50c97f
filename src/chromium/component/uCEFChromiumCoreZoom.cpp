// The zoom entries: they run on the runtime's UI thread, change the zoom under the
// zoom lock and then tell the owner the percentage.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/wrappers/uCEFBrowserHost.h"

namespace {

constexpr double CZoomSteps[] = {25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400, 500};
constexpr std::uint8_t CZoomStepCount = std::size(CZoomSteps);  // also "no table entry"
constexpr double CMinZoomPct = 25;
constexpr double CMaxZoomPct = 500;
constexpr double CZoomPctDelta = 5;
constexpr double CZoomBase = 1.2;

// A percentage read back from the level it was set as misses its table entry by a
// rounding error (110 % comes back as 110.00000000000001): percentages this close
// are the same.
constexpr double CZoomPctTolerance = 1e-6;

double PctOfLevel(double aLevel) { return std::pow(CZoomBase, aLevel) * 100; }

bool SamePct(double aA, double aB) { return std::abs(aA - aB) < CZoomPctTolerance; }

void ApplyPct(ICefBrowserHost& aHost, double aPct) {
  if (aPct > 0) aHost.SetZoomLevel(std::log(aPct / 100) / std::log(CZoomBase));
}

std::uint8_t StepOfPct(double aPct) {
  for (std::uint8_t step = 0; step < CZoomStepCount; ++step)
    if (SamePct(CZoomSteps[step], aPct)) return step;
  return CZoomStepCount;
}

}  // namespace

TRefPtr<ICefBrowserHost> TChromiumCore::InitializedHost() {
  if (!Initialized()) return {};
  const TRefPtr<ICefBrowser> browser = Browser();
  return browser ? browser->GetHost() : TRefPtr<ICefBrowserHost>();
}

std::uint8_t TChromiumCore::ZoomStep() const {
  const std::lock_guard lock(FZoomStepCS);
  return FZoomStep;
}

double TChromiumCore::ZoomPct() {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return PctOfLevel(host ? host->GetZoomLevel() : 0);
}

void TChromiumCore::ZoomPctAvailable(double aPct) { Raise(OnZoomPctAvailable, aPct); }

void TChromiumCore::DoSetZoomStep(std::uint8_t aValue) {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  if (!host) return;
  {
    const std::lock_guard lock(FZoomStepCS);
    if (aValue < CZoomStepCount) {
      FZoomStep = aValue;
      ApplyPct(*host, CZoomSteps[aValue]);
    }
  }
  ZoomPctAvailable(ZoomPct());
}

void TChromiumCore::DoSetZoomPct(double aValue) {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  if (!host) return;
  {
    const std::lock_guard lock(FZoomStepCS);
    if (aValue >= CMinZoomPct && aValue <= CMaxZoomPct) {
      ApplyPct(*host, aValue);
      FZoomStep = StepOfPct(PctOfLevel(host->GetZoomLevel()));
    }
  }
  ZoomPctAvailable(ZoomPct());
}

void TChromiumCore::DoSetZoomLevel(double aValue) {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  if (!host) return;
  {
    const std::lock_guard lock(FZoomStepCS);
    host->SetZoomLevel(aValue);
    FZoomStep = StepOfPct(PctOfLevel(host->GetZoomLevel()));
  }
  ZoomPctAvailable(ZoomPct());
}

void TChromiumCore::DoUpdateZoomStep(bool aInc) {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  if (!host) return;
  {
    const std::lock_guard lock(FZoomStepCS);
    if (FZoomStep < CZoomStepCount) {
      if (aInc && FZoomStep < CZoomStepCount - 1) ++FZoomStep;
      else if (!aInc && FZoomStep > 0) --FZoomStep;
      ApplyPct(*host, CZoomSteps[FZoomStep]);
    } else {
      // Between table entries: the bounds are 0, the entries and twice the last one.
      const double pct = PctOfLevel(host->GetZoomLevel());
      double lower = 0;
      for (std::uint8_t i = 0; i <= CZoomStepCount; ++i) {
        const double upper = i < CZoomStepCount ? CZoomSteps[i] : 2 * CMaxZoomPct;
        if (lower < pct && pct < upper && !SamePct(lower, pct) && !SamePct(pct, upper)) {
          const int target = aInc ? i : i - 1;
          if (target >= 0 && target < CZoomStepCount) {
            FZoomStep = static_cast<std::uint8_t>(target);
            ApplyPct(*host, CZoomSteps[FZoomStep]);
          }
          break;
        }
        lower = upper;
      }
    }
  }
  ZoomPctAvailable(ZoomPct());
}

void TChromiumCore::DoUpdateZoomPct(bool aInc) {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  if (!host) return;
  double pct = 0;
  {
    const std::lock_guard lock(FZoomStepCS);
    const double current = PctOfLevel(host->GetZoomLevel());
    pct = aInc ? std::min(CMaxZoomPct, current + CZoomPctDelta) : std::max(CMinZoomPct, current - CZoomPctDelta);
    FZoomStep = StepOfPct(pct);
    ApplyPct(*host, pct);
  }
  ZoomPctAvailable(pct);
}

void TChromiumCore::DoReadZoom() {
  if (InitializedHost()) ZoomPctAvailable(ZoomPct());
}
