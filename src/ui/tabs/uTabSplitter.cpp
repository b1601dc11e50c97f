/*
 * Works as a grip or as a scroll bar, depending on FShowScrollBar: mouse events, cursor and
 * painting go to the bar or to TGripSplitter. The bar exists only from AfterConstruction on, so
 * its use is guarded. It reads the tab sizes back from this splitter, and its changes leave
 * through OnChange.
 */
#include "ui/tabs/uTabSplitter.h"

#include <QWidget>

#include "ui/uDrawSupport.h"

TTabSplitter::TTabSplitter(TComponent* AOwner) : TGripSplitter(AOwner) { TWinControlEx::SetUseThemes(false); }

TTabSplitter::~TTabSplitter() = default;

void TTabSplitter::AfterConstruction() {
  TGripSplitter::AfterConstruction();
  FScrollBar = std::make_unique<TTabScrollBar>(this);
  // OnChange is looked up at each call, so the owner may assign it after construction.
  FScrollBar->OnChange = [this](TObject*) {
    if (OnChange) OnChange(this);
  };
  FScrollBar->SetWidth(static_cast<float>(Width()));
  FScrollBar->SetHeight(static_cast<float>(Height()));
}

void TTabSplitter::SetTotalTabSize(int aValue) {
  // SetAvlblTabSize only stores its value, so set it before this one if the thumb is to reflect
  // both.
  FTotalTabSize = aValue;
  Recalculate();
}

void TTabSplitter::Recalculate() {
  if (FScrollBar) FScrollBar->Recalculate();
}

int TTabSplitter::ScrollPosPct() const { return FScrollBar ? Rnd(FScrollBar->Position()) : 0; }

void TTabSplitter::SetScrollPosPct(int aValue) {
  if (FScrollBar) FScrollBar->SetPosition(static_cast<float>(aValue));
}

TTabPosition TTabSplitter::TabPosition() const { return FScrollBar ? FScrollBar->TabPosition() : tpTop; }

void TTabSplitter::SetTabPosition(TTabPosition aValue) {
  if (FScrollBar) FScrollBar->SetTabPosition(aValue);
  SetDirection(aValue == tpTop || aValue == tpBottom ? sdHorizontal : sdVertical);
}

void TTabSplitter::SetUseThemes(bool aValue) {
  TWinControlEx::SetUseThemes(aValue);
  if (FScrollBar) FScrollBar->SetUseThemes(aValue);
}

void TTabSplitter::DrawScrollBar() {
  if (UpdatingSize() || !FScrollBar || MemDC() == nullptr) return;
  // Cleared first, so that no trace of the grip or of an earlier thumb remains.
  ClearBackBuffer();
  FScrollBar->Draw(TRect{0, 0, Width() - 1, Height() - 1}, MemDC(), FIsHot);
}

void TTabSplitter::GripMouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (ScrollBarShown())
    FScrollBar->MouseDown(aButton, aShift, aX, aY);
  else
    TGripSplitter::GripMouseDown(aButton, aShift, aX, aY);
}

void TTabSplitter::GripMouseMove(TShiftState aShift, int aX, int aY) {
  if (ScrollBarShown())
    FScrollBar->MouseMove(aShift, aX, aY);
  else
    TGripSplitter::GripMouseMove(aShift, aX, aY);
}

void TTabSplitter::GripMouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (ScrollBarShown())
    FScrollBar->MouseUp(aButton, aShift);
  else
    TGripSplitter::GripMouseUp(aButton, aShift, aX, aY);
}

void TTabSplitter::UpdateCursor() {
  if (!FShowScrollBar) {
    TGripSplitter::UpdateCursor();
  } else if (FScrollBar) {
    FScrollBar->UpdateCursor();
  } else {
    Widget()->setCursor(Qt::ArrowCursor);
  }
}

void TTabSplitter::RefreshGrip() {
  // With the flag set but no bar yet, nothing is drawn, not even the grip.
  if (FShowScrollBar)
    DrawScrollBar();
  else
    TGripSplitter::RefreshGrip();
}

void TTabSplitter::Resize() {
  if (FScrollBar) {
    // The bar gets its new size before the base class reacts, so a repaint from there would find
    // the right thumb.
    FScrollBar->SetWidth(static_cast<float>(Width()));
    FScrollBar->SetHeight(static_cast<float>(Height()));
    FScrollBar->Recalculate();
  }
  TGripSplitter::Resize();
}

void TTabSplitter::MouseEnter() {
  FIsHot = true;
  TGripSplitter::MouseEnter();
}

void TTabSplitter::MouseLeave() {
  FIsHot = false;
  TGripSplitter::MouseLeave();
}
