#pragma once
// The 34 standard gestures: their numbers, which the gesture-action settings
// store (1 Left ... 34 Chevron Right, in the order of their names), and the
// point list each is drawn and recognised by. The numbers never change.
#include <vector>

#include "platform/win/Types.h"

constexpr int kStandardGestureCount = 34;

// 1 to 34.
constexpr bool IsStandardGestureID(int aGesture) { return aGesture >= 1 && aGesture <= kStandardGestureCount; }

// The gesture's path in a 100 by 100 box (x to the right, y downwards), in the
// order it is drawn; empty for a number outside 1 to 34.
const std::vector<TPoint>& StandardGesturePoints(int aGesture);
