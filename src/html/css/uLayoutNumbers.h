#pragma once
// The engine's number rules in one place. Lengths are 32-bit floats in reference
// units; two of them are told apart only beyond the tolerance kLayoutEpsilon
// (uStyleKeywords.h), a length is unset near kUnsetLength, and device pixels are
// rounded half away from zero. The whole engine is built without fused
// multiply-adds (-ffp-contract=off) and without fast-math, so these give the same
// results on every machine.
#include <QtGlobal>
#include <cmath>

#include "html/css/uStyleKeywords.h"

// The engine's unset length (-2 to the 21st).
constexpr float kUnsetLength = -2097152.0f;

// a exceeds b: a > b by more than the tolerance.
inline bool LayoutExceeds(float a, float b) { return a > b && a - b > kLayoutEpsilon; }
// a and b differ by at most the tolerance.
inline bool LayoutEqual(float a, float b) { return std::fabs(a - b) <= kLayoutEpsilon; }
// The magnitude is at most the tolerance.
inline bool IsLayoutZero(float a) { return std::fabs(a) <= kLayoutEpsilon; }
// Within the tolerance of kUnsetLength.
inline bool IsUnsetLength(float a) { return LayoutEqual(a, kUnsetLength); }

// R(x): 0 for exactly 0; otherwise x + 0.5 (x - 0.5 below 0) formed in double
// precision, narrowed to a float and truncated toward zero, so halves round away from
// zero. Values beyond the 32-bit range give its end (truncating them would be
// undefined); not-a-number gives 0.
qint32 RoundToInteger(float x);
