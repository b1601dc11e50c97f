/*
 * Takes the panel's grandparent as its host, or null without a page.
 */
#include "irc/ui/uChatSubTabHost.h"

#include "platform/vcl/Controls.h"

IChatSubTabHost* ChatSubTabHostOf(const TWinControl& aPanel) {
  TWinControl* Page = aPanel.Parent();
  return Page != nullptr ? dynamic_cast<IChatSubTabHost*>(Page->Parent()) : nullptr;
}
