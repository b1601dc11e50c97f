// A device context's pixels written as a BMP file into a stream: the headers, the
// rows bottom-up, the stream rewound; nothing written for an empty rectangle.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include "chromium/component/ui/uCEFChromiumBitmapStream.h"
#include "platform/gfx/DeviceContext.h"

namespace {

// Reads little-endian whatever the host's byte order, and does not check the range: the array must
// hold four bytes from aAt on.
quint32 U32(const QByteArray& aData, int aAt) { return qFromLittleEndian<quint32>(aData.constData() + aAt); }
quint16 U16(const QByteArray& aData, int aAt) { return qFromLittleEndian<quint16>(aData.constData() + aAt); }

}  // namespace

// The size is 14 bytes of file header, 40 of information header and 2 x 2 pixels of 4 bytes: 54 +
// 16 = 70.
TEST(CefBitmapStream, TwoByTwoPixelsGiveSeventyBytesRowsBottomUpAndTheStreamAtItsStart) {
  // The image is larger than the copied square and black around it, so a copy from a wrong origin
  // shows up in the pixels.
  QImage source(4, 3, QImage::Format_RGB32);
  source.fill(0xff000000u);
  source.setPixel(1, 1, 0xff112233u);  // top row of the copied square, left
  source.setPixel(2, 1, 0xff445566u);
  source.setPixel(1, 2, 0xff778899u);  // bottom row
  source.setPixel(2, 2, 0xffaabbccu);
  gfx::TDeviceContext dc(source);
  QBuffer stream;
  ASSERT_TRUE(stream.open(QIODevice::ReadWrite));
  // Right and bottom are exclusive: 1 to 3 takes in columns and rows 1 and 2.
  ASSERT_TRUE(CopyDCToBitmapStream(&dc, TRect{1, 1, 3, 3}, &stream));
  EXPECT_EQ(stream.pos(), 0);
  const QByteArray file = stream.data();
  // An assertion, since the reads below go up to byte 69.
  ASSERT_EQ(file.size(), 70);
  EXPECT_EQ(file.left(2), QByteArray("BM"));
  EXPECT_EQ(U32(file, 2), 70u) << "file size";
  EXPECT_EQ(U32(file, 6), 0u) << "reserved";
  EXPECT_EQ(U32(file, 10), 54u) << "pixel offset";
  EXPECT_EQ(U32(file, 14), 40u) << "information header size";
  EXPECT_EQ(static_cast<qint32>(U32(file, 18)), 2);
  EXPECT_EQ(static_cast<qint32>(U32(file, 22)), 2) << "positive: bottom-up";
  EXPECT_EQ(U16(file, 26), 1) << "planes";
  EXPECT_EQ(U16(file, 28), 32) << "bits per pixel";
  EXPECT_EQ(U32(file, 30), 0u) << "no compression";
  EXPECT_EQ(U32(file, 34), 16u) << "image size";
  // The last four header fields, at 38, 42, 46 and 50, are all zero.
  for (int at = 38; at < 54; at += 4) EXPECT_EQ(U32(file, at), 0u) << at;
  // Blue, green, red, then the fourth byte; the bottom row first.
  EXPECT_EQ(U32(file, 54) & 0xffffffu, 0x778899u);
  // Each row takes 8 bytes, so the bottom row fills 54 to 61 and the top row starts at 62. The
  // mask leaves the fourth byte of a pixel unchecked.
  EXPECT_EQ(U32(file, 58) & 0xffffffu, 0xaabbccu);
  EXPECT_EQ(U32(file, 62) & 0xffffffu, 0x112233u);
  EXPECT_EQ(U32(file, 66) & 0xffffffu, 0x445566u);
}

TEST(CefBitmapStream, AnEmptyRectangleOrNoContextOrStreamWritesNothing) {
  QImage source(4, 12, QImage::Format_RGB32);
  source.fill(0xffffffffu);
  gfx::TDeviceContext dc(source);
  QBuffer stream;
  ASSERT_TRUE(stream.open(QIODevice::ReadWrite));
  EXPECT_FALSE(CopyDCToBitmapStream(&dc, TRect{0, 0, 0, 10}, &stream));
  // The right edge lies before the left one, a width of -1, which counts as empty like the zero
  // width above.
  EXPECT_FALSE(CopyDCToBitmapStream(&dc, TRect{2, 2, 1, 5}, &stream));
  EXPECT_FALSE(CopyDCToBitmapStream(nullptr, TRect{0, 0, 2, 2}, &stream));
  EXPECT_FALSE(CopyDCToBitmapStream(&dc, TRect{0, 0, 2, 2}, nullptr));
  // One stream serves all the calls that are given one, so a single check at the end covers them
  // together.
  EXPECT_TRUE(stream.data().isEmpty());
  EXPECT_EQ(stream.pos(), 0);
}
