#pragma once
// The monitors of the desktop as a window placement needs them: each one's
// bounds and work area (the part that panels and docks leave free) in screen
// pixels, and which one is primary. Read from Qt's screens; tests install a
// fixed set instead.
#include <optional>
#include <vector>

#include "platform/win/Types.h"

struct TMonitorInfo {
  // Right and Bottom exclusive, as the class library gives rectangles.
  TRect Bounds;
  TRect WorkArea;
  bool Primary = false;
};

// The primary monitor first; empty when no screen is known.
std::vector<TMonitorInfo> Monitors();
// The primary monitor's work area; (0, 0, 0, 0) when no screen is known.
TRect PrimaryWorkArea();
// The desktop's work area: the smallest rectangle around every monitor's work area
// (the class library's DesktopLeft, DesktopTop, DesktopWidth and DesktopHeight);
// (0, 0, 0, 0) when no screen is known.
TRect DesktopWorkArea();
// Replaces what the screens report (nullopt goes back to Qt's).
void SetMonitorsOverride(std::optional<std::vector<TMonitorInfo>> aMonitors);
