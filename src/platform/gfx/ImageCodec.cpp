#include "platform/gfx/ImageCodec.h"

#include "platform/gfx/ImageCodecInternal.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace gfx {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr quint32 kBI_RGB = 0;
constexpr quint32 kBI_BITFIELDS = 3;

bool WithinLimits(qint64 aWidth, qint64 aHeight) { return WithinImageDimensions(aWidth, aHeight); }

quint16 Read16(const QByteArray& aData, qsizetype aOffset) {
  return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(aData.constData()) + aOffset);
}

quint32 Read32(const QByteArray& aData, qsizetype aOffset) {
  return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(aData.constData()) + aOffset);
}

// An uncompressed 32-bit BMP, the one kind whose fourth byte Qt's own reader drops.
struct TBMP32Layout {
  int Width = 0;
  int Height = 0;
  bool TopDown = false;
  qsizetype PixelOffset = 0;
  bool HasAlpha = false;  // the header says the fourth byte is alpha or leaves it to us
};

bool ReadBMP32Layout(const QByteArray& aData, TBMP32Layout& aLayout) {
  if (aData.size() < kFileHeaderSize + kInfoHeaderSize || aData[0] != 'B' || aData[1] != 'M') return false;
  const quint32 InfoSize = Read32(aData, 14);
  if (InfoSize < kInfoHeaderSize || qsizetype(kFileHeaderSize) + InfoSize > aData.size()) return false;
  const qint32 Width = static_cast<qint32>(Read32(aData, 18));
  const qint32 Height = static_cast<qint32>(Read32(aData, 22));
  if (Read16(aData, 26) != 1 || Read16(aData, 28) != 32) return false;
  const quint32 Compression = Read32(aData, 30);
  if (Compression == kBI_BITFIELDS) {
    // The masks follow a 40-byte header and sit inside the longer ones.
    const qsizetype MaskAt = kFileHeaderSize + kInfoHeaderSize;
    if (MaskAt + 12 > aData.size()) return false;
    if (Read32(aData, MaskAt) != 0x00FF0000 || Read32(aData, MaskAt + 4) != 0x0000FF00 ||
        Read32(aData, MaskAt + 8) != 0x000000FF)
      return false;
    aLayout.HasAlpha = InfoSize >= 56 && MaskAt + 16 <= aData.size() && Read32(aData, MaskAt + 12) == 0xFF000000;
  } else if (Compression == kBI_RGB) {
    aLayout.HasAlpha = true;
  } else {
    return false;
  }
  if (Width <= 0 || Height == 0 || Height == INT32_MIN) return false;
  aLayout.Width = Width;
  aLayout.Height = Height < 0 ? -Height : Height;
  aLayout.TopDown = Height < 0;
  aLayout.PixelOffset = Read32(aData, 10);
  return true;
}

bool DecodeBMP32(const QByteArray& aData, const TBMP32Layout& aLayout, TImageData& aImage) {
  if (!WithinLimits(aLayout.Width, aLayout.Height)) return false;
  const qsizetype RowBytes = qsizetype(aLayout.Width) * 4;
  if (aLayout.PixelOffset < kFileHeaderSize + kInfoHeaderSize ||
      aLayout.PixelOffset + RowBytes * aLayout.Height > aData.size())
    return false;
  if (!aImage.Resize(aLayout.Width, aLayout.Height)) return false;
  const uchar* Source = reinterpret_cast<const uchar*>(aData.constData()) + aLayout.PixelOffset;
  bool AnyAlpha = false;
  for (int Row = 0; Row < aLayout.Height; ++Row) {
    const uchar* Line = Source + RowBytes * (aLayout.TopDown ? Row : aLayout.Height - 1 - Row);
    for (int X = 0; X < aLayout.Width; ++X) {
      const quint32 Value = qFromLittleEndian<quint32>(Line + X * 4);
      AnyAlpha = AnyAlpha || (Value >> 24) != 0;
      aImage.SetPixel(X, Row, Value);
    }
  }
  if (!aLayout.HasAlpha || !AnyAlpha) {
    quint32* Pixels = reinterpret_cast<quint32*>(aImage.Pixels.data());
    for (qsizetype i = 0; i < qsizetype(aImage.Width) * aImage.Height; ++i) Pixels[i] |= 0xFF000000u;
  }
  return true;
}

bool FromQImage(const QImage& aSource, TImageData& aImage) {
  if (aSource.isNull() || !WithinLimits(aSource.width(), aSource.height())) return false;
  // Qt's 32-bit opaque pixels are ours once their alpha is set, which the copy
  // does: only other formats take a conversion first.
  const bool Opaque = aSource.format() == QImage::Format_RGB32;
  const QImage Straight = Opaque || aSource.format() == QImage::Format_ARGB32
                              ? aSource
                              : aSource.convertToFormat(QImage::Format_ARGB32);
  const int Width = Straight.width();
  const int Height = Straight.height();
  // Every pixel is written below: no fill first.
  aImage.Pixels.resize(qsizetype(Width) * Height * 4);
  aImage.Width = Width;
  aImage.Height = Height;
  for (int Row = 0; Row < Height; ++Row) {
    auto* Out = reinterpret_cast<quint32*>(aImage.Pixels.data()) + qsizetype(Row) * Width;
    const auto* In = reinterpret_cast<const quint32*>(Straight.constScanLine(Row));
    if (Opaque)
      for (int X = 0; X < Width; ++X) Out[X] = In[X] | 0xFF000000u;
    else
      std::memcpy(Out, In, static_cast<size_t>(Width) * 4);
  }
  return true;
}

// A view of the pixels for Qt's painting routines; valid while aImage lives.
QImage AsQImage(const TImageData& aImage) {
  return QImage(reinterpret_cast<const uchar*>(aImage.Pixels.constData()), aImage.Width, aImage.Height,
                static_cast<qsizetype>(aImage.Width) * 4, QImage::Format_ARGB32);
}

// Qt's reader over the bytes (shared, not copied) under our allocation limit; a
// reader without its buffer reads nothing.
class TQtPictureReader {
 public:
  explicit TQtPictureReader(const QByteArray& aData) : FData(aData), FBuffer(&FData) {
    detail::UseImageAllocationLimit();
    if (FBuffer.open(QIODevice::ReadOnly)) FReader.setDevice(&FBuffer);
  }
  QImageReader& Reader() { return FReader; }

 private:
  QByteArray FData;
  QBuffer FBuffer;
  QImageReader FReader;
};
}  // namespace

bool detail::WithinImageLimits(qint64 aWidth, qint64 aHeight) { return WithinLimits(aWidth, aHeight); }

void detail::UseImageAllocationLimit() {
  // Qt's own limit, 128 MiB unless told otherwise, refuses a 36-megapixel photo,
  // which ours lets through. Set once, before the first picture is read.
  static const bool Set = [] {
    QImageReader::setAllocationLimit(static_cast<int>(kMaxImageBytes / (1024 * 1024)));
    return true;
  }();
  (void)Set;
}

bool ReadImageSize(const QByteArray& aData, int& aWidth, int& aHeight) {
  aWidth = 0;
  aHeight = 0;
  TBMP32Layout Layout;
  if (ReadBMP32Layout(aData, Layout)) {
    aWidth = Layout.Width;
    aHeight = Layout.Height;
    return true;
  }
  TQtPictureReader Picture(aData);
  const QSize Size = Picture.Reader().size();
  if (!Size.isValid() || Size.isEmpty()) return false;
  aWidth = Size.width();
  aHeight = Size.height();
  return true;
}

bool DecodeImage(const QByteArray& aData, TImageData& aImage) {
  aImage = TImageData();
  if (aData.isEmpty()) return false;
  TBMP32Layout Layout;
  if (ReadBMP32Layout(aData, Layout)) {
    if (DecodeBMP32(aData, Layout, aImage)) return true;
    aImage = TImageData();
    return false;
  }
  TQtPictureReader Picture(aData);
  QImageReader& Reader = Picture.Reader();
  const QSize Declared = Reader.size();
  if (Declared.isValid() && !WithinLimits(Declared.width(), Declared.height())) return false;
  const QImage Decoded = Reader.read();
  if (!FromQImage(Decoded, aImage)) {
    aImage = TImageData();
    return false;
  }
  return true;
}

bool DecodeImage(const QByteArray& aData, const std::function<quint32*(int, int)>& aTarget) {
  const auto Copied = [&aTarget](const TImageData& aImage) {
    quint32* const Target = aTarget(aImage.Width, aImage.Height);
    if (Target == nullptr) return false;
    std::memcpy(Target, aImage.Pixels.constData(), static_cast<size_t>(aImage.Pixels.size()));
    return true;
  };
  const auto DecodedAndCopied = [&] {
    TImageData Image;
    return DecodeImage(aData, Image) && Copied(Image);
  };
  TBMP32Layout Layout;
  if (aData.isEmpty() || ReadBMP32Layout(aData, Layout)) return DecodedAndCopied();
  TQtPictureReader Picture(aData);
  QImageReader& Reader = Picture.Reader();
  const QSize Declared = Reader.size();
  if (!Declared.isValid() || Declared.isEmpty() || Reader.imageFormat() != QImage::Format_RGB32)
    return DecodedAndCopied();
  if (!WithinLimits(Declared.width(), Declared.height())) return false;
  quint32* const Target = aTarget(Declared.width(), Declared.height());
  if (Target == nullptr) return false;
  // Qt's readers decode into the image they are given when it has the size and
  // format they read: these words.
  QImage Into(reinterpret_cast<uchar*>(Target), Declared.width(), Declared.height(),
              static_cast<qsizetype>(Declared.width()) * 4, QImage::Format_RGB32);
  if (!Reader.read(&Into)) return false;
  if (Into.constBits() != reinterpret_cast<const uchar*>(Target)) {
    // The reader made an image of its own after all.
    TImageData Image;
    if (!FromQImage(Into, Image) || Image.Width != Declared.width() || Image.Height != Declared.height()) return false;
    std::memcpy(Target, Image.Pixels.constData(), static_cast<size_t>(Image.Pixels.size()));
    return true;
  }
  // As FromQImage sets it.
  const qsizetype Count = qsizetype(Declared.width()) * Declared.height();
  for (qsizetype i = 0; i < Count; ++i) Target[i] |= 0xFF000000u;
  return true;
}

bool ScaleImage(const TImageData& aSource, int aWidth, int aHeight, TImageData& aResult) {
  if (aSource.Empty() || !WithinLimits(aWidth, aHeight)) return false;
  // Averaging straight-alpha pixels would bleed the colour of transparent ones
  // into the edges; premultiplied pixels average correctly.
  const QImage Scaled = AsQImage(aSource)
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                            .scaled(aWidth, aHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  TImageData Result;
  if (!FromQImage(Scaled, Result)) return false;
  aResult = std::move(Result);
  return true;
}

}  // namespace gfx
