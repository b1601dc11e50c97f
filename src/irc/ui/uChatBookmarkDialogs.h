#pragma once
// The chat tab's windows over the saved IRC servers: the connect dialog and the
// slide-out bookmark explorer (made once per tab, owned by it), with the
// bookmark manager behind it. Set for every chat tab when the library loads.
#include "irc/ui/uChatPanel.h"

class TIRCBookmarkExplorer;

// The opener the library sets (tests set it again after replacing it).
TChatDialogs ChatBookmarkDialogs();
// The tab's explorer, nullptr before it was first shown.
TIRCBookmarkExplorer* ChatBookmarkExplorer(const TChatPanel& aPanel);
