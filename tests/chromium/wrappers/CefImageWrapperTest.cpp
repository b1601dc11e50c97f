// The runtime's image through its wrapper: representations added as bitmaps, PNG
// and JPEG data, and read back as each of the three.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <array>
#include <cstdint>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFImage.h"

namespace {

// Puts pixels into the runtime's image and checks what comes out, using Qt's own PNG and JPEG
// codecs as the independent side. BitmapImage builds the common starting image of 3 x 2 known
// pixels at scale 1.0; Encoded makes further representations from a QImage, and BytesOf turns the
// returned binary values into bytes that can be compared or decoded. A representation is addressed
// by its scale, and the image's own size is in density-independent pixels, so a 6 x 4 picture at
// scale 2.0 counts as 3 x 2.
class CefImageWrapper : public TCefBindingFixture {};

// Allocates the reported size, then shrinks to the number of bytes GetData says it copied, so a
// short read shows as a shorter array and not as trailing zeros. The value must not be null;
// callers assert that first.
QByteArray BytesOf(const TRefPtr<ICefBinaryValue>& aValue) {
  QByteArray bytes(static_cast<qsizetype>(aValue->GetSize()), '\0');
  bytes.resize(static_cast<qsizetype>(aValue->GetData(bytes.data(), static_cast<std::size_t>(bytes.size()), 0)));
  return bytes;
}

// A failed save marks the test as failed but does not stop it; the caller then gets whatever was
// written, possibly nothing.
QByteArray Encoded(const QImage& aImage, const char* aFormat) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(aImage.save(&buffer, aFormat));
  return bytes;
}

// 3 x 2 pixels, BGRA in memory (0xAARRGGBB words), one of them half transparent.
constexpr std::array<std::uint32_t, 6> CPixels{0xffff0000, 0xff00ff00, 0xff0000ff,
                                               0x80204060, 0xffffffff, 0xff000000};

// The null test ahead of AddBitmap makes a missing image a failed expectation instead of a crash.
// The size passed is 24 bytes: 3 x 2 pixels of 4 bytes each.
TRefPtr<ICefImage> BitmapImage() {
  TRefPtr<ICefImage> image = TCefImageRef::New();
  EXPECT_TRUE(image && image->AddBitmap(1.0f, 3, 2, CEF_COLOR_TYPE_BGRA_8888, CEF_ALPHA_TYPE_POSTMULTIPLIED,
                                        CPixels.data(), sizeof(CPixels)));
  return image;
}

TEST_F(CefImageWrapper, ANullImageGivesANullInterface) { EXPECT_FALSE(TCefImageRef::UnWrap(nullptr)); }

TEST_F(CefImageWrapper, AnImageWithoutRepresentationsGivesNoBitmapPngOrJpeg) {
  TRefPtr<ICefImage> image = TCefImageRef::New();
  ASSERT_TRUE(image);
  EXPECT_TRUE(image->IsEmpty());
  EXPECT_EQ(image->GetWidth(), 0u);
  int width = -1;
  int height = -1;
  EXPECT_FALSE(image->GetAsBitmap(1.0f, CEF_COLOR_TYPE_RGBA_8888, CEF_ALPHA_TYPE_OPAQUE, width, height));
  EXPECT_FALSE(image->GetAsPng(1.0f, true, width, height));
  EXPECT_FALSE(image->GetAsJpeg(1.0f, 90, width, height));
  float actual = 0;
  EXPECT_FALSE(image->GetRepresentationInfo(1.0f, actual, width, height));
  EXPECT_FALSE(image->RemoveRepresentation(1.0f));
  // 13 is the length of the text without its terminator. The image must still be empty afterwards,
  // so refused data leaves no representation behind.
  EXPECT_FALSE(image->AddPng(1.0f, "not a picture", 13)) << "data that does not decode is refused";
  EXPECT_TRUE(image->IsEmpty());
}

TEST_F(CefImageWrapper, TheOneTimesBitmapComesBackAsAPngOfTheSamePixels) {
  TRefPtr<ICefImage> image = BitmapImage();
  EXPECT_FALSE(image->IsEmpty());
  EXPECT_EQ(image->GetWidth(), 3u);
  EXPECT_EQ(image->GetHeight(), 2u);
  int width = 0;
  int height = 0;
  TRefPtr<ICefBinaryValue> png = image->GetAsPng(1.0f, true, width, height);
  ASSERT_TRUE(png);
  EXPECT_TRUE(png->IsValid());
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  // ARGB32 makes pixel() return the same 0xAARRGGBB words as CPixels, with colours not multiplied
  // by alpha, so the half-transparent pixel can be compared exactly.
  const QImage decoded = QImage::fromData(BytesOf(png), "PNG").convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(decoded.size(), QSize(3, 2));
  // Rows of three: i = 4 is column 1, row 1.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(decoded.pixel(i % 3, i / 3), CPixels[i]) << "pixel " << i;

  // Without transparency the half-transparent pixel comes back opaque.
  TRefPtr<ICefBinaryValue> opaque = image->GetAsPng(1.0f, false, width, height);
  ASSERT_TRUE(opaque);
  EXPECT_FALSE(QImage::fromData(BytesOf(opaque), "PNG").hasAlphaChannel());
}

TEST_F(CefImageWrapper, BitmapsReadBackInTheAskedChannelOrder) {
  TRefPtr<ICefImage> image = BitmapImage();
  int width = 0;
  int height = 0;
  TRefPtr<ICefBinaryValue> rgba =
      image->GetAsBitmap(1.0f, CEF_COLOR_TYPE_RGBA_8888, CEF_ALPHA_TYPE_POSTMULTIPLIED, width, height);
  ASSERT_TRUE(rgba);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  const QByteArray bytes = BytesOf(rgba);
  ASSERT_EQ(bytes.size(), 3 * 2 * 4);
  EXPECT_EQ(bytes.left(4), QByteArray("\xff\x00\x00\xff", 4)) << "red first";
  // The half-transparent pixel is the fourth, so it starts at byte 3 x 4 = 12. Its word 0x80204060
  // has red 20, green 40, blue 60 and alpha 80, which RGBA order lays out just so; unconverted
  // BGRA would begin with 60.
  EXPECT_EQ(bytes.mid(12, 4), QByteArray("\x20\x40\x60\x80", 4));
}

TEST_F(CefImageWrapper, RepresentationsAtSeveralScalesAreKeptApart) {
  TRefPtr<ICefImage> image = BitmapImage();
  // Twice the bitmap's size in each direction, so at scale 2.0 it covers the same 3 x 2 units and
  // the image's width stays 3.
  QImage large(6, 4, QImage::Format_RGB32);
  large.fill(Qt::darkCyan);
  const QByteArray png = Encoded(large, "PNG");
  ASSERT_TRUE(image->AddPng(2.0f, png.constData(), static_cast<std::size_t>(png.size())));
  EXPECT_TRUE(image->HasRepresentation(1.0f));
  EXPECT_TRUE(image->HasRepresentation(2.0f));
  EXPECT_FALSE(image->HasRepresentation(1.5f));
  EXPECT_EQ(image->GetWidth(), 3u) << "in density-independent pixels";

  float actual = 0;
  int width = 0;
  int height = 0;
  // No representation has scale 1.5, so the one at 2.0 answers, with its size in real pixels.
  ASSERT_TRUE(image->GetRepresentationInfo(1.5f, actual, width, height));
  EXPECT_EQ(actual, 2.0f) << "the nearest larger scale";
  EXPECT_EQ(width, 6);
  EXPECT_EQ(height, 4);

  ASSERT_TRUE(image->RemoveRepresentation(1.0f));
  EXPECT_FALSE(image->HasRepresentation(1.0f));
  // Only the 2.0 representation is left: 6 pixels / 2.0 = 3.
  EXPECT_EQ(image->GetWidth(), 3u);

  // A width unlike the others, so the 8 read back can only come from this picture. JPEG loses
  // detail, so sizes are compared and not pixels.
  QImage wide(8, 2, QImage::Format_RGB32);
  wide.fill(Qt::gray);
  const QByteArray jpeg = Encoded(wide, "JPEG");
  ASSERT_TRUE(image->AddJpeg(1.0f, jpeg.constData(), static_cast<std::size_t>(jpeg.size())));
  TRefPtr<ICefBinaryValue> asJpeg = image->GetAsJpeg(1.0f, 80, width, height);
  ASSERT_TRUE(asJpeg);
  EXPECT_EQ(QImage::fromData(BytesOf(asJpeg), "JPEG").size(), QSize(8, 2));
  EXPECT_EQ(width, 8);
  EXPECT_EQ(image->GetWidth(), 8u);
}

TEST_F(CefImageWrapper, TwoWrappersOfOneImageAreTheSameImage) {
  TRefPtr<ICefImage> image = BitmapImage();
  // Wrap adds a reference, which UnWrap takes over for the second wrapper.
  auto* structure = static_cast<cef_image_t*>(static_cast<void*>(image->Wrap()));
  TRefPtr<ICefImage> again = TCefImageRef::UnWrap(structure);
  EXPECT_TRUE(image->IsSame(again));
  EXPECT_TRUE(image->SameAs(again.get()));
  // An image with equal pixels is still another image: sameness means the same runtime object.
  EXPECT_FALSE(image->IsSame(BitmapImage()));
  EXPECT_FALSE(image->IsSame(nullptr));
}

}  // namespace
