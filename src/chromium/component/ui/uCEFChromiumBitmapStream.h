#pragma once
// A window's pixels as a BMP file: the windowed browser component's snapshot into a
// stream copies the render window's client area through it.
#include "platform/gfx/DeviceContext.h"
#include "platform/win/Types.h"

class QIODevice;

// Copies aRect of aSrcDC into a 32-bit bottom-up device-independent bitmap and
// writes it as a BMP file into aStream from position 0 (54 bytes of headers, then
// the rows), leaving the stream at position 0. False, with nothing written, without
// a context or a stream, for an empty rectangle, or when the copy fails.
[[nodiscard]] bool CopyDCToBitmapStream(gfx::HDC aSrcDC, const TRect& aRect, QIODevice* aStream);
