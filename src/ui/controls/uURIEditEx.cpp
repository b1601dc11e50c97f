/*
 * Lays out the zones around the address edit and finds the one under a point. The setters that
 * show or hide a zone change a flag, have the edit laid out again and repaint; the zone rectangles
 * are not stored but computed from the flags and bitmap widths at each call. ReserveZones has to
 * follow the same conditions and widths as the rectangles, or the edit would lie over a zone. The
 * rectangles include their right and bottom pixels, so a zone that takes no room has its right
 * edge one less than its left.
 */
#include "ui/controls/uURIEditEx.h"

#include "foundation/uDisplayMetrics.h"
#include "ui/controls/uEditBoxCommon.h"

TURIEditEx::TURIEditEx(TComponent* AOwner) : TZonedEditBox(AOwner, kLocationEdit) {}

// The inner controls go while this class's bitmaps and events still exist, since members are
// destroyed only after the destructor body.
TURIEditEx::~TURIEditEx() { FreeInnerControls(); }

void TURIEditEx::CreateZoneBitmaps() {
  // The loop runs over the addresses of the members because it fills the pointers themselves.
  for (auto* Field : {&FFavIcon, &FTorIcon, &FAddBookmark, &FLock, &FHat, &FFeed}) {
    *Field = std::make_unique<TBitmap>();
    (*Field)->SetPixelFormat(pf32bit);
  }
}

void TURIEditEx::SetText(const QString& aValue) {
  SetEditText(aValue);
  // The end is measured on the text the edit holds after the assignment, not on aValue.
  if (Edit() != nullptr && Edit()->Focused()) Edit()->SetSelStart(static_cast<int>(Edit()->Text().size()));
}

// The zones are painted on the back panel, which covers the whole box: a zone shown
// or hidden repaints it, or the change waits for whatever paints the box next (the
// next page's address) and shows one page late.
void TURIEditEx::ShowZone(bool& aFlag, bool aValue) {
  // Compared before the assignment, because aFlag is the member itself.
  const bool Changed = aFlag != aValue;
  aFlag = aValue;
  // A zone's bitmap may have changed its width meanwhile: the edit is laid out anew.
  UpdateTextEdtBounds();
  if (Changed) RepaintIfShowing();
}

void TURIEditEx::SetShowLock(bool aValue) { ShowZone(FShowLock, aValue); }

void TURIEditEx::SetShowHat(bool aValue) { ShowZone(FShowHat, aValue); }

void TURIEditEx::SetShowFeed(bool aValue) { ShowZone(FShowFeed, aValue); }

void TURIEditEx::SetShowFavIcon(bool aValue) { ShowZone(FShowFavIcon, aValue); }

void TURIEditEx::SetShowStar(bool aValue) { ShowZone(FShowStar, aValue); }

void TURIEditEx::SetShowArrow(bool aValue) { ShowZone(FShowArrow, aValue); }

// Both stars are equally wide, so the change needs a repaint but no new layout.
void TURIEditEx::SetStarIsOn(bool aValue) {
  if (aValue == FStarIsOn) return;
  FStarIsOn = aValue;
  RepaintBox();
}

void TURIEditEx::SetShowTor(bool aValue) {
  if (aValue == FShowTor) return;
  FShowTor = aValue;
  UpdateTextEdtBounds();
  RepaintBox();
}

void TURIEditEx::SetTorEnabled(bool aValue) {
  if (aValue == FTorEnabled) return;
  FTorEnabled = aValue;
  UpdateTextEdtBounds();
  RepaintBox();
}

int TURIEditEx::ArrowWidth() const { return ScaleToScreen(16); }

// A bitmap 32 wide holds two frames of 16, and the zone is 16 wide.
int TURIEditEx::StarWidth() const { return FAddBookmark ? FAddBookmark->Width() / 2 : 0; }

int TURIEditEx::TorWidth() const { return FTorIcon ? FTorIcon->Width() / 2 : 0; }

bool TURIEditEx::StarCounts() const { return FShowStar && IsUsableBitmap(FAddBookmark.get()); }

bool TURIEditEx::FeedCounts() const { return FShowFeed && IsUsableBitmap(FFeed.get()); }

TRect TURIEditEx::FavIconRect() const {
  // Starts as an empty zone, which stays so when nothing can be shown. With padding 3 an icon 16
  // wide covers 3 to 18. While the lock is asked for, the favicon does not stand in for it, even
  // if the lock has no usable bitmap.
  TRect R{InnerPadding(), InnerPadding(), InnerPadding() - 1, InnerPadding() + InnerHeight() - 1};
  if (FShowLock) {
    if (IsUsableBitmap(FLock.get())) R.Right = R.Left + FLock->Width() - 1;
  } else if (FShowFavIcon && IsUsableBitmap(FFavIcon.get())) {
    R.Right = R.Left + FFavIcon->Width() - 1;
  }
  return R;
}

TRect TURIEditEx::HatRect() const {
  TRect R = FavIconRect();
  // Each left zone starts from the right edge of its neighbour: after a favicon at 3 to 18 with
  // padding 3, a hat 16 wide covers 21 to 36.
  R.Left = R.Right + InnerPadding();
  R.Right = FShowHat && IsUsableBitmap(FHat.get()) ? R.Left + FHat->Width() - 1 : R.Left - 1;
  return R;
}

TRect TURIEditEx::TorRect() const {
  // A hidden hat is passed over, so that its empty rectangle does not add a second padding.
  TRect R = FShowHat ? HatRect() : FavIconRect();
  R.Left = R.Right + InnerPadding();
  R.Right = FShowTor && IsUsableBitmap(FTorIcon.get()) ? R.Left + TorWidth() - 1 : R.Left - 1;
  return R;
}

TRect TURIEditEx::StarRect() const {
  // The right zones are measured from the box's right edge: at width 300 and padding 3 the last
  // pixel is 296, and a star 16 wide covers 281 to 296.
  const int Right = Width() - InnerPadding() - 1;
  const int Left = StarCounts() ? Right - StarWidth() + 1 : Right + 1;
  return TRect{Left, InnerPadding(), Right, InnerPadding() + InnerHeight() - 1};
}

TRect TURIEditEx::FeedRect() const {
  int Right = Width() - InnerPadding() - 1;
  // A star that counts pushes the feed left by its width and one padding, here from 296 to 277;
  // one that does not leaves no gap.
  if (StarCounts()) Right -= StarWidth() + InnerPadding();
  const int Left = FeedCounts() ? Right - FFeed->Width() + 1 : Right + 1;
  return TRect{Left, InnerPadding(), Right, InnerPadding() + InnerHeight() - 1};
}

TRect TURIEditEx::ArrowRect() const {
  int Right = Width() - InnerPadding() - 1;
  if (StarCounts()) Right -= StarWidth() + InnerPadding();
  if (FeedCounts()) Right -= FFeed->Width() + InnerPadding();
  const int Left = FShowArrow ? Right - ArrowWidth() + 1 : Right + 1;
  return TRect{Left, InnerPadding(), Right, InnerPadding() + InnerHeight() - 1};
}

// Takes the zones from the outer edge inwards on both sides, with true for the left ones and false
// for the right ones.
void TURIEditEx::ReserveZones(TEditSpan& aSpan) const {
  if (FShowLock) {
    if (IsUsableBitmap(FLock.get())) aSpan.Take(FLock->Width(), true);
  } else if (FShowFavIcon && IsUsableBitmap(FFavIcon.get())) {
    aSpan.Take(FFavIcon->Width(), true);
  }
  if (FShowHat && IsUsableBitmap(FHat.get())) aSpan.Take(FHat->Width(), true);
  if (FShowTor && IsUsableBitmap(FTorIcon.get())) aSpan.Take(TorWidth(), true);
  if (StarCounts()) aSpan.Take(StarWidth(), false);
  if (FeedCounts()) aSpan.Take(FFeed->Width(), false);
  if (FShowArrow) aSpan.Take(ArrowWidth(), false);
}

void TURIEditEx::UpdateLocation(int aX, int aY) {
  // The first zone that matches wins, and a point in none of them gives kLocationNone. The lock
  // reports the favicon's value because it stands in the same rectangle. A star that is off is not
  // reported at all.
  std::uint8_t Where = kLocationNone;
  if ((FShowFavIcon || FShowLock) && PtInZone(FavIconRect(), aX, aY))
    Where = kLocationFavIcon;
  else if (FShowStar && FStarIsOn && PtInZone(StarRect(), aX, aY))
    Where = kLocationStar;
  else if (FShowFeed && PtInZone(FeedRect(), aX, aY))
    Where = kLocationFeed;
  else if (FShowHat && PtInZone(HatRect(), aX, aY))
    Where = kLocationHat;
  else if (FShowTor && PtInZone(TorRect(), aX, aY))
    Where = kLocationTor;
  else if (FShowArrow && PtInZone(ArrowRect(), aX, aY))
    Where = kLocationArrow;
  SetLocation(Where);
}

// The show flags are not asked here, because the rectangles already depend on them and a hidden
// zone's is empty.
void TURIEditEx::ZoneClick(int aX, int aY) {
  if (PtInZone(FavIconRect(), aX, aY)) {
    if (OnFavIconClick) OnFavIconClick(this);
  } else if (PtInZone(StarRect(), aX, aY)) {
    // A click on a star that is off, or in a disabled box, ends here without an event.
    if (FStarIsOn && Enabled() && OnStarClick) OnStarClick(this);
  } else if (PtInZone(FeedRect(), aX, aY)) {
    if (OnFeedClick) OnFeedClick(this);
  } else if (PtInZone(ArrowRect(), aX, aY)) {
    if (OnArrowClick) OnArrowClick(this);
  } else if (PtInZone(HatRect(), aX, aY)) {
    if (OnHatClick) OnHatClick(this);
  } else if (PtInZone(TorRect(), aX, aY)) {
    if (!OnTorClick) return;
    // The place for a menu right under the zone.
    const TRect Zone = TorRect();
    // Bottom is still inside the zone, so one more gives the first row beneath it.
    const TPoint Below = ClientToScreen(TPoint{Zone.Left, Zone.Bottom + 1});
    OnTorClick(this, Below.X, Below.Y);
  }
}
