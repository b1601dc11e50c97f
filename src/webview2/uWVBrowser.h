#pragma once
// The browser component the program makes: one per WebView2 tab and popup window,
// and the hidden pair (normal and private) that clears cookies and the cache. Its
// owner sets the creation properties and events before CreateBrowser and waits for
// OnAfterCreated before using the browser.
#include <memory>

#include "webview2/uWVBrowserBase.h"

// ---- The form the browser sits on, for the six form-moving operations.

// Where the form stands, its client size and the virtual desktop of all screens.
struct TWVFormGeometry {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
  int DesktopLeft = 0;
  int DesktopTop = 0;
  int DesktopWidth = 0;
  int DesktopHeight = 0;
};

// The window layer's side: the nearest form up the browser's owner chain.
class IWVBrowserForm {
 public:
  virtual ~IWVBrowserForm() = default;
  // False when no form owns the browser.
  [[nodiscard]] virtual bool Geometry(TWVFormGeometry& aGeometry) const = 0;
  virtual void SetFormBounds(int aLeft, int aTop, int aWidth, int aHeight) = 0;
};

class TWVBrowser final : public TWVBrowserBase {
 public:
  // Where the form operations act; without one they do nothing.
  void SetOwnerForm(std::unique_ptr<IWVBrowserForm> aForm) { FOwnerForm = std::move(aForm); }

  // Each keeps the form inside the desktop; the form keeps its size.
  void MoveFormTo(int x, int y) override;
  void MoveFormBy(int x, int y) override;
  void SetFormLeftTo(int x) override;
  void SetFormTopTo(int y) override;
  // The client area gets that size, at least 100 pixels.
  void ResizeFormWidthTo(int x) override;
  void ResizeFormHeightTo(int y) override;

 private:
  // The owner form's geometry, once Initialized; false without a form.
  [[nodiscard]] bool OwnerFormGeometry(TWVFormGeometry& aGeometry) const;
  // Moves the form to (aLeft, aTop), each clamped to the desktop.
  void PlaceForm(const TWVFormGeometry& aGeometry, int aLeft, int aTop);

  std::unique_ptr<IWVBrowserForm> FOwnerForm;
};
