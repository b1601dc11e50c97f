// Moving and resizing the component's owning form on request of a page: the form
// stays inside the desktop's work area, and its client area is at least 100 pixels
// wide and high.
#include <algorithm>

#include "chromium/component/ui/uCEFChromium.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Screens.h"

namespace {

constexpr int CMinClientSize = 100;

// The place on one axis: not before the desktop's start (nor before 0) and not past
// its far edge.
[[nodiscard]] int Placed(int aWanted, int aDesktopStart, int aDesktopEnd, int aSize) {
  return std::min(std::max(aWanted, std::max(aDesktopStart, 0)), aDesktopEnd - aSize);
}

}  // namespace

void TChromium::MoveFormTo(int x, int y) {
  TCustomForm* form = ParentForm();
  if (form == nullptr) return;
  const TRect desktop = DesktopWorkArea();
  form->SetBounds(Placed(x, desktop.Left, desktop.Right, form->Width()),
                  Placed(y, desktop.Top, desktop.Bottom, form->Height()), form->Width(), form->Height());
}

void TChromium::MoveFormBy(int x, int y) {
  if (const TCustomForm* form = ParentForm()) MoveFormTo(form->Left() + x, form->Top() + y);
}

void TChromium::SetFormLeftTo(int x) {
  TCustomForm* form = ParentForm();
  if (form == nullptr) return;
  const TRect desktop = DesktopWorkArea();
  form->SetLeft(Placed(x, desktop.Left, desktop.Right, form->Width()));
}

void TChromium::SetFormTopTo(int y) {
  TCustomForm* form = ParentForm();
  if (form == nullptr) return;
  const TRect desktop = DesktopWorkArea();
  form->SetTop(Placed(y, desktop.Top, desktop.Bottom, form->Height()));
}

void TChromium::ResizeFormWidthTo(int x) {
  if (TCustomForm* form = ParentForm())
    form->SetWidth(std::max(x, CMinClientSize) + form->Width() - form->ClientWidth());
}

void TChromium::ResizeFormHeightTo(int y) {
  if (TCustomForm* form = ParentForm())
    form->SetHeight(std::max(y, CMinClientSize) + form->Height() - form->ClientHeight());
}
