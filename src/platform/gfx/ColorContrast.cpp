#include "platform/gfx/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

bool IsSystemColor(TColor aColor) { return (aColor & kSystemColorFlag) == kSystemColorFlag; }

// The relative luminance of an sRGB channel value 0 to 255.
double Linear(unsigned aChannel) {
  const double Value = aChannel / 255.0;
  return Value <= 0.04045 ? Value / 12.92 : std::pow((Value + 0.055) / 1.055, 2.4);
}

double Luminance(TColor aColor) {
  const TColor Rgb = ColorToRGB(aColor);
  return 0.2126 * Linear(Rgb & 0xFF) + 0.7152 * Linear((Rgb >> 8) & 0xFF) + 0.0722 * Linear((Rgb >> 16) & 0xFF);
}

}  // namespace

double ContrastRatio(TColor aFirst, TColor aSecond) {
  const double A = Luminance(aFirst);
  const double B = Luminance(aSecond);
  return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

TColor ReadableTextColor(TColor aText, TColor aBackground) {
  if (IsSystemColor(aText) == IsSystemColor(aBackground)) return aText;
  if (ContrastRatio(aText, aBackground) >= kReadableContrast) return aText;
  return ContrastRatio(clBlack, aBackground) >= ContrastRatio(clWhite, aBackground) ? clBlack : clWhite;
}

}  // namespace gfx
