#pragma once
// The drawing helpers of the zoned edit boxes: the background and frame of the
// box, the highlight of the zone under the mouse, the zone hit test, the
// measured text height, the copying of an owner's bitmap into the box's own and
// the stretch mode kept for a scope.
// Zone rectangles are inclusive (Right and Bottom are the last pixel; an empty
// zone has Right = Left - 1).
#include "foundation/uMessageWords.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"

// The box's background in aBkgColor over (0, 0, aWidth - 1, aHeight - 1), then
// its frame: with aThemed the style's edit border without scroll bars in the
// state disabled, focused, hot or normal (the first that holds), else the
// classic sunken edge.
void PaintEditBoxFrame(TCanvas& aCanvas, int aWidth, int aHeight, TColor aBkgColor, bool aThemed, bool aDisabled,
                       bool aFocused, bool aHot);
// The highlight behind a zone: the zone one pixel larger on every side and one
// more to the right and bottom; the style's hot push button with aThemed, else
// a rounded rectangle (3 x 3 corners) in aBtnBkgColor.
void PaintHotZone(gfx::HDC aDC, const TRect& aZone, bool aThemed, TColor aBtnBkgColor);
// The boxes' point-in-zone test: the zone's last column and row do not count.
inline bool PtInZone(const TRect& aZone, int aX, int aY) {
  return aZone.Left <= aX && aX < aZone.Right && aZone.Top <= aY && aY < aZone.Bottom;
}
// The height of "WqgyjT" in the font plus 1; aDefault when it cannot be measured.
int MeasureEditTextHeight(const TFont& aFont, int aDefault);
// Copies the source (nullptr: empties the target) into a 32-bit target with its
// transparent colour.
void AssignZoneBitmap(TBitmap& aTarget, TBitmap* aSource);
// The bitmap exists, is not empty and is wider than 0 pixels.
inline bool IsUsableBitmap(const TBitmap* aBitmap) {
  return aBitmap != nullptr && !aBitmap->Empty() && aBitmap->Width() > 0;
}

// Puts the stretch mode back at the end of a scope.
class TStretchModeScope {
 public:
  TStretchModeScope(gfx::HDC aDC, int aMode) : FDC(aDC), FOld(aDC->SetStretchBltMode(aMode)) {}
  TStretchModeScope(const TStretchModeScope&) = delete;
  TStretchModeScope& operator=(const TStretchModeScope&) = delete;
  ~TStretchModeScope() { FDC->SetStretchBltMode(FOld); }

 private:
  gfx::HDC FDC;
  int FOld;
};
