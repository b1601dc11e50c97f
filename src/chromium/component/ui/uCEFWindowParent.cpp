#include "chromium/component/ui/uCEFWindowParent.h"

#include "platform/vcl/VclTypes.h"

void TCEFWindowParent::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_SETFOCUS) PostFocusToChild(aMessage.WParam);
  else if (HostMessage(aMessage)) return;
  TCEFWinControl::WndProc(aMessage);
}
