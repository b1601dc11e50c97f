#pragma once
// Two controls of the news tab that need one event more than the class library
// gives: a category panel that tells when the user opened or folded it by its
// header, and a one-panel status bar that the tab paints itself.
#include <functional>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"
#include "ui/controls/uCategoryPanelGroupEx.h"

class TNNTPCategoryPanel final : public TCategoryPanelEx {
 public:
  using TCategoryPanelEx::TCategoryPanelEx;

  // After a click on the header changed the panel's state.
  TNotifyEvent OnExpand, OnCollapse;

 protected:
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
};

class TNNTPStatusBar final : public TWinControl {
 public:
  using TWinControl::TWinControl;

  TFont& Font() { return FFont; }
  // Paints the bar's one panel over aRect; without it the bar stays its colour.
  std::function<void(gfx::HDC aDC, const TRect& aRect)> OnDrawPanel;

 protected:
  void PaintWindow(gfx::HDC aDC) override;

 private:
  TFont FFont;
};
