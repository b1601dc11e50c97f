// The rows with memos (address, name, categories, nicknames, organization,
// note) and the date rows, driven through their widgets.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "VCardEditorHarness.h"
#include "contacts/uVCardPropertyList.h"
#include "contacts/ui/uVCardAddressRows.h"
#include "contacts/ui/uVCardDateRows.h"
#include "contacts/ui/uVCardTextRows.h"

namespace {

// The name must be followed by ";" or ":", so asking for N does not find NOTE or NICKNAME. A
// folded line is returned only up to its first fold.
QString LineOf(const QString& aCard, const QString& aName) {
  for (const QString& Line : aCard.split(QStringLiteral("\r\n")))
    if (Line.startsWith(aName + u';') || Line.startsWith(aName + u':')) return Line;
  return QString();
}

// Wraps the body in a complete card, with the version as a parameter for the tests that need an
// older format.
QString Card(std::initializer_list<const char*> aBody, const char* aVersion = "4.0") {
  QString Text =
      QStringLiteral("BEGIN:VCARD\r\nVERSION:") + QString::fromLatin1(aVersion) + QStringLiteral("\r\nFN:Ann\r\n");
  for (const char* Line : aBody) Text += QString::fromUtf8(Line) + QStringLiteral("\r\n");
  return Text + QStringLiteral("END:VCARD\r\n");
}

// Service is declared before the editor that points to it, so it is destroyed after it. Tests that
// read a card back make a second editor on the same service.
class MemoAndDateRows : public testing::Test {
 protected:
  TFakeEditorService Service;
  TVCardEditorHarness Editor{&Service};
};

TEST_F(MemoAndDateRows, AddressMemosStoreOneValueWithLineEscapes) {
  ASSERT_TRUE(Editor.Load(Card({"ADR:;;1 Main St,Suite 5;Springfield;;12345;USA"})));
  auto* Row = Editor.Row<TVCardChildPanel_ADR>(VCARD_PROP_ADR);
  ASSERT_NE(Row, nullptr);
  // Two comma-separated values show as two lines.
  EXPECT_EQ(Row->FieldMemo(TVCardChildPanel_ADR::Street)->Lines(),
            (QStringList{QStringLiteral("1 Main St"), QStringLiteral("Suite 5")}));
  // Showing the comma as a line break must not count as an edit, although the memo's text now
  // differs from the stored form.
  EXPECT_FALSE(Row->HasChanged());

  Row->FieldMemo(TVCardChildPanel_ADR::Locality)->SetText(QStringLiteral("Spring, field; IL"));
  const QString Written = Editor.Collect();
  // Editing the town rewrites the whole address. The untouched street therefore changes form too:
  // its two values become one with \n between them, while the typed comma and semicolon are
  // escaped so that they do not split the component.
  EXPECT_EQ(LineOf(Written, QStringLiteral("ADR")),
            QStringLiteral("ADR;VALUE=text:;;1 Main St\\nSuite 5;Spring\\, field\\; IL;;12345;USA"));

  TVCardEditorHarness Again(&Service);
  ASSERT_TRUE(Again.Load(Written));
  auto* Read = Again.Row<TVCardChildPanel_ADR>(VCARD_PROP_ADR);
  EXPECT_EQ(Read->FieldText(TVCardChildPanel_ADR::Street), QStringLiteral("1 Main St\nSuite 5"));
  EXPECT_EQ(Read->FieldText(TVCardChildPanel_ADR::Locality), QStringLiteral("Spring, field; IL"));
  // An empty memo stores one empty value: the component is there, empty.
  EXPECT_EQ(Read->FieldText(TVCardChildPanel_ADR::POBox), QString());
}

TEST_F(MemoAndDateRows, QuotedPrintableAddressAndNameShowDecodedText) {
  // The bytes C3 9F are the UTF-8 form of ß, C3 B6 of ö and C3 BC of ü. The LABEL parameter is
  // encoded like the value and has to be decoded as well.
  ASSERT_TRUE(
      Editor.Load(Card({"ADR;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE;LABEL=Stra=C3=9Fe 1:;;Stra=C3=9Fe 1;K=C3=B6ln;;;",
                        "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen;;;"},
                       "2.1")));
  auto* Address = Editor.Row<TVCardChildPanel_ADR>(VCARD_PROP_ADR);
  auto* Name = Editor.Row<TVCardChildPanel_N>(VCARD_PROP_N);
  EXPECT_EQ(Address->FieldText(TVCardChildPanel_ADR::Street), QStringLiteral("Straße 1"));
  EXPECT_EQ(Address->FieldText(TVCardChildPanel_ADR::Locality), QStringLiteral("Köln"));
  EXPECT_EQ(Address->FieldText(TVCardChildPanel_ADR::Label), QStringLiteral("Straße 1"));
  EXPECT_EQ(Name->FieldText(TVCardChildPanel_N::Family), QStringLiteral("Müller"));
  EXPECT_EQ(Name->FieldText(TVCardChildPanel_N::Given), QStringLiteral("Jürgen"));

  // Leaving a filled memo, or typing and deleting a character, marks nothing.
  TEditMemo* Street = Address->FieldMemo(TVCardChildPanel_ADR::Street);
  if (Street->OnExit) Street->OnExit(Street);
  // The text is changed and then restored, so HasChanged must compare with what was loaded and not
  // merely note that a change event came.
  Street->SetText(QStringLiteral("Straße 1x"));
  Street->SetText(QStringLiteral("Straße 1"));
  EXPECT_FALSE(Address->HasChanged());
  // Taken before Collect, which writes the rows into this same card; afterwards there would be
  // nothing left to compare with.
  const QString Unedited = Editor.Card.AsString();
  EXPECT_EQ(Editor.Collect(), Unedited);

  // Edited, the name is written plain and without its transfer encoding.
  Name->FieldMemo(TVCardChildPanel_N::Given)->SetText(QStringLiteral("Jürgen\nPaul"));
  // CHARSET and ENCODING are gone, and the line break inside the given name is written as \n
  // within its component.
  EXPECT_EQ(LineOf(Editor.Collect(), QStringLiteral("N")), QStringLiteral("N;VALUE=text:Müller;Jürgen\\nPaul;;;"));
}

TEST_F(MemoAndDateRows, EnterStartsANewLineInAMemo) {
  ASSERT_TRUE(Editor.Load(Card({"NOTE:one"})));
  TEditMemo* Memo = Editor.Row<TMemoVCardChildPanel>(VCARD_PROP_NOTE)->TextMemo();
  QPlainTextEdit* Typing = Memo->Editor();
  // Without this the typed text could land in front of "one" and not after it.
  Typing->moveCursor(QTextCursor::End);
  for (const auto& [Key, Text] :
       {std::pair{Qt::Key_Return, QStringLiteral("\r")}, std::pair{Qt::Key_T, QStringLiteral("t")}}) {
    // The events go straight to the inner Qt widget, so its own key handling is tested, which
    // SetText would bypass.
    QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QCoreApplication::sendEvent(Typing, &Press);
  }
  EXPECT_EQ(Memo->Lines(), (QStringList{QStringLiteral("one"), QStringLiteral("t")}));
  EXPECT_EQ(LineOf(Editor.Collect(), QStringLiteral("NOTE")), QStringLiteral("NOTE;VALUE=text:one\\nt"));
}

TEST_F(MemoAndDateRows, GeoIsStoredAsTypedAndTheTimeZoneOnlyWhenPicked) {
  ASSERT_TRUE(Editor.Load(Card({"ADR:;;1 Main St;;;;"})));
  auto* Row = Editor.Row<TVCardChildPanel_ADR>(VCARD_PROP_ADR);
  Row->GeoEdit()->SetText(QStringLiteral("37.386013,-122.082932"));
  // GEO is quoted because its value contains a comma, which would otherwise separate two parameter
  // values. No TZ appears, because the picker has not been touched yet.
  EXPECT_EQ(LineOf(Editor.Collect(), QStringLiteral("ADR")),
            QStringLiteral("ADR;GEO=\"37.386013,-122.082932\";VALUE=text:;;1 Main St;;;;"));
  // The offset is in minutes: -300 is five hours west, written as -0500.
  Row->TimeZonePicker()->SetOffset(-300);
  EXPECT_TRUE(LineOf(Editor.Collect(), QStringLiteral("ADR")).contains(QStringLiteral("TZ=-0500")));
}

TEST_F(MemoAndDateRows, ListRowsShowOneLinePerItemAndStoreOneItem) {
  ASSERT_TRUE(Editor.Load(Card({"CATEGORIES:friends,family,work", "ORG:ABC\\, Inc.;North American Division;Marketing",
                                "NOTE:First paragraph.\\n\\nSecond one.\\n"})));
  auto* Categories = Editor.Row<TMemoVCardChildPanel>(VCARD_PROP_CATEGORIES);
  auto* Org = Editor.Row<TMemoVCardChildPanel>(VCARD_PROP_ORG);
  auto* Note = Editor.Row<TMemoVCardChildPanel>(VCARD_PROP_NOTE);
  EXPECT_EQ(Categories->TextMemo()->Lines().size(), 3);
  EXPECT_EQ(Org->TextMemo()->Lines(),
            (QStringList{QStringLiteral("ABC, Inc."), QStringLiteral("North American Division"),
                         QStringLiteral("Marketing")}));
  // The line break that ends the stored note is not shown, while the empty line between the
  // paragraphs is.
  EXPECT_EQ(Note->Text(), QStringLiteral("First paragraph.\n\nSecond one."));

  // The trailing line break is ignored and the second call gives the loaded items again, so the
  // row counts as unchanged.
  Categories->TextMemo()->SetText(QStringLiteral("friends\nfamily\nwork\n"));
  Categories->TextMemo()->SetText(QStringLiteral("friends\nfamily\nwork"));
  EXPECT_FALSE(Categories->HasChanged());
  Categories->TextMemo()->SetText(QStringLiteral("friends\nfamily\nwork, play"));
  Org->TextMemo()->SetText(QStringLiteral("ABC, Inc.\nNorth American Division\nSales"));
  Note->TextMemo()->SetText(QStringLiteral("First paragraph.\n\nSecond one.\n"));
  const QString Written = Editor.Collect();
  // The items are now joined by \n in one value, so the comma in "work, play" is escaped as part
  // of an item. Reading it back below gives three lines, not four.
  EXPECT_EQ(LineOf(Written, QStringLiteral("CATEGORIES")),
            QStringLiteral("CATEGORIES;VALUE=text:friends\\nfamily\\nwork\\, play"));
  EXPECT_EQ(LineOf(Written, QStringLiteral("ORG")),
            QStringLiteral("ORG;VALUE=text:ABC\\, Inc.\\nNorth American Division\\nSales"));
  // The empty paragraph line stays, the trailing one does not.
  EXPECT_EQ(LineOf(Written, QStringLiteral("NOTE")),
            QStringLiteral("NOTE;VALUE=text:First paragraph.\\n\\nSecond one."));

  TVCardEditorHarness Again(&Service);
  ASSERT_TRUE(Again.Load(Written));
  EXPECT_EQ(Again.Row<TMemoVCardChildPanel>(VCARD_PROP_CATEGORIES)->TextMemo()->Lines(),
            (QStringList{QStringLiteral("friends"), QStringLiteral("family"), QStringLiteral("work, play")}));
}

TEST_F(MemoAndDateRows, BirthdayDateOrComment) {
  ASSERT_TRUE(Editor.Load(Card({"BDAY:19850412", "DEATHDATE;VALUE=text:circa 1800", "ANNIVERSARY:20000101T120000Z"})));
  auto* Birthday = Editor.Row<TVCardChildPanel_BDAY>(VCARD_PROP_BDAY);
  auto* Death = Editor.Row<TVCardChildPanel_DEATHDATE>(VCARD_PROP_DEATHDATE);
  ASSERT_NE(Birthday, nullptr);
  // Dates are counted in days from 30 December 1899, so 31149 is 12 April 1985.
  EXPECT_DOUBLE_EQ(Birthday->DateTimeValue(), 31149.0);  // 12 April 1985
  EXPECT_TRUE(Birthday->Comments().isEmpty());
  EXPECT_EQ(Death->Comments(), QStringLiteral("circa 1800"));
  // A value given as text fills only the comment. The date stays at zero, which the picker shows
  // as the first day of the count.
  EXPECT_DOUBLE_EQ(Death->DateTimeValue(), 0.0);
  EXPECT_EQ(Death->DatePicker()->Editor()->date(), QDate(1899, 12, 30));
  // An unedited card keeps its values as read.
  EXPECT_EQ(LineOf(Editor.Collect(), QStringLiteral("BDAY")), QStringLiteral("BDAY:19850412"));

  // One day later, 13 April. A picked date is written with a time of midnight, although the
  // original value had none.
  Birthday->DatePicker()->SetDateTime(31150.0);
  EXPECT_TRUE(Birthday->HasChanged());
  EXPECT_EQ(LineOf(Editor.Collect(), QStringLiteral("BDAY")),
            QStringLiteral("BDAY;VALUE=date-and-or-time:19850413T000000Z"));
  // With both a date and a comment present the comment is what gets written, and the value type
  // changes to text.
  Birthday->CommentsEdit()->SetText(QStringLiteral("spring; maybe"));
  EXPECT_EQ(LineOf(Editor.Collect(), QStringLiteral("BDAY")), QStringLiteral("BDAY;VALUE=text:spring\\; maybe"));

  TVCardEditorHarness Again(&Service);
  // The card already holds the comment here, because the Collect just above wrote it.
  ASSERT_TRUE(Again.Load(Editor.Card.AsString()));
  EXPECT_EQ(Again.Row<TVCardChildPanel_BDAY>(VCARD_PROP_BDAY)->Comments(), QStringLiteral("spring; maybe"));
  EXPECT_EQ(Again.Row<TVCardChildPanel_DEATHDATE>(VCARD_PROP_DEATHDATE)->Comments(), QStringLiteral("circa 1800"));
}

TEST_F(MemoAndDateRows, RevisionIsATimeStampWithItsOffset) {
  ASSERT_TRUE(Editor.Load(Card({"REV:20240101T153000Z"})));
  auto* Row = Editor.Row<TVCardChildPanel_REV>(VCARD_PROP_REV);
  ASSERT_NE(Row, nullptr);
  Row->TimeZonePicker()->SetOffset(60);
  // Choosing an offset replaces only the zone: 153000 stays as it was and Z becomes +0100. The
  // time is not converted, so the line now names a moment one hour earlier.
  EXPECT_EQ(LineOf(Editor.Collect(), QStringLiteral("REV")),
            QStringLiteral("REV;VALUE=timestamp:20240101T153000+0100"));
}

TEST(TimeStampRow, DateZeroAndTimeZeroGiveZero) {
  TVCardEditorHarness Editor;
  TVCardPanelManager* Group = Editor.GroupOf(VCARD_PROP_REV);
  // No card is loaded, so the row is added to the group by hand.
  ASSERT_TRUE(Group->AddChildPanel());
  auto* Row = dynamic_cast<TTimeStampVCardChildPanel*>(Group->GetChildPanel(0));
  ASSERT_NE(Row, nullptr);
  // Zero is both day zero and midnight, and has to come back as exactly 0.0.
  Row->SetDateTimeValue(0);
  EXPECT_EQ(Row->DateTimeValue(), 0.0);
  // 45000.75 is 15 March 2023 at 18:00; the fraction is the part of the day, so the date and the
  // time both have to survive.
  Row->SetDateTimeValue(45000.75);
  EXPECT_DOUBLE_EQ(Row->DateTimeValue(), 45000.75);
}

}  // namespace
