#pragma once
// Fonts for owner-drawn text, text over progress bars and transparent text.
#include <QString>

#include "foundation/uMessageWords.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Font.h"

// Sets the text colour (an RGB value, not converted) and the extra character
// spacing, and replaces the device's font by a new one of the given character
// height, face (at most 31 characters kept), italic and bold. The replaced font
// is let go; the caller owns the last one. False when a step fails or there
// was no font to replace.
bool SelectFontIntoDC(gfx::HDC dc, TColor textColor, int charExtra, int fontHeight, const QString& faceName,
                      bool italic, bool bold);
// Selects a 104-pixel font of the face and answers the font it replaced
// (nullptr when none was created).
gfx::HFONT SelectFaceFont(const QString& faceName, gfx::HDC dc);
// Inverts the pixels under the letters of the text in the rectangle, so that
// it reads over any background, dark or light.
void DrawInvertedText(gfx::HDC dc, const TRect& rect, const TFont& font, const QString& text, gfx::UINT format);
// DrawTextW with a transparent background (which stays set); the rectangle is
// handed on as it is.
void DrawTextTransparent(gfx::HDC dc, const QString& text, const TRect& rect, gfx::UINT format);
