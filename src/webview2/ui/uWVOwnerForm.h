#pragma once
// The browser's form as the window layer knows it: the nearest form up the owner
// chain of a component (the window parent or the panel that holds the browser), and
// the desktop around every screen's work area.
#include "webview2/uWVBrowser.h"

class TComponent;

class TWVOwnerForm final : public IWVBrowserForm {
 public:
  // aOwner is not owned and must outlive this; nullptr: no form.
  explicit TWVOwnerForm(TComponent* aOwner) : FOwner(aOwner) {}

  [[nodiscard]] bool Geometry(TWVFormGeometry& aGeometry) const override;
  void SetFormBounds(int aLeft, int aTop, int aWidth, int aHeight) override;

 private:
  TComponent* FOwner = nullptr;
};
