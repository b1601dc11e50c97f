// Field sets and legends on rendered pages: the group box's groove, the gap the
// legend leaves in the top edge, which legend is the caption, and where it goes.
#include <gtest/gtest.h>

#include "FormPage.h"
#include "html/forms/uFIELDSET_Element.h"
#include "html/forms/uLEGEND_Element.h"

namespace {

TFIELDSET_Element* FieldSet(const TRenderedPage& aPage, const char* aId) {
  return dynamic_cast<TFIELDSET_Element*>(aPage.ById(QString::fromLatin1(aId)));
}

constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kRed = 0xFF0000;

TEST(FieldSet, WithoutLegendAPlainGrooveAllRound) {
  const TRenderedPage page(QStringLiteral("<fieldset id=f style=\"width:100px;height:40px\">x</fieldset>"));
  const TFIELDSET_Element* const set = FieldSet(page, "f");
  ASSERT_NE(set, nullptr);
  const TComputedStyleRecord& c = set->Style->Computed;
  for (const quint8 style : {c.border_style_top, c.border_style_right, c.border_style_bottom, c.border_style_left})
    EXPECT_EQ(style, 6);  // groove
  EXPECT_EQ(c.border_color_top.Value, 0xC8D0D4u);
  EXPECT_EQ(set->Style->Actual.border_top_width, 2);
  EXPECT_EQ(set->LegendNode(), nullptr);
  // The whole top edge is drawn.
  const TRect r = set->FieldSetBorderRect();
  EXPECT_EQ(r, set->GetFinalBorderRect());
  EXPECT_EQ(page.Count(kWhite, r.Left, r.Top, r.Right, r.Top), 0);
}

TEST(FieldSet, TheLegendOpensTheTopEdgeAndTheBoxStartsAtItsMiddle) {
  // Legends without text, so that nothing but the box is painted on its middle row.
  // (Field sets start coordinate systems of their own, and such boxes take their
  // height from their style here: the pages give them one.)
  const QString legend = QStringLiteral("<legend id=l style=\"width:40px;height:20px\"></legend>");
  const TRenderedPage page(QStringLiteral("<fieldset id=f style=\"width:200px;height:60px;background-color:red\">%1</fieldset>"
                                          "<fieldset id=g style=\"width:200px;height:60px\"><div id=d style=\"height:20px\">"
                                          "</div></fieldset>")
                               .arg(legend));
  const TFIELDSET_Element* const set = FieldSet(page, "f");
  const TElement* const caption = page.ById(QStringLiteral("l"));
  ASSERT_EQ(set->LegendNode(), caption);
  const TRect box = set->FieldSetBorderRect();
  const TRect l = caption->GetFinalBorderRect();
  EXPECT_EQ(box.Top, l.Top + 10);
  // Above the middle nothing of the box is painted; from it down the background is.
  EXPECT_EQ(page.Pixel(box.Left + 5, box.Top - 1), kWhite);
  EXPECT_EQ(page.Pixel(box.Left + 5, box.Top + 3), kRed);
  EXPECT_EQ(page.Pixel(l.Right + 8, box.Top + 6), kRed);
  // The top edge is open exactly over the legend's border box.
  EXPECT_EQ(page.Count(kRed, l.Left, box.Top, l.Right, box.Top), l.Right - l.Left + 1);
  EXPECT_NE(page.Pixel(l.Left - 1, box.Top), kRed);
  EXPECT_NE(page.Pixel(l.Right + 1, box.Top), kRed);
  // The legend moved up into the top padding, where a block of the same size
  // stays below it.
  const TElement* const block = page.ById(QStringLiteral("d"));
  const int padding = set->Style->Actual.padding_top;
  ASSERT_GT(padding, 0);
  // (The padding moved by is not rounded, its device height is: one pixel apart.)
  EXPECT_NEAR(l.Top - set->GetFinalBorderRect().Top,
              block->GetFinalBorderRect().Top - FieldSet(page, "g")->GetFinalBorderRect().Top - padding, 1);
}

TEST(FieldSet, OnlyTheFirstInFlowLegendIsTheCaption) {
  const TRenderedPage page(QStringLiteral(
      "<fieldset id=f><legend id=float style=\"float:left\">F</legend><legend id=one>One</legend>"
      "<legend id=two>Two</legend></fieldset>"));
  EXPECT_EQ(FieldSet(page, "f")->LegendNode(), page.ById(QStringLiteral("one")));
}

TEST(FieldSet, AlignRightPutsTheLegendAtTheEnd) {
  struct Row {
    const char* Align;
    bool Right;
    const char* Inspector;
  };
  const Row rows[] = {{"RIGHT", true, "right"}, {"left", false, "left"}, {"bottom", false, ""},
                      {"middle", false, ""}};
  const auto legendLeft = [](const char* aAlign, QString* aInspector) {
    const TRenderedPage page(QStringLiteral("<fieldset id=f style=\"width:300px\"><legend id=l align=%1 "
                                            "style=\"width:50px\">L</legend>x</fieldset>")
                                 .arg(QLatin1String(aAlign)));
    const TElement* const legend = page.ById(QStringLiteral("l"));
    if (aInspector != nullptr) {
      QStringList names;
      QStringList values;
      legend->GetAllPropertiesAsText(names, values);
      EXPECT_EQ(names.last(), QStringLiteral("Align"));
      *aInspector = values.last();
    }
    return legend->GetFinalBorderRect().Left;
  };
  const int normal = legendLeft("top", nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Align);
    QString inspector;
    const int left = legendLeft(row.Align, &inspector);
    // The 300px content less the legend's 50px and its 2px paddings.
    EXPECT_EQ(left - normal, row.Right ? 246 : 0);
    EXPECT_EQ(inspector, QString::fromLatin1(row.Inspector));
  }
}

TEST(FieldSet, WithoutTopPaddingTheLegendStaysWhereTheFlowPutIt) {
  const TRenderedPage page(QStringLiteral(
      "<fieldset id=f style=\"padding-top:0\"><legend id=l>L</legend>x</fieldset>"
      "<fieldset id=g style=\"padding-top:0\"><div id=d>L</div>x</fieldset>"));
  EXPECT_EQ(page.ById(QStringLiteral("l"))->GetFinalBorderRect().Top - FieldSet(page, "f")->GetFinalBorderRect().Top,
            page.ById(QStringLiteral("d"))->GetFinalBorderRect().Top - FieldSet(page, "g")->GetFinalBorderRect().Top);
}

}  // namespace
