// The tag table, the attribute numbers and the per-tag attribute lists.
#include <gtest/gtest.h>

#include <set>

#include "foundation/uGlobalVarInitialization.h"
#include "html/dom/uHtmlAttribList.h"
#include "html/dom/uHtmlAttribNames.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "html/dom/uHtmlTagList.h"

// The look-up compares case exactly: "A" and "Body" give 102, the same number as the empty name
// and names the table does not hold, while "*" has a number of its own, 101.
TEST(HtmlTagList, NamesAndNumbersOfTheTable) {
  struct Row {
    const char16_t* name;
    qint32 number;
  };
  for (const Row& row :
       {Row{u"a", 1}, Row{u"xmp", 100}, Row{u"*", 101}, Row{u"h1", 36}, Row{u"head", 42}, Row{u"b", 7}, Row{u"base", 8},
        Row{u"A", 102}, Row{u"Body", 102}, Row{u"", 102}, Row{u"blink", 102}, Row{u"xmpp", 102}}) {
    EXPECT_EQ(THtmlTagList::GetTagByName(QStringView(row.name)), row.number)
        << QStringView(row.name).toString().toStdString();
  }
  // Going from number to name and back catches a name stored twice as well as a misplaced one,
  // since a repeated name could return only one of its two numbers.
  for (qint32 number = 1; number <= 100; ++number) {
    EXPECT_EQ(THtmlTagList::GetTagByName(THtmlTagList::GetNameByTag(number)), number) << number;
  }
  EXPECT_EQ(THtmlTagList::GetNameByTag(0), "initial");
  EXPECT_EQ(THtmlTagList::GetNameByTag(101), "*");
  EXPECT_EQ(THtmlTagList::GetNameByTag(102), "unknown");
  EXPECT_EQ(THtmlTagList::GetNameByTag(103), "auto");
  EXPECT_EQ(THtmlTagList::GetNameByTag(60), "meta");
  // Numbers on either side of the range 0 to 103 give an empty name.
  EXPECT_EQ(THtmlTagList::GetNameByTag(-1), "");
  EXPECT_EQ(THtmlTagList::GetNameByTag(104), "");
  // The look-up relies on strictly ascending names.
  const auto& items = THtmlTagList::ItemList();
  // Each name is compared with the one before it, so the loop starts at 1. The comparison is
  // strict, which rules out duplicates as well as wrong order.
  for (size_t i = 1; i < items.size(); ++i) EXPECT_LT(items[i - 1].name.compare(items[i].name), 0) << i;
}

TEST(HtmlAttributes, NumbersAndNames) {
  struct Row {
    const char16_t* name;
    qint32 number;
  };
  // The array is indexed by the attribute number itself, not by the number less one.
  for (const Row& row : {Row{u"abbr", 1}, Row{u"accept", 2}, Row{u"accept-charset", 3}, Row{u"accesskey", 4},
                         Row{u"data", 40}, Row{u"datasrc", 41}, Row{u"datafld", 42}, Row{u"dataformatas", 43},
                         Row{u"datapagesize", 44}, Row{u"http-equiv", 65}, Row{u"id", 66}, Row{u"class", 26},
                         Row{u"style", 130}, Row{u"wrap", 147}, Row{u"xmlns", 148}}) {
    EXPECT_EQ(kAttributeNames[row.number], QStringView(row.name)) << row.number;
  }
  // Apart from "datasrc", the numbers follow the names.
  for (qint32 number = 2; number <= kAttributeCount; ++number) {
    // Both pairs that touch number 41 are left out: "datasrc" (41) stands before "datafld" (42)
    // although it sorts after it.
    if (number == 41 || number == 42) continue;
    EXPECT_LT(kAttributeNames[number - 1].compare(kAttributeNames[number]), 0) << number;
  }
  // Shows how far "datasrc" is out of place: it sorts even after "datapagesize", number 44.
  EXPECT_GT(kAttributeNames[41].compare(kAttributeNames[44]), 0);
}

// List 0 is the general one and lists 1 to 100 belong to the tag numbers. Every entry must agree
// with the shared name array, and names must ascend strictly within their list.
TEST(HtmlAttribList, ListsHoldTheAttributeNumbersInNameOrder) {
  int entries = 0;
  for (int index = 0; index <= 100; ++index) {
    const auto list = THtmlAttribList::ItemList(index);
    entries += static_cast<int>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(kAttributeNames[list[i].number], list[i].name) << index;
      if (i > 0) {
        EXPECT_LT(list[i - 1].name.compare(list[i].name), 0) << index << " " << i;
      }
    }
  }
  // The total over all 101 lists changes when a single entry is lost or added, even in a list
  // whose size is not checked below.
  EXPECT_EQ(entries, 1835);
  EXPECT_EQ(THtmlAttribList::ItemList(0).size(), 147u);
  EXPECT_EQ(THtmlAttribList::ItemList(1).size(), 30u);   // A
  EXPECT_EQ(THtmlAttribList::ItemList(48).size(), 44u);  // INPUT
  EXPECT_TRUE(THtmlAttribList::ItemList(99).empty());    // WBR
  EXPECT_TRUE(THtmlAttribList::ItemList(100).empty());   // XMP
  // A set drops repeats, so a set as large as the list shows that list 0 names no attribute twice.
  std::set<qint32> universal;
  for (const auto& item : THtmlAttribList::ItemList(0)) universal.insert(item.number);
  EXPECT_EQ(universal.size(), 147u);
  EXPECT_EQ(universal.count(147), 0u);  // "wrap"
}

TEST(HtmlAttribList, LookUps) {
  struct Row {
    qint32 tag;
    const char16_t* name;
    qint32 number;
  };
  // Names must match in case, so "HREF" gives 0. A tag with an empty list stays without
  // attributes: 99 and 100 find neither "id" nor "class" and do not fall back to list 0. "wrap" is
  // found for tag 89 but not in list 0, and therefore not for 102 either.
  for (const Row& row : {
           Row{1, u"href", 62},    Row{1, u"HREF", 0},     Row{34, u"bordercolor", 16},   Row{34, u"class", 26},
           Row{43, u"id", 66},     Row{94, u"title", 0},   Row{44, u"title", 0},          Row{89, u"wrap", 147},
           Row{26, u"wrap", 0},    Row{0, u"wrap", 0},     Row{102, u"wrap", 0},          Row{0, u"xmlns", 148},
           Row{0, u"datasrc", 41}, Row{0, u"datafld", 42}, Row{0, u"datapagesize", 44},   Row{99, u"id", 0},
           Row{100, u"class", 0},  Row{33, u"accept", 2},  Row{33, u"accept-charset", 3}, Row{88, u"nowrap", 86},
           Row{70, u"align", 6},
       }) {
    EXPECT_EQ(THtmlAttribList::GetTagByName(row.tag, QStringView(row.name)), row.number)
        << row.tag << " " << QStringView(row.name).toString().toStdString();
  }
  // Tag numbers outside 1 to 100, negative ones included, are looked up in list 0, where "onclick"
  // has number 90.
  for (qint32 tag : {0, -5, 101, 102, 103, 255}) EXPECT_EQ(THtmlAttribList::GetTagByName(tag, u"onclick"), 90);
  for (qint32 tag = -1; tag <= 104; ++tag) {
    EXPECT_EQ(THtmlAttribList::GetTagByName(tag, u""), 0);
    EXPECT_EQ(THtmlAttribList::GetTagByName(tag, u"madeupattribute"), 0);
  }
}

// Each name of each list gives its own number in that list (list 0 for every tag
// number outside 1 to 100).
TEST(HtmlAttribList, EveryListedNameIsFoundInItsList) {
  for (int list = 0; list <= 100; ++list) {
    for (const auto& item : THtmlAttribList::ItemList(list)) {
      EXPECT_EQ(THtmlAttribList::GetTagByName(list, item.name), item.number)
          << list << " " << item.name.toString().toStdString();
    }
  }
}

// Registration comes first, because the foundation's create and free calls reach these two tables
// through it. The lists are then freed so that the test starts from null pointers whatever ran
// before it, and it ends with both pointers null again.
TEST(HtmlGlobalLists, MadeAndFreedByTheFoundation) {
  RegisterHtmlGlobalLists();
  FreeGlobalLookupLists();
  ASSERT_EQ(GlobalHtmlTagList, nullptr);
  ASSERT_EQ(GlobalHtmlAttribList, nullptr);
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  EXPECT_NE(GlobalHtmlTagList, nullptr);
  EXPECT_NE(GlobalHtmlAttribList, nullptr);
  THtmlTagList* const tags = GlobalHtmlTagList;
  // A second creation must not replace the table, or pointers taken after the first one would
  // dangle.
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  EXPECT_EQ(GlobalHtmlTagList, tags);  // an existing table stays
  FreeGlobalLookupLists();
  EXPECT_EQ(GlobalHtmlTagList, nullptr);
  EXPECT_EQ(GlobalHtmlAttribList, nullptr);
}
