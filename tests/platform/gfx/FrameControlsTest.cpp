// The classic faces: edges in the system colours, the check mark and dot only
// when checked, and the focus frame that undoes itself.
#include "platform/gfx/FrameControls.h"

#include <gtest/gtest.h>

#include "platform/gfx/Colors.h"
#include "platform/gfx/GfxTestSupport.h"

namespace {

using namespace gfx;

// The green ground marks pixels that a control left alone.
constexpr COLORREF kBack = RGB(0, 128, 0);

// Draws one control over the whole of a fresh surface. A refused draw is reported here, yet the
// image is still returned, so the caller's own checks run as well.
QImage Face(int w, int h, UINT type, UINT state) {
  QImage image = MakeSurface(w, h, kBack);
  TDeviceContext dc(image);
  EXPECT_TRUE(DrawFrameControl(&dc, TRect{0, 0, w, h}, type, state));
  return image;
}

TEST(FrameControlsTest, PushButtonEdgesRaisedOrSunken) {
  struct Row {
    const char* name;
    UINT state;
    // These are indices for GetSysColor, not colours; they are looked up when the pixels are
    // compared.
    int outerTopLeft, innerTopLeft, outerBottomRight, innerBottomRight;
  };
  // Pushed and checked buttons share the same sunken edges: the dark colours move to the top left
  // and the light ones to the bottom right.
  const Row rows[] = {
      {"normal", DFCS_BUTTONPUSH, COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNSHADOW},
      {"hot looks normal", DFCS_BUTTONPUSH | DFCS_HOT, COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT, COLOR_3DDKSHADOW,
       COLOR_BTNSHADOW},
      {"pushed", DFCS_BUTTONPUSH | DFCS_PUSHED, COLOR_BTNSHADOW, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT,
       COLOR_3DLIGHT},
      {"checked", DFCS_BUTTONPUSH | DFCS_CHECKED, COLOR_BTNSHADOW, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT,
       COLOR_3DLIGHT},
  };
  for (const Row& row : rows) {
    const QImage image = Face(20, 10, DFC_BUTTON, row.state);
    EXPECT_EQ(PixelAt(image, 5, 0), GetSysColor(row.outerTopLeft)) << row.name;
    EXPECT_EQ(PixelAt(image, 0, 5), GetSysColor(row.outerTopLeft)) << row.name;
    EXPECT_EQ(PixelAt(image, 5, 1), GetSysColor(row.innerTopLeft)) << row.name;
    // (19, 0) belongs to the top row as well as the right column, so this fixes which edge wins
    // there.
    EXPECT_EQ(PixelAt(image, 19, 0), GetSysColor(row.outerBottomRight)) << row.name << ": corner to the bottom right";
    EXPECT_EQ(PixelAt(image, 5, 9), GetSysColor(row.outerBottomRight)) << row.name;
    // The button is 20 wide: column 19 is the outer edge and column 18 the inner one.
    EXPECT_EQ(PixelAt(image, 18, 5), GetSysColor(row.innerBottomRight)) << row.name;
    EXPECT_EQ(PixelAt(image, 10, 5), GetSysColor(COLOR_BTNFACE)) << row.name;
  }
  EXPECT_EQ(PixelAt(Face(20, 10, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_TRANSPARENT), 10, 5), kBack)
      << "a transparent face is left alone";
}

TEST(FrameControlsTest, CheckBoxShowsItsMarkOnlyWhenChecked) {
  const QImage unchecked = Face(13, 13, DFC_BUTTON, DFCS_BUTTONCHECK);
  const QImage checked = Face(13, 13, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
  const QImage disabled = Face(13, 13, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE);
  EXPECT_EQ(InkMap(unchecked, GetSysColor(COLOR_WINDOWTEXT)).find('#'), std::string::npos);
  EXPECT_EQ(PixelAt(unchecked, 6, 6), GetSysColor(COLOR_WINDOW));
  // The classic 13-pixel box: a 7 x 7 mark one pixel inside the 9 x 9 window.
  const char* mark[] = {
      ".............",  //
      ".............",  //
      ".............",  //
      ".........#...",  //
      "........##...",  //
      "...#...###...",  //
      "...##.###....",  //
      "...#####.....",  //
      "....###......",  //
      ".....#.......",  //
      ".............",  //
      ".............",  //
      ".............",
  };
  std::string expected;
  // Builds the same form as InkMap, with '|' between rows and none before the first.
  for (const char* row : mark) expected += (expected.empty() ? "" : "|") + std::string(row);
  EXPECT_EQ(InkMap(checked, GetSysColor(COLOR_WINDOWTEXT)), expected);
  // (5, 7) lies on the mark, which a disabled box draws in the shadow colour instead of the text
  // colour.
  EXPECT_EQ(PixelAt(disabled, 5, 7), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(PixelAt(disabled, 2, 2), GetSysColor(COLOR_BTNFACE)) << "a disabled box is face-coloured inside";
  // The two opposite corners show a sunken edge, dark at the top left and light at the bottom
  // right.
  EXPECT_EQ(PixelAt(checked, 0, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(PixelAt(checked, 12, 12), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST(FrameControlsTest, BoxesAreCentredSquaresAndTransparentAroundThem) {
  const QImage wide = Face(30, 13, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_TRANSPARENT);
  // The side is the smaller dimension, 13. The spare width is 17, and half of it rounded down puts
  // the box at 8, so it ends at 21.
  EXPECT_EQ(ChangedBounds(wide, kBack), (TRect{8, 0, 21, 13}));
  const QImage filled = Face(30, 13, DFC_BUTTON, DFCS_BUTTONRADIO);
  // Without DFCS_TRANSPARENT the area around the circle is filled with the face colour.
  EXPECT_EQ(PixelAt(filled, 0, 0), GetSysColor(COLOR_BTNFACE));
  const QImage radio = Face(12, 12, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED | DFCS_TRANSPARENT);
  EXPECT_EQ(PixelAt(radio, 0, 0), kBack) << "outside the circle";
  EXPECT_EQ(PixelAt(radio, 6, 6), GetSysColor(COLOR_WINDOWTEXT)) << "the dot";
  // This pixel is inside the circle but beside the dot, so the dot must not fill the whole circle.
  EXPECT_EQ(PixelAt(radio, 3, 8), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(PixelAt(radio, 6, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(PixelAt(radio, 6, 11), GetSysColor(COLOR_BTNHIGHLIGHT));
  const QImage plain = Face(12, 12, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_TRANSPARENT);
  EXPECT_EQ(PixelAt(plain, 6, 6), GetSysColor(COLOR_WINDOW));
  // The classic 12-pixel circle: its dark upper left arc.
  const char* arc[] = {
      "....####....", "..##....##..", ".#..........", ".#..........", "#...........", "#...........",
      "#...........", "#...........", ".#..........", ".#..........", "............", "............",
  };
  std::string expected;
  for (const char* row : arc) expected += (expected.empty() ? "" : "|") + std::string(row);
  EXPECT_EQ(InkMap(plain, GetSysColor(COLOR_BTNSHADOW)), expected);
}

TEST(FrameControlsTest, ScrollArrowsPointTheirWayAndGreyOutWhenDisabled) {
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  // 16 x 16 buttons: a triangle of height 4 and base 7 in the middle.
  struct Row {
    const char* name;
    UINT kind;
    // tip is the single pixel the arrow points with. baseEnd is one end of the seven-pixel base,
    // three pixels back and three to the side: for "up", (7, 6) and (4, 9).
    TPoint tip;
    TPoint baseEnd;
  };
  const Row rows[] = {
      {"up", DFCS_SCROLLUP, {7, 6}, {4, 9}},
      {"down", DFCS_SCROLLDOWN, {7, 9}, {10, 6}},
      {"combo box", DFCS_SCROLLCOMBOBOX, {7, 9}, {10, 6}},
      {"left", DFCS_SCROLLLEFT, {6, 7}, {9, 4}},
      {"right", DFCS_SCROLLRIGHT, {9, 7}, {6, 10}},
  };
  for (const Row& row : rows) {
    const QImage image = Face(16, 16, DFC_SCROLL, row.kind);
    EXPECT_EQ(PixelAt(image, row.tip.X, row.tip.Y), text) << row.name;
    EXPECT_EQ(PixelAt(image, row.baseEnd.X, row.baseEnd.Y), text) << row.name;
    std::size_t count = 0;
    // The whole button is counted, so stray pixels in the text colour outside the triangle fail
    // too.
    for (char c : InkMap(image, text)) count += c == '#';
    EXPECT_EQ(count, 16u) << row.name << ": 1 + 3 + 5 + 7 pixels";
    const QImage disabled = Face(16, 16, DFC_SCROLL, row.kind | DFCS_INACTIVE);
    EXPECT_EQ(PixelAt(disabled, row.tip.X, row.tip.Y), GetSysColor(COLOR_BTNSHADOW)) << row.name;
    const QImage pushed = Face(16, 16, DFC_SCROLL, row.kind | DFCS_PUSHED);
    // A pushed arrow moves one pixel right and one down: the "down" tip goes from (7, 9) to (8,
    // 10).
    EXPECT_EQ(PixelAt(pushed, row.tip.X + 1, row.tip.Y + 1), text) << row.name << ": pushed arrows move";
    EXPECT_EQ(PixelAt(pushed, 0, 0), GetSysColor(COLOR_BTNSHADOW)) << row.name;
  }
}

TEST(FrameControlsTest, SizeGripHasLightAndDarkDiagonals) {
  const QImage grip = Face(16, 16, DFC_SCROLL, DFCS_SCROLLSIZEGRIP | DFCS_TRANSPARENT);
  EXPECT_EQ(PixelAt(grip, 0, 0), GetSysColor(COLOR_BTNFACE)) << "scroll parts fill their face";
  // The diagonals are sampled along the bottom row: going left from x = 14 there is one light
  // pixel, two dark ones, then the face again.
  EXPECT_EQ(PixelAt(grip, 14, 15), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(PixelAt(grip, 13, 15), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(PixelAt(grip, 12, 15), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(PixelAt(grip, 11, 15), GetSysColor(COLOR_BTNFACE));
}

TEST(FrameControlsTest, FacesFollowThePaletteAndRefuseUnknownParts) {
  // The system colours are shared by all code that calls GetSysColor, so they must be reset before
  // other checks rely on them. EXPECT does not leave the test on failure, so the reset below is
  // reached either way.
  SetSysColor(COLOR_BTNFACE, RGB(1, 2, 3));
  EXPECT_EQ(PixelAt(Face(20, 10, DFC_BUTTON, DFCS_BUTTONPUSH), 10, 5), RGB(1, 2, 3));
  ResetSysColors();
  QImage image = MakeSurface(4, 4, kBack);
  TDeviceContext dc(image);
  EXPECT_FALSE(DrawFrameControl(&dc, TRect{0, 0, 4, 4}, 1, 0));
  EXPECT_FALSE(DrawFrameControl(&dc, TRect{0, 0, 4, 4}, DFC_SCROLL, 4));
  EXPECT_FALSE(DrawFrameControl(nullptr, TRect{0, 0, 4, 4}, DFC_BUTTON, DFCS_BUTTONPUSH));
  // Right and bottom lie before left and top, so the rectangle is empty. That counts as success,
  // unlike an unknown part or a missing context.
  EXPECT_TRUE(DrawFrameControl(&dc, TRect{4, 4, 2, 2}, DFC_BUTTON, DFCS_BUTTONPUSH)) << "empty: nothing to do";
  // Covers the refused calls on this context as well as the empty rectangle: none of them touched
  // a pixel.
  EXPECT_EQ(ChangedBounds(image, kBack), (TRect{0, 0, 0, 0}));
}

TEST(FrameControlsTest, FocusRectInvertsEveryOtherFramePixelAndUndoesItself) {
  QImage image = MakeSurface(8, 6, RGB(255, 255, 255));
  // copy() takes its own pixels, so drawing through the context cannot change the picture compared
  // at the end.
  const QImage before = image.copy();
  TDeviceContext dc(image);
  ASSERT_TRUE(DrawFocusRect(&dc, TRect{1, 1, 7, 6}));
  // The frame covers x 1 to 6 and y 1 to 5, and pixels with an even x + y are inverted. So (1, 1)
  // turns black while the corner (6, 1), with the sum 7, stays white.
  EXPECT_EQ(InkMap(image, 0), "........|.#.#.#..|......#.|.#......|......#.|.#.#.#..");
  // The second call inverts the same pixels again, which brings the white back.
  DrawFocusRect(&dc, TRect{1, 1, 7, 6});
  EXPECT_EQ(image, before);
}

}  // namespace
