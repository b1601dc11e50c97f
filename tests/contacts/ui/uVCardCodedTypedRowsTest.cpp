// The coded rows (gender, kind, language, levels, client PID map) and the typed
// rows (telephone, relation, time zone), driven through their widgets.
#include <gtest/gtest.h>

#include "VCardEditorHarness.h"
#include "contacts/uVCardPropertyList.h"
#include "contacts/ui/uVCardCodedRows.h"
#include "contacts/ui/uVCardTypedRows.h"

namespace {

// Loads a small vCard into the editor's rows, changes them through their widgets and compares the
// content lines collected afterwards. Choose raises OnChange itself after setting the index, so
// the row learns of the choice as it would from a user. A row nobody edited gives its line back as
// it was read, while an edited one is written anew, often with an explicit VALUE parameter. Where
// escaping matters, the written card is loaded into a second harness to show that the text
// survives the round trip.
void Choose(TComboBox* aList, int aIndex) {
  aList->SetItemIndex(aIndex);
  if (aList->OnChange) aList->OnChange(aList);
}

void Click(TCheckBox* aBox) {
  ASSERT_NE(aBox, nullptr);
  // This flips the box, so a second click undoes the first. Setting Checked raises the click event
  // by itself, hence no explicit call as in Choose.
  aBox->SetChecked(!aBox->Checked());
}

// The written content line whose name is aName; empty when none.
QString LineOf(const QString& aCard, const QString& aName) {
  // The character after the name must be ';' or ':', so a longer name with the same beginning does
  // not match. For a repeated property only the first line is returned.
  for (const QString& Line : aCard.split(QStringLiteral("\r\n")))
    if (Line.startsWith(aName + u';') || Line.startsWith(aName + u':')) return Line;
  return QString();
}

class CodedAndTypedRows : public testing::Test {
 protected:
  // A card with one property of each kind these rows edit.
  bool Load(std::initializer_list<const char*> aBody) {
    // FN is included because a version 4.0 card must have one.
    QString Text = QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\n");
    for (const char* Line : aBody) Text += QString::fromUtf8(Line) + QStringLiteral("\r\n");
    Text += QStringLiteral("END:VCARD\r\n");
    return Editor.Load(Text);
  }

  // Service comes before Editor because the harness keeps working with its address; members are
  // destroyed in reverse order, so the service outlives the editor.
  TFakeEditorService Service;
  TVCardEditorHarness Editor{&Service};
};

TEST_F(CodedAndTypedRows, UndefinedGenderWritesAnEmptySexAndAnEscapedComment) {
  ASSERT_TRUE(Load({"GENDER:M;tall"}));
  auto* Row = Editor.Row<TVCardChildPanel_GENDER>(VCARD_PROP_GENDER);
  ASSERT_NE(Row, nullptr);
  // Index 1 stands for M, 2 for F and 0 for no stated sex.
  EXPECT_EQ(Row->Gender(), 1);
  EXPECT_EQ(Row->Comments(), QStringLiteral("tall"));
  Choose(Row->GenderComboBox(), 0);
  Row->CommentsEdit()->SetText(QStringLiteral("it's; complicated"));
  const QString Written = Editor.Collect();
  // The first semicolon separates the empty sex from the comment. The one inside the comment is
  // escaped, or it would read as another separator.
  EXPECT_EQ(LineOf(Written, QStringLiteral("GENDER")), QStringLiteral("GENDER;VALUE=text:;it's\\; complicated"));

  TVCardEditorHarness Again(&Service);
  ASSERT_TRUE(Again.Load(Written));
  EXPECT_EQ(Again.Row<TVCardChildPanel_GENDER>(VCARD_PROP_GENDER)->Comments(), QStringLiteral("it's; complicated"));
}

TEST_F(CodedAndTypedRows, LevelsShowTheirCaptionsAndSurviveALanguageChange) {
  ASSERT_TRUE(Load({"EXPERTISE;LEVEL=expert:chemistry", "HOBBY:reading", "KIND:group", "GENDER:F", "LANG;PREF=1:fr"}));
  auto* Expertise = Editor.Row<TVCardChildPanel_EXPERTISE>(VCARD_PROP_EXPERTISE);
  auto* Hobby = Editor.Row<TVCardChildPanel_HOBBY>(VCARD_PROP_HOBBY);
  auto* Kind = Editor.Row<TVCardChildPanel_KIND>(VCARD_PROP_KIND);
  auto* Gender = Editor.Row<TVCardChildPanel_GENDER>(VCARD_PROP_GENDER);
  auto* Language = Editor.Row<TVCardChildPanel_LANG>(VCARD_PROP_LANG);
  EXPECT_EQ(Expertise->ValueIndex(), 3);
  // Captions are compared with the translation table, not with fixed words, so the test holds in
  // any interface language.
  EXPECT_EQ(Expertise->ValueComboBox()->Text(), GlobalTranslations().GetItem(520));
  // A missing LEVEL gives index 0, while "expert" above gives 3.
  EXPECT_EQ(Hobby->ValueIndex(), 0);
  EXPECT_EQ(Hobby->ValueComboBox()->Text(), GlobalTranslations().GetItem(529));
  EXPECT_EQ(Kind->Kind(), 2);
  const int French = Language->LanguageIdx();
  EXPECT_GT(French, 0);

  // Updating the captions must keep each chosen index and must not count as an edit, or a mere
  // change of language would mark the card as modified.
  for (auto& [Code, Group] : Editor.Groups) Group->UpdateTranslation();
  EXPECT_EQ(Expertise->ValueIndex(), 3);
  EXPECT_EQ(Kind->Kind(), 2);
  EXPECT_EQ(Gender->Gender(), 2);
  EXPECT_EQ(Language->LanguageIdx(), French);
  for (auto& [Code, Group] : Editor.Groups) EXPECT_FALSE(Group->Modified()) << Code;

  Choose(Hobby->ValueComboBox(), 2);
  Choose(Kind->KindComboBox(), 3);
  const QString Written = Editor.Collect();
  EXPECT_EQ(LineOf(Written, QStringLiteral("HOBBY")), QStringLiteral("HOBBY;LEVEL=medium:reading"));
  EXPECT_EQ(LineOf(Written, QStringLiteral("KIND")), QStringLiteral("KIND;VALUE=text:org"));
  // This row was not touched, so its line comes back exactly as loaded.
  EXPECT_EQ(LineOf(Written, QStringLiteral("EXPERTISE")), QStringLiteral("EXPERTISE;LEVEL=expert:chemistry"));
}

TEST_F(CodedAndTypedRows, ALanguageTagOutsideTheTableIsKeptUntilALanguageIsPicked) {
  ASSERT_TRUE(Load({"LANG;TYPE=home:x-klingon"}));
  auto* Row = Editor.Row<TVCardChildPanel_LANG>(VCARD_PROP_LANG);
  EXPECT_FALSE(Row->HasChanged());
  // The list has no entry for this tag, yet collecting must not replace it with whatever the list
  // shows.
  EXPECT_EQ(LineOf(Editor.Collect(), QStringLiteral("LANG")), QStringLiteral("LANG;TYPE=home:x-klingon"));
  const int English = Editor.Card.SearchLanguage(QStringLiteral("en"));
  ASSERT_GT(English, 0);
  // The index found in the language table is used directly as the list index, so both have to keep
  // the same order.
  Choose(Row->ValueComboBox(), English);
  // The new language replaces the tag but leaves the TYPE parameter in place.
  EXPECT_EQ(LineOf(Editor.Collect(), QStringLiteral("LANG")), QStringLiteral("LANG;TYPE=home;VALUE=language-tag:en"));
}

TEST_F(CodedAndTypedRows, AListIndexTheListDoesNotHaveCountsAsChangedAtOnce) {
  ASSERT_TRUE(Load({"INTEREST:jazz"}));
  auto* Row = Editor.Row<TVCardChildPanel_INTEREST>(VCARD_PROP_INTEREST);
  EXPECT_FALSE(Row->HasChanged());
  Row->SetValueIndex(7);
  EXPECT_EQ(Row->ValueIndex(), -1);
  // No widget event is needed: the index falls to -1, and that alone makes the row differ from
  // what was loaded.
  EXPECT_TRUE(Row->HasChanged());
}

TEST_F(CodedAndTypedRows, APIDThatIsNoNumberLeavesPIDAndURI) {
  ASSERT_TRUE(Load({"CLIENTPIDMAP:1;urn:uuid:3df403f4-5924-4bb7-b077-3c711d9eb34b"}));
  auto* Row = Editor.Row<TVCardChildPanel_CLIENTPIDMAP>(VCARD_PROP_CLIENTPIDMAP);
  EXPECT_EQ(Row->PID(), QStringLiteral("1"));
  Row->PIDEdit()->SetText(QStringLiteral("x"));
  Row->URIEdit()->SetText(QStringLiteral("urn:uuid:other"));
  // An invalid PID holds back the whole row, so the new URI is not written either and the loaded
  // line stays.
  EXPECT_EQ(LineOf(Editor.Collect(), QStringLiteral("CLIENTPIDMAP")),
            QStringLiteral("CLIENTPIDMAP:1;urn:uuid:3df403f4-5924-4bb7-b077-3c711d9eb34b"));
  // Only the PID is corrected here. The URI typed earlier is still in its box and is now written
  // along with it.
  Row->PIDEdit()->SetText(QStringLiteral("2"));
  EXPECT_EQ(LineOf(Editor.Collect(), QStringLiteral("CLIENTPIDMAP")), QStringLiteral("CLIENTPIDMAP:2;urn:uuid:other"));
}

TEST_F(CodedAndTypedRows, TelephoneTextsAndTypeBoxes) {
  struct TCase {
    const char* Typed;
    std::vector<int> Boxes;
    const char* Written;
  };
  // Text that starts with "tel:" is written as a URI and other text as plain text. Ticked boxes
  // add a TYPE parameter.
  const TCase Cases[] = {
      {"tel:+1-555-0100", {}, "TEL;VALUE=uri:tel:+1-555-0100"},
      {"+1 555 0100", {}, "TEL;VALUE=text:+1 555 0100"},
      {"+1 555 0100", {3, 5, 1}, "TEL;VALUE=text;TYPE=work,voice,cell:+1 555 0100"},
  };
  for (const TCase& Case : Cases) {
    // Each case gets a fresh editor, because Click flips a box and ticks left from an earlier case
    // would be undone.
    TVCardEditorHarness Each(&Service);
    ASSERT_TRUE(Each.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "TEL:0", "END:VCARD"})));
    auto* Row = Each.Row<TVCardChildPanel_TEL>(VCARD_PROP_TEL);
    ASSERT_NE(Row, nullptr);
    Row->TextEdit()->SetText(QString::fromUtf8(Case.Typed));
    for (const int Bit : Case.Boxes) Click(Row->TypeBox(Bit));
    // 40 is 8 + 32, the bits of boxes 3 and 5. Box 1 lies outside this mask and is covered by the
    // written line.
    EXPECT_EQ(Row->PropType() & 40u, Case.Boxes.empty() ? 0u : 40u);
    EXPECT_TRUE(Row->UpdateEnumerator());
    EXPECT_EQ(LineOf(Each.Collect(), QStringLiteral("TEL")), QString::fromUtf8(Case.Written)) << Case.Typed;
  }
}

TEST_F(CodedAndTypedRows, RelationTextIsEscapedAndItsBoxesSetTheirBits) {
  ASSERT_TRUE(Load({"RELATED:urn:uuid:1"}));
  auto* Row = Editor.Row<TVCardChildPanel_RELATED>(VCARD_PROP_RELATED);
  ASSERT_NE(Row, nullptr);
  Row->TextEdit()->SetText(QStringLiteral("Smith, John; Jr."));
  Click(Row->TypeBox(11));
  Click(Row->TypeBox(28));
  // Comparing the whole value also shows that no other type bit is set.
  EXPECT_EQ(Row->PropType(), (1u << 11) | (1u << 28));
  EXPECT_FALSE(Row->UpdateEnumerator());
  const QString Written = Editor.Collect();
  // The loaded value was a URI; the typed name turns it into text, where both the comma and the
  // semicolon need a backslash.
  EXPECT_EQ(LineOf(Written, QStringLiteral("RELATED")),
            QStringLiteral("RELATED;VALUE=text;TYPE=friend,emergency:Smith\\, John\\; Jr."));

  TVCardEditorHarness Again(&Service);
  ASSERT_TRUE(Again.Load(Written));
  auto* Read = Again.Row<TVCardChildPanel_RELATED>(VCARD_PROP_RELATED);
  EXPECT_EQ(Read->Text(), QStringLiteral("Smith, John; Jr."));
  EXPECT_TRUE(Read->TypeChecked(11));
  EXPECT_TRUE(Read->TypeChecked(28));
  EXPECT_FALSE(Read->HasChanged());
}

TEST_F(CodedAndTypedRows, TimeZoneOffsetOrCommentOrAddress) {
  ASSERT_TRUE(Load({"TZ;VALUE=text:Central European", "TZ;VALUE=utc-offset:-0500"}));
  // The last argument picks among rows of the same property, counted from 0.
  auto* Text = Editor.Row<TVCardChildPanel_TZ>(VCARD_PROP_TZ, 0);
  auto* Offset = Editor.Row<TVCardChildPanel_TZ>(VCARD_PROP_TZ, 1);
  EXPECT_EQ(Text->Text(), QStringLiteral("Central European"));
  EXPECT_EQ(Text->TZOffset(), 0);
  EXPECT_EQ(Text->TimeZonePicker()->Edit()->Text(), QStringLiteral("+00:00"));
  EXPECT_TRUE(Offset->Text().isEmpty());
  // Offsets are held in minutes: -0500 is -(5 * 60) = -300.
  EXPECT_EQ(Offset->TZOffset(), -300);

  // An empty comment stores the picker's offset; a comment stores offset 0.
  Text->TextEdit()->SetText(QString());
  // 330 minutes are 5 hours 30 minutes, written as +0530.
  Text->TimeZonePicker()->SetOffset(330);
  Offset->TextEdit()->SetText(QStringLiteral("Eastern"));
  QString Written = Editor.Collect();
  // The card has two TZ lines and LineOf would return only the first, so the whole text is
  // searched. The line break in the pattern makes sure that nothing follows the value.
  EXPECT_TRUE(Written.contains(QStringLiteral("TZ;VALUE=utc-offset:+0530\r\n"))) << Written.toStdString();
  EXPECT_TRUE(Written.contains(QStringLiteral("TZ;VALUE=text:Eastern\r\n"))) << Written.toStdString();

  Offset->TextEdit()->SetText(QStringLiteral("https://example.org/tz/eastern"));
  Written = Editor.Collect();
  // A comment that is itself a web address is written as a URI rather than as text.
  EXPECT_TRUE(Written.contains(QStringLiteral("TZ;VALUE=uri:https://example.org/tz/eastern\r\n")))
      << Written.toStdString();
}

}  // namespace
