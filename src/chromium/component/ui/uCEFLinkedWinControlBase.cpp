/*
 * Asks the linked component first for the browser window and for taking the focus, and falls back
 * to the host control's own child window when there is no component.
 */
#include "chromium/component/ui/uCEFLinkedWinControlBase.h"

#include "chromium/component/ui/uCEFChromium.h"
#include "platform/vcl/VclTypes.h"

win::HWND TCEFLinkedWinControlBase::ChildWindowHandle() {
  if (TChromium* chromium = GetChromium())
    if (const win::HWND browser = chromium->WindowHandle(); browser != 0) return browser;
  return TCEFWinControl::ChildWindowHandle();
}

void TCEFLinkedWinControlBase::WndProc(TMessage& aMessage) {
  // A focus message still goes on to the base afterwards; only a message that HostMessage takes
  // ends here.
  if (aMessage.Msg == win::WM_SETFOCUS) {
    TChromium* chromium = ForwardsFocusToBrowser() ? GetChromium() : nullptr;
    if (chromium != nullptr) chromium->SetFocus(true);
    else PostFocusToChild(aMessage.WParam);
  } else if (HostMessage(aMessage)) {
    return;
  }
  TCEFWinControl::WndProc(aMessage);
}
