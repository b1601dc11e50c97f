// The rule search manager: user-agent rules shared by rule type and by content,
// rule look-up by path, the user-agent mark of selected rules, and the score bands
// of user-agent, author and style-attribute declarations.
#include <gtest/gtest.h>

#include "CSSFixtures.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uRulePathManager.h"
#include "html/css/uSelectedRule.h"
#include "html/css/uSpecifiedStyleData.h"

using namespace Qt::StringLiterals;

namespace {

// The rule an element class makes for its dir attribute: its tag with the condition
// dir = value, declaring the direction.
std::unique_ptr<TCSSRule> DirRule(quint8 aTag, const QString& aValue) {
  auto rule = std::make_unique<TCSSRule>(kMediaInitial);
  auto chain = std::make_unique<TCSSSelectorSet>();
  auto compound = std::make_unique<TCSSSelector>();
  compound->FTagNumber = aTag;
  compound->FHasTagInfo = true;
  compound->AddAttributeSelector(u"dir"_s, aValue, arEquals);
  chain->AddSelector(compound.release());
  rule->SelectorSetList.Add(chain.release());
  rule->Properties.AddDirection(aValue == u"rtl" ? 2 : 1, false);
  return rule;
}

// The rules a parsed page registered before a test adds its own: the HEAD element's
// (implied when the text has none) among them.
qint32 RegisteredUARules(const TRuleSearchManager& aManager) {
  qint32 count = 0;
  for (const TRuleSearchNode* child = aManager.UANode()->firstChild(); child != nullptr; child = child->nextSibling())
    ++count;
  return count;
}

// Looks the rule up among the user-agent rules and adds it when it is new.
qint32 SharedIndex(TRuleSearchManager& aManager, std::unique_ptr<TCSSRule> aRule) {
  const qint32 found = aManager.SearchCustomUARule(*aRule);
  return found >= 0 ? found : aManager.AddUARule(std::move(aRule), 0);
}

TEST(RuleSearchManager, PresentationalRulesAreSharedByContent) {
  TParsedDocument page = ParseFixturePage(QString(), false);
  TRuleSearchManager& manager = *page.Document->RuleSearchManager();
  constexpr quint8 kP = 70;
  constexpr quint8 kDiv = 26;
  const qint32 base = RegisteredUARules(manager);
  const qint32 first = SharedIndex(manager, DirRule(kP, u"rtl"_s));
  EXPECT_EQ(first, base);
  EXPECT_EQ(SharedIndex(manager, DirRule(kP, u"rtl"_s)), first);
  EXPECT_EQ(SharedIndex(manager, DirRule(kP, u"ltr"_s)), base + 1);
  EXPECT_EQ(SharedIndex(manager, DirRule(kDiv, u"rtl"_s)), base + 2);
  EXPECT_EQ(SharedIndex(manager, DirRule(kDiv, u"rtl"_s)), base + 2);

  // Default rules go by their number.
  EXPECT_EQ(manager.SearchUARule(16), -1);
  auto link = std::make_unique<TCSSRule>(kMediaInitial);
  EXPECT_EQ(manager.AddUARule(std::move(link), 16), base + 3);
  EXPECT_EQ(manager.SearchUARule(16), base + 3);
  EXPECT_EQ(manager.SearchUARule(17), -1);
  EXPECT_EQ(manager.UANode()->AsString(), u"User Agent [ok]"_s);
}

TEST(RuleSearchManager, RulesAreFoundByTheirPath) {
  TParsedDocument page = ParseFixturePage(QString(), false);
  TRuleSearchManager& manager = *page.Document->RuleSearchManager();
  const qint32 base = RegisteredUARules(manager);
  for (int i = 0; i < 3; ++i) (void)manager.AddUARule(std::make_unique<TCSSRule>(kMediaInitial), 20 + i);
  const TCSSRule* author = ParseRule(*page.Document, u"p"_s);
  ASSERT_NE(author, nullptr);
  struct TRow {
    std::vector<qint32> Path;
    const TCSSRule* Expected;
  };
  const TRow rows[] = {
      {{0, base + 2}, manager.GetUARule(base + 2)},
      {{1, 0}, author},
      {{0}, nullptr},
      {{}, nullptr},
      {{0, base + 3}, nullptr},
      {{2, 0}, nullptr},
      {{7, 0}, nullptr},
      // A source where a rule is asked for, and a rule where a source is.
      {{0}, nullptr},
      {{1, 0, 0}, nullptr},
  };
  EXPECT_NE(manager.GetUARule(base + 2), nullptr);
  for (const TRow& row : rows) EXPECT_EQ(manager.GetRule(row.Path), row.Expected);
  EXPECT_EQ(manager.GetUARule(base + 3), nullptr);
}

TEST(RuleSearchManager, UserAgentMarkOfSelectedRules) {
  TSelectedRule added;
  added.AddUARule(5);
  EXPECT_TRUE(added.IsUARule());
  EXPECT_EQ(added.RulePath, (QList<qint32>{0, 5}));
  EXPECT_EQ(added.Score, -2097152);
  TSelectedRule byPath;
  byPath.RulePath = {0, 5};
  EXPECT_TRUE(byPath.IsUARule());
  TSelectedRule author;
  author.RulePath = {1, 5};
  EXPECT_FALSE(author.IsUARule());
  TSelectedRule deeper;
  deeper.RulePath = {0, 5, 1};
  EXPECT_FALSE(deeper.IsUARule());
  // Exactly one kind at a time.
  author.SetIsAfter(true);
  EXPECT_TRUE(author.FIsAfter && !author.FIsBefore && !author.FIsNormal);
  author.SetIsBefore(true);
  EXPECT_TRUE(!author.FIsAfter && author.FIsBefore && !author.FIsNormal);
  author.SetIsBefore(false);
  EXPECT_TRUE(!author.FIsAfter && !author.FIsBefore && author.FIsNormal);
}

TEST(RuleSearchManager, ScoreBandsOfUserAgentAuthorAndStyleAttribute) {
  TParsedDocument page = ParseFixturePage(QString(), false);
  TRuleSearchManager& manager = *page.Document->RuleSearchManager();
  auto ua = std::make_unique<TCSSRule>(kMediaInitial);
  ua->Properties.AddColor(0xAAAAAA, false);
  ua->Properties.AddBackgroundColor(0x00FF00, true);
  ua->Properties.AddDisplay(1, false);
  const qint32 uaIndex = manager.AddUARule(std::move(ua), 30);
  TStyleRuleSearchNode* source = manager.AddStyle();
  ASSERT_TRUE(source->ParseStyleText(*page.Document, u"* { color: #ff0000; background-color: #0000ff !important }"_s,
                                     kMediaInitial, true));

  TFastObjectList<TSelectedRule> selected;
  auto* uaRecord = new TSelectedRule;
  uaRecord->AddUARule(uaIndex);
  uaRecord->Score += 1;  // the specificity of its chain
  selected.Add(uaRecord);
  auto* authorRecord = new TSelectedRule;
  authorRecord->RulePath = {1, 0};
  authorRecord->Score = 0;  // a universal chain
  selected.Add(authorRecord);

  TRulePathManager paths;
  const TSpecifiedStyleData& specified = *paths.SearchStyle(selected, manager);
  // The author's normal colour beats the user agent's normal one; the user agent's
  // important background beats the author's important one; the display only the
  // user agent gives keeps its lowered score.
  EXPECT_EQ(specified.color.Value, 0x0000FFu);
  EXPECT_EQ(specified.color_sco(), 0);
  EXPECT_EQ(specified.background_color.Value, 0x00FF00u);
  EXPECT_EQ(specified.background_color_sco(), 2147483647);
  EXPECT_EQ(specified.display, 1);
  EXPECT_EQ(specified.display_sco(), -2097152 + 1);

  // An important style attribute still loses against the important user-agent
  // declaration.
  TSpecifiedStyleData merged;
  merged.CopyFrom(specified);
  TCSSStylePropertiesManager attribute;
  attribute.ReadProperties(u"background-color: #123456 !important; color: #654321"_s, nullptr, 536870911,
                           page.Document.get());
  merged.MergeProperties(attribute);
  EXPECT_EQ(merged.background_color.Value, 0x00FF00u);
  EXPECT_EQ(merged.color.Value, 0x214365u);
  EXPECT_EQ(merged.color_sco(), 536870911);
}

}  // namespace

namespace {
// Rules that differ in tag, condition value, declaration value or declaration class
// in every combination, registered in a shuffled order: the search by content hash
// finds the first equal rule exactly as a walk over all of them compares.
TEST(RuleSearchManager, ContentSearchAgreesWithComparingEveryRule) {
  TParsedDocument parsed = ParseFixturePage(u"<p>x</p>"_s, false);
  TRuleSearchManager& manager = *parsed.Document->RuleSearchManager();
  // The page's own rules (HEAD's and P's) stand before the test's.
  const qint32 base = RegisteredUARules(manager);
  struct TContent {
    quint8 Tag;
    QString Value;
    int Declaration;
    bool operator==(const TContent&) const = default;
  };
  const auto build = [](const TContent& aContent) {
    auto rule = std::make_unique<TCSSRule>(kMediaInitial);
    auto chain = std::make_unique<TCSSSelectorSet>();
    auto selector = std::make_unique<TCSSSelector>();
    selector->FTagNumber = aContent.Tag;
    selector->FHasTagInfo = true;
    selector->AddAttributeSelector(u"width"_s, aContent.Value, arEquals);
    chain->AddSelector(selector.release());
    rule->SelectorSetList.Add(chain.release());
    switch (aContent.Declaration % 3) {
      case 0: rule->Properties.AddWidth(static_cast<float>(aContent.Declaration), kValueTypePx, false); break;
      case 1: rule->Properties.AddColor(static_cast<TColor>(aContent.Declaration), false); break;
      default: rule->Properties.AddFontWeight(static_cast<quint8>(aContent.Declaration), false); break;
    }
    return rule;
  };
  std::vector<TContent> registered;
  quint32 state = 12345;
  const auto next = [&state](quint32 aRange) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % aRange;
  };
  for (int i = 0; i < 2000; ++i) {
    const TContent content{static_cast<quint8>(1 + next(3)), QString::number(next(40)), static_cast<int>(next(9))};
    qint32 expected = -1;
    for (size_t k = 0; k < registered.size(); ++k) {
      if (registered[k] == content) {
        expected = base + static_cast<qint32>(k);
        break;
      }
    }
    std::unique_ptr<TCSSRule> rule = build(content);
    const qint32 found = manager.SearchCustomUARule(*rule);
    ASSERT_EQ(found, expected) << i;
    if (found < 0) {
      registered.push_back(content);
      EXPECT_EQ(manager.AddUARule(std::move(rule), 0), base + static_cast<qint32>(registered.size() - 1));
    }
  }
  EXPECT_GT(registered.size(), 500u);
}
}  // namespace
