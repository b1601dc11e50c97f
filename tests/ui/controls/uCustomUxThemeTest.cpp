/*
 * Checks which theme element and state each drawing routine picks, and which rectangles it hands
 * on. The routines are static and reach the style through a global service, so the fixture
 * installs a recorder there and the tests read back its list of calls. Rectangles come in with
 * inclusive edges and mostly go out one unit larger at the right and bottom. Where the style draws
 * nothing itself, the tests look at the pixels of the image behind the device context. The last
 * test runs without the recorder, on the Qt style.
 */
#include "ui/controls/uCustomUxTheme.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/RecordingStyleServices.h"

namespace {

// Installs a recording style for a test and puts the Qt style back after it.
class CustomUxTheme : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Style = std::make_shared<TRecordingStyleServices>();
    SetStyleServices(Style);
  }
  void TearDown() override { SetStyleServices(nullptr); }

  // Shared with the style services, so the test can set answers and read calls while the drawing
  // code uses the same object.
  std::shared_ptr<TRecordingStyleServices> Style;
  QImage Image{QImage(64, 64, QImage::Format_RGB32)};
  // Paints into Image and therefore has to be declared after it: members are built in this order
  // and destroyed in reverse.
  gfx::TDeviceContext DC{Image};
  const TRect Box{10, 20, 29, 35};  // inclusive
  // Box with exclusive right and bottom edges: 10 to 29 inclusive is 20 columns, and so is 30 -
  // 10.
  const TRect Widened{10, 20, 30, 36};
  const TRect Clip{12, 22, 40, 40};
};

}  // namespace

// Each row sets several flags at once to fix their precedence. Disabled beats everything, focused
// beats hot for the edit, and pressed beats hot, which beats defaulted, for the button. The edit's
// last argument picks the border: 1 gives VScroll, 2 HScroll, 3 HVScroll, while adding 4 or
// passing 8 changes nothing.
TEST_F(CustomUxTheme, ElementFollowsTheFirstStateThatHolds) {
  struct TRow {
    const char* Expected;
    // The fixed signature gives the generic lambdas in the table their argument types.
    std::function<void(gfx::HDC, const TRect&, const TRect&)> Paint;
  };
  const TRow Rows[] = {
      {"teEditBorderHVScrollDisabled", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawEditBkg(r, c, dc, false, true, true, true, 3); }},
      {"teEditBorderVScrollFocused", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawEditBkg(r, c, dc, false, true, true, false, 1 | 4); }},
      {"teEditBorderHScrollHot", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawEditBkg(r, c, dc, false, false, true, false, 2); }},
      {"teEditBorderNoScrollNormal", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawEditBkg(r, c, dc, false, false, false, false, 8); }},
      {"tbPushButtonPressed", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawButtonBkg(r, c, dc, false, false, true, true, true, nullptr); }},
      {"tbPushButtonHot", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawButtonBkg(r, c, dc, false, false, false, true, true, nullptr); }},
      {"tbPushButtonDefaulted", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawButtonBkg(r, c, dc, false, false, false, true, false, nullptr); }},
      {"tbPushButtonDisabled", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawButtonBkg(r, c, dc, false, true, true, true, true, nullptr); }},
      {"thHeaderItemPressed", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawHeaderBkg(r, c, dc, false, false, true, true); }},
      {"thHeaderItemLeftNormal", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawHeaderLeftBkg(r, c, dc, false, true, false, false); }},
      {"thHeaderItemRightHot", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawHeaderRightBkg(r, c, dc, false, false, true, false); }},
      {"tcDropDownButtonHot", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawComboBoxBtnBkg(r, c, dc, false, false, true, false, false); }},
      {"tcDropDownButtonDisabled", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawComboBoxBtnBkg(r, c, dc, false, true, true, true, true); }},
      {"teEditBorderVScrollHot", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawListBoxBkg(r, c, dc, false, false, true, false, true); }},
      {"tlListItemSelectedNotFocus", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawListViewItemBkg(r, c, dc, false, false, false); }},
      {"ttItemHot", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawTreeViewItemBkg(r, c, dc, false, false, true, true); }},
      {"tbCheckBoxCheckedHot", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawCheckBoxBkg(r, c, dc, false, false, true, true); }},
      {"tbRadioButtonUncheckedDisabled", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawRadioButtonBkg(r, c, dc, false, true, false, true); }},
      {"ttTabItemLeftEdgeSelected", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawTabItemBkg(r, c, dc, tpLeft, false, true, true); }},
      {"ttTabItemHot", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawTabItemBkg(r, c, dc, tpTop, false, false, true); }},
      {"ttTabItemRightEdgeNormal", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawTabItemBkg(r, c, dc, tpRight, false, false, false); }},
      {"ttTabItemBothEdgeSelected", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawTabItemBkg(r, c, dc, tpBottom, false, true, false); }},
      {"ttPane", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawTabPaneBkg(r, c, dc, false); }},
      {"tsGripper", [](auto dc, auto& r, auto& c) { TCustomUxTheme::DrawGripper(r, c, dc, false); }},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Expected);
    // Emptied for each row, so the count of one below means one element per drawing call.
    Style->Calls.clear();
    Row.Paint(&DC, Box, Clip);
    ASSERT_EQ(Style->Calls.size(), 1u);
    EXPECT_EQ(Style->Calls[0].Element, QString::fromLatin1(Row.Expected));
    EXPECT_EQ(Style->Calls[0].Rect, Widened);
    // The flag after the device context is false in all the rows, so the clip rectangle passed
    // along must not reach the style.
    EXPECT_FALSE(Style->Calls[0].Clip.has_value());
  }
}

TEST_F(CustomUxTheme, ClippedPaintingSelectsTheWidenedClipAndRestoresTheContext) {
  const gfx::HRGN Own = gfx::CreateRectRgnIndirect(TRect{0, 0, 50, 50});
  // Gives the context a region of its own, to tell restoring it from merely removing the clip.
  DC.SelectClipRgn(Own);
  TCustomUxTheme::DrawPanelBkg(Box, Clip, &DC, true);
  ASSERT_EQ(Style->Calls.size(), 1u);
  EXPECT_EQ(Style->Calls[0].Clip, (TRect{12, 22, 41, 41}));
  // The region in force during the call, as x, y, width and height: 41 - 12 = 29 and 41 - 22 = 19.
  EXPECT_EQ(Style->Calls[0].DCClip, QRegion(12, 22, 29, 19));
  // The context's own clip region is back afterwards.
  EXPECT_EQ(DC.ClipRegion(), QRegion(0, 0, 50, 50));
}

TEST_F(CustomUxTheme, PopupMenuClipIsWidenedForTheCallOnly) {
  // The routine takes a pointer to a rectangle it could modify, so a copy is passed and compared
  // with the original afterwards.
  TRect CallerClip = Clip;
  TCustomUxTheme::DrawMenuPopupItemBkg(Box, &CallerClip, &DC, true);
  // A null pointer means no clipping: neither a clip rectangle nor a region in the context.
  TCustomUxTheme::DrawMenuPopupItemBkg(Box, nullptr, &DC, false);
  ASSERT_EQ(Style->Calls.size(), 2u);
  EXPECT_EQ(Style->Calls[0].Element, QStringLiteral("tmPopupItemHot"));
  EXPECT_EQ(Style->Calls[0].Clip, (TRect{12, 22, 41, 41}));
  EXPECT_EQ(CallerClip, Clip);
  EXPECT_EQ(Style->Calls[1].Element, QStringLiteral("tmPopupItemNormal"));
  EXPECT_FALSE(Style->Calls[1].Clip.has_value());
  EXPECT_FALSE(Style->Calls[1].DCClip.has_value());
}

TEST_F(CustomUxTheme, MenuAndPanelFallBackToFillsWhenNothingWasDrawn) {
  // Makes the recorder report that it drew nothing, which is what sends both routines to their own
  // fill.
  Style->DrawAnswer = false;
  Style->SystemColors[SysColor(gfx::COLOR_MENU)] = gfx::RGB(1, 2, 3);
  // The panel falls back to the fill colour of its own theme element, whereas the popup menu uses
  // the system menu colour.
  Style->FillColors[QStringLiteral("tpPanelBackground")] = gfx::RGB(7, 8, 9);
  TCustomUxTheme::DrawMenuPopupBkg(Box, nullptr, &DC);
  EXPECT_EQ(gfx::ColorOfPixel(Image.pixel(30, 36)), gfx::RGB(1, 2, 3));  // the widened rectangle, filled inclusive
  // The edge at 44 is widened to 45 and the fill includes that edge, so pixel 45 has the colour
  // and 46 does not.
  TCustomUxTheme::DrawPanelBkg(TRect{40, 40, 44, 44}, TRect{}, &DC, false);
  EXPECT_EQ(gfx::ColorOfPixel(Image.pixel(45, 45)), gfx::RGB(7, 8, 9));
  EXPECT_NE(gfx::ColorOfPixel(Image.pixel(46, 46)), gfx::RGB(7, 8, 9));
}

TEST_F(CustomUxTheme, ComboBoxButtonEdgeAndFocus) {
  struct TRow {
    const char* Name;
    int ButtonWidth;
    bool Focused;
    bool Disabled;
    // Counted back from the widened right edge, both ends included: 23 to 30 is 8 columns. A
    // button wider than the box stops at the box's left edge, 10.
    int ButtonLeft;
    // Focus alone already selects the Hot elements for body and button, and Disabled wins over it.
    const char* Body;
    const char* Button;
    bool FocusDrawn;
  };
  const TRow Rows[] = {
      {"normal", 8, false, false, 23, "tcReadOnlyNormal", "tcDropDownButtonRightNormal", false},
      {"focused draws its frame", 8, true, false, 23, "tcReadOnlyHot", "tcDropDownButtonRightHot", true},
      {"focused but disabled: no frame", 8, true, true, 23, "tcReadOnlyDisabled", "tcDropDownButtonRightDisabled",
       false},
      {"button wider than the box", 500, false, false, 10, "tcReadOnlyNormal", "tcDropDownButtonRightNormal", false},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Style->Calls.clear();
    // A plain white ground, so that any pixel of the focus frame can be recognised.
    Image.fill(0xFFFFFFFF);
    // A value no row expects, which shows that the routine really writes its output argument.
    int ButtonLeft = -1;
    TCustomUxTheme::DrawComboBoxBkg(Box, Clip, &DC, false, false, Row.Focused, false, Row.Disabled, Row.ButtonWidth,
                                    ButtonLeft);
    EXPECT_EQ(ButtonLeft, Row.ButtonLeft);
    // The body comes first, since the button lies on top of its right end.
    EXPECT_EQ(Style->Elements(), (std::vector<QString>{QString::fromLatin1(Row.Body), QString::fromLatin1(Row.Button)}));
    EXPECT_EQ(Style->Calls[1].Rect, (TRect{Row.ButtonLeft, 20, 30, 36}));
    // The pixel sits three columns and three rows inside the corner of Box, on the focus frame if
    // there is one.
    EXPECT_EQ(Image.pixel(13, 23) != 0xFFFFFFFFu, Row.FocusDrawn);
  }
}

// The chunk's right edge is the left edge plus the rounded share of the inclusive width, limited
// to the bar. Half of 0 to 6 is 3.5, rounded to 4. A full bar from 2 to 41 would give 2 + 40 = 42
// and is held at 41.
TEST_F(CustomUxTheme, ProgressChunkWidth) {
  struct TRow {
    const char* Name;
    TRect Bar;
    float Progress;
    // Empty when no chunk may be drawn at all, not even one of zero width.
    std::optional<TRect> Chunk;
  };
  const TRow Rows[] = {
      {"half of 7 rounds away from zero", {0, 0, 6, 9}, 0.5f, TRect{0, 0, 4, 9}},
      {"nothing done", {0, 0, 6, 9}, 0, std::nullopt},
      {"negative", {0, 0, 6, 9}, -0.3f, std::nullopt},
      {"all done ends at the right edge", {2, 0, 41, 9}, 1, TRect{2, 0, 41, 9}},
      {"beyond all", {2, 0, 41, 9}, 7.5f, TRect{2, 0, 41, 9}},
      {"right before left", {10, 0, 5, 9}, 0.5f, std::nullopt},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Style->Calls.clear();
    TCustomUxTheme::DrawProgressBar(Row.Bar, 0, &DC, Row.Progress);
    ASSERT_GE(Style->Calls.size(), 1u);
    EXPECT_EQ(Style->Calls[0].Element, QStringLiteral("tpBar"));
    // Unlike the other routines, this one passes the rectangle on without widening it.
    EXPECT_EQ(Style->Calls[0].Rect, Row.Bar);
    ASSERT_EQ(Style->Calls.size(), Row.Chunk ? 2u : 1u);
    if (Row.Chunk) {
      EXPECT_EQ(Style->Calls[1].Rect, *Row.Chunk);
    }
  }
  // With a transparent style the parent's background is painted for the window given as second
  // argument, here 77.
  Style->Transparent = true;
  TCustomUxTheme::DrawProgressBar(Box, 77, &DC, 0);
  EXPECT_EQ(Style->ParentBackgrounds, (std::vector<win::HWND>{77}));
}

TEST_F(CustomUxTheme, ScrollBarPartsInOrderOverTheTrack) {
  Style->Calls.clear();
  // There is no track argument: the track is the span from the first arrow to the second, 0 to 99,
  // which widens to 100.
  TCustomUxTheme::DrawVertScrollBarBkg(Clip, TRect{0, 0, 16, 16}, TRect{0, 83, 16, 99}, TRect{0, 30, 16, 46}, &DC,
                                       true, false, false, true);
  // Order matters because the parts overlap: the track covers the full length and would hide
  // arrows and thumb if it came later.
  EXPECT_EQ(Style->Elements(), (std::vector<QString>{QStringLiteral("tsUpperTrackVertDisabled"),
                                                    QStringLiteral("tsArrowBtnUpDisabled"),
                                                    QStringLiteral("tsArrowBtnDownDisabled"),
                                                    QStringLiteral("tsThumbBtnVertDisabled")}));
  EXPECT_EQ(Style->Calls[0].Rect, (TRect{0, 0, 17, 100}));
  EXPECT_EQ(Style->Calls[3].Rect, (TRect{0, 30, 17, 47}));
  // All the parts, not just the track, are drawn with the same widened clip.
  for (const auto& Call : Style->Calls) EXPECT_EQ(Call.Clip, (TRect{12, 22, 41, 41}));
  // The context had no clip region before the call, so none may be left behind.
  EXPECT_FALSE(DC.HasClipRegion());
  // An empty arrow of a vertical bar is left out.
  Style->Calls.clear();
  // With inclusive edges, 0 to -1 is a height of zero. Only that arrow is skipped; the track and
  // the other parts are still drawn.
  TCustomUxTheme::DrawVertScrollBarBkg(Clip, TRect{0, 0, 16, -1}, TRect{0, 83, 16, 99}, TRect{0, 30, 16, 46}, &DC,
                                       false, false, false, false);
  EXPECT_EQ(Style->Elements(), (std::vector<QString>{QStringLiteral("tsUpperTrackVertNormal"),
                                                    QStringLiteral("tsArrowBtnDownNormal"),
                                                    QStringLiteral("tsThumbBtnVertNormal")}));
}

TEST_F(CustomUxTheme, ColoursAndTheirFallbacks) {
  // The recorder knows no text or fill colours yet, and a missing colour comes back as clNone.
  EXPECT_EQ(TCustomUxTheme::GetEditBkgColor(), clNone);
  EXPECT_EQ(TCustomUxTheme::GetTabTextColor(true, true), clNone);
  Style->TextColors[QStringLiteral("ttTabItemHot")] = gfx::RGB(9, 9, 9);
  EXPECT_EQ(TCustomUxTheme::GetTabTextColor(false, true), gfx::RGB(9, 9, 9));
  // The recorder answers a style colour with 0x100 plus its ordinal and a font colour with 0x200
  // plus its ordinal, so the result reveals which entry was asked for.
  EXPECT_EQ(TCustomUxTheme::GetButtonBkgColor(), 0x100 + static_cast<TColor>(TStyleColor::scButtonNormal));
  EXPECT_EQ(TCustomUxTheme::GetMenuItemTextColor(true),
            0x200 + static_cast<TColor>(TStyleFont::sfPopupMenuItemTextHot));
  // With all three flags set, the disabled entry is the one chosen.
  EXPECT_EQ(TCustomUxTheme::GetTreeViewTextColor(true, true, true),
            0x200 + static_cast<TColor>(TStyleFont::sfTreeItemTextDisabled));
  EXPECT_EQ(TCustomUxTheme::GetTrackBarThumbHeight(&DC), 0);

  struct TRow {
    const char* Name;
    TColor Face, Highlight, Expected;
  };
  const TColor Text = gfx::RGB(1, 1, 1);
  // The highlight is used only when the face is dark and the highlight itself is light. With the
  // weights shown in the last row, (250, 200, 90) comes to 202.41 and counts as light, while (0,
  // 0, 128) comes to 14.592 and does not.
  const TRow Rows[] = {
      {"light face: button text", gfx::RGB(240, 240, 240), gfx::RGB(0, 120, 215), Text},
      {"dark face, light highlight", gfx::RGB(40, 40, 40), gfx::RGB(250, 200, 90), gfx::RGB(250, 200, 90)},
      {"dark face, dark highlight", gfx::RGB(40, 40, 40), gfx::RGB(0, 0, 128), Text},
      // 0.299*128 + 0.587*128 + 0.114*127 = 127.886: darkness just above a half.
      {"half-light face counts as dark", gfx::RGB(128, 128, 127), gfx::RGB(0, 0, 0), Text},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // Replaces the whole map, so no colour from an earlier row remains.
    Style->SystemColors = {{clBtnFace, Row.Face}, {clHighlight, Row.Highlight}, {clBtnText, Text}};
    EXPECT_EQ(TCustomUxTheme::GetStyleHighLightColor(), Row.Expected);
  }
}

// Uses no fixture, so no recorder is installed and the real drawing path is taken.
TEST(CustomUxThemeQt, QtStyleDrawsButtonFacesInsideTheirRectangle) {
  EnsureApplication();
  QImage Image(60, 40, QImage::Format_RGB32);
  Image.fill(0xFF00FF00);
  gfx::TDeviceContext DC(Image);
  TCustomUxTheme::DrawButtonBkg(TRect{5, 5, 54, 34}, TRect{}, &DC, false, false, false, false, false, nullptr);
  // The rectangle covers columns 5 to 54. Widening it to 55 on the way to the style must not let
  // column 55 be painted.
  EXPECT_EQ(Image.pixel(4, 20), 0xFF00FF00u);
  EXPECT_EQ(Image.pixel(55, 20), 0xFF00FF00u);
  EXPECT_NE(Image.pixel(30, 20), 0xFF00FF00u);
}
