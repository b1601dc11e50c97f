// GIF pictures through giflib. Each frame comes out at the size of the logical
// screen with its own pixels where it draws and transparent ones around them: the
// image elements composite the frames by their disposal methods themselves. A
// frame whose data cannot be read is kept as a broken frame and the reading goes
// on after it, so that one bad frame does not cost the rest of an animation.
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/gfx/ImageCodecInternal.h"

namespace gfx::detail {

namespace {

// How many pixels the frames of one file may make giflib decode, counted over
// their own rectangles. Frames that lie on the screen, as every real file's do,
// stay within half of it (all frames of a picture together hold no more than
// kMaxImagePixels), but a frame may claim 65535 x 65535 pixels whose data
// compresses a thousandfold: a few hundred kilobytes would otherwise keep a
// fetch thread decoding for minutes.
constexpr qint64 kMaxDecodedPixels = 2 * kMaxImagePixels;

// What giflib reads: the file's header with its colour table, then the file from
// some position on (from the first block at first, after a broken frame later).
struct TGifInput {
  const uchar* Head = nullptr;
  qsizetype HeadSize = 0;
  const uchar* Data = nullptr;
  qsizetype DataSize = 0;
  qsizetype TailStart = 0;
  qsizetype Read = 0;  // bytes handed to giflib since it was opened

  // The position in the file of the next byte giflib reads.
  qsizetype FilePos() const { return Read < HeadSize ? Read : TailStart + (Read - HeadSize); }
};

int ReadInput(GifFileType* aGif, GifByteType* aBuffer, int aLength) {
  auto* Input = static_cast<TGifInput*>(aGif->UserData);
  int Done = 0;
  while (Done < aLength) {
    const qsizetype Pos = Input->FilePos();
    const uchar* From;
    qsizetype Left;
    if (Input->Read < Input->HeadSize) {
      From = Input->Head + Input->Read;
      Left = Input->HeadSize - Input->Read;
    } else {
      if (Pos >= Input->DataSize) break;
      From = Input->Data + Pos;
      Left = Input->DataSize - Pos;
    }
    const int Count = static_cast<int>(std::min<qsizetype>(Left, aLength - Done));
    std::memcpy(aBuffer + Done, From, static_cast<size_t>(Count));
    Done += Count;
    Input->Read += Count;
  }
  return Done;
}

struct TGifCloser {
  void operator()(GifFileType* aGif) const {
    int Error = 0;
    DGifCloseFile(aGif, &Error);
  }
};
using TGifFile = std::unique_ptr<GifFileType, TGifCloser>;

TGifFile OpenAt(TGifInput& aInput, qsizetype aTailStart) {
  aInput.TailStart = aTailStart;
  aInput.Read = 0;
  int Error = 0;
  return TGifFile(DGifOpen(&aInput, ReadInput, &Error));
}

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

// One frame as read: its pixels inside the screen, its colours and transparency.
struct TReadFrame {
  TRect Area;
  QByteArray Indexes;  // Area's width per row
  std::vector<quint32> Colors;
  int Transparent = -1;
  bool Broken = false;
  quint32 Delay = 0;
};

std::vector<quint32> ColorsOf(const ColorMapObject* aMap) {
  std::vector<quint32> Colors;
  if (aMap == nullptr || aMap->Colors == nullptr) return Colors;
  for (int i = 0; i < aMap->ColorCount; ++i) {
    const GifColorType& C = aMap->Colors[i];
    Colors.push_back(0xFF000000u | (quint32(C.Red) << 16) | (quint32(C.Green) << 8) | C.Blue);
  }
  return Colors;
}

// Reads the lines of the frame giflib has just described, keeping what falls on
// the screen. False when its data cannot be read.
bool ReadLines(GifFileType* aGif, int aScreenWidth, int aScreenHeight, TReadFrame& aFrame) {
  const GifImageDesc& Desc = aGif->Image;
  if (Desc.Width <= 0 || Desc.Height <= 0) return false;
  aFrame.Area = TRect{std::min(Desc.Left, aScreenWidth), std::min(Desc.Top, aScreenHeight),
                      std::min(Desc.Left + Desc.Width, aScreenWidth), std::min(Desc.Top + Desc.Height, aScreenHeight)};
  const int AreaWidth = aFrame.Area.Right - aFrame.Area.Left;
  const int AreaHeight = aFrame.Area.Bottom - aFrame.Area.Top;
  aFrame.Indexes = QByteArray(qsizetype(AreaWidth) * AreaHeight, '\0');
  QByteArray Line(Desc.Width, '\0');
  // Interlaced rows come in four passes: every 8th from 0, every 8th from 4,
  // every 4th from 2, every 2nd from 1.
  static constexpr std::array<int, 4> kFirst{0, 4, 2, 1};
  static constexpr std::array<int, 4> kStep{8, 8, 4, 2};
  const int Passes = Desc.Interlace ? 4 : 1;
  for (int Pass = 0; Pass < Passes; ++Pass) {
    const int First = Desc.Interlace ? kFirst[static_cast<size_t>(Pass)] : 0;
    const int Step = Desc.Interlace ? kStep[static_cast<size_t>(Pass)] : 1;
    for (int Row = First; Row < Desc.Height; Row += Step) {
      if (DGifGetLine(aGif, reinterpret_cast<GifPixelType*>(Line.data()), Desc.Width) != GIF_OK) return false;
      const int Y = Desc.Top + Row - aFrame.Area.Top;
      if (Y < 0 || Y >= AreaHeight || AreaWidth <= 0) continue;
      std::memcpy(aFrame.Indexes.data() + qsizetype(Y) * AreaWidth, Line.constData() + (aFrame.Area.Left - Desc.Left),
                  static_cast<size_t>(AreaWidth));
    }
  }
  return true;
}

// The frames as the decoder hands them out: 8-bit indexes with the frame's own
// colours when every frame can name a transparent colour for the pixels around
// it, else 32-bit colours.
std::unique_ptr<TCodecImage> Assemble(int aWidth, int aHeight, std::vector<TReadFrame>& aRead) {
  bool Indexed = true;
  for (TReadFrame& Frame : aRead) {
    if (Frame.Broken) continue;
    if (Frame.Transparent >= static_cast<int>(Frame.Colors.size())) Frame.Transparent = -1;
    const bool Whole = Frame.Area == TRect{0, 0, aWidth, aHeight};
    if (Frame.Transparent < 0 && !Whole) {
      if (Frame.Colors.size() < 256) {
        Frame.Transparent = static_cast<int>(Frame.Colors.size());
        Frame.Colors.push_back(0);
      } else {
        Indexed = false;
      }
    }
  }
  const quint32 Format = Indexed ? PixelFormat8bppIndexed : PixelFormat32bppARGB;
  std::vector<TCodecImage::TFrame> Frames;
  QByteArray Delays;
  for (TReadFrame& Read : aRead) {
    TCodecImage::TFrame Frame;
    Frame.Area = Read.Area;
    Frame.Broken = Read.Broken;
    const quint32 Delay = Read.Delay;
    for (int Shift = 0; Shift < 32; Shift += 8) Delays.append(static_cast<char>((Delay >> Shift) & 0xFF));
    if (!Read.Broken) {
      const qint64 Bytes = CodecFrameBytes(aWidth, aHeight, Format, &Frame.Stride);
      if (Bytes < 0) return nullptr;
      const int AreaWidth = Read.Area.Right - Read.Area.Left;
      if (Indexed) {
        Frame.Pixels = QByteArray(Bytes, static_cast<char>(Read.Transparent < 0 ? 0 : Read.Transparent));
        for (int Y = Read.Area.Top; Y < Read.Area.Bottom; ++Y)
          std::memcpy(Frame.Pixels.data() + Frame.Stride * Y + Read.Area.Left,
                      Read.Indexes.constData() + qsizetype(Y - Read.Area.Top) * AreaWidth,
                      static_cast<size_t>(AreaWidth));
        if (Read.Transparent >= 0) {
          Read.Colors[static_cast<size_t>(Read.Transparent)] &= 0x00FFFFFFu;
          Frame.Palette.Flags = PaletteFlagsHasAlpha;
        }
        Frame.Palette.Entries = Read.Colors;
      } else {
        Frame.Pixels = QByteArray(Bytes, '\0');
        for (int Y = Read.Area.Top; Y < Read.Area.Bottom; ++Y) {
          auto* Row = reinterpret_cast<quint32*>(Frame.Pixels.data() + Frame.Stride * Y);
          const auto* In = reinterpret_cast<const uchar*>(Read.Indexes.constData()) + qsizetype(Y - Read.Area.Top) * AreaWidth;
          for (int X = 0; X < AreaWidth; ++X) {
            const int Index = In[X];
            Row[Read.Area.Left + X] = Index == Read.Transparent || Index >= static_cast<int>(Read.Colors.size())
                                          ? 0u
                                          : Read.Colors[static_cast<size_t>(Index)];
          }
        }
      }
    }
    Read.Indexes = QByteArray();
    Frames.push_back(std::move(Frame));
  }
  return std::make_unique<TCodecImage>(aWidth, aHeight, Format, std::move(Frames), Delays);
}

}  // namespace

std::unique_ptr<TCodecImage> DecodeGIFImage(const QByteArray& aData) {
  const auto* Data = reinterpret_cast<const uchar*>(aData.constData());
  const qsizetype Size = aData.size();
  if (Size < 13 || std::memcmp(Data, "GIF", 3) != 0) return nullptr;
  const qsizetype HeadSize = 13 + ColorTableSize(Data[10]);
  if (HeadSize > Size) return nullptr;
  TGifInput Input{Data, HeadSize, Data, Size, HeadSize, 0};
  TGifFile Gif = OpenAt(Input, HeadSize);
  if (!Gif) return nullptr;
  int Width = Gif->SWidth;
  int Height = Gif->SHeight;
  // A screen of no size takes the first frame's.
  const bool SizeFromFrame = Width <= 0 || Height <= 0;
  if (!SizeFromFrame && !WithinImageLimits(Width, Height)) return nullptr;
  const std::vector<quint32> GlobalColors = ColorsOf(Gif->SColorMap);

  std::vector<TReadFrame> Frames;
  qint64 Decoded = 0;  // pixels the frames so far had giflib decode
  GraphicsControlBlock Control{};
  bool HasControl = false;
  bool Ended = false;
  while (!Ended) {
    GifRecordType Record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(Gif.get(), &Record) != GIF_OK) break;
    switch (Record) {
      case IMAGE_DESC_RECORD_TYPE: {
        const qsizetype BlockStart = Input.FilePos() - 1;
        if (static_cast<int>(Frames.size()) >= kMaxImageFrames) {
          Ended = true;
          break;
        }
        TReadFrame Frame;
        Frame.Delay = HasControl ? static_cast<quint32>(std::max(Control.DelayTime, 0)) : 0;
        Frame.Transparent = HasControl ? Control.TransparentColor : -1;
        HasControl = false;
        bool Read = DGifGetImageDesc(Gif.get()) == GIF_OK;
        if (Read && SizeFromFrame && Frames.empty()) {
          Width = Gif->Image.Left + Gif->Image.Width;
          Height = Gif->Image.Top + Gif->Image.Height;
          if (!WithinImageLimits(Width, Height)) return nullptr;
        }
        // Every frame comes out at the screen's size, in 32 bits at most.
        if (qint64(Frames.size() + 1) * Width * Height * 4 > kMaxImageBytes) return nullptr;
        // A frame that would take the decoding past its bound ends the picture there.
        if (Read) {
          Decoded += qint64(Gif->Image.Width) * Gif->Image.Height;
          if (Decoded > kMaxDecodedPixels) {
            Ended = true;
            break;
          }
        }
        if (Read) {
          Frame.Colors = ColorsOf(Gif->Image.ColorMap);
          if (Frame.Colors.empty()) Frame.Colors = GlobalColors;
          Read = !Frame.Colors.empty() && ReadLines(Gif.get(), Width, Height, Frame);
        }
        if (!Read) {
          // Go on after the frame's block, with giflib opened anew there.
          Frame.Broken = true;
          Frame.Indexes = QByteArray();
          Frames.push_back(std::move(Frame));
          const qsizetype Next = EndOfImageBlock(Data, Size, BlockStart);
          if (Next < 0 || !(Gif = OpenAt(Input, Next))) Ended = true;
          break;
        }
        Frames.push_back(std::move(Frame));
        break;
      }
      case EXTENSION_RECORD_TYPE: {
        int Code = 0;
        GifByteType* Block = nullptr;
        if (DGifGetExtension(Gif.get(), &Code, &Block) != GIF_OK) {
          Ended = true;
          break;
        }
        if (Code == GRAPHICS_EXT_FUNC_CODE && Block != nullptr &&
            DGifExtensionToGCB(Block[0], Block + 1, &Control) == GIF_OK)
          HasControl = true;
        while (Block != nullptr) {
          if (DGifGetExtensionNext(Gif.get(), &Block) != GIF_OK) {
            Ended = true;
            break;
          }
        }
        break;
      }
      case TERMINATE_RECORD_TYPE:
      default: Ended = true; break;
    }
  }
  if (Frames.empty() || Width <= 0 || Height <= 0) return nullptr;
  return Assemble(Width, Height, Frames);
}

}  // namespace gfx::detail
