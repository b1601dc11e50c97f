// The URL-scheme rules' look-ups: by number over the sorted list, by name through
// the scheme table before the custom texts, and the copies.
#include <gtest/gtest.h>

#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uSchemeList.h"
#include "storage/settings/SettingsTestSupport.h"
#include "storage/settings/uProtocolList.h"

namespace {

// Numbers from the global scheme table. No rule is stored under kFtp, which makes it the known
// scheme that has to miss.
constexpr qint32 kFtp = 34;
constexpr qint32 kMailto = 68;
constexpr qint32 kTelnet = 120;

// Rules 1 and 3 have the same custom text in different case but different paths. Which of them
// sorts first is left open, so expectations ask FirstMine() instead of naming an id.
class ProtocolListSearch : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.Valid());
    // The table is created by the Folder member's constructor; without it no number could be
    // turned into a name.
    ASSERT_NE(GlobalSchemeList, nullptr);
    ASSERT_TRUE(List.AddItem(1, kProtocolSchemeCustom, kProtocolActionApplication, QStringLiteral("/bin/first"),
                             QStringLiteral("Web+Mine")));
    ASSERT_TRUE(List.AddItem(2, kTelnet, kProtocolActionProgram, QStringLiteral("/bin/telnet"), QString()));
    ASSERT_TRUE(List.AddItem(3, kProtocolSchemeCustom, kProtocolActionApplication, QStringLiteral("/bin/second"),
                             QStringLiteral("web+mine")));
    // A custom rule whose text is a known scheme's name, and rules of "none".
    ASSERT_TRUE(List.AddItem(4, kProtocolSchemeCustom, kProtocolActionProgram, QStringLiteral("/bin/fake-ftp"),
                             QStringLiteral("ftp")));
    ASSERT_TRUE(List.AddItem(5, kProtocolSchemeNone, kProtocolActionProgram, QString(), QString()));
    ASSERT_TRUE(List.AddItem(6, kMailto, kProtocolActionSystemDefault, QString(), QString()));
    // Has to follow the last AddItem, since the look-ups by number need a sorted list.
    List.SortList();
  }

  // Turns a position into the rule's id, so expectations do not depend on where sorting put a
  // rule; a miss stays -1.
  int IdAt(int aIndex) const { return aIndex < 0 ? -1 : List[aIndex]->ID; }
  // The id of the first rule, in list order, of the custom text "web+mine" in any case.
  int FirstMine() const {
    // A plain scan that uses none of the searches under test, so it can serve as their reference.
    for (int I = 0; I < List.Count(); ++I)
      if (List[I]->SchemeStr().toLower() == QStringLiteral("web+mine")) return List[I]->ID;
    return -1;
  }

  TSettingsTestFolder Folder;  // the global scheme table
  TProtocolList List;
};

TEST_F(ProtocolListSearch, TheOverloadsFollowTheirTable) {
  const struct {
    qint32 Scheme;
    const char* Text;
    // Rule ids start at 1, which leaves 0 free as a marker.
    int Id;  // -1: none, 0: the first "web+mine" rule in list order
  } ByNumberAndText[] = {
      {kProtocolSchemeNone, "", -1},        {kProtocolSchemeNone, "web+mine", -1},
      {kTelnet, "", 2},                     {kMailto, "anything", 6},
      {kFtp, "ftp", -1},                    {kProtocolSchemeCustom, "WEB+MINE", 0},
      {kProtocolSchemeCustom, "telnet", 2}, {kProtocolSchemeCustom, "ftp", -1},
      {kProtocolSchemeCustom, "web+none", -1},
  };
  // A known number ignores the text, so mailto with "anything" finds rule 6. A custom number looks
  // its text up in the table first: "telnet" becomes 120 and finds rule 2, while "ftp" becomes 34,
  // which has no rule, and the search does not fall back to rule 4's custom text.
  for (const auto& Row : ByNumberAndText)
    EXPECT_EQ(IdAt(List.SearchScheme(Row.Scheme, QString::fromLatin1(Row.Text))), Row.Id == 0 ? FirstMine() : Row.Id)
        << Row.Scheme << " " << Row.Text;

  const struct {
    const char* Name;
    int Id;
  } ByName[] = {{"telnet", 2}, {"mailto", 6}, {"ftp", -1}, {"web+mine", 0}, {"Web+Mine", 0}, {"web+none", -1},
                // Not the table's spelling: the rules' texts as read, in any case, so the
                // telnet rule, and the empty text of the rule of no scheme.
                {"TELNET", 2}, {"", 5}};
  // An empty name finds rule 5 here, although the overload above returns nothing for
  // kProtocolSchemeNone with an empty text.
  for (const auto& Row : ByName)
    EXPECT_EQ(IdAt(List.SearchScheme(QString::fromLatin1(Row.Name))), Row.Id == 0 ? FirstMine() : Row.Id) << Row.Name;
  // Without this, rows marked 0 could pass with -1 on both sides.
  EXPECT_NE(FirstMine(), -1);

  EXPECT_EQ(IdAt(List.SearchScheme(kMailto)), 6);
  // Rule 4 spells "ftp" but is stored as custom, so the number does not reach it.
  EXPECT_EQ(IdAt(List.SearchScheme(kFtp)), -1);
  EXPECT_EQ(List.SearchProtocolPath(kTelnet), QStringLiteral("/bin/telnet"));
  EXPECT_TRUE(List.SearchProtocolPath(kFtp).isEmpty());
}

TEST_F(ProtocolListSearch, TheOutputOverloadsClearTheirOutputsWhenNothingMatches) {
  QString Path = QStringLiteral("old");
  QString Text = QStringLiteral("old");
  // Unlike any action expected below, so a call that left it alone would show.
  int Action = 9;
  ASSERT_TRUE(List.SearchScheme(kTelnet, Path, Text, Action));
  EXPECT_EQ(Path, QStringLiteral("/bin/telnet"));
  EXPECT_EQ(Text, QStringLiteral("telnet"));
  EXPECT_EQ(Action, kProtocolActionProgram);
  // The outputs still hold the telnet rule's values, so this miss has to clear them. It sets the
  // action to the system default, which a real rule such as 6 can hold as well; only the return
  // value tells a miss from a hit.
  EXPECT_FALSE(List.SearchScheme(kFtp, Path, Text, Action));
  EXPECT_TRUE(Path.isEmpty());
  EXPECT_TRUE(Text.isEmpty());
  EXPECT_EQ(Action, kProtocolActionSystemDefault);

  qint32 Scheme = 0;
  ASSERT_TRUE(List.SearchScheme(QStringLiteral("WEB+mine"), Path, Scheme, Action));
  // Either rule may come first, but the path has to belong to the one that does.
  EXPECT_EQ(Path, FirstMine() == 1 ? QStringLiteral("/bin/first") : QStringLiteral("/bin/second"));
  EXPECT_EQ(Scheme, kProtocolSchemeCustom);
  EXPECT_EQ(Action, kProtocolActionApplication);
  ASSERT_TRUE(List.SearchScheme(QStringLiteral("mailto"), Path, Scheme, Action));
  EXPECT_EQ(Scheme, kMailto);
  // Rule 4's text does not help by name either, because the table knows "ftp". The scheme left
  // over from mailto must go back to none.
  EXPECT_FALSE(List.SearchScheme(QStringLiteral("ftp"), Path, Scheme, Action));
  EXPECT_TRUE(Path.isEmpty());
  EXPECT_EQ(Scheme, kProtocolSchemeNone);
  EXPECT_EQ(Action, kProtocolActionSystemDefault);
}

TEST_F(ProtocolListSearch, AKnownSchemeKeepsTheTableNameAndACopyWithoutSourceIsEmpty) {
  TProtocolItem Item;
  Item.Scheme = kTelnet;
  // Ignored while Scheme is a known number, so Scheme has to be set to custom before the text.
  Item.SetSchemeStr(QStringLiteral("web+other"));
  EXPECT_EQ(Item.SchemeStr(), QStringLiteral("telnet"));
  Item.Scheme = kProtocolSchemeCustom;
  EXPECT_TRUE(Item.SchemeStr().isEmpty()) << "the ignored text was not kept";
  EXPECT_FALSE(Item.CopyFromItem(nullptr));

  TProtocolList Copy;
  ASSERT_TRUE(Copy.CopyFrom(&List));
  EXPECT_EQ(Copy.Count(), List.Count());
  // A null source returns false but still empties the list, so the entries copied just before are
  // gone.
  EXPECT_FALSE(Copy.CopyFrom(nullptr));
  EXPECT_EQ(Copy.Count(), 0);
}

}  // namespace
