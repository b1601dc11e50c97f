// Lines of the device context: the end point is left out, the mix mode applies
// to every pixel, the clip holds.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GfxTestSupport.h"

namespace {

using namespace gfx;

constexpr COLORREF kInk = RGB(0, 128, 255);

TEST(DcLinesTest, OnePixelLinesLeaveOutTheirEndPoint) {
  struct Row {
    const char* name;
    int x0, y0, x1, y1;
    const char* map;
  };
  // In the shallow row, y = x * 2 / 5 gives 0, 0.4, 0.8, 1.2 and 1.6, which round to 0, 0, 1, 1
  // and 2. In the steep row, x = y / 2 gives 0, 0.5, 1 and 1.5, and the halves go toward the end
  // point: 0, 1, 1 and 2.
  const Row rows[] = {
      {"rightward", 0, 0, 4, 0, "####.|.....|.....|....."},
      {"leftward", 4, 1, 0, 1, ".....|.####|.....|....."},
      {"downward", 2, 0, 2, 3, "..#..|..#..|..#..|....."},
      {"upward", 3, 3, 3, 0, ".....|...#.|...#.|...#."},
      {"diagonal", 0, 0, 4, 4, "#....|.#...|..#..|...#."},
      // The nearest pixel at each step, halves toward the end point.
      {"shallow", 0, 0, 5, 2, "##...|..##.|....#|....."},
      {"steep", 0, 0, 2, 4, "#....|.#...|.#...|..#.."},
      {"a single point draws nothing", 2, 2, 2, 2, ".....|.....|.....|....."},
      {"from far outside", -2000000000, 1, 2000000000, 1, ".....|#####|.....|....."},
  };
  for (const Row& row : rows) {
    QImage image = MakeSurface(5, 4, 0);
    TDeviceContext dc(image);
    dc.SelectObject(CreatePen(PS_SOLID, 1, kInk));
    dc.MoveToEx(row.x0, row.y0);
    EXPECT_TRUE(dc.LineTo(row.x1, row.y1)) << row.name;
    EXPECT_EQ(InkMap(image, kInk), row.map) << row.name;
    // The position moves to the end point even though that pixel is not drawn, and it is not cut
    // to the surface, so a following line continues from the true end.
    EXPECT_EQ(dc.CurrentPosition(), (TPoint{row.x1, row.y1})) << row.name;
  }
}

TEST(DcLinesTest, LinesOfARectangleOutlineMeetWithoutGapsOrOverlaps) {
  QImage image = MakeSurface(5, 4, RGB(255, 255, 255));
  TDeviceContext dc(image);
  dc.SetROP2(R2_NOT);
  dc.MoveToEx(0, 0);
  // Each line leaves its end corner to the next one, which starts there; the last stops short of
  // (0, 0), painted by the first. White inverts to black, hence the search for ink 0.
  dc.LineTo(4, 0);
  dc.LineTo(4, 3);
  dc.LineTo(0, 3);
  dc.LineTo(0, 0);
  // Inverting shows a pixel touched twice as unchanged.
  EXPECT_EQ(InkMap(image, 0), "#####|#...#|#...#|#####");
}

TEST(DcLinesTest, MixModesInvertXorOrSkip) {
  QImage image = MakeSurface(4, 1, RGB(0x0F, 0xF0, 0x55));
  const QImage before = image.copy();
  TDeviceContext dc(image);
  dc.SelectObject(CreatePen(PS_SOLID, 1, RGB(0xFF, 0x0F, 0x00)));
  // SetROP2 returns the mode it replaces, which shows that a new context starts with R2_COPYPEN.
  EXPECT_EQ(dc.SetROP2(R2_XORPEN), R2_COPYPEN);
  dc.MoveToEx(0, 0);
  dc.LineTo(2, 0);
  EXPECT_EQ(PixelAt(image, 0, 0), RGB(0xF0, 0xFF, 0x55));
  EXPECT_EQ(PixelAt(image, 2, 0), RGB(0x0F, 0xF0, 0x55));
  dc.SetROP2(R2_NOT);
  // There is no MoveToEx here: the line goes on from (2, 0), where the last one ended, and inverts
  // pixels 2 and 3.
  dc.LineTo(4, 0);
  EXPECT_EQ(PixelAt(image, 3, 0), RGB(0xF0, 0x0F, 0xAA));
  dc.SetROP2(R2_NOP);
  dc.MoveToEx(0, 0);
  dc.LineTo(4, 0);
  // Inversion and XOR each undo themselves, so a second pass over the same pixels, with R2_NOP
  // having changed nothing in between, must restore the image.
  dc.SetROP2(R2_NOT);
  dc.MoveToEx(2, 0);
  dc.LineTo(4, 0);
  dc.SetROP2(R2_XORPEN);
  dc.MoveToEx(0, 0);
  dc.LineTo(2, 0);
  EXPECT_EQ(image, before);
}

TEST(DcLinesTest, NullPenAndClipKeepPixels) {
  QImage image = MakeSurface(5, 1, 0);
  TDeviceContext dc(image);
  dc.SelectObject(GetStockPen(NULL_PEN));
  dc.MoveToEx(0, 0);
  dc.LineTo(5, 0);
  // The ink asked for is the background colour, so a full row means that the null pen drew
  // nothing.
  EXPECT_EQ(InkMap(image, 0), "#####");
  dc.SelectObject(CreatePen(PS_SOLID, 1, kInk));
  dc.SelectClipRgn(CreateRectRgnIndirect(TRect{1, 0, 3, 1}));
  dc.MoveToEx(0, 0);
  dc.LineTo(5, 0);
  EXPECT_EQ(InkMap(image, kInk), ".##..");
}

TEST(DcLinesTest, WidePensDrawAroundTheLine) {
  QImage image = MakeSurface(12, 9, 0);
  TDeviceContext dc(image);
  dc.SelectObject(CreatePen(PS_SOLID, 3, kInk));
  dc.MoveToEx(2, 4);
  dc.LineTo(9, 4);
  // A pen 3 wide is centred on the line at row 4 and covers rows 3 to 5.
  EXPECT_EQ(PixelAt(image, 5, 3), kInk);
  EXPECT_EQ(PixelAt(image, 5, 4), kInk);
  EXPECT_EQ(PixelAt(image, 5, 5), kInk);
  EXPECT_EQ(PixelAt(image, 5, 1), 0u);
  EXPECT_EQ(PixelAt(image, 5, 7), 0u);
}

TEST(DcLinesTest, LinesWithFarAwayEndsCostNoMoreThanOneAcrossTheSurface) {
  QImage image = MakeSurface(50, 50, 0);
  TDeviceContext dc(image);
  dc.SelectObject(CreatePen(PS_SOLID, 1, kInk));
  const auto start = std::chrono::steady_clock::now();
  // The ends are 4294967294 columns apart, more than a 32-bit int can hold and far too many to
  // step through one by one in the time allowed. The slope is so close to 1 that the line follows
  // the surface's diagonal, through (0, 0) and (25, 25).
  dc.MoveToEx(-2147483647, -2147483000);
  dc.LineTo(2147483647, 2147483000);
  const auto spent = std::chrono::steady_clock::now() - start;
  EXPECT_LT(spent, std::chrono::seconds(2));
  EXPECT_EQ(PixelAt(image, 25, 25), kInk);
  EXPECT_EQ(PixelAt(image, 0, 0), kInk);
}

}  // namespace
