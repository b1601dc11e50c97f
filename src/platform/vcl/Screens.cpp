/*
 * Each call to Monitors() builds the list anew, from the installed override or else from Qt's
 * screens, and both work-area functions compute from that list, so an override reaches them too.
 */
#include "platform/vcl/Screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

std::optional<std::vector<TMonitorInfo>>& Override() {
  static std::optional<std::vector<TMonitorInfo>> Value;
  return Value;
}

TRect ToRect(const QRect& aRect) {
  // QRect::right() is one less than left plus width, so the exclusive edge is summed here: a
  // screen at 0 that is 1920 wide gives 1920, not 1919.
  return TRect{aRect.left(), aRect.top(), aRect.left() + aRect.width(), aRect.top() + aRect.height()};
}

}  // namespace

std::vector<TMonitorInfo> Monitors() {
  if (Override()) return *Override();
  std::vector<TMonitorInfo> Result;
  if (qGuiApp == nullptr) return Result;
  const QScreen* Primary = QGuiApplication::primaryScreen();
  if (Primary != nullptr) Result.push_back({ToRect(Primary->geometry()), ToRect(Primary->availableGeometry()), true});
  for (const QScreen* Screen : QGuiApplication::screens()) {
    // The primary screen is already at the front and must not be listed twice.
    if (Screen != Primary) Result.push_back({ToRect(Screen->geometry()), ToRect(Screen->availableGeometry()), false});
  }
  return Result;
}

TRect PrimaryWorkArea() {
  for (const TMonitorInfo& Monitor : Monitors())
    if (Monitor.Primary) return Monitor.WorkArea;
  return TRect{0, 0, 0, 0};
}

TRect DesktopWorkArea() {
  const std::vector<TMonitorInfo> All = Monitors();
  if (All.empty()) return TRect{0, 0, 0, 0};
  // Starting from a real work area, not from zeros, keeps (0, 0) out of the result when no monitor
  // covers it.
  TRect Result = All.front().WorkArea;
  for (const TMonitorInfo& Monitor : All) {
    Result.Left = std::min(Result.Left, Monitor.WorkArea.Left);
    Result.Top = std::min(Result.Top, Monitor.WorkArea.Top);
    Result.Right = std::max(Result.Right, Monitor.WorkArea.Right);
    Result.Bottom = std::max(Result.Bottom, Monitor.WorkArea.Bottom);
  }
  return Result;
}

void SetMonitorsOverride(std::optional<std::vector<TMonitorInfo>> aMonitors) { Override() = std::move(aMonitors); }
