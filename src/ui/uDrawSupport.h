#pragma once
// What the drawing routines share: their rounding and scopes that put back what a
// routine selected. The routines take inclusive rectangles and hand the device
// exclusive ones, through the InclusiveRect helpers of TRect.
#include "foundation/uMessageWords.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/win/Types.h"

// rnd of the drawing routines: the value is kept in single precision, a half is
// added (or, below zero, subtracted) in single precision, and the result cut
// toward zero. So halves go away from zero. Results beyond the int range stay
// at its ends.
int Rnd(double value);

// Selects an object for a scope and selects the previous one back at its end;
// the routine's own object goes with the scope.
template <class THandle>
class TSelection {
 public:
  TSelection(gfx::HDC dc, const THandle& object) : FDC(dc), FOld(dc->SelectObject(object)) {}
  TSelection(const TSelection&) = delete;
  TSelection& operator=(const TSelection&) = delete;
  ~TSelection() {
    if (FOld) FDC->SelectObject(FOld);
  }

 private:
  gfx::HDC FDC;
  THandle FOld;
};

// With the clipped flag: the clip rectangle (inclusive) becomes the device's
// clip region for the scope, and at its end the device has no clip region at
// all, whatever it had before. Without the flag nothing changes.
class TClipScope {
 public:
  TClipScope(gfx::HDC dc, const TRect& clip, bool clipped);
  TClipScope(const TClipScope&) = delete;
  TClipScope& operator=(const TClipScope&) = delete;
  ~TClipScope();

 private:
  gfx::HDC FDC;
  bool FSelected = false;
};
