#pragma once
// A windowed control that remembers the scroll-bar size and whether visual
// styles are in use, and that by default does not erase its background, so a
// control that paints its whole client area never flickers.
#include "platform/vcl/Controls.h"
#include "platform/win/DialogService.h"

class TWinControlEx : public TWinControl {
 public:
  explicit TWinControlEx(TComponent* AOwner);
  void AfterConstruction() override;
  void ChangeScale(int aM, int aD, bool aIsDpiChange) override;

  // cx: width of a vertical scroll bar, cy: height of a horizontal one.
  const TSize& ScrollBarSize() const { return FScrollBarSize; }
  bool UseThemes() const { return FUseThemes; }
  void SetUseThemes(bool aValue) { FUseThemes = aValue; }
  bool EraseBkg() const { return FEraseBkg; }
  void SetEraseBkg(bool aValue) { FEraseBkg = aValue; }

 protected:
  // WM_ERASEBKGND (always answered 1) and style changes, which are not passed on.
  void WndProc(TMessage& aMessage) override;

 private:
  TSize FScrollBarSize;
  bool FUseThemes;
  bool FEraseBkg = false;
};
