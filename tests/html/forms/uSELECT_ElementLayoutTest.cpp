// The SELECT and its options as boxes and pictures, in the box font (every glyph a
// black box of the font's average width).
#include <gtest/gtest.h>

#include "RenderedPage.h"
#include "html/document/uDocument.h"
#include "html/forms/uOPTGROUP_Element.h"
#include "html/forms/uOPTION_Element.h"
#include "html/forms/uSELECT_Element.h"
#include "html/forms/uSelectPopup.h"
#include "html/forms/uThemedControlFaces.h"
#include "html/layout/uScrollBarInfo.h"
#include "html/layout/uTextInfo.h"
#include "platform/gfx/Colors.h"
#include "support/SystemColorsGuard.h"

namespace {
template <class T>
T& Element(const TRenderedPage& aPage, const char* aId) {
  auto* const element = dynamic_cast<T*>(aPage.ById(QString::fromLatin1(aId)));
  EXPECT_NE(element, nullptr) << aId;
  return *element;
}

quint32 HighlightRgb() {
  const quint32 c = gfx::GetSysColor(gfx::COLOR_HIGHLIGHT);
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// The faces of a themed look, recording the active flag of each selected row.
class TRecordingFaces final : public IThemedControlFaces {
 public:
  void DrawEditBkg(const TRect&, const TRect&, gfx::HDC, bool, bool, bool, bool, int) override {}
  int DrawComboBoxBkg(const TRect& aRect, const TRect&, gfx::HDC, bool, bool, bool, bool, bool, int aWidth) override {
    return aRect.Right - aWidth + 1;
  }
  void DrawComboBoxBtnBkg(const TRect&, const TRect&, gfx::HDC, bool, bool, bool, bool, bool) override {}
  void DrawListBoxBkg(const TRect&, const TRect&, gfx::HDC, bool, bool, bool, bool, bool) override {}
  void DrawListBoxItemBkg(const TRect&, const TRect&, gfx::HDC, bool, bool IsActive) override {
    Active << IsActive;
  }
  QList<bool> Active;
};
}  // namespace

TEST(SelectLayout, OptionTextsAndTheIntrinsicSize) {
  const TRenderedPage page(QStringLiteral(
      "<select id=label><option id=short label=Short>Long option text<option id=blank label=' '> Content </select>"
      "<select id=group multiple><optgroup id=g label=Group><option id=in>abcd</optgroup><option id=out>abcd"
      "</select>"
      "<select id=caps><option id=small style='font-variant:small-caps'>mixed<option id=upper "
      "style='text-transform:uppercase'>mixed</select>"
      "<select id=four size=4><option>a<option>b<option>c<option>d<option>e<option>f</select>"
      "<option id=stray>stray</option>"));
  const auto& shortLabel = Element<TOPTION_Element>(page, "short");
  EXPECT_EQ(shortLabel.TextString(), "Short");
  EXPECT_EQ(Element<TOPTION_Element>(page, "blank").TextString(), "Content");
  EXPECT_EQ(Element<TOPTION_Element>(page, "small").TextString(), "MIXED");
  EXPECT_EQ(Element<TOPTION_Element>(page, "upper").TextString(), "MIXED");
  EXPECT_EQ(Element<TOPTION_Element>(page, "stray").TextString(), "stray");

  // Widest text: "Content" (7) over "Short" (5); an option in a group counts 20
  // more, its group's label does not.
  const auto& label = Element<TSELECT_Element>(page, "label");
  const float glyph = shortLabel.TextInfo->AvgCharWidth;
  EXPECT_FLOAT_EQ(label.FText_Width, 7.0f * glyph);
  const auto& group = Element<TSELECT_Element>(page, "group");
  EXPECT_FLOAT_EQ(group.FText_Width, std::max(4.0f * glyph + 20.0f, 5.0f * Element<TOPTGROUP_Element>(page, "g").TextInfo->AvgCharWidth));

  // Automatic sizes: text + 6 + bar + edges wide; all rows, four rows, or a line + 2.
  const float bar = static_cast<float>(page.Document().ScrollBarControlData_refr.Size.width());
  for (const char* id : {"label", "group", "four"}) {
    const auto& select = Element<TSELECT_Element>(page, id);
    const TComputedStyleRecord& c = select.Style->Computed;
    const TUsedStyleRecord& u = select.Style->Used;
    const float edgesX = u.padding_left.Value + u.padding_right.Value + c.border_left_width.Value +
                         c.border_right_width.Value;
    const float edgesY = u.padding_top.Value + u.padding_bottom.Value + c.border_top_width.Value +
                         c.border_bottom_width.Value;
    EXPECT_FLOAT_EQ(u.width.Value, select.FText_Width + 6.0f + bar + edgesX) << id;
    const float line = select.GetTextLineHeight();
    const float rows = select.IsListBox() ? (select.FSize > 0 ? select.FSize : select.FRowCount) * line : line + 2.0f;
    EXPECT_FLOAT_EQ(u.height.Value, rows + edgesY) << id;
  }
  EXPECT_EQ(group.FRowCount, 3);
  EXPECT_EQ(Element<TSELECT_Element>(page, "four").FRowCount, 6);
}

TEST(SelectLayout, DisplayAndThePopupCorner) {
  const TRenderedPage page(QStringLiteral(
      "<p style='margin:0'>x<select id=inl style='display:inline;margin:3px 0 0 5px'><option>a</select>"
      "<select id=blk style='display:block'><option>a</select>"
      "<select id=gone style='display:none' name=g><option selected>a</select></p>"));
  EXPECT_TRUE(Element<TSELECT_Element>(page, "inl").Style->FCo_IsInLineBlock);
  EXPECT_TRUE(Element<TSELECT_Element>(page, "blk").Style->FCo_IsBlockNode);
  EXPECT_TRUE(Element<TSELECT_Element>(page, "gone").Style->FSp_Ignore);
  EXPECT_EQ(page.Document().FControls->IndexOf(&Element<TSELECT_Element>(page, "gone")), -1);
  EXPECT_GE(page.Document().FControls->IndexOf(&Element<TSELECT_Element>(page, "inl")), 0);
  // The menu opens at the bottom-left corner of the border box.
  const auto& inl = Element<TSELECT_Element>(page, "inl");
  const TRect border = inl.GetFinalBorderRect();
  const TPoint corner = SelectPopupPoint(inl);
  EXPECT_EQ(corner.X, border.Left);
  EXPECT_EQ(corner.Y, border.Bottom + 1);
}

// Once styled, a SELECT stands outside its line's placement links: the texts around
// it are joined to each other.
TEST(SelectLayout, LeavesThePlacementLinksOfItsLine) {
  const TRenderedPage page(QStringLiteral("<p id=p>a <select id=s><option>one</select>b</p>"));
  const auto& select = Element<TSELECT_Element>(page, "s");
  EXPECT_EQ(select.FPrevInLinePosSibling, nullptr);
  EXPECT_EQ(select.FNextInLinePosSibling, nullptr);
  auto* const before = dynamic_cast<TNodeExt*>(page.ById(QStringLiteral("p"))->firstChild());
  ASSERT_NE(before, nullptr);
  auto* const after = dynamic_cast<TNodeExt*>(select.nextSibling());
  EXPECT_EQ(before->FNextInLinePosSibling, after);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->FPrevInLinePosSibling, before);
}

TEST(SelectDrawing, RowsHighlightAndTheDropDownText) {
  const TRenderedPage page(QStringLiteral(
      "<select id=list size=3 style='margin:0'><option>r0<option>r1<option selected>r2<option>r3<option>r4</select>"
      "<br><select id=clear style='color:transparent'><option>text</select>"
      "<br><select id=narrow style='width:40px'><option>long long text</select>"));
  auto& list = Element<TSELECT_Element>(page, "list");
  ASSERT_TRUE(list.GetCanScrollVert());
  // Scrolled by two rows, the third row (selected, highlighted) is the top one.
  list.FScrollBarInfo->SetScrollBarVertPos(2.0f * list.GetTextLineHeight());
  const QImage image = page.Image(true);
  const TRect contents = list.GetFinalContentsRect();
  EXPECT_EQ(image.pixel(contents.Right - 1, contents.Top + 1) & 0xFFFFFFu, HighlightRgb());
  const int rowHeight = static_cast<int>(list.GetTextLineHeight());
  EXPECT_NE(image.pixel(contents.Right - 1, contents.Top + rowHeight + 1) & 0xFFFFFFu, HighlightRgb());

  // A transparent text colour leaves box and button; a narrow box cuts its text 3
  // pixels before the button.
  const auto dark = [&image](const TRect& aRect) {
    int count = 0;
    for (int y = aRect.Top; y <= aRect.Bottom; ++y)
      for (int x = aRect.Left; x <= aRect.Right; ++x)
        if ((image.pixel(x, y) & 0xFFFFFFu) == 0) ++count;
    return count;
  };
  const auto textArea = [](const TSELECT_Element& aSelect) {
    const TRect r = aSelect.GetFinalContentsRect();
    const int bar = static_cast<int>(aSelect.OwnerDoc()->ScrollBarControlData_modf.Size.width());
    return TRect{r.Left, r.Top, r.Right - bar, r.Bottom};
  };
  EXPECT_EQ(dark(textArea(Element<TSELECT_Element>(page, "clear"))), 0);
  const auto& narrow = Element<TSELECT_Element>(page, "narrow");
  const TRect text = textArea(narrow);
  EXPECT_GT(dark(text), 0);
  EXPECT_EQ(dark({text.Right - 1, text.Top, text.Right, text.Bottom}), 0);
}

TEST(SelectDrawing, ThemedRowsOfAnUnfocusedListAreInactive) {
  const TSystemColorsGuard systemColors;
  const auto faces = std::make_shared<TRecordingFaces>();
  SetThemedControlFaces(faces);
  const TRenderedPage page(QStringLiteral("<select id=l size=3><option selected>a<option>b</select>"));
  page.Document().FUseThemes = true;
  auto& list = Element<TSELECT_Element>(page, "l");
  faces->Active.clear();
  (void)page.Image(true);
  list.FFocused = true;
  (void)page.Image(true);
  SetThemedControlFaces(nullptr);
  EXPECT_EQ(faces->Active, (QList<bool>{false, true}));
}

TEST(SelectDrawing, FocusRectangleOfADropDown) {
  const TSystemColorsGuard systemColors;
  const TRenderedPage page(QStringLiteral("<select id=d><option>abc</select>"));
  auto& drop = Element<TSELECT_Element>(page, "d");
  const TRect contents = drop.GetFinalContentsRect();
  // The left column of the frame, one pixel inside the content box.
  const auto column = [&](const QImage& aImage) {
    QList<quint32> pixels;
    for (int y = contents.Top + 1; y < contents.Bottom; ++y) pixels << (aImage.pixel(contents.Left + 1, y) & 0xFFFFFFu);
    return pixels;
  };
  const QList<quint32> unfocused = column(page.Image(true));
  drop.FFocused = true;
  const QList<quint32> focused = column(page.Image(true));
  EXPECT_NE(focused, unfocused);
  // With themes the themed face draws the frame: the classic one is not added.
  const auto faces = std::make_shared<TRecordingFaces>();
  SetThemedControlFaces(faces);
  page.Document().FUseThemes = true;
  EXPECT_EQ(column(page.Image(true)), unfocused);
  SetThemedControlFaces(nullptr);
}
