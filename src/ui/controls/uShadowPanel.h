#pragma once
// A panel with a one-pixel border and a soft shadow along its right and bottom
// edges, in the visual style's panel colours. The frame takes the outer
// pixels (one at the left and top, four at the right and bottom); the rest is
// the client area, filled in the panel's colour, where its aligned children
// sit.
#include "platform/vcl/StdCtrls.h"

class TShadowPanel : public TPanel {
 public:
  explicit TShadowPanel(TComponent* AOwner);

  TColor BorderColor() const { return FBorderColor; }
  TColor ParentBackColor() const { return FParentColor; }
  TColor DarkColor() const { return FDarkColor; }
  TColor DarkerColor() const { return FDarkerColor; }
  // The client rectangle inside the frame.
  TRect InnerRect() const;

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;

 private:
  void CalcColors();

  TColor FBorderColor = clNone;
  TColor FParentColor = clNone;
  TColor FDarkColor = clNone;
  TColor FDarkerColor = clNone;
};

// Each of red, green and blue less its own value times aFactor, rounded half
// up, not below 0.
TColor DarkenColorBy(TColor aColor, double aFactor);
