// The e-mail tab over a connected IMAP account on dovecot: the connect button,
// the server's mailboxes in the tree, an in-place rename and a message dragged
// onto a folder, both checked on the server with imaplib, and the custom
// download offered on the first opening of a folder without a sync period.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DialogTestSupport.h"
#include "ImaplibPeer.h"
#include "MailEngineHarness.h"
#include "mail/ui/uEmailPanel.h"
#include "mail/ui/uIMAPCustomMsgDownloadFrm.h"
#include "mail/ui/uMessageEnumerator.h"
#include "support/MailServers.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

using enum TEmailCfgTasks;

class EmailPanelIMAPTest : public testing::Test {
 protected:
  void SetUp() override {
    Manager = &Harness.Start();
    Dovecot.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
    for (const char* Subject : {"First", "Second", "Third"}) Dovecot.AddMessage(QStringLiteral("alice"), SampleMessage(Subject));
    Dovecot.AddMessage(QStringLiteral("alice"), QStringLiteral("Work"), SampleMessage("Plan"));
    Dovecot.AddMessage(QStringLiteral("alice"), QStringLiteral("Work/2024"), SampleMessage("Old plan"));
    ASSERT_TRUE(Dovecot.Start());
  }
  void TearDown() override {
    if (Panel != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Panel));
    }
    Harness.Stop();
  }
  // aAccounts accounts on alice's mailbox, each with an IMAP thread of its own.
  void OpenPanel(int aSyncPeriod, int aAccounts = 1) {
    for (int I = 0; I < aAccounts; ++I) {
      TEmailConfig Config;
      MakeAccount(Config, QStringLiteral("Mail %1").arg(I + 1));
      SetServer(Config.Incoming, EMAIL_ACCTYPE_IMAP, Dovecot.ImapPort(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
      Config.Incoming.user = QStringLiteral("alice");
      Config.SyncPeriod = aSyncPeriod;
      const int ID = Harness.AddAccount(Config);
      ASSERT_GT(ID, 0);
      if (I == 0) Account = ID;
    }
    Panel = TComponent::CreateOwned<TEmailPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 900, 600);
    Panel->SetDownloadManager(Manager);
    Panel->AfterCreation();
    ASSERT_TRUE(Idle());
  }
  bool Idle(int aMs = 20000) {
    return RunQtUntil(
        [&] {
          return Panel->ThreadInitialized() && Panel->State().PanelTasks() == 0 && Panel->State().NoAccountTasks(-1);
        },
        aMs);
  }
  // The first node with that caption, in every account's tree or in the aRoot-th one's.
  TTreeNode* Named(const QString& aCaption, int aRoot = -1) {
    TTreeNode* Found = nullptr;
    const std::function<void(TTreeNode*)> Walk = [&](TTreeNode* aNode) {
      if (Found == nullptr && aNode->Text() == aCaption) Found = aNode;
      for (int I = 0; I < aNode->Count(); ++I) Walk(aNode->Item(I));
    };
    for (int R = 0; R < Panel->AccountsTV()->Items().RootCount(); ++R)
      if (aRoot < 0 || R == aRoot) Walk(Panel->AccountsTV()->Items().Root(R));
    return Found;
  }
  TTreeNode* Remote(int aRoot = 0) {
    TTreeNode* Root = Panel->AccountsTV()->Items().Root(aRoot);
    for (int I = 0; I < Root->Count(); ++I)
      if (Root->Item(I)->ImageIndex() == EMAIL_IMAGE_REMOTE) return Root->Item(I);
    return nullptr;
  }
  // A press and a release on the remote folders' connect button.
  void PressConnectButton(int aRoot = 0) {
    Panel->AccountsTVMouseDown(Remote(aRoot), true);
    Panel->HandleTreeClick(Remote(aRoot), true);
  }
  void Click(TTreeNode* aNode) {
    Panel->AccountsTV()->SetSelected(aNode);
    Panel->AccountsTVMouseDown(aNode, false);
    Panel->HandleTreeClick(aNode, false);
  }
  QByteArray Imap(const QByteArray& aSnippet) {
    const TImaplibResult Result = RunImaplib(Dovecot.ImapPort(), QStringLiteral("alice"), aSnippet);
    EXPECT_TRUE(Result.Ok) << Result.Errors.toStdString();
    return Result.Output;
  }

  TMailEngineHarness Harness;
  TDownloadManager* Manager = nullptr;
  QTemporaryDir Folder;
  TDovecotServer Dovecot{Folder.path()};
  TMainFormScope Main;
  TInstalledDialogService Service;
  int CustomDownloads = 0;
  const TRunnerScope Runner{[this](TCustomForm& aForm) {
    if (dynamic_cast<TIMAPCustomMsgDownloadFrm*>(&aForm) != nullptr) ++CustomDownloads;
    aForm.SetModalResult(mrCancel);
  }};
  TEmailPanel* Panel = nullptr;
  int Account = 0;
};

TEST_F(EmailPanelIMAPTest, TheConnectButtonBringsTheMailboxesARenameAndADropReachTheServer) {
  OpenPanel(6);
  ASSERT_NE(Remote(), nullptr);
  EXPECT_EQ(Remote()->Text(), QStringLiteral("Remote folders"));
  EXPECT_FALSE(Panel->State().GetAccountConnected(Account));
  // A press on the button and a release elsewhere toggles nothing.
  Panel->AccountsTVMouseDown(Remote(), true);
  Panel->HandleTreeClick(Remote(), false);
  EXPECT_FALSE(Panel->State().HasAccountTask(Account, EMAIL_IMAP_TOGGLE_CONNECTION_TASK));
  PressConnectButton();
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(Panel->State().GetAccountConnected(Account));
  EXPECT_TRUE(Service->Boxes.empty());
  TTreeNode* Inbox = Named(QStringLiteral("INBOX"));
  TTreeNode* Work = Named(QStringLiteral("Work"));
  ASSERT_NE(Inbox, nullptr);
  ASSERT_NE(Work, nullptr);
  EXPECT_EQ(Inbox->ImageIndex(), EMAIL_IMAGE_INBOX);
  ASSERT_NE(Named(QStringLiteral("2024")), nullptr);
  EXPECT_EQ(Named(QStringLiteral("2024"))->Parent(), Work);

  Click(Inbox);
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Panel->MessageEnumerator()->ListCount(), 3);

  // The rename goes to the server, and the tree keeps the new name.
  Panel->AccountsTV()->SetSelected(Work);
  ASSERT_TRUE(Panel->AccountsTV()->EditNode(Work));
  Panel->AccountsTV()->EndEdit(true);
  QString NewName = QStringLiteral("Jobs");
  Panel->AccountsTVEdited(Work, NewName);
  EXPECT_TRUE(Panel->State().HasAccountTask(Account, EMAIL_RENAME_FOLDER_TASK));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(Service->Boxes.empty());
  const QByteArray Listed = Imap("typ, data = M.list()\nprint(b' '.join(data).decode())");
  EXPECT_TRUE(Listed.contains("Jobs")) << Listed.toStdString();
  EXPECT_FALSE(Listed.contains("\"Work\"")) << Listed.toStdString();
  TTreeNode* Jobs = Named(QStringLiteral("Jobs"));
  ASSERT_NE(Jobs, nullptr);

  // A message dragged onto a folder is moved there on the server.
  Click(Named(QStringLiteral("INBOX")));
  ASSERT_TRUE(Idle());
  TMessageEnumerator& List = *Panel->MessageEnumerator();
  List.SetListItemIndex(0);
  List.SetListSelItem(0, true);
  Panel->LoadMessage(false);
  ASSERT_TRUE(Idle());
  // Not onto the folder shown, nor onto the account.
  EXPECT_FALSE(Panel->CanDropOn(true, Named(QStringLiteral("INBOX"))));
  EXPECT_FALSE(Panel->CanDropOn(true, Panel->AccountsTV()->Items().Root(0)));
  ASSERT_TRUE(Panel->CanDropOn(true, Jobs));
  Panel->AccountsTVDragDrop(true, Jobs);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Imap("print(len(uids('Jobs')), len(uids('INBOX')))"), QByteArray("2 2"));

  // The button disconnects again.
  PressConnectButton();
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Panel->State().GetAccountConnected(Account));
  // A remote folder of a disconnected account takes no name: no editor opens.
  Jobs = Named(QStringLiteral("Jobs"));
  ASSERT_NE(Jobs, nullptr);
  Panel->AccountsTV()->SetSelected(Jobs);
  EXPECT_FALSE(Panel->AccountsTV()->EditNode(Jobs));
  EXPECT_FALSE(Panel->AccountsTV()->IsEditing());
}

TEST_F(EmailPanelIMAPTest, AFolderWithoutSyncPeriodOffersTheCustomDownloadFirst) {
  OpenPanel(0);
  PressConnectButton();
  ASSERT_TRUE(Idle());
  TTreeNode* Work = Named(QStringLiteral("Work"));
  ASSERT_NE(Work, nullptr);
  // Cancelled: nothing is loaded, and the next opening offers it again.
  Click(Work);
  EXPECT_EQ(CustomDownloads, 1);
  EXPECT_FALSE(Panel->State().HasAccountTask(Account, EMAIL_LOADHEADERS_TASK));
  EXPECT_NE(Panel->State().SelectedFolderID(), static_cast<int>(Work->Data()));
  Click(Work);
  EXPECT_EQ(CustomDownloads, 2);
  // A folder's drop rules: not into its own subfolder, not where a child has its name.
  Panel->AccountsTV()->SetSelected(Work);
  EXPECT_FALSE(Panel->CanDropOn(false, Named(QStringLiteral("2024"))));
  EXPECT_TRUE(Panel->CanDropOn(false, Named(QStringLiteral("INBOX"))));
}

// The tab, its coordinator and two IMAP threads working at once (the thread
// sanitizer's run: make tsan-mail-ui): a check of every account, a switch to the
// other account's folder while the first one's headers load, and a close while
// a check and a load run.
TEST_F(EmailPanelIMAPTest, TwoAccountsCheckSwitchFoldersAndCloseWhileTheyWork) {
  OpenPanel(6, 2);
  ASSERT_EQ(Panel->AccountsTV()->Items().RootCount(), 2);
  PressConnectButton(0);
  PressConnectButton(1);
  ASSERT_TRUE(Idle());
  ASSERT_NE(Named(QStringLiteral("Work"), 1), nullptr);
  Panel->CheckAccounts(-1);
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(Service->Boxes.empty());

  // The first account's inbox is still loading when the second's folder is chosen:
  // its rows arrive for a folder no longer shown and change nothing.
  Click(Named(QStringLiteral("INBOX"), 0));
  EXPECT_TRUE(Panel->State().HasAccountTask(Account, EMAIL_LOADHEADERS_TASK));
  TTreeNode* Work = Named(QStringLiteral("Work"), 1);
  Click(Work);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->State().SelectedFolderID(), static_cast<int>(Work->Data()));
  EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), 1);
  EXPECT_TRUE(Service->Boxes.empty());

  // Closed in the middle of a check of both accounts and a load.
  Panel->CheckAccounts(-1);
  Click(Named(QStringLiteral("INBOX"), 1));
  EXPECT_TRUE(Panel->State().HasAccountTask(Account, EMAIL_CHECK_ACCOUNT_TASK));
  EXPECT_FALSE(Panel->State().NoAccountTasks(-1));
  EXPECT_TRUE(Main.Form->FreeComponent(Panel));
  Panel = nullptr;
}

}  // namespace
