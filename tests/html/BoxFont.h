#pragma once
// The box font of the layout tests, and the GUI application that measuring needs:
// made on first use and ended, with the fonts registered with it, when the tests
// end (BoxFont.cpp), before the program's statics go.
#include "uLayoutDump.h"

// Makes the GUI application when there is none yet; fails the test when the box
// font cannot be registered.
void EnsureBoxFont();
