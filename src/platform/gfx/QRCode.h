#pragma once
// QR codes through libqrencode: the symbol of a text drawn black on white into a
// bitmap, each module a square of whole pixels, with the quiet zone readers need.
#include <QByteArray>

#include "platform/gfx/Bitmap.h"

// Draws the symbol of aText (its bytes as they stand, error correction level M)
// into aBitmap at 32 bits per pixel, with modules as large as fit into aMaxSide
// pixels (at least one pixel each); false, and the bitmap left as it was, for an
// empty text or a text too long for any symbol.
[[nodiscard]] bool DrawQRCode(const QByteArray& aText, int aMaxSide, TBitmap& aBitmap);
