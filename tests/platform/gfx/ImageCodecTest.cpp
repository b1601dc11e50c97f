// Pictures as bytes: the 32-bit BMP the program writes, the formats it reads, the
// limits on what a header may claim, and scaling.
#include "platform/gfx/ImageCodec.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <cstring>
#include <vector>

namespace {

using namespace gfx;

// Three columns, two rows: opaque colours, a half-transparent one, a clear one.
TImageData Sample() {
  TImageData image;
  EXPECT_TRUE(image.Resize(3, 2));
  // Pixels are 0xAARRGGBB words and row 0 is the top row. The clear pixel keeps a white colour
  // under alpha 0, so a codec that zeroes or premultiplies hidden colours would change the
  // picture.
  const quint32 pixels[2][3] = {{0xFFFF0000, 0xFF00FF00, 0x800000FF}, {0x00FFFFFF, 0xFF123456, 0x40ABCDEF}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.SetPixel(x, y, pixels[y][x]);
  return image;
}

// Nothing checks the bounds, so a caller must first make sure that aOffset + 4 bytes exist.
// Offsets such as 2 and 10 are not multiples of four, which the pointer form of qFromLittleEndian
// accepts.
quint32 Read32(const QByteArray& aData, int aOffset) {
  return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(aData.constData()) + aOffset);
}

QByteArray SavedByQt(const QImage& aImage, const char* aFormat) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(aImage.save(&buffer, aFormat));
  return buffer.data();
}

TEST(ImageCodec, BMP32IsWrittenBottomUpWithAlphaAndReadBackUnchanged) {
  const TImageData image = Sample();
  const QByteArray bmp = EncodeBMP32(image);
  // 14 and 40 bytes of headers plus 24 of pixels make 78. This is an ASSERT because the reads
  // below go up to byte 70.
  ASSERT_EQ(bmp.size(), 14 + 40 + 3 * 2 * 4);
  EXPECT_EQ(bmp.left(2), "BM");
  EXPECT_EQ(Read32(bmp, 2), quint32(bmp.size()));
  EXPECT_EQ(Read32(bmp, 10), 54u) << "pixels right after the two headers";
  EXPECT_EQ(Read32(bmp, 14), 40u);
  EXPECT_EQ(Read32(bmp, 18), 3u);
  EXPECT_EQ(Read32(bmp, 22), 2u) << "positive height: rows bottom-up";
  // The bit count is a 16-bit field at 28. A four-byte read also takes in the first half of the
  // compression field at 30, so the mask drops it.
  EXPECT_EQ(Read32(bmp, 28) & 0xFFFF, 32u);
  EXPECT_EQ(Read32(bmp, 30), 0u) << "no compression";
  EXPECT_EQ(Read32(bmp, 54), 0x00FFFFFFu) << "the file starts with the bottom row";
  // A row is 3 pixels of 4 bytes, so the second stored row starts 12 bytes on. It is the picture's
  // top row, beginning with opaque red.
  EXPECT_EQ(Read32(bmp, 54 + 12), 0xFFFF0000u);

  TImageData decoded;
  ASSERT_TRUE(DecodeImage(bmp, decoded));
  EXPECT_EQ(decoded.Width, 3);
  EXPECT_EQ(decoded.Height, 2);
  EXPECT_EQ(decoded.Pixels, image.Pixels);
  int width = 0, height = 0;
  ASSERT_TRUE(ReadImageSize(bmp, width, height));
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
}

TEST(ImageCodec, ReadsWhatOtherWritersProduce) {
  QImage picture(5, 4, QImage::Format_ARGB32);
  picture.fill(0xFF2060A0);
  // The odd pixel sits off centre: in four rows, a picture read upside down would have it in row 1
  // instead of row 2.
  picture.setPixel(1, 2, 0x80FF8000);
  struct {
    const char* name;
    QByteArray bytes;
    bool keepsAlpha;
  } const rows[] = {
      {"PNG", SavedByQt(picture, "PNG"), true},
      {"24-bit BMP", SavedByQt(picture, "BMP"), false},
  };
  for (const auto& row : rows) {
    TImageData decoded;
    ASSERT_TRUE(DecodeImage(row.bytes, decoded)) << row.name;
    EXPECT_EQ(decoded.Width, 5) << row.name;
    EXPECT_EQ(decoded.Height, 4) << row.name;
    EXPECT_EQ(decoded.Pixel(0, 0), 0xFF2060A0u) << row.name;
    EXPECT_EQ(decoded.Pixel(1, 2) >> 24, row.keepsAlpha ? 0x80u : 0xFFu) << row.name;
    int width = 0, height = 0;
    EXPECT_TRUE(ReadImageSize(row.bytes, width, height) && width == 5 && height == 4) << row.name;
  }

  // A 32-bit BMP whose writer left the fourth byte 0 everywhere is opaque, not clear.
  TImageData noAlpha;
  ASSERT_TRUE(noAlpha.Resize(2, 2, 0x00336699));
  TImageData decoded;
  ASSERT_TRUE(DecodeImage(EncodeBMP32(noAlpha), decoded));
  // Alpha 0 in all four pixels turns 0x00336699 into 0xFF336699. In Sample() other pixels have
  // alpha, so its clear pixel stays clear: the choice depends on the whole picture, not on one
  // pixel.
  EXPECT_EQ(decoded.Pixel(1, 1), 0xFF336699u);
}

TEST(ImageCodec, PixelsDecodedIntoHeldWordsAreTheDecodedPicture) {
  QImage picture(7, 5, QImage::Format_ARGB32);
  // The factors keep the channels within a byte: red ends at 216, green at 200, blue at 75 and
  // alpha at 248. Neighbouring pixels differ, so a shifted row or column shows.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) picture.setPixel(x, y, qRgba(x * 36, y * 50, 255 - x * 30, 128 + y * 30));
  TImageData withAlpha;
  ASSERT_TRUE(withAlpha.Resize(3, 2, 0x80336699));
  QByteArray huge = EncodeBMP32(Sample());
  qToLittleEndian<qint32>(100000, reinterpret_cast<uchar*>(huge.data()) + 18);
  qToLittleEndian<qint32>(100000, reinterpret_cast<uchar*>(huge.data()) + 22);
  struct {
    const char* name;
    QByteArray bytes;
  } const rows[] = {
      {"24-bit BMP", SavedByQt(picture.convertToFormat(QImage::Format_RGB888), "BMP")},
      {"8-bit BMP", SavedByQt(picture.convertToFormat(QImage::Format_Indexed8), "BMP")},
      {"32-bit BMP", EncodeBMP32(withAlpha)},
      {"opaque PNG", SavedByQt(picture.convertToFormat(QImage::Format_RGB32), "PNG")},
      {"PNG", SavedByQt(picture, "PNG")},
      {"JPEG", SavedByQt(picture.convertToFormat(QImage::Format_RGB32), "JPEG")},
      {"text", QByteArray("not a picture at all")},
      {"header claims 100000 x 100000", huge},
  };
  for (const auto& row : rows) {
    TImageData decoded;
    const bool read = DecodeImage(row.bytes, decoded);
    std::vector<quint32> held;
    int width = 0, height = 0;
    // This form of DecodeImage asks the caller for memory once the size is known, and writes the
    // pixels there. The words belong to the test, so held has to outlive the call.
    const bool readInto = DecodeImage(row.bytes, [&](int aWidth, int aHeight) {
      width = aWidth;
      height = aHeight;
      // The filler makes a pixel the decoder skipped differ from the picture. Widening before the
      // multiplication keeps the product out of int.
      held.assign(qsizetype(aWidth) * aHeight, 0x12345678u);
      return held.data();
    });
    // The two forms must also agree on what they refuse. The text and the oversized header end at
    // the next line, having no pixels to compare.
    ASSERT_EQ(readInto, read) << row.name;
    if (!read) continue;
    EXPECT_EQ(width, decoded.Width) << row.name;
    EXPECT_EQ(height, decoded.Height) << row.name;
    EXPECT_EQ(std::memcmp(held.data(), decoded.Pixels.constData(), held.size() * 4), 0) << row.name;
    // Returning null is how a caller declines the picture, and the decoder then reports failure
    // even for good bytes.
    EXPECT_FALSE(DecodeImage(row.bytes, [](int, int) -> quint32* { return nullptr; })) << row.name << ": refused";
  }
}

TEST(ImageCodec, RefusesWhatIsNoPictureOrClaimsTooMuch) {
  QByteArray huge = EncodeBMP32(Sample());
  qToLittleEndian<qint32>(100000, reinterpret_cast<uchar*>(huge.data()) + 18);
  qToLittleEndian<qint32>(100000, reinterpret_cast<uchar*>(huge.data()) + 22);
  QByteArray truncated = EncodeBMP32(Sample());
  // 73 of the 78 bytes remain: the headers are whole and the last stored row is short.
  truncated.chop(5);
  // One row keeps the pixel count small, so it is the limit on a side that refuses this picture.
  QImage wide(kMaxImageDimension + 1, 1, QImage::Format_RGB32);
  wide.fill(0);
  const QByteArray widePNG = SavedByQt(wide, "PNG");
  struct {
    const char* name;
    QByteArray bytes;
  } const rows[] = {
      {"empty", QByteArray()},
      {"text", QByteArray("not a picture at all")},
      {"header claims 100000 x 100000", huge},
      {"pixels cut short", truncated},
      {"PNG wider than the limit", widePNG},
  };
  for (const auto& row : rows) {
    TImageData decoded;
    // The target starts with a pixel in it, so Empty() below shows that a failed decode clears
    // what was there.
    decoded.Resize(1, 1);
    EXPECT_FALSE(DecodeImage(row.bytes, decoded)) << row.name;
    EXPECT_TRUE(decoded.Empty()) << row.name;
  }
  TImageData image;
  EXPECT_FALSE(image.Resize(0, 5));
  EXPECT_FALSE(image.Resize(kMaxImageDimension, kMaxImageDimension)) << "more pixels than the limit";
  EXPECT_TRUE(EncodeBMP32(TImageData()).isEmpty());
}

TEST(ImageCodec, ScalingKeepsColoursClearOfTransparentNeighbours) {
  TImageData source;
  ASSERT_TRUE(source.Resize(2, 1, 0xFF0000FF));
  source.SetPixel(1, 0, 0x00FF0000);  // clear, but red underneath
  TImageData scaled;
  ASSERT_TRUE(ScaleImage(source, 8, 4, scaled));
  EXPECT_EQ(scaled.Width, 8);
  EXPECT_EQ(scaled.Height, 4);
  // Averaging the two source pixels channel by channel would give about 0x80800080, a purple edge.
  // Colours have to be weighted by alpha, so that the clear pixel's red counts for nothing.
  for (int x = 0; x < 8; ++x) {
    const quint32 pixel = scaled.Pixel(x, 2);
    if ((pixel >> 24) != 0) {
      EXPECT_EQ((pixel >> 16) & 0xFF, 0u) << "no red bleeds in at column " << x;
    }
  }
  EXPECT_EQ(scaled.Pixel(0, 0), 0xFF0000FFu);
  EXPECT_FALSE(ScaleImage(TImageData(), 4, 4, scaled));
  EXPECT_FALSE(ScaleImage(source, 0, 4, scaled));
}

}  // namespace
