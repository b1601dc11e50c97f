/*
 * Checks how the settings lists order, find and copy their entries, and what the two built-in
 * domain lists hold. The list tests build their entries in memory and read results back by index,
 * so each index expectation is also a check of the order. The copy tests pass a null source as
 * well as a filled one. The last test takes no list class: it walks the built-in string lists and
 * compares neighbours.
 */
#include <gtest/gtest.h>

#include "foundation/uGlobalVarInitialization.h"
#include "storage/settings/SettingsTestSupport.h"
#include "storage/settings/uDefaultAdBlockHosts.h"
#include "storage/settings/uDefaultUserAgentDomains.h"
#include "storage/settings/uProtocolList.h"
#include "storage/settings/uTabInfoList.h"
#include "storage/settings/uUserAgentList.h"

TEST(UserAgentList, KeepsDomainOrderAndOneRulePerDomain) {
  // AddItem returns the position the rule was sorted into, or -1 for a domain already listed.
  // After m, a and z the list is a, m, z, so z.test gives 2; M.test then goes to the front and
  // moves z.test to 3.
  TUserAgentList list;
  EXPECT_EQ(list.AddItem(1, kUserAgentChromium, QStringLiteral("m.test"), QString()), 0);
  EXPECT_EQ(list.AddItem(2, kUserAgentCustom, QStringLiteral("a.test"), QStringLiteral("Agent/1")), 0);
  EXPECT_EQ(list.AddItem(3, kUserAgentEdge, QStringLiteral("z.test"), QString()), 2);
  EXPECT_EQ(list.AddItem(4, kUserAgentEdge, QStringLiteral("m.test"), QString()), -1);
  // Case matters: the order is ordinal.
  EXPECT_EQ(list.AddItem(5, kUserAgentEdge, QStringLiteral("M.test"), QString()), 0);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.SearchDomain(QStringLiteral("z.test")), 3);
  EXPECT_EQ(list[1]->text, QStringLiteral("Agent/1"));
  // This bulk form keeps both equal names and appends them: four rules become six. Index 5 having
  // id 0 shows it, since a sorted insert would have left z.test there with id 3.
  EXPECT_TRUE(list.AddItems(QStringList{"q.test", "q.test"}, kUserAgentFirefox, QString()));
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(list[5]->id, 0);
}

TEST(ProtocolList, SchemeTextsAndCopies) {
  TSettingsTestFolder folder;  // the global scheme table
  ASSERT_TRUE(folder.Valid());
  TProtocolList list;
  ASSERT_TRUE(list.AddItem(7, kProtocolSchemeCustom, kProtocolActionApplication, QStringLiteral("/bin/x"),
                           QStringLiteral("web+x")));
  // A scheme given by number takes its text from the table, so 120 reads "telnet" and the text
  // passed in is not used. Only the custom scheme shows its own text.
  ASSERT_TRUE(list.AddItem(8, 120, kProtocolActionProgram, QString(), QStringLiteral("ignored")));
  list.SortList();
  EXPECT_EQ(list[0]->SchemeStr(), QStringLiteral("telnet"));
  EXPECT_EQ(list[1]->SchemeStr(), QStringLiteral("web+x"));
  TProtocolList copy;
  EXPECT_FALSE(copy.CopyFrom(nullptr));
  ASSERT_TRUE(copy.CopyFrom(&list));
  ASSERT_EQ(copy.Count(), 2);
  // Protocol copies keep their ID, unlike copied user-agent rules, which get 0.
  EXPECT_EQ(copy[1]->ID, 7);
  EXPECT_EQ(copy[1]->Path, QStringLiteral("/bin/x"));
  EXPECT_EQ(copy[1]->SchemeStr(), QStringLiteral("web+x"));
  EXPECT_EQ(copy[1]->Action, kProtocolActionApplication);
}

TEST(TabInfoList, NewItemsAndCopies) {
  TTabInfoItem item;
  EXPECT_EQ(item.ID, -1);
  EXPECT_EQ(item.Color, kTabColorNone);
  TTabInfoList list;
  ASSERT_TRUE(list.AddItem(1, 2, 3, QStringLiteral("about:blank"), 0xFF, 4));
  TTabInfoList copy;
  // The entry is there so that the count of 0 after the null source proves that CopyFrom empties
  // the target even when it fails.
  copy.AddItem(9, 9, 9, QString(), 0, 9);
  EXPECT_FALSE(copy.CopyFrom(nullptr));
  EXPECT_EQ(copy.Count(), 0);
  ASSERT_TRUE(copy.CopyFrom(&list));
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy[0]->URI, QStringLiteral("about:blank"));
  EXPECT_EQ(copy[0]->FormID, 4);
}

TEST(DefaultLists, CountsAndOrder) {
  const QStringList hosts = DefaultAdBlockHosts();
  EXPECT_EQ(hosts.size(), 7049);
  EXPECT_EQ(QSet<QString>(hosts.begin(), hosts.end()).size(), 7049);
  // Strictly less, not less or equal: two names that differ only in case would fail here, though
  // the set above counts them as different. ASSERT ends the test at the first break instead of
  // reporting thousands.
  for (int i = 1; i < hosts.size(); ++i) ASSERT_LT(hosts[i - 1].compare(hosts[i], Qt::CaseInsensitive), 0) << i;
  for (const QString& host : hosts) ASSERT_EQ(host, host.toLower());
  EXPECT_TRUE(hosts.contains(QStringLiteral("scorecardresearch.com")));

  const QStringList domains = DefaultUserAgentDomains();
  EXPECT_EQ(domains.size(), 280);
  EXPECT_EQ(QSet<QString>(domains.begin(), domains.end()).size(), 280);
  for (int i = 1; i < domains.size(); ++i)
    ASSERT_LT(domains[i - 1].compare(domains[i], Qt::CaseInsensitive), 0) << i;
  for (const char* domain : {"google.com", "google.co.uk", "youtube.com", "gmail.com", "goo.gl", "doubleclick.net"})
    EXPECT_TRUE(domains.contains(QString::fromLatin1(domain))) << domain;
}
