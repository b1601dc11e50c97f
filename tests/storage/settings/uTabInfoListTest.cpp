#include "storage/settings/uTabInfoList.h"

#include <gtest/gtest.h>

TEST(TabInfoItem, StartsWithTheDefaults) {
  const TTabInfoItem Item;
  EXPECT_EQ(Item.ID, -1);
  EXPECT_EQ(Item.PageType, 0);
  EXPECT_EQ(Item.PageIndex, 0);
  EXPECT_TRUE(Item.URI.isEmpty());
  EXPECT_EQ(Item.Color, 0x1FFFFFFF);  // no colour of its own
  EXPECT_EQ(Item.FormID, 0);
  TTabInfoItem Copy;
  EXPECT_FALSE(Copy.CopyFromItem(nullptr));
  EXPECT_EQ(Copy.ID, -1);
}

// The lists own their items: the sanitizer builds see every item freed once,
// whether the list is cleared, copied over or freed.
TEST(TabInfoList, CopyFromSkipsEmptyEntriesAndNeedsASource) {
  TTabInfoList Source;
  ASSERT_TRUE(Source.AddItem(0, 24, 0, QStringLiteral("https://a.test/"), 0x00FF00, 3));
  Source.Add(nullptr);
  ASSERT_TRUE(Source.AddItem(0, 2, 1, QStringLiteral("imap://b.test/"), kTabColorNone, 3));
  TTabInfoList Copy;
  ASSERT_TRUE(Copy.AddItem(9, 9, 9, QStringLiteral("old"), 0, 9));
  ASSERT_TRUE(Copy.CopyFrom(&Source));
  ASSERT_EQ(Copy.Count(), 2);
  EXPECT_EQ(Copy[0]->PageType, 24);
  EXPECT_EQ(Copy[0]->Color, 0x00FF00);
  EXPECT_EQ(Copy[1]->URI, QStringLiteral("imap://b.test/"));
  EXPECT_EQ(Copy[1]->PageIndex, 1);
  EXPECT_NE(Copy[0], Source[0]);  // copies, not shared items
  EXPECT_FALSE(Copy.CopyFrom(nullptr));
  EXPECT_EQ(Copy.Count(), 0);
  Source.ClearAndFree();
  EXPECT_EQ(Source.Count(), 0);
}
