#pragma once
// The font of tab captions: the screen's menu font, in the normal weight or bold.
#include "platform/gfx/GdiTypes.h"

// Height and face (at most aMaxFaceLength characters) of the menu font at the
// screen's pixels per inch, the weight given, everything else left at 0 but the
// default character set.
gfx::LOGFONTW TabMenuLogFont(int aWeight, int aMaxFaceLength);
