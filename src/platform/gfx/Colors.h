#pragma once
// Colours as the program stores them: RGB as 0x00BBGGRR, or a system colour as
// 0xFF000000 plus its index, looked up in a palette the window layer may change
// (it starts with the Windows classic scheme). clNone marks "no colour".
#include <cstdint>

#include "platform/gfx/GdiTypes.h"
#include "platform/win/UITypes.h"

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor kSystemColorFlag = 0xFF000000;

namespace gfx {

// Indexes of the system colours.
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
constexpr int COLOR_HOTLIGHT = 26;
constexpr int COLOR_GRADIENTACTIVECAPTION = 27;
constexpr int COLOR_GRADIENTINACTIVECAPTION = 28;
constexpr int COLOR_MENUHILIGHT = 29;
constexpr int COLOR_MENUBAR = 30;
constexpr int kSysColorCount = 31;

// 0 for an index outside the palette.
COLORREF GetSysColor(int index);
// The window layer follows the active style with this; an index outside the
// palette is ignored.
void SetSysColor(int index, COLORREF color);
// Back to the classic scheme.
void ResetSysColors();

}  // namespace gfx

// RGB of a colour: system colours through the palette (the low byte is the index),
// every other value unchanged.
TColor ColorToRGB(TColor color);

// The system colour value of an index, as stored in a TColor.
constexpr TColor SysColor(int index) { return kSystemColorFlag | static_cast<TColor>(index); }

constexpr TColor clScrollBar = SysColor(gfx::COLOR_SCROLLBAR);
constexpr TColor clWindow = SysColor(gfx::COLOR_WINDOW);
constexpr TColor clWindowText = SysColor(gfx::COLOR_WINDOWTEXT);
constexpr TColor clMenuText = SysColor(gfx::COLOR_MENUTEXT);
constexpr TColor clHighlight = SysColor(gfx::COLOR_HIGHLIGHT);
constexpr TColor clHighlightText = SysColor(gfx::COLOR_HIGHLIGHTTEXT);
constexpr TColor clBtnFace = SysColor(gfx::COLOR_BTNFACE);
constexpr TColor clBtnShadow = SysColor(gfx::COLOR_BTNSHADOW);
constexpr TColor clGrayText = SysColor(gfx::COLOR_GRAYTEXT);
constexpr TColor clBtnText = SysColor(gfx::COLOR_BTNTEXT);
constexpr TColor clBtnHighlight = SysColor(gfx::COLOR_BTNHIGHLIGHT);
constexpr TColor cl3DDkShadow = SysColor(gfx::COLOR_3DDKSHADOW);
constexpr TColor cl3DLight = SysColor(gfx::COLOR_3DLIGHT);
