// Images at scale factors and their PNG, JPEG and bitmap forms.
#include <gtest/gtest.h>

#include <QImage>

#include "CefTestStrings.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "support/CefLedgerFixture.h"

namespace {

class CefImage : public TCefLedgerFixture {};

// A 3 x 2 picture with every pixel different, some half transparent (BGRA bytes).
QByteArray Pixels() {
  QByteArray bytes;
  for (int i = 0; i < 6; ++i) {
    bytes += static_cast<char>(10 * i);  // blue
    bytes += static_cast<char>(200 - 20 * i);  // green
    bytes += static_cast<char>(40 + i);  // red
    bytes += static_cast<char>(i % 2 ? 255 : 128);  // alpha
  }
  return bytes;
}

QByteArray Bytes(cef_binary_value_t* aBinary) {
  QByteArray bytes(static_cast<qsizetype>(aBinary->get_size(aBinary)), '\0');
  aBinary->get_data(aBinary, bytes.data(), static_cast<size_t>(bytes.size()), 0);
  Release(aBinary);
  return bytes;
}

TEST_F(CefImage, ABitmapGivesAPngOfTheSamePixels) {
  cef_image_t* image = cef_image_create();
  EXPECT_TRUE(image->is_empty(image));
  const QByteArray pixels = Pixels();
  ASSERT_TRUE(image->add_bitmap(image, 1.0f, 3, 2, CEF_COLOR_TYPE_BGRA_8888, CEF_ALPHA_TYPE_POSTMULTIPLIED,
                                pixels.constData(), static_cast<size_t>(pixels.size())));
  EXPECT_EQ(image->get_width(image), 3u);
  EXPECT_EQ(image->get_height(image), 2u);
  int width = 0, height = 0;
  cef_binary_value_t* png = image->get_as_png(image, 1.0f, 1, &width, &height);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  const QImage decoded = QImage::fromData(Bytes(png), "PNG").convertToFormat(QImage::Format_ARGB32);
  const QImage original = QImage(reinterpret_cast<const uchar*>(pixels.constData()), 3, 2, 12, QImage::Format_ARGB32);
  ASSERT_EQ(decoded.size(), original.size());
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(decoded.pixel(x, y), original.pixel(x, y)) << x << "," << y;
  }
  cef_binary_value_t* bitmap =
      image->get_as_bitmap(image, 1.0f, CEF_COLOR_TYPE_BGRA_8888, CEF_ALPHA_TYPE_POSTMULTIPLIED, &width, &height);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(Bytes(bitmap), pixels);
  Release(image);
}

TEST_F(CefImage, RepresentationsByScaleFactor) {
  cef_image_t* image = cef_image_create();
  const QByteArray small(4 * 4 * 4, '\x7f'), large(8 * 8 * 4, '\x20');
  ASSERT_TRUE(image->add_bitmap(image, 1.0f, 4, 4, CEF_COLOR_TYPE_RGBA_8888, CEF_ALPHA_TYPE_OPAQUE,
                                small.constData(), static_cast<size_t>(small.size())));
  ASSERT_TRUE(image->add_bitmap(image, 2.0f, 8, 8, CEF_COLOR_TYPE_RGBA_8888, CEF_ALPHA_TYPE_OPAQUE,
                                large.constData(), static_cast<size_t>(large.size())));
  EXPECT_EQ(image->get_width(image), 4u);
  EXPECT_TRUE(image->has_representation(image, 2.0f));
  EXPECT_FALSE(image->has_representation(image, 1.5f));
  float actual = 0;
  int width = 0, height = 0;
  ASSERT_TRUE(image->get_representation_info(image, 1.5f, &actual, &width, &height));
  EXPECT_EQ(actual, 2.0f);
  EXPECT_EQ(width, 8);
  ASSERT_TRUE(image->get_representation_info(image, 3.0f, &actual, &width, &height));
  EXPECT_EQ(actual, 2.0f);  // the largest there is
  EXPECT_TRUE(image->remove_representation(image, 2.0f));
  EXPECT_FALSE(image->remove_representation(image, 2.0f));
  cef_binary_value_t* jpeg = image->get_as_jpeg(image, 1.0f, 90, &width, &height);
  ASSERT_NE(jpeg, nullptr);
  const QByteArray jpegBytes = Bytes(jpeg);
  EXPECT_EQ(QImage::fromData(jpegBytes, "JPEG").size(), QSize(4, 4));
  ASSERT_TRUE(image->add_jpeg(image, 3.0f, jpegBytes.constData(), static_cast<size_t>(jpegBytes.size())));
  EXPECT_TRUE(image->has_representation(image, 3.0f));
  image->base.add_ref(&image->base);
  EXPECT_TRUE(image->is_same(image, image));
  Release(image);
}

TEST_F(CefImage, BadInputIsRefused) {
  cef_image_t* image = cef_image_create();
  const QByteArray pixels(16, '\0');
  EXPECT_FALSE(image->add_bitmap(image, 1.0f, 4, 4, CEF_COLOR_TYPE_RGBA_8888, CEF_ALPHA_TYPE_OPAQUE,
                                 pixels.constData(), static_cast<size_t>(pixels.size())));  // too few bytes
  EXPECT_FALSE(image->add_bitmap(image, 0.0f, 1, 1, CEF_COLOR_TYPE_RGBA_8888, CEF_ALPHA_TYPE_OPAQUE,
                                 pixels.constData(), static_cast<size_t>(pixels.size())));  // no scale
  EXPECT_FALSE(image->add_bitmap(image, 1.0f, 100000, 1, CEF_COLOR_TYPE_RGBA_8888, CEF_ALPHA_TYPE_OPAQUE,
                                 pixels.constData(), static_cast<size_t>(pixels.size())));
  const QByteArray notPng("\x89PNG\r\n\x1a\nbroken", 15);
  EXPECT_FALSE(image->add_png(image, 1.0f, notPng.constData(), static_cast<size_t>(notPng.size())));
  EXPECT_FALSE(image->add_jpeg(image, 1.0f, nullptr, 10));
  EXPECT_TRUE(image->is_empty(image));
  int width = -1, height = -1;
  EXPECT_EQ(image->get_as_png(image, 1.0f, 1, &width, &height), nullptr);
  EXPECT_EQ(image->get_width(image), 0u);
  Release(image);
}

}  // namespace
