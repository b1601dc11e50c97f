#pragma once
// The one-panel status line under the e-mail tab's account tree, painted by the
// tab (background, the export progress bar and the status text).
#include <functional>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"

class TEmailStatusBar final : public TWinControl {
 public:
  using TWinControl::TWinControl;

  TFont& Font() { return FFont; }
  // Paints the panel over aRect; without it the bar stays its colour.
  std::function<void(gfx::HDC aDC, const TRect& aRect)> OnDrawPanel;

 protected:
  void PaintWindow(gfx::HDC aDC) override;

 private:
  TFont FFont;
};
