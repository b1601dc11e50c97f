// Pattern fills, pixels, gradients and flood fills of the device context.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GfxTestSupport.h"

namespace {

using namespace gfx;

constexpr COLORREF kInk = RGB(200, 10, 10);

TEST(DcFillTest, PatBltCoversTheRectangleWhateverTheSignOfItsSizes) {
  struct Row {
    const char* name;
    int x, y, w, h;
    const char* map;
  };
  // A negative size runs back from the given corner, which is itself left out: x = 3 with width -2
  // paints columns 1 and 2. The last row ends at 2147482647, still within an int, and covers the
  // whole surface.
  const Row rows[] = {
      {"plain", 1, 1, 2, 2, ".....|.##..|.##..|....."},
      {"negative width extends left", 3, 0, -2, 1, ".##..|.....|.....|....."},
      {"negative height extends up", 4, 3, 1, -2, ".....|....#|....#|....."},
      {"zero width draws nothing", 2, 2, 0, 2, ".....|.....|.....|....."},
      {"cut at the surface edge", 3, 2, 10, 10, ".....|.....|...##|...##"},
      {"far outside draws nothing", -2000000000, 0, 5, 5, ".....|.....|.....|....."},
      {"huge sizes do not wrap", -1000, -1000, 2147483647, 2147483647, "#####|#####|#####|#####"},
  };
  for (const Row& row : rows) {
    QImage image = MakeSurface(5, 4, 0);
    TDeviceContext dc(image);
    dc.SelectObject(CreateSolidBrush(kInk));
    // Drawing nothing, because of a zero width or a place off the surface, still counts as
    // success.
    EXPECT_TRUE(dc.PatBlt(row.x, row.y, row.w, row.h, PATCOPY)) << row.name;
    EXPECT_EQ(InkMap(image, kInk), row.map) << row.name;
  }
}

TEST(DcFillTest, PatternFollowsTheDeviceGridNotTheRectangle) {
  TBrushPattern pattern;
  // Red and green both depend on the index, so no two of the 64 cells share a colour and any shift
  // of the pattern shows.
  for (int i = 0; i < 64; ++i) pattern[std::size_t(i)] = RGB(i, 255 - i, 7);
  QImage image = MakeSurface(20, 20, 0);
  TDeviceContext dc(image);
  dc.SelectObject(CreatePatternBrush(pattern));
  // The rectangle starts off the 8-pixel grid on purpose. Its first pixel (3, 5) takes cell 5 * 8
  // + 3 = 43; a pattern anchored to the rectangle would put cell 0 there.
  dc.PatBlt(3, 5, 13, 11, PATCOPY);
  for (int y = 5; y < 16; ++y)
    for (int x = 3; x < 16; ++x) ASSERT_EQ(PixelAt(image, x, y), pattern[std::size_t((y % 8) * 8 + x % 8)]) << x << "," << y;
  EXPECT_EQ(PixelAt(image, 2, 5), 0u);
}

TEST(DcFillTest, InvertingOperationsFlipBitsAndUndoThemselves) {
  QImage image = MakeSurface(4, 1, RGB(0x12, 0x34, 0x56));
  const QImage before = image.copy();
  TDeviceContext dc(image);
  dc.SelectObject(CreateSolidBrush(RGB(0xFF, 0x00, 0x0F)));
  dc.PatBlt(0, 0, 2, 1, PATINVERT);
  EXPECT_EQ(PixelAt(image, 0, 0), RGB(0x12 ^ 0xFF, 0x34, 0x56 ^ 0x0F));
  dc.PatBlt(2, 0, 2, 1, DSTINVERT);
  // DSTINVERT leaves the brush out and flips the bits of the destination: 0xFF ^ 0x12 = 0xED.
  EXPECT_EQ(PixelAt(image, 3, 0), RGB(0xED, 0xCB, 0xA9));
  dc.PatBlt(0, 0, 2, 1, PATINVERT);
  dc.PatBlt(2, 0, 2, 1, DSTINVERT);
  // XOR with the same value twice gives the first value back, so repeating both operations must
  // restore the image.
  EXPECT_EQ(image, before);
  dc.PatBlt(0, 0, 1, 1, WHITENESS);
  dc.PatBlt(1, 0, 1, 1, BLACKNESS);
  EXPECT_EQ(PixelAt(image, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(PixelAt(image, 1, 0), 0u);
  EXPECT_FALSE(dc.PatBlt(0, 0, 1, 1, SRCCOPY)) << "not a pattern operation";
}

TEST(DcFillTest, ClipRegionLimitsEveryFillUntilRemoved) {
  QImage image = MakeSurface(6, 3, 0);
  TDeviceContext dc(image);
  dc.SelectObject(CreateSolidBrush(kInk));
  EXPECT_EQ(dc.SelectClipRgn(CreateRectRgnIndirect(TRect{1, 0, 3, 2})), SIMPLEREGION);
  dc.PatBlt(0, 0, 6, 3, PATCOPY);
  EXPECT_EQ(InkMap(image, kInk), ".##...|.##...|......");
  // Outside the clip a pixel can be neither written nor read, and CLR_INVALID reports both.
  EXPECT_EQ(dc.SetPixel(4, 1, kInk), CLR_INVALID);
  EXPECT_EQ(dc.GetPixel(4, 1), CLR_INVALID);
  EXPECT_EQ(dc.GetPixel(1, 1), kInk);

  auto region = std::make_shared<TGdiRegion>();
  region->Region = QRegion(0, 2, 1, 1) + QRegion(5, 0, 1, 1);
  // Both pixels of the new region lie outside the old one, so painting them proves that selecting
  // a region replaces the former clip and does not intersect with it.
  EXPECT_EQ(dc.SelectClipRgn(region), COMPLEXREGION);
  dc.PatBlt(0, 0, 6, 3, WHITENESS);
  EXPECT_EQ(InkMap(image, RGB(255, 255, 255)), ".....#|......|#.....");

  dc.SelectClipRgn(nullptr);
  dc.PatBlt(0, 0, 6, 3, PATCOPY);
  EXPECT_EQ(InkMap(image, kInk), "######|######|######");
  // An empty region differs from no region: null lifts the clip, whereas an empty rectangle leaves
  // nothing to draw on.
  EXPECT_EQ(dc.SelectClipRgn(CreateRectRgnIndirect(TRect{3, 3, 3, 3})), NULLREGION);
}

TEST(DcFillTest, FillRectUsesTheGivenBrushAndKeepsTheSelectedOne) {
  QImage image = MakeSurface(4, 2, 0);
  TDeviceContext dc(image);
  const HBRUSH selected = dc.CurrentBrush();
  EXPECT_TRUE(dc.FillRect(TRect{1, 0, 3, 2}, CreateSolidBrush(kInk)));
  EXPECT_EQ(dc.CurrentBrush(), selected);
  EXPECT_EQ(InkMap(image, kInk), ".##.|.##.");
  EXPECT_FALSE(dc.FillRect(TRect{0, 0, 1, 1}, nullptr));
}

// Steps of a gradient: exact colours at both edges, one direction only, and
// never more than a step away from the straight line between them.
void ExpectGradient(const std::vector<COLORREF>& steps, COLORREF from, COLORREF to) {
  // With fewer than two steps the divisor n - 1 below would be zero. A failed ASSERT leaves this
  // helper only; the calling test goes on.
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps.front(), from);
  EXPECT_EQ(steps.back(), to);
  const int n = int(steps.size());
  for (int i = 0; i < n; ++i) {
    // The shifts pick red, green and blue out of a COLORREF in turn.
    for (int shift : {0, 8, 16}) {
      const int a = int((from >> shift) & 0xFF);
      const int b = int((to >> shift) & 0xFF);
      const int got = int((steps[std::size_t(i)] >> shift) & 0xFF);
      // The division is done in double to keep the fraction. From 255 to 0 over 256 steps, step 1
      // lies at 255 - 255 * 1 / 255 = 254.
      const double line = a + double(b - a) * i / (n - 1);
      EXPECT_LE(std::abs(got - line), 1.0) << "step " << i;
      if (i > 0) {
        const int previous = int((steps[std::size_t(i - 1)] >> shift) & 0xFF);
        // The product turns negative when a channel moves against its overall direction. Equal
        // neighbours give 0 and pass, and so does a channel with the same value at both ends.
        EXPECT_GE((got - previous) * (b - a), 0) << "step " << i;
      }
    }
  }
}

TRIVERTEX Vertex(int x, int y, COLORREF c) {
  // Vertex channels have 16 bits with the 8-bit value in the high byte, so 255 becomes 0xFF00.
  return TRIVERTEX{x, y, COLOR16(GetRValue(c) << 8), COLOR16(GetGValue(c) << 8), COLOR16(GetBValue(c) << 8), 0};
}

TEST(DcFillTest, GradientsRunFromTheFirstColourToTheSecondInEitherDirection) {
  const COLORREF left = RGB(255, 0, 40);
  const COLORREF right = RGB(0, 255, 200);
  QImage image = MakeSurface(300, 260, 0);
  TDeviceContext dc(image);
  // The second corner is exclusive, which leaves columns 10-265 and rows 5-7. Column 265, the last
  // one painted, must still show the second colour exactly.
  const TRIVERTEX horizontal[] = {Vertex(10, 5, left), Vertex(266, 8, right)};
  const GRADIENT_RECT mesh{0, 1};
  ASSERT_TRUE(dc.GradientFill(horizontal, 2, &mesh, 1, GRADIENT_FILL_RECT_H));
  std::vector<COLORREF> columns;
  for (int x = 10; x < 266; ++x) {
    columns.push_back(PixelAt(image, x, 6));
    ASSERT_EQ(PixelAt(image, x, 5), PixelAt(image, x, 7)) << "columns are uniform";
  }
  ExpectGradient(columns, left, right);
  EXPECT_EQ(ChangedBounds(image, 0), (TRect{10, 5, 266, 8}));

  image.fill(0xFF000000u);
  // There are 260 rows for at most 256 levels of a channel, so some neighbouring rows repeat a
  // value; ExpectGradient allows that.
  const TRIVERTEX vertical[] = {Vertex(0, 0, right), Vertex(3, 260, left)};
  ASSERT_TRUE(dc.GradientFill(vertical, 2, &mesh, 1, GRADIENT_FILL_RECT_V));
  std::vector<COLORREF> rows;
  for (int y = 0; y < 260; ++y) rows.push_back(PixelAt(image, 1, y));
  ExpectGradient(rows, right, left);
}

TEST(DcFillTest, GradientWithoutAreaDrawsNothingAndBadMeshesFail) {
  QImage image = MakeSurface(8, 8, 0);
  TDeviceContext dc(image);
  // One rectangle has no width and the other has its corners swapped. Unlike PatBlt, which turns
  // negative sizes around, GradientFill paints nothing for swapped corners but still succeeds.
  const TRIVERTEX flat[] = {Vertex(2, 2, kInk), Vertex(2, 6, kInk)};
  const TRIVERTEX reversed[] = {Vertex(6, 6, kInk), Vertex(2, 2, kInk)};
  const GRADIENT_RECT mesh{0, 1};
  EXPECT_TRUE(dc.GradientFill(flat, 2, &mesh, 1, GRADIENT_FILL_RECT_H));
  EXPECT_TRUE(dc.GradientFill(reversed, 2, &mesh, 1, GRADIENT_FILL_RECT_V));
  // ChangedBounds gives an all-zero rectangle when no pixel differs from the background.
  EXPECT_EQ(ChangedBounds(image, 0), (TRect{0, 0, 0, 0}));
  // Mesh entries are indexes into the vertex array; with two vertices, 2 is one past the end.
  const GRADIENT_RECT outOfRange{0, 2};
  EXPECT_FALSE(dc.GradientFill(flat, 2, &outOfRange, 1, GRADIENT_FILL_RECT_H));
  EXPECT_FALSE(dc.GradientFill(flat, 2, &mesh, 1, 2)) << "triangles are not drawn";
}

TEST(DcFillTest, GradientOfOnePixelTakesTheFirstColour) {
  QImage image = MakeSurface(3, 1, 0);
  TDeviceContext dc(image);
  // Only column 1 is covered. A single step has no distance to the far edge, so interpolating over
  // steps minus one would divide by zero.
  const TRIVERTEX one[] = {Vertex(1, 0, kInk), Vertex(2, 1, RGB(0, 0, 255))};
  const GRADIENT_RECT mesh{0, 1};
  dc.GradientFill(one, 2, &mesh, 1, GRADIENT_FILL_RECT_H);
  EXPECT_EQ(InkMap(image, kInk), ".#.");
}

class FloodFillTest : public ::testing::Test {
 protected:
  // A 9 x 7 surface with a one-pixel frame of border colour around (1,1)-(7,5)
  // and a wall through its middle that has a one-pixel opening at the bottom
  // only diagonally.
  void SetUp() override {
    image = MakeSurface(9, 7, RGB(255, 255, 255));
    dc = std::make_unique<TDeviceContext>(image);
    const char* rows[] = {
        ".........",  //
        ".#######.",  //
        ".#..#..#.",  //
        ".#..#..#.",  //
        ".#...#.#.",  //
        ".#######.",  //
        ".........",
    };
    // The walls are set directly in the image after the context was made; the context works on the
    // same pixels and sees them.
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 9; ++x)
        if (rows[y][x] == '#') image.setPixel(x, y, PixelOf(kBorder));
    dc->SelectObject(CreateSolidBrush(kInk));
  }
  static constexpr COLORREF kBorder = RGB(0, 0, 0);
  QImage image;
  // Declared after image, so it is destroyed before the surface it draws into.
  std::unique_ptr<TDeviceContext> dc;
};

TEST_F(FloodFillTest, FillsUpToTheBorderWithoutPassingDiagonalGaps) {
  // The wall steps from (4, 3) to (5, 4), so the open pixels (4, 4) and (5, 3) touch only at a
  // corner. The fill spreads to side neighbours alone: it reaches (4, 4) and stops there.
  ASSERT_TRUE(dc->ExtFloodFill(2, 2, kBorder, FLOODFILLBORDER));
  EXPECT_EQ(InkMap(image, kInk), ".........|.........|..##.....|..##.....|..###....|.........|.........");
}

TEST_F(FloodFillTest, SurfaceKindFillsThePixelsOfTheColour) {
  // Here the colour names what to replace, not where to stop. Pixel (5, 4) is reached through the
  // bottom of the frame, not across the corner from (4, 3).
  ASSERT_TRUE(dc->ExtFloodFill(4, 1, kBorder, FLOODFILLSURFACE));
  EXPECT_EQ(InkMap(image, kInk), ".........|.#######.|.#..#..#.|.#..#..#.|.#...#.#.|.#######.|.........");
}

TEST_F(FloodFillTest, StartOnTheBorderOrOutsideTheClipFails) {
  EXPECT_FALSE(dc->ExtFloodFill(1, 1, kBorder, FLOODFILLBORDER));
  EXPECT_FALSE(dc->ExtFloodFill(20, 1, kBorder, FLOODFILLBORDER));
  dc->SelectClipRgn(CreateRectRgnIndirect(TRect{0, 0, 3, 7}));
  // (6, 2) is an open pixel on the surface, but the clip ends before column 3.
  EXPECT_FALSE(dc->ExtFloodFill(6, 2, kBorder, FLOODFILLBORDER));
  ASSERT_TRUE(dc->ExtFloodFill(2, 2, kBorder, FLOODFILLBORDER));
  // The clip also limits the spread, so only column 2 of the left chamber is painted.
  EXPECT_EQ(InkMap(image, kInk), ".........|.........|..#......|..#......|..#......|.........|.........");
}

TEST_F(FloodFillTest, BrushOfTheBorderColourStillStopsAtTheOriginalBorder) {
  dc->SelectObject(CreateSolidBrush(kBorder));
  // Freshly painted pixels look like border here. The fill must tell them from the original
  // border, or it could cut itself off before it has gone round the frame; the white chambers
  // inside must stay untouched.
  ASSERT_TRUE(dc->ExtFloodFill(0, 0, kBorder, FLOODFILLBORDER));
  EXPECT_EQ(InkMap(image, kBorder), "#########|#########|##..#..##|##..#..##|##...#.##|#########|#########");
}

}  // namespace
