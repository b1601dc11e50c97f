#include "platform/vcl/Controls.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "platform/gfx/GdiObjects.h"
#include "foundation/uDisplayMetrics.h"
#include "platform/vcl/ControlWidget.h"
#include "platform/win/Messages.h"

namespace {

// Every live control, for handle look-ups and broadcasts (main thread only).
std::vector<TWinControl*>& LiveControls() {
  static std::vector<TWinControl*> Controls;
  return Controls;
}

}  // namespace

int MulDiv(int aValue, int aNumerator, int aDenominator) {
  if (aDenominator == 0) return -1;
  const long long Product = static_cast<long long>(aValue) * aNumerator;
  const long long Half = std::llabs(static_cast<long long>(aDenominator)) / 2;
  const bool Negative = (Product < 0) != (aDenominator < 0);
  const long long Magnitude = (std::llabs(Product) + Half) / std::llabs(static_cast<long long>(aDenominator));
  return static_cast<int>(Negative ? -Magnitude : Magnitude);
}

int ScaleToScreen(int aValue) {
  const int Dpi = GetScreenPixelsPerInch();
  return Dpi > 0 ? MulDiv(aValue, Dpi, 96) : aValue;
}

TWinControl::TWinControl(TComponent* AOwner) : TComponent(AOwner), FWidget(std::make_unique<TControlWidget>(*this)) {
  LiveControls().push_back(this);
}

TWinControl::~TWinControl() {
  // Owned components go first, while this control and its widget still exist;
  // children owned elsewhere are let go, so Qt never frees their widgets.
  DestroyComponents();
  while (!FControls.empty()) FControls.back()->SetParent(nullptr);
  if (FParent) FParent->RemoveControl(this);
  auto& Live = LiveControls();
  Live.erase(std::remove(Live.begin(), Live.end(), this), Live.end());
  const win::HWND Window = FHandle.exchange(0);
  if (Window != 0) win::DestroyWindow(Window);
}

bool TWinControl::HandleAllocated() const { return FHandle.load() != 0; }

win::HWND TWinControl::Handle() const {
  win::HWND Window = FHandle.load();
  if (Window != 0 || !win::IsMainThread()) return Window;
  auto* Self = const_cast<TWinControl*>(this);
  Window = win::CreateMessageWindow([Self](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
    return Self->HandleWindowMessage(aMsg, aWParam, aLParam);
  });
  FHandle.store(Window);
  return Window;
}

win::LRESULT TWinControl::HandleWindowMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  TMessage Message{aMsg, aWParam, aLParam, 0};
  WndProc(Message);
  return Message.Result;
}

win::LRESULT TWinControl::Perform(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return HandleWindowMessage(aMsg, aWParam, aLParam);
}

TWinControl* TWinControl::FindControl(win::HWND aHandle) {
  if (aHandle == 0) return nullptr;
  for (TWinControl* Control : LiveControls())
    if (Control->FHandle.load() == aHandle) return Control;
  return nullptr;
}

void TWinControl::BroadcastToAll(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // A handler may make or free controls: walk a copy, and skip the freed.
  const std::vector<TWinControl*> Snapshot = LiveControls();
  for (TWinControl* Control : Snapshot) {
    const auto& Live = LiveControls();
    if (std::find(Live.begin(), Live.end(), Control) != Live.end()) Control->Perform(aMsg, aWParam, aLParam);
  }
}

void TWinControl::SetParent(TWinControl* aParent) {
  if (aParent == FParent || aParent == this) return;
  if (FParent) {
    TWinControl* Old = FParent;
    Old->RemoveControl(this);
    if (FAlign != alNone) Old->Realign();
  }
  FParent = aParent;
  FWidget->setParent(aParent ? aParent->FWidget.get() : nullptr);
  FWidget->setGeometry(FLeft, FTop, std::max(FWidth, 0), std::max(FHeight, 0));
  if (aParent) {
    aParent->FControls.push_back(this);
    FWidget->setVisible(FVisible);
    if (FAlign != alNone) aParent->Realign();
  }
}

void TWinControl::RemoveControl(TWinControl* aControl) {
  FControls.erase(std::remove(FControls.begin(), FControls.end(), aControl), FControls.end());
}

TWinControl* TWinControl::Controls(int aIndex) const {
  if (aIndex < 0 || aIndex >= ControlCount()) return nullptr;
  return FControls[static_cast<std::size_t>(aIndex)];
}

void TWinControl::SetBounds(int aLeft, int aTop, int aWidth, int aHeight) {
  if (aWidth < 0) aWidth = 0;
  if (aHeight < 0) aHeight = 0;
  if (aLeft == FLeft && aTop == FTop && aWidth == FWidth && aHeight == FHeight) return;
  const bool Sized = aWidth != FWidth || aHeight != FHeight;
  FLeft = aLeft;
  FTop = aTop;
  FWidth = aWidth;
  FHeight = aHeight;
  FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
  if (Sized) {
    Resize();
    Realign();
  }
  if (FParent && FAlign != alNone && !FParent->FAligning) FParent->Realign();
}

void TWinControl::WindowResized(int aWidth, int aHeight) {
  if (aWidth == FWidth && aHeight == FHeight) return;
  FWidth = aWidth;
  FHeight = aHeight;
  Resize();
  Realign();
}

TPoint TWinControl::ClientToScreen(const TPoint& aPoint) const {
  const QPoint P = FWidget->mapToGlobal(QPoint(aPoint.X, aPoint.Y));
  return TPoint{P.x(), P.y()};
}

void TWinControl::SetAlign(TAlign aAlign) {
  if (aAlign == FAlign) return;
  FAlign = aAlign;
  if (FParent) FParent->Realign();
}

void TWinControl::SetMargins(const TMargins& aMargins) {
  FMargins = aMargins;
  if (FParent && FAlignWithMargins) FParent->Realign();
}

void TWinControl::SetAlignWithMargins(bool aValue) {
  if (aValue == FAlignWithMargins) return;
  FAlignWithMargins = aValue;
  if (FParent) FParent->Realign();
}

void TWinControl::SetPadding(const TPadding& aPadding) {
  FPadding = aPadding;
  Realign();
}

void TWinControl::EnableAlign() {
  if (FAlignLevel > 0 && --FAlignLevel == 0) Realign();
}

void TWinControl::Realign() {
  if (FAlignLevel > 0 || FAligning) return;
  FAligning = true;
  AlignControls();
  FAligning = false;
}

void TWinControl::SetVisible(bool aValue) {
  if (aValue == FVisible) return;
  FVisible = aValue;
  if (FParent || !aValue) FWidget->setVisible(aValue);
  if (FParent && FAlign != alNone) FParent->Realign();
}

bool TWinControl::Showing() const { return FWidget->isVisible(); }

void TWinControl::SetEnabled(bool aValue) {
  if (aValue == FEnabled) return;
  FEnabled = aValue;
  FWidget->setEnabled(aValue);
  Invalidate();
}

void TWinControl::SetColor(TColor aColor) {
  if (aColor == FColor) return;
  FColor = aColor;
  Invalidate();
}

void TWinControl::SetTabStop(bool aValue) {
  FTabStop = aValue;
  FWidget->setFocusPolicy(aValue ? Qt::StrongFocus : Qt::NoFocus);
}

bool TWinControl::CanFocus() const { return FVisible && FEnabled && (!FParent || FParent->CanFocus()); }

bool TWinControl::Focused() const { return FWidget->hasFocus(); }

void TWinControl::SetFocus() {
  if (CanFocus()) FWidget->setFocus(Qt::OtherFocusReason);
}

void TWinControl::Invalidate() { FWidget->update(); }

void TWinControl::InvalidateRect(const TRect& aWindowsRect) {
  FWidget->update(QRect(aWindowsRect.Left, aWindowsRect.Top, aWindowsRect.Right - aWindowsRect.Left,
                        aWindowsRect.Bottom - aWindowsRect.Top));
}

void TWinControl::Update() {
  if (FWidget->isVisible()) FWidget->repaint(FWidget->visibleRegion());
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  if (aM == aD || aD == 0) return;
  DisableAlign();
  const auto Scale = [aM, aD](int aValue) { return MulDiv(aValue, aM, aD); };
  FMargins = TMargins{Scale(FMargins.Left), Scale(FMargins.Top), Scale(FMargins.Right), Scale(FMargins.Bottom)};
  FPadding = TPadding{Scale(FPadding.Left), Scale(FPadding.Top), Scale(FPadding.Right), Scale(FPadding.Bottom)};
  const bool WasAligning = FParent && FParent->FAligning;
  if (FParent) FParent->FAligning = true;  // the parent aligns once its children are scaled
  SetBounds(Scale(FLeft), Scale(FTop), Scale(FWidth), Scale(FHeight));
  if (FParent) FParent->FAligning = WasAligning;
  const std::vector<TWinControl*> Children = FControls;
  for (TWinControl* Child : Children) Child->ChangeScale(aM, aD, aIsDpiChange);
  EnableAlign();
}

QWidget* TWinControl::Widget() const { return FWidget.get(); }

void TWinControl::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_PAINT: {
      PAINTSTRUCT Paint;
      if (gfx::HDC DC = BeginPaint(Paint)) {
        PaintWindow(DC);
        EndPaint(Paint);
      }
      aMessage.Result = 0;
      break;
    }
    case win::WM_ERASEBKGND: {
      auto* DC = reinterpret_cast<gfx::HDC>(aMessage.WParam);
      if (DC) DC->FillRect(ClientRect(), gfx::CreateSolidBrush(ColorToRGB(FColor)));
      aMessage.Result = 1;
      break;
    }
    case win::CM_STYLECHANGED:
      Invalidate();
      break;
    default:
      break;
  }
}

gfx::HDC TWinControl::BeginPaint(PAINTSTRUCT& aPaint) {
  if (FPaintDC == nullptr) return nullptr;
  aPaint.hdc = FPaintDC;
  aPaint.rcPaint = FPaintRect;
  FPaintValidated = true;
  return FPaintDC;
}

void TWinControl::EndPaint(const PAINTSTRUCT&) {}

void TWinControl::PaintWindow(gfx::HDC aDC) { aDC->FillRect(ClientRect(), gfx::CreateSolidBrush(ColorToRGB(FColor))); }

bool TWinControl::PaintFromWidget(gfx::HDC aDC, const TRect& aRect) {
  FPaintDC = aDC;
  FPaintRect = aRect;
  FPaintValidated = false;
  Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(aDC), 0);
  Perform(win::WM_PAINT, 0, 0);
  FPaintDC = nullptr;
  return FPaintValidated;
}

void TWinControl::Resize() {
  if (OnResize) OnResize(this);
}

void TWinControl::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (OnMouseDown) OnMouseDown(this, aButton, aShift, aX, aY);
}

void TWinControl::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (OnMouseUp) OnMouseUp(this, aButton, aShift, aX, aY);
}

void TWinControl::MouseMove(TShiftState aShift, int aX, int aY) {
  if (OnMouseMove) OnMouseMove(this, aShift, aX, aY);
}

bool TWinControl::DoMouseWheel(TShiftState aShift, int aWheelDelta, const TPoint& aMousePos) {
  bool Handled = false;
  if (OnMouseWheel) OnMouseWheel(this, aShift, aWheelDelta, aMousePos, Handled);
  return Handled;
}

void TWinControl::KeyDown(int& aKey, TShiftState aShift) {
  if (OnKeyDown) OnKeyDown(this, aKey, aShift);
}

void TWinControl::KeyUp(int& aKey, TShiftState aShift) {
  if (OnKeyUp) OnKeyUp(this, aKey, aShift);
}

void TWinControl::KeyPress(QChar& aKey) {
  if (OnKeyPress) OnKeyPress(this, aKey);
}

void TWinControl::Click() {
  if (OnClick) OnClick(this);
}

void TWinControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TWinControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TWinControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}
