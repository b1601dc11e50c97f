#pragma once
// Small painting steps the standard controls share: a fill in a colour and a
// text written in a font, transparently.
#include <QString>
#include <algorithm>

#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/FrameControls.h"
#include "platform/gfx/GdiObjects.h"

namespace vclpaint {

inline void Fill(gfx::HDC aDC, const TRect& aRect, TColor aColor) {
  aDC->FillRect(aRect, gfx::CreateSolidBrush(ColorToRGB(aColor)));
}

inline void Write(gfx::HDC aDC, const QString& aText, TRect aRect, gfx::UINT aFormat, const TFont& aFont,
                  TColor aColor) {
  aDC->SelectObject(aFont.Handle());
  aDC->SetBkMode(gfx::TRANSPARENT);
  aDC->SetTextColor(ColorToRGB(aColor));
  aDC->DrawTextW(aText, aRect, aFormat);
}

// A one-pixel frame just inside aRect.
inline void Frame(gfx::HDC aDC, const TRect& aRect, TColor aColor) {
  if (aRect.Right <= aRect.Left || aRect.Bottom <= aRect.Top) return;
  Fill(aDC, TRect{aRect.Left, aRect.Top, aRect.Right, aRect.Top + 1}, aColor);
  Fill(aDC, TRect{aRect.Left, aRect.Bottom - 1, aRect.Right, aRect.Bottom}, aColor);
  Fill(aDC, TRect{aRect.Left, aRect.Top, aRect.Left + 1, aRect.Bottom}, aColor);
  Fill(aDC, TRect{aRect.Right - 1, aRect.Top, aRect.Right, aRect.Bottom}, aColor);
}

// Two colours of a one-pixel bevel: aTopLeft on the top and left sides,
// aBottomRight on the others.
inline void Bevel(gfx::HDC aDC, const TRect& aRect, TColor aTopLeft, TColor aBottomRight) {
  if (aRect.Right <= aRect.Left || aRect.Bottom <= aRect.Top) return;
  Fill(aDC, TRect{aRect.Left, aRect.Top, aRect.Right, aRect.Top + 1}, aTopLeft);
  Fill(aDC, TRect{aRect.Left, aRect.Top, aRect.Left + 1, aRect.Bottom}, aTopLeft);
  Fill(aDC, TRect{aRect.Left, aRect.Bottom - 1, aRect.Right, aRect.Bottom}, aBottomRight);
  Fill(aDC, TRect{aRect.Right - 1, aRect.Top, aRect.Right, aRect.Bottom}, aBottomRight);
}

// The classic sunken border of an edit, two pixels wide.
inline void Sunken(gfx::HDC aDC, const TRect& aRect) {
  Bevel(aDC, aRect, clBtnShadow, clBtnHighlight);
  Bevel(aDC, TRect{aRect.Left + 1, aRect.Top + 1, aRect.Right - 1, aRect.Bottom - 1}, cl3DDkShadow, cl3DLight);
}

// A classic scroll bar in aRect: two arrow buttons, the track, and a thumb
// standing for aPage of aRange units from aPosition on.
inline void ScrollBar(gfx::HDC aDC, const TRect& aRect, bool aVertical, int aPosition, int aPage, int aRange) {
  const int Long = aVertical ? aRect.Bottom - aRect.Top : aRect.Right - aRect.Left;
  const int Short = aVertical ? aRect.Right - aRect.Left : aRect.Bottom - aRect.Top;
  if (Long <= 0 || Short <= 0) return;
  const int Button = std::min(Short, Long / 2);
  const auto Span = [&](int aFrom, int aTo) {
    return aVertical ? TRect{aRect.Left, aRect.Top + aFrom, aRect.Right, aRect.Top + aTo}
                     : TRect{aRect.Left + aFrom, aRect.Top, aRect.Left + aTo, aRect.Bottom};
  };
  Fill(aDC, aRect, clScrollBar);
  gfx::DrawFrameControl(aDC, Span(0, Button), gfx::DFC_SCROLL, aVertical ? gfx::DFCS_SCROLLUP : gfx::DFCS_SCROLLLEFT);
  gfx::DrawFrameControl(aDC, Span(Long - Button, Long), gfx::DFC_SCROLL,
                        aVertical ? gfx::DFCS_SCROLLDOWN : gfx::DFCS_SCROLLRIGHT);
  const int Track = Long - 2 * Button;
  if (aRange <= 0 || aPage >= aRange || Track <= 8) return;
  const int Thumb = std::clamp(Track * aPage / aRange, 8, Track);
  const int Offset = (Track - Thumb) * std::clamp(aPosition, 0, aRange - aPage) / std::max(aRange - aPage, 1);
  gfx::DrawFrameControl(aDC, Span(Button + Offset, Button + Offset + Thumb), gfx::DFC_BUTTON, gfx::DFCS_BUTTONPUSH);
}

}  // namespace vclpaint
