// The groups of the contact editor: the table of kinds, one row per property in
// card order, ALTID for the kinds a card holds at most once, the blank row a
// reset leaves, the status of the rows and the service object.
#include <gtest/gtest.h>

#include <set>

#include "VCardEditorHarness.h"
#include "contacts/uVCardPropertyList.h"
#include "contacts/ui/uVCardAddressRows.h"
#include "contacts/ui/uVCardPanelManager.h"

namespace {

// Drives the editor's groups from their table of kinds up to the lines written for a card. A test
// loads a card text into a harness, which gives a group per property kind and a row per value, and
// then reaches them through GroupOf and Row. Where output matters, it edits a row's widget, calls
// Collect and looks for the exact content line; rows left alone must come back as they were read.
// Load has to succeed before a group or row is asked for, so it is asserted. A fake service is
// declared ahead of the harness that points to it, so that it lives longer.
TEST(VCardPanelKinds, TheTableHoldsTheFortyTwoEditableKinds) {
  EnsureApplication();
  ASSERT_EQ(kVCardPanelKinds.size(), 42u);
  std::set<qint32> Codes;
  int Shown = 0;
  for (const TVCardPanelKind& Kind : kVCardPanelKinds) {
    // insert reports false in second for a code already in the set, so a kind listed twice fails
    // here with its property name.
    EXPECT_TRUE(Codes.insert(Kind.Code).second) << Kind.Property;
    Shown += Kind.Editor ? 1 : 0;
  }
  EXPECT_EQ(Shown, 25);
  // The codes without a group.
  for (qint32 Code = 0; Code <= VCARD_PROP_UNKNOWN; ++Code) {
    // These ten codes have no group. Codes 0 to 51 are 52 values, and 52 less these ten leaves the
    // 42 kinds asserted above, so a new kind changes both the size and this set.
    const bool Expected = !std::set<qint32>{1, 4, 9, 14, 25, 28, 31, 38, 49, 51}.count(Code);
    EXPECT_EQ(FindVCardPanelKind(Code) != nullptr, Expected) << Code;
  }
  // P, L and T are compared with ShowPref, ShowLang and ShowType. Cardinality is 1 for kinds vCard
  // 4.0 allows at most once (N, UID, REV), 2 for FN, which a card needs at least once, and 3 for
  // those of any number (ADR, TEL, MEMBER, TZ). Slot is the translation item of the caption; the
  // title of the TEL group follows item 572.
  struct TCase {
    qint32 Code;
    int Cardinality;
    bool P, L, T;
    int Slot;
  };
  const TCase Cases[] = {{VCARD_PROP_ADR, 3, true, true, true, 538},  {VCARD_PROP_FN, 2, true, true, true, 548},
                         {VCARD_PROP_N, 1, false, true, false, 561},  {VCARD_PROP_TEL, 3, true, false, false, 572},
                         {VCARD_PROP_UID, 1, false, false, false, 0}, {VCARD_PROP_MEMBER, 3, true, false, false, 560},
                         {VCARD_PROP_TZ, 3, true, false, true, 574},  {VCARD_PROP_REV, 1, false, false, false, 568}};
  for (const TCase& Case : Cases) {
    const TVCardPanelKind* Kind = FindVCardPanelKind(Case.Code);
    // An assertion that ends the test, since the pointer is dereferenced in the lines below.
    ASSERT_NE(Kind, nullptr);
    EXPECT_EQ(Kind->Cardinality, Case.Cardinality) << Kind->Property;
    EXPECT_EQ(Kind->ShowPref, Case.P) << Kind->Property;
    EXPECT_EQ(Kind->ShowLang, Case.L) << Kind->Property;
    EXPECT_EQ(Kind->ShowType, Case.T) << Kind->Property;
    EXPECT_EQ(Kind->CaptionSlot, Case.Slot) << Kind->Property;
  }

  // Every kind's group answers its code and cardinality.
  TTestForm Owner;
  for (const TVCardPanelKind& Kind : kVCardPanelKinds) {
    TVCardPanelManager* Group = CreateVCardPanelManager(*Owner.Form, Kind.Code);
    ASSERT_NE(Group, nullptr) << Kind.Property;
    EXPECT_EQ(Group->PanelType(), Kind.Code);
    EXPECT_EQ(Group->Cardinality(), Kind.Cardinality);
  }
  EXPECT_EQ(CreateVCardPanelManager(*Owner.Form, VCARD_PROP_VERSION), nullptr);
}

TEST(VCardPanelManager, APlainGroupMakesNoRowsAndHasStatusZero) {
  TVCardEditorHarness Editor;
  ASSERT_TRUE(Editor.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "END:VCARD"})));
  // The base class is created directly instead of through CreateVCardPanelManager, so no kind
  // stands behind this group.
  auto* Plain = TComponent::CreateOwned<TVCardPanelManager>(*Editor.Box);
  Plain->SetParent(Editor.Box);
  Plain->AfterCreation();
  TVCardProperty* Name = nullptr;
  ASSERT_TRUE(Editor.Card.SearchPropertyCode(VCARD_PROP_FN, Name));
  // The property is a real one from the loaded card, so the missing row is due to the base class
  // and not to missing data.
  Plain->AddProperty(Name);
  EXPECT_EQ(Plain->ChildPanelCount(), 0);
  EXPECT_FALSE(Plain->AddChildPanel());
  // With no rows there is nothing to take a highest status from, and the result is 0.
  EXPECT_EQ(Plain->Status(), 0);
  // 51 is one of the codes that have no entry in the table of kinds.
  EXPECT_EQ(Plain->PanelType(), 51);
}

TEST(VCardPanelManager, ThreeValuesGiveThreeRowsInCardOrderBoundByID) {
  TVCardEditorHarness Editor;
  // An EMAIL stands between the telephone numbers, so a row's index is not the position of its
  // property in the card. The last number is a URI and must be shown with its tel: scheme.
  ASSERT_TRUE(Editor.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "TEL:+1 555 0101", "EMAIL:a@example.org",
                                    "TEL:+1 555 0102", "TEL;VALUE=uri:tel:+1-555-0103", "END:VCARD"})));
  TVCardPanelManager* Group = Editor.GroupOf(VCARD_PROP_TEL);
  ASSERT_EQ(Group->ChildPanelCount(), 3);
  const char* Expected[] = {"+1 555 0101", "+1 555 0102", "tel:+1-555-0103"};
  for (int I = 0; I < 3; ++I) {
    auto* Row = Editor.Row<TEditVCardChildPanel>(VCARD_PROP_TEL, I);
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->Text(), QString::fromLatin1(Expected[I]));
    TVCardProperty* Bound = nullptr;
    // The row's ID is the link back to the card: looking it up has to give the very property whose
    // value the row shows.
    ASSERT_TRUE(Editor.Card.SearchProperty(Row->ID(), Bound));
    EXPECT_EQ(Bound->Value(), QString::fromLatin1(Expected[I]));
    EXPECT_FALSE(Row->Initializing());
    // Filling the controls must not count as an edit, or an untouched row would be rewritten on
    // the next Collect.
    EXPECT_FALSE(Row->HasChanged());
  }
}

TEST(VCardPanelManager, TwoEditedNamesAreAlternativesAndOneEditedNameIsNot) {
  // Both names share ALTID=1, which marks them as two versions of one name. ALTID comes before
  // LANGUAGE here, and that order later tells a line kept as read from a rewritten one.
  const QString Text = CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "N;ALTID=1:Doe;Ann;;;",
                                 "N;ALTID=1;LANGUAGE=ja:ドウ;アン;;;", "END:VCARD"});
  TFakeEditorService Service;
  for (const bool BothEdited : {true, false}) {
    TVCardEditorHarness Editor(&Service);
    ASSERT_TRUE(Editor.Load(Text));
    Editor.Row<TVCardChildPanel_N>(VCARD_PROP_N, 0)
        ->FieldMemo(TVCardChildPanel_N::Given)
        ->SetText(QStringLiteral("Anne"));
    if (BothEdited)
      Editor.Row<TVCardChildPanel_N>(VCARD_PROP_N, 1)
          ->FieldMemo(TVCardChildPanel_N::Given)
          ->SetText(QStringLiteral("アンヌ"));
    const QString Written = Editor.Collect();
    if (BothEdited) {
      // Two edited values of a kind allowed once are valid only as alternatives, so both get
      // ALTID. In the rewritten Japanese line it now follows LANGUAGE.
      EXPECT_TRUE(Written.contains(QStringLiteral("N;ALTID=1;VALUE=text:Doe;Anne;;;\r\n"))) << Written.toStdString();
      EXPECT_TRUE(Written.contains(QStringLiteral("N;LANGUAGE=ja;ALTID=1;VALUE=text:ドウ;アンヌ;;;\r\n")))
          << Written.toStdString();
    } else {
      // A single edited name has no edited partner, so it loses the ALTID it was read with. The
      // other line keeps its parameters in the order read and gets no VALUE.
      EXPECT_TRUE(Written.contains(QStringLiteral("N;VALUE=text:Doe;Anne;;;\r\n"))) << Written.toStdString();
      EXPECT_TRUE(Written.contains(QStringLiteral("N;ALTID=1;LANGUAGE=ja:ドウ;アン;;;\r\n"))) << Written.toStdString();
    }
  }
}

TEST(VCardPanelManager, AltIDMarksTwoEditedValuesOfAnAtMostOnceKindOnly) {
  // Both kinds are read with an ALTID, so any difference in the output comes from the kind:
  // BIRTHPLACE may occur once, EMAIL any number of times.
  const QString Text = CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "BIRTHPLACE;ALTID=1:Paris",
                                 "BIRTHPLACE;ALTID=1;LANGUAGE=de:Parigi", "EMAIL;ALTID=2:a@example.org",
                                 "EMAIL;ALTID=2:b@example.org", "END:VCARD"});
  TFakeEditorService Service;
  {
    // Both edited: each written with ALTID=1.
    TVCardEditorHarness Editor(&Service);
    ASSERT_TRUE(Editor.Load(Text));
    Editor.Row<TEditVCardChildPanel>(VCARD_PROP_BIRTHPLACE, 0)->TextEdit()->SetText(QStringLiteral("Lyon"));
    Editor.Row<TEditVCardChildPanel>(VCARD_PROP_BIRTHPLACE, 1)->TextEdit()->SetText(QStringLiteral("Lione"));
    const QString Written = Editor.Collect();
    EXPECT_TRUE(Written.contains(QStringLiteral("BIRTHPLACE;ALTID=1:Lyon\r\n"))) << Written.toStdString();
    EXPECT_TRUE(Written.contains(QStringLiteral("BIRTHPLACE;LANGUAGE=de;ALTID=1:Lione\r\n"))) << Written.toStdString();
  }
  {
    // One of two edited: ALTID goes from it and stays on the other; a kind of
    // any number never writes ALTID.
    TVCardEditorHarness Editor(&Service);
    // A fresh harness reads the same text again, because the edits above have already changed the
    // first card.
    ASSERT_TRUE(Editor.Load(Text));
    Editor.Row<TEditVCardChildPanel>(VCARD_PROP_BIRTHPLACE, 0)->TextEdit()->SetText(QStringLiteral("Lyon"));
    Editor.Row<TEditVCardChildPanel>(VCARD_PROP_EMAIL, 0)->TextEdit()->SetText(QStringLiteral("x@example.org"));
    Editor.Row<TEditVCardChildPanel>(VCARD_PROP_EMAIL, 1)->TextEdit()->SetText(QStringLiteral("y@example.org"));
    const QString Written = Editor.Collect();
    EXPECT_TRUE(Written.contains(QStringLiteral("BIRTHPLACE:Lyon\r\n"))) << Written.toStdString();
    EXPECT_TRUE(Written.contains(QStringLiteral("BIRTHPLACE;ALTID=1;LANGUAGE=de:Parigi\r\n"))) << Written.toStdString();
    EXPECT_TRUE(Written.contains(QStringLiteral("EMAIL;VALUE=text:x@example.org\r\n"))) << Written.toStdString();
    EXPECT_TRUE(Written.contains(QStringLiteral("EMAIL;VALUE=text:y@example.org\r\n"))) << Written.toStdString();
  }
}

TEST(VCardPanelManager, APropertyAfterAResetFillsTheBlankRow) {
  TVCardEditorHarness Editor;
  // TYPE=home gives the first row a checked control besides its text, so the reset has more than
  // the edit to clear.
  ASSERT_TRUE(Editor.Load(
      CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "ROLE;TYPE=home:Chair", "ROLE:Editor", "END:VCARD"})));
  TVCardPanelManager* Group = Editor.GroupOf(VCARD_PROP_ROLE);
  ASSERT_EQ(Group->ChildPanelCount(), 2);
  Group->Reset();
  ASSERT_EQ(Group->ChildPanelCount(), 1);
  // Emptying the row's controls is no change of the user's.
  EXPECT_FALSE(Group->Modified());
  EXPECT_FALSE(Editor.Row<TVCardChildPanel>(VCARD_PROP_ROLE)->TypeHome());
  // An ID of -1 marks a row that is bound to no property.
  EXPECT_EQ(Group->GetChildPanel(0)->ID(), -1);
  EXPECT_TRUE(Editor.Row<TEditVCardChildPanel>(VCARD_PROP_ROLE)->Text().isEmpty());
  TVCardProperty* Role = nullptr;
  // The reset empties rows, not the card, so the properties are still there. The loop stops at the
  // first ROLE, which is Chair with TYPE=home.
  for (int I = 0; I < Editor.Card.PropertyCount() && Role == nullptr; ++I)
    if (Editor.Card.PropertyItem(I)->NameCode() == VCARD_PROP_ROLE) Role = Editor.Card.PropertyItem(I);
  ASSERT_NE(Role, nullptr);
  Group->AddProperty(Role);
  // The count stays at 1 because the blank row is reused; adding a row here would leave an empty
  // one above the value.
  ASSERT_EQ(Group->ChildPanelCount(), 1);
  EXPECT_EQ(Group->GetChildPanel(0)->ID(), Role->ID());
  auto* Filled = Editor.Row<TEditVCardChildPanel>(VCARD_PROP_ROLE);
  EXPECT_EQ(Filled->Text(), QStringLiteral("Chair"));
  EXPECT_TRUE(Filled->TypeHome());
  EXPECT_FALSE(Filled->Initializing());
  EXPECT_FALSE(Filled->HasChanged());
}

TEST(VCardPanelManager, StatusIsTheHighestOfTheRows) {
  TVCardEditorHarness Editor;
  ASSERT_TRUE(
      Editor.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "ROLE:Chair", "ROLE:Editor", "END:VCARD"})));
  TVCardPanelManager* Group = Editor.GroupOf(VCARD_PROP_ROLE);
  EXPECT_EQ(Group->Status(), 0);
  Group->GetVCardChildPanel(1)->SetStatus(2);
  // The rows stand at 0 and 2, and the group answers the higher one.
  EXPECT_EQ(Group->Status(), 2);
  Group->SetStatus(0);
  // The group's status comes from its rows, so reading 0 here means that SetStatus also cleared
  // the 2 on the second row.
  EXPECT_EQ(Group->Status(), 0);
}

TEST(VCardPanelManager, WithoutAServiceObjectLanguagesStayEmptyAndPicturesAreRefused) {
  TVCardEditorHarness Bare;
  ASSERT_TRUE(Bare.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "END:VCARD"})));
  TVCardPanelManager* Group = Bare.GroupOf(VCARD_PROP_FN);
  EXPECT_EQ(Bare.Row<TVCardChildPanel>(VCARD_PROP_FN)->LangComboBox()->ItemCount(), 0);
  // Without a service there is nothing to fetch the picture with, so the call answers false.
  EXPECT_FALSE(Group->LoadImage(QStringLiteral("http://127.0.0.1/p.png"), nullptr, 2048));
  EXPECT_TRUE(Group->DownloadsDir().isEmpty());
  QStringList Names;
  EXPECT_FALSE(Group->GetAllLanguageDescriptions(Names));

  TFakeEditorService Service;
  TVCardEditorHarness Served(&Service);
  ASSERT_TRUE(Served.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "END:VCARD"})));
  // The list had no items without a service and has 229 with the fake one, so its entries depend
  // on the service object.
  EXPECT_EQ(Served.Row<TVCardChildPanel>(VCARD_PROP_FN)->LangComboBox()->ItemCount(), 229);
  EXPECT_EQ(Served.GroupOf(VCARD_PROP_FN)->DownloadsDir(), QStringLiteral("/tmp/downloads"));
}

}  // namespace
