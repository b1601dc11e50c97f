#pragma once
// Handing an address a web tab does not load to another program: the desktop's
// default handler for its scheme or the program a scheme rule names. Every engine's
// tab and popup asks through here. The user is asked first, naming scheme, program
// and address; the program gets the address as one argument, never through a
// shell. Scripts, inline documents and texts that would read as an option never
// leave the browser.
#include <QString>

#include "platform/win/WinTypes.h"

// aAction 5 (the desktop's handler) or 6 (aProgram, the rule's). True when the
// program was started.
[[nodiscard]] bool LaunchOutside(int aAction, const QString& aURI, const QString& aProgram, win::HWND aOwner);
