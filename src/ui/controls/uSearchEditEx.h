#pragma once
// The search box of the navigation bar, the address box's smaller sibling: a
// flat back panel filling the box, an inner edit for the query with a grey
// hint text, and one painted, clickable zone on the left, the loupe. The same
// frame, padding, text height, hot-zone highlight and event forwarding as the
// address box; the owner sets the loupe, the hint and the colours and runs the
// search.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "ui/controls/uBkgTextEdt.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uWinControlEx.h"

class TSearchEditEx : public TWinControlEx {
 public:
  // Location values.
  static constexpr std::uint8_t kLocationNone = 0;
  static constexpr std::uint8_t kLocationLoupe = 1;
  static constexpr std::uint8_t kLocationEdit = 2;

  explicit TSearchEditEx(TComponent* AOwner);
  ~TSearchEditEx() override;

  // Called once by the owner after creating and placing the box.
  void AfterCreation();
  void ChangeScale(int aM, int aD, bool aIsDpiChange) override;
  // A disabled box still hears the mouse over its zones, as the system's
  // windows do: only the inner edit is shut.
  void SetEnabled(bool aValue) override;
  void SetFocusedComponent();
  void EmulatedClick();
  void SelectAll();

  QString Text() const;
  // Raises no OnEditChange and leaves the caret where it is.
  void SetText(const QString& aValue);
  QString BkgText() const;
  void SetBkgText(const QString& aValue);
  // 0 without the inner edit.
  int SelStart() const;
  void SetSelStart(int aValue);

  TColor BkgColor() const { return FBkgColor; }
  void SetBkgColor(TColor aValue);
  TColor BtnBkgColor() const { return FBtnBkgColor; }
  void SetBtnBkgColor(TColor aValue);
  // Owned by the box; nullptr before AfterCreation. Writing copies the given
  // bitmap (nullptr empties the box's) and lays the edit out.
  TBitmap* Loupe() const { return FLoupe.get(); }
  void SetLoupe(TBitmap* aValue);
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
  bool ShowLoupe() const { return FShowLoupe; }
  void SetShowLoupe(bool aValue);

  // The loupe's zone is 16 pixels at 96 dots per inch, scaled, whatever the
  // bitmap's width; inclusive, empty without a usable loupe.
  TRect LoupeRect() const;
  TRect TextEdtRect() const;

  TNotifyEvent OnLoupeClick;
  TNotifyEvent OnEditEnter, OnEditExit, OnEditChange;
  decltype(TWinControl::OnKeyDown) OnEditKeyDown, OnEditKeyUp;
  decltype(TWinControl::OnKeyPress) OnEditKeyPress;
  decltype(TWinControl::OnMouseMove) OnEditMouseMove;
  TNotifyEvent OnEditMouseActivate;

 protected:
  // Builds the back panel, the inner edit and the loupe bitmap.
  virtual void CreateControls();

 private:
  int CalcTextHeight() const;
  bool LoupeUsable() const;
  void UpdateTextEdtBounds();
  void RepaintBox();
  void RepaintState();
  bool Themed() const { return FTryUseThemes && UseThemes(); }
  void PaintBox(TPanelEx* aPanel, bool& aDefaultDraw);
  void EditMouseMove(TObject* aSender, TShiftState aShift, int aX, int aY);

  TPanelEx* FBackPnl = nullptr;
  TBkgTextEdt* FQueryEdt = nullptr;
  TColor FBkgColor = clWhite;
  TColor FBtnBkgColor = clSilver;
  std::unique_ptr<TBitmap> FLoupe;
  int FInnerPadding;
  int FTextHeight;
  std::uint8_t FLocation = kLocationNone;
  bool FTryUseThemes = true;
  bool FIsFocused = false;
  bool FIsHot = false;
  bool FIsDisabled = false;
  bool FUpdatingText = false;
  bool FShowLoupe = true;
};
