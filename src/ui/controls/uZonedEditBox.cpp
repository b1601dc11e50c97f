/*
 * Runs the shared part of a box with a text edit and zones. Events of the back panel and the edit
 * go into setters for focus, hot, disabled and location, which ask for a repaint when a value
 * changes; the panel's custom draw then paints the frame and calls the derived box for the zones.
 * For the layout, UpdateTextEdtBounds starts with the panel's width less its padding and
 * ReserveZones takes from it. The controls exist from AfterCreation until FreeInnerControls, and
 * the methods that use the edit check for it.
 */
#include "ui/controls/uZonedEditBox.h"

#include <QWidget>
#include <cmath>

#include "foundation/uDisplayMetrics.h"
#include "ui/controls/uEditBoxCommon.h"
#include "ui/uDrawSupport.h"

namespace {

// Sets a flag for a scope and clears it at its end, also when the scope throws.
class TFlagScope {
 public:
  explicit TFlagScope(bool& aFlag) : FFlag(aFlag) { FFlag = true; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;
  // Sets false rather than the earlier value, so scopes on one flag must not nest.
  ~TFlagScope() { FFlag = false; }

 private:
  bool& FFlag;
};

}  // namespace

TZonedEditBox::TZonedEditBox(TComponent* AOwner, std::uint8_t aEditLocation)
    : TWinControlEx(AOwner),
      FEditLocation(aEditLocation),
      FInnerPadding(ScaleToScreen(3)),
      FTextHeight(ScaleToScreen(14)) {}

TZonedEditBox::~TZonedEditBox() { FreeInnerControls(); }

void TZonedEditBox::FreeInnerControls() {
  if (FBackPnl == nullptr) return;
  TPanelEx* Panel = FBackPnl;
  // Both pointers are cleared before the free, so a handler that runs during it finds no controls,
  // and a second call, from the base destructor after a derived one, returns at once. The edit is
  // owned by the panel and goes with it.
  FBackPnl = nullptr;
  FEdit = nullptr;
  FreeComponent(Panel);
}

void TZonedEditBox::AfterCreation() {
  FTextHeight = CalcTextHeight();
  CreateControls();
}

void TZonedEditBox::CreateControls() {
  FBackPnl = TComponent::CreateOwned<TPanelEx>(*this);
  FBackPnl->SetParent(this);
  FBackPnl->SetAlign(alClient);
  FBackPnl->SetTabStop(false);
  FBackPnl->SetEraseBkg(false);
  FBackPnl->SetDoubleBuffered(true);
  FBackPnl->OnCustomDraw = [this](TPanelEx* aPanel, bool& aDefaultDraw) { PaintBox(aPanel, aDefaultDraw); };
  FBackPnl->OnResize = [this](TObject*) { UpdateTextEdtBounds(); };
  // The edit is given as the sender although the mouse is on the panel, so owners see one source
  // for OnEditMouseMove.
  FBackPnl->OnMouseMove = [this](TObject*, TShiftState aShift, int aX, int aY) {
    EditMouseMove(FEdit, aShift, aX, aY);
    UpdateLocation(aX, aY);
  };
  FBackPnl->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int aX, int aY) { ZoneClick(aX, aY); };
  FBackPnl->OnMouseEnter = [this](TObject*) { SetIsHot(true); };
  FBackPnl->OnMouseLeave = [this](TObject*) {
    SetIsHot(false);
    SetLocation(kLocationNone);
  };
  FBackPnl->OnEnter = [this](TObject*) { SetIsFocused(true); };
  FBackPnl->OnExit = [this](TObject*) { SetIsFocused(false); };

  FEdit = TComponent::CreateOwned<TBkgTextEdt>(*FBackPnl);
  FEdit->SetParent(FBackPnl);
  FEdit->SetBounds(FInnerPadding, FInnerPadding, FEdit->Width(), FEdit->Height());
  FEdit->SetBorderStyle(bsNone);
  FEdit->SetTabStop(true);
  FEdit->SetText(QString());
  FEdit->SetBkgTextColor(clSilver);
  FEdit->SetDoubleBuffered(true);
  FEdit->OnMouseEnter = [this](TObject* aSender) {
    SetIsHot(true);
    SetLocation(FEditLocation);
    if (OnEditMouseEnter) OnEditMouseEnter(aSender);
  };
  FEdit->OnMouseLeave = [this](TObject* aSender) {
    SetIsHot(false);
    if (OnEditMouseLeave) OnEditMouseLeave(aSender);
  };
  FEdit->OnMouseActivate = [this](TObject*) {
    SetIsFocused(true);
    // The box is the sender here, while the other events pass the edit.
    if (OnEditMouseActivate) OnEditMouseActivate(this);
  };
  FEdit->OnMouseMove = [this](TObject* aSender, TShiftState aShift, int aX, int aY) {
    EditMouseMove(aSender, aShift, aX, aY);
  };
  FEdit->OnMouseUp = [this](TObject* aSender, TMouseButton aButton, TShiftState aShift, int aX, int aY) {
    if (OnEditMouseUp) OnEditMouseUp(aSender, aButton, aShift, aX, aY);
  };
  FEdit->OnMouseDown = [this](TObject* aSender, TMouseButton aButton, TShiftState aShift, int aX, int aY) {
    if (OnEditMouseDown) OnEditMouseDown(aSender, aButton, aShift, aX, aY);
  };
  FEdit->OnClick = [this](TObject* aSender) {
    if (OnEditClick) OnEditClick(aSender);
  };
  FEdit->OnEnter = [this](TObject* aSender) {
    SetIsFocused(true);
    if (OnEditEnter) OnEditEnter(aSender);
  };
  // Serves two exit events; should both come for one loss of focus, SetIsFocused ignores the
  // second but OnEditExit is raised again.
  const auto Exit = [this](TObject* aSender) {
    SetIsFocused(false);
    if (OnEditExit) OnEditExit(aSender);
  };
  FEdit->OnExit = Exit;
  FEdit->OnCustomExit = Exit;
  FEdit->OnChange = [this](TObject* aSender) {
    if (!FUpdatingText && OnEditChange) OnEditChange(aSender);
  };
  FEdit->OnKeyDown = [this](TObject* aSender, int& aKey, TShiftState aShift) {
    if (OnEditKeyDown) OnEditKeyDown(aSender, aKey, aShift);
  };
  FEdit->OnKeyUp = [this](TObject* aSender, int& aKey, TShiftState aShift) {
    if (OnEditKeyUp) OnEditKeyUp(aSender, aKey, aShift);
  };
  FEdit->OnKeyPress = [this](TObject* aSender, QChar& aKey) {
    if (OnEditKeyPress) OnEditKeyPress(aSender, aKey);
  };

  CreateZoneBitmaps();
  // The panel took the box's size before its resize handler was bound.
  UpdateTextEdtBounds();
}

void TZonedEditBox::SetEnabled(bool aValue) {
  TWinControlEx::SetEnabled(aValue);
  // A disabled QWidget gets no mouse events, so the widget is turned on again; this must follow
  // the base call, which may turn it off.
  Widget()->setEnabled(true);
  if (FEdit != nullptr) FEdit->SetEnabled(aValue);
}

void TZonedEditBox::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TWinControlEx::ChangeScale(aM, aD, aIsDpiChange);
  FInnerPadding = MulDiv(3, aM, aD);
  FTextHeight = CalcTextHeight();
}

// AfterCreation calls this before the edit exists and so gets the scaled 14; with an edit its font
// is measured.
int TZonedEditBox::CalcTextHeight() const {
  const int Default = ScaleToScreen(14);
  if (FEdit == nullptr) return Default;
  return MeasureEditTextHeight(FEdit->Font(), Default);
}

void TZonedEditBox::SetFocusedComponent() {
  if (FEdit != nullptr && FEdit->Showing() && FEdit->CanFocus()) FEdit->SetFocus();
}

void TZonedEditBox::EmulatedClick() {
  if (FEdit == nullptr || !FEdit->Showing()) return;
  FEdit->Perform(win::WM_LBUTTONDOWN, 0, 0);
  FEdit->Perform(win::WM_LBUTTONUP, 0, 0);
}

void TZonedEditBox::SelectAll() {
  if (FEdit != nullptr) FEdit->SelectAll();
}

QString TZonedEditBox::Text() const { return FEdit != nullptr ? FEdit->Text() : QString(); }

void TZonedEditBox::SetEditText(const QString& aValue) {
  if (FEdit == nullptr) return;
  // The edit's change event runs inside, and must not reach the owner.
  TFlagScope Updating(FUpdatingText);
  FEdit->SetText(aValue);
}

QString TZonedEditBox::BkgText() const { return FEdit != nullptr ? FEdit->BkgText() : QString(); }

void TZonedEditBox::SetBkgText(const QString& aValue) {
  if (FEdit != nullptr) FEdit->SetBkgText(aValue);
}

void TZonedEditBox::SetBkgColor(TColor aValue) {
  FBkgColor = aValue;
  if (FEdit != nullptr) FEdit->SetColor(aValue);
}

void TZonedEditBox::SetBtnBkgColor(TColor aValue) {
  if (aValue == FBtnBkgColor) return;
  FBtnBkgColor = aValue;
  RepaintIfShowing();
}

void TZonedEditBox::AssignBitmap(TBitmap* aTarget, TBitmap* aSource) {
  if (aTarget == nullptr) return;
  AssignZoneBitmap(*aTarget, aSource);
  UpdateTextEdtBounds();
}

// Mouse moves can repeat the same value many times, and the early return keeps them from
// repainting.
void TZonedEditBox::SetLocation(std::uint8_t aValue) {
  if (aValue == FLocation) return;
  FLocation = aValue;
  RepaintState();
}

void TZonedEditBox::SetTryUseThemes(bool aValue) {
  if (aValue == FTryUseThemes) return;
  FTryUseThemes = aValue;
  // RepaintState would not do here: once themes are switched off Themed() is false and the change
  // would stay unpainted.
  RepaintIfShowing();
}

void TZonedEditBox::SetIsFocused(bool aValue) {
  if (aValue == FIsFocused) return;
  FIsFocused = aValue;
  RepaintState();
}

void TZonedEditBox::SetIsHot(bool aValue) {
  if (aValue == FIsHot) return;
  FIsHot = aValue;
  RepaintState();
}

void TZonedEditBox::SetIsDisabled(bool aValue) {
  if (aValue == FIsDisabled) return;
  FIsDisabled = aValue;
  RepaintState();
}

void TZonedEditBox::RepaintBox() {
  Repaint();
  // The back panel covers the whole box, so the box's own repaint reaches no
  // pixel of it.
  if (FBackPnl != nullptr) FBackPnl->Repaint();
}

void TZonedEditBox::RepaintState() {
  if (Themed() && Showing()) RepaintBox();
}

void TZonedEditBox::RepaintIfShowing() {
  if (Showing()) RepaintBox();
}

// Inclusive bounds: an edit at left 3 and 100 wide has its right at 102.
TRect TZonedEditBox::TextEdtRect() const {
  if (FEdit == nullptr) return TRect{};
  return TRect{FEdit->Left(), FEdit->Top(), FEdit->Left() + FEdit->Width() - 1, FEdit->Top() + FEdit->Height() - 1};
}

void TZonedEditBox::UpdateTextEdtBounds() {
  if (FEdit == nullptr || FBackPnl == nullptr) return;
  const int P = FInnerPadding;
  // With a panel 200 wide and a padding of 3 the span starts at 3 and is 194 wide. A 16 wide zone
  // on the left makes it 22 and 175, ending at 197; another on the right cuts the width to 156.
  TEditSpan Span{P, FBackPnl->Width() - 2 * P, P};
  ReserveZones(Span);
  FEdit->SetBounds(Span.Left, FEdit->Top(), Span.Width, FTextHeight);
  // Centred on the height the edit reports after SetBounds, which is why the top is set
  // separately: in an inner height of 19 with a padding of 3, an edit of 14 goes to 5 / 2 + 3 = 5.
  FEdit->SetTop((InnerHeight() - FEdit->Height()) / 2 + P);
}

void TZonedEditBox::EditMouseMove(TObject* aSender, TShiftState aShift, int aX, int aY) {
  SetIsHot(true);
  SetIsDisabled(!Enabled() || (FEdit != nullptr && !FEdit->Enabled()));
  if (OnEditMouseMove) OnEditMouseMove(aSender, aShift, aX, aY);
}

void TZonedEditBox::PaintBox(TPanelEx* aPanel, bool& aDefaultDraw) {
  // Turns the panel's own drawing off; the frame must come before the zones, or it would cover
  // them.
  aDefaultDraw = false;
  TCanvas* Canvas = aPanel->Canvas();
  if (Canvas == nullptr) return;
  PaintEditBoxFrame(*Canvas, aPanel->Width(), aPanel->Height(), FBkgColor, Themed(), FIsDisabled, FIsFocused,
                    FIsHot);
  PaintZones(Canvas->Handle());
}

void TZonedEditBox::DrawHotZone(gfx::HDC aDC, std::uint8_t aZone, const TRect& aRect) const {
  if (aZone != FLocation) return;
  PaintHotZone(aDC, aRect, Themed(), FBtnBkgColor);
}

void TZonedEditBox::DrawZoneBitmap(TBitmap* aBitmap, gfx::HDC aDC, const TRect& aRect, bool aTwoFrames,
                                   bool aFirstFrame) {
  if (aBitmap == nullptr || InclusiveRectIsEmpty(aRect)) return;
  const int W = InclusiveRectWidth(aRect);
  const int H = InclusiveRectHeight(aRect);
  // Two frames are squares side by side, so the bitmap's height is also the frame's width: in a 32
  // by 16 bitmap the second frame starts at 16.
  const int FrameWidth = aTwoFrames ? aBitmap->Height() : aBitmap->Width();
  const int SourceX = aTwoFrames && !aFirstFrame ? aBitmap->Height() : 0;
  const int SourceHeight = aBitmap->Height();
  if (FrameWidth <= 0 || SourceHeight <= 0) return;
  int X = aRect.Left;
  int Y = aRect.Top;
  int TargetWidth = W;
  int TargetHeight = H;
  if (FrameWidth <= W && SourceHeight <= H) {
    X += (W - FrameWidth) / 2;
    Y += (H - SourceHeight) / 2;
    TargetWidth = FrameWidth;
    TargetHeight = SourceHeight;
  } else {
    // Single precision and halves to even, as the zone's fit has always been
    // computed.
    const float ZoneRatio = static_cast<float>(W) / static_cast<float>(H);
    const float Ratio = static_cast<float>(FrameWidth) / static_cast<float>(SourceHeight);
    // The tighter side sets the scale. A 32 by 32 frame in a 20 by 10 zone compares 2 with 1,
    // becomes 10 by 10 and moves right by 5; in a 10 by 20 zone it moves down by 5. Equal ratios
    // fill the zone.
    if (ZoneRatio > Ratio) {
      TargetWidth = static_cast<int>(std::lrintf(Ratio * static_cast<float>(H)));
      X += (W - TargetWidth) / 2;
    } else if (ZoneRatio < Ratio) {
      TargetHeight = static_cast<int>(std::lrintf(static_cast<float>(W) / Ratio));
      Y += (H - TargetHeight) / 2;
    }
  }
  // HALFTONE averages source pixels, so a shrunk bitmap does not lose whole rows or columns.
  TStretchModeScope Mode(aDC, gfx::HALFTONE);
  TCanvasLock Lock(aBitmap->Canvas());
  // The blit needs a real RGB value, and ColorToRGB resolves system colours to one.
  aDC->TransparentBlt(X, Y, TargetWidth, TargetHeight, aBitmap->Canvas().Handle(), SourceX, 0, FrameWidth,
                      SourceHeight, ColorToRGB(aBitmap->TransparentColor()));
}
