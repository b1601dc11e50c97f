/*
 * Exercises the state of a device context rather than its figures: what selecting an object
 * answers, what saving and restoring keep, which modes are refused and which surfaces can be drawn
 * on. Contexts are either laid over a QImage or start without a surface and draw once a bitmap is
 * selected. Each test builds its own context, so no state passes between them. The last test
 * checks the row order of bitmaps without a context.
 */
#include "platform/gfx/DeviceContext.h"

#include <gtest/gtest.h>

#include "platform/gfx/GfxTestSupport.h"

namespace {

using namespace gfx;

TEST(DeviceContextTest, SelectObjectAnswersWhatItReplacedAndIgnoresEmptyHandles) {
  QImage image = MakeSurface(4, 4, 0);
  TDeviceContext dc(image);
  const HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  const HPEN first = dc.SelectObject(red);
  ASSERT_NE(first, nullptr);
  // An empty handle answers null and leaves the red pen selected, as the next line shows.
  EXPECT_EQ(dc.SelectObject(HPEN()), nullptr);
  EXPECT_EQ(dc.CurrentPen(), red);
  EXPECT_EQ(dc.SelectObject(first), red);
  // A context over an image has no bitmap to swap.
  EXPECT_EQ(dc.SelectObject(CreateDIBSection(2, 2)), nullptr);
}

TEST(DeviceContextTest, RestoreDCBringsBackObjectsColoursModesAndClip) {
  QImage image = MakeSurface(8, 8, 0);
  TDeviceContext dc(image);
  const HBRUSH brush0 = dc.CurrentBrush();
  const int level = dc.SaveDC();
  EXPECT_EQ(level, 1);
  dc.SelectObject(CreateSolidBrush(RGB(1, 2, 3)));
  dc.SetTextColor(RGB(9, 9, 9));
  dc.SetROP2(R2_NOT);
  dc.SelectClipRgn(CreateRectRgnIndirect(TRect{1, 1, 3, 3}));
  EXPECT_EQ(dc.SaveDC(), 2);
  dc.SetBkMode(TRANSPARENT);

  // -1 goes back to the latest save, level 2: the later background mode is undone, but the clip
  // set before that save stays.
  ASSERT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  EXPECT_TRUE(dc.HasClipRegion());
  // Restoring level 1 also uses it up, so both forms of the call fail further down.
  ASSERT_TRUE(dc.RestoreDC(1));
  EXPECT_EQ(dc.CurrentBrush(), brush0);
  EXPECT_EQ(dc.GetTextColor(), 0u);
  EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
  EXPECT_FALSE(dc.HasClipRegion());
  EXPECT_FALSE(dc.RestoreDC(1)) << "nothing saved any more";
  EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(DeviceContextTest, UnsupportedModesAreRefusedAndKeepTheOldOne) {
  QImage image = MakeSurface(2, 2, 0);
  TDeviceContext dc(image);
  EXPECT_EQ(dc.SetROP2(99), 0);
  EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
  EXPECT_EQ(dc.SetBkMode(7), 0);
  EXPECT_EQ(dc.SetStretchBltMode(0), 0);
  // A successful change answers the mode before it. BLACKONWHITE here also shows that the refused
  // 0 changed nothing.
  EXPECT_EQ(dc.SetStretchBltMode(HALFTONE), BLACKONWHITE);
}

TEST(DeviceContextTest, NothingIsDrawnWithoutAUsableSurface) {
  TDeviceContext memory;
  EXPECT_EQ(memory.Surface(), nullptr);
  EXPECT_FALSE(memory.PatBlt(0, 0, 2, 2, PATCOPY));
  memory.MoveToEx(0, 0);
  EXPECT_FALSE(memory.LineTo(3, 0));

  // The image has pixels, but the context takes no indexed format as a surface.
  QImage indexed(4, 4, QImage::Format_Indexed8);
  TDeviceContext overIndexed(indexed);
  EXPECT_EQ(overIndexed.Surface(), nullptr);
  EXPECT_FALSE(overIndexed.PatBlt(0, 0, 2, 2, PATCOPY));
}

TEST(DeviceContextTest, MemoryContextDrawsIntoTheSelectedBitmap) {
  auto dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(3, 2);
  ASSERT_NE(bitmap, nullptr);
  // Null here means that no bitmap was selected before, not that the call failed; the drawing
  // below proves it worked.
  EXPECT_EQ(dc->SelectObject(bitmap), nullptr);
  dc->SelectObject(GetStockBrush(WHITE_BRUSH));
  EXPECT_TRUE(dc->PatBlt(0, 0, 3, 2, PATCOPY));
  EXPECT_EQ(InkMap(bitmap->Image(), RGB(255, 255, 255)), "###|###");
}

TEST(DeviceContextTest, BitmapsKeepTopDownPixelsWithBottomUpRowAccess) {
  const HBITMAP bitmap = CreateDIBSection(2, 3);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Image().pixel(0, 0), 0xFF000000u) << "new bitmaps are black";
  // Row 0 counts from the bottom: with a height of 3 it is y = 2 of the image.
  bitmap->BottomUpRow(0)[1] = PixelOf(RGB(10, 20, 30));
  EXPECT_EQ(PixelAt(bitmap->Image(), 1, 2), RGB(10, 20, 30)) << "row 0 is the bottom line";
  EXPECT_EQ(bitmap->BottomUpRow(3), nullptr);
  EXPECT_EQ(bitmap->BottomUpRow(-1), nullptr);
  EXPECT_EQ(CreateDIBSection(0, 5), nullptr);
}

}  // namespace
