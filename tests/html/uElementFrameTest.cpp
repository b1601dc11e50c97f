// The frame of the element classes: user-agent rules registered while a page is
// parsed (fixed ones by rule type, attribute ones shared by content), the direction
// rule, the link rule of A, the element of an unlisted tag and the RTF walk.
#include <gtest/gtest.h>

#include "CSSFixtures.h"
#include "StyledPage.h"
#include "foundation/uFontConstants.h"
#include "foundation/uTransferRecords.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uSelectionInfo.h"
#include "html/css/uCSSValueGrammars.h"
#include "html/elements/uB_Element.h"
#include "html/elements/uQ_Element.h"
#include "html/elements/uElementFactory.h"
#include "uStyleStages.h"

using namespace Qt::StringLiterals;

namespace {

// A B element whose attribute reading registers its fixed rule, as its class will:
// rule type 28, font-weight bolder. Counts its readings.
int gBoldReadings = 0;

class TTestB_Element : public TB_Element {
 public:
  using TB_Element::TB_Element;
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    ++gBoldReadings;
    SelectFixedUARule(SelectedRulesList, 28,
                      [](TCSSRule& aRule) { aRule.Properties.AddFontWeight(kFontWeightBolder, false); });
  }
};

// Stands the test class in for tag 7 while it lives.
class TTestBoldClass {
 public:
  TTestBoldClass() {
    gBoldReadings = 0;
    RegisterElementClass(7, [](TNode* aDocument) -> std::unique_ptr<TElement> {
      return std::make_unique<TTestB_Element>(aDocument);
    });
  }
  ~TTestBoldClass() { RegisterElementClass(7, nullptr); }
};

// The user-agent sheet's rules with their types.
struct TUARule {
  qint32 Index;
  qint32 Type;
  const TCSSRule* Rule;
};

// The rules of the page's body: every page's HTML, HEAD and BODY (implied when the
// text has none) register their own fixed rules, types 56, 54 and 25, which are left
// out here.
std::vector<TUARule> UARules(const TDocument& aDocument) {
  std::vector<TUARule> rules;
  const TRuleSearchManager& manager = *aDocument.RuleSearchManager();
  for (const TRuleSearchNode* child = manager.UANode()->firstChild(); child != nullptr; child = child->nextSibling()) {
    const auto* leaf = static_cast<const TUALeafRuleSearchNode*>(child);
    const qint32 type = leaf->RuleType();
    if (type != 54 && type != 56 && type != 25) rules.push_back({leaf->RuleIndex(), leaf->RuleType(), leaf->Rule()});
  }
  return rules;
}

const TFastList<TSelectedRule>& RulesOf(const TElement& aElement) { return aElement.SelectionInfo->SelectedNodeRules; }

// Q as its class will be: the quotation mark of ::before registered only (rule type
// 93), for the selection walk to find.
class TTestQ_Element : public TQ_Element {
 public:
  using TQ_Element::TQ_Element;
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    RegisterFixedUARule(
        93, [](TCSSRule& aRule) { aRule.Properties.AddContent(u"\""_s, kContentOpenQuote, false); },
        [](TCSSSelector& aSelector) { aSelector.Status |= TCSSSelector::slHasPseudo | TCSSSelector::slBefore; });
  }
};

TEST(ElementFrame, RegisteredOnlyRulesAreFoundByTheWalk) {
  RegisterElementClass(74, [](TNode* aDocument) -> std::unique_ptr<TElement> {
    return std::make_unique<TTestQ_Element>(aDocument);
  });
  const TStyledPage page = StylePage(u"<body><q id=a>one</q><q id=b>two</q></body>"_s);
  RegisterElementClass(74, nullptr);
  ASSERT_EQ(UARules(*page.Document).size(), 1u);
  for (const QString& id : {u"a"_s, u"b"_s}) {
    const TElement& quote = *page.ById(id);
    const TFastList<TSelectedRule>& list = RulesOf(quote);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(list[0]->FIsBefore);
    // Tag and pseudo-element, lowered into the user-agent band.
    EXPECT_EQ(list[0]->Score, 2 - 2097152);
    ASSERT_TRUE(quote.firstChild()->Is_AUTO_TAG());
    EXPECT_EQ(quote.firstChild()->firstChild()->nodeValue(), u"\""_s);
  }
}

TEST(ElementFrame, FixedRuleIsRegisteredOnceAndSharedByType) {
  const TTestBoldClass bold;
  const TStyledPage page = StylePage(u"<body><b id=one>x</b><b id=two>y</b></body>"_s);
  EXPECT_EQ(gBoldReadings, 2);
  const std::vector<TUARule> rules = UARules(*page.Document);
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0].Type, 28);
  for (const QString& id : {u"one"_s, u"two"_s}) {
    const TFastList<TSelectedRule>& list = RulesOf(*page.ById(id));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0]->RulePath, (QList<qint32>{0, rules[0].Index}));
    // -2097152 plus the specificity of the tag selector.
    EXPECT_EQ(list[0]->Score, -2097151);
    EXPECT_TRUE(list[0]->IsUARule());
    EXPECT_EQ(page.Computed(id).font_weight, kFontWeightBolder);
  }
}

TEST(ElementFrame, UserAgentRulesStayAfterAReSelectionWithoutAttributeReading) {
  const TTestBoldClass bold;
  TStyledPage page = StylePage(u"<head><style>b { color: red }</style></head><body><b id=b>x</b></body>"_s);
  RerunStyleStages(*page.Document);
  // Attributes are read once, while parsing; the walk finds the rule by its selector.
  EXPECT_EQ(gBoldReadings, 1);
  const TFastList<TSelectedRule>& list = RulesOf(*page.ById(u"b"_s));
  ASSERT_EQ(list.Count(), 2);
  // The STYLE element's hidden rule stands before B's.
  const std::vector<TUARule> rules = UARules(*page.Document);
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_EQ(rules[1].Type, 28);
  EXPECT_EQ(list[0]->RulePath, (QList<qint32>{0, rules[1].Index}));
  EXPECT_EQ(list[0]->Score, 1 - 2097152);
  EXPECT_EQ(page.Computed(u"b"_s).font_weight, kFontWeightBolder);
  EXPECT_EQ(page.Computed(u"b"_s).color.Value, 0x0000FFu);
}

TEST(ElementFrame, DirectionRulesAreSharedByTheValueAsWritten) {
  const TStyledPage page = StylePage(
      u"<body><span id=a dir=RTL>a</span><span id=b dir=\"rtl \">b</span><span id=c dir=rtl>c</span>"
      u"<span id=d dir=auto>d</span><multicol dir=rtl>m</multicol><p id=p dir=LTR>p</p></body>"_s);
  std::vector<TUARule> rules = UARules(*page.Document);
  // P's and MULTICOL's own fixed rules aside, the direction rules: "RTL" and "rtl"
  // (trimmed) give two, "LTR" on P a third; auto and MULTICOL none.
  std::erase_if(rules, [](const TUARule& aRule) { return aRule.Type == 92 || aRule.Type == 81; });
  ASSERT_EQ(rules.size(), 3u);
  for (const TUARule& rule : rules) {
    EXPECT_EQ(rule.Type, 0);
    EXPECT_EQ(rule.Rule->MediaType(), kMediaInitial);
    EXPECT_EQ(rule.Rule->Properties.PropList.Count(), 1);
  }
  EXPECT_EQ(rules[0].Rule->AsString(), "span[dir='RTL'] (initial)");
  EXPECT_EQ(rules[1].Rule->AsString(), "span[dir='rtl'] (initial)");
  EXPECT_EQ(rules[2].Rule->AsString(), "p[dir='LTR'] (initial)");
  EXPECT_EQ(RulesOf(*page.ById(u"b"_s))[0]->RulePath, RulesOf(*page.ById(u"c"_s))[0]->RulePath);
  // The condition holds the trimmed value: "rtl " itself does not match it.
  EXPECT_EQ(RulesOf(*page.ById(u"b"_s))[0]->Score, -2097152);
  EXPECT_EQ(RulesOf(*page.ById(u"c"_s))[0]->Score, -2097152 + 101);
  EXPECT_EQ(RulesOf(*page.ById(u"a"_s))[0]->Score, -2097152 + 101);
  EXPECT_EQ(RulesOf(*page.ById(u"d"_s)).Count(), 0);
  const TElement& multicol = *FindElement(*page.Document, u"multicol"_s);
  // Its own display rule alone, no direction rule.
  ASSERT_EQ(RulesOf(multicol).Count(), 1);
  EXPECT_EQ(page.Computed(u"p"_s).direction, kDirectionLtr);
  EXPECT_EQ(page.Computed(u"a"_s).direction, kDirectionRtl);
  EXPECT_EQ(page.Computed(u"c"_s).direction, kDirectionRtl);
  EXPECT_EQ(page.Computed(u"d"_s).direction, kDirectionLtr);
  EXPECT_EQ(multicol.Style->Computed.direction, kDirectionLtr);
  EXPECT_EQ(page.ById(u"a"_s)->GetAttrib_DIR(), kDirectionRtl);
  EXPECT_EQ(page.ById(u"d"_s)->GetAttrib_DIR(), 0);
}

TEST(ElementFrame, LinksGetTheLinkRule) {
  TStyledPage page = StylePage(u"<body><a id=l href=\" x.html \">l</a><a id=n name=n>n</a></body>"_s);
  const TElement& link = *page.ById(u"l"_s);
  EXPECT_TRUE(link.HasStatus(TNodeExt::INTERNAL_ANYLINK));
  EXPECT_FALSE(page.ById(u"n"_s)->HasStatus(TNodeExt::INTERNAL_ANYLINK));
  ASSERT_EQ(UARules(*page.Document).size(), 1u);
  EXPECT_EQ(UARules(*page.Document)[0].Type, 16);
  EXPECT_EQ(page.Computed(u"l"_s).color.Value, page.Document->FDefaultLinkColor);
  EXPECT_EQ(page.Computed(u"l"_s).text_decoration, kTextDecorationUnderline);
  EXPECT_EQ(page.Computed(u"n"_s).color.Value, page.Document->FDefaultColor);
  EXPECT_EQ(page.Computed(u"n"_s).text_decoration, kTextDecorationNone);
  // The mark survives a new selection.
  RerunStyleStages(*page.Document);
  EXPECT_TRUE(page.ById(u"l"_s)->HasStatus(TNodeExt::INTERNAL_ANYLINK));
  EXPECT_EQ(page.Computed(u"l"_s).text_decoration, kTextDecorationUnderline);
}

TEST(ElementFrame, UnlistedTagIsAPlainElement) {
  const TStyledPage page = StylePage(u"<body><blink id=b dir=rtl>x</blink></body>"_s);
  const TElement& blink = *page.ById(u"b"_s);
  EXPECT_EQ(typeid(blink), typeid(TElement));
  EXPECT_EQ(blink.TagNumber(), kTagUnknown);
  EXPECT_EQ(blink.nodeName(), "blink");
  EXPECT_FALSE(blink.Is_B_TAG() || blink.Is_BLOCKQUOTE_TAG() || blink.Is_AUTO_TAG());
  EXPECT_EQ(RulesOf(blink).Count(), 0);
}

TEST(ElementFrame, RtfSkipsWhatIsNotRenderedAndEscapesText) {
  const TStyledPage page = StylePage(
      u"<body><div id=d><span style=\"display: none\">hidden</span><span>shown {1}\\ \u00e9</span> tail</div></body>"_s);
  QStringList fonts;
  QStringList colors;
  TRTFConversionInfo info;
  info.FontNames = &fonts;
  info.ColorList = &colors;
  TFontDim dimensions(96);
  page.ById(u"d"_s)->firstChild()->ConvertToRTF(info, dimensions);
  EXPECT_EQ(info.Text, u"shown \\{1\\}\\\\ \\u233? tail"_s);
  EXPECT_TRUE(info.ResetParagraph);
  info = {};
  info.FontNames = &fonts;
  page.Document->HTMLNode()->GetRTFFontColorInfo(info);
  // No text node has font metrics before the layout measures them.
  EXPECT_TRUE(fonts.isEmpty());
}

}  // namespace
