#pragma once
// A gesture's point list fitted into a square, for its drawn picture.
#include <vector>

#include "platform/win/Types.h"

// The points scaled by side / their largest coordinate and centred in a square
// of aSide; a list whose points are all at (0, 0) keeps them. False for no points.
[[nodiscard]] bool ScaleGesturePoints(const std::vector<TPoint>& aPoints, int aSide, std::vector<TPoint>& aScaled);
