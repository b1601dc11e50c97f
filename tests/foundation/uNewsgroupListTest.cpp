/*
 * Checks a newsgroup entry and the list that holds such entries. The list hands out pointers to
 * its entries, so a change made through List[0] is a change in the list itself. Two orders of
 * calls matter: SortItems has to run before FindItem, which searches by halving, and ApplyFilter
 * sets the visible marks that FilteredCount, GetFilteredIndex and CountFilteredItems work from.
 * Copied entries have to be independent of their source.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "foundation/uNewsgroupList.h"

using namespace Qt::StringLiterals;

namespace {

QStringList Names(const TNewsgroupList& aList) {
  QStringList Result;
  for (int I = 0; I < aList.Count(); ++I) Result << aList[I]->Newsgroup();
  return Result;
}

void AddNames(TNewsgroupList& aList, const QStringList& aNames) {
  // 0 and -1 are the high and low article numbers, the same values a fresh entry has.
  for (const QString& Name : aNames) aList.AddInfoItem(Name, 0, -1);
}

}  // namespace

TEST(NewsgroupList, NewEntryDefaults) {
  const TNewsgroupInfo Info;
  EXPECT_EQ(Info.ID(), -1);
  EXPECT_EQ(Info.ServerID(), -1);
  EXPECT_TRUE(Info.Newsgroup().isEmpty());
  EXPECT_EQ(Info.Date(), 0.0);
  EXPECT_EQ(Info.High(), 0);
  EXPECT_EQ(Info.Low(), -1);
  EXPECT_EQ(Info.Color(), 0x1FFFFFFFu);
  EXPECT_EQ(Info.Update(), 0);
  EXPECT_EQ(Info.AnnType(), 1);
  EXPECT_TRUE(Info.Allowed());
  EXPECT_FALSE(Info.Subscribed());
  EXPECT_TRUE(Info.Visible());
  // Follows from the defaults above: high 0 and low -1 give 0 - (-1) + 1 = 2, so a fresh entry
  // does not report 0 posts.
  EXPECT_EQ(Info.Posts(), 2);
}

// The count is high - low + 1, worked out on the low 32 bits as a signed number. 0x100000005 and
// 0x100000001 give 5 - 1 + 1 = 5. The result isn't clamped: high 5 and low 9 give -3, so callers
// have to expect negative counts.
TEST(NewsgroupList, PostsCountsOnTheLow32BitsOfTheArticleNumbers) {
  struct TRow {
    qint64 High;
    qint64 Low;
    int Posts;
  };
  const std::vector<TRow> Rows = {
      {0, -1, 2},                          // a fresh entry
      {10, 1, 10},
      {5, 6, 0},                           // an empty group: low above high
      {5, 9, -3},
      {0x100000005LL, 0x100000001LL, 5},   // only the low 32 bits count
      {0x100000000LL, 0xFFFFFFFFLL, 2},    // 0 - (-1) + 1
      {0x7FFFFFFFLL, 0, static_cast<int>(0x80000000u)},  // wraps as a 32-bit integer
  };
  for (const TRow& Row : Rows) {
    TNewsgroupInfo Info;
    Info.SetHigh(Row.High);
    Info.SetLow(Row.Low);
    EXPECT_EQ(Info.Posts(), Row.Posts) << Row.High << " " << Row.Low;
  }
}

TEST(NewsgroupList, TheThreeWaysToAddAnEntry) {
  TNewsgroupList List;
  // The order is name, id, high, low, update, allowed, subscribed, date, color and AnnType. Both
  // article numbers are beyond the signed 32-bit range, so storing them in a narrower field would
  // show.
  List.AddInfoItem(u"comp.lang.c"_s, 17, 5000000000LL, 4000000000LL, 15, false, true, 45000.5, 0x00112233, 2);
  List.AddInfoItem(u"alt.test"_s, 99, 3);
  // This reference is still used after another entry is added, so it relies on entries keeping
  // their address while the list grows.
  const TNewsgroupInfo& Stored = *List[0];
  EXPECT_EQ(Stored.Newsgroup(), u"comp.lang.c"_s);
  EXPECT_EQ(Stored.ID(), 17);
  EXPECT_EQ(Stored.ServerID(), -1) << "a row of the database names no server here";
  EXPECT_EQ(Stored.High(), 5000000000LL);
  EXPECT_EQ(Stored.Low(), 4000000000LL);
  EXPECT_EQ(Stored.Update(), 15);
  EXPECT_FALSE(Stored.Allowed());
  EXPECT_TRUE(Stored.Subscribed());
  EXPECT_EQ(Stored.Date(), 45000.5);
  EXPECT_EQ(Stored.Color(), 0x00112233u);
  EXPECT_EQ(Stored.AnnType(), 2);
  EXPECT_TRUE(Stored.Visible());

  const TNewsgroupInfo& Answered = *List[1];
  EXPECT_EQ(Answered.Newsgroup(), u"alt.test"_s);
  EXPECT_EQ(Answered.High(), 99);
  EXPECT_EQ(Answered.Low(), 3);
  EXPECT_EQ(Answered.ID(), -1) << "not stored until it comes back from the database";
  EXPECT_EQ(Answered.ServerID(), -1);
  EXPECT_EQ(Answered.Color(), 0x1FFFFFFFu);
  EXPECT_TRUE(Answered.Allowed());

  // The server id and the visible mark are the fields the other two ways leave at their defaults.
  // Changing them first shows that the copy takes them over.
  List[0]->SetServerID(4);
  List[0]->SetVisible(false);
  List.AddInfoItem(*List[0]);
  ASSERT_EQ(List.Count(), 3);
  const TNewsgroupInfo& Copied = *List[2];
  EXPECT_NE(&Copied, &Stored);
  EXPECT_EQ(Copied.ServerID(), 4);
  EXPECT_FALSE(Copied.Visible()) << "every field, the filter mark too";
  EXPECT_EQ(Copied.High(), 5000000000LL);
  EXPECT_EQ(Copied.Date(), 45000.5);
}

TEST(NewsgroupList, CopyItemsAppendsDeepCopies) {
  TNewsgroupList Source;
  AddNames(Source, {u"b.two"_s, u"a.one"_s});
  TNewsgroupList Target;
  AddNames(Target, {u"z.kept"_s});
  Target.CopyItems(Source);
  EXPECT_EQ(Names(Target), (QStringList{u"z.kept"_s, u"b.two"_s, u"a.one"_s})) << "appended in the source's order";
  Source[0]->SetNewsgroup(u"changed"_s);
  // The source is renamed and then emptied; a target that shared its entries would show "changed"
  // or point to freed ones.
  Source.ClearAndFree();
  EXPECT_EQ(Names(Target), (QStringList{u"z.kept"_s, u"b.two"_s, u"a.one"_s}));

  // Three entries become six. The number to copy has to be fixed before appending, or the loop
  // would chase its own growing end.
  Target.CopyItems(Target);
  EXPECT_EQ(Target.Count(), 6) << "a list copied into itself doubles once";
}

// The order follows the character codes: capitals come before small letters, U+00E9 comes after
// "z", and a name comes before longer ones that start with it, such as "comp" before "comp.lang".
TEST(NewsgroupList, SortIsOrdinalAndCaseSensitive) {
  TNewsgroupList List;
  AddNames(List, {u"comp.lang"_s, u"alt.test"_s, u"Comp.misc"_s, u"comp"_s, u"\u00e9t\u00e9"_s, u"zz"_s, u"Alt"_s});
  List.SortItems();
  EXPECT_EQ(Names(List), (QStringList{u"Alt"_s, u"Comp.misc"_s, u"alt.test"_s, u"comp"_s, u"comp.lang"_s, u"zz"_s,
                                      u"\u00e9t\u00e9"_s}));
}

TEST(NewsgroupList, FindItemSearchesTheSortedListByHalving) {
  struct TRow {
    QStringList List;
    QString Name;
    int Index;
  };
  // Seven names give a middle at index 3 and ends at 0 and 6, which are the places a halving
  // search with a wrong bound tends to miss.
  const QStringList Seven = {u"alt.a"_s, u"alt.b"_s, u"comp.c"_s, u"comp.d"_s, u"misc.e"_s, u"rec.f"_s, u"sci.g"_s};
  const std::vector<TRow> Rows = {
      {{}, u"alt.a"_s, -1},
      {{u"comp.lang.c"_s}, u"comp.lang.c"_s, 0},
      {{u"comp.lang.c"_s}, u"Comp.lang.c"_s, -1},
      {{u"a"_s, u"b"_s}, u"a"_s, 0},
      {{u"a"_s, u"b"_s}, u"b"_s, 1},
      {Seven, u"alt.a"_s, 0},
      {Seven, u"comp.d"_s, 3},
      {Seven, u"sci.g"_s, 6},
      {Seven, u"alt"_s, -1},     // before every name
      {Seven, u"zzz"_s, -1},     // after every name
      {Seven, u"comp.c."_s, -1}, // between two names
      {Seven, u"comp"_s, -1},    // a prefix is not the name
  };
  for (const TRow& Row : Rows) {
    TNewsgroupList List;
    AddNames(List, Row.List);
    // FindItem drops half of the list at each comparison, so on an unsorted list it could miss a
    // name that is there.
    List.SortItems();
    EXPECT_EQ(List.FindItem(Row.Name), Row.Index) << Row.Name.toStdString() << " in " << Row.List.size();
  }
}

// GetFilteredIndex turns a visible row into a list index: with entry 1 hidden, row 1 is entry 2.
// CountFilteredItems goes the other way, from a list index to a visible row.
TEST(NewsgroupList, FilterAndTheMappingBetweenVisibleRowsAndListIndexes) {
  TNewsgroupList List;
  AddNames(List, {u"comp.lang.c"_s, u"Comp.misc"_s, u"sci.comp"_s});
  // The filter matches anywhere in the name, so "sci.comp" stays visible.
  List.ApplyFilter(u"comp"_s);
  EXPECT_TRUE(List[0]->Visible());
  EXPECT_FALSE(List[1]->Visible()) << "letter case counts";
  EXPECT_TRUE(List[2]->Visible());
  EXPECT_EQ(List.FilteredCount(), 2);

  struct TRow {
    int Index;
    int FilteredIndex;  // GetFilteredIndex(Index)
    int Counted;        // CountFilteredItems(Index)
  };
  const std::vector<TRow> Rows = {
      {0, 0, 0},
      {1, 2, 1},  // the hidden entry answers the visible count minus 1
      {2, -1, 1},
      {-1, -1, 1},
      {3, -1, 1},
  };
  // The two functions treat bad input differently: for -1 and 3 GetFilteredIndex answers -1, while
  // CountFilteredItems answers the last visible row, here 1.
  for (const TRow& Row : Rows) {
    EXPECT_EQ(List.GetFilteredIndex(Row.Index), Row.FilteredIndex) << Row.Index;
    EXPECT_EQ(List.CountFilteredItems(Row.Index), Row.Counted) << Row.Index;
  }

  List.ApplyFilter(QString());
  EXPECT_EQ(List.FilteredCount(), 3) << "an empty filter shows every entry";
  // With nothing hidden, rows and list indexes are the same.
  EXPECT_EQ(List.GetFilteredIndex(1), 1);

  const TNewsgroupList Empty;
  EXPECT_EQ(Empty.GetFilteredIndex(0), -1);
  // The visible count minus 1 is -1 for an empty list, which here does mean that there is no row.
  EXPECT_EQ(Empty.CountFilteredItems(0), -1);
  EXPECT_EQ(Empty.FilteredCount(), 0);
}
