/*
 * Checks the tables that turn MIME type and subtype names into numeric ids and back. Tables()
 * builds the nine tables once and lists them with their expected sizes, and Table() picks one by
 * name; the tests then work through the shared TMimeSearchList interface. One test walks every
 * entry in both directions, one checks the name order, and one pins chosen names to literal ids.
 * An id is the entry's position, so inserting or removing an entry shifts the ids behind it and
 * breaks these checks.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <stdexcept>
#include <vector>

#include "foundation/uMimeSubtypeApplicationList.h"
#include "foundation/uMimeSubtypeAudioList.h"
#include "foundation/uMimeSubtypeImageList.h"
#include "foundation/uMimeSubtypeMessageList.h"
#include "foundation/uMimeSubtypeModelList.h"
#include "foundation/uMimeSubtypeMultipartList.h"
#include "foundation/uMimeSubtypeTextList.h"
#include "foundation/uMimeSubtypeVideoList.h"
#include "foundation/uMimeTypeList.h"

namespace {
// Refers to a table without owning it. The pointers stay valid because the tables are
// function-local statics that live until the program ends.
struct TNamedTable {
  const char* name;
  int count;
  const TMimeSearchList* table;
};

// The nine tables with the entry counts their stored ids depend on.
const std::vector<TNamedTable>& Tables() {
  static const TMimeTypeList types;
  static const TMimeSubtypeApplicationList application;
  static const TMimeSubtypeAudioList audio;
  static const TMimeSubtypeImageList image;
  static const TMimeSubtypeMessageList message;
  static const TMimeSubtypeModelList model;
  static const TMimeSubtypeMultipartList multipart;
  static const TMimeSubtypeTextList text;
  static const TMimeSubtypeVideoList video;
  static const std::vector<TNamedTable> tables = {
      {"types", 9, &types},         {"application", 969, &application}, {"audio", 147, &audio},
      {"image", 57, &image},        {"message", 20, &message},          {"model", 15, &model},
      {"multipart", 14, &multipart}, {"text", 58, &text},               {"video", 79, &video},
  };
  return tables;
}

const TMimeSearchList& Table(const char* aName) {
  for (const auto& entry : Tables()) {
    // qstrcmp compares the characters; comparing the two pointers could fail for equal names.
    if (qstrcmp(entry.name, aName) == 0) return *entry.table;
  }
  throw std::logic_error("no such table");
}
}  // namespace

TEST(MimeTypeList, EveryEntryIsFoundAtItsIdAndGivesItsNameBack) {
  // The anchors make the whole name match, so capitals, blanks, slashes and semicolons are ruled
  // out in the stored names.
  const QRegularExpression allowed(QStringLiteral("^[a-z0-9.+_-]+$"));
  int subtypes = 0;
  for (const auto& entry : Tables()) {
    SCOPED_TRACE(entry.name);
    const TMimeSearchList& table = *entry.table;
    // A wrong size ends the whole test here, before the id loop and the subtype total.
    ASSERT_EQ(table.Count(), entry.count);
    // The "types" table holds the main types, so it stays out of the subtype total of 1359.
    if (qstrcmp(entry.name, "types") != 0) subtypes += table.Count();
    QSet<QString> names;
    for (int id = 0; id < table.Count(); ++id) {
      const TMimeSearchItem& item = table.ItemList()[id];
      EXPECT_EQ(item.number, id);
      EXPECT_TRUE(allowed.match(item.name).hasMatch()) << item.name.toStdString();
      // A name stored twice would enter the set once and leave it smaller than the table.
      names.insert(item.name);
      EXPECT_EQ(table.GetValueByName(item.name), id) << item.name.toStdString();
      EXPECT_EQ(table.GetNameByValue(id), item.name);
    }
    EXPECT_EQ(names.size(), table.Count());
    // Both ends are tried: -1, the first id past the last entry, and the two special ids. Each has
    // to give an empty name and not read outside the table.
    for (const qint32 id : {-1, entry.count, kMimeIdNone, kMimeIdUnknown}) {
      EXPECT_TRUE(table.GetNameByValue(id).isEmpty()) << id;
    }
    EXPECT_EQ(table.GetValueByName(u""), kMimeIdUnknown);
  }
  EXPECT_EQ(subtypes, 1359);
}

// The id order is the name order everywhere but for one pair in the application table,
// which keeps its stored ids.
TEST(MimeTypeList, OnlyOneOutOfOrderPairAndItsNamesAreFound) {
  for (const auto& entry : Tables()) {
    const auto& items = entry.table->ItemList();
    for (size_t i = 1; i < items.size(); ++i) {
      // Index 95 compares entries 94 and 95, "mediaservercontrol+xml" and "media_control+xml". The
      // underscore sorts before "s", so these two stand in reverse order. A search that relies on
      // sorted names could miss them, which is why both are looked up below.
      const bool knownPair = qstrcmp(entry.name, "application") == 0 && i == 95;
      // The comparison is strict, so two equal neighbours would fail as well.
      EXPECT_EQ(items[i - 1].name < items[i].name, !knownPair) << entry.name << " " << i;
    }
  }
  EXPECT_EQ(Table("application").GetValueByName(u"mediaservercontrol+xml"), 94);
  EXPECT_EQ(Table("application").GetValueByName(u"media_control+xml"), 95);
}

// "example" is in all nine tables under differing ids, so a name only has a meaning together with
// its table. Lookups are exact: capitals, a trailing blank or a parameter such as ";charset=utf-8"
// give kMimeIdUnknown, so callers have to tidy the text first.
TEST(MimeTypeList, LookupsGiveTheStoredIds) {
  const struct {
    const char* table;
    const char* name;
    qint32 id;
  } rows[] = {
      {"types", "text", 7},          {"types", "Text", kMimeIdUnknown}, {"types", "font", kMimeIdUnknown},
      {"types", "example", 2},       {"application", "example", 45},   {"audio", "example", 35},
      {"image", "example", 2},       {"message", "example", 3},        {"model", "example", 0},
      {"multipart", "example", 5},   {"text", "example", 8},           {"video", "example", 8},
      {"application", "zip", 968},   {"audio", "x-wav", 146},          {"text", "html", 10},
      {"application", "pdf", 127},   {"image", "png", 17},             {"video", "ogg", 28},
      {"text", "html ", kMimeIdUnknown}, {"text", "html;charset=utf-8", kMimeIdUnknown},
      {"text", "HTML", kMimeIdUnknown},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Table(row.table).GetValueByName(QString::fromLatin1(row.name)), row.id) << row.table << "/" << row.name;
  }
  // 968 and 146 are the last ids of tables with 969 and 147 entries, so this covers the upper end.
  EXPECT_EQ(Table("application").GetNameByValue(968), QStringLiteral("zip"));
  EXPECT_EQ(Table("audio").GetNameByValue(146), QStringLiteral("x-wav"));
}
