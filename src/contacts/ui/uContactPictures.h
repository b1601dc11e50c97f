#pragma once
// Contact pictures between the model's pixel blocks and the toolkit's bitmaps.
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/ImageCodec.h"

// A 32-bit bitmap of the picture's size holding its pixels.
void CopyImageDataToBitmap(const gfx::TImageData& aImage, TBitmap& aBitmap);
// The bitmap's pixels, opaque.
void CopyBitmapToImageData(TBitmap& aBitmap, gfx::TImageData& aImage);
