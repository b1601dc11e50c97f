#include "ui/uDrawSupport.h"

#include <algorithm>
#include <limits>

#include "foundation/uNumberConversions.h"

int Rnd(double value) {
  float v = static_cast<float>(value);
  if (v > 0)
    v = v + 0.5f;
  else if (v < 0)
    v = v - 0.5f;
  const qint64 rounded = TruncSingle(v);
  // Pixel positions: a value beyond the integer range (or not a number, which
  // truncates to the lowest value) is held at the range's end.
  return static_cast<int>(std::clamp<qint64>(rounded, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TClipScope::TClipScope(gfx::HDC dc, const TRect& clip, bool clipped) : FDC(dc) {
  if (!clipped || dc == nullptr) return;
  const gfx::HRGN region = gfx::CreateRectRgnIndirect(InclusiveRectToExclusive(clip));
  if (region) FSelected = dc->SelectClipRgn(region) != gfx::RGN_ERROR;
}

TClipScope::~TClipScope() {
  if (FSelected) FDC->SelectClipRgn(nullptr);
}
