// The element's preparation of a layout pass: void inlines, collapse-through
// blocks, the double-pass decision, and the resets of the later passes.
#include <gtest/gtest.h>

#include "StyledPage.h"
#include "html/layout/uCoordOrigInfo.h"

namespace {
// The preparation stages up to the double-pass marks, from the HTML element.
void Prepare(const TStyledPage& aPage) {
  TElement* const html = aPage.Document->HTMLNode();
  html->SetAllIgnoredSpaces(true);
  html->SetIgnoredSpacesCollapseThrough();
}
}  // namespace

TEST(ElementPasses, VoidInlinesAndIgnoredInlines) {
  const TStyledPage page = StylePage(QStringLiteral(
      "<body><p id=p>"
      "<span id=padded style='padding-left:1px'></span>"
      "<span id=holder style='padding-left:1px'><span id=block style='display:inline-block'>x</span></span>"
      "<span id=bare></span>"
      "<span id=anchored><b id=hidden style='display:none'></b></span>"
      "</p></body>"));
  Prepare(page);
  const auto style = [&](const char* aId) -> const TStyle& { return page.Style(QString::fromLatin1(aId)); };
  EXPECT_TRUE(style("padded").Has(TStyle::VOIDINLINE));
  EXPECT_FALSE(style("padded").FSp_Ignore);
  EXPECT_FALSE(style("holder").Has(TStyle::VOIDINLINE));
  EXPECT_FALSE(style("holder").FSp_Ignore);
  EXPECT_FALSE(style("bare").Has(TStyle::VOIDINLINE));
  EXPECT_TRUE(style("bare").FSp_Ignore);
  // Element children that are all display none: kept, anchored at the top.
  EXPECT_FALSE(style("anchored").FSp_Ignore);
  EXPECT_TRUE(page.ById(QStringLiteral("anchored"))->HasStatus(TNodeExt::ANCHOREDTOP));
  EXPECT_FALSE(page.ById(QStringLiteral("holder"))->HasStatus(TNodeExt::ANCHOREDTOP));
}

TEST(ElementPasses, CollapseThroughBlocks) {
  const TStyledPage page = StylePage(QStringLiteral(
      "<body id=body style='display:block'><div id=origin style='position:absolute'>"
      "<div id=outer style='display:block'><div id=empty style='display:block'></div></div>"
      "<div id=bordered style='display:block;border-top:1px solid'></div></div></body>"));
  Prepare(page);
  const auto node = [&](const char* aId) { return page.ById(QString::fromLatin1(aId)); };
  EXPECT_TRUE(node("empty")->Style->Has(TStyle::COLLAPSETHROUGH));
  EXPECT_TRUE(node("outer")->Style->Has(TStyle::COLLAPSETHROUGH));
  EXPECT_FALSE(node("bordered")->Style->Has(TStyle::COLLAPSETHROUGH));
  EXPECT_TRUE(node("outer")->HasStatus(TNodeExt::HASCOLLAPSEDCHILDREN));
  ASSERT_TRUE(node("origin")->Style->FCo_IsCoordSystemOrigin);
  EXPECT_TRUE(node("origin")->HasStatus(TNodeExt::HASCOLLAPSEDCHILDREN));
  // Not beyond the first origin.
  EXPECT_FALSE(node("body")->HasStatus(TNodeExt::HASCOLLAPSEDCHILDREN));
  EXPECT_FALSE(node("empty")->HasStatus(TNodeExt::HASCOLLAPSEDCHILDREN));
}

TEST(ElementPasses, ShrinkToFitFloatsWithContentAreDoublePass) {
  const TStyledPage page = StylePage(QStringLiteral(
      "<body><div id=text style='float:left'><b>text</b></div><div id=empty style='float:left'></div>"
      "<div id=wide style='float:left;width:100px'><b>text</b></div>"
      "<div id=open style='display:block;width:50%'><div id=inner style='display:block;width:50%'>x</div></div>"
      "</body>"));
  Prepare(page);
  const auto node = [&](const char* aId) { return page.ById(QString::fromLatin1(aId)); };
  EXPECT_TRUE(node("text")->HasStatus(TNodeExt::DOUBLEPASS));
  EXPECT_FALSE(node("empty")->HasStatus(TNodeExt::DOUBLEPASS));
  EXPECT_FALSE(node("wide")->HasStatus(TNodeExt::DOUBLEPASS));
  // Inside the float, a fixed-width float's content sees a fixed width.
  EXPECT_TRUE(node("wide")->firstChild() != nullptr);
  EXPECT_TRUE(static_cast<TNodeExt*>(node("wide")->firstChild())->HasStatus(TNodeExt::HASFIXEDWIDTHPARENT));
  EXPECT_TRUE(static_cast<TNodeExt*>(node("text")->firstChild())->HasStatus(TNodeExt::HASDOUBLEPASSPARENT));
  EXPECT_FALSE(node("inner")->HasStatus(TNodeExt::DOUBLEPASS));
}

TEST(ElementPasses, ResetsOfTheLaterPasses) {
  const TStyledPage page = StylePage(QStringLiteral(
      "<body><div id=float style='float:left'><div id=child>x</div></div>"
      "<div id=abs style='position:absolute'>y</div></body>"));
  TElement* const floated = page.ById(QStringLiteral("float"));
  TElement* const child = page.ById(QStringLiteral("child"));
  TElement* const absolute = page.ById(QStringLiteral("abs"));
  ASSERT_TRUE(floated->CoordOrigInfo);
  floated->CoordOrigInfo->AddLineIDNode(child);
  for (TElement* element : {floated, child, absolute}) {
    element->Status |= TNodeExt::RECALCULATE | TNodeExt::PROCESSED | TNodeExt::FIRSTNODEFOUND |
                       TNodeExt::HASCLEAREDCHILDREN | TNodeExt::CALCULATEDSIZE;
    element->width = 30;
    element->height = 20;
    element->ChildrenEncl = {1, 2, 3, 4};
    element->SubSupBaseLineOffset = 2;
  }
  // A resize resets what was laid out; the absolute box keeps its size as long as
  // it is not entered.
  absolute->SetStatus(TNodeExt::RECALCULATE, false);
  floated->SetDefaultValuesFormResize(true);
  EXPECT_EQ(floated->width, 0);
  EXPECT_FALSE(floated->HasStatus(TNodeExt::PROCESSED));
  EXPECT_FALSE(floated->HasStatus(TNodeExt::FIRSTNODEFOUND));
  EXPECT_EQ(floated->SubSupBaseLineOffset, 0);
  EXPECT_EQ(floated->ChildrenEncl.width, 0);
  EXPECT_FALSE(floated->CoordOrigInfo->LineIDList);
  EXPECT_EQ(child->width, 0);
  EXPECT_EQ(absolute->width, 30);
  EXPECT_FALSE(absolute->HasStatus(TNodeExt::PROCESSED));

  // The second pass of the double-pass float keeps its size (an origin) and resets
  // its content.
  floated->width = 40;
  child->width = 40;
  floated->SetStatus(TNodeExt::HASCLEAREDCHILDREN | TNodeExt::RECALCULATE | TNodeExt::DOUBLEPASS, true);
  child->SetStatus(TNodeExt::RECALCULATE, true);
  floated->SetDefaultValues2ndPass(true);
  EXPECT_EQ(floated->width, 40);
  EXPECT_FALSE(floated->HasStatus(TNodeExt::HASCLEAREDCHILDREN));
  EXPECT_EQ(child->width, 0);

  // A new selection frees what the element built for its layout.
  floated->ResetConfig();
  EXPECT_FALSE(floated->CoordOrigInfo);
  EXPECT_EQ(floated->ChildrenEncl.height, 0);
}
