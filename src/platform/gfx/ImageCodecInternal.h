#pragma once
// What the decoder's parts share inside the drawing layer.
#include <QByteArray>
#include <QImage>
#include <memory>

#include "platform/gfx/ImageCodec.h"

namespace gfx::detail {

bool WithinImageLimits(qint64 aWidth, qint64 aHeight);
// Gives Qt's readers our limit on what one picture may take; theirs is lower.
void UseImageAllocationLimit();
// A GIF file, read by our own decoder: each frame placed on the logical screen.
std::unique_ptr<TCodecImage> DecodeGIFImage(const QByteArray& aData);
// A PNG, JPEG, BMP or ICO file through Qt's readers (of an icon file the largest
// picture), refused before its pixels are read when it is beyond the limits.
bool ReadQtPicture(const QByteArray& aData, QImage& aImage, QByteArray* aFormat = nullptr);
// A one-frame picture of a decoded image, in the pixel format nearest to its own.
std::unique_ptr<TCodecImage> CodecImageFromQImage(const QImage& aImage);

}  // namespace gfx::detail
