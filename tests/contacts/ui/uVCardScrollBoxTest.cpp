// The contact editor's page body: which codes get a group, their titles (also
// after a language change), where a new group goes, and the modified flag
// travelling up to the editor and down to the groups.
#include "contacts/ui/uVCardScrollBox.h"

#include <gtest/gtest.h>

#include "ContactsUiTestSupport.h"
#include "contacts/uVCardPropertyList.h"
#include "contacts/ui/uVCardPanelManager.h"
#include "foundation/uGlobalVarInitialization.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/StdCtrls.h"

namespace {

// The editor as the box sees it: a panel that records the raised flags.
class TRecordingEditor final : public TPanel, public IVCardEditorFlags {
 public:
  using TPanel::TPanel;
  // Only calls with true are counted, so a cleared flag leaves the counter as it was.
  void SetModified(bool aValue) override { Modified += aValue ? 1 : 0; }
  void SetUpdateEnumerator(bool aValue) override { Refreshes += aValue ? 1 : 0; }
  int Modified = 0;
  int Refreshes = 0;
};

// Editor and Box are plain pointers because components belong to their owner: the form owns the
// editor and the editor owns the box. SetUp builds this chain anew for each test.
class VCardScrollBox : public testing::Test {
 protected:
  void SetUp() override {
    // The lookup lists are global to the process, so they are created only when no earlier test
    // has done so.
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    Editor = TComponent::CreateOwned<TRecordingEditor>(*Owner.Form);
    Editor->SetParent(Owner.Form.get());
    Editor->SetBounds(0, 0, 600, 800);
    Box = TComponent::CreateOwned<TVCardScrollBox>(*Editor);
    Box->SetParent(Editor);
    Box->SetBounds(0, 0, 600, 800);
    // Called last, once the box has its parent and its size.
    Box->AfterCreation();
  }
  TTestForm Owner;
  TRecordingEditor* Editor = nullptr;
  TVCardScrollBox* Box = nullptr;
};

TEST_F(VCardScrollBox, CodesWithoutAGroupMakeNothingAndTitlesComeFromTheKind) {
  // The ten codes without an entry in the table of kinds, and -1 as a value below the range. A
  // refusal must leave the pointer null and add no control to the box.
  for (const int Code : {1, 4, 9, 14, 25, 28, 31, 38, 49, -1, 51}) {
    TVCardPanelManager* Panel = nullptr;
    EXPECT_FALSE(Box->AddPageManager(Code, Panel, QString())) << Code;
    EXPECT_EQ(Panel, nullptr);
  }
  EXPECT_EQ(Box->ControlCount(), 0);

  // An empty given title falls back to the title of the kind, which is itself empty for CALURI. A
  // given one wins, so EMAIL shows Mail.
  const struct {
    int Code;
    QString Given, Title;
  } Cases[] = {{VCARD_PROP_CALURI, QString(), QString()},
               {VCARD_PROP_TEL, QString(), QStringLiteral("Telephone")},
               {VCARD_PROP_EMAIL, QStringLiteral("Mail"), QStringLiteral("Mail")}};
  for (const auto& Case : Cases) {
    TVCardPanelManager* Panel = nullptr;
    ASSERT_TRUE(Box->AddPageManager(Case.Code, Panel, Case.Given)) << Case.Code;
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(Panel->Title(), Case.Title) << Case.Code;
    EXPECT_EQ(Panel->PanelType(), Case.Code);
    TVCardPanelManager* Found = nullptr;
    ASSERT_TRUE(Box->SearchPageManager(Case.Code, Found));
    EXPECT_EQ(Found, Panel);
  }
  TVCardPanelManager* Missing = nullptr;
  // Searching only looks up groups already added; it does not create the missing one.
  EXPECT_FALSE(Box->SearchPageManager(VCARD_PROP_ADR, Missing));
  // The names of the codes without a group still have titles.
  EXPECT_EQ(TVCardScrollBox::GetPanelTitle(VCARD_PROP_CLASS), QStringLiteral("Class"));
  EXPECT_TRUE(TVCardScrollBox::GetPanelTitle(VCARD_PROP_VERSION).isEmpty());
}

TEST_F(VCardScrollBox, ANewGroupSitsBelowTheLowestVisibleOne) {
  TVCardPanelManager* First = nullptr;
  TVCardPanelManager* Second = nullptr;
  TVCardPanelManager* Third = nullptr;
  ASSERT_TRUE(Box->AddPageManager(VCARD_PROP_FN, First, QString()));
  ASSERT_TRUE(Box->AddPageManager(VCARD_PROP_TEL, Second, QString()));
  // Groups stack without a gap: with the first at 0 and 40 high, the second starts at 40.
  EXPECT_EQ(Second->Top(), First->Top() + First->Height());
  Second->SetHiddenPanel(true);
  ASSERT_TRUE(Box->AddPageManager(VCARD_PROP_NOTE, Third, QString()));
  // The hidden group no longer counts, so the third takes the place right below the first, where
  // the second was put.
  EXPECT_EQ(Third->Top(), First->Top() + First->Height());
  EXPECT_TRUE(Third->AutoStretch());
}

TEST_F(VCardScrollBox, ALanguageChangeGivesEveryGroupItsOwnTitle) {
  TVCardPanelManager* Tel = nullptr;
  TVCardPanelManager* Mail = nullptr;
  ASSERT_TRUE(Box->AddPageManager(VCARD_PROP_TEL, Tel, QString()));
  // This title is given by hand, and the language change below still replaces it with the
  // translated one.
  ASSERT_TRUE(Box->AddPageManager(VCARD_PROP_EMAIL, Mail, QStringLiteral("Given")));
  // The translations are global, so the old texts are kept and put back at the end. The checks in
  // between are EXPECTs, which do not end the test, so the texts are restored even when one fails.
  const QString OldTel = GlobalTranslations().GetItem(572);
  const QString OldMail = GlobalTranslations().GetItem(546);
  GlobalTranslations().SetItem(572, QStringLiteral("Telefon"));
  GlobalTranslations().SetItem(546, QStringLiteral("E-Post"));
  Box->UpdateTranslation();
  EXPECT_EQ(Tel->Title(), QStringLiteral("Telefon"));
  EXPECT_EQ(Mail->Title(), QStringLiteral("E-Post"));
  // Guards against the groups taking one shared text in place of their own slot.
  EXPECT_NE(Tel->Title(), GlobalTranslations().GetItem(113));
  GlobalTranslations().SetItem(572, OldTel);
  GlobalTranslations().SetItem(546, OldMail);
}

TEST_F(VCardScrollBox, FlagsGoUpToTheEditorAndClearingGoesDownToTheGroups) {
  TVCardPanelManager* Tel = nullptr;
  ASSERT_TRUE(Box->AddPageManager(VCARD_PROP_TEL, Tel, QString()));
  Box->SetModified(true);
  Box->SetUpdateEnumerator(true);
  // One call on the box must reach the editor exactly once.
  EXPECT_EQ(Editor->Modified, 1);
  EXPECT_EQ(Editor->Refreshes, 1);
  Tel->SetModified(true);
  // Clearing travels down: the group was marked by hand just above and must lose its flag through
  // the box.
  Box->SetModified(false);
  EXPECT_FALSE(Tel->Modified());
  Box->SetTitleBkg(clRed);
  EXPECT_EQ(Tel->TitleBkg(), clRed);
}

}  // namespace
