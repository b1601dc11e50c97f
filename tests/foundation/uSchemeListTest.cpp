/*
 * Checks the table of address schemes, in which a scheme's id is its row number from 0 to 144. The
 * lookups by name, by id and for the default port are tested against the rows and against each
 * other. An unknown name gives 146, an id outside the table gives an empty name, and a scheme
 * without a default port gives 0.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "foundation/uSchemeList.h"

namespace {
const TSchemeList& Schemes() {
  // Built at the first call and shared by the tests, which only read it.
  static const TSchemeList list;
  return list;
}
}  // namespace

TEST(SchemeList, EveryRowIsFoundByItsNameAndGivesItsNameBack) {
  const auto& items = Schemes().ItemList();
  ASSERT_EQ(items.size(), 145u);
  QSet<QString> names;
  for (int id = 0; id < 145; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(items[id].number, id);
    EXPECT_FALSE(items[id].name.isEmpty());
    EXPECT_EQ(items[id].name, items[id].name.toLower());
    names.insert(items[id].name);
    EXPECT_EQ(Schemes().GetSchemeByName(items[id].name), id);
    EXPECT_EQ(Schemes().GetNameByScheme(id), items[id].name);
  }
  // The set drops duplicates, so its full size proves that no two rows share a name.
  EXPECT_EQ(names.size(), 145);
}

TEST(SchemeList, NamesMapToTheirStoredIds) {
  // Lookup is exact: upper case or a trailing colon makes a known name unknown.
  const struct {
    const char* name;
    qint32 id;
  } rows[] = {
      {"http", 43}, {"https", 44},   {"mailto", 68},         {"z39.50s", 144}, {"aaa", 0},
      {"bzr", 11},  {"quillmere", 10}, {"rsync", 96},        {"iris.beep", 56},
      // Unknown names, including the forms a caller should have cleaned up first.
      {"HTTP", 146}, {"http:", 146}, {"", 146}, {"gopher2", 146}, {"zzz", 146}, {"a", 146},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Schemes().GetSchemeByName(QString::fromLatin1(row.name)), row.id) << row.name;
  }
}

TEST(SchemeList, IdsOutsideTheTableHaveNoName) {
  for (const qint32 id : {145, 146, -1, 1000}) EXPECT_TRUE(Schemes().GetNameByScheme(id).isEmpty()) << id;
  EXPECT_EQ(Schemes().GetNameByScheme(10), QStringLiteral("quillmere"));
}

TEST(SchemeList, ExactlyThirteenSchemesHaveDefaultPorts) {
  const struct {
    const char* name;
    qint32 port;
  } rows[] = {{"dns", 53},  {"ftp", 21},   {"gemini", 1965}, {"http", 80}, {"https", 443},
              {"imap", 143}, {"irc", 6667}, {"nntp", 119},    {"pop", 110}, {"smtp", 25},
              {"sntp", 123}, {"telnet", 23}, {"whois", 43}};
  for (const auto& row : rows) {
    EXPECT_EQ(Schemes().GetDefaultPort(Schemes().GetSchemeByName(QString::fromLatin1(row.name))), row.port)
        << row.name;
  }
  int withPort = 0;
  // The range goes past both ends of the table, so ids without a row must give 0 as well. Counting
  // catches a port on a scheme the list above does not name.
  for (int id = -1; id <= 146; ++id) withPort += Schemes().GetDefaultPort(id) != 0 ? 1 : 0;
  EXPECT_EQ(withPort, 13);
  for (const char* name : {"ircs", "news", "snews", "ldap", "ws", "wss"}) {
    EXPECT_EQ(Schemes().GetDefaultPort(Schemes().GetSchemeByName(QString::fromLatin1(name))), 0) << name;
  }
}
