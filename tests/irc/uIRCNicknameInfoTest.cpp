// The channel nickname list: names-reply prefixes, ordinal order and search.
#include <gtest/gtest.h>

#include <QStringList>
#include <random>

#include "irc/uIRCNicknameInfo.h"

namespace {

// Feeds names-reply words into TIRCNicknameInfoList and checks what adding, sorting, searching,
// renaming, removing and copying leave behind. Names flattens a list into its nicknames, so one
// comparison covers both content and order. SortList comes before the searches and again after a
// rename. The last test checks the search against a plain scan over random lists.
QStringList Names(const TIRCNicknameInfoList& aList) {
  QStringList Result;
  for (int I = 0; I < aList.Count(); ++I) Result << aList[I]->Nickname;
  return Result;
}

TEST(IRCNicknameInfo, NamesReplyPrefixes) {
  const struct {
    const char* Word;
    const char* Nickname;
    bool Operator;
    bool Voice;
  } kCases[] = {
      {"@alice", "alice", true, false},
      {"+bob", "bob", false, true},
      {"carol", "carol", false, false},
      // Only the first character counts.
      {"+@dave", "@dave", false, true},
      {"%erin", "%erin", false, false},
  };
  for (const auto& Case : kCases) {
    // A fresh list for each word, so entry 0 is the one under test.
    TIRCNicknameInfoList List;
    ASSERT_TRUE(List.AddNickname(QString::fromUtf8(Case.Word))) << Case.Word;
    EXPECT_EQ(List[0]->Nickname, QString::fromUtf8(Case.Nickname)) << Case.Word;
    EXPECT_EQ(List[0]->ChanOperator(), Case.Operator) << Case.Word;
    EXPECT_EQ(List[0]->Voice(), Case.Voice) << Case.Word;
    // With the two known bits masked off nothing may remain, so "%erin" must not set some other
    // flag either.
    EXPECT_EQ(List[0]->Flags & ~(TIRCNicknameInfo::kChanOperator | TIRCNicknameInfo::kVoice), 0u);
  }
  TIRCNicknameInfoList List;
  EXPECT_FALSE(List.AddNickname(QString()));
  EXPECT_EQ(List.Count(), 0);
}

TEST(IRCNicknameInfo, SortSearchRemoveAndRename) {
  TIRCNicknameInfoList List;
  const QStringList Words{QStringLiteral("Zed"), QStringLiteral("alice"), QStringLiteral("Bob")};
  ASSERT_TRUE(List.AddNicknames(&Words));
  List.SortList();
  // Ordinal order compares character codes: 'B' is 66, 'Z' 90 and 'a' 97, so capitals come first.
  EXPECT_EQ(Names(List), (QStringList{"Bob", "Zed", "alice"}));
  EXPECT_EQ(List.SearchNickname(QStringLiteral("alice")), 2);
  EXPECT_EQ(List.SearchNickname(QStringLiteral("ALICE")), -1);
  // The whole name must match; a prefix of "Bob" is not enough.
  EXPECT_EQ(List.SearchNickname(QStringLiteral("Bo")), -1);
  EXPECT_EQ(TIRCNicknameInfoList().SearchNickname(QStringLiteral("x")), -1);

  EXPECT_FALSE(List.RemoveNickname(QStringLiteral("nobody")));
  EXPECT_FALSE(List.RemoveNickname(QString()));
  EXPECT_EQ(List.Count(), 3);

  // Entry 0 is Bob after the sort. The away mark shows below that a rename keeps the entry's
  // state.
  List[0]->SetAway(true);
  ASSERT_TRUE(List.UpdateNickname(QStringLiteral("Bob"), QStringLiteral("robert")));
  EXPECT_FALSE(List.UpdateNickname(QStringLiteral("Bob"), QStringLiteral("x")));
  EXPECT_FALSE(List.UpdateNickname(QStringLiteral("Zed"), QString()));
  List.SortList();
  EXPECT_EQ(Names(List), (QStringList{"Zed", "alice", "robert"}));
  EXPECT_TRUE(List[2]->Away());
  ASSERT_TRUE(List.RemoveNickname(QStringLiteral("alice")));
  EXPECT_EQ(Names(List), (QStringList{"Zed", "robert"}));

  TIRCNicknameInfoList Copy;
  // The entry "old" must be gone after the copy, which replaces the content instead of adding to
  // it.
  ASSERT_TRUE(Copy.AddNickname(QStringLiteral("old")));
  ASSERT_TRUE(Copy.CopyFromList(&List));
  EXPECT_EQ(Names(Copy), Names(List));
  EXPECT_EQ(Copy[1]->Flags, List[1]->Flags);
  // Equal flags but different pointers: the copy has entries of its own.
  EXPECT_NE(Copy[1], List[1]);
  EXPECT_FALSE(Copy.CopyFromList(nullptr));
}

TEST(IRCNicknameInfo, AddNicknamesStopsAtTheFirstEmptyWord) {
  TIRCNicknameInfoList List;
  const QStringList Words{QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("d")};
  EXPECT_FALSE(List.AddNicknames(&Words));
  // Words before the empty one stay in the list; "d" is never reached.
  EXPECT_EQ(Names(List), (QStringList{"a", "b"}));
  EXPECT_FALSE(List.AddNicknames(nullptr));
}

TEST(IRCNicknameInfo, BinarySearchAgreesWithALinearOne) {
  // The fixed seed makes every run draw the same names.
  std::mt19937 Random(90);
  // The characters [ ] ^ _ lie between 'B' and 'a', where ordinal order and an order that ignores
  // case disagree.
  const QString Alphabet = QStringLiteral("aAbB_[]^9-");
  for (int Round = 0; Round < 200; ++Round) {
    TIRCNicknameInfoList List;
    const int Size = static_cast<int>(Random() % 40);
    QStringList Probes;
    for (int I = 0; I < Size + 10; ++I) {
      QString Name;
      const int Length = 1 + static_cast<int>(Random() % 4);
      for (int C = 0; C < Length; ++C) Name += Alphabet[static_cast<int>(Random() % Alphabet.size())];
      if (I < Size && Name.front() != QLatin1Char('+') && Name.front() != QLatin1Char('@')) {
        ASSERT_TRUE(List.AddNickname(Name));
      }
      Probes << Name;
    }
    List.SortList();
    for (const QString& Probe : Probes) {
      const int Found = List.SearchNickname(Probe);
      int Linear = -1;
      for (int I = 0; I < List.Count() && Linear < 0; ++I)
        if (List[I]->Nickname == Probe) Linear = I;
      if (Linear < 0) {
        EXPECT_EQ(Found, -1) << qPrintable(Probe);
      } else {
        ASSERT_GE(Found, 0) << qPrintable(Probe);
        // Short random names can repeat, so the search may land on another index than the scan.
        // Only the name is compared.
        EXPECT_EQ(List[Found]->Nickname, Probe);
      }
    }
  }
}

}  // namespace
