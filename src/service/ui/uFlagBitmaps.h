#pragma once
// The message-flag icons as the message lists and the label settings draw them:
// the service object keeps each flag as a picture of bytes, and these put one on
// a canvas or into a bitmap.
#include "foundation/uRecordTypes.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"

class TDownloadManager;

// The flag fitted into aRect keeping its aspect, centred, at its own size when it
// fits; nothing for an index outside the list.
void DrawFlagBitmap(TDownloadManager& aManager, int aIndex, gfx::HDC aHandle, const TRect& aRect);
// The flag copied into aBitmap, which becomes a 32-bit picture of the flag's size;
// false for an index outside the list.
[[nodiscard]] bool CopyFlagBitmap(TDownloadManager& aManager, TBitmap& aBitmap, int aIndex);
