/*
 * Reads and moves the form that hosts the browser. Both methods look the form up again on each
 * call, so a change in the owner chain is followed, and without a form neither has an effect.
 */
#include "webview2/ui/uWVOwnerForm.h"

#include "platform/vcl/Forms.h"
#include "platform/vcl/Screens.h"

namespace {

[[nodiscard]] TCustomForm* NearestForm(TComponent* aComponent) {
  // The search starts at the component itself, so an owner that is a form is its own answer.
  for (TComponent* component = aComponent; component != nullptr; component = component->Owner()) {
    if (auto* const form = dynamic_cast<TCustomForm*>(component)) return form;
  }
  return nullptr;
}

}  // namespace

bool TWVOwnerForm::Geometry(TWVFormGeometry& aGeometry) const {
  const TCustomForm* const form = NearestForm(FOwner);
  // aGeometry stays untouched here; callers must check the answer before reading it.
  if (form == nullptr) return false;
  // The class library's desktop: around every screen's work area.
  const TRect desktop = DesktopWorkArea();
  // Sizes are differences because the desktop may start below zero: Left -1920 and Right 1920 give
  // a width of 3840.
  aGeometry = TWVFormGeometry{form->Left(),
                              form->Top(),
                              form->Width(),
                              form->Height(),
                              form->ClientWidth(),
                              form->ClientHeight(),
                              desktop.Left,
                              desktop.Top,
                              desktop.Right - desktop.Left,
                              desktop.Bottom - desktop.Top};
  return true;
}

void TWVOwnerForm::SetFormBounds(int aLeft, int aTop, int aWidth, int aHeight) {
  if (TCustomForm* const form = NearestForm(FOwner)) form->SetBounds(aLeft, aTop, aWidth, aHeight);
}
