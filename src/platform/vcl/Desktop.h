#pragma once
// What the program asks of the desktop beyond its own windows: which of its
// windows the user works in now, how far a press must move before it drags,
// and the numbers of clipboard formats registered by name.
#include <QString>
#include <functional>

#include "platform/win/WinTypes.h"

// The program's window that has the desktop's focus (the foreground window);
// 0 while the user works in another program. Any thread: away from the main
// thread the answer is the one the main thread noted at the last change of the
// active window. Tests install their own answer.
win::HWND GetForegroundWindow();
void SetForegroundWindowOverride(std::function<win::HWND()> aAnswer);
// Notes the active window anew; the application calls it on the main thread
// whenever the active window changes.
void UpdateForegroundWindow();
// A window of the program is the foreground window.
bool ApplicationActive();

// The distance, in pixels, a press must move before a drag starts, for every
// window of the program.
void SetDragThreshold(int aPixels);
int DragThreshold();

// The number of a clipboard format named aName: the same name always gives
// the same number (0xC000 upwards, as registered formats count), letter case
// ignored; 0 for an empty name.
win::UINT RegisterClipboardFormat(const QString& aName);
