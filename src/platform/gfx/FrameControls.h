#pragma once
// The classic (unthemed) faces of standard controls: push buttons, check boxes,
// radio buttons, scroll-bar arrows, combo-box buttons and size grips, and the
// dotted focus frame. Colours come from the system palette; the check mark,
// radio dot and arrows are drawn pixel by pixel, not from a symbol font.
#include "platform/gfx/DeviceContext.h"

namespace gfx {

constexpr UINT DFC_SCROLL = 3;
constexpr UINT DFC_BUTTON = 4;

constexpr UINT DFCS_BUTTONCHECK = 0x0000;
constexpr UINT DFCS_BUTTONRADIO = 0x0004;
constexpr UINT DFCS_BUTTONPUSH = 0x0010;

constexpr UINT DFCS_SCROLLUP = 0x0000;
constexpr UINT DFCS_SCROLLDOWN = 0x0001;
constexpr UINT DFCS_SCROLLLEFT = 0x0002;
constexpr UINT DFCS_SCROLLRIGHT = 0x0003;
constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005;
constexpr UINT DFCS_SCROLLSIZEGRIP = 0x0008;

constexpr UINT DFCS_INACTIVE = 0x0100;
constexpr UINT DFCS_PUSHED = 0x0200;
constexpr UINT DFCS_CHECKED = 0x0400;
constexpr UINT DFCS_TRANSPARENT = 0x0800;
constexpr UINT DFCS_HOT = 0x1000;

// Draws one part in the (Windows) rectangle. Buttons: a push button has a
// raised edge and, pushed or checked, a sunken one; check and radio boxes are a
// centred square; disabled boxes and pushed ones have a face-coloured inside.
// With DFCS_TRANSPARENT a push button's face and the area around a box stay
// untouched. Scroll parts always fill their face. Hot parts look like normal
// ones, as in the classic look. False for a part not drawn here.
bool DrawFrameControl(HDC dc, const TRect& rect, UINT type, UINT state);

// Inverts every other pixel of the rectangle's one-pixel frame (those whose
// x + y is even); drawing it twice restores the pixels.
bool DrawFocusRect(HDC dc, const TRect& rect);

}  // namespace gfx
