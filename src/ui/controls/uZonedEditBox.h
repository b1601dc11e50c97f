#pragma once
// What the address box and the search box are made of: a flat back panel
// filling the box, an inner edit with a grey hint text, and painted, clickable
// zones beside the edit. The box paints its own frame in the state it is in
// (focused, hot, disabled), highlights the zone under the mouse and reports the
// inner edit's events as its own. A derived box makes, places, paints and
// answers its zones.
//
// Zone rectangles are inclusive (Right = Left + width - 1; empty: Right =
// Left - 1); a point is in a zone when Left <= X < Right and Top <= Y < Bottom,
// so a zone's last column and row do not count.
#include <QString>
#include <cstdint>

#include "platform/gfx/Bitmap.h"
#include "ui/controls/uBkgTextEdt.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uWinControlEx.h"

class TZonedEditBox : public TWinControlEx {
 public:
  // Location value outside every zone.
  static constexpr std::uint8_t kLocationNone = 0;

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
  QString BkgText() const;
  void SetBkgText(const QString& aValue);

  TColor BkgColor() const { return FBkgColor; }
  void SetBkgColor(TColor aValue);
  TColor BtnBkgColor() const { return FBtnBkgColor; }
  void SetBtnBkgColor(TColor aValue);

  // Writing it does not lay the edit out again.
  int InnerPadding() const { return FInnerPadding; }
  void SetInnerPadding(int aValue) { FInnerPadding = aValue; }
  int InnerHeight() const { return Height() - 2 * FInnerPadding; }

  // Which zone the mouse is over.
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

  // The inner edit's bounds; all zero without the edit.
  TRect TextEdtRect() const;

  // Places a bitmap (or, with aTwoFrames, one of its two square frames) in a
  // zone: at its own size and centred when it fits, else shrunk keeping its
  // aspect; the bitmap's transparent colour is left out.
  static void DrawZoneBitmap(TBitmap* aBitmap, gfx::HDC aDC, const TRect& aRect, bool aTwoFrames, bool aFirstFrame);

  TNotifyEvent OnEditEnter, OnEditExit, OnEditChange;
  decltype(TWinControl::OnKeyDown) OnEditKeyDown, OnEditKeyUp;
  decltype(TWinControl::OnKeyPress) OnEditKeyPress;
  decltype(TWinControl::OnMouseMove) OnEditMouseMove;
  TNotifyEvent OnEditMouseLeave, OnEditMouseEnter;
  decltype(TWinControl::OnMouseUp) OnEditMouseUp, OnEditMouseDown;
  TNotifyEvent OnEditClick, OnEditMouseActivate;

 protected:
  // The room of the inner edit between the zones.
  struct TEditSpan {
    int Left;
    int Width;
    int Padding;
    // A zone of aWidth and the padding after it leave the edit's room.
    void Take(int aZoneWidth, bool aOnTheLeft) {
      Width -= aZoneWidth + Padding;
      if (aOnTheLeft) Left += aZoneWidth + Padding;
    }
  };

  // aEditLocation: the location value of the inner edit.
  TZonedEditBox(TComponent* AOwner, std::uint8_t aEditLocation);
  ~TZonedEditBox() override;

  // Builds the back panel and the inner edit, then the zones' bitmaps.
  virtual void CreateControls();
  virtual void CreateZoneBitmaps() = 0;
  // Takes the room of each zone that shows.
  virtual void ReserveZones(TEditSpan& aSpan) const = 0;
  // The mouse moved over the back panel, or was released there.
  virtual void UpdateLocation(int aX, int aY) = 0;
  virtual void ZoneClick(int aX, int aY) = 0;
  // Paints the zones over the box's background and frame.
  virtual void PaintZones(gfx::HDC aDC) = 0;

  // The inner controls go first: while they are torn down nothing of theirs may
  // reach a handler that draws the zones' bitmaps. A derived box calls it before
  // its bitmaps go.
  void FreeInnerControls();
  TBkgTextEdt* Edit() const { return FEdit; }
  // Sets the edit's text without raising OnEditChange.
  void SetEditText(const QString& aValue);
  // Copies the given bitmap into the box's own (nullptr empties it) and lays
  // the edit out.
  void AssignBitmap(TBitmap* aTarget, TBitmap* aSource);
  void UpdateTextEdtBounds();
  void RepaintBox();
  // Repaints when the state shows: themed painting only.
  void RepaintState();
  void RepaintIfShowing();
  bool Themed() const { return FTryUseThemes && UseThemes(); }
  // The highlight behind aRect while the mouse is over zone aZone.
  void DrawHotZone(gfx::HDC aDC, std::uint8_t aZone, const TRect& aRect) const;

 private:
  int CalcTextHeight() const;
  void PaintBox(TPanelEx* aPanel, bool& aDefaultDraw);
  void EditMouseMove(TObject* aSender, TShiftState aShift, int aX, int aY);

  const std::uint8_t FEditLocation;
  TPanelEx* FBackPnl = nullptr;
  TBkgTextEdt* FEdit = nullptr;
  TColor FBkgColor = clWhite;
  TColor FBtnBkgColor = clSilver;
  int FInnerPadding;
  int FTextHeight;
  std::uint8_t FLocation = kLocationNone;
  bool FTryUseThemes = true;
  bool FIsFocused = false;
  bool FIsHot = false;
  bool FIsDisabled = false;
  bool FUpdatingText = false;
};
