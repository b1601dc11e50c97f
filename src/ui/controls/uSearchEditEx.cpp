/*
 * Adds a clickable loupe at the left of a zoned edit box. The base class calls back for layout,
 * hover, clicks and painting, and these overrides share LoupeRect, so the area that reacts is the
 * area that is drawn. LoupeUsable decides whether the zone exists.
 */
#include "ui/controls/uSearchEditEx.h"

#include "foundation/uDisplayMetrics.h"
#include "ui/controls/uEditBoxCommon.h"

TSearchEditEx::TSearchEditEx(TComponent* AOwner) : TZonedEditBox(AOwner, kLocationEdit) {}

// Runs while FLoupe still exists, as members are destroyed only after this body.
TSearchEditEx::~TSearchEditEx() { FreeInnerControls(); }

void TSearchEditEx::CreateZoneBitmaps() {
  FLoupe = std::make_unique<TBitmap>();
  FLoupe->SetPixelFormat(pf32bit);
}

int TSearchEditEx::SelStart() const { return Edit() != nullptr ? Edit()->SelStart() : 0; }

void TSearchEditEx::SetSelStart(int aValue) {
  if (Edit() != nullptr) Edit()->SetSelStart(aValue);
}

void TSearchEditEx::SetShowLoupe(bool aValue) {
  FShowLoupe = aValue;
  UpdateTextEdtBounds();
}

bool TSearchEditEx::LoupeUsable() const { return FShowLoupe && IsUsableBitmap(FLoupe.get()); }

TRect TSearchEditEx::LoupeRect() const {
  const int Left = InnerPadding();
  // Both ends are inclusive: unscaled with a padding of 3, the zone runs from 3 to 18, which is 16
  // pixels. Without a usable loupe Right is 2, one less than Left.
  const int Right = LoupeUsable() ? Left + ScaleToScreen(16) - 1 : Left - 1;
  return TRect{Left, InnerPadding(), Right, InnerPadding() + InnerHeight() - 1};
}

// The layout makes room for the bitmap's own width, the zone is the scaled 16
// pixels.
void TSearchEditEx::ReserveZones(TEditSpan& aSpan) const {
  if (LoupeUsable()) aSpan.Take(FLoupe->Width(), true);
}

void TSearchEditEx::UpdateLocation(int aX, int aY) {
  SetLocation(PtInZone(LoupeRect(), aX, aY) ? kLocationLoupe : kLocationNone);
}

void TSearchEditEx::ZoneClick(int aX, int aY) {
  if (PtInZone(LoupeRect(), aX, aY) && OnLoupeClick) OnLoupeClick(this);
}

void TSearchEditEx::PaintZones(gfx::HDC aDC) {
  if (!LoupeUsable() || FLoupe->Height() <= 0) return;
  const TRect Zone = LoupeRect();
  DrawHotZone(aDC, kLocationLoupe, Zone);
  DrawZoneBitmap(FLoupe.get(), aDC, Zone, false, true);
}
