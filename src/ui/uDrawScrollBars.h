#pragma once
// Classic scroll bars for controls that draw their own: the track in the button
// face, the two arrow buttons and the thumb. The four rectangles are inclusive;
// the state is disabled, else hot when focused or hot, else normal.
#include "foundation/uMessageWords.h"
#include "platform/gfx/DeviceContext.h"

// An empty first or second button rectangle leaves that button out.
void DrawClassicVertScrollBar(const TRect& clipRect, const TRect& firstButton, const TRect& secondButton,
                              const TRect& thumb, gfx::HDC dc, bool clipped, bool focused, bool hot, bool disabled);
// Both buttons are always drawn.
void DrawClassicHorzScrollBar(const TRect& clipRect, const TRect& firstButton, const TRect& secondButton,
                              const TRect& thumb, gfx::HDC dc, bool clipped, bool focused, bool hot, bool disabled);
