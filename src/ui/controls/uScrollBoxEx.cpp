/*
 * Stacks the children of a scroll box under one another and fits them to its width. Widths follow
 * Resize, while tops move only in SetChildPanelsTop, which ResetChildPanels and the
 * SBX_RESTACK_PANELS message both run. The scroll bar size is read once after construction and
 * again on a style change, and ResizeChildControls relies on that stored value.
 */
#include "ui/controls/uScrollBoxEx.h"

#include <algorithm>
#include <vector>

#include "foundation/uDisplayMetrics.h"
#include "ui/controls/uScrollBoxExChildPanel.h"

TScrollBoxEx::TScrollBoxEx(TComponent* AOwner) : TScrollBox(AOwner), FUseThemes(AreStylesEnabled()) {}

void TScrollBoxEx::AfterConstruction() {
  TScrollBox::AfterConstruction();
  GetScrollBarSize(FScrollBarSize);
}

void TScrollBoxEx::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::CM_STYLECHANGED:
      FUseThemes = AreStylesEnabled();
      GetScrollBarSize(FScrollBarSize);
      return;
    case SBX_RESTACK_PANELS:
      SetChildPanelsTop();
      aMessage.Result = 0;
      return;
    default: TScrollBox::WndProc(aMessage);
  }
}

void TScrollBoxEx::Resize() {
  TScrollBox::Resize();
  ResizeChildControls();
}

void TScrollBoxEx::ResizeChildControls() {
  const int Wide = VertScrollBarVisible() ? Width() - FScrollBarSize.cx : Width();
  for (int Index = 0; Index < ControlCount(); ++Index) Controls(Index)->SetWidth(Wide);
}

void TScrollBoxEx::SetChildPanelsTop() {
  int Bottom = 0;
  for (int Index = 0; Index < ControlCount(); ++Index) {
    TWinControl* Child = Controls(Index);
    if (!Child->Visible()) continue;
    // With child 0 at top 5 and 30 high, the next visible child goes to 35. If child 0 is
    // invisible, Bottom is still 0 and the first visible child goes there.
    if (Index > 0) Child->SetTop(Bottom);
    Bottom = Child->Top() + Child->Height();
  }
}

int TScrollBoxEx::MaxPanelBottom() const {
  int Bottom = 0;
  for (int Index = 0; Index < ControlCount(); ++Index) {
    const auto* Panel = dynamic_cast<const TScrollBoxExChildPanel*>(Controls(Index));
    if (Panel != nullptr && Panel->Visible() && !Panel->HiddenPanel())
      Bottom = std::max(Bottom, Panel->Top() + Panel->Height());
  }
  return Bottom;
}

void TScrollBoxEx::ResetChildPanels() {
  for (int Index = ControlCount() - 1; Index >= 0; --Index)
    if (auto* Panel = dynamic_cast<TScrollBoxExChildPanel*>(Controls(Index))) Panel->Reset();
  SetChildPanelsTop();
}

void TScrollBoxEx::DestroyChildPanels() {
  std::vector<TWinControl*> Children;
  // The pointers are copied first, since freeing or unparenting a child shifts the indexes of
  // Controls.
  for (int Index = 0; Index < ControlCount(); ++Index) Children.push_back(Controls(Index));
  for (auto Child = Children.rbegin(); Child != Children.rend(); ++Child) {
    // A child freed by its owner leaves the box; one without owner is let go.
    if ((*Child)->Owner() == nullptr || !(*Child)->Owner()->FreeComponent(*Child)) (*Child)->SetParent(nullptr);
  }
}

// No count is kept, so with nested pairs the first EndUpdate already turns redrawing on.
void TScrollBoxEx::BeginUpdate() { Perform(win::WM_SETREDRAW, 0, 0); }

void TScrollBoxEx::EndUpdate() { Perform(win::WM_SETREDRAW, 1, 0); }
