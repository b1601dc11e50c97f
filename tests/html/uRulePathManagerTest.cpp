// Rule paths: elements with the same sequence of normal selected rules share one
// record of specified values, other sequences get their own, a new record starts
// from the copy of a prefix's record, and such a record equals one merged from
// scratch (checked over random sequences).
#include <gtest/gtest.h>

#include <random>

#include "CSSFixtures.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uRulePathManager.h"
#include "html/css/uSelectedRule.h"
#include "html/css/uSpecifiedStyleData.h"

using namespace Qt::StringLiterals;

namespace {

// A document whose one STYLE source holds the given rules, in order.
class TRulePaths : public testing::Test {
 protected:
  void Parse(const QString& aSheet) {
    TStyleRuleSearchNode* source = Page.Document->RuleSearchManager()->AddStyle();
    ASSERT_TRUE(source->ParseStyleText(*Page.Document, aSheet, kMediaInitial, true));
  }
  // The records of the author rules with these indexes and scores.
  void Select(TFastObjectList<TSelectedRule>& aList, std::initializer_list<std::pair<int, qint32>> aRules) {
    for (const auto& [index, score] : aRules) {
      auto* record = new TSelectedRule;
      record->RulePath = {1, index};
      record->Score = score;
      aList.Add(record);
    }
  }
  TSpecifiedStyleData* Search(std::initializer_list<std::pair<int, qint32>> aRules) {
    TFastObjectList<TSelectedRule> list;
    Select(list, aRules);
    return Paths.SearchStyle(list, *Page.Document->RuleSearchManager());
  }
  // The record merged from scratch.
  void MergeDirectly(const TFastList<TSelectedRule>& aList, TSpecifiedStyleData& aSpecified) {
    for (int i = 0; i < aList.Count(); ++i) {
      if (!aList[i]->FIsNormal) continue;
      const QList<qint32>& path = aList[i]->RulePath;
      TCSSRule* rule = Page.Document->RuleSearchManager()->GetRule(std::span(path.constData(), path.size()));
      rule->Properties.SetScore(aList[i]->Score);
      aSpecified.MergeProperties(rule->Properties);
    }
  }
  static QString Text(const TSpecifiedStyleData& aSpecified) {
    QStringList names;
    QStringList values;
    aSpecified.GetAllPropertiesAsText(names, values, nullptr);
    QString text = values.join(u'|');
    for (int p = 0; p < kCSSPropertyCount; ++p) text += u' ' + QString::number(aSpecified.GetScore(p));
    return text;
  }

  TParsedDocument Page = ParseFixturePage(QString(), false);
  TRulePathManager Paths;
};

TEST_F(TRulePaths, SameSequenceSharesOtherSequencesDoNot) {
  Parse(u"a { color: red } b { color: blue } c { width: 10px }"_s);
  TSpecifiedStyleData* ab = Search({{0, 1}, {1, 1}});
  EXPECT_EQ(Search({{0, 1}, {1, 1}}), ab);
  EXPECT_NE(Search({{1, 1}, {0, 1}}), ab);
  EXPECT_NE(Search({{0, 1}, {1, 2}}), ab);
  EXPECT_EQ(ab->color.Value, 0xFF0000u);
  EXPECT_EQ(Search({{1, 1}, {0, 1}})->color.Value, 0x0000FFu);
}

TEST_F(TRulePaths, BeforeAndAfterRecordsDoNotTakePart) {
  Parse(u"a { color: red } b { color: blue }"_s);
  TSpecifiedStyleData* a = Search({{0, 1}});
  TFastObjectList<TSelectedRule> list;
  Select(list, {{1, 5}, {0, 1}, {1, 7}});
  list[0]->SetIsBefore(true);
  list[2]->SetIsAfter(true);
  EXPECT_EQ(Paths.SearchStyle(list, *Page.Document->RuleSearchManager()), a);
}

TEST_F(TRulePaths, NoNormalRulesShareTheRootsEmptyRecord) {
  Parse(u"a { color: red }"_s);
  TSpecifiedStyleData* none = Search({});
  EXPECT_EQ(Paths.Root()->SpecifiedStyle.get(), none);
  EXPECT_EQ(Text(*none), Text(TSpecifiedStyleData()));
  TFastObjectList<TSelectedRule> list;
  Select(list, {{0, 1}});
  list[0]->SetIsAfter(true);
  EXPECT_EQ(Paths.SearchStyle(list, *Page.Document->RuleSearchManager()), none);
}

TEST_F(TRulePaths, ALongerSequenceStartsFromThePrefixRecord) {
  Parse(u"a { color: red } b { width: 5px } c { height: 7px }"_s);
  TSpecifiedStyleData* ab = Search({{0, 1}, {1, 1}});
  // A mark only the copy can carry: C does not declare the colour.
  ab->color.Value = 0x123456;
  TSpecifiedStyleData* abc = Search({{0, 1}, {1, 1}, {2, 1}});
  EXPECT_NE(abc, ab);
  EXPECT_EQ(abc->color.Value, 0x123456u);
  EXPECT_EQ(abc->height.Value, 7.0f);
}

TEST_F(TRulePaths, APrefixWithoutRecordIsMergedFromScratch) {
  Parse(u"a { color: red } b { width: 5px }"_s);
  (void)Search({{0, 1}, {1, 1}});
  // The node of A exists, made for A, B, but holds no record yet.
  ASSERT_EQ(Paths.firstChild()->SpecifiedStyle, nullptr);
  TSpecifiedStyleData* a = Search({{0, 1}});
  EXPECT_EQ(Paths.firstChild()->SpecifiedStyle.get(), a);
  EXPECT_EQ(a->color.Value, 0x0000FFu);
  EXPECT_EQ(a->width.ValueType, 0);
  const int positions[] = {0};
  EXPECT_EQ(Paths.GetNode(positions), Paths.firstChild());
  const int outside[] = {0, 5};
  EXPECT_EQ(Paths.GetNode(outside), nullptr);
  EXPECT_EQ(Paths.GetNode({}), nullptr);
}

TEST_F(TRulePaths, ChildrenStaySortedByPathThenScore) {
  TRulePathNode root({}, 0);
  const std::vector<std::pair<std::vector<qint32>, qint32>> keys{
      {{1, 2}, 5}, {{0, 9}, 0}, {{1, 2}, -3}, {{1, 10}, 0}, {{0, 9}, 0}, {{1, 2, 4}, 5}};
  for (const auto& [path, score] : keys) (void)root.Add(path, score);
  // A path and its prefix with the same score count as one key.
  ASSERT_EQ(root.ChildCount(), 4);
  EXPECT_EQ(root.Child(0)->RulePath(), (QList<qint32>{0, 9}));
  EXPECT_EQ(root.Child(1)->Score(), -3);
  EXPECT_EQ(root.Child(2)->Score(), 5);
  EXPECT_EQ(root.Child(3)->RulePath(), (QList<qint32>{1, 10}));
  int insertAt = -1;
  EXPECT_EQ(root.SearchEx(std::vector<qint32>{1, 3}, 0, insertAt), -1);
  EXPECT_EQ(insertAt, 3);
  EXPECT_EQ(root.Search(std::vector<qint32>{1, 2}, 5), 2);
}

TEST_F(TRulePaths, RandomSequencesMatchAMergeFromScratch) {
  // Twelve rules over a few properties, some important, so that scores decide.
  const QStringList declarations{
      u"color: red"_s,          u"color: blue !important"_s, u"width: 1px"_s,      u"width: 2px; color: green"_s,
      u"display: block"_s,      u"display: none !important"_s, u"height: 3px"_s,   u"float: left"_s,
      u"color: yellow"_s,       u"margin: 4px"_s,            u"width: 5px !important"_s, u"display: inline"_s};
  QString sheet;
  for (const QString& declaration : declarations) sheet += u"p { "_s + declaration + u" } "_s;
  Parse(sheet);
  std::mt19937 random(54);
  for (int round = 0; round < 400; ++round) {
    TFastObjectList<TSelectedRule> list;
    const int length = static_cast<int>(random() % 6);
    for (int i = 0; i < length; ++i) {
      auto* record = new TSelectedRule;
      record->RulePath = {1, static_cast<qint32>(random() % declarations.size())};
      record->Score = static_cast<qint32>(random() % 3) * 100;
      if (random() % 7 == 0) record->SetIsAfter(true);
      list.Add(record);
    }
    TSpecifiedStyleData* shared = Paths.SearchStyle(list, *Page.Document->RuleSearchManager());
    TSpecifiedStyleData direct;
    MergeDirectly(list, direct);
    ASSERT_EQ(Text(*shared), Text(direct)) << "round " << round;
  }
}

}  // namespace
