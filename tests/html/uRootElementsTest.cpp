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
#include "html/elements/uBODY_Element.h"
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

}  // namespace
