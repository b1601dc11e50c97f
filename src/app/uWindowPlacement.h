#pragma once
// Where a window goes for its stored rectangle: where it was, when that still
// lies on a monitor; otherwise pulled into the primary monitor's work area.
#include <vector>

#include "platform/vcl/Screens.h"

// Kept this far inside the primary work area's right and bottom edges.
constexpr int kPlacementMargin = 100;
// The smallest size a pulled-in window gets.
constexpr int kPlacementMinSize = 250;

// aStored: Right and Bottom inclusive, as the settings keep it. The answer:
// Right and Bottom exclusive. A rectangle that overlaps the work area of any
// monitor comes back unchanged; otherwise its left and top edges are held
// between the primary work area's left and top edges and 100 pixels inside its
// right and bottom edges, and its size between 250 x 250 and the work area's.
// Without monitors it comes back unchanged.
TRect PlaceWindowRect(const TRect& aStored, const std::vector<TMonitorInfo>& aMonitors);
