// The form-moving operations: the form stays inside the virtual desktop and a
// resized client area is never smaller than 100 pixels.
#include "webview2/uWVBrowser.h"

#include <algorithm>

namespace {

inline constexpr int kMinClientSize = 100;

// aValue raised to the desktop's start (never below 0), then lowered so that the
// form's far edge stays at most at the desktop's far edge (its width when it starts
// at 0; a desktop with a screen left of 0 ends before its width).
[[nodiscard]] int Clamped(int aValue, int aDesktopStart, int aDesktopExtent, int aFormExtent) {
  return std::min(std::max(aValue, std::max(0, aDesktopStart)), aDesktopStart + aDesktopExtent - aFormExtent);
}

}  // namespace

void TWVBrowser::PlaceForm(const TWVFormGeometry& aGeometry, int aLeft, int aTop) {
  FOwnerForm->SetFormBounds(Clamped(aLeft, aGeometry.DesktopLeft, aGeometry.DesktopWidth, aGeometry.Width),
                            Clamped(aTop, aGeometry.DesktopTop, aGeometry.DesktopHeight, aGeometry.Height),
                            aGeometry.Width, aGeometry.Height);
}

bool TWVBrowser::OwnerFormGeometry(TWVFormGeometry& aGeometry) const {
  return Initialized() && FOwnerForm && FOwnerForm->Geometry(aGeometry);
}

void TWVBrowser::MoveFormTo(int x, int y) {
  TWVFormGeometry form;
  if (OwnerFormGeometry(form)) PlaceForm(form, x, y);
}

void TWVBrowser::MoveFormBy(int x, int y) {
  TWVFormGeometry form;
  if (OwnerFormGeometry(form)) PlaceForm(form, form.Left + x, form.Top + y);
}

void TWVBrowser::SetFormLeftTo(int x) {
  TWVFormGeometry form;
  if (OwnerFormGeometry(form)) PlaceForm(form, x, form.Top);
}

void TWVBrowser::SetFormTopTo(int y) {
  TWVFormGeometry form;
  if (OwnerFormGeometry(form)) PlaceForm(form, form.Left, y);
}

void TWVBrowser::ResizeFormWidthTo(int x) {
  TWVFormGeometry form;
  if (!OwnerFormGeometry(form)) return;
  FOwnerForm->SetFormBounds(form.Left, form.Top, std::max(x, kMinClientSize) + form.Width - form.ClientWidth,
                            form.Height);
}

void TWVBrowser::ResizeFormHeightTo(int y) {
  TWVFormGeometry form;
  if (!OwnerFormGeometry(form)) return;
  FOwnerForm->SetFormBounds(form.Left, form.Top, form.Width,
                            std::max(y, kMinClientSize) + form.Height - form.ClientHeight);
}
