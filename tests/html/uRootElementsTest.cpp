// The root elements' legacy attributes: page margins, colours and link colours of
// BODY, and the fixed rules of HTML and BODY, on pages run through the layout
// harness.
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uBODY_Element.h"
#include "html/elements/uHTML_Element.h"
#include "html/layout/uScrollBarInfo.h"
#include "uLayoutDump.h"

namespace {

class RootElements : public testing::Test {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    RegisterCSSReaders();
  }

  // A loose page without a style sheet: BODY's margins come from its own rules.
  TBODY_Element& Body(const QString& aAttributes) {
    FDocument = MakeLayoutDocument(
        QStringLiteral("<html><body ") + aAttributes + QStringLiteral("><div>x</div></body></html>"),
        TLayoutDumpOptions());
    auto* const body = dynamic_cast<TBODY_Element*>(FindElement(*FDocument, QStringLiteral("body")));
    EXPECT_NE(body, nullptr);
    return *body;
  }

  std::unique_ptr<TDocument> FDocument;
};

struct TMarginCase {
  const char* Attributes;
  float Horizontal;
  float Vertical;
};

TEST_F(RootElements, BodyMarginAttributesTakePlainNumbersOnly) {
  const TMarginCase cases[] = {
      {"", 8, 8},
      {"leftmargin=0 topmargin=0", 0, 0},
      {"leftmargin=10px topmargin=10px", 8, 8},
      {"leftmargin=5% topmargin=1em", 8, 8},
      {"marginwidth=-5 marginheight=-1", 8, 8},
      {"marginwidth=12 marginheight=3", 12, 3},
      {"marginwidth=' 4 '", 4, 8},
  };
  for (const TMarginCase& c : cases) {
    const TUsedStyleRecord& used = Body(QString::fromLatin1(c.Attributes)).Style->Used;
    EXPECT_FLOAT_EQ(used.margin_left.Value, c.Horizontal) << c.Attributes;
    EXPECT_FLOAT_EQ(used.margin_right.Value, c.Horizontal) << c.Attributes;
    EXPECT_FLOAT_EQ(used.margin_top.Value, c.Vertical) << c.Attributes;
    EXPECT_FLOAT_EQ(used.margin_bottom.Value, c.Vertical) << c.Attributes;
  }
}

TEST_F(RootElements, BodyColoursAndLinkColour) {
  struct TLinkCase {
    const char* Attributes;
    bool Default;
    TColor Color;
  };
  const TLinkCase cases[] = {{"", true, 0}, {"link=nocolour", true, 0}, {"link=' '", true, 0},
                             {"link=#00ff00", false, 0x00FF00}};
  for (const TLinkCase& c : cases) {
    const TColor link = Body(QString::fromLatin1(c.Attributes)).FLinkColor;
    EXPECT_EQ(link, c.Default ? FDocument->FDefaultLinkColor : c.Color) << c.Attributes;
  }
  // The active and visited colours follow their own attributes the same way.
  const TBODY_Element& fallback = Body(QStringLiteral("link=red alink=nocolour vlink=' '"));
  EXPECT_EQ(fallback.FLinkColor, TColor(0x0000FF));
  EXPECT_EQ(fallback.FActiveLinkColor, FDocument->FDefaultActiveLinkColor);
  EXPECT_EQ(fallback.FVisitedLinkColor, FDocument->FDefaultVisitedLinkColor);
  const TBODY_Element& links = Body(QStringLiteral("alink=#010203 vlink=#800080"));
  EXPECT_EQ(links.FLinkColor, FDocument->FDefaultLinkColor);
  EXPECT_EQ(links.FActiveLinkColor, TColor(0x030201));
  EXPECT_EQ(links.FVisitedLinkColor, TColor(0x800080));
  QStringList names;
  QStringList values;
  links.GetAllPropertiesAsText(names, values);
  ASSERT_GE(names.size(), 3);
  ASSERT_EQ(names.size(), values.size());
  EXPECT_EQ(names.mid(names.size() - 3),
            (QStringList{QStringLiteral("link"), QStringLiteral("ActiveLink"), QStringLiteral("VisitedLink")}));
  EXPECT_EQ(values.mid(values.size() - 3),
            (QStringList{QStringLiteral("blue"), QStringLiteral("rgb(1, 2, 3)"), QStringLiteral("purple")}));
  const TBODY_Element& coloured = Body(QStringLiteral("text=#102030 bgcolor=#405060"));
  EXPECT_EQ(coloured.Style->Computed.color.Value, TColor(0x302010));
  EXPECT_EQ(coloured.Style->Used.background_color.Value, TColor(0x605040));
}

// The HTML element is a static block whatever the page says.
TEST_F(RootElements, HtmlStaysAStaticBlock) {
  FDocument = MakeLayoutDocument(
      QStringLiteral("<!DOCTYPE html><html style='float:left;position:absolute;display:inline'><body>x</body></html>"),
      TLayoutDumpOptions());
  const TStyle& style = *FDocument->HTMLNode()->Style;
  EXPECT_EQ(style.Computed.css_float, kFloatNone);
  EXPECT_EQ(style.Computed.position, kPositionStatic);
  EXPECT_TRUE(style.FCo_IsBlockNode);
}

// The view port takes each direction's overflow from HTML when it is not visible,
// else from BODY, else scrolls as auto; the root it took the value from gives up
// that bar.
TEST_F(RootElements, ViewPortTakesOverflowFromTheRoots) {
  struct TCase {
    const char* HtmlStyle;
    const char* BodyStyle;
    quint8 X;
    quint8 Y;
    bool HtmlOwnsX;
    bool HtmlOwnsY;
    bool BodyOwnsX;
    bool BodyOwnsY;
  };
  const TCase cases[] = {
      {"", "", kOverflowAuto, kOverflowAuto, true, true, true, true},
      {"overflow:hidden", "overflow:scroll", kOverflowHidden, kOverflowHidden, false, false, true, true},
      {"", "overflow:scroll", kOverflowScroll, kOverflowScroll, true, true, false, false},
      {"overflow-y:scroll", "overflow-x:hidden", kOverflowHidden, kOverflowScroll, true, false, false, true},
  };
  for (const TCase& c : cases) {
    FDocument = MakeLayoutDocument(QStringLiteral("<!DOCTYPE html><html style='%1'><body style='%2'>x</body></html>")
                                       .arg(QString::fromLatin1(c.HtmlStyle), QString::fromLatin1(c.BodyStyle)),
                                   TLayoutDumpOptions());
    FDocument->CalculateViewPortOverflow();
    const QString name =
        QStringLiteral("%1 / %2").arg(QString::fromLatin1(c.HtmlStyle), QString::fromLatin1(c.BodyStyle));
    EXPECT_EQ(FDocument->Style->Used.overflow_x, c.X) << name.toStdString();
    EXPECT_EQ(FDocument->Style->Used.overflow_y, c.Y) << name.toStdString();
    const auto* const html = dynamic_cast<const TDocRoot_Element*>(FDocument->HTMLNode());
    const auto* const body = dynamic_cast<const TDocRoot_Element*>(FDocument->BODYNode());
    ASSERT_NE(html, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(html->FOwnsHorzScrollBar, c.HtmlOwnsX) << name.toStdString();
    EXPECT_EQ(html->FOwnsVertScrollBar, c.HtmlOwnsY) << name.toStdString();
    EXPECT_EQ(body->FOwnsHorzScrollBar, c.BodyOwnsX) << name.toStdString();
    EXPECT_EQ(body->FOwnsVertScrollBar, c.BodyOwnsY) << name.toStdString();
  }
}

// A root scrolls only through the bars it owns.
TEST_F(RootElements, RootScrollsOnlyThroughItsOwnBars) {
  FDocument = MakeLayoutDocument(
      QStringLiteral("<!DOCTYPE html><html style='overflow-y:hidden'><body>x</body></html>"), TLayoutDumpOptions());
  FDocument->ScrollBarControlData_refr.Size = QSizeF(16, 16);
  FDocument->CalculateViewPortOverflow();
  auto* const html = dynamic_cast<TDocRoot_Element*>(FDocument->HTMLNode());
  ASSERT_NE(html, nullptr);
  ASSERT_TRUE(html->CreateScrollBarInfo());
  html->FScrollBarInfo->UpdateScrollBars(1000, 1000, 400, 250);
  ASSERT_TRUE(html->FScrollBarInfo->HasScrollBarBoth());
  EXPECT_FALSE(html->GetCanScrollVert());
  EXPECT_TRUE(html->GetCanScrollHorz());
  EXPECT_TRUE(html->GetCanScroll());
  EXPECT_FALSE(html->GetCanScrollBoth());
  html->FOwnsHorzScrollBar = false;
  EXPECT_FALSE(html->GetCanScroll());
  EXPECT_FALSE(html->GetCanScrollHorz());
}

// The root's style resolves against its enclosure, the document's children's
// rectangle (the view port), and only a printed page clips it.
TEST_F(RootElements, HtmlStyleAgainstTheViewPort) {
  FDocument = MakeLayoutDocument(
      QStringLiteral("<!DOCTYPE html><html style='margin:5% 0 0 10%;padding-left:1%;font-size:16px'>"
                     "<body>x</body></html>"),
      TLayoutDumpOptions());
  auto* const html = dynamic_cast<THTML_Element*>(FDocument->HTMLNode());
  ASSERT_NE(html, nullptr);
  const TUsedStyleRecord& used = html->Style->Used;
  // Percentages of margins and paddings take the width, also the top one.
  EXPECT_FLOAT_EQ(used.margin_left.Value, 80);
  EXPECT_FLOAT_EQ(used.margin_top.Value, 40);
  EXPECT_FLOAT_EQ(used.padding_left.Value, 8);
  EXPECT_TRUE(html->CoordOrigInfo);
  EXPECT_FLOAT_EQ(html->LineBoxHeight, 16);
  EXPECT_FALSE(html->HasStatus(TNodeExt::ISCLIPPED));
  // A narrower view port resolves them again.
  FDocument->ChildrenEncl.width = 400;
  html->CalculateStyles();
  EXPECT_FLOAT_EQ(html->Enclosure.width, 400);
  EXPECT_FLOAT_EQ(html->Style->Used.margin_left.Value, 40);
  FDocument->SetIsPrinting(true);
  html->CalculateStyles();
  EXPECT_TRUE(html->HasStatus(TNodeExt::ISCLIPPED));
  FDocument->SetIsPrinting(false);
}

// The root's children start an in-line chain of their own and the root joins none:
// the caller's cursor comes back as it went in. Its generated boxes are made.
TEST_F(RootElements, HtmlRuleSelectionKeepsTheCallersChain) {
  FDocument = MakeLayoutDocument(
      QStringLiteral("<!DOCTYPE html><html><head><style>html::before { content: 'a' } "
                     "body { display: inline }</style></head><body>x</body></html>"),
      TLayoutDumpOptions());
  TElement* const html = FDocument->HTMLNode();
  ASSERT_NE(html, nullptr);
  ASSERT_NE(html->firstChild(), nullptr);
  EXPECT_TRUE(html->firstChild()->Is_AUTO_TAG());
  auto* const body = dynamic_cast<TNodeExt*>(FDocument->BODYNode());
  ASSERT_NE(body, nullptr);
  FDocument->DestroyAutoNodes();
  html->ResetConfig_SelectRulesReRun();
  TNodeExt* cursor = body;
  html->SelectRules(cursor);
  EXPECT_EQ(cursor, body);
  ASSERT_NE(html->firstChild(), nullptr);
  EXPECT_TRUE(html->firstChild()->Is_AUTO_TAG());
}

// A page that asked to be processed again gives up its layout state down the tree;
// without the request the walk only passes through.
TEST_F(RootElements, HtmlReprocessesOnlyOnRequest) {
  FDocument = MakeLayoutDocument(
      QStringLiteral("<!DOCTYPE html><html><body><div id=d style='height:10px'></div></body></html>"),
      TLayoutDumpOptions());
  TElement* const html = FDocument->HTMLNode();
  TElement* const div = FindElementById(*FDocument, QStringLiteral("d"));
  ASSERT_NE(html, nullptr);
  ASSERT_NE(div, nullptr);
  ASSERT_FLOAT_EQ(div->Enclosure.width, 784);
  div->SetStatus(TNodeExt::RECALCULATE, false);
  html->ReprocessChildren();
  EXPECT_FLOAT_EQ(div->Enclosure.width, 784);
  EXPECT_FALSE(div->HasStatus(TNodeExt::RECALCULATE));
  html->SetStatus(TNodeExt::REPROCESSCHILDREN, true);
  html->ReprocessChildren();
  // The minimum-width estimate that follows takes the boxes' enclosures again,
  // from the root's emptied rectangle.
  EXPECT_LE(div->Enclosure.width, 0);
  EXPECT_TRUE(div->HasStatus(TNodeExt::RECALCULATE));
  EXPECT_FLOAT_EQ(html->ChildrenEncl.width, 0);
}

TEST_F(RootElements, HtmlVersionAndNamespaceAttributes) {
  FDocument = MakeLayoutDocument(
      QStringLiteral("<html version=' -//W3C&amp;x ' xmlns='  http://www.w3.org/1999/xhtml '><body>x</body></html>"),
      TLayoutDumpOptions());
  const auto* const html = dynamic_cast<const THTML_Element*>(FDocument->HTMLNode());
  ASSERT_NE(html, nullptr);
  EXPECT_EQ(html->GetAttrib_VERSION(), QStringLiteral("-//W3C&x"));
  EXPECT_EQ(html->GetAttrib_XMLNS(), QStringLiteral("http://www.w3.org/1999/xhtml"));
  EXPECT_FALSE(html->HasStatus(TNodeExt::DOUBLEPASS));
}

}  // namespace
