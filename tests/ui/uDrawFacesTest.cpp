/*
 * Compares classic control faces pixel by pixel with images that DrawFrameControl paints directly,
 * so a test fails when a routine picks other flags or another rectangle. Reference hands a painter
 * a fresh surface in the same background colour, and Face narrows that to one frame control. The
 * DrawClassic routines take inclusive rectangles, while the reference calls and the results of
 * ChangedBounds are exclusive on the right and bottom, hence the pairs that differ by one. The
 * glyph tests check bounds and sample pixels instead.
 */
#include "ui/uDrawFaces.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/gfx/FrameControls.h"
#include "ui/uDrawScrollBars.h"

namespace {

using namespace gfx;

constexpr TColor kBack = RGB(0, 100, 0);

// What the device's own painter draws for the flags, to compare a routine's
// result with: the routines choose the flags, the painter the pixels.
QImage Reference(int w, int h, const std::function<void(HDC)>& paint) {
  TSurface s(w, h, kBack);
  paint(s.DC.get());
  return s.Image;
}

// Takes the exclusive rectangle that DrawFrameControl expects: an inclusive {4, 4, 16, 16} given
// to a routine is {4, 4, 17, 17} here. Width and height must match the tested surface, because
// images of different sizes never compare equal.
QImage Face(const TRect& windowsRect, UINT type, UINT state, int w = 40, int h = 30) {
  return Reference(w, h, [&](HDC dc) { DrawFrameControl(dc, windowsRect, type, state); });
}

const TRect kButton{2, 3, 31, 22};        // inclusive
const TRect kButtonDevice{2, 3, 32, 23};  // the same for the device

// At most one state flag reaches the painter, in the order disabled, pushed, hot. Focus is
// separate: it adds a frame, but not on a disabled button.
TEST(DrawFacesTest, ButtonStateTakesTheFirstOfDisabledPushedHot) {
  struct Row {
    const char* name;
    bool disabled, pushed, focused, hot;
    UINT state;
    bool focusFrame;
  };
  const Row rows[] = {
      {"normal", false, false, false, false, 0, false},
      {"pushed and hot: pushed", false, true, false, true, DFCS_PUSHED, false},
      {"disabled wins", true, true, false, true, DFCS_INACTIVE, false},
      {"focused", false, false, true, false, 0, true},
      {"disabled and focused: no focus frame", true, false, true, false, DFCS_INACTIVE, false},
  };
  for (const Row& row : rows) {
    TSurface s(40, 30, kBack);
    DrawClassicButton(kButton, TRect{}, s.DC.get(), false, row.disabled, row.pushed, row.focused, row.hot, nullptr);
    const QImage expected = Reference(40, 30, [&](HDC dc) {
      DrawFrameControl(dc, kButtonDevice, DFC_BUTTON, DFCS_BUTTONPUSH | row.state | DFCS_TRANSPARENT);
      // The focus frame lies 3 pixels inside the device rectangle on each side: {2, 3, 32, 23}
      // becomes {5, 6, 29, 20}.
      if (row.focusFrame) DrawFocusRect(dc, TRect{5, 6, 29, 20});
    });
    EXPECT_EQ(s.Image, expected) << row.name;
  }
}

// Checked is combined with the state instead of competing with it, so a checked and disabled box
// carries both flags. Hot is set in that row too and must vanish, as disabled outranks it.
TEST(DrawFacesTest, BoxesMapCheckedDisabledAndHot) {
  struct Row {
    const char* name;
    bool disabled, checked, hot;
    UINT state;
  };
  const Row rows[] = {{"plain", false, false, false, 0},
                      {"checked", false, true, false, DFCS_CHECKED},
                      {"checked and disabled", true, true, true, DFCS_CHECKED | DFCS_INACTIVE},
                      {"hot", false, false, true, DFCS_HOT}};
  const TRect box{4, 4, 16, 16};
  for (const Row& row : rows) {
    TSurface check(40, 30, kBack);
    DrawClassicCheckBox(box, TRect{}, check.DC.get(), false, row.disabled, row.checked, row.hot);
    EXPECT_EQ(check.Image, Face(TRect{4, 4, 17, 17}, DFC_BUTTON, DFCS_BUTTONCHECK | row.state | DFCS_TRANSPARENT))
        << row.name;
    TSurface radio(40, 30, kBack);
    DrawClassicRadioButton(box, TRect{}, radio.DC.get(), false, row.disabled, row.checked, row.hot);
    EXPECT_EQ(radio.Image, Face(TRect{4, 4, 17, 17}, DFC_BUTTON, DFCS_BUTTONRADIO | row.state | DFCS_TRANSPARENT))
        << row.name;
  }
}

TEST(DrawFacesTest, ComboButtonIgnoresFocusAndLetsDisabledWin) {
  struct Row {
    const char* name;
    bool pushed, focused, hot, disabled;
    UINT state;
  };
  const Row rows[] = {{"focused only", false, true, false, false, 0},
                      {"pushed and hot", true, false, true, false, DFCS_PUSHED},
                      {"everything", true, true, true, true, DFCS_INACTIVE}};
  for (const Row& row : rows) {
    TSurface s(40, 30, kBack);
    DrawClassicComboButton(TRect{5, 5, 21, 21}, TRect{}, s.DC.get(), false, row.pushed, row.focused, row.hot,
                           row.disabled);
    EXPECT_EQ(s.Image, Face(TRect{5, 5, 22, 22}, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | row.state | DFCS_TRANSPARENT))
        << row.name;
  }
}

TEST(DrawFacesTest, ClippedFacesStayInsideAndLeaveNoClipRegion) {
  TSurface s(40, 30, kBack);
  // A region over the whole surface is selected first, so that the check below can tell whether
  // the clipped call removes the clip altogether. It does, and a caller that needs its own clip
  // must select it again.
  s.DC->SelectClipRgn(CreateRectRgnIndirect(TRect{0, 0, 40, 30}));
  DrawClassicButton(kButton, TRect{0, 0, 9, 29}, s.DC.get(), true, false, false, true, false, nullptr);
  EXPECT_FALSE(s.DC->HasClipRegion());
  // The inclusive clip ends at column 9 and the button starts at (2, 3), so the exclusive bounds
  // are {2, 3, 10, 23}.
  EXPECT_EQ(ChangedBounds(s.Image, kBack), (TRect{2, 3, 10, 23}));
  s.DC->SelectClipRgn(CreateRectRgnIndirect(TRect{0, 0, 40, 30}));
  FillHighlightRect(TRect{0, 0, 39, 29}, TRect{20, 20, 21, 21}, s.DC.get(), true);
  EXPECT_EQ(s.At(20, 20), ColorToRGB(clHighlight));
  EXPECT_EQ(s.At(22, 22), kBack);
  EXPECT_FALSE(s.DC->HasClipRegion());
  // Without the flag the caller's clip stays.
  s.DC->SelectClipRgn(CreateRectRgnIndirect(TRect{0, 0, 1, 1}));
  DrawFocusRectClipped(TRect{0, 0, 9, 9}, TRect{}, s.DC.get(), false);
  EXPECT_TRUE(s.DC->HasClipRegion());
}

TEST(DrawFacesTest, FocusRectAndHighlightCoverTheInclusiveRectangle) {
  TSurface s(20, 20, RGB(255, 255, 255));
  DrawFocusRectClipped(TRect{2, 2, 9, 9}, TRect{}, s.DC.get(), false);
  EXPECT_EQ(ChangedBounds(s.Image, RGB(255, 255, 255)), (TRect{2, 2, 10, 10}));
  FillHighlightRect(TRect{12, 12, 15, 13}, TRect{}, s.DC.get(), false);
  // A row of the map is 20 characters and a separator, so row 12 starts at 21 x 12 = 252. Columns
  // 12 to 15 are filled, both ends included.
  EXPECT_EQ(InkMap(s.Image, ColorToRGB(clHighlight)).substr(21 * 12, 20), "............####....");
}

TEST(DrawFacesTest, VerticalScrollBarLeavesOutAnEmptyButton) {
  const TRect up{0, 0, 15, 15};
  const TRect down{0, 84, 15, 99};
  const TRect thumb{0, 30, 15, 50};
  struct Row {
    const char* name;
    TRect first;
    bool focused, hot, disabled;
    UINT state;
  };
  // Bottom = -1 with Top = 0 is a height of zero when both ends count. Such a first button is not
  // drawn, but its corner still fixes where the face-coloured track begins.
  const Row rows[] = {{"both buttons", up, false, false, false, 0},
                      {"empty first button", TRect{0, 0, 15, -1}, false, false, false, 0},
                      {"focused is hot", up, true, false, false, DFCS_HOT},
                      {"disabled", up, true, true, true, DFCS_INACTIVE}};
  for (const Row& row : rows) {
    TSurface s(16, 100, kBack);
    DrawClassicVertScrollBar(TRect{}, row.first, down, thumb, s.DC.get(), false, row.focused, row.hot,
                             row.disabled);
    const QImage expected = Reference(16, 100, [&](HDC dc) {
      dc->FillRect(TRect{row.first.Left, row.first.Top, 16, 100}, GetSysColorBrush(COLOR_BTNFACE));
      const UINT state = row.state | DFCS_TRANSPARENT;
      if (row.first.Bottom >= row.first.Top) DrawFrameControl(dc, TRect{0, 0, 16, 16}, DFC_SCROLL, DFCS_SCROLLUP | state);
      DrawFrameControl(dc, TRect{0, 84, 16, 100}, DFC_SCROLL, DFCS_SCROLLDOWN | state);
      DrawFrameControl(dc, TRect{0, 30, 16, 51}, DFC_BUTTON, DFCS_BUTTONPUSH | state);
    });
    EXPECT_EQ(s.Image, expected) << row.name;
  }
}

TEST(DrawFacesTest, HorizontalScrollBarAlwaysDrawsBothButtons) {
  TSurface s(100, 16, kBack);
  DrawClassicHorzScrollBar(TRect{}, TRect{0, 0, -1, 15}, TRect{84, 0, 99, 15}, TRect{30, 0, 50, 15}, s.DC.get(),
                           false, false, false, false);
  const QImage expected = Reference(100, 16, [&](HDC dc) {
    dc->FillRect(TRect{0, 0, 100, 16}, GetSysColorBrush(COLOR_BTNFACE));
    // The empty button is passed on to the painter with zero width rather than skipped, in
    // contrast to the vertical bar. Calling the painter with the same rectangle keeps the
    // comparison exact whatever it draws.
    DrawFrameControl(dc, TRect{0, 0, 0, 16}, DFC_SCROLL, DFCS_SCROLLLEFT | DFCS_TRANSPARENT);
    DrawFrameControl(dc, TRect{84, 0, 100, 16}, DFC_SCROLL, DFCS_SCROLLRIGHT | DFCS_TRANSPARENT);
    DrawFrameControl(dc, TRect{30, 0, 51, 16}, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_TRANSPARENT);
  });
  EXPECT_EQ(s.Image, expected);
}

TEST(DrawFacesTest, SizeBoxIsFaceColouredWithAnOptionalGrip) {
  TSurface plain(20, 20, kBack);
  DrawClassicSizeBox(TRect{2, 2, 17, 17}, TRect{}, plain.DC.get(), false, false);
  EXPECT_EQ(ChangedBounds(plain.Image, kBack), (TRect{2, 2, 18, 18}));
  EXPECT_EQ(InkMap(plain.Image, ColorToRGB(clBtnFace)).find('#'), std::size_t(21 * 2 + 2));
  TSurface grip(20, 20, kBack);
  DrawClassicSizeBox(TRect{2, 2, 17, 17}, TRect{}, grip.DC.get(), false, true);
  EXPECT_EQ(grip.Image, Face(TRect{2, 2, 18, 18}, DFC_SCROLL, DFCS_SCROLLSIZEGRIP | DFCS_TRANSPARENT, 20, 20));
  TSurface face(10, 10, kBack);
  // Unlike the size box, this routine uses its rectangle as given, so right and bottom stay
  // outside.
  FillBtnFaceRect(TRect{1, 1, 4, 3}, face.DC.get());
  EXPECT_EQ(ChangedBounds(face.Image, kBack), (TRect{1, 1, 4, 3}));
}

// 32 x 16: a red normal image and a blue disabled one, each with a keyed
// one-pixel frame.
std::unique_ptr<TBitmap> Glyph() {
  // The whole bitmap is filled with the key colour first, and the two 14 x 14 squares leave one
  // pixel of it around each half. The frame shows whether keyed pixels are left out, and the two
  // colours show which half was used.
  auto glyph = std::make_unique<TBitmap>();
  glyph->SetSize(32, 16);
  glyph->Canvas().Brush().Color = RGB(255, 0, 255);
  glyph->Canvas().FillRect(TRect{0, 0, 32, 16});
  glyph->Canvas().Brush().Color = RGB(200, 0, 0);
  glyph->Canvas().FillRect(TRect{1, 1, 15, 15});
  glyph->Canvas().Brush().Color = RGB(0, 0, 200);
  glyph->Canvas().FillRect(TRect{17, 1, 31, 15});
  return glyph;
}

TEST(DrawFacesTest, ButtonGlyphIsFittedAndCentred) {
  struct Row {
    const char* name;
    TRect rect;  // used as given
    bool disabled;
    TRect image;  // where the 16 x 16 image lands (device rectangle)
  };
  // Left-over space is halved and rounded up: in the first row (100 - 19) / 2 = 40.5 gives 41 and
  // (30 - 19) / 2 = 5.5 gives 6.
  const Row rows[] = {
      // aw = 97, ah = 27: the room less a margin of 8 (89 x 19) enlarges it.
      {"enlarged in a wide button", {0, 0, 100, 30}, false, {41, 6, 60, 25}},
      // aw = ah = 17: fits, natural size.
      {"natural size", {0, 0, 20, 20}, false, {2, 2, 18, 18}},
      {"disabled half", {10, 10, 30, 30}, true, {12, 12, 28, 28}},
      // aw = 9, ah = 27: reduced to the width.
      {"reduced", {0, 0, 12, 30}, false, {2, 11, 11, 20}},
      // aw = 97, ah = 8: reduced to the height.
      {"flat button", {0, 0, 100, 11}, false, {46, 2, 54, 10}},
      // aw = 97, ah = 17: fits, but the margin rule fits it into 89 x 9.
      {"margin rule", {0, 0, 100, 20}, false, {46, 6, 55, 15}},
  };
  for (const Row& row : rows) {
    TSurface s(110, 40, kBack);
    auto glyph = Glyph();
    DrawButtonGlyph(row.rect, s.DC.get(), glyph.get(), row.disabled);
    const TRect drawn = ChangedBounds(s.Image, kBack);
    // The drawn bounds are smaller than the image because its keyed frame stays out, and scaling
    // decides by how much. So they need only lie inside the expected rectangle and span three
    // quarters of its width, at least 14 of 19 columns in the first row.
    EXPECT_TRUE(drawn.Left >= row.image.Left && drawn.Top >= row.image.Top && drawn.Right <= row.image.Right &&
                drawn.Bottom <= row.image.Bottom)
        << row.name;
    EXPECT_GE(drawn.Right - drawn.Left, (row.image.Right - row.image.Left) * 3 / 4) << row.name;
    const int cx = (row.image.Left + row.image.Right) / 2;
    const int cy = (row.image.Top + row.image.Bottom) / 2;
    EXPECT_EQ(s.At(cx, cy), row.disabled ? RGB(0, 0, 200) : RGB(200, 0, 0)) << row.name;
  }
}

TEST(DrawFacesTest, SmallGlyphInAFlatButtonKeepsItsSize) {
  // Two 4 x 4 images in a button 7 pixels high: the margin rule has no room
  // left and would blow the glyph up beyond the button; it stays 4 x 4.
  TBitmap glyph;
  glyph.SetSize(8, 4);
  glyph.Canvas().Brush().Color = RGB(200, 0, 0);
  glyph.Canvas().FillRect(TRect{0, 0, 8, 4});
  // The key is a colour the glyph does not contain, so every pixel is drawn and the bounds are the
  // full 4 x 4 image. It sits at (100 - 4) / 2 = 48 and (10 - 4) / 2 = 3.
  glyph.SetTransparentColor(RGB(255, 0, 255));
  TSurface s(110, 40, kBack);
  DrawButtonGlyph(TRect{0, 0, 100, 10}, s.DC.get(), &glyph, false);
  EXPECT_EQ(ChangedBounds(s.Image, kBack), (TRect{48, 3, 52, 7}));
}

TEST(DrawFacesTest, ButtonGlyphAtNaturalSizeIsAnExactCopy) {
  TSurface s(30, 30, kBack);
  auto glyph = Glyph();
  DrawButtonGlyph(TRect{0, 0, 20, 20}, s.DC.get(), glyph.get(), false);
  // The 16 x 16 image lands at {2, 2, 18, 18}; less its frame that leaves {3, 3, 17, 17}.
  EXPECT_EQ(ChangedBounds(s.Image, kBack), (TRect{3, 3, 17, 17})) << "the keyed frame stays out";
  TSurface withButton(40, 30, kBack);
  DrawClassicButton(TRect{0, 0, 19, 19}, TRect{}, withButton.DC.get(), false, false, false, false, false,
                    glyph.get());
  EXPECT_EQ(withButton.At(10, 10), RGB(200, 0, 0)) << "the button draws its glyph on the device rectangle";
}

}  // namespace
