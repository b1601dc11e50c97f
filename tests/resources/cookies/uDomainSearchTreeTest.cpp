// The two domain trees: cookie-allowed hosts and per-domain user-agent rules. Hosts
// are named by labels: L.T is the label L under the top-level label T.
#include <gtest/gtest.h>

#include <QStringList>

#include "resources/cookies/uDomainSearchTree.h"

namespace {
struct TFindRow {
  const char* host;
  bool found;
  qint32 index;  // the user-agent tree's rule; -2 when the index is left alone
};

struct TTreeCase {
  const char* name;
  std::vector<std::pair<const char*, bool>> added;  // host, AddChildItem's answer
  std::vector<TFindRow> finds;
};

const std::vector<TTreeCase>& Cases() {
  static const std::vector<TTreeCase> cases = {
      {"L.T listed",
       {{"l.t", true}},
       {{"l.t", true, 0}, {"x.l.t", true, 0}, {"y.x.l.t", true, 0}, {"m.t", false, -1}, {"t", false, -2}}},
      {"only A.L.T listed",
       {{"a.l.t", true}},
       {{"a.l.t", true, 0}, {"l.t", false, -2}, {"b.l.t", true, -1}, {"c.b.l.t", true, -1}}},
      {"A.L.T, then L.T",
       {{"a.l.t", true}, {"l.t", true}},
       {{"l.t", true, 1}, {"a.l.t", true, 0}, {"b.l.t", true, 1}}},
      {"the same host twice keeps the first rule",
       {{"l.t", true}, {"l.t", false}},
       {{"l.t", true, 0}, {"x.l.t", true, 0}}},
      {"a single label is never found",
       {{"intranet", true}},
       {{"intranet", false, -2}, {"x.intranet", false, 0}}},
      {"empty and dotted names are neither added nor found",
       {{"", false}, {".l.t", false}, {"l.t.", false}, {"a..t", false}, {"l.t", true}},
       {{"", false, -2}, {".l.t", false, -2}, {"l.t.", false, -2}, {"x..l.t", false, -2}, {"l.t", true, 4}}},
      {"letter case counts",
       {{"L.T", true}},
       {{"L.T", true, 0}, {"l.t", false, -1}, {"x.L.T", true, 0}, {"x.l.T", false, -1}}},
  };
  return cases;
}
}  // namespace

TEST(DomainSearchTree, CookieAllowedHosts) {
  for (const TTreeCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    TCookieSearchTreeNode root;
    for (const auto& [host, answer] : c.added) EXPECT_EQ(root.AddChildItem(QString::fromLatin1(host)), answer) << host;
    for (const TFindRow& row : c.finds) EXPECT_EQ(root.FindChildItem(QString::fromLatin1(row.host)), row.found) << row.host;
  }
}

TEST(DomainSearchTree, UserAgentRulesGiveTheIndexWhereTheHostEnds) {
  for (const TTreeCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    TUASearchTreeNode root;
    qint32 listIndex = 0;
    for (const auto& [host, answer] : c.added) {
      EXPECT_EQ(root.AddChildItem(QString::fromLatin1(host), listIndex++), answer) << host;
    }
    for (const TFindRow& row : c.finds) {
      qint32 index = -2;
      EXPECT_EQ(root.FindChildItem(QString::fromLatin1(row.host), index), row.found) << row.host;
      EXPECT_EQ(index, row.index) << row.host;
    }
  }
}

TEST(DomainSearchTree, NodesKeepTheirChildrenSortedForTheBinarySearch) {
  TUASearchTreeNode root;
  const QStringList tlds = {QStringLiteral("org"), QStringLiteral("com"), QStringLiteral("zz"), QStringLiteral("de"),
                            QStringLiteral("Com"), QStringLiteral("net"), QStringLiteral("a"),  QStringLiteral("co")};
  for (int i = 0; i < tlds.size(); ++i) ASSERT_TRUE(root.AddChildItem(QStringLiteral("site.") + tlds[i], i));
  EXPECT_EQ(root.ChildCount(), tlds.size());
  EXPECT_TRUE(root.IsRoot());
  for (int i = 0; i < tlds.size(); ++i) {
    EXPECT_GE(root.FindChildKey(tlds[i]), 0) << tlds[i].toStdString();
    qint32 index = -2;
    EXPECT_TRUE(root.FindChildItem(QStringLiteral("www.site.") + tlds[i], index));
    EXPECT_EQ(index, i);
  }
  EXPECT_EQ(root.FindChildKey(QStringLiteral("cz")), -1);
  EXPECT_EQ(root.FindChildKey(QStringLiteral("")), -1);
  EXPECT_EQ(root.FindChildKey(QStringLiteral("zzz")), -1);
  EXPECT_EQ(TCookieSearchTreeNode().FindChildKey(QStringLiteral("com")), -1);
}
