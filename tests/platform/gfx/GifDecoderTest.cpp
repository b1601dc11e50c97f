// The GIF decoder beside giflib: GIFs made by ImageMagick and gifsicle (every
// colour depth, interlaced, animated with local palettes, transparency and each
// disposal method, a frame past the screen), whole and cut short at many places,
// decode to the same frames pixel for pixel; broken image data gives a broken
// frame and the frames after it still decode.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <memory>
#include <vector>

#include "platform/gfx/ImageCodec.h"

namespace {

using namespace gfx;

// A file that cannot be opened gives an empty array; the tests assert that the data is not empty
// before they use it.
QByteArray Corpus(const QString& aName) {
  QFile File(QStringLiteral(QUILL_TEST_DATA_DIR "/platform/gfx/gifs/") + aName);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// --- giflib as the peer ---------------------------------------------------------

// A frame as giflib decodes it: the colour of each pixel of the screen, 0 where it
// is transparent or outside the frame.
struct TPeerFrame {
  bool Broken = false;
  // In hundredths of a second, as GIF stores it; 0 when no control block came before the frame.
  quint32 Delay = 0;
  std::vector<quint32> Pixels;
};

// Opened stays false when giflib refuses the header. Frames can end with a broken one, since
// decoding stops at the first error.
struct TPeerPicture {
  bool Opened = false;
  int Width = 0;
  int Height = 0;
  std::vector<TPeerFrame> Frames;
};

// The read position over bytes that belong to the caller; they must outlive the giflib handle that
// reads through it.
struct TMemoryInput {
  const QByteArray* Data;
  qsizetype Pos = 0;
};

// Hands giflib the next bytes, at most what is left. Pos never passes the end, so the count drops
// to 0 there, and giflib takes a short read as an error. This is how a file cut short comes to
// fail.
int ReadMemory(GifFileType* aGif, GifByteType* aBuffer, int aLength) {
  auto* Input = static_cast<TMemoryInput*>(aGif->UserData);
  const int Count = static_cast<int>(std::min<qsizetype>(aLength, Input->Data->size() - Input->Pos));
  std::memcpy(aBuffer, Input->Data->constData() + Input->Pos, static_cast<size_t>(Count));
  Input->Pos += Count;
  return Count;
}

// giflib's decode up to the first error; the frame it fails in is broken.
TPeerPicture DecodeWithGiflib(const QByteArray& aData) {
  TPeerPicture Picture;
  // giflib keeps a pointer to Input, so it is declared before Gif and destroyed after it.
  TMemoryInput Input{&aData};
  int Error = 0;
  const std::unique_ptr<GifFileType, void (*)(GifFileType*)> Gif(DGifOpen(&Input, ReadMemory, &Error),
                                                                 [](GifFileType* aGif) {
                                                                   int Ignored = 0;
                                                                   DGifCloseFile(aGif, &Ignored);
                                                                 });
  if (!Gif) return Picture;
  Picture.Opened = true;
  Picture.Width = Gif->SWidth;
  Picture.Height = Gif->SHeight;
  // A control block comes before the image it describes, so its values are held here until that
  // image is read.
  GraphicsControlBlock Control{};
  bool HasControl = false;
  while (true) {
    GifRecordType Record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(Gif.get(), &Record) != GIF_OK) return Picture;
    if (Record == EXTENSION_RECORD_TYPE) {
      int Code = 0;
      GifByteType* Block = nullptr;
      if (DGifGetExtension(Gif.get(), &Code, &Block) != GIF_OK) return Picture;
      // Block[0] is the length of the block and its data starts after it.
      if (Code == GRAPHICS_EXT_FUNC_CODE && Block != nullptr &&
          DGifExtensionToGCB(Block[0], Block + 1, &Control) == GIF_OK)
        HasControl = true;
      // The remaining blocks must be read up to the null that ends the extension; otherwise the
      // next record would be read from the middle of it.
      while (Block != nullptr)
        if (DGifGetExtensionNext(Gif.get(), &Block) != GIF_OK) return Picture;
      continue;
    }
    // The end record also leaves here, with the frames gathered so far.
    if (Record != IMAGE_DESC_RECORD_TYPE) return Picture;
    TPeerFrame& Frame = Picture.Frames.emplace_back();
    Frame.Delay = HasControl ? static_cast<quint32>(Control.DelayTime) : 0;
    // Pixel indices are never negative, so -1 matches none and makes every pixel opaque.
    const int Transparent = HasControl ? Control.TransparentColor : -1;
    // A control block holds for one image only; the next frame must not inherit its delay or
    // transparency.
    HasControl = false;
    // Set before any decoding, so each early return below leaves the frame marked broken without
    // further work.
    Frame.Broken = true;
    if (DGifGetImageDesc(Gif.get()) != GIF_OK) return Picture;
    const GifImageDesc& Desc = Gif->Image;
    // A palette of the frame's own comes before the one shared by the whole file.
    const ColorMapObject* Map = Desc.ColorMap != nullptr ? Desc.ColorMap : Gif->SColorMap;
    if (Map == nullptr) return Picture;
    Frame.Pixels.assign(static_cast<size_t>(Picture.Width) * Picture.Height, 0);
    std::vector<GifPixelType> Line(static_cast<size_t>(Desc.Width));
    // Interlaced rows arrive in four passes. For a height of 10 they are 0, 8, then 4, then 2, 6,
    // then 1, 3, 5, 7, 9. Other images take one pass in steps of 1.
    static constexpr int kFirst[] = {0, 4, 2, 1};
    static constexpr int kStep[] = {8, 8, 4, 2};
    for (int Pass = 0; Pass < (Desc.Interlace ? 4 : 1); ++Pass)
      for (int Row = Desc.Interlace ? kFirst[Pass] : 0; Row < Desc.Height; Row += Desc.Interlace ? kStep[Pass] : 1) {
        // Rows below the screen are read as well, because the compressed data is one stream; only
        // storing their pixels is skipped.
        if (DGifGetLine(Gif.get(), Line.data(), Desc.Width) != GIF_OK) return Picture;
        const int Y = Desc.Top + Row;
        for (int X = 0; X < Desc.Width && Y < Picture.Height; ++X) {
          const int Index = Line[static_cast<size_t>(X)];
          // Pixels right of the screen, transparent ones and indices past the palette keep the 0
          // they were given at the start.
          if (Desc.Left + X >= Picture.Width || Index == Transparent || Index >= Map->ColorCount) continue;
          const GifColorType& C = Map->Colors[Index];
          Frame.Pixels[static_cast<size_t>(Y) * Picture.Width + Desc.Left + X] =
              0xFF000000u | (quint32(C.Red) << 16) | (quint32(C.Green) << 8) | C.Blue;
        }
      }
    // Reached only when each row of the frame was read without an error.
    Frame.Broken = false;
  }
}

// --- our decoder's frames -----------------------------------------------------

// Pixel (x, y) of the active frame as a colour, 0 where it is clear.
quint32 OurPixel(const TCodecImage& aImage, const TCodecBitmapData& aData, const TCodecPalette& aPalette, int aX,
                 int aY) {
  const uchar* Row = aData.Scan0 + aData.Stride * aY;
  quint32 Colour = 0;
  if (aImage.PixelFormat() == PixelFormat8bppIndexed) {
    const size_t Index = Row[aX];
    // An index past the palette counts as clear, just as on the giflib side.
    Colour = Index < aPalette.Entries.size() ? aPalette.Entries[Index] : 0;
  } else {
    std::memcpy(&Colour, Row + aX * 4, 4);
  }
  // A clear pixel may still carry colour bits; they are dropped so that it equals the 0 giflib's
  // side uses.
  return (Colour >> 24) == 0 ? 0 : Colour;
}

// Compares our decode of aData with giflib's, frame by frame.
void ExpectSameAsGiflib(const QByteArray& aData) {
  const TPeerPicture Peer = DecodeWithGiflib(aData);
  const std::unique_ptr<TCodecImage> Ours = DecodeCodecImage(aData);
  // Without a single frame from giflib there is nothing to compare, and our decoder must give no
  // image at all.
  if (!Peer.Opened || Peer.Frames.empty()) {
    EXPECT_EQ(Ours, nullptr);
    return;
  }
  // A failed ASSERT leaves only this function, so a caller that loops has to ask HasFatalFailure
  // itself.
  ASSERT_NE(Ours, nullptr);
  ASSERT_EQ(Ours->Width(), Peer.Width);
  ASSERT_EQ(Ours->Height(), Peer.Height);
  ASSERT_EQ(Ours->FrameCount(), static_cast<int>(Peer.Frames.size()));
  for (int i = 0; i < Ours->FrameCount(); ++i) {
    SCOPED_TRACE(i);
    const TPeerFrame& Expected = Peer.Frames[static_cast<size_t>(i)];
    // The delays lie one after another as four-byte little-endian numbers, so frame i starts at
    // byte i * 4.
    EXPECT_EQ(qFromLittleEndian<quint32>(Ours->FrameDelays().constData() + i * 4), Expected.Delay);
    ASSERT_TRUE(Ours->SelectActiveFrame(i));
    TCodecBitmapData Data;
    // A broken frame is still counted and can be selected; only locking its pixels fails, and
    // there is nothing more to compare.
    ASSERT_EQ(Ours->LockBits(Data), !Expected.Broken);
    if (Expected.Broken) continue;
    TCodecPalette Palette;
    if (Ours->PixelFormat() == PixelFormat8bppIndexed) {
      ASSERT_TRUE(Ours->GetPalette(Palette));
    }
    for (int Y = 0; Y < Peer.Height; ++Y)
      for (int X = 0; X < Peer.Width; ++X)
        ASSERT_EQ(OurPixel(*Ours, Data, Palette, X, Y), Expected.Pixels[static_cast<size_t>(Y) * Peer.Width + X])
            << X << "," << Y;
  }
}

TEST(GifDecoder, EveryCorpusFileDecodesAsGiflibDecodesIt) {
  const QStringList Files =
      QDir(QStringLiteral(QUILL_TEST_DATA_DIR "/platform/gfx/gifs")).entryList({QStringLiteral("*.gif")});
  // Guards against a missing or partly filled folder: with no files the loop below would pass
  // without testing anything.
  ASSERT_EQ(Files.size(), 14);
  for (const QString& Name : Files) {
    SCOPED_TRACE(Name.toStdString());
    const QByteArray Data = Corpus(Name);
    ASSERT_FALSE(Data.isEmpty());
    ExpectSameAsGiflib(Data);
  }
}

TEST(GifDecoder, AFileCutShortAnywhereKeepsTheFramesGiflibKeeps) {
  for (const char* Name : {"gs-anim.gif", "im-anim.gif", "im-interlaced.gif"}) {
    const QByteArray Data = Corpus(QString::fromLatin1(Name));
    ASSERT_FALSE(Data.isEmpty());
    // Below 40 every length is tried, so each cut through the start of the file is covered. Then
    // the steps grow with the length: 40 is followed by 42, and 400 by 411.
    for (qsizetype Length = 0; Length < Data.size(); Length += 1 + Length / 40) {
      SCOPED_TRACE(std::string(Name) + " cut at " + std::to_string(Length));
      ExpectSameAsGiflib(Data.left(Length));
      // One bad cut is enough; going on would repeat the same failure for many lengths.
      if (HasFatalFailure()) return;
    }
  }
}

// A 3 x 1 screen of two colours with one frame of broken data, then a good frame.
QByteArray AfterBrokenFrame(const QByteArray& aBrokenFrame) {
  // The length is given because the data contains zero bytes, at which a plain C string would end.
  const QByteArray Head("GIF89a\x03\x00\x01\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 19);
  // Clear (4), 1, 1, 1 in 3-bit codes: three white pixels.
  const QByteArray Good(",\x00\x00\x00\x00\x03\x00\x01\x00\x00\x02\x02\x4C\x02\x00", 15);
  return Head + aBrokenFrame + Good + ';';
}

TEST(GifDecoder, BrokenImageDataGivesABrokenFrameAndTheNextFrameStillDecodes) {
  struct TCase {
    const char* What;
    QByteArray Frame;
    // Says whether locking frame 0 must fail. The good frame after it must decode in either case.
    bool Broken;
  };
  // 3 x 1 frames of code size 2 (3-bit codes: clear 4, end 5, first free 6).
  const QByteArray Desc(",\x00\x00\x00\x00\x03\x00\x01\x00\x00", 10);
  // The last two rows are valid. A code may name the table entry that is just being made, and a
  // frame may reach below the screen, where its extra row is dropped.
  const TCase Cases[] = {
      {"a code past the table", Desc + QByteArray("\x02\x01\x3C\x00", 4), true},
      {"the end code before the last pixel", Desc + QByteArray("\x02\x02\x4C\x01\x00", 5), true},
      {"data ending before the last pixel", Desc + QByteArray("\x02\x01\x0C\x00", 4), true},
      {"a first code after the clear code that is no colour", Desc + QByteArray("\x02\x01\x34\x00", 4), true},
      {"a code size beyond 8 bits", Desc + QByteArray("\x09\x01\x00\x00", 4), true},
      {"a frame of no width", QByteArray(",\x00\x00\x00\x00\x00\x00\x01\x00\x00\x02\x01\x0C\x00", 14), true},
      {"the code being made, named at once", Desc + QByteArray("\x02\x02\x8C\x01\x00", 5), false},
      // Clear, 1, then the codes being made twice: "1 1", "1 1 1".
      {"a frame reaching below the screen", QByteArray(",\x00\x00\x00\x00\x03\x00\x02\x00\x00\x02\x02\x8C\x0F\x00", 15),
       false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const auto Image = DecodeCodecImage(AfterBrokenFrame(Case.Frame));
    ASSERT_NE(Image, nullptr);
    // The broken frame keeps its place in the count, so the good one is frame 1.
    ASSERT_EQ(Image->FrameCount(), 2);
    TCodecBitmapData Data;
    ASSERT_TRUE(Image->SelectActiveFrame(0));
    EXPECT_EQ(Image->LockBits(Data), !Case.Broken);
    if (!Case.Broken) {
      // The locked row holds one palette index per byte, and index 1 is white.
      EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Data.Scan0), 3), QByteArray(3, '\x01'));
    }
    ASSERT_TRUE(Image->SelectActiveFrame(1));
    ASSERT_TRUE(Image->LockBits(Data));
    // Correct pixels here show that the decoder found the start of this frame although the data
    // before it was broken.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Data.Scan0), 3), QByteArray(3, '\x01'));
  }
}

}  // namespace
