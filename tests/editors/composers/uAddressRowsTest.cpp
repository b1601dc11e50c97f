// The composer's recipient rows and the recipient picker against the real
// contacts.db thread: suggestions from the third typed character, the resolution
// of bare addresses and bare names, the clicks on the list, and the picker's
// loading, adding and cancelling.
#include <gtest/gtest.h>

#include <memory>

#include "ContactsServiceFixture.h"
#include "contacts/uVCard.h"
#include "editors/composers/uContactSelector.h"
#include "editors/composers/uEmailMsgEditorPanel.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uListBoxEx.h"

namespace {

// Each property line in aBody must end in a line break, because END:VCARD is joined directly to
// it. A card that does not parse is reported but still returned.
std::unique_ptr<TVCard> NewCard(qint32 aID, const QString& aBody) {
  auto Card = std::make_unique<TVCard>();
  EXPECT_TRUE(Card->LoadFromString(QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\n") + aBody +
                                   QStringLiteral("END:VCARD\r\n")));
  Card->SetID(aID);
  Card->SetIsNew(true);
  return Card;
}

class AddressRows : public ContactsServiceFixture {
 protected:
  void SetUp() override {
    ContactsServiceFixture::SetUp();
    std::unique_ptr<TContactFolder> Root = Load();
    ASSERT_TRUE(Root);
    Root->Contacts().push_back(NewCard(11, QStringLiteral("FN:Ann Lee\r\nEMAIL:ann@x.test\r\n")));
    Root->Contacts().push_back(NewCard(12, QStringLiteral("FN:Bob Stone\r\nEMAIL;PREF=2:bob@x.test\r\n"
                                                           "EMAIL:bob@home.test\r\nEMAIL;PREF=2:bob2@x.test\r\n")));
    // The folder's ID is known only after loading, so the cards are linked to it here, before they
    // are stored.
    for (auto& Card : Root->Contacts()) Card->SetParentFolderID(Root->ID());
    Store(*Root);
  }
  // The panel uses the form and the manager of the base fixture, so it goes before the base
  // teardown. Deleting a null Panel is harmless, as in the picker test, which makes no composer.
  // The menu tracker refers to a local of its test and must not outlast it.
  void TearDown() override {
    delete Panel;
    Panel = nullptr;
    SetPopupMenuTracker(nullptr);
    ContactsServiceFixture::TearDown();
  }
  // Builds the panel on the fixture's form and keeps it in Panel for the helpers below. The
  // manager is set before AfterCreation. Call it once in a test and before Type or Row, which use
  // Panel unchecked.
  TEmailMsgEditorPanel& Composer() {
    Main->Form->SetBounds(0, 0, 900, 600);
    Main->Form->Show();
    Panel = new TEmailMsgEditorPanel(Main->Form.get());
    Panel->SetParent(Main->Form.get());
    Panel->SetBounds(0, 0, 900, 600);
    Panel->SetDownloadManager(Manager->Get());
    Panel->AfterCreation();
    return *Panel;
  }
  // Calls the change handler directly, so the test does not depend on SetText raising it.
  void Type(const QString& aText) {
    Panel->AddressEdt()->SetText(aText);
    Panel->AddressEdtChange();
  }
  TEmailHeaderLbxItem Row(int aIndex) {
    TEmailHeaderLbxItem Item;
    EXPECT_TRUE(Panel->Addresses().GetAddressItem(aIndex, Item));
    return Item;
  }

  TEmailMsgEditorPanel* Panel = nullptr;
};

TEST_F(AddressRows, SuggestionsStartWithTheThirdCharacter) {
  Composer().BeginAddressEdit(-1, true);
  ASSERT_TRUE(Panel->AddressEdtVisible());
  Type(QStringLiteral("an"));
  // That no list appears cannot be awaited as a condition, so a wrongly opened one gets 300 ms to
  // show itself.
  Pump(300);
  EXPECT_FALSE(Panel->ACVisible());
  Type(QStringLiteral("ann"));
  ASSERT_TRUE(RunQtUntil([&] { return Panel->ACVisible(); }, 20000));
  EXPECT_EQ(Panel->AddressACLbx()->Items(), (QStringList{"ann", "ann@x.test"}));
  // The typed text itself is the first row: choosing it keeps what was typed.
  Panel->AddressACLbx()->SetItemIndex(1);
  ASSERT_TRUE(Panel->AcceptAddressEdit());
  EXPECT_FALSE(Panel->AddressEdtVisible());
  EXPECT_EQ(Row(0).eMail, QStringLiteral("ann@x.test"));
  // The resolution gives the bare address its contact's name.
  ASSERT_TRUE(RunQtUntil([&] { return Row(0).Name == QStringLiteral("Ann Lee"); }, 20000));
  // The accepted address and the empty last entry that follows it.
  EXPECT_EQ(Panel->Addresses().Count(), 2);
}

TEST_F(AddressRows, ABareNameGetsItsContactsAddress) {
  Composer().BeginAddressEdit(-1, false);
  Type(QStringLiteral("Ann Lee"));
  ASSERT_TRUE(Panel->AcceptAddressEdit());
  // Accepting leaves the row with a name only; the address arrives later from the contacts thread,
  // so it has to be awaited.
  ASSERT_TRUE(RunQtUntil([&] { return !Row(0).eMail.isEmpty(); }, 20000));
  EXPECT_EQ(Row(0).eMail, QStringLiteral("ann@x.test"));
  EXPECT_EQ(Row(0).Name, QStringLiteral("Ann Lee"));
}

TEST_F(AddressRows, ClicksOpenTheTypeMenuOrEditTheEmptyRow) {
  Composer();
  Panel->Addresses().SetAddressesAt(0, QStringLiteral("a@x.test,b@x.test"), kAddressTo);
  Panel->SetCCValue(QString());
  int Shown = 0;
  SetPopupMenuTracker([&](TMenu& aMenu, win::UINT, int, int) {
    Shown += &aMenu == Panel->TypeMenu() ? 1 : 0;
    return false;
  });
  const int RowHeight = Panel->AddressLbx()->ItemHeight();
  // Two pixels into the second row, hence index 1 below.
  Panel->AddressListMouseUp(40, RowHeight + 2);
  EXPECT_EQ(Shown, 1);
  EXPECT_EQ(Panel->AddressIdx(), 1);
  EXPECT_FALSE(Panel->AddressEdtVisible());
  // Below the last row: the empty last entry is edited.
  Panel->AddressListMouseUp(200, RowHeight * 3 + RowHeight / 2);
  EXPECT_TRUE(Panel->AddressEdtVisible());
  EXPECT_EQ(Panel->AddressIdx(), Panel->Addresses().Count() - 1);
  EXPECT_EQ(Shown, 1);
}

TEST_F(AddressRows, ThePickerLoadsAddsAndCancels) {
  struct TRun {
    bool Ok;
    QStringList Names, Emails;
    int Type;
  };
  // The second run adds the same addresses but cancels, so the launcher must hand back empty lists
  // and type 0.
  const TRun Runs[] = {{true, {"Ann Lee", "Bob Stone"}, {"ann@x.test", "bob@x.test"}, 2}, {false, {}, {}, 0}};
  for (const TRun& Run : Runs) {
    SCOPED_TRACE(Run.Ok);
    TContactSelectorLauncher Launcher;
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      // The cast to a reference throws on any other form instead of giving null.
      auto& Dialog = dynamic_cast<TContactSelectorForm&>(aForm);
      // Nothing can be confirmed before the contacts came.
      EXPECT_FALSE(Dialog.OkBtn()->Enabled());
      // A failed ASSERT leaves only this lambda, not the test.
      ASSERT_TRUE(RunQtUntil([&] { return Dialog.Updated(); }, 20000));
      EXPECT_TRUE(Dialog.OkBtn()->Enabled());
      Dialog.AddSelected();
      EXPECT_EQ(Dialog.Emails(), (QStringList{"ann@x.test", "bob@x.test"}));
      Dialog.SetHeaderType(2);
      if (Run.Ok)
        Dialog.OkClick();
      else
        Dialog.CancelBtn()->OnClick(nullptr);
    });
    ASSERT_TRUE(Launcher.Execute(Main->Form.get()));
    // The stale entries show that CopyToEmails replaces the lists and does not append to them.
    QStringList Names{"stale"}, Emails{"stale"};
    int Type = -1;
    ASSERT_TRUE(Launcher.CopyToEmails(Names, Emails, Type));
    EXPECT_EQ(Names, Run.Names);
    EXPECT_EQ(Emails, Run.Emails);
    EXPECT_EQ(Type, Run.Type);
  }
}

}  // namespace
