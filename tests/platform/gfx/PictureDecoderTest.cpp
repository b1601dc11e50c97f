// The picture decoder the image elements call: GIF frames with their places and
// delays, the pixel format each reader hands out, what it refuses, and libjpeg
// straight; and the brush and bitmap pieces the image frames draw with.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/ImageCodec.h"

namespace {

using namespace gfx;

// A file that cannot be opened gives an empty array, which DecodeCodecImage answers with null, so
// a missing picture fails at the caller's null check.
QByteArray Picture(const char* aName) {
  QFile File(QStringLiteral(QUILL_TEST_DATA_DIR "/html/images/") + QString::fromLatin1(aName));
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The colour of pixel (x, y) of the active frame of an 8-bit indexed picture.
quint32 IndexedPixel(const TCodecImage& aImage, int aX, int aY) {
  TCodecBitmapData Data;
  TCodecPalette Palette;
  // The marker returned here stands for a failed lock or a missing palette, so the comparison in
  // the test fails visibly.
  if (!aImage.LockBits(Data) || !aImage.GetPalette(Palette)) return 0xDEADBEEF;
  // One byte holds one pixel, and rows lie Stride bytes apart, which need not equal the width.
  const int Index = Data.Scan0[Data.Stride * aY + aX];
  // An index past the end of the palette counts as clear black rather than reading beyond the
  // entries.
  return Index < static_cast<int>(Palette.Entries.size()) ? Palette.Entries[static_cast<size_t>(Index)] : 0;
}

TEST(PictureDecoder, AnAnimatedGIFGivesScreenSizedFramesWithTheirPlacesAndDelays) {
  const auto Image = DecodeCodecImage(Picture("anim-dispose1.gif"));
  ASSERT_NE(Image, nullptr);
  EXPECT_EQ(Image->Width(), 40);
  EXPECT_EQ(Image->Height(), 30);
  EXPECT_EQ(Image->PixelFormat(), PixelFormat8bppIndexed);
  ASSERT_EQ(Image->FrameCount(), 3);
  const QByteArray& Delays = Image->FrameDelays();
  // Three frames at four bytes each. The delay of frame N is a little-endian number at byte 4 * N.
  ASSERT_EQ(Delays.size(), 12);
  EXPECT_EQ(qFromLittleEndian<quint32>(Delays.constData()), 0u);
  EXPECT_EQ(qFromLittleEndian<quint32>(Delays.constData() + 4), 12000u);
  EXPECT_EQ(qFromLittleEndian<quint32>(Delays.constData() + 8), 10u);
  EXPECT_EQ(Image->FrameArea(0), (TRect{0, 0, 40, 30}));
  EXPECT_EQ(Image->FrameArea(1), (TRect{4, 6, 20, 18}));
  // The last two numbers are the right and bottom edges, not a size: 10 + 26 would run past the 30
  // rows of the screen. This frame is 12 wide and 16 high.
  EXPECT_EQ(Image->FrameArea(2), (TRect{14, 10, 26, 26}));
  // Frames count from 0, so 3 is one past the last and gives an empty place.
  EXPECT_EQ(Image->FrameArea(3), TRect{});
  // Frame 1 draws red inside its place, nothing around it; its clear corners are
  // clear too.
  ASSERT_TRUE(Image->SelectActiveFrame(1));
  // Setting the low four bits of each colour channel allows small differences in shade: green may
  // be anything from 0x20 to 0x2F. The alpha must be exactly 0xFF.
  EXPECT_EQ(IndexedPixel(*Image, 6, 8) | 0x0F0F0F, 0xFFFF2F2Fu);
  // Column 3 is just left of the frame's place, which starts at column 4. The next check reads the
  // first pixel inside it.
  EXPECT_EQ(IndexedPixel(*Image, 3, 8) >> 24, 0u);
  EXPECT_EQ(IndexedPixel(*Image, 4, 6) >> 24, 0u);
  // A refused selection leaves the frame chosen before it active.
  EXPECT_FALSE(Image->SelectActiveFrame(3));
  EXPECT_EQ(Image->ActiveFrame(), 1);
}

TEST(PictureDecoder, AnInterlacedGIFComesOutAsTheSamePicture) {
  const auto Plain = DecodeCodecImage(Picture("photo.gif"));
  const auto Interlaced = DecodeCodecImage(Picture("interlaced.gif"));
  ASSERT_NE(Plain, nullptr);
  ASSERT_NE(Interlaced, nullptr);
  ASSERT_EQ(Interlaced->Height(), 32);
  // Interlacing stores whole rows out of order, so all 32 rows are compared while seven columns
  // are enough. The comparison is of colours, so the two files may number their palettes
  // differently.
  for (int Y = 0; Y < 32; ++Y)
    for (int X = 0; X < 48; X += 7)
      ASSERT_EQ(IndexedPixel(*Interlaced, X, Y), IndexedPixel(*Plain, X, Y)) << X << "," << Y;
}

TEST(PictureDecoder, EachReaderHandsOutTheFormatNearestTheFiles) {
  struct TCase {
    const char* File;
    quint32 Format;
    int Width;
  };
  // The expected format is that of the decoded pixels. Eight-bit grey comes out as palette
  // indices, 16-bit grey keeps its depth, and the icon's colours are already multiplied by their
  // alpha.
  const TCase Cases[] = {
      {"photo.png", PixelFormat32bppRGB, 48},      {"alpha.png", PixelFormat32bppARGB, 32},
      {"palette.png", PixelFormat8bppIndexed, 48}, {"grey.png", PixelFormat8bppIndexed, 48},
      {"grey16.png", PixelFormat16bppGrayScale, 48}, {"photo16.png", PixelFormat32bppARGB, 48},
      {"photo.jpg", PixelFormat32bppRGB, 48},      {"grey.jpg", PixelFormat8bppIndexed, 48},
      {"photo.bmp", PixelFormat32bppRGB, 48},      {"icon.ico", PixelFormat32bppPARGB, 32},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.File);
    const auto Image = DecodeCodecImage(Picture(Case.File));
    ASSERT_NE(Image, nullptr);
    EXPECT_EQ(Image->PixelFormat(), Case.Format);
    EXPECT_EQ(Image->Width(), Case.Width);
    EXPECT_EQ(Image->FrameCount(), 1);
    // A still picture has no delay list at all, rather than a list with one zero in it.
    EXPECT_TRUE(Image->FrameDelays().isEmpty());
    TCodecBitmapData Data;
    ASSERT_TRUE(Image->LockBits(Data));
    qsizetype Stride = 0;
    EXPECT_GT(CodecFrameBytes(Image->Width(), Image->Height(), Case.Format, &Stride), 0);
    // Callers size memory with CodecFrameBytes and step through locked rows by Data.Stride, so
    // both must give the same row length.
    EXPECT_EQ(Data.Stride, Stride);
  }
}

TEST(PictureDecoder, OnlyTheImageFormatsAreRead) {
  // Qt has readers of its own for this format and for the PBM text below, so refusing them shows
  // that the decoder narrows the formats itself.
  const QByteArray Xpm("/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n");
  EXPECT_EQ(DecodeCodecImage(Xpm), nullptr);
  EXPECT_EQ(DecodeCodecImage(QByteArray("P1\n1 1\n1\n")), nullptr);
  EXPECT_EQ(DecodeCodecImage(QByteArray()), nullptr);
  EXPECT_EQ(DecodeCodecImage(QByteArray("GIF89a")), nullptr);
  // The signature and header chunk take 33 bytes, so the size can still be read here but the
  // pixels cannot.
  EXPECT_EQ(DecodeCodecImage(Picture("photo.png").left(60)), nullptr);
}

TEST(PictureDecoder, APNGWhoseLastChunkRunsFarPastItsEndIsReadUpToThatChunk) {
  // In place of the end chunk, a text chunk that claims 1.4 GB: libpng, as Qt
  // drives it, would spend half a minute on it and then fail.
  const QByteArray Photo = Picture("photo.png");
  // The end chunk has no data: four bytes of length, four of type and four of checksum. Its type
  // therefore starts 8 bytes from the end, and chopping 12 removes exactly that chunk.
  ASSERT_EQ(Photo.mid(Photo.size() - 8, 4), QByteArray("IEND"));
  // The length is big-endian, 0x58000025. The array needs its explicit size of 24 because of the
  // zero bytes, and the literal is split so that the digits do not join the \x00 escape.
  const QByteArray Broken = Photo.chopped(12) + QByteArray("\x58\x00\x00\x25tEXtdate:modify\x00" "2026", 24);
  QElapsedTimer Timer;
  Timer.start();
  const auto Image = DecodeCodecImage(Broken);
  EXPECT_LT(Timer.elapsed(), 10000);
  ASSERT_NE(Image, nullptr);
  EXPECT_EQ(Image->Width(), 48);
  // Bytes after the end chunk are no part of the picture either.
  EXPECT_NE(DecodeCodecImage(Photo + QByteArray(64, 'x')), nullptr);
  // The same picture inside an icon file.
  QByteArray Icon("\x00\x00\x01\x00\x01\x00\x30\x20\x00\x00\x01\x00\x20\x00", 14);
  // These are the last two fields of the icon's directory entry, little-endian: the picture's size
  // in bytes and its place in the file. The place is 22, the 14 bytes above plus these 8.
  for (const quint32 Value : {quint32(Broken.size()), 22u})
    for (int Byte = 0; Byte < 4; ++Byte) Icon.append(static_cast<char>((Value >> (8 * Byte)) & 0xFF));
  Timer.restart();
  const auto FromIcon = DecodeCodecImage(Icon + Broken);
  EXPECT_LT(Timer.elapsed(), 10000);
  ASSERT_NE(FromIcon, nullptr);
  EXPECT_EQ(FromIcon->Height(), 32);
}

TEST(PictureDecoder, LibjpegDecodesAsItsOwnTool) {
  TImageData Image;
  ASSERT_TRUE(DecodeJPEG(Picture("photo.jpg"), Image));
  const QByteArray Reference = Picture("photo.jpg.pnm");
  // P6 48 32 255 and the samples.
  const qsizetype Samples = Reference.size() - 48 * 32 * 3;
  for (int Y = 0; Y < 32; ++Y)
    for (int X = 0; X < 48; ++X) {
      const auto* S = reinterpret_cast<const uchar*>(Reference.constData()) + Samples + (Y * 48 + X) * 3;
      ASSERT_EQ(Image.Pixel(X, Y), 0xFF000000u | (quint32(S[0]) << 16) | (quint32(S[1]) << 8) | S[2]) << X << "," << Y;
    }
  EXPECT_FALSE(DecodeJPEG(Picture("photo.png"), Image));
  // Image still held the photo from the first decode, so this shows that a refusal empties it.
  EXPECT_TRUE(Image.Empty());
  // A header that claims 60,000 pixels square is refused before decoding.
  QByteArray Huge = Picture("photo.jpg");
  // FF C0 opens the baseline frame header. After the marker come two bytes of length and one of
  // precision, which puts the height at +5 and the width at +7, both big-endian.
  const qsizetype Frame = Huge.indexOf(QByteArray("\xFF\xC0", 2));
  ASSERT_GT(Frame, 0);
  qToBigEndian<quint16>(60000, Huge.data() + Frame + 5);
  qToBigEndian<quint16>(60000, Huge.data() + Frame + 7);
  EXPECT_FALSE(DecodeJPEG(Huge, Image));
}

TEST(PictureDecoder, APatternBrushOfAnyBitmapIsLaidFromTheBrushOrigin) {
  // A 3 x 2 bitmap, rows bottom-up: the top row comes second.
  BITMAPINFOHEADER Header;
  Header.biWidth = 3;
  Header.biHeight = 2;
  Header.biBitCount = 32;
  const quint32 Bottom[3] = {0x000010, 0x000020, 0x000030};
  const quint32 Top[3] = {0x000001, 0x000002, 0x000003};
  // A packed bitmap is one block, the header with the pixels right behind it. At 32 bits there is
  // no colour table between them.
  QByteArray Packed(reinterpret_cast<const char*>(&Header), sizeof(Header));
  Packed.append(reinterpret_cast<const char*>(Bottom), sizeof(Bottom));
  Packed.append(reinterpret_cast<const char*>(Top), sizeof(Top));
  const HBRUSH Brush = CreateDIBPatternBrushPt(Packed.constData(), DIB_RGB_COLORS);
  ASSERT_NE(Brush, nullptr);
  QImage Page(12, 8, QImage::Format_RGB32);
  Page.fill(0xFFFFFFFFu);
  TDeviceContext DC(Page);
  DC.SelectObject(Brush);
  TPoint Old;
  ASSERT_TRUE(DC.SetBrushOrgEx(5, 7, &Old));
  EXPECT_EQ(Old, (TPoint{0, 0}));
  ASSERT_TRUE(DC.PatBlt(1, 1, 10, 6, PATCOPY));
  for (int Y = 1; Y < 7; ++Y)
    for (int X = 1; X < 11; ++X) {
      // The % of C++ keeps the sign, so left of the origin a plain remainder is negative. For X =
      // 1, -4 % 3 is -1, and adding 3 gives column 2.
      const int Column = ((X - 5) % 3 + 3) % 3;
      const bool TopRow = ((Y - 7) % 2 + 2) % 2 == 0;
      EXPECT_EQ(Page.pixel(X, Y) & 0xFFFFFFu, (TopRow ? Top : Bottom)[Column]) << X << "," << Y;
    }
  // The fill covers columns 1 to 10 and rows 1 to 6, so the corner keeps the page's white.
  EXPECT_EQ(Page.pixel(0, 0), 0xFFFFFFFFu);
  // The origin is part of the saved state.
  const int Saved = DC.SaveDC();
  DC.SetBrushOrgEx(1, 1);
  DC.RestoreDC(Saved);
  TPoint Now;
  DC.GetBrushOrgEx(Now);
  EXPECT_EQ(Now, (TPoint{5, 7}));
  Header.biBitCount = 24;
  // No pixels follow the header this time, so the bit count alone has to settle the refusal.
  EXPECT_EQ(CreateDIBPatternBrushPt(&Header, DIB_RGB_COLORS), nullptr);
}

TEST(PictureDecoder, ABitmapLoadsBMPFilesAndKeepsItsTransparencyMode) {
  TBitmap Bitmap;
  EXPECT_FALSE(Bitmap.LoadFromBMPData(Picture("photo.png")));
  EXPECT_TRUE(Bitmap.Empty());
  ASSERT_TRUE(Bitmap.LoadFromBMPData(Picture("photo.bmp")));
  EXPECT_EQ(Bitmap.Width(), 48);
  EXPECT_EQ(Bitmap.Height(), 32);
  EXPECT_EQ(Bitmap.PixelFormat(), pf32bit);
  EXPECT_EQ(Bitmap.AlphaFormat(), afIgnored);
  // The white square at the top left.
  EXPECT_EQ(Bitmap.ScanLine(3)[3] & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(Bitmap.TransparentMode(), tmAuto);
  const TColor Auto = Bitmap.TransparentColor();
  Bitmap.SetTransparentMode(tmFixed);
  // Changing to the fixed mode does not change the colour by itself: the automatic one stays until
  // another is set.
  EXPECT_EQ(Bitmap.TransparentColor(), Auto);
  Bitmap.SetTransparentColor(clNone);
  EXPECT_EQ(Bitmap.TransparentColor(), clNone);
  Bitmap.SetTransparentMode(tmAuto);
  // The fixed clNone does not replace the automatic colour, which comes back with the mode.
  EXPECT_EQ(Bitmap.TransparentColor(), Auto);
}

}  // namespace
