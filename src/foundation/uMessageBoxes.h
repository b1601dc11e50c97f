#pragma once
// The four message boxes every form and panel shows (topmost, owned by the given
// window, through the dialog service), and the text of the calling thread's last
// operating-system error.
#include <QString>

#include "platform/win/WinTypes.h"

void ShowErrorMessage(win::HWND aOwner, const QString& aTitle, const QString& aMessage);
void ShowInfoMessage(win::HWND aOwner, const QString& aTitle, const QString& aMessage);
void ShowWarningMessage(win::HWND aOwner, const QString& aTitle, const QString& aMessage);
// True only when the user chose Yes; false as well when no box could be shown.
bool AskYesNo(win::HWND aOwner, const QString& aTitle, const QString& aMessage);
// The same for a question whose Yes takes a risk: a warning with No as the default
// button, so Enter refuses.
bool AskYesNoDefaultNo(win::HWND aOwner, const QString& aTitle, const QString& aMessage);

// Empty when the last error is 0; else the system's text without its trailing
// spaces, line breaks and full stops, then " (0x", the code in eight upper-case
// hexadecimal digits and ")". Call it right after the failing operation.
QString GetLastErrorText();
