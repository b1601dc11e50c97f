#include "ui/controls/uEditBoxCommon.h"

#include "ui/controls/uCustomUxTheme.h"
#include "ui/uDrawSupport.h"

namespace {

// The classic sunken edge of an edit: an outer ring of shadow over highlight
// and an inner ring of dark shadow over light, each one pixel wide.
void DrawSunkenEdge(gfx::HDC aDC, const TRect& aWindowsRect) {
  const auto Ring = [aDC](const TRect& R, int aTopLeft, int aBottomRight) {
    if (R.Right - R.Left < 1 || R.Bottom - R.Top < 1) return;
    const gfx::HBRUSH TopLeft = gfx::GetSysColorBrush(aTopLeft);
    const gfx::HBRUSH BottomRight = gfx::GetSysColorBrush(aBottomRight);
    aDC->FillRect(TRect{R.Left, R.Top, R.Right - 1, R.Top + 1}, TopLeft);
    aDC->FillRect(TRect{R.Left, R.Top, R.Left + 1, R.Bottom - 1}, TopLeft);
    aDC->FillRect(TRect{R.Left, R.Bottom - 1, R.Right, R.Bottom}, BottomRight);
    aDC->FillRect(TRect{R.Right - 1, R.Top, R.Right, R.Bottom}, BottomRight);
  };
  Ring(aWindowsRect, gfx::COLOR_BTNSHADOW, gfx::COLOR_BTNHIGHLIGHT);
  Ring(TRect{aWindowsRect.Left + 1, aWindowsRect.Top + 1, aWindowsRect.Right - 1, aWindowsRect.Bottom - 1},
       gfx::COLOR_3DDKSHADOW, gfx::COLOR_3DLIGHT);
}

}  // namespace

void PaintEditBoxFrame(TCanvas& aCanvas, int aWidth, int aHeight, TColor aBkgColor, bool aThemed, bool aDisabled,
                       bool aFocused, bool aHot) {
  aCanvas.Brush().Color = aBkgColor;
  aCanvas.Brush().Style = bsSolid;
  gfx::HDC DC = aCanvas.Handle();
  DC->PatBlt(0, 0, aWidth, aHeight, gfx::PATCOPY);
  if (aThemed)
    TCustomUxTheme::DrawEditBkg(TRect{0, 0, aWidth - 1, aHeight - 1}, TRect{}, DC, false, aFocused, aHot, aDisabled,
                                0);
  else
    DrawSunkenEdge(DC, TRect{0, 0, aWidth, aHeight});
}

void PaintHotZone(gfx::HDC aDC, const TRect& aZone, bool aThemed, TColor aBtnBkgColor) {
  const TRect Frame{aZone.Left - 1, aZone.Top - 1, aZone.Right + 1, aZone.Bottom + 1};
  if (aThemed) {
    TCustomUxTheme::DrawButtonBkg(Frame, TRect{}, aDC, false, false, false, false, true, nullptr);
    return;
  }
  // The dotted pen's gaps take the background colour, which is the brush's
  // colour here, so the outline is one solid colour with the fill.
  const gfx::COLORREF Color = ColorToRGB(aBtnBkgColor);
  TSelection<gfx::HPEN> Pen(aDC, gfx::CreatePen(gfx::PS_SOLID, 1, Color));
  TSelection<gfx::HBRUSH> Brush(aDC, gfx::CreateSolidBrush(Color));
  const TRect Outline = InclusiveRectToExclusive(Frame);
  aDC->RoundRect(Outline.Left, Outline.Top, Outline.Right, Outline.Bottom, 3, 3);
}

int MeasureEditTextHeight(const TFont& aFont, int aDefault) {
  TBitmap Probe;
  Probe.SetPixelFormat(pf32bit);
  Probe.SetSize(1, 1);
  Probe.Canvas().Font().Assign(aFont);
  gfx::SIZE Extent{};
  if (!Probe.Canvas().Handle()->GetTextExtentPoint32W(QStringLiteral("WqgyjT"), Extent)) return aDefault;
  return Extent.cy + 1;
}

void AssignZoneBitmap(TBitmap& aTarget, TBitmap* aSource) {
  aTarget.SetPixelFormat(pf32bit);
  if (aSource == nullptr || aSource->Empty()) {
    aTarget.SetSize(0, 0);
    return;
  }
  aTarget.SetSize(aSource->Width(), aSource->Height());
  TCanvasLock Lock(aSource->Canvas());
  aTarget.Canvas().Handle()->BitBlt(0, 0, aSource->Width(), aSource->Height(), aSource->Canvas().Handle(), 0, 0,
                                    gfx::SRCCOPY);
  aTarget.SetTransparentColor(aSource->TransparentColor());
}
