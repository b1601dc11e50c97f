#pragma once
// A host control linked to its browser component: the browser window is the one the
// component reports (its first child window until the component has one), and the
// focus goes to the browser through the component.
#include "chromium/component/ui/uCEFWinControl.h"

class TChromium;

class TCEFLinkedWinControlBase : public TCEFWinControl {
 public:
  using TCEFWinControl::TCEFWinControl;

  // The component's browser window when it has one, else the first child window
  // (which UpdateSize then sizes).
  [[nodiscard]] win::HWND ChildWindowHandle() override;

 protected:
  void WndProc(TMessage& aMessage) override;
  // The linked component; null for none.
  [[nodiscard]] virtual TChromium* GetChromium() const = 0;
  [[nodiscard]] virtual bool ForwardsFocusToBrowser() const { return true; }
};
