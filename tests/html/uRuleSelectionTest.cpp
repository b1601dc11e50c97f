// Rule selection of elements: a sheet that arrives late, user-agent rules found
// again by the walk, the inspector's list, the style attribute on a tied score, the
// chain of in-line positioned boxes and the generated boxes of a new selection.
#include <gtest/gtest.h>

#include "CSSFixtures.h"
#include "StyledPage.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uInlineStyle.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uSelectionInfo.h"
#include "html/css/uSpecifiedStyleData.h"
#include "uStyleStages.h"

using namespace Qt::StringLiterals;

namespace {

const TFastList<TSelectedRule>& RulesOf(const TElement& aElement) { return aElement.SelectionInfo->SelectedNodeRules; }

TParentRuleSearchNode* LinkSource(const TDocument& aDocument) {
  for (TRuleSearchNode* child = aDocument.RuleSearchManager()->firstChild(); child != nullptr;
       child = child->nextSibling()) {
    if (child->GetIsLink()) return static_cast<TParentRuleSearchNode*>(child);
  }
  return nullptr;
}

TEST(RuleSelection, PendingSheetContributesOnlyAfterItArrivesAndTheReRun) {
  // late.css is not served: the LINK's source waits, as for a download in progress.
  TStyledPage page = StylePage(
      u"<head><link rel=stylesheet href=late.css></head><body><a id=a href=x>a</a><p id=p>p</p></body>"_s);
  TParentRuleSearchNode* const link = LinkSource(*page.Document);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->Status(), kSourceIdle);
  ASSERT_EQ(RulesOf(*page.ById(u"a"_s)).Count(), 1);
  // P holds its own fixed rule alone.
  EXPECT_EQ(RulesOf(*page.ById(u"p"_s)).Count(), 1);

  // The sheet arrives: parsed into its source, which then reads as parsed.
  ASSERT_TRUE(link->ParseStyleText(*page.Document, u"p, a { color: red }"_s, kMediaInitial, true));
  link->SetStatus(kSourceOK);
  // Nothing changes before the re-run.
  EXPECT_EQ(RulesOf(*page.ById(u"p"_s)).Count(), 1);
  RerunStyleStages(*page.Document);

  const TFastList<TSelectedRule>& anchor = RulesOf(*page.ById(u"a"_s));
  ASSERT_EQ(anchor.Count(), 2);
  // The link rule, now found by the walk, lowered into the user-agent band (its
  // internal link pseudo-class counts nothing).
  const qint32 linkRule = page.Document->RuleSearchManager()->SearchUARule(16);
  EXPECT_EQ(anchor[0]->RulePath, (QList<qint32>{0, linkRule}));
  EXPECT_EQ(anchor[0]->Score, 1 - 2097152);
  EXPECT_EQ(anchor[1]->Score, 1);
  EXPECT_EQ(anchor[1]->RulePath.size(), 2);
  EXPECT_EQ(page.Computed(u"a"_s).color.Value, 0x0000FFu);
  EXPECT_EQ(page.Computed(u"a"_s).text_decoration, kTextDecorationUnderline);
  EXPECT_EQ(page.Computed(u"p"_s).color.Value, 0x0000FFu);
}

TEST(RuleSelection, InspectorListsEachMatchingRuleOnceUnlowered) {
  const TStyledPage page = StylePage(
      u"<head><style>p:before, p { color: red } * { margin: 0 } div { color: blue }</style></head>"
      u"<body><a id=a href=x><p id=p>p</p></a></body>"_s);
  const TDocument& document = *page.Document;
  TFastObjectList<TSelectedRule> records;
  page.ById(u"p"_s)->GetSelectedRulesInspector(*document.RuleSearchManager(), records);
  // P's own fixed rule first, in tree order.
  ASSERT_EQ(records.Count(), 3);
  EXPECT_EQ(records[0]->RulePath, (QList<qint32>{0, document.RuleSearchManager()->SearchUARule(92)}));
  EXPECT_EQ(records[0]->Score, 1);
  EXPECT_EQ(records[1]->Score, 2);
  EXPECT_TRUE(records[1]->FIsNormal);
  EXPECT_EQ(records[2]->Score, 0);
  records.ClearAndFree();
  page.ById(u"a"_s)->GetSelectedRulesInspector(*document.RuleSearchManager(), records);
  ASSERT_EQ(records.Count(), 2);
  EXPECT_EQ(records[0]->RulePath, (QList<qint32>{0, document.RuleSearchManager()->SearchUARule(16)}));
  EXPECT_EQ(records[0]->Score, 1);
}

TEST(RuleSelection, StyleAttributeWinsTiesInComputedValuesButNotInSpecifiedReaders) {
  TStyledPage page = StylePage(u"<body><div id=d style=\"color: green; display: inline; float: left\">d</div></body>"_s);
  TElement& element = *page.ById(u"d"_s);
  // A rule whose declarations score exactly as the style attribute's.
  TSpecifiedStyleData tied;
  TCSSStylePropertiesManager rule;
  rule.AddColor(0x0000FF, false);
  rule.AddDisplay(kDisplayBlock, false);
  rule.AddFloat(kFloatRight, false);
  rule.SetScore(kStyleAttributeScore);
  tied.MergeProperties(rule);
  element.Style->Initialize();
  element.Style->SetSharedSpecified(&tied);
  element.Style->Sp_SetAllProperties(element);
  EXPECT_EQ(element.Style->Sp_GetDisplay(element), kDisplayBlock);
  EXPECT_EQ(element.Style->Sp_GetFloat(element), kFloatRight);
  element.Style->Co_CalculateStyle(element);
  EXPECT_EQ(element.Style->Computed.color.Value, 0x008000u);
  EXPECT_EQ(element.Style->Computed.css_float, kFloatLeft);
  // Floated: inline is blockified, the cascade's display kept in display_copy.
  EXPECT_EQ(element.Style->Computed.display_copy, kDisplayInline);
  EXPECT_EQ(element.Style->Computed.display, kDisplayBlock);
  element.Style->SetSharedSpecified(nullptr);
}

TEST(RuleSelection, InLinePositionedChainLinksTextAndAtomicInlines) {
  const TStyledPage page = StylePage(
      u"<head><style>p { display: block }</style></head><body><p id=p>a<span>b</span>"
      u"<span id=ib style=\"display: inline-block\">c</span>d<span style=\"float: left\">e</span>f</p></body>"_s);
  const TElement& paragraph = *page.ById(u"p"_s);
  const TNodeExt* const a = static_cast<const TNodeExt*>(paragraph.firstChild());
  const TNodeExt* const b = static_cast<const TNodeExt*>(a->nextSibling()->firstChild());
  const TNodeExt* const inlineBlock = page.ById(u"ib"_s);
  const TNodeExt* const c = static_cast<const TNodeExt*>(inlineBlock->firstChild());
  const TNodeExt* const d = static_cast<const TNodeExt*>(inlineBlock->nextSibling());
  const TNodeExt* const e = static_cast<const TNodeExt*>(d->nextSibling()->firstChild());
  const TNodeExt* const f = static_cast<const TNodeExt*>(d->nextSibling()->nextSibling());
  EXPECT_EQ(a->FPrevInLinePosSibling, nullptr);
  EXPECT_EQ(a->FNextInLinePosSibling, b);
  EXPECT_EQ(b->FNextInLinePosSibling, inlineBlock);
  // The inline-block's content starts a chain of its own.
  EXPECT_EQ(c->FPrevInLinePosSibling, nullptr);
  EXPECT_EQ(inlineBlock->FNextInLinePosSibling, d);
  // The float's text starts its own chain, and the float is no link of the outer one.
  EXPECT_EQ(e->FPrevInLinePosSibling, nullptr);
  EXPECT_EQ(f->FPrevInLinePosSibling, d);
}

TEST(RuleSelection, GeneratedBoxesAreMadeAfreshOnEachSelection) {
  TStyledPage page = StylePage(
      u"<head><style>p:before { content: \"[\" } p:after { content: url(mark.png) } br:before { content: \"x\" }"
      u"</style></head><body><p id=p>text</p><br id=br></body>"_s);
  for (int run = 0; run < 2; ++run) {
    if (run == 1) RerunStyleStages(*page.Document);
    const TElement& paragraph = *page.ById(u"p"_s);
    ASSERT_TRUE(paragraph.firstChild()->Is_AUTO_TAG());
    EXPECT_EQ(paragraph.firstChild()->firstChild()->nodeValue(), u"["_s);
    ASSERT_TRUE(paragraph.lastChild()->Is_AUTO_TAG());
    EXPECT_TRUE(paragraph.lastChild()->firstChild()->Is_IMG_TAG());
    int boxes = 0;
    for (const TNode* child = paragraph.firstChild(); child != nullptr; child = child->nextSibling())
      boxes += child->Is_AUTO_TAG() ? 1 : 0;
    EXPECT_EQ(boxes, 2);
    // An empty element gets none.
    EXPECT_EQ(page.ById(u"br"_s)->firstChild(), nullptr);
  }
}

}  // namespace

// Presentational attributes are hints of their element, not rules: scored as the
// rule tag[attribute="value"] would be (nothing added when the condition would fail
// on a trimmed value written with spaces), under the author's rules and the style
// attribute, kept through a re-run of the selection, and shown by the inspector as
// that rule.
TEST(RuleSelection, PresentationalHintsCascadeAsTheirRulesDid) {
  TStyledPage page = StylePage(
      u"<head><link rel=stylesheet href=late.css><style>.blue { background-color: blue }</style></head><body>"
      u"<table><tr><td id=plain bgcolor=red width=10>a</td><td id=author class=blue bgcolor=red>b</td>"
      u"<td id=inline style=\"background-color: lime\" bgcolor=red>c</td></tr></table>"
      u"<font id=spaced color=\" red\">d</font></body>"_s);
  const struct {
    const char16_t* Id;
    TColor Background;
  } cells[] = {{u"plain", 0x0000FF}, {u"author", 0xFF0000}, {u"inline", 0x00FF00}};
  const auto check = [&](const char* aWhen) {
    for (const auto& cell : cells) {
      EXPECT_EQ(page.Computed(QString::fromUtf16(cell.Id)).background_color.Value, cell.Background)
          << QString::fromUtf16(cell.Id).toStdString() << ' ' << aWhen;
    }
    EXPECT_EQ(page.Computed(u"plain"_s).width.Value, 10.0f) << aWhen;
    EXPECT_EQ(page.Computed(u"spaced"_s).color.Value, 0x0000FFu) << aWhen;
  };
  check("first");
  const TFastList<TSelectedRule>& plain = RulesOf(*page.ById(u"plain"_s));
  int hints = 0;
  for (int i = 0; i < plain.Count(); ++i) {
    if (!plain[i]->IsHint()) continue;
    ++hints;
    EXPECT_TRUE(plain[i]->IsUARule());
    EXPECT_EQ(plain[i]->Score, 101 - 2097152);
  }
  EXPECT_EQ(hints, 2);
  const TFastList<TSelectedRule>& spaced = RulesOf(*page.ById(u"spaced"_s));
  ASSERT_EQ(spaced.Count(), 1);
  EXPECT_EQ(spaced[0]->Score, -2097152);

  TParentRuleSearchNode* const link = LinkSource(*page.Document);
  ASSERT_NE(link, nullptr);
  ASSERT_TRUE(link->ParseStyleText(*page.Document, u"td { color: green }"_s, kMediaInitial, true));
  link->SetStatus(kSourceOK);
  RerunStyleStages(*page.Document);
  check("after the re-run");
  EXPECT_EQ(page.Computed(u"plain"_s).color.Value, 0x008000u);

  TFastObjectList<TSelectedRule> records;
  const TDocument& document = *page.Document;
  page.ById(u"plain"_s)->GetSelectedRulesInspector(*document.RuleSearchManager(), records);
  QStringList captions;
  for (int i = 0; i < records.Count(); ++i) {
    if (records[i]->IsHint())
      captions << page.ById(u"plain"_s)->HintRule(records[i]->Hint())->AsString() + u' ' +
                      QString::number(records[i]->Score);
  }
  EXPECT_EQ(captions, (QStringList{u"td[bgcolor='red'] (initial) 101"_s, u"td[width='10'] (initial) 101"_s}));
  records.ClearAndFree();
  page.ById(u"spaced"_s)->GetSelectedRulesInspector(*document.RuleSearchManager(), records);
  EXPECT_EQ(records.Count(), 0);
}

// Hints keep their place among the attribute rules when the selection runs again (a
// resize, printing), so rules that tie on a property cascade as on the first run: the
// table frame's thin border after the border hint, and a font size written with
// spaces.
TEST(RuleSelection, ARerunCascadesHintsAsTheFirstRunDid) {
  TStyledPage page = StylePage(
      u"<body><table id=framed frame=box><tr><td>a</td></tr></table>"
      u"<table id=bordered border=2 frame=box><tr><td>b</td></tr></table>"
      u"<div style=\"font-size: 10px\"><font id=spaced size=\" 3\">c</font></div></body>"_s);
  const auto styles = [&page] {
    QStringList texts;
    for (const QString& id : {u"framed"_s, u"bordered"_s, u"spaced"_s}) {
      const TComputedStyleRecord& s = page.Computed(id);
      texts << u"%1 %2/%3 %4/%5 %6 %7"_s.arg(id)
                   .arg(s.border_top_width.Value)
                   .arg(s.border_left_width.Value)
                   .arg(s.border_style_top)
                   .arg(s.border_style_left)
                   .arg(s.border_color_top.Value)
                   .arg(s.font_size.Value);
    }
    return texts;
  };
  const QStringList first = styles();
  EXPECT_NE(page.Computed(u"spaced"_s).font_size.Value, 10.0f);
  RerunStyleStages(*page.Document);
  EXPECT_EQ(styles(), first);
}
