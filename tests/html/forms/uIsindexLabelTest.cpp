// ISINDEX stays in the tree without a box; LABEL is an ordinary element whose only
// rule is the direction rule.
#include <gtest/gtest.h>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "StyledPage.h"
#include "html/css/uStyleKeywords.h"
#include "html/forms/uISINDEX_Element.h"
#include "html/forms/uLABEL_Element.h"
#include "uLayoutDump.h"

namespace {

TEST(TISINDEX_Element, RendersNothingAndLeavesNoGap) {
  EnsureBoxFont();
  const std::unique_ptr<TDocument> document = MakeLayoutDocument(
      QStringLiteral("<!DOCTYPE html><html><body style=\"margin:0\"><div id=a>x</div>"
                     "<isindex id=i prompt=\"Search:\" action=\"/find\"><div id=b>y</div></body></html>"),
      TLayoutDumpOptions());
  const TElement* const a = FindElementById(*document, QStringLiteral("a"));
  const TElement* const isindex = FindElementById(*document, QStringLiteral("i"));
  const TElement* const b = FindElementById(*document, QStringLiteral("b"));
  ASSERT_NE(isindex, nullptr);
  EXPECT_NE(dynamic_cast<const TISINDEX_Element*>(isindex), nullptr);
  EXPECT_TRUE(isindex->Style->FSp_Ignore);
  EXPECT_FLOAT_EQ(b->top, a->top + a->height);
}

TEST(TLABEL_Element, DirectionRuleOnlyForLtrAndRtl) {
  const TStyledPage page = StylePage(QStringLiteral(
      "<div dir=rtl><label id=rtl dir=\" rtl \">a</label><label id=word dir=sideways>b</label></div>"
      "<label id=plain for=\" field \" accesskey=\" k \">c</label>"));
  EXPECT_EQ(page.Computed(QStringLiteral("rtl")).direction, kDirectionRtl);
  // No rule of its own: the word leaves the inherited direction alone.
  EXPECT_EQ(page.Computed(QStringLiteral("word")).direction, kDirectionRtl);
  const auto* const label = dynamic_cast<const TLABEL_Element*>(page.ById(QStringLiteral("plain")));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetAttrib_FOR(), QStringLiteral("field"));
  EXPECT_EQ(label->GetAttrib_ACCESSKEY(), QStringLiteral("k"));
  EXPECT_EQ(page.Computed(QStringLiteral("plain")).direction, kDirectionLtr);
}

}  // namespace
