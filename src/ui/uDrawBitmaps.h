#pragma once
// Bitmap copies that keep the bitmap's transparent colour out. Each locks the
// bitmap's canvas while it copies from it.
#include "foundation/uMessageWords.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"

// The whole bitmap fitted into the rectangle keeping its aspect (enlarged or
// reduced) and centred; with the natural-size flag a bitmap that fits is drawn
// at its own size, centred.
void DrawBitmapAspectFit(TBitmap* bitmap, gfx::HDC dc, const TRect& rect, bool naturalSize);
// The bitmap is a strip of two squares as high as the bitmap; one of them (the
// second with the flag) is drawn as the largest centred square, or at its own
// size with the natural-size flag when it fits.
void DrawSquareStripImage(TBitmap* bitmap, gfx::HDC dc, const TRect& rect, bool naturalSize, bool secondImage);
// The part of the bitmap, placed at the placement rectangle, that lies inside
// the clip rectangle. True when something was copied.
bool DrawTransparentBitmapClipped(gfx::HDC dc, const TRect& placement, const TRect& clipRect, TBitmap* bitmap);
// The source rectangle of the bitmap into the destination rectangle (both
// inclusive), stretched in the device's current stretch mode.
void DrawTransparentBitmapRect(TBitmap* bitmap, gfx::HDC dc, const TRect& dest, const TRect& source);
