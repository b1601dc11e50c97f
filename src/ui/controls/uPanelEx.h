#pragma once
// The plain flat panel of the program: one fill, no bevel and no caption. An
// owner can paint it instead (OnCustomDraw), switch its painting or its
// background erase off, or make it transparent.
#include <functional>

#include "platform/gfx/Canvas.h"
#include "ui/controls/uWinControlEx.h"

class TPanelEx;
// Setting aDefaultDraw to false keeps the panel's own fill from covering what
// the handler drew.
using TPanelExCustomDrawEvent = std::function<void(TPanelEx* Sender, bool& aDefaultDraw)>;

class TPanelEx : public TWinControlEx {
 public:
  explicit TPanelEx(TComponent* AOwner);

  bool SkipPaint() const { return FSkipPaint; }
  void SetSkipPaint(bool aValue) { FSkipPaint = aValue; }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool aValue);
  // The canvas over the paint in progress, for OnCustomDraw; nullptr outside a
  // paint.
  TCanvas* Canvas() const { return FCanvas; }
  // The handle of the topmost form that holds the panel once it has one; else 0.
  win::HWND ParentFormHandle() const;

  TPanelExCustomDrawEvent OnCustomDraw;

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void PaintPanel();
  TColor FillColor() const;

  bool FSkipPaint = false;
  bool FTransparent = false;
  TCanvas* FCanvas = nullptr;
};

// A panel that also publishes OnKeyUp (the video panel listens to it).
class TPanelEx2 : public TPanelEx {
 public:
  using TPanelEx::TPanelEx;
};
