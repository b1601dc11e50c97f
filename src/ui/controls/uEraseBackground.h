#pragma once
// The background erase of the toolkit's own windowed controls.
#include "platform/vcl/Controls.h"

// Answers WM_ERASEBKGND with 1 (erased) whatever is drawn: nothing without
// aEraseBkg or a device context; with styles, where the control shows its
// parent's background, the parent's (through the parent itself when that is
// double-buffered); else the control's colour, unless double-buffering paints
// the whole control anyway.
void EraseControlBackground(TWinControl& aControl, TMessage& aMessage, bool aEraseBkg);
