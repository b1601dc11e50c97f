/*
 * Checks that an image list scales what it is given to its own size and draws it through a device
 * context with alpha, clipping and a disabled look. Both tests make their images in memory and
 * read the results back as sizes or pixels.
 */
#include "platform/vcl/ImgList.h"

#include <gtest/gtest.h>

#include "platform/vcl/VclTestSupport.h"

namespace {

QImage Solid(int aWidth, int aHeight, const QColor& aColor) {
  QImage Image(aWidth, aHeight, QImage::Format_ARGB32);
  Image.fill(aColor);
  return Image;
}

}  // namespace

TEST(ImageList, KeepsImagesAtItsSize) {
  EnsureApplication();
  auto List = TComponent::Create<TImageList>();
  EXPECT_EQ(List->Width(), 16);
  EXPECT_EQ(List->Add(Solid(32, 32, Qt::red)), 0);
  EXPECT_EQ(List->GetImage(0).size(), QSize(16, 16)) << "a larger image is scaled down";
  EXPECT_EQ(List->Add(QImage()), -1);
  EXPECT_TRUE(List->GetImage(5).isNull());
  List->SetSize(24, 24);
  EXPECT_EQ(List->Count(), 0) << "a new size drops the images made for the old one";
}

TEST(ImageList, DrawsBlendedInsideTheClipAndGreyWhenDisabled) {
  EnsureApplication();
  auto List = TComponent::Create<TImageList>();
  QImage Half = Solid(16, 16, Qt::transparent);
  for (int Y = 0; Y < 16; ++Y)
    for (int X = 0; X < 8; ++X) Half.setPixelColor(X, Y, QColor(255, 0, 0));
  List->Add(Half);
  QImage Target(40, 20, QImage::Format_RGB32);
  Target.fill(Qt::white);
  gfx::TDeviceContext DC(Target);
  DC.SelectClipRgn(gfx::CreateRectRgnIndirect(TRect{0, 0, 25, 20}));
  // The list holds one image, so index 1 is past its end and Draw must report failure.
  EXPECT_FALSE(List->Draw(&DC, 2, 2, 1));
  ASSERT_TRUE(List->Draw(&DC, 2, 2, 0));
  EXPECT_EQ(Target.pixelColor(3, 3), QColor(255, 0, 0));
  EXPECT_EQ(Target.pixelColor(14, 3), QColor(Qt::white)) << "transparent pixels keep what was there";
  // The opaque half of the image covers x 20 to 27 and the clip ends before 25. So x 21 shows the
  // disabled colour, while x 26 has a source pixel that must not be drawn.
  ASSERT_TRUE(List->Draw(&DC, 20, 2, 0, false));
  const QColor Grey = Target.pixelColor(21, 3);
  EXPECT_EQ(Grey.red(), Grey.green());
  EXPECT_GT(Grey.red(), 76) << "half opacity over white";
  EXPECT_EQ(Target.pixelColor(26, 3), QColor(Qt::white)) << "outside the clip";
}
