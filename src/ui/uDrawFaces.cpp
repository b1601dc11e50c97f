#include "ui/uDrawFaces.h"

#include "platform/gfx/Colors.h"
#include "platform/gfx/FrameControls.h"
#include "ui/uDrawFills.h"
#include "ui/uDrawSupport.h"

using gfx::DFCS_TRANSPARENT;

namespace {

gfx::UINT FirstState(bool disabled, bool pushed, bool hot) {
  if (disabled) return gfx::DFCS_INACTIVE;
  if (pushed) return gfx::DFCS_PUSHED;
  if (hot) return gfx::DFCS_HOT;
  return 0;
}

gfx::UINT BoxState(bool disabled, bool checked, bool hot) {
  return (checked ? gfx::DFCS_CHECKED : 0) | (disabled ? gfx::DFCS_INACTIVE : hot ? gfx::DFCS_HOT : 0);
}

void Box(gfx::UINT kind, const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped, bool disabled,
         bool checked, bool hot) {
  if (dc == nullptr) return;
  const TClipScope clip(dc, clipRect, clipped);
  gfx::DrawFrameControl(dc, InclusiveRectToExclusive(rect), gfx::DFC_BUTTON, kind | BoxState(disabled, checked, hot) | DFCS_TRANSPARENT);
}

// Width and height of an image of the given aspect fitted into w x h.
void FitInto(int w, int h, float ratio, int& dw, int& dh) {
  if (static_cast<float>(w) / static_cast<float>(h) <= ratio) {
    dw = w;
    dh = Rnd(w / static_cast<double>(ratio));
  } else {
    dh = h;
    dw = Rnd(h * static_cast<double>(ratio));
  }
}

}  // namespace

bool DrawClassicButton(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped, bool disabled,
                       bool pushed, bool focused, bool hot, TBitmap* glyph) {
  if (dc == nullptr) return false;
  const TClipScope clip(dc, clipRect, clipped);
  const TRect face = InclusiveRectToExclusive(rect);
  const bool drawn = gfx::DrawFrameControl(dc, face, gfx::DFC_BUTTON,
                                           gfx::DFCS_BUTTONPUSH | FirstState(disabled, pushed, hot) | DFCS_TRANSPARENT);
  if (glyph != nullptr && glyph->Width() > 0 && glyph->Height() > 0) DrawButtonGlyph(face, dc, glyph, disabled);
  if (focused && !disabled)
    gfx::DrawFocusRect(dc, TRect{face.Left + 3, face.Top + 3, face.Right - 3, face.Bottom - 3});
  return drawn;
}

void DrawButtonGlyph(const TRect& rect, gfx::HDC dc, TBitmap* glyph, bool disabledImage) {
  if (glyph == nullptr || dc == nullptr || glyph->Empty() || rect.Right < rect.Left || rect.Bottom < rect.Top) return;
  const int aw = rect.Right - rect.Left - 3;
  const int ah = rect.Bottom - rect.Top - 3;
  if (aw <= 0 || ah <= 0) return;
  const int iw = glyph->Width() / 2;
  const int ih = glyph->Height();
  float ratio = static_cast<float>(iw) / static_cast<float>(ih);
  if (ratio == 0) ratio = 1;

  int dw = iw;
  int dh = ih;
  if (ah < ih && aw < iw) {
    FitInto(aw, ah, ratio, dw, dh);
  } else if (aw < iw) {
    dw = aw;
    dh = Rnd(aw / static_cast<double>(ratio));
  } else if (ah < ih) {
    dh = ah;
    dw = Rnd(ah * static_cast<double>(ratio));
  } else {
    const int aw8 = aw - 8;
    const int ah8 = ah - 8;
    // With no room left after the margin of 8 the fit would be negative (and
    // the glyph would spill over the button): then it keeps its own size.
    if ((ih < ah8 || iw < aw8) && aw8 > 0 && ah8 > 0) FitInto(aw8, ah8, ratio, dw, dh);
  }
  if (dw < 1 || dh < 1) return;
  const int x = rect.Left + (aw - dw) / 2 + 2;
  const int y = rect.Top + (ah - dh) / 2 + 2;
  TCanvasLock lock(glyph->Canvas());
  dc->SetStretchBltMode(gfx::HALFTONE);
  dc->TransparentBlt(x, y, dw, dh, glyph->Canvas().Handle(), disabledImage ? iw : 0, 0, iw, ih,
                     ColorToRGB(glyph->TransparentColor()));
}

void DrawClassicRadioButton(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped, bool disabled,
                            bool checked, bool hot) {
  Box(gfx::DFCS_BUTTONRADIO, rect, clipRect, dc, clipped, disabled, checked, hot);
}

void DrawClassicCheckBox(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped, bool disabled,
                         bool checked, bool hot) {
  Box(gfx::DFCS_BUTTONCHECK, rect, clipRect, dc, clipped, disabled, checked, hot);
}

void DrawClassicComboButton(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped, bool pushed,
                            bool /*focused*/, bool hot, bool disabled) {
  if (dc == nullptr) return;
  const TClipScope clip(dc, clipRect, clipped);
  gfx::DrawFrameControl(dc, InclusiveRectToExclusive(rect), gfx::DFC_SCROLL,
                        gfx::DFCS_SCROLLCOMBOBOX | FirstState(disabled, pushed, hot) | DFCS_TRANSPARENT);
}

void DrawFocusRectClipped(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped) {
  if (dc == nullptr) return;
  const TClipScope clip(dc, clipRect, clipped);
  gfx::DrawFocusRect(dc, InclusiveRectToExclusive(rect));
}

void FillHighlightRect(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped) {
  if (dc == nullptr) return;
  const TClipScope clip(dc, clipRect, clipped);
  FillSysColorRect(dc, rect, gfx::COLOR_HIGHLIGHT);
}

void FillBtnFaceRect(const TRect& windowsRect, gfx::HDC dc) {
  FillSysColorRect(dc, InclusiveRectFromExclusive(windowsRect), gfx::COLOR_BTNFACE);
}

void DrawClassicSizeBox(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped, bool sizeGrip) {
  if (dc == nullptr) return;
  const TClipScope clip(dc, clipRect, clipped);
  const TRect box = InclusiveRectToExclusive(rect);
  FillBtnFaceRect(box, dc);
  if (sizeGrip) gfx::DrawFrameControl(dc, box, gfx::DFC_SCROLL, gfx::DFCS_SCROLLSIZEGRIP | DFCS_TRANSPARENT);
}
