#pragma once
// Facts of the host and the user (processor count, interface language), flashing
// a window to get the user's attention, and clipboard format records.
#include <QString>
#include <QtGlobal>

#include "platform/win/OleTypes.h"
#include "platform/win/WinTypes.h"

// Logical processors of the machine; at least 1.
int GetProcessorCount();
// The user's interface language as a Windows language identifier (primary
// language in the low 10 bits, sub-language in the next 6), taken from the user
// locale; 0 when it has none.
quint16 GetUserUILanguage();
// The language tag of that language in the table of language codes; empty when
// the language is unknown or not in the table.
QString GetUILanguageCode();
// Flashes the window's caption and taskbar button 5 times, 500 ms apart; nothing
// for window 0.
void FlashTaskbarButton(win::HWND aWindow);
// A request for aFormat as content, for any target device and page, in global memory.
void InitFormatEtc(win::FORMATETC& aFormatEtc, win::CLIPFORMAT aFormat);
