#pragma once
// The address box of the navigation bar: a flat back panel filling the box, an
// inner edit for the address and a row of painted, clickable zones around it:
// on the left the favicon (or the lock of a secure connection in its place),
// the hat of private mode and the Tor sign; on the right the bookmark star, the
// feed sign and the drop-down arrow. The box paints its own frame, highlights
// the zone under the mouse and reports zone clicks and the inner edit's events
// as its own; it knows nothing of addresses or pages.
//
// Zone rectangles are inclusive (Right = Left + width - 1; empty: Right =
// Left - 1); a point is in a zone when Left <= X < Right and Top <= Y < Bottom,
// so a zone's last column and row do not count.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "ui/controls/uBkgTextEdt.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uWinControlEx.h"

// X and Y are screen coordinates.
using TOnTorClickEvent = std::function<void(TObject* Sender, int X, int Y)>;

class TURIEditEx : public TWinControlEx {
 public:
  // Location values: which zone the mouse is over.
  static constexpr std::uint8_t kLocationNone = 0;
  static constexpr std::uint8_t kLocationFavIcon = 1;
  static constexpr std::uint8_t kLocationFeed = 2;
  static constexpr std::uint8_t kLocationArrow = 3;
  static constexpr std::uint8_t kLocationStar = 4;
  static constexpr std::uint8_t kLocationHat = 5;
  static constexpr std::uint8_t kLocationTor = 6;
  static constexpr std::uint8_t kLocationEdit = 7;

  explicit TURIEditEx(TComponent* AOwner);
  ~TURIEditEx() override;

  // Called once by the owner after creating and placing the box.
  void AfterCreation();
  void ChangeScale(int aM, int aD, bool aIsDpiChange) override;
  // A disabled box still hears the mouse over its zones, as the system's
  // windows do: only the inner edit is shut.
  void SetEnabled(bool aValue) override;
  void SetFocusedComponent();
  // A click at the inner edit's top-left corner.
  void EmulatedClick();
  void SelectAll();

  QString Text() const;
  // Raises no OnEditChange; with the focus in the edit the caret goes to the end.
  void SetText(const QString& aValue);
  QString BkgText() const;
  void SetBkgText(const QString& aValue);

  TColor BkgColor() const { return FBkgColor; }
  void SetBkgColor(TColor aValue);
  TColor BtnBkgColor() const { return FBtnBkgColor; }
  void SetBtnBkgColor(TColor aValue);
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

  // Writing it does not lay the edit out again.
  int InnerPadding() const { return FInnerPadding; }
  void SetInnerPadding(int aValue) { FInnerPadding = aValue; }
  int InnerHeight() const { return Height() - 2 * FInnerPadding; }

  std::uint8_t Location() const { return FLocation; }
  void SetLocation(std::uint8_t aValue);
  bool TryUseThemes() const { return FTryUseThemes; }
  void SetTryUseThemes(bool aValue);
  bool IsFocused() const { return FIsFocused; }
  void SetIsFocused(bool aValue);
  bool IsHot() const { return FIsHot; }
  void SetIsHot(bool aValue);
  bool IsDisabled() const { return FIsDisabled; }
  void SetIsDisabled(bool aValue);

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
  // The inner edit's bounds; all zero without the edit.
  TRect TextEdtRect() const;

  // Places a bitmap (or, with aTwoFrames, one of its two square frames) in a
  // zone: at its own size and centred when it fits, else shrunk keeping its
  // aspect; the bitmap's transparent colour is left out.
  static void DrawZoneBitmap(TBitmap* aBitmap, gfx::HDC aDC, const TRect& aRect, bool aTwoFrames, bool aFirstFrame);
  // A smooth downward triangle in ArrowColor, drawn ten times larger and shrunk.
  void DrawArrow(gfx::HDC aDC, const TRect& aRect) const;

  TNotifyEvent OnFavIconClick, OnStarClick, OnFeedClick, OnArrowClick, OnHatClick;
  TOnTorClickEvent OnTorClick;
  TNotifyEvent OnEditEnter, OnEditExit, OnEditChange;
  decltype(TWinControl::OnKeyDown) OnEditKeyDown, OnEditKeyUp;
  decltype(TWinControl::OnKeyPress) OnEditKeyPress;
  decltype(TWinControl::OnMouseMove) OnEditMouseMove;
  TNotifyEvent OnEditMouseLeave, OnEditMouseEnter;
  decltype(TWinControl::OnMouseUp) OnEditMouseUp, OnEditMouseDown;
  TNotifyEvent OnEditClick, OnEditMouseActivate;

 protected:
  // Builds the back panel, the inner edit and the six bitmaps.
  virtual void CreateControls();

 private:
  void AssignBitmap(TBitmap* aTarget, TBitmap* aSource);
  int CalcTextHeight() const;
  int ArrowWidth() const;
  // The star's and Tor's zones are one frame of their two-frame bitmaps wide.
  int StarWidth() const;
  int TorWidth() const;
  bool StarCounts() const;
  bool FeedCounts() const;
  void UpdateTextEdtBounds();
  void UpdateLocation(int aX, int aY);
  void ZoneClick(int aX, int aY);
  // Repaints when the state shows: themed painting only.
  void RepaintBox();
  void RepaintState();
  void RepaintIfShowing();
  bool Themed() const { return FTryUseThemes && UseThemes(); }

  void PaintBox(TPanelEx* aPanel, bool& aDefaultDraw);
  void DrawHotZone(gfx::HDC aDC, std::uint8_t aZone, const TRect& aRect) const;

  void EditMouseMove(TObject* aSender, TShiftState aShift, int aX, int aY);

  TPanelEx* FBackPnl = nullptr;
  TBkgTextEdt* FURIEdt = nullptr;
  TColor FBkgColor = clWhite;
  TColor FBtnBkgColor = clSilver;
  TColor FArrowColor = clBlack;
  std::unique_ptr<TBitmap> FAddBookmark, FLock, FHat, FFeed, FFavIcon, FTorIcon;
  int FInnerPadding;
  int FTextHeight;
  std::uint8_t FLocation = kLocationNone;
  bool FTryUseThemes = true;
  bool FIsFocused = false;
  bool FIsHot = false;
  bool FIsDisabled = false;
  bool FUpdatingText = false;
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
