// The composer's recipient rows: the comma split of a typed cell, the empty last
// row, the commit of an in-place edit, the CC and BCC values, and what the record
// gets of every kind.
#include <gtest/gtest.h>

#include "editors/composers/uEmailAddressList.h"
#include "editors/uArticleInfo.h"

namespace {

// Flattens each row to "type|address|name", so one comparison covers the order, the types and the
// empty last row. An empty row of type 1 reads "1||".
QStringList Dump(const TEmailAddressList& aList) {
  QStringList Rows;
  for (const TEmailHeaderLbxItem& Item : aList.Items())
    Rows.append(QStringLiteral("%1|%2|%3").arg(Item.ItemType).arg(Item.eMail, Item.Name));
  return Rows;
}

TEST(EmailAddressList, TypedCellsCommitAsTheirEntries) {
  struct TCase {
    const char* Name;
    int Type;
    bool EditingEmail;
    QString Old, New;
    QStringList Expected;
  };
  // In the first case the typed cell is split at its comma and both parts are trimmed, which gives
  // two rows of type 2. The empty row added after them takes that type too, hence "2||" and not
  // "1||".
  const TCase Cases[] = {
      {"two addresses give two entries of the row's type", kAddressCC, true, QString(),
       QStringLiteral(" a@x.test , b@x.test "), {"2|a@x.test|", "2|b@x.test|", "2||"}},
      {"a cleared address leaves an empty entry in its place", kAddressTo, true, QStringLiteral("a@x.test"),
       QString(), {"1||"}},
      {"stray commas are dropped", kAddressBCC, true, QString(), QStringLiteral(",a@x.test,,"),
       {"3|a@x.test|", "3||"}},
      {"a new name keeps the address", kAddressTo, false, QString(), QStringLiteral("Ann"), {"1|a@x.test|Ann", "1||"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TEmailAddressList List;
    TEmailHeaderLbxItem Row;
    Row.ItemType = Case.Type;
    // An address edit starts from the old text. A name edit needs an address already in the row,
    // to show that it survives.
    Row.eMail = Case.EditingEmail ? Case.Old : QStringLiteral("a@x.test");
    List.InsertAddressItem(0, Row);
    // Inserting the row may have set the flag, so it is cleared here and the last check sees only
    // what the commit did.
    List.SetModified(false);
    ASSERT_TRUE(List.CommitEdit(0, Case.EditingEmail, Case.Old, Case.New));
    // Adds a row only when the last one holds something. After the cleared address the row itself
    // is empty, so the list stays at "1||".
    List.EnsureEmptyLastItem();
    EXPECT_EQ(Dump(List), Case.Expected);
    EXPECT_TRUE(List.Modified());
  }
}

TEST(EmailAddressList, UnchangedTextAndOutsideRowsChangeNothing) {
  TEmailAddressList List;
  List.EnsureEmptyLastItem();
  // The commit compares the two texts it is given, not the row: the row is empty here, yet equal
  // texts still mean no change.
  EXPECT_FALSE(List.CommitEdit(0, true, QStringLiteral("x"), QStringLiteral("x")));
  // Only row 0 exists. Row 5 here, and rows 7 and -1 below, must be ignored without touching the
  // list or its flag.
  EXPECT_FALSE(List.CommitEdit(5, true, QString(), QStringLiteral("a@x.test")));
  List.DeleteAddressItem(7);
  List.SetAddressItemType(-1, kAddressBCC);
  EXPECT_EQ(Dump(List), QStringList{"1||"});
  EXPECT_FALSE(List.Modified());
}

TEST(EmailAddressList, TypeChangeIsNoModification) {
  TEmailAddressList List;
  List.AddAddresses({QStringLiteral("Ann")}, {QStringLiteral("a@x.test")}, kAddressTo);
  List.SetModified(false);
  List.SetAddressItemType(0, kAddressBCC);
  EXPECT_FALSE(List.Modified());
  EXPECT_EQ(List.TypeValue(kAddressBCC), QStringLiteral("a@x.test"));
  // A lone BCC row does not count as an address item, even though its address is still returned by
  // TypeValue.
  EXPECT_FALSE(List.HasAddressItems());
}

TEST(EmailAddressList, AddedAddressesGoBeforeTheEmptyLastRow) {
  TEmailAddressList List;
  List.EnsureEmptyLastItem();
  // Names and addresses pair up by position and are trimmed. The new rows take the given type,
  // while the empty row behind them keeps its own type 1.
  List.AddAddresses({QStringLiteral(" Ann "), QStringLiteral("Bob")}, {QStringLiteral(" a@x.test "),
                    QStringLiteral("b@x.test")}, kAddressCC);
  EXPECT_EQ(Dump(List), (QStringList{"2|a@x.test|Ann", "2|b@x.test|Bob", "1||"}));
  // Nothing without names or without addresses.
  List.AddAddresses({}, {QStringLiteral("c@x.test")}, kAddressTo);
  EXPECT_EQ(List.Count(), 3);
}

TEST(EmailAddressList, CcAndBccValuesAndTheRecordKeepEveryKind) {
  TEmailAddressList List;
  List.EnsureEmptyLastItem();
  List.SetTypeValue(kAddressCC, QStringLiteral("c1@x.test, c2@x.test"));
  List.SetTypeValue(kAddressBCC, QStringLiteral("b1@x.test"));
  List.AddAddresses({QStringLiteral("To")}, {QStringLiteral("t@x.test")}, kAddressTo);
  // The values are joined with a bare comma, so the space after the typed comma is gone.
  EXPECT_EQ(List.TypeValue(kAddressCC), QStringLiteral("c1@x.test,c2@x.test"));
  EXPECT_EQ(List.TypeValue(kAddressBCC), QStringLiteral("b1@x.test"));
  EXPECT_TRUE(List.HasAddressItems());

  TArticleInfo Info;
  List.CopyToRecipients(Info);
  // The list has five rows by now, and the empty last one is not copied.
  ASSERT_EQ(Info.Recipients()->Count(), 4);
  QStringList Kinds;
  for (int I = 0; I < Info.Recipients()->Count(); ++I) {
    const TRecipientItem* R = (*Info.Recipients())[I];
    Kinds.append(QStringLiteral("%1:%2").arg(static_cast<int>(R->Kind())).arg(R->Address()));
  }
  // The order is that of the rows: each SetTypeValue put its rows at the front, so BCC, set last,
  // leads, while AddAddresses put the To row just before the empty one.
  EXPECT_EQ(Kinds, (QStringList{"3:b1@x.test", "2:c1@x.test", "2:c2@x.test", "1:t@x.test"}));

  // A stored draft's recipients come back under their kinds.
  TEmailAddressList Reopened;
  Reopened.EnsureEmptyLastItem();
  Reopened.AddRecipients(Info);
  EXPECT_EQ(Reopened.TypeValue(kAddressBCC), QStringLiteral("b1@x.test"));
  EXPECT_EQ(Reopened.TypeValue(kAddressCC), QStringLiteral("c1@x.test,c2@x.test"));
  EXPECT_EQ(Reopened.Items().last().eMail, QString());
}

TEST(EmailAddressList, FindAddressTakesTheLastExactMatch) {
  TEmailAddressList List;
  List.AddAddresses({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                    {QStringLiteral("a@x.test"), QStringLiteral("A@x.test"), QStringLiteral("a@x.test")}, 1);
  // Rows 0 and 2 hold the same address and the later one wins. Row 1 differs only in case and is
  // no match.
  EXPECT_EQ(List.FindAddress(QStringLiteral("a@x.test")), 2);
  EXPECT_EQ(List.FindAddress(QStringLiteral("A@x.test")), 1);
  EXPECT_EQ(List.FindAddress(QStringLiteral("z@x.test")), -1);
}

TEST(EmailAddressList, RowLineColour) {
  struct TCase {
    TColor In, Expected;
  };
  // Per channel: c + 178 - 7 * (c div 10), capped at 255.
  const TCase Cases[] = {
      {0x000000, 0xB2B2B2},  // 0 -> 178
      {0x6D6D6D, 0xD9D9D9},  // 109 -> 109 + 178 - 70 = 217
      {0xFFFFFF, 0xFFFFFF},  // 255 -> 255 + 178 - 175 = 258, capped
      {0x0A1432, 0xB5B8C1},  // red 50 -> 193, green 20 -> 184, blue 10 -> 181
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.In);
    // The last case has three different channels, so swapped ones would show. Red is the low byte:
    // 0x32 is 50, and 50 + 178 - 35 = 193, which is 0xC1, again in the low byte.
    EXPECT_EQ(AddressRowLineColor(Case.In), Case.Expected);
  }
}

}  // namespace
