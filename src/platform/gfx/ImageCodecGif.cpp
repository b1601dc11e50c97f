// GIF pictures, read block by block. Each frame comes out at the size of the
// logical screen with its own pixels where it draws and transparent ones around
// them: the image elements composite the frames by their disposal methods
// themselves. A frame whose data cannot be read is kept as a broken frame and the
// reading goes on after it, so that one bad frame does not cost the rest of an
// animation.
#include <algorithm>
#include <cstring>

#include "platform/gfx/GifDecoder.h"
#include "platform/gfx/ImageCodecInternal.h"

namespace gfx::detail {

namespace {

// How many pixels the frames of one file may have decoded, counted over their own
// rectangles. Frames that lie on the screen, as every real file's do, stay within
// half of it (all frames of a picture together hold no more than kMaxImagePixels),
// but a frame may claim 65535 x 65535 pixels whose data compresses a
// thousandfold: a few hundred kilobytes would otherwise keep a fetch thread
// decoding for minutes.
constexpr qint64 kMaxDecodedPixels = 2 * kMaxImagePixels;

constexpr uchar kImageBlock = ',';
constexpr uchar kExtensionBlock = '!';
constexpr uchar kGraphicControl = 0xF9;

quint16 Word(const uchar* aAt) { return static_cast<quint16>(aAt[0] | (aAt[1] << 8)); }

qsizetype ColorTableSize(uchar aPacked) { return (aPacked & 0x80) != 0 ? 3 << ((aPacked & 7) + 1) : 0; }

// The position after the image block that starts at aStart (its ','), or -1 when
// the file ends inside it.
qsizetype EndOfImageBlock(const uchar* aData, qsizetype aSize, qsizetype aStart) {
  if (aStart + 11 > aSize) return -1;
  qsizetype Pos = aStart + 10 + ColorTableSize(aData[aStart + 9]) + 1;
  while (Pos < aSize) {
    const uchar Size = aData[Pos];
    ++Pos;
    if (Size == 0) return Pos;
    Pos += Size;
  }
  return -1;
}

// The colours of a colour table of aCount entries at aAt, opaque.
std::vector<quint32> ColorsAt(const uchar* aAt, qsizetype aCount) {
  std::vector<quint32> Colors(static_cast<size_t>(aCount));
  for (qsizetype i = 0; i < aCount; ++i, aAt += 3)
    Colors[static_cast<size_t>(i)] = 0xFF000000u | (quint32(aAt[0]) << 16) | (quint32(aAt[1]) << 8) | aAt[2];
  return Colors;
}

// An image block's descriptor: its rectangle, its own colour table and the code
// size of its data.
struct TImageDescriptor {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Interlaced = false;
  const uchar* Colors = nullptr;  // its own table, if it has one
  qsizetype ColorCount = 0;
  int MinCodeSize = 0;
  qsizetype DataStart = 0;  // the first sub-block
};

// False when the file ends inside the descriptor, its table or before the code
// size, or the code size is beyond 8 bits.
bool ReadDescriptor(const uchar* aData, qsizetype aSize, qsizetype aPos, TImageDescriptor& aDesc) {
  if (aPos + 9 > aSize) return false;
  const uchar* At = aData + aPos;
  aDesc.Left = Word(At);
  aDesc.Top = Word(At + 2);
  aDesc.Width = Word(At + 4);
  aDesc.Height = Word(At + 6);
  aDesc.Interlaced = (At[8] & 0x40) != 0;
  const qsizetype TableBytes = ColorTableSize(At[8]);
  aPos += 9;
  if (TableBytes > 0) {
    if (aPos + TableBytes > aSize) return false;
    aDesc.Colors = aData + aPos;
    aDesc.ColorCount = TableBytes / 3;
    aPos += TableBytes;
  }
  if (aPos >= aSize || aData[aPos] > 8) return false;
  aDesc.MinCodeSize = aData[aPos];
  aDesc.DataStart = aPos + 1;
  return true;
}

// One frame as read: its pixels at the screen's size in 8-bit indexes (the
// colour it names transparent, or one added for the purpose, around its place),
// its colours and delay.
struct TReadFrame {
  TRect Area;
  QByteArray Indexes;
  std::vector<quint32> Colors;
  int Transparent = -1;
  bool Broken = false;
  quint32 Delay = 0;
};

// The screen's indexes before a frame is decoded onto it: its transparent colour
// (its first colour when it names none: it covers the whole screen then) where it
// does not draw, and in the bytes that pad each row.
QByteArray FrameCanvas(int aWidth, int aHeight, qsizetype aStride, const TReadFrame& aFrame) {
  const char Around = static_cast<char>(aFrame.Transparent < 0 ? 0 : aFrame.Transparent);
  if (aFrame.Area != TRect{0, 0, aWidth, aHeight}) return QByteArray(aStride * aHeight, Around);
  // Every pixel is decoded over: only the padding is written here.
  QByteArray Canvas(aStride * aHeight, Qt::Uninitialized);
  if (aStride > aWidth)
    for (int Y = 0; Y < aHeight; ++Y)
      std::memset(Canvas.data() + aStride * Y + aWidth, Around, static_cast<size_t>(aStride - aWidth));
  return Canvas;
}

// Decodes the frame's data onto the screen; false when it cannot be read.
bool ReadPixels(const uchar* aData, qsizetype aSize, qsizetype& aPos, const TImageDescriptor& aDesc, int aWidth,
                int aHeight, TReadFrame& aFrame) {
  if (aDesc.Width <= 0 || aDesc.Height <= 0) return false;
  aFrame.Area = TRect{std::min(aDesc.Left, aWidth), std::min(aDesc.Top, aHeight),
                      std::min(aDesc.Left + aDesc.Width, aWidth), std::min(aDesc.Top + aDesc.Height, aHeight)};
  // Frames drawing less than the screen need a transparent colour around them;
  // one is added while the palette has room.
  if (aFrame.Transparent >= static_cast<int>(aFrame.Colors.size())) aFrame.Transparent = -1;
  if (aFrame.Transparent < 0 && aFrame.Area != TRect{0, 0, aWidth, aHeight} && aFrame.Colors.size() < 256) {
    aFrame.Transparent = static_cast<int>(aFrame.Colors.size());
    aFrame.Colors.push_back(0);
  }
  qsizetype Stride = 0;
  if (CodecFrameBytes(aWidth, aHeight, PixelFormat8bppIndexed, &Stride) < 0) return false;
  aFrame.Indexes = FrameCanvas(aWidth, aHeight, Stride, aFrame);
  TGifRaster Raster;
  Raster.Pixels = reinterpret_cast<uchar*>(aFrame.Indexes.data());
  Raster.Stride = Stride;
  Raster.ScreenWidth = aWidth;
  Raster.ScreenHeight = aHeight;
  Raster.Left = aDesc.Left;
  Raster.Top = aDesc.Top;
  Raster.Width = aDesc.Width;
  Raster.Height = aDesc.Height;
  Raster.Interlaced = aDesc.Interlaced;
  aPos = aDesc.DataStart;
  return DecodeGifImageData(aData, aSize, aPos, aDesc.MinCodeSize, Raster);
}

// A frame without a transparent colour that draws less than the screen (its
// palette full) makes every frame 32-bit: its colours where it draws, clear
// pixels around.
QByteArray FrameColors(int aWidth, int aHeight, const TReadFrame& aFrame, qsizetype& aStride) {
  const qint64 Bytes = CodecFrameBytes(aWidth, aHeight, PixelFormat32bppARGB, &aStride);
  qsizetype IndexStride = 0;
  (void)CodecFrameBytes(aWidth, aHeight, PixelFormat8bppIndexed, &IndexStride);
  QByteArray Pixels(Bytes, '\0');
  const auto* Indexes = reinterpret_cast<const uchar*>(aFrame.Indexes.constData());
  for (int Y = aFrame.Area.Top; Y < aFrame.Area.Bottom; ++Y) {
    auto* Row = reinterpret_cast<quint32*>(Pixels.data() + aStride * Y);
    const uchar* In = Indexes + IndexStride * Y;
    for (int X = aFrame.Area.Left; X < aFrame.Area.Right; ++X) {
      const int Index = In[X];
      Row[X] = Index == aFrame.Transparent || Index >= static_cast<int>(aFrame.Colors.size())
                   ? 0u
                   : aFrame.Colors[static_cast<size_t>(Index)];
    }
  }
  return Pixels;
}

// The frames as the decoder hands them out: 8-bit indexes with the frame's own
// colours when every frame can name a transparent colour for the pixels around
// it, else 32-bit colours.
std::unique_ptr<TCodecImage> Assemble(int aWidth, int aHeight, std::vector<TReadFrame>& aRead) {
  const bool Indexed = std::all_of(aRead.begin(), aRead.end(), [aWidth, aHeight](const TReadFrame& aFrame) {
    return aFrame.Broken || aFrame.Transparent >= 0 || aFrame.Area == TRect{0, 0, aWidth, aHeight};
  });
  std::vector<TCodecImage::TFrame> Frames;
  Frames.reserve(aRead.size());
  QByteArray Delays;
  Delays.reserve(static_cast<qsizetype>(aRead.size()) * 4);
  for (TReadFrame& Read : aRead) {
    TCodecImage::TFrame Frame;
    Frame.Area = Read.Area;
    Frame.Broken = Read.Broken;
    for (int Shift = 0; Shift < 32; Shift += 8) Delays.append(static_cast<char>((Read.Delay >> Shift) & 0xFF));
    if (!Read.Broken && Indexed) {
      (void)CodecFrameBytes(aWidth, aHeight, PixelFormat8bppIndexed, &Frame.Stride);
      Frame.Pixels = std::move(Read.Indexes);
      if (Read.Transparent >= 0) {
        Read.Colors[static_cast<size_t>(Read.Transparent)] &= 0x00FFFFFFu;
        Frame.Palette.Flags = PaletteFlagsHasAlpha;
      }
      Frame.Palette.Entries = std::move(Read.Colors);
    } else if (!Read.Broken) {
      Frame.Pixels = FrameColors(aWidth, aHeight, Read, Frame.Stride);
    }
    Read.Indexes = QByteArray();
    Frames.push_back(std::move(Frame));
  }
  return std::make_unique<TCodecImage>(aWidth, aHeight, Indexed ? PixelFormat8bppIndexed : PixelFormat32bppARGB,
                                       std::move(Frames), Delays);
}

// What a graphic control extension says of the next frame.
struct TGraphicControl {
  bool Given = false;
  quint32 Delay = 0;
  int Transparent = -1;
};

// Passes over the extension block at aPos (after its '!'), taking a graphic
// control extension's values; false when the file ends inside it.
bool ReadExtension(const uchar* aData, qsizetype aSize, qsizetype& aPos, TGraphicControl& aControl) {
  if (aPos >= aSize) return false;
  const uchar Label = aData[aPos++];
  bool FirstBlock = true;
  while (true) {
    if (aPos >= aSize) return false;
    const uchar Size = aData[aPos++];
    if (Size == 0) return true;
    if (aPos + Size > aSize) return false;
    // Only the graphic control's first sub-block of exactly four bytes counts; the
    // others (the loop count of a NETSCAPE2.0 block among them) the program does not use.
    if (Label == kGraphicControl && FirstBlock && Size == 4) {
      const uchar* At = aData + aPos;
      aControl.Given = true;
      aControl.Delay = Word(At + 1);
      aControl.Transparent = (At[0] & 0x01) != 0 ? At[3] : -1;
    }
    FirstBlock = false;
    aPos += Size;
  }
}

}  // namespace

std::unique_ptr<TCodecImage> DecodeGIFImage(const QByteArray& aData) {
  const auto* Data = reinterpret_cast<const uchar*>(aData.constData());
  const qsizetype Size = aData.size();
  if (Size < 13 || std::memcmp(Data, "GIF", 3) != 0) return nullptr;
  const qsizetype HeadSize = 13 + ColorTableSize(Data[10]);
  if (HeadSize > Size) return nullptr;
  int Width = Word(Data + 6);
  int Height = Word(Data + 8);
  // A screen of no size takes the first frame's.
  const bool SizeFromFrame = Width <= 0 || Height <= 0;
  if (!SizeFromFrame && !WithinImageLimits(Width, Height)) return nullptr;
  const uchar* GlobalColors = HeadSize > 13 ? Data + 13 : nullptr;
  const qsizetype GlobalCount = (HeadSize - 13) / 3;

  std::vector<TReadFrame> Frames;
  qint64 Decoded = 0;  // pixels the frames so far had decoded
  TGraphicControl Control;
  qsizetype Pos = HeadSize;
  bool Ended = false;
  while (!Ended && Pos < Size) {
    const uchar Block = Data[Pos++];
    if (Block == kExtensionBlock) {
      TGraphicControl Read;
      Ended = !ReadExtension(Data, Size, Pos, Read);
      if (Read.Given) Control = Read;
      continue;
    }
    if (Block != kImageBlock) break;  // the trailer, or no block at all
    const qsizetype BlockStart = Pos - 1;
    if (static_cast<int>(Frames.size()) >= kMaxImageFrames) break;
    TReadFrame Frame;
    Frame.Delay = Control.Given ? Control.Delay : 0;
    Frame.Transparent = Control.Given ? Control.Transparent : -1;
    Control = TGraphicControl();
    TImageDescriptor Desc;
    bool Read = ReadDescriptor(Data, Size, Pos, Desc);
    if (Read && SizeFromFrame && Frames.empty()) {
      Width = Desc.Left + Desc.Width;
      Height = Desc.Top + Desc.Height;
      if (!WithinImageLimits(Width, Height)) return nullptr;
    }
    // Every frame comes out at the screen's size, in 32 bits at most.
    if (qint64(Frames.size() + 1) * Width * Height * 4 > kMaxImageBytes) return nullptr;
    // A frame that would take the decoding past its bound ends the picture there.
    if (Read) {
      Decoded += qint64(Desc.Width) * Desc.Height;
      if (Decoded > kMaxDecodedPixels) break;
      if (Desc.Colors != nullptr)
        Frame.Colors = ColorsAt(Desc.Colors, Desc.ColorCount);
      else if (GlobalColors != nullptr)
        Frame.Colors = ColorsAt(GlobalColors, GlobalCount);
      Read = !Frame.Colors.empty() && ReadPixels(Data, Size, Pos, Desc, Width, Height, Frame);
    }
    if (!Read) {
      // Go on after the frame's block.
      Frame.Broken = true;
      Frame.Indexes = QByteArray();
      Frame.Colors.clear();
      Frames.push_back(std::move(Frame));
      Pos = EndOfImageBlock(Data, Size, BlockStart);
      if (Pos < 0) break;
      continue;
    }
    Frames.push_back(std::move(Frame));
  }
  if (Frames.empty() || Width <= 0 || Height <= 0) return nullptr;
  return Assemble(Width, Height, Frames);
}

}  // namespace gfx::detail
