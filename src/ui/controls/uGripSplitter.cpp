#include "ui/controls/uGripSplitter.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>

#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/GdiObjects.h"

namespace {

bool DockedSideways(TAlign aAlign) { return aAlign == alLeft || aAlign == alRight; }
bool DockedFlat(TAlign aAlign) { return aAlign == alTop || aAlign == alBottom; }

// Right and Bottom exclusive, as the class library tests a point.
bool PointIn(const TRect& aRect, const TPoint& aPoint) {
  return aPoint.X >= aRect.Left && aPoint.X < aRect.Right && aPoint.Y >= aRect.Top && aPoint.Y < aRect.Bottom;
}

int DotSide(int aThickness) { return std::clamp(aThickness - 2, 3, 5); }

}  // namespace

TGripSplitter::TGripSplitter(TComponent* AOwner) : TBackBufferPanel(AOwner) {}

void TGripSplitter::AfterConstruction() {
  TBackBufferPanel::AfterConstruction();
  SetBounds(Left(), Top(), ScaleToScreen(3), 100);
  FMinSize = 30;
  FOldSize = -1;
  SetDirection(sdVertical);
  FDots = 3;
  FBkgColor = clWhite;
}

void TGripSplitter::SetDirection(TSplitterDirection aValue) {
  FDirection = aValue;
  FDirChanged = true;
  if (aValue == sdVertical && !DockedSideways(Align())) SetAlign(alLeft);
  if (aValue == sdHorizontal && !DockedFlat(Align())) SetAlign(alTop);
  UpdateCursor();
}

void TGripSplitter::ForceRefresh(bool aImmediate) {
  RefreshGrip();
  if (aImmediate)
    Repaint();
  else
    Invalidate();
}

void TGripSplitter::RefreshGrip() {
  if (FUpdatingSize) return;
  ClearBackBuffer();
  if (FDirection == sdVertical)
    DrawVerticalGrip();
  else
    DrawHorizontalGrip();
}

void TGripSplitter::ClearBackBuffer() {
  gfx::HDC DC = MemDC();
  if (DC == nullptr) return;
  if (FBkgColor == clBlack)
    DC->PatBlt(0, 0, DCWidth(), DCHeight(), gfx::BLACKNESS);
  else if (FBkgColor == clWhite)
    DC->PatBlt(0, 0, DCWidth(), DCHeight(), gfx::WHITENESS);
  else
    FillBackground();
}

void TGripSplitter::FillBackground() {
  gfx::HDC DC = MemDC();
  if (DC == nullptr) return;
  gfx::HBRUSH Brush = gfx::CreateSolidBrush(ColorToRGB(FBkgColor));
  gfx::HBRUSH Old = DC->SelectObject(Brush);
  DC->PatBlt(0, 0, DCWidth(), DCHeight(), gfx::PATCOPY);
  DC->SelectObject(Old);
  gfx::DeleteObject(Brush);
}

void TGripSplitter::UpdateCursor() {
  Widget()->setCursor(FDirection == sdVertical ? Qt::SplitHCursor : Qt::SplitVCursor);
}

bool TGripSplitter::CanResize(int& /*aNewSize*/) { return true; }

void TGripSplitter::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TBackBufferPanel::MouseDown(aButton, aShift, aX, aY);
  GripMouseDown(aButton, aShift, aX, aY);
}

void TGripSplitter::MouseMove(TShiftState aShift, int aX, int aY) {
  TBackBufferPanel::MouseMove(aShift, aX, aY);
  GripMouseMove(aShift, aX, aY);
}

void TGripSplitter::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TBackBufferPanel::MouseUp(aButton, aShift, aX, aY);
  GripMouseUp(aButton, aShift, aX, aY);
}

TWinControl* TGripSplitter::FindSizedControl() const {
  TWinControl* Owner = Parent();
  if (Owner == nullptr) return nullptr;
  const bool WithMargins = AlignWithMargins();
  const TMargins& M = Margins();
  TPoint P;
  switch (Align()) {
    case alTop: P = {Left(), Top() - (WithMargins ? M.Top + 1 : 1)}; break;
    case alBottom: P = {Left(), Top() + Height() + (WithMargins ? M.Bottom + 1 : 0)}; break;
    case alLeft: P = {Left() - (WithMargins ? M.Left + 1 : 1), Top()}; break;
    case alRight: P = {Left() + Width() + (WithMargins ? M.Right + 1 : 0), Top()}; break;
    default: return nullptr;
  }
  const bool TowardsStart = Align() == alTop || Align() == alLeft;
  for (int I = 0; I < Owner->ControlCount(); ++I) {
    TWinControl* Candidate = Owner->Controls(I);
    if (Candidate == this || !Candidate->Visible() || !Candidate->Enabled()) continue;
    TRect R = Candidate->BoundsRect();
    if (Candidate->AlignWithMargins()) {
      const TMargins& CM = Candidate->Margins();
      R = {R.Left - CM.Left, R.Top - CM.Top, R.Right + CM.Right, R.Bottom + CM.Bottom};
    }
    if (R.Right == R.Left) (TowardsStart ? R.Left : R.Right) += TowardsStart ? -1 : 1;
    if (R.Bottom == R.Top) (TowardsStart ? R.Top : R.Bottom) += TowardsStart ? -1 : 1;
    if (PointIn(R, P)) return Candidate;
  }
  return nullptr;
}

void TGripSplitter::ComputeNewSize(int aX, int aY, int& aSize, int& aSplit) const {
  const TAlign A = Align();
  aSplit = DockedSideways(A) ? aX - FDownPos.X : aY - FDownPos.Y;
  int Size = 0;
  if (FControl != nullptr) {
    switch (A) {
      case alTop: Size = FControl->Height() + aSplit; break;
      case alBottom: Size = FControl->Height() - aSplit; break;
      case alLeft: Size = FControl->Width() + aSplit; break;
      case alRight: Size = FControl->Width() - aSplit; break;
      default: break;
    }
  }
  aSize = Size;
  if (aSize < FMinSize)
    aSize = FMinSize;
  else if (aSize > FMaxSize)
    aSize = FMaxSize;
  if (aSize == Size) return;
  if (A == alRight || A == alBottom)
    aSplit += Size - aSize;
  else
    aSplit += aSize - Size;
}

void TGripSplitter::GripMouseDown(TMouseButton aButton, TShiftState, int aX, int aY) {
  if (aButton != mbLeft) return;
  FLeftDown = true;
  if (!FCustomControl) FControl = FindSizedControl();
  FDownPos = {aX, aY};
  if (FControl == nullptr || Parent() == nullptr) return;
  TWinControl* Owner = Parent();
  const bool Sideways = DockedSideways(Align());
  FMaxSize = (Sideways ? Owner->ClientWidth() : Owner->ClientHeight()) - FMinSize;
  for (int I = 0; I < Owner->ControlCount(); ++I) {
    const TWinControl* Sibling = Owner->Controls(I);
    if (!Sibling->Visible()) continue;
    if (Sideways && DockedSideways(Sibling->Align())) FMaxSize -= Sibling->Width();
    if (!Sideways && DockedFlat(Sibling->Align())) FMaxSize -= Sibling->Height();
  }
  FMaxSize += Sideways ? FControl->Width() : FControl->Height();
  ComputeNewSize(aX, aY, FNewSize, FSplit);
}

void TGripSplitter::GripMouseMove(TShiftState, int aX, int aY) {
  UpdateCursor();
  if (!FLeftDown || FControl == nullptr) return;
  int Size = 0;
  int Split = 0;
  ComputeNewSize(aX, aY, Size, Split);
  if (!CanResize(Size)) return;
  FNewSize = Size;
  FSplit = Split;
  ApplyNewSize();
}

void TGripSplitter::GripMouseUp(TMouseButton, TShiftState, int, int) {
  FLeftDown = false;
  if (FControl == nullptr) return;
  ApplyNewSize();
  EndSizing();
}

void TGripSplitter::EndSizing() {
  if (!FCustomControl) FControl = nullptr;
  if (OnStopSizing) OnStopSizing(this);
}

void TGripSplitter::ApplyNewSize() {
  if (FNewSize == FOldSize) return;
  if (OnUpdateSize) {
    OnUpdateSize(this, FNewSize);
  } else if (FControl != nullptr) {
    TWinControl* Owner = Parent();
    if (Owner != nullptr) Owner->DisableAlign();
    // The parent's alignment must come back even when the control throws.
    struct TAlignResume {
      TWinControl* Owner;
      ~TAlignResume() {
        if (Owner != nullptr) Owner->EnableAlign();
      }
    } Resume{Owner};
    TWinControl& C = *FControl;
    switch (Align()) {
      case alTop: C.SetBounds(C.Left(), C.Top(), C.Width(), FNewSize); break;
      case alBottom: C.SetBounds(C.Left(), C.Top() + C.Height() - FNewSize, C.Width(), FNewSize); break;
      case alLeft: C.SetBounds(C.Left(), C.Top(), FNewSize, C.Height()); break;
      case alRight: C.SetBounds(C.Left() + C.Width() - FNewSize, C.Top(), FNewSize, C.Height()); break;
      default: break;
    }
  }
  Update();
  FOldSize = FNewSize;
}

void TGripSplitter::Resize() {
  TBackBufferPanel::Resize();
  if (FDirChanged) {
    // The inherited resize already grew the buffer past the control on both
    // axes; it only needs a clean start for the new grip.
    ClearBackBuffer();
    FDirChanged = false;
  }
  RefreshGrip();
}

void TGripSplitter::DrawDots(int aX, int aY, int aSide, int aStepX, int aStepY, int aReach) {
  gfx::HDC DC = MemDC();
  if (DC == nullptr) return;
  // Arcs do not fill: the brush is selected only because the drawing expects a
  // face-coloured one in place.
  gfx::HBRUSH Brush = gfx::GetSysColorBrush(gfx::COLOR_BTNFACE);
  gfx::HBRUSH OldBrush = DC->SelectObject(Brush);
  gfx::HPEN Light = gfx::CreatePen(gfx::PS_SOLID, 1, gfx::GetSysColor(gfx::COLOR_3DLIGHT));
  gfx::HPEN Shadow = gfx::CreatePen(gfx::PS_SOLID, 1, gfx::GetSysColor(gfx::COLOR_BTNSHADOW));
  gfx::HPEN OldPen = DC->SelectObject(Light);
  int X = aX;
  int Y = aY;
  for (int I = 0; I < FDots; ++I) {
    DC->SelectObject(Light);
    DC->Arc(X, Y, X + aSide, Y + aSide, X + aReach, Y, X, Y + aReach);
    DC->SelectObject(Shadow);
    DC->Arc(X, Y, X + aSide, Y + aSide, X, Y + aReach, X + aReach, Y);
    X += aStepX;
    Y += aStepY;
  }
  DC->SelectObject(OldBrush);
  DC->SelectObject(OldPen);
}

void TGripSplitter::DrawVerticalGrip() {
  const int D = DotSide(Width());
  const int L = (2 * FDots - 1) * D;
  DrawDots((Width() - D) / 2, (Height() - L) / 2, D, 0, 2 * D, D);
}

void TGripSplitter::DrawHorizontalGrip() {
  const int D = DotSide(Height());
  const int L = (2 * FDots - 1) * D;
  DrawDots((Width() - L) / 2, (Height() - D) / 2, D, 2 * D, 0, L);
}
