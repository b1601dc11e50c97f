// The row base and the text rows, driven through their widgets: the slider and
// PREF, the language list and LANGUAGE, the key filter, change detection (also
// after a value was set back), and how each text row stores what was typed.
#include <gtest/gtest.h>

#include "VCardEditorHarness.h"
#include "contacts/uVCardPropertyList.h"
#include "contacts/ui/uVCardTextRows.h"

namespace {

// The written content line of the property with the name whose value is
// aValue; empty when none.
QString LineWith(const QString& aCard, const QString& aName, const QString& aValue) {
  for (const QString& Line : aCard.split(QStringLiteral("\r\n")))
    if ((Line.startsWith(aName + u';') || Line.startsWith(aName + u':')) && Line.endsWith(u':' + aValue)) return Line;
  return QString();
}

// Plays a user's drag: the position is set and then the mouse-up handler is called by hand, as on
// release of the left button. The handler also runs when the position stays the same.
void MoveSlider(TVCardChildPanel& aRow, int aPosition) {
  TBlueTrackBar* Slider = aRow.PrefTrackBar();
  Slider->SetPosition(aPosition);
  if (Slider->OnMouseUp) Slider->OnMouseUp(Slider, mbLeft, TShiftState(), 0, 0);
}

// Setting ItemIndex in code does not raise OnChange in the VCL, so the handler is called here as a
// user's choice would. Index 0 is the entry for all languages.
void ChooseLanguage(TVCardChildPanel& aRow, int aIndex) {
  TComboBox* List = aRow.LangComboBox();
  List->SetItemIndex(aIndex);
  if (List->OnChange) List->OnChange(List);
}

// Service comes before Editor because members are built in order and destroyed in reverse, and the
// harness holds a pointer to the service.
class Rows : public testing::Test {
 protected:
  TFakeEditorService Service;
  TVCardEditorHarness Editor{&Service};
};

TEST_F(Rows, PreferenceOneShowsTheSliderAtTheTopAndMovedDownWritesNoPref) {
  const QString Text = CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "EMAIL;PREF=1:a@example.org", "END:VCARD"});
  ASSERT_TRUE(Editor.Load(Text));
  auto* Row = Editor.Row<TEditVCardChildPanel>(VCARD_PROP_EMAIL);
  // The slider runs against PREF: the position is 101 less PREF, so PREF=1, the most preferred,
  // stands at 100.
  EXPECT_EQ(Row->Pref(), 100);
  EXPECT_FALSE(Row->HasChanged());
  // With no row changed, the whole card must come back character for character.
  EXPECT_EQ(Editor.Collect(), Text);

  // Position 1 would be PREF=100, the lowest preference, and is written as no PREF at all.
  MoveSlider(*Row, 1);
  EXPECT_TRUE(Row->Modified());
  EXPECT_EQ(LineWith(Editor.Collect(), QStringLiteral("EMAIL"), QStringLiteral("a@example.org")),
            QStringLiteral("EMAIL;VALUE=text:a@example.org"));
}

TEST_F(Rows, SliderPositionsMapOntoPref) {
  // Shown is the position after loading, MovedTo the one set next. PREF=50 shows 101 - 50 = 51 and
  // position 2 writes 101 - 2 = 99. A missing PREF shows 1, just as PREF=100 does.
  struct TCase {
    const char* Line;
    int Shown;
    int MovedTo;
    const char* Written;
  };
  const TCase Cases[] = {
      {"EMAIL;PREF=100:a@example.org", 1, 1, "EMAIL;VALUE=text:b@example.org"},
      {"EMAIL:a@example.org", 1, 100, "EMAIL;PREF=1;VALUE=text:b@example.org"},
      {"EMAIL:a@example.org", 1, 2, "EMAIL;PREF=99;VALUE=text:b@example.org"},
      {"EMAIL;PREF=50:a@example.org", 51, 51, "EMAIL;PREF=50;VALUE=text:b@example.org"},
  };
  for (const TCase& Case : Cases) {
    TVCardEditorHarness Each(&Service);
    ASSERT_TRUE(Each.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", Case.Line, "END:VCARD"})));
    auto* Row = Each.Row<TEditVCardChildPanel>(VCARD_PROP_EMAIL);
    EXPECT_EQ(Row->Pref(), Case.Shown) << Case.Line;
    MoveSlider(*Row, Case.MovedTo);
    // The text changes in each case, so the row is rewritten even where the slider stays put.
    // Otherwise the PREF=100 line would be written as read and the dropped parameter would not
    // show.
    Row->TextEdit()->SetText(QStringLiteral("b@example.org"));
    EXPECT_EQ(LineWith(Each.Collect(), QStringLiteral("EMAIL"), QStringLiteral("b@example.org")),
              QString::fromLatin1(Case.Written))
        << Case.Line;
  }
}

TEST_F(Rows, NoLanguageShowsAllAndChoosingAllRemovesIt) {
  ASSERT_TRUE(Editor.Load(
      CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "ROLE:Chair", "ROLE;LANGUAGE=fr:Président", "END:VCARD"})));
  auto* Plain = Editor.Row<TEditVCardChildPanel>(VCARD_PROP_ROLE, 0);
  auto* French = Editor.Row<TEditVCardChildPanel>(VCARD_PROP_ROLE, 1);
  // 0 is the entry for all languages, which a property without LANGUAGE gets.
  EXPECT_EQ(Plain->Lang(), 0);
  EXPECT_EQ(Plain->LangComboBox()->Text(), GlobalTranslations().GetItem(1013));
  EXPECT_GT(French->Lang(), 0);
  EXPECT_EQ(French->LangComboBox()->Text(), Editor.Card.GetLanguageDesc(French->Lang()));

  ChooseLanguage(*French, 0);
  // Only the language changed, yet the line is rewritten: LANGUAGE is gone and VALUE=text has been
  // added.
  EXPECT_EQ(LineWith(Editor.Collect(), QStringLiteral("ROLE"), QStringLiteral("Président")),
            QStringLiteral("ROLE;VALUE=text:Président"));
}

TEST_F(Rows, ARowWithoutLanguageListRemovesLanguageWhenWritten) {
  ASSERT_TRUE(
      Editor.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "EMAIL;LANGUAGE=en:a@example.org", "END:VCARD"})));
  auto* Row = Editor.Row<TEditVCardChildPanel>(VCARD_PROP_EMAIL);
  EXPECT_EQ(Row->LangComboBox(), nullptr);
  // -1 means that the row has no language list, as opposed to 0, which means a list set to all
  // languages.
  EXPECT_EQ(Row->Lang(), -1);
  // Unchanged: written as read.
  EXPECT_FALSE(LineWith(Editor.Collect(), QStringLiteral("EMAIL"), QStringLiteral("a@example.org")).isEmpty());
  // An edit rewrites the parameters from the row's controls. This row has none for the language,
  // so LANGUAGE=en is lost.
  Row->TextEdit()->SetText(QStringLiteral("b@example.org"));
  EXPECT_EQ(LineWith(Editor.Collect(), QStringLiteral("EMAIL"), QStringLiteral("b@example.org")),
            QStringLiteral("EMAIL;VALUE=text:b@example.org"));
}

TEST_F(Rows, EnterAndEscapeTypeNothingInAnEdit) {
  ASSERT_TRUE(Editor.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "END:VCARD"})));
  TEdit* Edit = Editor.Row<TEditVCardChildPanel>(VCARD_PROP_FN)->TextEdit();
  // 13 is Enter and 27 is Escape. The x goes through the same path and shows that typing works; it
  // lands in front of Ann because the caret is at the start.
  for (const char16_t Typed : {u'x', char16_t(13), char16_t(27)})
    ASSERT_TRUE(TWinControl::DeliverInput(*Edit, win::WM_CHAR, Typed, 0));
  EXPECT_EQ(Edit->Text(), QStringLiteral("xAnn"));
}

TEST_F(Rows, AValueSetBackAfterACollectionIsWrittenAgain) {
  const QString Text = CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "TITLE:Chair", "END:VCARD"});
  ASSERT_TRUE(Editor.Load(Text));
  TEdit* Edit = Editor.Row<TEditVCardChildPanel>(VCARD_PROP_TITLE)->TextEdit();
  Edit->SetText(QStringLiteral("Editor"));
  EXPECT_TRUE(Editor.Collect().contains(QStringLiteral("TITLE;VALUE=text:Editor\r\n")));
  // The row must compare with the value last collected, not the one first loaded. Chair equals the
  // loaded value, so by that comparison the row would look unchanged and the card would keep
  // Editor.
  Edit->SetText(QStringLiteral("Chair"));
  EXPECT_TRUE(Editor.Collect().contains(QStringLiteral("TITLE;VALUE=text:Chair\r\n")));
  // Nothing changed since: nothing is written again.
  EXPECT_FALSE(Editor.Row<TEditVCardChildPanel>(VCARD_PROP_TITLE)->HasChanged());
}

TEST_F(Rows, TextRowsStoreWhatWasTyped) {
  struct TCase {
    qint32 Code;
    const char* Name;
    const char* Typed;
    const char* Written;
  };
  // Commas and semicolons are escaped in text but not in addresses. A UID with a scheme becomes
  // VALUE=uri and one without becomes VALUE=text. BIRTHPLACE gets no VALUE either way, yet the
  // comma in geo:46.2,6.1 stays bare while the one in Geneva, CH gets a backslash.
  const TCase Cases[] = {
      {VCARD_PROP_FN, "FN", "Doe, Jane; Dr.", "FN;VALUE=text:Doe\\, Jane\\; Dr."},
      {VCARD_PROP_UID, "UID", "urn:uuid:f81d4fae-7dec-11d0-a765-00a0c91e6bf6",
       "UID;VALUE=uri:urn:uuid:f81d4fae-7dec-11d0-a765-00a0c91e6bf6"},
      {VCARD_PROP_UID, "UID", "contact 42", "UID;VALUE=text:contact 42"},
      {VCARD_PROP_BIRTHPLACE, "BIRTHPLACE", "geo:46.2,6.1", "BIRTHPLACE:geo:46.2,6.1"},
      {VCARD_PROP_BIRTHPLACE, "BIRTHPLACE", "Geneva, CH", "BIRTHPLACE:Geneva\\, CH"},
      {VCARD_PROP_XML, "XML", "<a>b</a>", "XML;VALUE=text:<a>b</a>"},
  };
  for (const TCase& Case : Cases) {
    TVCardEditorHarness Each(&Service);
    // UID, BIRTHPLACE and XML get a throwaway value so that each case finds a row to edit and its
    // typed text differs from what was read.
    ASSERT_TRUE(
        Each.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "UID:x", "BIRTHPLACE:x", "XML:x", "END:VCARD"})));
    auto* Row = Each.Row<TEditVCardChildPanel>(Case.Code);
    ASSERT_NE(Row, nullptr) << Case.Name;
    Row->TextEdit()->SetText(QString::fromUtf8(Case.Typed));
    const QString Written = Each.Collect();
    EXPECT_TRUE(Written.contains(QString::fromUtf8(Case.Written) + QStringLiteral("\r\n"))) << Case.Typed << "\n"
                                                                                            << Written.toStdString();

    // Read again, the row shows what was typed.
    TVCardEditorHarness Again(&Service);
    // Reading back must undo the escaping, so Doe\, Jane\; Dr. shows again as Doe, Jane; Dr.
    ASSERT_TRUE(Again.Load(Written));
    EXPECT_EQ(Again.Row<TEditVCardChildPanel>(Case.Code)->Text(), QString::fromUtf8(Case.Typed)) << Case.Typed;
  }
}

TEST_F(Rows, EmailChangesRefreshTheContactListARoleDoesNot) {
  ASSERT_TRUE(Editor.Load(
      CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "EMAIL:a@example.org", "ROLE:Chair", "END:VCARD"})));
  Editor.Row<TEditVCardChildPanel>(VCARD_PROP_ROLE)->TextEdit()->SetText(QStringLiteral("Editor"));
  EXPECT_TRUE(Editor.GroupOf(VCARD_PROP_ROLE)->Modified());
  // The edit marks the group and the box as modified but asks for no refresh of the contact list.
  EXPECT_FALSE(Editor.GroupOf(VCARD_PROP_ROLE)->UpdateEnumerator());
  EXPECT_TRUE(Editor.Box->Modified());

  auto* Email = Editor.Row<TEditVCardChildPanel>(VCARD_PROP_EMAIL);
  // Moving the slider is enough to ask for a refresh; the address itself need not change.
  MoveSlider(*Email, 60);
  EXPECT_TRUE(Editor.GroupOf(VCARD_PROP_EMAIL)->UpdateEnumerator());
  // Clearing the flag on the group also clears it on the row, and the next edit must be able to
  // raise it again.
  Editor.GroupOf(VCARD_PROP_EMAIL)->SetUpdateEnumerator(false);
  EXPECT_FALSE(Email->UpdateEnumerator());
  Email->TextEdit()->SetText(QStringLiteral("b@example.org"));
  EXPECT_TRUE(Email->UpdateEnumerator());
}

TEST_F(Rows, LoadingMarksNothingAndAnUneditedCardIsWrittenAsRead) {
  // The card mixes forms that are easily lost in rewriting: an escaped comma, PREF given as a TYPE
  // value, and a quoted-printable title in which =20 stands for a space.
  const QString Text =
      CardText({"BEGIN:VCARD", "VERSION:3.0", "FN:Doe\\, Jane", "EMAIL;TYPE=HOME,PREF:a@example.org",
                "TITLE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Chef=20de projet", "UID:urn:uuid:1234", "END:VCARD"});
  ASSERT_TRUE(Editor.Load(Text));
  for (auto& [Code, Group] : Editor.Groups) {
    EXPECT_FALSE(Group->Modified()) << Code;
    // A flag set while loading would make Collect rewrite that row and break the exact comparison
    // below.
    for (int I = 0; I < Group->ChildPanelCount(); ++I) EXPECT_FALSE(Group->GetVCardChildPanel(I)->HasChanged()) << Code;
  }
  EXPECT_EQ(Editor.Row<TEditVCardChildPanel>(VCARD_PROP_TITLE)->Text(), QStringLiteral("Chef de projet"));
  EXPECT_TRUE(Editor.Row<TVCardChildPanel>(VCARD_PROP_EMAIL)->TypeHome());
  EXPECT_EQ(Editor.Collect(), Text);

  // An edit of a quoted-printable value drops ENCODING and CHARSET.
  Editor.Row<TEditVCardChildPanel>(VCARD_PROP_TITLE)->TextEdit()->SetText(QStringLiteral("Chef"));
  EXPECT_EQ(LineWith(Editor.Collect(), QStringLiteral("TITLE"), QStringLiteral("Chef")),
            QStringLiteral("TITLE;VALUE=text:Chef"));
}

TEST_F(Rows, ARowWhosePropertyWasRemovedWritesNothing) {
  ASSERT_TRUE(Editor.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "ROLE:Chair", "END:VCARD"})));
  auto* Row = Editor.Row<TEditVCardChildPanel>(VCARD_PROP_ROLE);
  // The property goes while its row stays, so the row's ID no longer finds anything in the card.
  ASSERT_TRUE(Editor.Card.DeleteProperty(Row->ID()));
  Row->TextEdit()->SetText(QStringLiteral("Editor"));
  // Neither the old nor the typed value may appear: the late edit must not bring the property
  // back.
  EXPECT_FALSE(Editor.Collect().contains(QStringLiteral("ROLE")));
}

}  // namespace
