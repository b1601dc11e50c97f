#pragma once
// An options dialog that hands a check or a clean-up to a database thread
// waits for the thread's answer (a window message to the dialog) with its
// pages and buttons disabled under the busy cursor, then shows the outcome.
#include <QString>
#include <initializer_list>

#include "platform/win/WinTypes.h"

class TWinControl;

// Disables the controls under the busy cursor, or enables them again under
// the default one.
void SetOptionsDlgWaiting(std::initializer_list<TWinControl*> aControls, bool aWaiting);
// The answer as an information or an error box owned by the dialog.
void ShowOptionsDlgAnswer(win::HWND aDialog, const QString& aCaption, bool aDone, const QString& aDoneText,
                          const QString& aFailedText);
