#pragma once
// Themed faces of the standard controls that the page engine draws itself (edits,
// push buttons, check boxes, radio buttons). Only the window layer can ask the
// active style how they look; it installs its painter here once at start-up.
// While none is installed, callers paint the classic faces. Rectangles are
// inclusive. The painter runs on the main thread only.
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"

class IControlThemePainter {
 public:
  virtual ~IControlThemePainter() = default;
  // ScrollBars: bit 1 a vertical bar is shown, bit 2 a horizontal one.
  virtual void DrawEditBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                           bool IsFocused, bool IsHot, bool IsDisabled, int ScrollBars) = 0;
  // aGlyph (may be nullptr) holds the normal image in its left half, the disabled
  // one in its right.
  virtual void DrawButtonBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                             bool IsDisabled, bool IsClicked, bool IsFocused, bool IsHot, TBitmap* aGlyph) = 0;
  virtual void DrawCheckBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                               bool IsDisabled, bool IsChecked, bool IsHot) = 0;
  virtual void DrawRadioButtonBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                  bool IsDisabled, bool IsChecked, bool IsHot) = 0;
};

// Not owned; it lives as long as the program. nullptr uninstalls.
void SetControlThemePainter(IControlThemePainter* aPainter);
IControlThemePainter* ControlThemePainter();
