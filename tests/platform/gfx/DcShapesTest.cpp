// Polygons, arcs and rounded rectangles: QPainter rasterises them, so these
// tests check where the figure lies and how it is written, not every pixel.
#include <gtest/gtest.h>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GfxTestSupport.h"

namespace {

using namespace gfx;

// Pen, brush and surface colours all differ, so one pixel read tells outline, fill and untouched
// ground apart.
constexpr COLORREF kPen = RGB(200, 0, 0);
constexpr COLORREF kFill = RGB(0, 0, 200);
constexpr COLORREF kBack = RGB(255, 255, 255);

// The context draws straight into image, so the tests read their results from it without a copy
// step. Members are destroyed in reverse order, so dc goes before the surface it draws on.
class DcShapesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    image = MakeSurface(40, 40, kBack);
    dc = std::make_unique<TDeviceContext>(image);
    dc->SelectObject(CreatePen(PS_SOLID, 1, kPen));
    dc->SelectObject(CreateSolidBrush(kFill));
  }
  QImage image;
  std::unique_ptr<TDeviceContext> dc;
};

TEST_F(DcShapesTest, PolygonOutlinesInThePenAndFillsWithTheBrush) {
  const TPoint triangle[] = {{5, 5}, {30, 5}, {5, 30}};
  ASSERT_TRUE(dc->Polygon(triangle, 3));
  EXPECT_EQ(PixelAt(image, 5, 5), kPen);
  EXPECT_EQ(PixelAt(image, 30, 5), kPen);
  EXPECT_EQ(PixelAt(image, 5, 30), kPen);
  EXPECT_EQ(PixelAt(image, 17, 5), kPen);
  EXPECT_EQ(PixelAt(image, 10, 10), kFill);
  // The long side joins (30, 5) and (5, 30), where x + y is 35. The pixel (10, 10) sums to 20 and
  // is inside; (25, 25) sums to 50 and is outside.
  EXPECT_EQ(PixelAt(image, 25, 25), kBack);
  // The right and bottom of a TRect are exclusive, so outline pixels at 30 give a bound of 31.
  EXPECT_EQ(ChangedBounds(image, kBack), (TRect{5, 5, 31, 31}));
  EXPECT_FALSE(dc->Polygon(triangle, 1));
}

TEST_F(DcShapesTest, FiguresFollowTheMixModeAndTheClip) {
  const TPoint square[] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  dc->SetROP2(R2_NOT);
  dc->SelectClipRgn(CreateRectRgnIndirect(TRect{0, 0, 10, 40}));
  dc->Polygon(square, 4);
  // R2_NOT ignores the pen and brush colours and inverts what is already there.
  EXPECT_EQ(PixelAt(image, 5, 5), 0u) << "white inverted";
  EXPECT_EQ(PixelAt(image, 15, 5), kBack) << "outside the clip";
  dc->SelectObject(GetStockBrush(NULL_BRUSH));
  dc->SelectObject(GetStockPen(NULL_PEN));
  // R2_NOT is still set, so any drawing here would turn (5, 5) back to white.
  dc->Polygon(square, 4);
  EXPECT_EQ(PixelAt(image, 5, 5), 0u) << "null pen and brush draw nothing";
}

TEST_F(DcShapesTest, ArcRunsCounterClockwiseFromStartToEnd) {
  // From the radial at 3 o'clock to the one at 12 o'clock: the upper right quarter.
  ASSERT_TRUE(dc->Arc(0, 0, 31, 31, 30, 15, 15, 0));
  const TRect drawn = ChangedBounds(image, kBack);
  // The ellipse has its centre at 15; the bounds leave the rasteriser a pixel or so of play.
  EXPECT_GE(drawn.Left, 14);
  EXPECT_LE(drawn.Bottom, 17);
  EXPECT_EQ(PixelAt(image, 30, 15), kPen);
  EXPECT_EQ(PixelAt(image, 15, 0), kPen);
  EXPECT_EQ(PixelAt(image, 15, 15), kBack) << "arcs do not fill";

  // Wipes the first arc, which would otherwise count in the bounds of the second.
  image.fill(PixelOf(kBack));
  dc->Arc(0, 0, 31, 31, 30, 15, 30, 15);
  EXPECT_EQ(ChangedBounds(image, kBack), (TRect{0, 0, 31, 31})) << "same radials: the whole ellipse";
}

TEST_F(DcShapesTest, RoundRectLeavesTheCornersOfItsBox) {
  ASSERT_TRUE(dc->RoundRect(2, 2, 32, 22, 12, 12));
  EXPECT_EQ(ChangedBounds(image, kBack), (TRect{2, 2, 32, 22}));
  EXPECT_EQ(PixelAt(image, 17, 2), kPen);
  EXPECT_EQ(PixelAt(image, 2, 12), kPen);
  EXPECT_EQ(PixelAt(image, 17, 12), kFill);
  EXPECT_EQ(PixelAt(image, 2, 2), kBack);
  // The box ends before 32 and 22, so (31, 21) is its last pixel and lies outside the rounded
  // corner.
  EXPECT_EQ(PixelAt(image, 31, 21), kBack);
}

}  // namespace
