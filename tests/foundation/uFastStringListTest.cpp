/*
 * Checks a list of strings: slot growth, deletion, splitting text into entries, appending, and
 * sorting and searching by the user's locale. Contents and Texts turn the actual and the expected
 * entries into QStringLists so that they can be compared whole. The search has two modes: before
 * Sort it returns the first match, and after Sort it relies on the order, so sorting and searching
 * must use the same collation. Tests that depend on collation use a fixture that fixes the locale.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <random>
#include <vector>

#include "foundation/uFastStringList.h"
#include "foundation/uUserLocale.h"

namespace {

QStringList Contents(const TFastStringList& aList) {
  QStringList Result;
  for (int I = 0; I < aList.Count(); ++I) Result.append(aList[I]);
  return Result;
}

QStringList Texts(std::initializer_list<const char16_t*> aTexts) {
  QStringList Result;
  for (const char16_t* Text : aTexts) Result.append(QString::fromUtf16(Text));
  return Result;
}

// The sorted search depends on the collation; pin it and put it back afterwards.
class FastStringListSorted : public ::testing::Test {
 protected:
  // The old name is saved first, so TearDown has it even if the assertion fails. A failed
  // assertion here keeps the test body from running.
  void SetUp() override {
    FSaved = UserLocaleName();
    ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
  }
  void TearDown() override { SetUserLocaleName(FSaved); }

 private:
  QString FSaved;
};

}  // namespace

TEST(FastStringList, CapacityGrowsInStepsAndClearReleasesOnlyAFilledList) {
  TFastStringList List;
  std::vector<int> Seen;
  for (int I = 0; I < 100; ++I) {
    EXPECT_EQ(List.Add(QString::number(I)), I);
    if (Seen.empty() || Seen.back() != List.Capacity()) Seen.push_back(List.Capacity());
  }
  EXPECT_EQ(Seen, (std::vector<int>{4, 8, 12, 28, 44, 60, 76, 95, 118}));
  EXPECT_EQ(List[99], QStringLiteral("99"));

  // A request below the current capacity is ignored, while a larger one is taken exactly and not
  // rounded up to a growth step.
  List.SetCapacity(50);
  EXPECT_EQ(List.Capacity(), 118) << "never shrinks";
  List.SetCapacity(200);
  EXPECT_EQ(List.Capacity(), 200);
  EXPECT_EQ(List[42], QStringLiteral("42"));
  List.Clear();
  EXPECT_EQ(List.Count(), 0);
  EXPECT_EQ(List.Capacity(), 0);

  TFastStringList Reserved;
  Reserved.SetCapacity(10);
  Reserved.Clear();
  EXPECT_EQ(Reserved.Capacity(), 10) << "a list with no strings keeps its slots";
}

TEST(FastStringList, DeleteShiftsDownAndEmptiesTheVacatedSlot) {
  TFastStringList List;
  List.AddStrings(Texts({u"a", u"b", u"c"}));
  List.Delete(0);
  EXPECT_EQ(Contents(List), Texts({u"b", u"c"}));
  // Index 2 lies past the count, but its slot still exists because deleting does not give slots
  // back. It must be empty, or the list would hold on to the text of a deleted string.
  EXPECT_TRUE(List[2].isNull()) << "no string left behind past the count";
  List.Delete(1);
  EXPECT_EQ(Contents(List), Texts({u"b"}));

  struct Row {
    int Index;
    QStringList Expect;
  };
  const Row Rows[] = {
      {0, Texts({u"a"})},          {1, Texts({u"a", u"b"})},     {2, Texts({u"a", u"b", u"c"})},
      {7, Texts({u"a", u"b", u"c"})}, {-1, QStringList()},         {-5, QStringList()},
  };
  for (const Row& R : Rows) {
    TFastStringList Three;
    Three.AddStrings(Texts({u"a", u"b", u"c"}));
    // Removes the entry at the index and all after it. An index past the end removes nothing, and
    // a negative one empties the list.
    Three.DeleteItemsFromIndex(R.Index);
    EXPECT_EQ(Contents(Three), R.Expect) << R.Index;
    for (int I = Three.Count(); I < 3; ++I) EXPECT_TRUE(Three[I].isNull()) << R.Index;
  }
}

// A CR splits only if something follows it. In two CRs the first ends an empty piece, and the
// second is the last character and stays as text. Empty text still gives one entry, an empty
// string.
TEST(FastStringList, SetTextSplitsAtCarriageReturnsOnly) {
  struct Row {
    const char* Name;
    const char16_t* Text;
    QStringList Expect;
  };
  const Row Rows[] = {
      {"CR LF keeps the LF", u"a\r\nb", Texts({u"a", u"\nb"})},
      {"trailing CR stays", u"a\rb\r", Texts({u"a", u"b\r"})},
      {"empty text", u"", Texts({u""})},
      {"lone CR", u"\r", Texts({u"\r"})},
      {"two CRs", u"\r\r", Texts({u"", u"\r"})},
      {"empty piece in the middle", u"a\r\rb", Texts({u"a", u"", u"b"})},
      {"leading CR", u"\rx", Texts({u"", u"x"})},
      {"LF alone is no separator", u"a\nb", Texts({u"a\nb"})},
      {"three pieces", u"one\rtwo\rthree", Texts({u"one", u"two", u"three"})},
  };
  TFastStringList List;
  for (const Row& R : Rows) {
    List.SetText(QString::fromUtf16(R.Text));  // also replaces what the last row left
    EXPECT_EQ(Contents(List), R.Expect) << R.Name;
  }
}

TEST(FastStringList, AddStringsAppendsInOrderEvenFromItself) {
  TFastStringList List;
  List.Add(QStringLiteral("first"));
  List.AddStrings(Texts({u"a", u"b", u"c"}));
  TFastStringList Other;
  Other.AddStrings(List);
  EXPECT_EQ(Contents(Other), Texts({u"first", u"a", u"b", u"c"}));
  // The four strings must be read correctly while the slots move, and the copying must stop at the
  // original count and not follow the growing end.
  Other.AddStrings(Other);  // growing from 4 slots while reading them
  EXPECT_EQ(Contents(Other), Texts({u"first", u"a", u"b", u"c", u"first", u"a", u"b", u"c"}));
  // The argument refers to an entry of the list itself, so its text must survive if adding the
  // ninth string moves the slots.
  Other.Add(Other[0]);
  EXPECT_EQ(Other[8], QStringLiteral("first"));
}

TEST_F(FastStringListSorted, SortIgnoresCaseButNotAccents) {
  TFastStringList List;
  List.AddStrings(Texts({u"delta", u"\u00e9cho", u"Alpha", u"charlie", u"echo", u"Bravo"}));
  EXPECT_FALSE(List.Sorted());
  List.Sort();
  EXPECT_TRUE(List.Sorted());
  // The accent decides only between otherwise equal words, which puts the accented form directly
  // after the plain one.
  EXPECT_EQ(Contents(List), Texts({u"Alpha", u"Bravo", u"charlie", u"delta", u"echo", u"\u00e9cho"}));

  struct Row {
    const char16_t* Find;
    int Expect;
  };
  const Row Rows[] = {
      {u"ALPHA", 0}, {u"bravo", 1}, {u"DELTA", 3}, {u"ECHO", 4}, {u"\u00c9CHO", 5},
      {u"foxtrot", -1}, {u"", -1}, {u"a", -1}, {u"ech", -1},
  };
  // Only whole strings match, whatever their case: "ech" is the start of an entry and still gives
  // -1.
  for (const Row& R : Rows) EXPECT_EQ(List.IndexOf(QString::fromUtf16(R.Find)), R.Expect);

  // Sorted stays set: adding keeps it, and the search still halves.
  List.Add(QStringLiteral("zulu"));
  EXPECT_TRUE(List.Sorted());
  // "zulu" collates after the other six, so adding it at the end keeps the order that the search
  // relies on.
  EXPECT_EQ(List.IndexOf(QStringLiteral("ZULU")), 6);
}

TEST_F(FastStringListSorted, SortedSearchAgreesWithALinearScan) {
  std::mt19937 Random(5);
  // One to four letters from a to f in random case: few enough combinations that the probes below
  // include both words that are present and words that are not.
  auto RandomWord = [&Random]() {
    QString Word;
    const int Len = 1 + static_cast<int>(Random() % 4);
    for (int I = 0; I < Len; ++I) {
      const char16_t C = static_cast<char16_t>(u'a' + Random() % 6);
      Word.append(QChar(Random() % 2 ? QChar(C).toUpper() : QChar(C)));
    }
    return Word;
  };
  TFastStringList List;
  for (int I = 0; I < 600; ++I) List.Add(RandomWord());  // many duplicates and case variants
  List.Sort();
  // Checking neighbours is enough to show that the whole list is in order.
  for (int I = 1; I < List.Count(); ++I) ASSERT_LE(CompareTextUserLocale(List[I - 1], List[I]), 0) << I;

  for (int Probe = 0; Probe < 400; ++Probe) {
    const QString Word = RandomWord();
    bool Present = false;
    // The plain scan serves as the reference and stops at the first match.
    for (int I = 0; I < List.Count() && !Present; ++I) Present = CompareTextUserLocale(Word, List[I]) == 0;
    const int Found = List.IndexOf(Word);
    if (Present) {
      ASSERT_GE(Found, 0) << Word.toStdString();
      // With duplicates the halving search may land on any of the equal entries, so the text found
      // is compared and not its index.
      EXPECT_EQ(CompareTextUserLocale(Word, List[Found]), 0);
    } else {
      EXPECT_EQ(Found, -1) << Word.toStdString();
    }
  }
}

TEST_F(FastStringListSorted, SearchEdgeCases) {
  TFastStringList Unsorted;
  Unsorted.AddStrings(Texts({u"x", u"Abc", u"ABC", u"abc"}));
  EXPECT_EQ(Unsorted.IndexOf(QStringLiteral("abc")), 1) << "the first of the case variants";
  EXPECT_EQ(Unsorted.IndexOf(QStringLiteral("y")), -1);

  TFastStringList Empty;
  // Sorting an empty list still marks it as sorted, so the search below runs in sorted mode with
  // nothing to look at.
  Empty.Sort();
  EXPECT_TRUE(Empty.Sorted());
  EXPECT_EQ(Empty.IndexOf(QStringLiteral("a")), -1);

  TFastStringList One;
  One.Add(QStringLiteral("Solo"));
  One.Sort();
  EXPECT_EQ(One.IndexOf(QStringLiteral("SOLO")), 0);
  // A word that merely begins with the only entry is no match.
  EXPECT_EQ(One.IndexOf(QStringLiteral("solos")), -1);
}

TEST_F(FastStringListSorted, SortFollowsTheUserLocale) {
  TFastStringList List;
  List.AddStrings(Texts({u"z", u"\u00e4", u"a"}));
  List.Sort();
  EXPECT_EQ(Contents(List), Texts({u"a", u"\u00e4", u"z"}));

  // TearDown puts the saved locale back, so this change does not reach other tests.
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("sv-SE")));
  TFastStringList Swedish;
  Swedish.AddStrings(Texts({u"z", u"\u00e4", u"a"}));
  Swedish.Sort();
  // Swedish treats this letter as one of its own after z, while English sorts it as a variant of
  // a.
  EXPECT_EQ(Contents(Swedish), Texts({u"a", u"z", u"\u00e4"}));
  // The upper-case form is found at the end only if the search compares by the Swedish order too.
  EXPECT_EQ(Swedish.IndexOf(QString::fromUtf16(u"\u00c4")), 2);
}
