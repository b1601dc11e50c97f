/*
 * Paints a track bar from three owned bitmaps by answering the control's custom-draw
 * notifications. CustomDraw reacts to the item pre-paint stage alone, hands the item to DrawItem
 * and suppresses the standard drawing unless DrawItem asks for it. The channel pass stores the
 * centre line in FGrooveY and the thumb pass reads it, so the channel has to be painted before the
 * thumb. The bitmaps exist once CreateCanvas has run; until then the setters do nothing.
 */
#include "ui/controls/uBlueTrackBar.h"

#include <algorithm>

#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/StdCtrls.h"

namespace {

constexpr TColor kLightBlue = 0xF6D9CF;
constexpr TColor kDarkBlue = 0xAB4624;

std::unique_ptr<TBitmap> MakeBitmap() {
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->SetPixelFormat(pf32bit);
  return Bitmap;
}

// A bitmap without pixels is no picture.
bool HasPicture(const std::unique_ptr<TBitmap>& aBitmap) { return aBitmap && !aBitmap->Empty(); }

void DrawPicture(gfx::HDC aDC, TBitmap& aBitmap, int aX, int aY) {
  aDC->SetStretchBltMode(gfx::HALFTONE);
  aDC->TransparentBlt(aX, aY, aBitmap.Width(), aBitmap.Height(), aBitmap.Canvas().Handle(), 0, 0, aBitmap.Width(),
                      aBitmap.Height(), ColorToRGB(aBitmap.TransparentColor()));
}

void HorizontalLine(gfx::HDC aDC, int aLeft, int aRight, int aY, TColor aColor) {
  const gfx::HPEN Old = aDC->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, ColorToRGB(aColor)));
  aDC->MoveToEx(aLeft, aY);
  // LineTo leaves out its end point, so the extra pixel makes aRight itself painted: 0 to 9 gives
  // ten pixels.
  aDC->LineTo(aRight + 1, aY);
  if (Old) aDC->SelectObject(Old);
}

}  // namespace

void TBlueTrackBar::CreateCanvas() {
  TTrackBarEx::CreateCanvas();
  FThumbBtm = MakeBitmap();
  FPlusBtm = MakeBitmap();
  FMinusBtm = MakeBitmap();
}

void TBlueTrackBar::CopyInto(TBitmap* aOwned, TBitmap* aValue) {
  if (aOwned == nullptr) return;
  if (aValue == nullptr)
    aOwned->SetSize(0, 0);
  else
    AssignBitmap(*aOwned, *aValue);
  Invalidate();
}

void TBlueTrackBar::CustomDraw(TMessage& aMessage) {
  aMessage.Result = win::CDRF_DODEFAULT;
  const auto* Draw = reinterpret_cast<const win::NMCUSTOMDRAW*>(aMessage.LParam);
  if (Draw->dwDrawStage != win::CDDS_ITEMPREPAINT) return;
  bool DefaultDraw = false;
  DrawItem(TrackBarItemOf(Draw->dwItemSpec), Draw->rc, DefaultDraw);
  if (!DefaultDraw) aMessage.Result = win::CDRF_SKIPDEFAULT;
}

void TBlueTrackBar::DrawItem(TTrackBarExItem aItem, const TRect& aRect, bool& aDefaultDraw) {
  gfx::HDC DC = Canvas()->Handle();
  const int L = aRect.Left;
  const int R = aRect.Right;
  switch (aItem) {
    case tbiTics:
      aDefaultDraw = true;
      return;
    case tbiChannel:
      FGrooveY = Height() / 2;
      // Both end pictures are needed to replace the channel. FGrooveY is already set here, so a
      // thumb picture is still centred over a standard channel.
      if (!HasPicture(FPlusBtm) || !HasPicture(FMinusBtm)) {
        aDefaultDraw = true;
        return;
      }
      HorizontalLine(DC, L, R, FGrooveY - 1, kLightBlue);
      HorizontalLine(DC, L, R, FGrooveY, kDarkBlue);
      HorizontalLine(DC, L, R, FGrooveY + 1, kLightBlue);
      // The minus picture ends on the channel's first pixel: with L = 20 and a width of 16 it
      // starts at 5 and covers 5 to 20. The limits here and below keep both pictures from crossing
      // the control's left and right edges.
      DrawPicture(DC, *FMinusBtm, std::max(0, L - FMinusBtm->Width() + 1), FGrooveY - FMinusBtm->Height() / 2);
      DrawPicture(DC, *FPlusBtm, std::min(R, Width() - FPlusBtm->Width()), FGrooveY - FPlusBtm->Height() / 2);
      return;
    case tbiThumb:
      if (!HasPicture(FThumbBtm)) {
        aDefaultDraw = true;
        return;
      }
      // Adding one rounds an odd remainder up: L = 10, R = 21 and a width of 8 give 10 + 4 / 2 =
      // 12.
      DrawPicture(DC, *FThumbBtm, L + (R - L - FThumbBtm->Width() + 1) / 2, FGrooveY - FThumbBtm->Height() / 2);
      return;
  }
}
