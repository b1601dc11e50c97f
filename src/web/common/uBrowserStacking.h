#pragma once
// The runtime tabs' browser window and status bar go behind the speed dial and come
// back in front of it together; the bar keeps the visibility the user chose.
#include "platform/vcl/Controls.h"

// aHideBrowser also hides the browser's window (one the runtime paints over
// everything while it is visible).
void PutBrowserBehind(TWinControl* aBrowser, bool aHideBrowser, TWinControl* aStatusBar, bool aStatusBarVisible);
void BringBrowserToFront(TWinControl* aBrowser, TWinControl* aStatusBar, bool aStatusBarVisible);
