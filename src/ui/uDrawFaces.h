#pragma once
// Classic (unthemed) faces of buttons, check boxes, radio buttons, combo-box
// buttons and size boxes, the button glyph, the focus frame and highlight fill.
// Rectangles are inclusive unless a routine says otherwise. With the clipped
// flag, painting is limited to the clip rectangle and the device is left with no
// clip region afterwards. Every face keeps the control's background around it.
#include "foundation/uMessageWords.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"

// Face (disabled wins over pushed, pushed over hot), then the glyph, then the
// focus frame 3 pixels inside when focused and not disabled.
bool DrawClassicButton(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped, bool disabled,
                       bool pushed, bool focused, bool hot, TBitmap* glyph);
// The glyph bitmap holds the normal image in its left half and the disabled one
// in its right half. The rectangle is used as given (Right - Left - 3 pixels of
// room across): the image is fitted keeping its aspect, enlarged when it is
// much smaller than the room, and centred.
void DrawButtonGlyph(const TRect& rect, gfx::HDC dc, TBitmap* glyph, bool disabledImage);
void DrawClassicRadioButton(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped, bool disabled,
                            bool checked, bool hot);
void DrawClassicCheckBox(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped, bool disabled,
                         bool checked, bool hot);
// The focused flag has no look of its own here.
void DrawClassicComboButton(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped, bool pushed,
                            bool focused, bool hot, bool disabled);
void DrawFocusRectClipped(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped);
void FillHighlightRect(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped);
// Takes a device rectangle (Right and Bottom exclusive).
void FillBtnFaceRect(const TRect& windowsRect, gfx::HDC dc);
void DrawClassicSizeBox(const TRect& rect, const TRect& clipRect, gfx::HDC dc, bool clipped, bool sizeGrip);
