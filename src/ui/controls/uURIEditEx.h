#pragma once
// The address box of the navigation bar: a zoned edit box for the address with
// a row of zones around it: on the left the favicon (or the lock of a secure
// connection in its place), the hat of private mode and the Tor sign; on the
// right the bookmark star, the feed sign and the drop-down arrow. It reports
// zone clicks and the inner edit's events as its own; it knows nothing of
// addresses or pages.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "ui/controls/uZonedEditBox.h"

// X and Y are screen coordinates.
using TOnTorClickEvent = std::function<void(TObject* Sender, int X, int Y)>;

class TURIEditEx : public TZonedEditBox {
 public:
  // Location values: which zone the mouse is over.
  static constexpr std::uint8_t kLocationFavIcon = 1;
  static constexpr std::uint8_t kLocationFeed = 2;
  static constexpr std::uint8_t kLocationArrow = 3;
  static constexpr std::uint8_t kLocationStar = 4;
  static constexpr std::uint8_t kLocationHat = 5;
  static constexpr std::uint8_t kLocationTor = 6;
  static constexpr std::uint8_t kLocationEdit = 7;

  explicit TURIEditEx(TComponent* AOwner);
  ~TURIEditEx() override;

  // Raises no OnEditChange; with the focus in the edit the caret goes to the end.
  void SetText(const QString& aValue);

  TColor ArrowColor() const { return FArrowColor; }
  void SetArrowColor(TColor aValue) { FArrowColor = aValue; }

  // The zone bitmaps, owned by the box; nullptr before AfterCreation. Writing
  // copies the given bitmap (nullptr empties the box's) and lays the edit out.
  // AddBookmark holds the active and the inactive star side by side; Tor holds
  // two square frames, the enabled one first.
  TBitmap* AddBookmark() const { return FAddBookmark.get(); }
  void SetAddBookmark(TBitmap* aValue) { AssignBitmap(FAddBookmark.get(), aValue); }
  TBitmap* Lock() const { return FLock.get(); }
  void SetLock(TBitmap* aValue) { AssignBitmap(FLock.get(), aValue); }
  TBitmap* Hat() const { return FHat.get(); }
  void SetHat(TBitmap* aValue) { AssignBitmap(FHat.get(), aValue); }
  TBitmap* Feed() const { return FFeed.get(); }
  void SetFeed(TBitmap* aValue) { AssignBitmap(FFeed.get(), aValue); }
  TBitmap* FavIcon() const { return FFavIcon.get(); }
  void SetFavIcon(TBitmap* aValue) { AssignBitmap(FFavIcon.get(), aValue); }
  TBitmap* Tor() const { return FTorIcon.get(); }
  void SetTor(TBitmap* aValue) { AssignBitmap(FTorIcon.get(), aValue); }

  bool ShowLock() const { return FShowLock; }
  void SetShowLock(bool aValue);
  bool ShowHat() const { return FShowHat; }
  void SetShowHat(bool aValue);
  bool ShowFeed() const { return FShowFeed; }
  void SetShowFeed(bool aValue);
  bool ShowFavIcon() const { return FShowFavIcon; }
  void SetShowFavIcon(bool aValue);
  bool ShowStar() const { return FShowStar; }
  void SetShowStar(bool aValue);
  bool ShowArrow() const { return FShowArrow; }
  void SetShowArrow(bool aValue);
  bool StarIsOn() const { return FStarIsOn; }
  void SetStarIsOn(bool aValue);
  bool ShowTor() const { return FShowTor; }
  void SetShowTor(bool aValue);
  bool TorEnabled() const { return FTorEnabled; }
  void SetTorEnabled(bool aValue);

  TRect FavIconRect() const;
  TRect HatRect() const;
  TRect TorRect() const;
  TRect StarRect() const;
  TRect FeedRect() const;
  TRect ArrowRect() const;

  // A smooth downward triangle in ArrowColor, drawn ten times larger and shrunk.
  void DrawArrow(gfx::HDC aDC, const TRect& aRect) const;

  TNotifyEvent OnFavIconClick, OnStarClick, OnFeedClick, OnArrowClick, OnHatClick;
  TOnTorClickEvent OnTorClick;

 protected:
  void CreateZoneBitmaps() override;
  void ReserveZones(TEditSpan& aSpan) const override;
  void UpdateLocation(int aX, int aY) override;
  void ZoneClick(int aX, int aY) override;
  void PaintZones(gfx::HDC aDC) override;

 private:
  void ShowZone(bool& aFlag, bool aValue);
  int ArrowWidth() const;
  // The star's and Tor's zones are one frame of their two-frame bitmaps wide.
  int StarWidth() const;
  int TorWidth() const;
  bool StarCounts() const;
  bool FeedCounts() const;

  TColor FArrowColor = clBlack;
  std::unique_ptr<TBitmap> FAddBookmark, FLock, FHat, FFeed, FFavIcon, FTorIcon;
  bool FShowLock = false;
  bool FShowHat = false;
  bool FShowFeed = false;
  bool FShowFavIcon = true;
  bool FShowStar = true;
  bool FShowArrow = true;
  bool FShowTor = false;
  bool FTorEnabled = false;
  bool FStarIsOn = true;
};
