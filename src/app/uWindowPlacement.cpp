/*
 * Keeps a stored window rectangle where it is while it overlaps any work area, and otherwise moves
 * and resizes it to suit the primary monitor.
 */
#include "app/uWindowPlacement.h"

#include <algorithm>

namespace {

bool Overlaps(const TRect& aInclusive, const TRect& aWorkArea) {
  return aInclusive.Left < aWorkArea.Right && aInclusive.Right >= aWorkArea.Left && aInclusive.Top < aWorkArea.Bottom &&
         aInclusive.Bottom >= aWorkArea.Top;
}

}  // namespace

TRect PlaceWindowRect(const TRect& aStored, const std::vector<TMonitorInfo>& aMonitors) {
  const TRect Unchanged{aStored.Left, aStored.Top, aStored.Right + 1, aStored.Bottom + 1};
  const TMonitorInfo* Primary = nullptr;
  for (const TMonitorInfo& Monitor : aMonitors) {
    if (Overlaps(aStored, Monitor.WorkArea)) return Unchanged;
    if (Monitor.Primary) Primary = &Monitor;
  }
  if (Primary == nullptr) return Unchanged;
  const TRect& Area = Primary->WorkArea;
  // The inner min acts first, so the left or top edge wins: with a work area from 0 to 1920, a
  // stored Left of 3000 becomes 1820 and one of -50 becomes 0.
  const int Left = std::max(Area.Left, std::min(aStored.Left, Area.Right - kPlacementMargin));
  const int Top = std::max(Area.Top, std::min(aStored.Top, Area.Bottom - kPlacementMargin));
  // The work area caps last, so one narrower than the minimum size still wins.
  const int Width = std::min(std::max(InclusiveRectWidth(aStored), kPlacementMinSize), Area.Right - Area.Left);
  const int Height = std::min(std::max(InclusiveRectHeight(aStored), kPlacementMinSize), Area.Bottom - Area.Top);
  return TRect{Left, Top, Left + Width, Top + Height};
}
