/*
 * Keeps eight font steps, each as a fixed HTML pixel height with a height scaled to the screen and
 * a size in points. The constructors fill the rows through AfterConstruction, and the index
 * lookups then map a height or size to the nearest row. GetFontSize instead wants an exact HTML
 * height.
 */
#include "foundation/uFontConstants.h"

#include "foundation/uDisplayMetrics.h"

namespace {
constexpr std::array<qint32, 8> kHTMLHeights = {9, 10, 13, 16, 18, 24, 32, 48};
constexpr int kDefaultRow = 3;

// The nearest of the eight row values, compared in double precision against the
// single-precision rows; a value halfway between two rows takes the lower one. A
// value that is not a number matches no row and gives row 0.
template <typename Value>
int NearestRow(const TFonDimArray& aRows, double aArgument, Value aValue) {
  if (static_cast<double>(aValue(aRows[0])) >= aArgument) return 0;
  if (aArgument >= static_cast<double>(aValue(aRows[7]))) return 7;
  // Both ends are settled above, so i + 1 stays within the array; at 96 DPI a height of 17 ties
  // between 16 and 18 and takes 16.
  int i = 6;
  while (i >= 0 && !(static_cast<double>(aValue(aRows[i])) <= aArgument)) --i;
  if (i < 0) return 0;
  const double below = aArgument - static_cast<double>(aValue(aRows[i]));
  const double above = static_cast<double>(aValue(aRows[i + 1])) - aArgument;
  return below > above ? i + 1 : i;
}
}  // namespace

TFontDim::TFontDim() { AfterConstruction(GetScreenPixelsPerInch()); }

TFontDim::TFontDim(int aScreenDPI) { AfterConstruction(aScreenDPI); }

void TFontDim::AfterConstruction(int aScreenDPI) {
  // Zero would be a divisor below; the rows are then left unfilled.
  if (aScreenDPI == 0) return;
  const float factor = static_cast<float>(static_cast<double>(aScreenDPI) / 96.0);
  for (int i = 0; i < 8; ++i) {
    TFontDimItem& row = FArray[i];
    row.HTMLHeight = kHTMLHeights[i];
    // At 120 DPI the factor is 1.25, so row 3 goes from 16 to 20 pixels, and its size is 20 * 72 /
    // 120 = 12 points.
    row.CustomHeight = static_cast<float>(static_cast<double>(row.HTMLHeight) * static_cast<double>(factor));
    row.Size = static_cast<float>(static_cast<double>(row.CustomHeight) * 72.0 / static_cast<double>(aScreenDPI));
  }
}

TFontDimItem TFontDim::GetFontItem(int i) const {
  if (i < 0 || i > 7) return {};
  return FArray[i];
}

int TFontDim::GetFontHeightIndex(int aHeight) const {
  return NearestRow(FArray, static_cast<double>(aHeight), [](const TFontDimItem& r) { return r.CustomHeight; });
}

int TFontDim::GetFontSizeIndex(float aSize) const {
  return NearestRow(FArray, static_cast<double>(aSize), [](const TFontDimItem& r) { return r.Size; });
}

int TFontDim::GetFontHeight(float aSize) const {
  const int index = GetFontSizeIndex(aSize);
  if (index < 0 || index > 7) return 16;
  return FArray[index].HTMLHeight;
}

float TFontDim::GetFontSize(int aHeight) const {
  for (int i = 7; i >= 0; --i) {
    if (FArray[i].HTMLHeight == aHeight) return FArray[i].Size;
  }
  // An unlisted height gets the size of the 16-pixel row.
  return FArray[kDefaultRow].Size;
}
