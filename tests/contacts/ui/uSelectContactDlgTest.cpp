// The select-contact dialog and the contacts window base it stands on, over a
// real contacts.db: the three results, the selection across folders, folder
// renames, temporary IDs, the one root-date check of OK, the close refused
// while a save is under way, type-ahead, and the dialog's size rule.
#include "contacts/ui/uSelectContactDlg.h"

#include <gtest/gtest.h>

#include "ContactsServiceFixture.h"
#include "contacts/ui/uContactEnumerator.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// Stores a small address book, opens the dialog on it and lets a script play the user by calling
// the dialog's handlers directly. A script runs while Launcher.Execute is still showing the
// dialog, and ends with Cancel or OK so that Execute can return; the outcome is then read from
// Launcher.VCardID. Expected IDs come from Stored, the tree read back from the database. The size
// test needs neither database nor dialog.
constexpr win::DWORD kPatience = 20000;

// The book holds three contacts in the root, one in Few and four in Many. The tests rely on these
// sizes, both for moving a selected row between folders and for the total of 8.
class SelectContact : public ContactsServiceFixture {
 protected:
  void SetUp() override {
    ContactsServiceFixture::SetUp();
    auto Root = Load();
    ASSERT_TRUE(Root);
    Root->SetName(QStringLiteral("Contacts"));
    Root->SetIsModified(true);
    for (int I = 0; I < 3; ++I)
      AddTestCard(*Root, 100 + I, QStringLiteral("Root %1").arg(I), QStringLiteral("root%1@example.org").arg(I));
    ASSERT_TRUE(Root->AddFolder(QStringLiteral("Few"), 200));
    ASSERT_TRUE(Root->AddFolder(QStringLiteral("Many"), 201));
    AddTestCard(*Root->SubFolders()[0], 300, QStringLiteral("Only one"), QStringLiteral("one@example.org"));
    for (int I = 0; I < 4; ++I)
      AddTestCard(*Root->SubFolders()[1], 310 + I, QStringLiteral("Many %1").arg(I), QString());
    Store(*Root);
    // Reading the tree back makes StoredID compare with what the database holds, not with the
    // numbers passed in above.
    Stored = Load();
    ASSERT_TRUE(Stored);
  }

  // Runs the dialog with aScript as the user once the tree is loaded.
  bool Run(const std::function<void(TSelectContactDlg&)>& aScript) {
    // The runner has to be in place before Execute, since the script must act while the dialog is
    // open.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TSelectContactDlg*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      // Before the load has finished there are no folders or rows to act on. Status 0 is the idle
      // state; a save under way shows as 2.
      ASSERT_TRUE(RunQtUntil([&] { return Dialog->Updated() && Dialog->Status() == 0; }, kPatience));
      aScript(*Dialog);
    });
    return Launcher.Execute(Main->Form.get());
  }
  static TTreeNode* Node(TSelectContactDlg& aDialog, const QString& aName) {
    // Only the root and its direct children are searched, which covers the whole two-level tree.
    // An unknown name gives null.
    TTreeNode* Root = aDialog.FFoldersTV->Items().GetFirstNode();
    if (Root->Text() == aName) return Root;
    for (int I = 0; I < Root->Count(); ++I)
      if (Root->Item(I)->Text() == aName) return Root->Item(I);
    return nullptr;
  }
  static void SelectFolder(TSelectContactDlg& aDialog, const QString& aName) {
    aDialog.FFoldersTV->SetSelected(Node(aDialog, aName));
    // The handler is called explicitly, so the contact list follows the folder whether or not a
    // selection made from code raises the event.
    aDialog.FoldersTVChange();
  }
  static void ClickRow(TSelectContactDlg& aDialog, int aRow) {
    // Row -1 clears the selection.
    aDialog.FContactEnumerator->SetListItemIndex(aRow);
    aDialog.ContactListClick();
  }
  int StoredID(int aFolder, int aRow) const {
    // A negative folder means the root, 0 is Few and 1 is Many, so StoredID(1, 2) is the ID of
    // "Many 2". The indexes are not checked.
    const TContactFolder& Folder = aFolder < 0 ? *Stored : *Stored->SubFolders()[static_cast<std::size_t>(aFolder)];
    return Folder.Contacts()[static_cast<std::size_t>(aRow)]->ID();
  }

  std::unique_ptr<TContactFolder> Stored;
  TSelectContactLauncher Launcher;
};

TEST_F(SelectContact, CancelOkWithoutARowAndOkWithARowGiveTheirResults) {
  ASSERT_TRUE(Run([](TSelectContactDlg& aDialog) { aDialog.CancelBtnClick(); }));
  // Execute returns true for Cancel as well, so a caller has to look at VCardID to learn whether a
  // contact was chosen.
  EXPECT_EQ(Launcher.VCardID(), 0);

  ASSERT_TRUE(Run([](TSelectContactDlg& aDialog) {
    EXPECT_TRUE(aDialog.FOkBtn->Enabled());
    EXPECT_EQ(aDialog.Caption(), QStringLiteral("Select the vCard"));
    ClickRow(aDialog, -1);
    aDialog.OkBtnClick();
  }));
  EXPECT_EQ(Launcher.VCardID(), kNoContactID);

  ASSERT_TRUE(Run([](TSelectContactDlg& aDialog) {
    SelectFolder(aDialog, QStringLiteral("Many"));
    ClickRow(aDialog, 2);
    aDialog.OkBtnClick();
  }));
  EXPECT_EQ(Launcher.VCardID(), StoredID(1, 2));
}

TEST_F(SelectContact, TheSelectionFollowsTheFolderAndASecondClickChangesNothing) {
  ASSERT_TRUE(Run([&](TSelectContactDlg& aDialog) {
    EXPECT_EQ(aDialog.FContactEnumerator->ListCount(), 3);
    ClickRow(aDialog, 2);
    EXPECT_EQ(aDialog.VCardID(), StoredID(-1, 2));
    EXPECT_EQ(aDialog.FolderID(), Stored->ID());
    // A repeated click must neither clear the selection nor move it.
    ClickRow(aDialog, 2);
    EXPECT_EQ(aDialog.VCardID(), StoredID(-1, 2));
    EXPECT_EQ(aDialog.FolderID(), Stored->ID());

    // Fewer contacts than the row: the first one.
    SelectFolder(aDialog, QStringLiteral("Few"));
    EXPECT_EQ(aDialog.FContactEnumerator->ListCount(), 1);
    // Row 2 was selected in the root, but Few has only row 0, so the selection lands there instead
    // of being lost.
    EXPECT_EQ(aDialog.VCardID(), StoredID(0, 0));
    // Enough contacts: the row stays.
    SelectFolder(aDialog, QStringLiteral("Many"));
    ClickRow(aDialog, 3);
    SelectFolder(aDialog, QStringLiteral("Contacts"));
    ClickRow(aDialog, 1);
    SelectFolder(aDialog, QStringLiteral("Many"));
    // The row carried over is the last one clicked in whichever folder, not one remembered per
    // folder: Many had row 3 selected earlier, yet row 1 from the root wins.
    EXPECT_EQ(aDialog.VCardID(), StoredID(1, 1));
    EXPECT_EQ(aDialog.FolderID(), Stored->SubFolders()[1]->ID());

    // Rows come from the tree; the default picture stands in for a missing photo.
    QString Name, Address;
    std::unique_ptr<TBitmap> Photo;
    // Starting from true shows that the handler itself sets the flag to false.
    bool HasPhoto = true;
    aDialog.ContactListDataGet(0, Name, Address, Photo, HasPhoto);
    EXPECT_EQ(Name, QStringLiteral("Many 0"));
    EXPECT_TRUE(Address.isEmpty());
    EXPECT_FALSE(HasPhoto);
    ASSERT_NE(aDialog.FContactEnumerator->ItemBitmap(), nullptr);
    EXPECT_FALSE(aDialog.FContactEnumerator->ItemBitmap()->Empty());
    aDialog.CancelBtnClick();
  }));
}

TEST_F(SelectContact, FolderRenamesKeepTheOldNameForEmptyOrSiblingNames) {
  ASSERT_TRUE(Run([&](TSelectContactDlg& aDialog) {
    TTreeNode* Few = Node(aDialog, QStringLiteral("Few"));
    // The cases run in order on one node, so each starts from the name the previous one left.
    // "many" is accepted beside the sibling "Many", which shows that names are compared with case.
    const struct {
      QString Typed, Kept;
    } Cases[] = {{QString(), QStringLiteral("Few")},
                 {QStringLiteral("Many"), QStringLiteral("Few")},
                 {QStringLiteral("many"), QStringLiteral("many")},
                 {QStringLiteral("Friends"), QStringLiteral("Friends")}};
    for (const auto& Case : Cases) {
      QString Text = Case.Typed;
      aDialog.FoldersTVEdited(Few, Text);
      EXPECT_EQ(Text, Case.Kept) << qPrintable(Case.Typed);
      // The node's Data holds the folder ID, so this checks the folder behind the node as well as
      // the text handed back to the tree.
      EXPECT_EQ(aDialog.GetFolderName(static_cast<int>(Few->Data())), Case.Kept);
    }
    QString Root = QStringLiteral("Address book");
    aDialog.FoldersTVEdited(Node(aDialog, QStringLiteral("Contacts")), Root);
    EXPECT_EQ(aDialog.GetFolderName(aDialog.RootID()), QStringLiteral("Address book"));
    EXPECT_TRUE(aDialog.FolderNameExists(aDialog.RootID(), -1, QStringLiteral("Many")));
    // The second argument names a folder to leave out of the search. Leaving out Many itself frees
    // its name, while -1 leaves out none.
    EXPECT_FALSE(aDialog.FolderNameExists(aDialog.RootID(), Stored->SubFolders()[1]->ID(), QStringLiteral("Many")));
    aDialog.CancelBtnClick();
  }));
}

TEST_F(SelectContact, TemporaryIDsStartAboveTheLargerOfTheBaseAndTheTree) {
  ASSERT_TRUE(Run([&](TSelectContactDlg& aDialog) {
    // The stored IDs are small: the base wins.
    EXPECT_EQ(aDialog.NextID(), 1073741824);
    EXPECT_EQ(aDialog.NextID(), 1073741825);
    aDialog.CancelBtnClick();
  }));
  EXPECT_LT(StoredID(1, 3), 1073741823);
  // 3 + 1 + 4 contacts: handing out temporary IDs adds no row to the table.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM contacts;")), QStringLiteral("8"));

  // A stored ID above the base: the next one after it.
  const QString Largest = QString::number(StoredID(1, 3));
  // Emails refer to their contact through cem_contactid, so both tables change together or the
  // link would break.
  Cli(QStringLiteral("UPDATE contacts SET id=2000000000 WHERE id=%1; UPDATE emails SET cem_contactid=2000000000 "
                     "WHERE cem_contactid=%1;").arg(Largest));
  ASSERT_EQ(Cli(QStringLiteral("SELECT max(id) FROM contacts;")), QStringLiteral("2000000000"));
  ASSERT_TRUE(Run([&](TSelectContactDlg& aDialog) {
    // 2000000000 is larger than the base, so counting goes on from there.
    EXPECT_EQ(aDialog.NextID(), 2000000001);
    aDialog.CancelBtnClick();
  }));
}

TEST_F(SelectContact, OkOfTheBaseSendsOneCheckAndTheCloseBoxWaitsForTheSave) {
  // Unchanged since the load: no question, and the save stays under way.
  ASSERT_TRUE(Run([&](TSelectContactDlg& aDialog) {
    // The qualified name calls the OK of the base window, which checks and saves, rather than the
    // dialog's own, which returns the selection. The second click comes while the first save is
    // under way and must not start another check.
    aDialog.TContactsForm::OkBtnClick();
    aDialog.TContactsForm::OkBtnClick();
    EXPECT_TRUE(aDialog.Saving());
    EXPECT_EQ(aDialog.Status(), 2);
    // The condition is never true, so this just keeps the event loop running for the full time,
    // giving a late question the chance to appear.
    RunQtUntil([] { return false; }, 300);
    // The flag starts as true, so the refusal comes from the handler. The second query enters with
    // false, so there the handler has to set it back to true.
    bool CanClose = true;
    aDialog.OnCloseQuery(&aDialog, CanClose);
    EXPECT_FALSE(CanClose) << "the close box is refused while saving";
    aDialog.CancelBtnClick();
    aDialog.OnCloseQuery(&aDialog, CanClose);
    EXPECT_TRUE(CanClose) << "Cancel closes";
  }));
  // The root date in the database still equals the loaded one, so there was nothing to ask.
  EXPECT_TRUE((*Dialogs)->Boxes.empty());

  // Stored again while the window is open: one question for two clicks; No keeps the window.
  (*Dialogs)->BoxAnswer = TMessageBoxResult::No;
  ASSERT_TRUE(Run([&](TSelectContactDlg& aDialog) {
    // The dialog still holds the old root date, so its check now finds a different one in the
    // database.
    Stored->SetDate(46000.5);
    Stored->SetIsModified(true);
    Store(*Stored);
    aDialog.TContactsForm::OkBtnClick();
    aDialog.TContactsForm::OkBtnClick();
    // Answering No ends the save. The window goes back to status 0 with OK enabled, so the user
    // can try again or cancel.
    ASSERT_TRUE(RunQtUntil([&] { return !aDialog.Saving(); }, kPatience));
    RunQtUntil([] { return false; }, 200);
    EXPECT_EQ(aDialog.Status(), 0);
    EXPECT_TRUE(aDialog.FOkBtn->Enabled());
    aDialog.CancelBtnClick();
  }));
  ASSERT_EQ((*Dialogs)->Boxes.size(), 1U);
  EXPECT_EQ((*Dialogs)->Boxes[0].Title, QStringLiteral("Checking contacts"));
  EXPECT_TRUE((*Dialogs)->Boxes[0].Text.endsWith(QStringLiteral("\r\n\r\nAre you sure you want to continue?")));
}

TEST_F(SelectContact, TypeAheadFindsOnlyAWholePreferredName) {
  ASSERT_TRUE(Run([&](TSelectContactDlg& aDialog) {
    // The typed text must equal the whole name, case included: "Root" is only a beginning and
    // "root 1" differs in case, so both give -1. A match gives the row in the folder on show.
    const struct {
      QString Typed;
      int Row;
    } Cases[] = {{QStringLiteral("Root 1"), 1}, {QStringLiteral("Root"), -1}, {QStringLiteral("root 1"), -1},
                 {QStringLiteral("Root 2"), 2}};
    for (const auto& Case : Cases) EXPECT_EQ(aDialog.ContactListDataFind(Case.Typed), Case.Row) << qPrintable(Case.Typed);
    aDialog.CancelBtnClick();
  }));
}

TEST(SelectContactSize, AtLeast800By400OtherwiseAShareOfTheScreen) {
  // The share is 30 % of the width and 60 % of the height. A width of 1280 gives 384, which is
  // raised to 800, while 800 high gives 480. On 3840 by 2160 both shares exceed the minimum: 1152
  // and 1296.
  EXPECT_EQ(TSelectContactLauncher::DialogSize(QSize(1280, 800)), QSize(800, 480));
  EXPECT_EQ(TSelectContactLauncher::DialogSize(QSize(3840, 2160)), QSize(1152, 1296));
}

}  // namespace
