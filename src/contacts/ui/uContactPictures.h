#pragma once
// Contact pictures between the model's pixel blocks and the toolkit's bitmaps.
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/ImageCodec.h"

// A 32-bit bitmap of the picture's size holding its pixels, without a
// transparent colour but white (which is the background it is drawn on).
void CopyImageDataToBitmap(const gfx::TImageData& aImage, TBitmap& aBitmap);
// The bitmap's pixels, opaque.
void CopyBitmapToImageData(TBitmap& aBitmap, gfx::TImageData& aImage);
