// Block transfers: exact copies, XOR, stretching and colour-keyed copies.
#include <gtest/gtest.h>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GfxTestSupport.h"

namespace {

using namespace gfx;

constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr COLORREF kBack = RGB(10, 20, 30);

// A memory context over a w x h bitmap whose pixel (x, y) is RGB(x * 10, y * 10, 99).
struct TSource {
  // The bitmap is selected before the loop so that SetPixel writes into it. Red follows the column
  // and green the row, so a copy that is off by one pixel shows: (2, 1) holds RGB(20, 10, 99).
  TSource(int w, int h) : dc(CreateCompatibleDC(nullptr)), bitmap(CreateDIBSection(w, h)) {
    dc->SelectObject(bitmap);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) dc->SetPixel(x, y, RGB(x * 10, y * 10, 99));
  }
  std::unique_ptr<TDeviceContext> dc;
  HBITMAP bitmap;
};

TEST(DcBlitTest, BitBltCopiesExactlyAndOnlyWhatLiesOnTheSource) {
  TSource source(4, 3);
  QImage image = MakeSurface(6, 5, kBack);
  TDeviceContext dc(image);
  ASSERT_TRUE(dc.BitBlt(1, 1, 3, 2, source.dc.get(), 1, 1, SRCCOPY));
  EXPECT_EQ(PixelAt(image, 1, 1), RGB(10, 10, 99));
  EXPECT_EQ(PixelAt(image, 3, 2), RGB(30, 20, 99));
  // Right and bottom are exclusive: 3 x 2 pixels placed at (1, 1) end at 4 and 3.
  EXPECT_EQ(ChangedBounds(image, kBack), (TRect{1, 1, 4, 3}));

  image.fill(PixelOf(kBack));
  // Starting at (2, 1) in a 4 x 3 source leaves 2 x 2 pixels to copy. The call still succeeds, and
  // the rest of the destination keeps kBack.
  ASSERT_TRUE(dc.BitBlt(0, 0, 6, 5, source.dc.get(), 2, 1, SRCCOPY));
  EXPECT_EQ(ChangedBounds(image, kBack), (TRect{0, 0, 2, 2})) << "source columns 2-3, rows 1-2 only";
  EXPECT_FALSE(dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(dc.BitBlt(0, 0, 1, 1, source.dc.get(), 0, 0, PATCOPY));
}

TEST(DcBlitTest, SrcInvertXorsAndACopyOntoItselfOverlapsCleanly) {
  TSource source(3, 1);
  const QImage original = source.bitmap->Image().copy();
  QImage image = MakeSurface(3, 1, RGB(0xFF, 0xFF, 0xFF));
  TDeviceContext dc(image);
  dc.BitBlt(0, 0, 3, 1, source.dc.get(), 0, 0, SRCINVERT);
  // Source pixel (2, 0) is RGB(20, 0, 99); its zero green leaves the destination's green at 0xFF.
  EXPECT_EQ(PixelAt(image, 2, 0), RGB(0xFF ^ 20, 0xFF, 0xFF ^ 99));

  // Columns 0-1 move to columns 1-2 of the same bitmap. Copying left to right in place would
  // overwrite column 1 before it is read and repeat pixel 0 in column 2, hence the comparison with
  // a copy taken beforehand.
  ASSERT_TRUE(source.dc->BitBlt(1, 0, 2, 1, source.dc.get(), 0, 0, SRCCOPY));
  EXPECT_EQ(PixelAt(source.bitmap->Image(), 1, 0), PixelAt(original, 0, 0));
  EXPECT_EQ(PixelAt(source.bitmap->Image(), 2, 0), PixelAt(original, 1, 0));
}

TEST(DcBlitTest, StretchingPicksNearestPixelsOrAveragesInHalftone) {
  TSource source(2, 2);
  QImage image = MakeSurface(4, 4, kBack);
  TDeviceContext dc(image);
  ASSERT_TRUE(dc.StretchBlt(0, 0, 4, 4, source.dc.get(), 0, 0, 2, 2, SRCCOPY));
  // Each source pixel covers a 2 x 2 block, so integer division finds its column: x = 3 reads
  // column 1, whose red is 10.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(image, x, y), RGB(x / 2 * 10, y / 2 * 10, 99));
  // Two pixels from (1, 1) would end at 3 in a bitmap of 2. BitBlt cuts such a source to what
  // exists, while StretchBlt refuses the call.
  EXPECT_FALSE(dc.StretchBlt(0, 0, 4, 4, source.dc.get(), 1, 1, 2, 2, SRCCOPY)) << "source must lie inside";

  // A black and white checkerboard reduced tenfold comes out as even grey.
  auto board = CreateCompatibleDC(nullptr);
  const HBITMAP boardBits = CreateDIBSection(20, 20);
  board->SelectObject(boardBits);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) board->SetPixel(x, y, (x + y) % 2 ? RGB(255, 255, 255) : 0);
  dc.SetStretchBltMode(HALFTONE);
  // Each destination pixel averages a 10 x 10 block with 50 white and 50 black pixels, about
  // 127.5; the tolerance of 3 leaves room for rounding.
  ASSERT_TRUE(dc.StretchBlt(0, 0, 2, 2, board.get(), 0, 0, 20, 20, SRCCOPY));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      EXPECT_NEAR(GetRValue(PixelAt(image, x, y)), 128, 3);
      EXPECT_NEAR(GetBValue(PixelAt(image, x, y)), 128, 3);
    }
}

// A 4 x 4 source: a key-coloured frame around a 2 x 2 block of green.
struct TKeyedSource {
  TKeyedSource() : dc(CreateCompatibleDC(nullptr)), bitmap(CreateDIBSection(4, 4)) {
    dc->SelectObject(bitmap);
    dc->SelectObject(CreateSolidBrush(kKey));
    dc->PatBlt(0, 0, 4, 4, PATCOPY);
    dc->SelectObject(CreateSolidBrush(RGB(0, 200, 0)));
    dc->PatBlt(1, 1, 2, 2, PATCOPY);
  }
  std::unique_ptr<TDeviceContext> dc;
  HBITMAP bitmap;
};

TEST(DcBlitTest, TransparentBltSkipsTheKeyColour) {
  TKeyedSource source;
  QImage image = MakeSurface(8, 8, kBack);
  TDeviceContext dc(image);
  ASSERT_TRUE(dc.TransparentBlt(2, 2, 4, 4, source.dc.get(), 0, 0, 4, 4, kKey));
  EXPECT_EQ(InkMap(image, RGB(0, 200, 0)), "........|........|........|...##...|...##...|........|........|........");
  EXPECT_EQ(ChangedBounds(image, kBack), (TRect{3, 3, 5, 5}));

  image.fill(PixelOf(kBack));
  ASSERT_TRUE(dc.TransparentBlt(0, 0, 8, 8, source.dc.get(), 0, 0, 4, 4, kKey));
  EXPECT_EQ(ChangedBounds(image, kBack), (TRect{2, 2, 6, 6})) << "nearest pixels, doubled";
  // InkMap puts a separator after the 8 characters of a row, so row 2 begins at 9 * 2. The green
  // block at source columns 1-2 doubles to columns 2-5.
  EXPECT_EQ(InkMap(image, RGB(0, 200, 0)).substr(9 * 2, 8), "..####..");
  EXPECT_FALSE(dc.TransparentBlt(0, 0, 4, 4, source.dc.get(), 2, 2, 4, 4, kKey));
  EXPECT_FALSE(dc.TransparentBlt(0, 0, 0, 4, source.dc.get(), 0, 0, 4, 4, kKey));
}

TEST(DcBlitTest, HalftoneTransparentBltBlendsOnlyAtTheEdgesOfKeptPixels) {
  TKeyedSource source;
  QImage image = MakeSurface(16, 16, kBack);
  TDeviceContext dc(image);
  dc.SetStretchBltMode(HALFTONE);
  ASSERT_TRUE(dc.TransparentBlt(0, 0, 16, 16, source.dc.get(), 0, 0, 4, 4, kKey));
  // At four times the size the green block covers 4 to 11 in both directions, so (7, 7) lies well
  // away from any blended edge.
  EXPECT_EQ(PixelAt(image, 7, 7), RGB(0, 200, 0)) << "the inside stays exact";
  EXPECT_EQ(PixelAt(image, 0, 0), kBack) << "keyed corners leave the destination";
  EXPECT_EQ(PixelAt(image, 15, 8), kBack);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const COLORREF p = PixelAt(image, x, y);
      // Full red can come from the key alone, as the green has red 0 and the background has 10.
      EXPECT_NE(GetRValue(p), 255) << "no trace of the key colour at " << x << "," << y;
    }
}

}  // namespace
