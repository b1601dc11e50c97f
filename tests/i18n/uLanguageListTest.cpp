/*
 * Checks that TLanguageList keeps its own copies of the entries it is given, and that CopyFromList
 * replaces the old contents instead of appending to them.
 */
#include "i18n/uLanguageList.h"

#include <gtest/gtest.h>

#include <memory>

TEST(LanguageList, AddLanguageAppendsCopies) {
  TLanguageList list;
  EXPECT_TRUE(list.AddLanguage("English", 1, 9, 0));
  TLanguageItem french{"Français", 2, 12, 0};
  EXPECT_TRUE(list.AddLanguage(&french));
  EXPECT_FALSE(list.AddLanguage(nullptr));
  ASSERT_EQ(list.Count(), 2);
  french.Name = "changed";
  EXPECT_NE(list[1], &french);
  EXPECT_EQ(list[1]->Name, "Français");
  EXPECT_EQ(list[1]->ID, 2);
  EXPECT_EQ(list[1]->Code, 12);
  EXPECT_EQ(list[0]->SubCode, 0);
}

TEST(LanguageList, CopyFromListReplacesTheEntries) {
  TLanguageList source;
  source.AddLanguage("English", 1, 9, 0);
  // The null sits at index 1, so "Español" is entry 2 of the source but entry 1 of the copy.
  source.Add(nullptr);
  source.AddLanguage("Español", 3, 10, 0);
  TLanguageList copy;
  copy.AddLanguage("old", 9, 9, 9);

  EXPECT_FALSE(copy.CopyFromList(nullptr));
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy[0]->Name, "old");

  ASSERT_TRUE(copy.CopyFromList(&source));
  ASSERT_EQ(copy.Count(), 2) << "the null entry is skipped";
  EXPECT_EQ(copy[0]->Name, "English");
  EXPECT_EQ(copy[1]->Name, "Español");
  source[2]->Name = "changed";
  EXPECT_EQ(copy[1]->Name, "Español");

  EXPECT_TRUE(copy.CopyFromList(&copy)) << "a list copied into itself keeps its entries";
  EXPECT_EQ(copy.Count(), 2);

  const TLanguageList empty;
  // An empty source also returns false, yet it clears the target, whereas the null source above
  // left the old entry in place.
  EXPECT_FALSE(copy.CopyFromList(&empty));
  EXPECT_EQ(copy.Count(), 0);
}
