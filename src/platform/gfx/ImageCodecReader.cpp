// PNG, JPEG, BMP and ICO pictures through Qt's readers, handed out in the pixel
// format nearest to the one the file holds.
#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/gfx/ImageCodecInternal.h"

namespace gfx::detail {

namespace {

// Only the formats the image elements know: Qt reads more (XPM, PBM, ...), whose
// readers a downloaded file must not reach.
bool AllowedFormat(const QByteArray& aFormat) {
  static const std::array<const char*, 5> kFormats{"png", "jpeg", "jpg", "bmp", "ico"};
  for (const char* Format : kFormats)
    if (aFormat == Format) return true;
  return false;
}

TCodecPalette PaletteOf(const QImage& aImage) {
  TCodecPalette Palette;
  for (const QRgb Entry : aImage.colorTable()) {
    Palette.Entries.push_back(Entry);
    if (qAlpha(Entry) != 255) Palette.Flags |= PaletteFlagsHasAlpha;
  }
  return Palette;
}

// The PNG file up to the end of its last whole chunk, closed with an end chunk.
// libpng, as Qt drives it, spends about a minute of processor time skipping a
// chunk that claims to run far past the end of the file (found by fuzzing: 421
// bytes were enough); a chunk that does not fit is therefore cut off with
// everything after it, as a transfer that broke off there would have left it.
QByteArray WithinItsChunks(const QByteArray& aData) {
  static const QByteArray kEnd("\x00\x00\x00\x00IEND\xAE\x42\x60\x82", 12);
  const auto* Bytes = reinterpret_cast<const uchar*>(aData.constData());
  qsizetype Pos = 8;
  while (Pos + 12 <= aData.size()) {
    const quint32 Length = (quint32(Bytes[Pos]) << 24) | (quint32(Bytes[Pos + 1]) << 16) |
                           (quint32(Bytes[Pos + 2]) << 8) | Bytes[Pos + 3];
    if (Length > 0x7FFFFFFFu || Pos + 12 + qint64(Length) > aData.size()) break;
    const bool End = std::memcmp(Bytes + Pos + 4, "IEND", 4) == 0;
    Pos += 12 + Length;
    if (End) return aData.left(Pos);
  }
  return aData.left(Pos) + kEnd;
}

quint32 LE32(const uchar* aAt) {
  return quint32(aAt[0]) | (quint32(aAt[1]) << 8) | (quint32(aAt[2]) << 16) | (quint32(aAt[3]) << 24);
}

// The icon file with each PNG picture in it cut as above (Qt reads those through
// libpng too). Empty when its pictures would take more than twice the file's
// size, which only a file whose directory names the same bytes many times does.
QByteArray IconWithinItsChunks(const QByteArray& aData) {
  static const QByteArray kSignature("\x89PNG\r\n\x1A\n", 8);
  const auto* Bytes = reinterpret_cast<const uchar*>(aData.constData());
  if (aData.size() < 6) return aData;
  const int Count = Bytes[4] | (Bytes[5] << 8);
  const qsizetype DirectoryEnd = 6 + qsizetype(Count) * 16;
  if (DirectoryEnd > aData.size()) return aData;
  QByteArray Directory = aData.left(DirectoryEnd);
  QByteArray Pictures;
  for (int Entry = 0; Entry < Count; ++Entry) {
    const uchar* At = Bytes + 6 + qsizetype(Entry) * 16;
    const qint64 Offset = LE32(At + 12);
    const qint64 Size = std::min<qint64>(LE32(At + 8), Offset < aData.size() ? aData.size() - Offset : 0);
    QByteArray Picture = aData.mid(Offset, Size);
    if (Picture.startsWith(kSignature)) Picture = WithinItsChunks(Picture);
    const qint64 NewOffset = DirectoryEnd + Pictures.size();
    if (NewOffset + Picture.size() > 2 * qint64(aData.size()) + 64) return QByteArray();
    for (int Byte = 0; Byte < 4; ++Byte) {
      Directory[6 + Entry * 16 + 8 + Byte] = static_cast<char>((Picture.size() >> (8 * Byte)) & 0xFF);
      Directory[6 + Entry * 16 + 12 + Byte] = static_cast<char>((NewOffset >> (8 * Byte)) & 0xFF);
    }
    Pictures += Picture;
  }
  return Directory + Pictures;
}

TCodecPalette GreyPalette() {
  TCodecPalette Palette;
  for (quint32 Level = 0; Level < 256; ++Level)
    Palette.Entries.push_back(0xFF000000u | (Level << 16) | (Level << 8) | Level);
  return Palette;
}

}  // namespace

bool ReadQtPicture(const QByteArray& aData, QImage& aImage, QByteArray* aFormat) {
  aImage = QImage();
  if (aData.isEmpty()) return false;
  QBuffer Buffer;
  Buffer.setData(aData);
  if (!Buffer.open(QIODevice::ReadOnly)) return false;
  UseImageAllocationLimit();
  QImageReader Reader(&Buffer);
  Reader.setAutoTransform(false);
  const QByteArray Format = Reader.format();
  if (!AllowedFormat(Format)) return false;
  if (Format == "png" || Format == "ico") {
    Buffer.close();
    Buffer.setData(Format == "png" ? WithinItsChunks(aData) : IconWithinItsChunks(aData));
    if (!Buffer.open(QIODevice::ReadOnly)) return false;
    Reader.setDevice(&Buffer);
    Reader.setFormat(Format);
  }
  if (aFormat != nullptr) *aFormat = Format;
  if (Format == "ico") {
    // The largest picture of the file; the first of those of one size.
    int Best = -1;
    qint64 BestArea = 0;
    for (int Index = 0; Index < Reader.imageCount(); ++Index) {
      if (!Reader.jumpToImage(Index)) break;
      const QSize Size = Reader.size();
      const qint64 Area = qint64(Size.width()) * Size.height();
      if (Size.isValid() && Area > BestArea) {
        Best = Index;
        BestArea = Area;
      }
    }
    if (Best < 0 || !Reader.jumpToImage(Best)) return false;
  }
  const QSize Declared = Reader.size();
  if (Declared.isValid() && !WithinImageLimits(Declared.width(), Declared.height())) return false;
  QImage Read = Reader.read();
  if (Read.isNull() || !WithinImageLimits(Read.width(), Read.height())) return false;
  aImage = std::move(Read);
  return true;
}

std::unique_ptr<TCodecImage> CodecImageFromQImage(const QImage& aImage) {
  if (aImage.isNull()) return nullptr;
  QImage Source = aImage;
  quint32 Format = PixelFormat32bppARGB;
  TCodecPalette Palette;
  switch (Source.format()) {
    case QImage::Format_MonoLSB: Source = Source.convertToFormat(QImage::Format_Mono); [[fallthrough]];
    case QImage::Format_Mono:
      Format = PixelFormat1bppIndexed;
      Palette = PaletteOf(Source);
      break;
    case QImage::Format_Indexed8:
      Format = PixelFormat8bppIndexed;
      Palette = PaletteOf(Source);
      break;
    case QImage::Format_Grayscale8:
      Format = PixelFormat8bppIndexed;
      Palette = GreyPalette();
      break;
    case QImage::Format_Grayscale16: Format = PixelFormat16bppGrayScale; break;
    case QImage::Format_RGB16: Format = PixelFormat16bppRGB565; break;
    case QImage::Format_RGB555: Format = PixelFormat16bppRGB555; break;
    case QImage::Format_RGB888: Source = Source.convertToFormat(QImage::Format_BGR888); [[fallthrough]];
    case QImage::Format_BGR888: Format = PixelFormat24bppRGB; break;
    case QImage::Format_RGB32: Format = PixelFormat32bppRGB; break;
    case QImage::Format_ARGB32: Format = PixelFormat32bppARGB; break;
    case QImage::Format_ARGB32_Premultiplied: Format = PixelFormat32bppPARGB; break;
    default:
      // Deeper pictures (16 bits per channel) and the rest are read as 32-bit
      // ones, rather than refused as the Windows decoder's readers refuse them.
      Source = Source.convertToFormat(QImage::Format_ARGB32);
      Format = PixelFormat32bppARGB;
      break;
  }
  if (Source.isNull()) return nullptr;
  const int Width = Source.width();
  const int Height = Source.height();
  TCodecImage::TFrame Frame;
  const qint64 Bytes = CodecFrameBytes(Width, Height, Format, &Frame.Stride);
  if (Bytes < 0) return nullptr;
  if (Source.bytesPerLine() == Frame.Stride && Source.sizeInBytes() >= Bytes) {
    // Qt pads rows as the frame's are padded: the frame keeps the decoded
    // picture's pixels instead of a copy of them.
    const auto Owner = std::make_shared<const QImage>(std::move(Source));
    Frame.Pixels = QByteArray::fromRawData(reinterpret_cast<const char*>(Owner->constBits()), Bytes);
    Frame.PixelOwner = Owner;
  } else {
    Frame.Pixels = QByteArray(Bytes, '\0');
    const qsizetype RowBytes = std::min<qsizetype>(Frame.Stride, Source.bytesPerLine());
    for (int Row = 0; Row < Height; ++Row)
      std::memcpy(Frame.Pixels.data() + Frame.Stride * Row, Source.constScanLine(Row), static_cast<size_t>(RowBytes));
  }
  Frame.Palette = std::move(Palette);
  Frame.Area = TRect{0, 0, Width, Height};
  std::vector<TCodecImage::TFrame> Frames;
  Frames.push_back(std::move(Frame));
  return std::make_unique<TCodecImage>(Width, Height, Format, std::move(Frames), QByteArray());
}

}  // namespace gfx::detail
