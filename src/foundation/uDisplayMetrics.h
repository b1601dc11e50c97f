#pragma once
// Facts of the screen and the visual style that forms and panels size themselves
// by, asked of the dialog service, and the paper sizes of PDF printing.
#include "platform/win/DialogService.h"
#include "platform/win/Types.h"

class TFastStringList;

// The host is Vista or newer and the class library draws with visual styles.
bool AreStylesEnabled();
// True unless styles are enabled and the active style is not the one named
// "Windows" (letter case ignored).
bool IsSystemStyleActive();

// The one source of the screen's pixels per inch: the dialog service's answer
// (0 when it cannot ask the screen), 96 without a service.
int GetScreenPixelsPerInch();
// Appends each font family of the screen (at most 31 characters of its name)
// unless it equals the list's last entry ignoring case, then sorts the whole list,
// entries from before the call included. Nothing happens when the screen cannot
// be asked.
void FillFontNameList(TFastStringList& aList);
// Sets the point to 0, 0, then to the cursor's screen position; false when the
// system could not tell.
bool GetMouseCursorPos(TPoint& aPoint);

// Width of a vertical and height of a horizontal scroll bar.
void GetScrollBarSize(TSize& aSize);
void GetCheckBoxSize(TSize& aSize);
void GetRadioButtonSize(TSize& aSize);

// Millimetres, width first, of the paper sizes 1 (A0) to 41 (C10) behind the PDF
// page-size setting; 0 by 0 for any other index.
void GetPaperSize(int aIndex, int& aWidth, int& aHeight);
