#include "ui/uSpeedDialFavIcon.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/ImageCodec.h"

namespace {

constexpr gfx::COLORREF kBack = gfx::RGB(255, 255, 255);

// A bitmap file of one colour, as a speed-dial cell keeps its icon.
QByteArray SolidIcon(int aWidth, int aHeight, quint32 aArgb) {
  gfx::TImageData Pixels;
  EXPECT_TRUE(Pixels.Resize(aWidth, aHeight, aArgb));
  return gfx::EncodeBMP32(Pixels);
}

TEST(SpeedDialFavIcon, TheIconKeepsItsProportionsCentredInTheRectangle) {
  TSurface S(120, 120, kBack);
  // 40 x 20 into 101 x 101 (the fitting counts the right and bottom edges in):
  // the whole width, half as high, centred.
  ASSERT_TRUE(DrawFavIcon(SolidIcon(40, 20, 0xFF0000A0), S.DC.get(), TRect{10, 10, 110, 110}));
  EXPECT_EQ(ChangedBounds(S.Image, kBack), (TRect{10, 35, 111, 86}));
  EXPECT_EQ(S.At(60, 60), gfx::RGB(0, 0, 0xA0));
  EXPECT_EQ(S.At(10, 85), gfx::RGB(0, 0, 0xA0)) << "the corner is drawn too";
}

TEST(SpeedDialFavIcon, NothingWithoutAPicture) {
  TSurface S(20, 20, kBack);
  EXPECT_FALSE(DrawFavIcon(QByteArray(), S.DC.get(), TRect{0, 0, 20, 20}));
  EXPECT_FALSE(DrawFavIcon(QByteArray("not a picture"), S.DC.get(), TRect{0, 0, 20, 20}));
  EXPECT_FALSE(DrawFavIcon(SolidIcon(4, 4, 0xFF0000A0), nullptr, TRect{0, 0, 20, 20}));
  EXPECT_EQ(ChangedBounds(S.Image, kBack), (TRect{0, 0, 0, 0}));
}

}  // namespace
