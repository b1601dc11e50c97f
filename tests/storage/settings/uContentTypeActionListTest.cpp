/*
 * Tests the list that assigns an action to each content type: its defaults, look-ups, edits and
 * copies. Look-ups depend on the sorted order, which creating an entry maintains but renaming one
 * does not, so SortList has to follow a rename. The fixture first creates the global media-type
 * tables, through which numeric ids get their names. Some counts and ids are pinned to those
 * tables, so a change to the registered subtypes has to be repeated here.
 */
#include <gtest/gtest.h>

#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uMimeSubtypeApplicationList.h"
#include "foundation/uMimeSubtypeTextList.h"
#include "storage/settings/uContentTypeActionList.h"

namespace {
class ContentTypeActionList : public testing::Test {
 protected:
  void SetUp() override { CreateMimeTypeLists(); }
  // A miss returns 0, which is also a valid stored action, so an expected 0 does not prove that
  // the entry exists.
  qint32 ActionOf(const TContentTypeActionList& aList, const char* aName) {
    TContentType type;
    type.SetAsString(QString::fromLatin1(aName));
    return aList.SearchAction(&type);
  }
};
}  // namespace

TEST_F(ContentTypeActionList, TheDefaultsCoverEveryRegisteredSubtype) {
  TContentTypeActionList list;
  ASSERT_TRUE(list.SetDefaultValues());
  EXPECT_EQ(list.Count(), 1359);
  // Strictly below 0 for each pair of neighbours proves two things at once: the list is sorted,
  // and no type occurs twice.
  for (int i = 1; i < list.Count(); ++i) ASSERT_LT(CompareContentTypes(list[i - 1], list[i]), 0) << i;
  const struct {
    const char* name;
    qint32 action;
  } rows[] = {{"application/octet-stream", 1}, {"text/html", 0},          {"image/png", 0},
              {"application/xhtml+xml", 0},    {"audio/mpeg", 3},         {"video/mp4", 3},
              {"application/ogg", 3},          {"application/rss+xml", 0}, {"text/css", 0},
              {"text/csv", 1},                 {"message/rfc822", 1},     {"example/test", 0},
              {"text/plain", 0},               {"application/x-mpegurl", 3}};
  // Rows that share a top-level type guard the exceptions: application/octet-stream is 1, yet
  // xhtml+xml is 0 and ogg is 3.
  for (const auto& row : rows) EXPECT_EQ(ActionOf(list, row.name), row.action) << row.name;
  TContentTypeActionList empty;
  // The filled list gave 1 for this name, so that 1 came from an entry and not from a fallback in
  // the search.
  EXPECT_EQ(ActionOf(empty, "application/octet-stream"), 0);
}

TEST_F(ContentTypeActionList, TheExceptionsAreTheSubtypesTheirIdsName) {
  // The defaults pick their exceptions by id; these are the names behind the ids.
  const struct {
    // Copied when the array is built, which is after SetUp has made the tables. Moved to namespace
    // scope, the array could pick up the pointers too early.
    const TMimeSearchList* table;
    qint32 id;
    const char* name;
  } rows[] = {{GlobalMimeSubtypeApplicationList, 5, "atom+xml"},   {GlobalMimeSubtypeApplicationList, 153, "rdf+xml"},
              {GlobalMimeSubtypeApplicationList, 162, "rss+xml"},  {GlobalMimeSubtypeApplicationList, 956, "xhtml+xml"},
              {GlobalMimeSubtypeApplicationList, 958, "xml"},      {GlobalMimeSubtypeApplicationList, 109, "mpegurl"},
              {GlobalMimeSubtypeApplicationList, 124, "ogg"},      {GlobalMimeSubtypeApplicationList, 142, "pls+xml"},
              {GlobalMimeSubtypeApplicationList, 915, "x-mpegurl"}, {GlobalMimeSubtypeTextList, 2, "css"},
              {GlobalMimeSubtypeTextList, 10, "html"},             {GlobalMimeSubtypeTextList, 11, "ico"},
              {GlobalMimeSubtypeTextList, 14, "plain"},            {GlobalMimeSubtypeTextList, 56, "xml"}};
  // If the tables were renumbered, the defaults would silently give the special actions to other
  // subtypes; this fails and names the id that moved.
  for (const auto& row : rows) EXPECT_EQ(row.table->GetNameByValue(row.id), QString::fromLatin1(row.name));
}

TEST_F(ContentTypeActionList, EditsKeepOneEntryPerName) {
  TContentTypeActionList list;
  ASSERT_TRUE(list.CreateContentTypeAction(QStringLiteral("text/plain"), 1));
  // Added second but sorted before text/plain, so it takes index 0 and pushes the first entry to
  // index 1.
  ASSERT_TRUE(list.CreateContentTypeAction(QStringLiteral("Text/HTML"), 2));
  EXPECT_EQ(list.SearchActionByName(QStringLiteral("text/html")), 0);  // sorted at once
  EXPECT_EQ(list.SearchActionByName(QStringLiteral("TEXT/Plain")), 1);
  // Differs from the existing entry only in case, which counts as the same name: it is refused and
  // the count stays at 2.
  EXPECT_FALSE(list.CreateContentTypeAction(QStringLiteral("text/HTML"), 3));
  EXPECT_EQ(list.Count(), 2);

  // Index 0 is text/html, and the new name already belongs to index 1. Keeping the entry's own
  // name, as in the next call, is no duplicate and just changes the action.
  EXPECT_FALSE(list.EditContentTypeAction(QStringLiteral("text/plain"), 3, 0));
  EXPECT_TRUE(list.EditContentTypeAction(QStringLiteral("text/html"), 3, 0));
  // With two entries the valid indexes are 0 and 1, so 2 and -1 are both refused.
  EXPECT_FALSE(list.EditContentTypeAction(QStringLiteral("text/css"), 3, 2));
  EXPECT_FALSE(list.EditContentTypeAction(QStringLiteral("text/css"), 3, -1));
  // Renamed, not sorted again: the search may miss until the owner sorts.
  EXPECT_TRUE(list.EditContentTypeAction(QStringLiteral("video/mp4"), 3, 0));
  QString name;
  qint32 action = -1;
  // Read by index, because a search is not reliable until the list is sorted again.
  ASSERT_TRUE(list.GetContentTypeActionInfo(name, action, 0));
  EXPECT_EQ(name, QStringLiteral("video/mp4"));
  EXPECT_EQ(action, 3);
  EXPECT_FALSE(list.GetContentTypeActionInfo(name, action, 2));
  list.SortList();
  // Sorting moves the renamed entry from index 0 to 1, behind text/plain.
  EXPECT_EQ(list.SearchActionByName(QStringLiteral("video/mp4")), 1);

  // An index past the end is ignored.
  list.DeleteContentTypeAction(5);
  EXPECT_EQ(list.Count(), 2);
  list.DeleteContentTypeAction(0);
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(ContentTypeActionList, CopiesAndAppendedDefaults) {
  TContentTypeActionList source;
  // The subtype's text is kept next to its number, so a copy must carry both over.
  source.AddContentTypeAction(QStringLiteral("text"), QStringLiteral("x-own"), 7, 9999, 2);
  // With empty texts the name comes from the tables: 0 and 121 read back as
  // application/octet-stream.
  source.AddContentTypeAction(QString(), QString(), 0, 121, 1);
  TContentTypeActionList copy;
  copy.AddContentTypeAction(QStringLiteral("audio/mpeg"), 3);
  // A null source fails and leaves the entry in place, whereas TProtocolList::CopyFrom empties its
  // list in that case.
  EXPECT_FALSE(copy.CopyFromContentTypeActionList(nullptr));
  EXPECT_EQ(copy.Count(), 1);
  ASSERT_TRUE(copy.CopyFromContentTypeActionList(&source));
  // Two entries and not three: copying replaces the audio/mpeg entry.
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy[0]->AsString(), QStringLiteral("text/x-own"));
  EXPECT_EQ(copy[0]->MimeSubType(), 9999);
  EXPECT_EQ(copy[0]->Action(), 2);
  EXPECT_EQ(copy[1]->AsString(), QStringLiteral("application/octet-stream"));

  // The defaults are appended without looking for duplicates: 2 + 1359 = 1361, although
  // application/octet-stream was already there. Start from an empty list to get one entry per
  // name.
  ASSERT_TRUE(copy.SetDefaultValues());
  EXPECT_EQ(copy.Count(), 1361);
}
