#pragma once
// The chat tab's windows over the saved IRC servers: the connect dialog and the
// slide-out bookmark explorer (made once per tab, owned by it), with the
// bookmark manager behind it. Set for every chat tab by InstallChatBookmarkDialogs.
#include "irc/ui/uChatPanel.h"

class TIRCBookmarkExplorer;

// The opener InstallChatBookmarkDialogs sets (tests set it again after replacing it).
TChatDialogs ChatBookmarkDialogs();
// Sets it for every chat tab; the program does it at start-up.
void InstallChatBookmarkDialogs();
// The tab's explorer, nullptr before it was first shown.
TIRCBookmarkExplorer* ChatBookmarkExplorer(const TChatPanel& aPanel);
