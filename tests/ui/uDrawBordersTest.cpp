/*
 * Paints border edges onto small surfaces and compares the result pixel by pixel, mostly as text
 * maps in which # is ink and | separates rows. Each side has its own function, which takes the
 * whole box and all four band widths, because the neighbouring widths decide how the corners are
 * cut. Border rectangles include their right and bottom edges, and the four widths travel in a
 * TRect as left, top, right and bottom. Where only a band's colours matter, samples are taken
 * halfway along a side, away from the corners.
 */
#include "ui/uDrawBorders.h"

#include <gtest/gtest.h>

#include <chrono>

#include "UiTestSupport.h"
#include "ui/uDrawColors.h"

namespace {

using gfx::RGB;

constexpr TColor kBack = RGB(255, 255, 255);
constexpr TColor kInk = RGB(0, 0, 200);
// Goes with a false clip flag in the calls below.
const TRect kNoClip{};

// Paints in the order left, top, right, bottom, and a pixel shared by two sides belongs to the
// later one.
void DrawBox(TSurface& s, int style, TColor color, const TRect& rect, const TRect& widths) {
  DrawBorderLeft(color, 0, 0, style, rect, kNoClip, widths, false, s.DC.get());
  DrawBorderTop(color, 0, 0, style, rect, kNoClip, widths, false, kNoBorderGap, kNoBorderGap, s.DC.get());
  DrawBorderRight(color, 0, 0, style, rect, kNoClip, widths, false, s.DC.get());
  DrawBorderBottom(color, 0, 0, style, rect, kNoClip, widths, false, s.DC.get());
}

// Builds the same text that InkMap gives. The first row must not be empty, or the separator after
// it would be lost.
std::string Join(std::initializer_list<const char*> rows) {
  std::string map;
  for (const char* row : rows) map += (map.empty() ? "" : "|") + std::string(row);
  return map;
}

TEST(DrawBordersTest, NoWidthOrNoStylePaintsNothing) {
  struct Row {
    const char* name;
    int style;
    int width;
  };
  const Row rows[] = {{"width 0, solid", 4, 0}, {"width 0, double", 5, 0}, {"width 0, groove", 6, 0},
                      {"none", 1, 3},          {"code 0", 0, 3},          {"hidden", 12, 3},
                      {"unknown", 99, 3},      {"negative width", 4, -2}};
  for (const Row& row : rows) {
    TSurface s(12, 12, kBack);
    DrawBox(s, row.style, kInk, TRect{1, 1, 10, 10}, TRect{row.width, row.width, row.width, row.width});
    EXPECT_EQ(ChangedBounds(s.Image, kBack), (TRect{0, 0, 0, 0})) << row.name;
  }
}

TEST(DrawBordersTest, BandsMeetTheirNeighboursInMitres) {
  TSurface s(8, 8, kBack);
  // Left band 3 wide against a top band of 1 and no bottom band.
  DrawBorderLeft(kInk, 0, 0, 4, TRect{1, 1, 6, 6}, kNoClip, TRect{3, 1, 2, 0}, false, s.DC.get());
  EXPECT_EQ(InkMap(s.Image, kInk), Join({"........", ".##.....", ".###....", ".###....", ".###....", ".###....",
                                         ".###....", "........"}));
  TSurface t(8, 8, kBack);
  // Both sides claim the diagonal pixels (6, 6) and (7, 7). Black drawn second takes them, which
  // is why the map of kInk loses one pixel in each of the last two rows.
  DrawBorderRight(kInk, 0, 0, 4, TRect{0, 0, 7, 7}, kNoClip, TRect{0, 2, 2, 2}, false, t.DC.get());
  DrawBorderBottom(RGB(0, 0, 0), 0, 0, 4, TRect{0, 0, 7, 7}, kNoClip, TRect{0, 0, 2, 2}, false, t.DC.get());
  EXPECT_EQ(InkMap(t.Image, kInk), Join({".......#", "......##", "......##", "......##", "......##", "......##",
                                         ".......#", "........"}))
      << "the bottom band, drawn later, owns the corner";
}

TEST(DrawBordersTest, ExtensionsRunLinesPastTheRectangleWithoutMitre) {
  TSurface s(6, 12, kBack);
  // Rows 3 to 6 are lengthened by 2 at the start and 3 at the end, giving rows 1 to 9. The top and
  // bottom widths of 3 would cut the corners if there were no extensions.
  DrawBorderLeft(kInk, 2, 3, 4, TRect{1, 3, 4, 6}, kNoClip, TRect{3, 3, 3, 3}, false, s.DC.get());
  EXPECT_EQ(InkMap(s.Image, kInk),
            Join({"......", ".###..", ".###..", ".###..", ".###..", ".###..", ".###..", ".###..", ".###..", ".###..",
                  "......", "......"}));
}

TEST(DrawBordersTest, DotsAndDashesFollowTheBandWidth) {
  struct Row {
    const char* name;
    int style;
    int width;
    int length;
    const char* line;  // the outermost line, start to end
  };
  // Dots and their gaps are as long as the band is wide; dashes are three widths long with a gap
  // of one. At width 1, a line of 16 would end in a gap and one of 13 in a lone pixel after a gap,
  // so that last gap is filled and joins the final dash. A remainder of two pixels, as in the line
  // of 10, stands as a short dash.
  const Row rows[] = {
      {"dotted, width 2, ten rows", 2, 2, 10, "##..##..##"},
      {"dotted, width 1", 2, 1, 7, "#.#.#.#"},
      {"dotted, width 3, cut at the end", 2, 3, 8, "###...##"},
      {"dashed, width 1, ten pixels", 3, 1, 10, "###.###.##"},
      {"dashed, width 1, sixteen pixels", 3, 1, 16, "###.###.###.####"},
      {"dashed, width 1, thirteen pixels", 3, 1, 13, "###.###.#####"},
      {"dashed, width 2", 3, 2, 20, "######..######..####"},
  };
  for (const Row& row : rows) {
    TSurface s(3, row.length, kBack);
    DrawBorderLeft(kInk, 0, 0, row.style, TRect{0, 0, 2, row.length - 1}, kNoClip, TRect{row.width, 0, 0, 0},
                   false, s.DC.get());
    std::string line;
    for (int y = 0; y < row.length; ++y) line += s.At(0, y) == kInk ? '#' : '.';
    EXPECT_EQ(line, row.line) << row.name;
    for (int y = 0; y < row.length; ++y)
      EXPECT_EQ(s.At(row.width - 1, y), s.At(0, y)) << row.name << ": every line of the band alike";
  }
}

TEST(DrawBordersTest, DoubleBordersSplitIntoThirds) {
  struct Row {
    int width;
    const char* columns;
  };
  // Each line gets a third of the width, rounded to the nearest pixel, and the gap takes what is
  // left: 4 is 1 + 2 + 1, 5 is 2 + 1 + 2 and 7 is 2 + 3 + 2. Widths 1 and 2 have no room for a gap
  // and come out solid.
  const Row rows[] = {{1, "#"},     {2, "##"},     {3, "#.#"},     {4, "#..#"},
                      {5, "##.##"}, {6, "##..##"}, {7, "##...##"}};
  for (const Row& row : rows) {
    TSurface s(9, 30, kBack);
    const int w = row.width;
    DrawBorderLeft(kInk, 0, 0, 5, TRect{1, 0, 8, 29}, kNoClip, TRect{w, w, w, w}, false, s.DC.get());
    // Row 15 of 30 lies clear of the corner cuts, which reach at most 7 rows in from either end.
    std::string columns;
    for (int x = 1; x <= w; ++x) columns += s.At(x, 15) == kInk ? '#' : '.';
    EXPECT_EQ(columns, row.columns) << "width " << w;
    EXPECT_EQ(s.At(w + 1, 15), kBack) << "width " << w;
  }
}

TEST(DrawBordersTest, DoubleBorderOfThreeIsTwoRingsWithAGap) {
  TSurface s(12, 12, kBack);
  DrawBox(s, 5, kInk, TRect{0, 0, 11, 11}, TRect{3, 3, 3, 3});
  EXPECT_EQ(InkMap(s.Image, kInk),
            Join({"############", "#..........#", "#.########.#", "#.#......#.#", "#.#......#.#", "#.#......#.#",
                  "#.#......#.#", "#.#......#.#", "#.#......#.#", "#.########.#", "#..........#", "############"}));
}

TEST(DrawBordersTest, ThreeDimensionalStylesUseDarkAndLightShades) {
  // The shades follow from this red: 55 percent of 200 is 110 for the dark one, and 200 - 7 * 20 +
  // 178 = 238 for the light one, where the zero channels rise to 178.
  const TColor red = RGB(200, 0, 0);
  const TColor dark = RGB(110, 0, 0);
  const TColor light = RGB(238, 178, 178);
  struct Row {
    const char* name;
    int style;
    TColor leftOuter, leftInner, rightOuter, rightInner;
  };
  // Groove and ridge change shade between the outer and inner half of a band, and the far sides
  // mirror the near ones. Inset and outset keep one shade across the band and change it only
  // between near and far sides.
  const Row rows[] = {
      {"groove", 6, dark, light, light, dark},
      {"ridge", 7, light, dark, dark, light},
      {"inset", 8, dark, dark, light, light},
      {"outset", 9, light, light, dark, dark},
  };
  for (const Row& row : rows) {
    TSurface s(10, 10, kBack);
    DrawBox(s, row.style, red, TRect{0, 0, 9, 9}, TRect{2, 2, 2, 2});
    EXPECT_EQ(s.At(0, 5), row.leftOuter) << row.name;
    EXPECT_EQ(s.At(1, 5), row.leftInner) << row.name;
    EXPECT_EQ(s.At(9, 5), row.rightOuter) << row.name;
    EXPECT_EQ(s.At(8, 5), row.rightInner) << row.name;
    EXPECT_EQ(s.At(5, 0), row.leftOuter) << row.name << ": top as left";
    EXPECT_EQ(s.At(5, 8), row.rightInner) << row.name << ": bottom as right";
  }
}

TEST(DrawBordersTest, LightShadeRaisesEachChannel) {
  // Channel c becomes min(255, c - 7 (c div 10) + 178): 0, 100, 200, 255 give
  // 178, 208, 238, 255.
  TSurface s(10, 10, kBack);
  DrawBox(s, 9, RGB(0, 100, 200), TRect{0, 0, 9, 9}, TRect{1, 1, 1, 1});
  EXPECT_EQ(s.At(0, 5), RGB(178, 208, 238));
  EXPECT_EQ(s.At(9, 5), DarkenColor45(RGB(0, 100, 200)));
  // Drawn over the first box on purpose: the surface itself is white, so on a fresh one a missing
  // edge would pass. Here the sample must change from the earlier shade, and 255 - 175 + 178 = 258
  // is capped at 255.
  DrawBox(s, 9, clWhite, TRect{0, 0, 9, 9}, TRect{1, 1, 1, 1});
  EXPECT_EQ(s.At(0, 5), RGB(255, 255, 255));
}

TEST(DrawBordersTest, NativeControlEdgesUseFixedGreys) {
  const TColor grey = RGB(128, 128, 128);
  const TColor darkGrey = RGB(64, 64, 64);
  const TColor white = RGB(255, 255, 255);
  const TColor face = RGB(212, 208, 200);
  struct Row {
    const char* name;
    int style;
    TColor nearOuter, nearInner, farOuter, farInner;
  };
  const Row rows[] = {{"sunken input", 10, grey, darkGrey, white, face},
                      {"raised button", 11, white, face, darkGrey, grey}};
  for (const Row& row : rows) {
    // Black, because white is among the expected colours and would not stand out from the usual
    // background. The blue passed as border colour must not appear, since these two styles ignore
    // it.
    TSurface s(10, 10, RGB(0, 0, 0));
    DrawBox(s, row.style, kInk, TRect{0, 0, 9, 9}, TRect{2, 2, 2, 2});
    EXPECT_EQ(s.At(0, 5), row.nearOuter) << row.name;
    EXPECT_EQ(s.At(1, 5), row.nearInner) << row.name;
    EXPECT_EQ(s.At(5, 0), row.nearOuter) << row.name;
    EXPECT_EQ(s.At(5, 1), row.nearInner) << row.name;
    EXPECT_EQ(s.At(9, 5), row.farOuter) << row.name;
    EXPECT_EQ(s.At(8, 5), row.farInner) << row.name;
    EXPECT_EQ(s.At(5, 9), row.farOuter) << row.name;
    EXPECT_EQ(s.At(5, 8), row.farInner) << row.name;
  }
}

TEST(DrawBordersTest, TopEdgeLeavesAGapForTheLegend) {
  struct Row {
    const char* name;
    int style;
    int gapStart, gapEnd;
    const char* line;  // columns 0 to 19 of a top edge from column 0 to 19
  };
  // The gap leaves out the columns strictly between its two ends: 4 and 9 blank columns 5 to 8,
  // while 4 and 9 themselves are still drawn. So a gap from 19 to 40 removes nothing from a line
  // that ends at 19. Dots keep counting from the start of the line, so after the gap column 9 is
  // blank and column 10 is inked, as they would be without it.
  const Row rows[] = {
      {"no gap", 4, kNoBorderGap, kNoBorderGap, "####################"},
      {"gap inside", 4, 4, 9, "#####....###########"},
      {"gap from before the line", 4, -5, 6, "......##############"},
      {"gap to after the line", 4, 15, 30, "################...."},
      {"gap over the whole line", 4, -5, 25, "...................."},
      {"gap after the line", 4, 19, 40, "####################"},
      {"dots run on unbroken after the gap", 2, 4, 9, "#.#.#.....#.#.#.#.#."},
  };
  for (const Row& row : rows) {
    TSurface s(20, 2, kBack);
    DrawBorderTop(kInk, 0, 0, row.style, TRect{0, 0, 19, 1}, kNoClip, TRect{0, 1, 0, 0}, false, row.gapStart,
                  row.gapEnd, s.DC.get());
    std::string line;
    for (int x = 0; x < 20; ++x) line += s.At(x, 0) == kInk ? '#' : '.';
    EXPECT_EQ(line, row.line) << row.name;
  }
}

TEST(DrawBordersTest, GapAppliesToBothBandsOfADoubleBorder) {
  TSurface s(20, 4, kBack);
  DrawBorderTop(kInk, 0, 0, 5, TRect{0, 0, 19, 3}, kNoClip, TRect{0, 3, 0, 0}, false, 4, 9, s.DC.get());
  EXPECT_EQ(InkMap(s.Image, kInk), Join({"#####....###########", "....................", "#####....###########",
                                         "...................."}));
}

// Inverting turns white into black, and a second inversion would turn it back, so a pixel visited
// twice would show as a hole in the map. The shape is the same as that of the solid left band with
// these widths.
TEST(DrawBordersTest, InvertColourInvertsEachBandPixelOnceAndKeepsTheMixMode) {
  TSurface s(8, 8, kBack);
  // Any mode other than the default will do: it shows that the function puts back the caller's
  // mode and does not just reset it.
  s.DC->SetROP2(gfx::R2_XORPEN);
  const gfx::HPEN pen = s.DC->CurrentPen();
  DrawBorderLeft(kInvertBorderColor, 0, 0, 4, TRect{1, 1, 6, 6}, kNoClip, TRect{3, 1, 2, 0}, false, s.DC.get());
  EXPECT_EQ(InkMap(s.Image, RGB(0, 0, 0)), Join({"........", ".##.....", ".###....", ".###....", ".###....",
                                                 ".###....", ".###....", "........"}));
  EXPECT_EQ(s.DC->GetROP2(), gfx::R2_XORPEN);
  EXPECT_EQ(s.DC->CurrentPen(), pen);
}

TEST(DrawBordersTest, ClippedBandsStayInsideTheClip) {
  TSurface s(6, 10, kBack);
  // Covers the whole surface and so hides nothing; it is there to see whether the call leaves it
  // in place.
  s.DC->SelectClipRgn(gfx::CreateRectRgnIndirect(TRect{0, 0, 6, 10}));
  // Dots of width 2 fall on rows 0-1, 4-5 and 8-9, and the clip leaves rows 4 and 5 of column 1.
  // The pattern is counted from the start of the band, not from the edge of the clip.
  DrawBorderLeft(kInk, 0, 0, 2, TRect{0, 0, 5, 9}, TRect{1, 3, 5, 6}, TRect{2, 0, 0, 0}, true, s.DC.get());
  EXPECT_EQ(InkMap(s.Image, kInk), Join({"......", "......", "......", "......", ".#....", ".#....", "......",
                                         "......", "......", "......"}));
  EXPECT_TRUE(s.DC->HasClipRegion()) << "border edges leave the device's clip alone";
}

TEST(DrawBordersTest, SplitBorderSideInHalvesAndThirds) {
  struct Row {
    const char* name;
    int width, coord;
    bool nearSide;
    int kind;
    int outer, inner, innerCoord;
  };
  // Halves round the outer part down: 5 gives 2 and 3. Thirds round to the nearest pixel and leave
  // the gap out of both parts. The inner part ends where the band ends, so on the near side 7 from
  // 10 gives 10 + 7 - 2 = 15, and on the far side 5 from 10 gives 10 - 5 + 2 = 7. An inner part of
  // 0 leaves the coordinate where it was.
  const Row rows[] = {
      {"halves, odd, near", 5, 10, true, 2, 2, 3, 12},
      {"halves, odd, far", 5, 10, false, 2, 2, 3, 8},
      {"halves, one", 1, 10, true, 2, 0, 1, 10},
      {"thirds, one", 1, 10, true, 3, 1, 0, 10},
      {"thirds, two", 2, 10, true, 3, 1, 1, 11},
      {"thirds, five", 5, 10, false, 3, 2, 2, 7},
      {"thirds, seven", 7, 10, true, 3, 2, 2, 15},
      {"thirds, none", 0, 10, true, 3, 0, 0, 10},
  };
  for (const Row& row : rows) {
    int outer = -1;
    // Passed in as the full width and returned as the inner part. The other two start at -1, so a
    // value the function fails to set cannot match.
    int side = row.width;
    int innerCoord = -1;
    SplitBorderSide(outer, side, innerCoord, row.coord, row.nearSide, row.kind);
    EXPECT_EQ(outer, row.outer) << row.name;
    EXPECT_EQ(side, row.inner) << row.name;
    EXPECT_EQ(innerCoord, row.innerCoord) << row.name;
  }
}

TEST(DrawBordersTest, HugeBoxesAndWidthsCostOnlyTheirVisiblePart) {
  TSurface s(40, 40, kBack);
  const auto start = std::chrono::steady_clock::now();
  // The sides are two billion pixels long, close to the limit of a 32-bit int, and the 40 visible
  // pixels lie in the middle of the bands. Walking the dashes or lines one by one from the start
  // would break the time limit, so the work must be cut down to the surface first.
  const TRect huge{-1000000000, -1000000000, 1000000000, 1000000000};
  const TRect widths{2000000000, 2000000000, 2000000000, 2000000000};
  DrawBorderLeft(kInk, 0, 0, 3, huge, kNoClip, widths, false, s.DC.get());
  DrawBorderTop(kInk, 1000, 1000, 2, huge, kNoClip, widths, false, kNoBorderGap, kNoBorderGap, s.DC.get());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  // Without this check, a function that returned at once for such sizes would pass.
  EXPECT_NE(ChangedBounds(s.Image, kBack), (TRect{0, 0, 0, 0}));
}

}  // namespace
