#pragma once
// A plain windowed container: a window that holds another control laid over a
// control it covers (a styled scroll bar, say). It erases nothing itself; the
// corner square where two such bars meet fills itself with the button face, in
// the active style's colour when styles are enabled. It takes no focus of its own.
#include "platform/vcl/Controls.h"

class TWinContainer : public TWinControl {
 public:
  explicit TWinContainer(TComponent* AOwner) : TWinControl(AOwner) {}

  bool Corner() const { return FCorner; }
  void SetCorner(bool aValue);

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;

 private:
  bool FCorner = false;
};
