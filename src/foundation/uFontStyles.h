#pragma once
// The font style as settings store it (1 bold, 2 italic, 4 underline, 16
// strike-out) and the style set of a font, whose members are numbered as the
// drawing layer's fonts number them (fsBold 1, fsItalic 2, fsUnderline 4,
// fsStrikeOut 8): strike-out sits on a bit the stored form never uses.
#include "platform/win/UITypes.h"

// Every bit other than 1, 2, 4 and 16 is ignored, 8 included.
TFontStyles IntToFontStyles(int aValue);
int FontStylesToInt(TFontStyles aStyles);
