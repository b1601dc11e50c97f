#pragma once
// What the drawing routines share: their rounding, the step from inclusive
// rectangles to the device's, and scopes that put back what a routine selected.
#include "foundation/uMessageWords.h"
#include "platform/gfx/DeviceContext.h"

// rnd of the drawing routines: the value is kept in single precision, a half is
// added (or, below zero, subtracted) in single precision, and the result cut
// toward zero. So halves go away from zero. Results beyond the int range stay
// at its ends.
int Rnd(double value);

// The rectangle as the device takes it: Right and Bottom one further.
inline TRect ToWindowsRect(const TRect& r) { return TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1}; }

inline bool IsEmptyRect(const TRect& r) { return r.Right < r.Left || r.Bottom < r.Top; }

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
