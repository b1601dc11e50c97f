/*
 * Checks that comma-separated length lists parse into number and type pairs and that written lists
 * parse back unchanged.
 */
#include <gtest/gtest.h>

#include "foundation/uLengthLists.h"

using namespace Qt::StringLiterals;

TEST(LengthLists, OneEntryPerCommaSeparatedItem) {
  const struct {
    QString Text;
    TDoubleTypeStyleArray Entries;
  } Rows[] = {
      {u"20%,*,100"_s, {{20, 8}, {1, 15}, {100, 12}}},
      {u" 25% , 2* , 10px "_s, {{25, 8}, {2, 15}, {10, 9}}},
      {QString(), {{0, 0}}},
      {u","_s, {{0, 0}, {0, 0}}},
      {u"50%,,x,3*"_s, {{50, 8}, {0, 0}, {0, 0}, {3, 15}}},
      {u"100"_s, {{100, 12}}},
  };
  // Blanks around items are ignored. An empty or unreadable item still takes its place as {0, 0},
  // so "50%,,x,3*" gives four entries and later ones keep their position.
  for (const auto& Row : Rows) EXPECT_EQ(ParseLengthList(Row.Text), Row.Entries) << Row.Text.toStdString();
}

TEST(LengthLists, WrittenListsReadBackToTheSameEntries) {
  const TDoubleTypeStyleArray Entries{{20, 8}, {1, 15}, {120, 9}, {33.5f, 12}};
  const QString Text = LengthListToStr(Entries);
  EXPECT_EQ(Text, u"20%,1*,120px,33.5"_s);
  EXPECT_EQ(ParseLengthList(Text), Entries);
  EXPECT_EQ(LengthListToStr({}), QString());
  EXPECT_EQ(LengthListToStr({{0, 0}, {5, 10}}), u",auto"_s);
}
