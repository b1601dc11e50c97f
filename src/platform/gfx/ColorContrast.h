#pragma once
// How well one colour reads on another, as WCAG 2 measures it, and the text
// colour a control writes with when the active style moved only one of the
// pair: a style changes the system colours, not the fixed colours a window
// chose for itself, so light style text can land on a window's own white.
#include "platform/gfx/Colors.h"

namespace gfx {

// The contrast ratio of two colours (system colours through the palette):
// 1 for equal luminance up to 21 for black on white.
double ContrastRatio(TColor aFirst, TColor aSecond);

// Text below this ratio is hard to read (WCAG 2, level AA, body text).
inline constexpr double kReadableContrast = 4.5;

// aText as it stands, unless exactly one of the two is a system colour and the
// pair reads below kReadableContrast: then black or white, whichever reads
// better on aBackground. Two fixed colours are the window's own choice and two
// system colours the style's.
TColor ReadableTextColor(TColor aText, TColor aBackground);

}  // namespace gfx
