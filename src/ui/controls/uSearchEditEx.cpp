#include "ui/controls/uSearchEditEx.h"

#include <QWidget>
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "ui/controls/uEditBoxCommon.h"
#include "ui/controls/uURIEditEx.h"

TSearchEditEx::TSearchEditEx(TComponent* AOwner)
    : TWinControlEx(AOwner),
      FInnerPadding(ScaleToScreen(3)),
      FTextHeight(ScaleToScreen(14)) {}

TSearchEditEx::~TSearchEditEx() {
  // The inner controls go before the loupe that their paints would draw.
  if (FBackPnl != nullptr) {
    TPanelEx* Panel = FBackPnl;
    FBackPnl = nullptr;
    FQueryEdt = nullptr;
    FreeComponent(Panel);
  }
  FLoupe.reset();
}

void TSearchEditEx::AfterCreation() {
  FTextHeight = CalcTextHeight();
  CreateControls();
}

void TSearchEditEx::CreateControls() {
  try {
    FBackPnl = TComponent::CreateOwned<TPanelEx>(*this);
    FBackPnl->SetParent(this);
    FBackPnl->SetAlign(alClient);
    FBackPnl->SetTabStop(false);
    FBackPnl->SetEraseBkg(false);
    FBackPnl->SetDoubleBuffered(true);
    FBackPnl->OnCustomDraw = [this](TPanelEx* aPanel, bool& aDefaultDraw) { PaintBox(aPanel, aDefaultDraw); };
    FBackPnl->OnResize = [this](TObject*) { UpdateTextEdtBounds(); };
    FBackPnl->OnMouseMove = [this](TObject*, TShiftState aShift, int aX, int aY) {
      EditMouseMove(FQueryEdt, aShift, aX, aY);
      SetLocation(PtInZone(LoupeRect(), aX, aY) ? kLocationLoupe : kLocationNone);
    };
    FBackPnl->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int aX, int aY) {
      if (PtInZone(LoupeRect(), aX, aY) && OnLoupeClick) OnLoupeClick(this);
    };
    FBackPnl->OnMouseEnter = [this](TObject*) { SetIsHot(true); };
    FBackPnl->OnMouseLeave = [this](TObject*) {
      SetIsHot(false);
      SetLocation(kLocationNone);
    };
    FBackPnl->OnEnter = [this](TObject*) { SetIsFocused(true); };
    FBackPnl->OnExit = [this](TObject*) { SetIsFocused(false); };

    FQueryEdt = TComponent::CreateOwned<TBkgTextEdt>(*FBackPnl);
    FQueryEdt->SetParent(FBackPnl);
    FQueryEdt->SetBounds(FInnerPadding, FInnerPadding, FQueryEdt->Width(), FQueryEdt->Height());
    FQueryEdt->SetBorderStyle(bsNone);
    FQueryEdt->SetTabStop(true);
    FQueryEdt->SetText(QString());
    FQueryEdt->SetBkgTextColor(clSilver);
    FQueryEdt->SetDoubleBuffered(true);
    FQueryEdt->OnMouseEnter = [this](TObject*) {
      SetIsHot(true);
      SetLocation(kLocationEdit);
    };
    FQueryEdt->OnMouseLeave = [this](TObject*) { SetIsHot(false); };
    FQueryEdt->OnMouseActivate = [this](TObject*) {
      SetIsFocused(true);
      if (OnEditMouseActivate) OnEditMouseActivate(this);
    };
    FQueryEdt->OnMouseMove = [this](TObject* aSender, TShiftState aShift, int aX, int aY) {
      EditMouseMove(aSender, aShift, aX, aY);
    };
    FQueryEdt->OnEnter = [this](TObject* aSender) {
      SetIsFocused(true);
      if (OnEditEnter) OnEditEnter(aSender);
    };
    const auto Exit = [this](TObject* aSender) {
      SetIsFocused(false);
      if (OnEditExit) OnEditExit(aSender);
    };
    FQueryEdt->OnExit = Exit;
    FQueryEdt->OnCustomExit = Exit;
    FQueryEdt->OnChange = [this](TObject* aSender) {
      if (!FUpdatingText && OnEditChange) OnEditChange(aSender);
    };
    FQueryEdt->OnKeyDown = [this](TObject* aSender, int& aKey, TShiftState aShift) {
      if (OnEditKeyDown) OnEditKeyDown(aSender, aKey, aShift);
    };
    FQueryEdt->OnKeyUp = [this](TObject* aSender, int& aKey, TShiftState aShift) {
      if (OnEditKeyUp) OnEditKeyUp(aSender, aKey, aShift);
    };
    FQueryEdt->OnKeyPress = [this](TObject* aSender, QChar& aKey) {
      if (OnEditKeyPress) OnEditKeyPress(aSender, aKey);
    };

    FLoupe = std::make_unique<TBitmap>();
    FLoupe->SetPixelFormat(pf32bit);
    // The panel took the box's size before its resize handler was bound.
    UpdateTextEdtBounds();
  } catch (const std::exception&) {
    // The box stays as far as it got; every operation checks what exists.
  }
}

void TSearchEditEx::SetEnabled(bool aValue) {
  TWinControlEx::SetEnabled(aValue);
  Widget()->setEnabled(true);
  if (FQueryEdt != nullptr) FQueryEdt->SetEnabled(aValue);
}

void TSearchEditEx::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TWinControlEx::ChangeScale(aM, aD, aIsDpiChange);
  FInnerPadding = MulDiv(3, aM, aD);
  FTextHeight = CalcTextHeight();
}

int TSearchEditEx::CalcTextHeight() const {
  const int Default = ScaleToScreen(14);
  if (FQueryEdt == nullptr) return Default;
  return MeasureEditTextHeight(FQueryEdt->Font(), Default);
}

void TSearchEditEx::SetFocusedComponent() {
  try {
    if (FQueryEdt != nullptr && FQueryEdt->Showing() && FQueryEdt->CanFocus()) FQueryEdt->SetFocus();
  } catch (const std::exception&) {
  }
}

void TSearchEditEx::EmulatedClick() {
  try {
    if (FQueryEdt == nullptr || !FQueryEdt->Showing()) return;
    FQueryEdt->Perform(win::WM_LBUTTONDOWN, 0, 0);
    FQueryEdt->Perform(win::WM_LBUTTONUP, 0, 0);
  } catch (const std::exception&) {
  }
}

void TSearchEditEx::SelectAll() {
  try {
    if (FQueryEdt != nullptr) FQueryEdt->SelectAll();
  } catch (const std::exception&) {
  }
}

QString TSearchEditEx::Text() const { return FQueryEdt != nullptr ? FQueryEdt->Text() : QString(); }

void TSearchEditEx::SetText(const QString& aValue) {
  if (FQueryEdt == nullptr) return;
  // The edit's change event runs inside, and must not reach the owner.
  FUpdatingText = true;
  FQueryEdt->SetText(aValue);
  FUpdatingText = false;
}

QString TSearchEditEx::BkgText() const { return FQueryEdt != nullptr ? FQueryEdt->BkgText() : QString(); }

void TSearchEditEx::SetBkgText(const QString& aValue) {
  if (FQueryEdt != nullptr) FQueryEdt->SetBkgText(aValue);
}

int TSearchEditEx::SelStart() const { return FQueryEdt != nullptr ? FQueryEdt->SelStart() : 0; }

void TSearchEditEx::SetSelStart(int aValue) {
  if (FQueryEdt != nullptr) FQueryEdt->SetSelStart(aValue);
}

void TSearchEditEx::SetBkgColor(TColor aValue) {
  FBkgColor = aValue;
  if (FQueryEdt != nullptr) FQueryEdt->SetColor(aValue);
}

void TSearchEditEx::SetBtnBkgColor(TColor aValue) {
  if (aValue == FBtnBkgColor) return;
  FBtnBkgColor = aValue;
  if (Showing()) RepaintBox();
}

void TSearchEditEx::SetLoupe(TBitmap* aValue) {
  if (!FLoupe) return;
  AssignZoneBitmap(*FLoupe, aValue);
  UpdateTextEdtBounds();
}

void TSearchEditEx::SetLocation(std::uint8_t aValue) {
  if (aValue == FLocation) return;
  FLocation = aValue;
  RepaintState();
}

void TSearchEditEx::SetTryUseThemes(bool aValue) {
  if (aValue == FTryUseThemes) return;
  FTryUseThemes = aValue;
  if (Showing()) RepaintBox();
}

void TSearchEditEx::SetIsFocused(bool aValue) {
  if (aValue == FIsFocused) return;
  FIsFocused = aValue;
  RepaintState();
}

void TSearchEditEx::SetIsHot(bool aValue) {
  if (aValue == FIsHot) return;
  FIsHot = aValue;
  RepaintState();
}

void TSearchEditEx::SetIsDisabled(bool aValue) {
  if (aValue == FIsDisabled) return;
  FIsDisabled = aValue;
  RepaintState();
}

void TSearchEditEx::SetShowLoupe(bool aValue) {
  FShowLoupe = aValue;
  UpdateTextEdtBounds();
}

void TSearchEditEx::RepaintBox() {
  Repaint();
  // The back panel covers the whole box, so the box's own repaint reaches no
  // pixel of it.
  if (FBackPnl != nullptr) FBackPnl->Repaint();
}

void TSearchEditEx::RepaintState() {
  if (Themed() && Showing()) RepaintBox();
}

bool TSearchEditEx::LoupeUsable() const { return FShowLoupe && IsUsableBitmap(FLoupe.get()); }

TRect TSearchEditEx::LoupeRect() const {
  const int Left = FInnerPadding;
  const int Right = LoupeUsable() ? Left + ScaleToScreen(16) - 1 : Left - 1;
  return TRect{Left, FInnerPadding, Right, FInnerPadding + InnerHeight() - 1};
}

TRect TSearchEditEx::TextEdtRect() const {
  if (FQueryEdt == nullptr) return TRect{};
  return TRect{FQueryEdt->Left(), FQueryEdt->Top(), FQueryEdt->Left() + FQueryEdt->Width() - 1,
               FQueryEdt->Top() + FQueryEdt->Height() - 1};
}

void TSearchEditEx::UpdateTextEdtBounds() {
  if (FQueryEdt == nullptr || FBackPnl == nullptr) return;
  try {
    const int P = FInnerPadding;
    int Left = P;
    int EditWidth = FBackPnl->Width() - 2 * P;
    // The layout makes room for the bitmap's own width, the zone is the scaled
    // 16 pixels.
    if (LoupeUsable()) {
      EditWidth -= FLoupe->Width() + P;
      Left += FLoupe->Width() + P;
    }
    FQueryEdt->SetBounds(Left, FQueryEdt->Top(), EditWidth, FTextHeight);
    FQueryEdt->SetTop((InnerHeight() - FQueryEdt->Height()) / 2 + P);
  } catch (const std::exception&) {
  }
}

void TSearchEditEx::EditMouseMove(TObject* aSender, TShiftState aShift, int aX, int aY) {
  SetIsHot(true);
  SetIsDisabled(!Enabled() || (FQueryEdt != nullptr && !FQueryEdt->Enabled()));
  if (OnEditMouseMove) OnEditMouseMove(aSender, aShift, aX, aY);
}

void TSearchEditEx::PaintBox(TPanelEx* aPanel, bool& aDefaultDraw) {
  aDefaultDraw = false;
  TCanvas* Canvas = aPanel->Canvas();
  if (Canvas == nullptr) return;
  try {
    PaintEditBoxFrame(*Canvas, aPanel->Width(), aPanel->Height(), FBkgColor, Themed(), FIsDisabled, FIsFocused,
                      FIsHot);
    if (!LoupeUsable() || FLoupe->Height() <= 0) return;
    gfx::HDC DC = Canvas->Handle();
    const TRect Zone = LoupeRect();
    if (FLocation == kLocationLoupe) PaintHotZone(DC, Zone, Themed(), FBtnBkgColor);
    TURIEditEx::DrawZoneBitmap(FLoupe.get(), DC, Zone, false, true);
  } catch (const std::exception&) {
    // A failed paint leaves what was drawn; the next paint starts over.
  }
}
