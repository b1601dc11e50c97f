// Line boxes: the font key, line-height, the strut, vertical-align and the raise of
// sub and super content.
#include <gtest/gtest.h>

#include <memory>

#include "StyledPage.h"
#include "html/css/uCSSValueTypes.h"
#include "html/layout/uNodeExt.h"
#include "html/layout/uTextInfo.h"
#include "html/layout/uTextInfoList.h"

namespace {
// A font of ascent 10, descent 3 and no leading.
std::unique_ptr<TTextInfo> Font(float aAscent = 10, float aDescent = 3, float aUpper = 0, float aLower = 0) {
  // Height covers ascent and descent only, 10 + 3 = 13 by default. The external leading is kept
  // apart and summed in ExternalLeading, so a test can tell which of the two a line box takes its
  // size from. Nodes are given a plain pointer to this font, so the caller has to hold the
  // returned owner while they use it.
  auto font = std::make_unique<TTextInfo>();
  font->Ascent = aAscent;
  font->Descent = aDescent;
  font->Height = aAscent + aDescent;
  font->UpperExternalLeading = aUpper;
  font->LowerExternalLeading = aLower;
  font->ExternalLeading = aUpper + aLower;
  return font;
}

void SetLineHeight(TNodeExt& aNode, float aValue) {
  aNode.Style->Used.line_height = {aValue, kValueTypePx};
}
}  // namespace

// Pins how a computed style becomes a font key. The size is rounded to whole pixels and never
// falls below 1: 12.5 gives 13, 12.49 gives 12, and both 0.4 and 0 give 1. Weight and slant shrink
// to a yes or no each: 600 and above or bolder is bold, 500 and lighter are not, and oblique
// counts as italic.
TEST(LineBox, FontKey) {
  struct Row {
    float size;
    quint8 weight;
    quint8 slant;
    qint32 keySize;
    bool bold;
    bool italic;
  };
  const Row rows[] = {
      {0.4f, kFontWeightNormal, kFontStyleNormal, 1, false, false},
      {0.0f, kFontWeightNormal, kFontStyleNormal, 1, false, false},
      {12.5f, kFontWeightNormal, kFontStyleItalic, 13, false, true},
      {12.49f, kFontWeightBold, kFontStyleOblique, 12, true, true},
      {16, kFontWeight100 + 4, kFontStyleNormal, 16, false, false},  // 500
      {16, kFontWeight100 + 5, kFontStyleNormal, 16, true, false},   // 600
      {16, kFontWeight900, kFontStyleNormal, 16, true, false},
      {16, kFontWeightBolder, kFontStyleNormal, 16, true, false},
      {16, kFontWeightLighter, kFontStyleNormal, 16, false, false},
  };
  for (const Row& row : rows) {
    TStyle style;
    style.Computed.font_family = 3;
    style.Computed.font_size.Value = row.size;
    style.Computed.font_weight = row.weight;
    style.Computed.font_style = row.slant;
    const TTextInfoRecord key = TextInfoRecordOf(style);
    // The index in the key is one less than the style's family number, here 3 - 1.
    EXPECT_EQ(key.FontNameIdx, 2);
    EXPECT_EQ(key.FontSize, row.keySize) << row.size;
    EXPECT_EQ(key.FontWeight, row.bold) << int(row.weight);
    EXPECT_EQ(key.FontStyle, row.italic) << int(row.slant);
  }
}

// The difference between line-height and the font's own height, leading included, is spread above
// and below the text. The four parts of the line box then add up to the line-height again, except
// where the difference is too small to count.
TEST(LineBox, LineHeight) {
  struct Row {
    const char* what;
    float ascent, descent, upper, lower;
    float lineHeight;
    float halfLeading, height, lineAscent, lineDescent, lineUpper, lineLower;
  };
  // For 20 over a font of 13 the difference is 7: 3 goes above (10 + 3 = 13) and the remaining 4
  // below (3 + 4 = 7). With leading, 21 - (8 + 2 + 2 + 2) is again 7: the ascent takes 3, while
  // the 4 below are shared, 2 to the descent and 2 to the lower leading. For 6 the difference is
  // -7, halved towards zero to -3, so the descent ends at 3 - 4 = -1.
  const Row rows[] = {
      {"equal within 0.015", 10, 3, 0, 0, 13.01f, 0, 13, 10, 3, 0, 0},
      {"7 more: 3 above, 4 below", 10, 3, 0, 0, 20, 3, 20, 13, 7, 0, 0},
      {"7 more, split with the leading", 8, 2, 2, 2, 21, 3, 21, 11, 4, 2, 4},
      {"nothing above: all to the ascent", 0, 3, 0, 0, 10, 3, 10, 3, 7, 0, 0},
      {"7 less", 10, 3, 0, 0, 6, -3, 6, 7, -1, 0, 0},
  };
  for (const Row& row : rows) {
    TNodeExt node(nullptr, QStringLiteral("n"));
    const auto font = Font(row.ascent, row.descent, row.upper, row.lower);
    node.TextInfo = font.get();
    SetLineHeight(node, row.lineHeight);
    node.ApplyTextInfoMetrics();
    EXPECT_EQ(node.HalfLeading, row.halfLeading) << row.what;
    EXPECT_FLOAT_EQ(node.LineBoxHeight, row.height) << row.what;
    EXPECT_EQ(node.LineBoxAscent, row.lineAscent) << row.what;
    EXPECT_EQ(node.LineBoxDescent, row.lineDescent) << row.what;
    EXPECT_EQ(node.LineBoxUpperExtLeading, row.lineUpper) << row.what;
    EXPECT_EQ(node.LineBoxLowerExtLeading, row.lineLower) << row.what;
  }
  // Normal line-height hands the font's line box down as an explicit height.
  TNodeExt node(nullptr, QStringLiteral("n"));
  // The font's full line box is 10 + 3 + 1 + 2 = 16, which is the value expected in the used
  // line-height below.
  const auto font = Font(10, 3, 1, 2);
  node.TextInfo = font.get();
  node.Style->Used.line_height = {0, kSpacingNormal};
  node.ApplyTextInfoMetrics();
  EXPECT_EQ(node.HalfLeading, 0);
  EXPECT_EQ(node.Style->Used.line_height.Value, 16);
}

// The minimum values act as a strut that can only enlarge a line box. The same minimums are put on
// each node, so whether they take effect depends on the document mode and on the list item around
// the span.
TEST(LineBox, StrutOnlyInStrictDocumentsOrListItems) {
  struct Row {
    const char* what;
    bool loose;
    const char* id;
    bool raised;
  };
  const Row rows[] = {
      {"strict", false, "plain", true},
      {"loose", true, "plain", false},
      {"loose, inside a list item", true, "item", true},
  };
  for (const Row& row : rows) {
    const TStyledPage page =
        StylePage(QStringLiteral("<p><span id=plain>a</span></p><ul><li style='display:list-item'><span id=item>b</span></li></ul>"),
                  row.loose);
    TNodeExt* const node = page.ById(QString::fromLatin1(row.id));
    ASSERT_NE(node, nullptr);
    // The parent block is linked by hand here, as are the font and the line-height, before the
    // metrics are applied to this single node.
    node->FParentBlockNode = static_cast<TNodeExt*>(node->parentNode());
    const auto font = Font();
    node->TextInfo = font.get();
    node->Style->FCo_IsInLineModifier = false;
    // A line-height of 13 equals the font's height, so it adds no leading of its own and every
    // change seen below comes from the minimums.
    SetLineHeight(*node, 13);
    // The ascent minimum lies 2 above the font's 10 and the lower leading minimum 1 above its 0.
    // Where the strut counts, the height therefore grows from 13 to 13 + 2 + 1 = 16, and
    // HalfLeading takes the 2 added above the text.
    node->LineBoxMinAscent = 12;
    node->LineBoxMinDescent = kUnsetLength;
    node->LineBoxMinUpperExtLeading = kUnsetLength;
    node->LineBoxMinLowerExtLeading = 1;
    node->ApplyTextInfoMetrics();
    EXPECT_EQ(node->LineBoxAscent, row.raised ? 12 : 10) << row.what;
    EXPECT_EQ(node->LineBoxLowerExtLeading, row.raised ? 1 : 0) << row.what;
    EXPECT_EQ(node->LineBoxHeight, row.raised ? 16 : 13) << row.what;
    EXPECT_EQ(node->HalfLeading, row.raised ? 2 : 0) << row.what;
    // Unset minimums changed nothing.
    EXPECT_EQ(node->LineBoxDescent, 3) << row.what;
    EXPECT_EQ(node->LineBoxUpperExtLeading, 0) << row.what;
  }
}

// Each row gives the baseline offset of a box 40 high. Text-top yields the ascent, 10; text-bottom
// 40 - 3 = 37; absolute middle half the height, 20. Baseline, top and sub leave the full height of
// 40.
TEST(LineBox, VerticalAlignOffsets) {
  struct Row {
    quint8 align;
    float offset;
  };
  const Row rows[] = {
      {kVerticalAlignTextTop, 10},           {kVerticalAlignTextBottom, 37},
      {kVerticalAlignMiddle, 22.5f},         {kVerticalAlignAbsMiddle, 20},
      {kVerticalAlignBaseline, 40},          {kVerticalAlignTop, 40},
      {kVerticalAlignSub, 40},               {kVerticalAlignBottom, 35},
  };
  for (const Row& row : rows) {
    TNodeExt node(nullptr, QStringLiteral("n"));
    node.height = 40;
    node.LineBoxAscent = 10;
    node.LineBoxDescent = 3;
    node.LineBoxLowerExtLeading = 2;
    node.Style->Computed.vertical_align.ValueType = row.align;
    // The cursor is empty, so no earlier node on the line is known. Bottom then uses the node's
    // own descent and lower leading: 40 - 3 - 2 = 35.
    TPrevNodeSet cursor;
    node.ApplyVerticalAlign(cursor);
    EXPECT_EQ(node.BaseLineOffset, row.offset) << int(row.align);
  }
  // Aligned bottom on a line whose lowest node reaches 8 below the baseline.
  TNodeExt node(nullptr, QStringLiteral("n"));
  node.height = 40;
  node.baseline = 30;
  node.lineID = 2;
  node.Style->Computed.vertical_align.ValueType = kVerticalAlignBottom;
  TNodeExt lowest(nullptr, QStringLiteral("low"));
  lowest.lineID = 2;
  lowest.top = 29;
  lowest.height = 10;
  TPrevNodeSet cursor;
  cursor.PrevSameLineIDMaxBottom = &lowest;
  node.ApplyVerticalAlign(cursor);
  EXPECT_EQ(node.BaseLineOffset, 32);
}

TEST(LineBox, SubInsideSuper) {
  const TStyledPage page =
      StylePage(QStringLiteral("<p id=p style='display:block'><sup id=sup style='vertical-align:super'>"
                                     "<sub id=sub style='vertical-align:sub'><i id=i>x</i></sub></sup><b id=b>y</b></p>"));
  auto* const sup = page.ById(QStringLiteral("sup"));
  auto* const sub = page.ById(QStringLiteral("sub"));
  auto* const inner = page.ById(QStringLiteral("i"));
  auto* const outside = page.ById(QStringLiteral("b"));
  ASSERT_EQ(sup->Style->Computed.vertical_align.ValueType, kVerticalAlignSuper);
  // The offsets are set by hand so that the sums are known. The status flag on the inner two nodes
  // tells them to add what their ancestors contribute: 5 - 3 = 2 for both, while the super element
  // has only its own 5.
  sup->SubSupBaseLineOffset = 5;
  sub->SubSupBaseLineOffset = -3;
  sub->SetStatus(TNodeExt::HASSUBSUPPARENT, true);
  inner->SetStatus(TNodeExt::HASSUBSUPPARENT, true);
  EXPECT_EQ(inner->AddedBaselineOffset_refr(), 2);
  EXPECT_EQ(sub->AddedBaselineOffset_refr(), 2);
  EXPECT_EQ(sup->AddedBaselineOffset_refr(), 5);
  // Relative to the super element: the sub offset only.
  EXPECT_EQ(sup->AddedBaselineOffset_refr(inner), -3);
  // The _orig form scales the same sum by the document's pixel ratio: 2 * 2 = 4.
  page.Document->FPPIRatio = 2;
  EXPECT_EQ(inner->AddedBaselineOffset_orig(), 4);
  // A raised node hands its baseline on less its raise; a node on the plain line
  // hands its own on to a node without a raise of its own against it.
  sup->baseline = 20;
  sup->GetRealBaseline(*outside);
  EXPECT_EQ(outside->baseline, 15);
  // Set back to 20, since the call above has just written 15 (20 - 5) here.
  outside->baseline = 20;
  TNodeExt* const p = page.ById(QStringLiteral("p"));
  p->baseline = 7;
  outside->GetRealBaseline(*p);
  EXPECT_EQ(p->baseline, 20);
}
