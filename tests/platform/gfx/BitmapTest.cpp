// The class library's bitmap, canvas and font.
#include "platform/gfx/Bitmap.h"

#include <gtest/gtest.h>

#include "platform/gfx/GfxTestSupport.h"

namespace {

using namespace gfx;

TEST(BitmapTest, SizeRowsAndTransparentColour) {
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.TransparentColor(), clNone);
  EXPECT_EQ(bitmap.ScanLine(0), nullptr);
  bitmap.SetSize(3, 2);
  EXPECT_FALSE(bitmap.Empty());
  EXPECT_EQ(bitmap.Width(), 3);
  // ScanLine counts rows from the top and BottomUpRow from the bottom, so at height 2 index 1 here
  // is index 0 there.
  bitmap.ScanLine(1)[0] = PixelOf(RGB(1, 2, 3));
  EXPECT_EQ(bitmap.Handle()->BottomUpRow(0)[0], PixelOf(RGB(1, 2, 3))) << "row 1 from the top is the bottom row";
  EXPECT_EQ(bitmap.TransparentColor(), RGB(1, 2, 3)) << "the bottom-left pixel until one is set";
  bitmap.SetTransparentColor(clWhite);
  EXPECT_EQ(bitmap.TransparentColor(), clWhite);
  // One zero side is enough to make the bitmap empty, whatever the other; its canvas can still be
  // asked for, but drawing reports false.
  bitmap.SetSize(0, 4);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_FALSE(bitmap.Canvas().Handle()->PatBlt(0, 0, 1, 1, WHITENESS)) << "nothing to draw on";
}

TEST(BitmapTest, CanvasSelectsItsFontColourAndBrush) {
  EnsureGuiApplication();
  TBitmap bitmap;
  bitmap.SetSize(10, 10);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Font().SetName(QStringLiteral("Courier New"));
  canvas.Font().SetColor(clHighlight);
  canvas.Brush().Color = clRed;
  canvas.FillRect(TRect{0, 0, 10, 10});
  // The rectangle's right and bottom edges are exclusive, so (9, 9) is the last pixel that 10 by
  // 10 fills.
  EXPECT_EQ(PixelAt(bitmap.Handle()->Image(), 9, 9), RGB(255, 0, 0));
  // Taken after the font and brush are set, so the checks below see those settings in the device
  // context; the brush's colour arrives as the text background.
  HDC dc = canvas.Handle();
  EXPECT_EQ(dc->GetTextFaceW(), QStringLiteral("Courier New"));
  EXPECT_EQ(dc->GetTextColor(), ColorToRGB(clHighlight));
  EXPECT_EQ(dc->GetBkColor(), RGB(255, 0, 0));
  EXPECT_EQ(dc->GetBkMode(), OPAQUE);
  // The handle is asked for again after this change, and a clear brush must turn the background
  // mode from opaque to transparent.
  canvas.Brush().Style = bsClear;
  EXPECT_EQ(canvas.Handle()->GetBkMode(), TRANSPARENT);
}

TEST(BitmapTest, BlackAndWhiteBitmapsDrawTextWithoutShades) {
  EnsureGuiApplication();
  TBitmap bitmap;
  bitmap.SetPixelFormat(pf1bit);
  bitmap.SetSize(60, 20);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Font().SetHeight(-15);
  canvas.Font().SetColor(clWhite);
  canvas.Brush().Color = clBlack;
  canvas.FillRect(TRect{0, 0, 60, 20});
  TRect r{0, 0, 60, 20};
  canvas.Handle()->DrawTextW(QStringLiteral("Wave"), r, DT_SINGLELINE);
  int white = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x) {
      const COLORREF p = PixelAt(bitmap.Handle()->Image(), x, y);
      // A smoothed glyph edge would give a grey here; the assertion stops at the first such pixel
      // instead of reporting up to 1200.
      ASSERT_TRUE(p == 0 || p == RGB(255, 255, 255)) << x << "," << y;
      white += p != 0;
    }
  // Without this an all-black bitmap, with no text drawn, would pass the loop above.
  EXPECT_GT(white, 20);
}

TEST(BitmapTest, FontSizeAndHeightConvertAtItsPixelsPerInch) {
  struct Row {
    int points, ppi, height;
  };
  // The height is minus points * ppi / 72, rounded: 8 at 96 gives 10.67, so -11. Going back, 11 *
  // 72 / 96 is 8.25, which must read as 8 again.
  const Row rows[] = {{8, 96, -11}, {9, 96, -12}, {10, 144, -20}, {12, 120, -20}};
  for (const Row& row : rows) {
    TFont font;
    font.SetPixelsPerInch(row.ppi);
    font.SetSize(row.points);
    EXPECT_EQ(font.Height(), row.height) << row.points << "pt at " << row.ppi;
    EXPECT_EQ(font.Size(), row.points);
  }
  TFont font;
  const HFONT first = font.Handle();
  EXPECT_EQ(font.Handle(), first) << "kept while unchanged";
  font.SetStyle(fsBold | fsItalic);
  EXPECT_NE(font.Handle(), first);
  EXPECT_EQ(font.Handle()->LogFont().lfWeight, FW_BOLD);
  EXPECT_EQ(font.Handle()->LogFont().lfItalic, 1);
}

}  // namespace
