// The e-mail tab with its real coordinator thread over the service object's
// email.db: the start-up reads and the tree they build, the wizard on a first
// run, folder commands through the thread, the replies' task and failure
// handling, the layout settings, and a POP3 check against dovecot that fills
// the inbox, whose messages are then listed and opened.
#include "mail/ui/uEmailPanel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "DialogTestSupport.h"
#include "EmailPanelFixture.h"
#include "MailEngineHarness.h"
#include "TaskThreadSupport.h"
#include "contacts/uContactModelAccess.h"
#include "mail/uArticleModel.h"
#include "foundation/uMessageRecords.h"
#include "mail/uArticle.h"
#include "mail/uEmailMessages.h"
#include "mail/uEmailThread.h"
#include "mail/ui/uEmailConfigWizard.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "foundation/uStartUpFlags.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPanelEx.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "support/MailServers.h"
#include "ui/controls/uTreeViewEx.h"
#include "support/manager/ManagerFixture.h"

namespace {

using enum TEmailCfgTasks;

// A press and release of the left button in the control's corner, through its widget.
void ClickWithTheMouse(TWinControl& aControl) {
  QWidget* Widget = aControl.Widget();
  // Both events are needed, because a button acts on a complete click. sendEvent delivers each one
  // before it returns, so Event can live on the stack and the click has been handled when the loop
  // ends.
  for (const QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const QPointF At(3, 3);
    // Qt passes the button that caused the event and, after it, the buttons held down once it has
    // happened. That second value is the left button for the press and none for the release.
    QMouseEvent Event(Type, At, Widget->mapToGlobal(At), Qt::LeftButton,
                      Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Widget, &Event);
  }
}

QByteArray Message(int aNumber) {
  // The one arg call fills every %1, so subject, minute, Message-ID and body all carry the number.
  // It must be a single digit: 2 gives 07:02:09, while 10 would give a broken minute. The year
  // 2024 is also the name of the folder that the archive test expects.
  return QStringLiteral("From: Bob <bob@test.invalid>\r\nTo: alice@test.invalid\r\nSubject: Note %1\r\n"
                        "Date: Mon, 06 May 2024 07:0%1:09 +0000\r\nMessage-ID: <n%1@test.invalid>\r\n\r\n"
                        "Body of note %1.\r\n")
      .arg(aNumber)
      .toUtf8();
}

TEST_F(EmailPanelTest, TheStartBuildsTheTreeOfEveryAccountAndEnablesTheBar) {
  // The accounts have to be in the database before OpenPanel, because the panel reads them while
  // it starts.
  const int Work = AddAccount(QStringLiteral("Work"));
  const int Home = AddAccount(QStringLiteral("Home"));
  ASSERT_GT(Work, 0);
  ASSERT_GT(Home, 0);
  OpenPanel();
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  EXPECT_TRUE(Service->Boxes.empty());
  TTreeViewEx& Tree = *Panel->AccountsTV();
  ASSERT_EQ(Tree.Items().RootCount(), 2);
  TTreeNode* First = Tree.Items().Root(0);
  EXPECT_EQ(First->Text(), QStringLiteral("Work (alice@test.invalid)"));
  EXPECT_EQ(First->ImageIndex(), EMAIL_IMAGE_ACCOUNT);
  // The images are collected first and then searched, so the test does not depend on the order of
  // the special folders.
  QList<int> Images;
  for (int I = 0; I < First->Count(); ++I) Images.append(First->Item(I)->ImageIndex());
  for (int Image : {EMAIL_IMAGE_INBOX, EMAIL_IMAGE_SENT, EMAIL_IMAGE_DRAFT, EMAIL_IMAGE_TEMPLATE, EMAIL_IMAGE_TRASH})
    EXPECT_TRUE(Images.contains(Image)) << Image;
  // Nobody has clicked yet: the start itself selects the first account, and the tab takes its
  // caption from that node.
  EXPECT_EQ(Panel->SelectedAccountID(), Work);
  EXPECT_EQ(Panel->GetTabCaption(0), First->Text());
  // The bar: check and configuration enabled, removing needs a plain folder.
  EXPECT_TRUE(Panel->ToolButton(0)->Enabled());
  EXPECT_TRUE(Panel->ToolButton(2)->Enabled());
  EXPECT_FALSE(Panel->ToolButton(4)->Enabled());
  EXPECT_FALSE(Panel->ToolButton(5)->Enabled());
  // A language change re-captions the special folders of both accounts.
  TTreeNode* SecondInbox = nullptr;
  for (int I = 0; I < Tree.Items().Root(1)->Count(); ++I)
    if (Tree.Items().Root(1)->Item(I)->ImageIndex() == EMAIL_IMAGE_INBOX) SecondInbox = Tree.Items().Root(1)->Item(I);
  ASSERT_NE(SecondInbox, nullptr);
  // The wrong text is set by hand so that the update has something to put right. The second
  // account's node is used to show that the update goes beyond the selected account.
  SecondInbox->SetText(QStringLiteral("stale"));
  Panel->UpdateTranslation();
  EXPECT_EQ(SecondInbox->Text(), QStringLiteral("Inbox"));
}

TEST_F(EmailPanelTest, WithoutAccountsTheWizardOpensOnceAndTheTabGoesIdle) {
  OpenPanel();
  EXPECT_EQ(Wizards, 1);
  EXPECT_TRUE(Panel->State().NoAccountTasks(-1));
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  // The folders are read a second time with still no account, which must not bring the wizard up
  // again.
  Panel->LoadFolders();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Wizards, 1);
  EXPECT_FALSE(Panel->ToolButton(0)->Enabled());
}

TEST_F(EmailPanelTest, FoldersAreAddedTrashedAndDeletedThroughTheThread) {
  const int Account = AddAccount(QStringLiteral("Work"));
  OpenPanel();
  TTreeNode* AccountNode = Panel->AccountsTV()->Items().Root(0);
  Panel->AddFolder(AccountNode, QStringLiteral("Projects"));
  QString Name;
  // The question is asked before the wait, while the add is under way. The panel gives the parent
  // as INT_MIN because the folder was added on the account's own node.
  EXPECT_TRUE(Panel->GetAddFolderInfo(INT_MIN, Account, Name));
  EXPECT_EQ(Name, QStringLiteral("Projects"));
  ASSERT_TRUE(Idle());
  // The node is looked up by its image after each wait and not kept, since the folder replies may
  // rebuild the tree.
  TTreeNode* Projects = NodeWithImage(EMAIL_IMAGE_FOLDER);
  ASSERT_NE(Projects, nullptr);
  EXPECT_EQ(Projects->Text(), QStringLiteral("Projects"));
  EXPECT_EQ(Projects->Parent(), Panel->AccountsTV()->Items().Root(0));
  // Special folders are no plain folders: removing one does nothing.
  Panel->AccountsTV()->SetSelected(NodeWithImage(EMAIL_IMAGE_INBOX));
  Panel->UpdateButtons();
  EXPECT_FALSE(Panel->ToolButton(4)->Enabled());
  // Outside the trash a folder goes into it; inside, it goes for good.
  Panel->DeleteFolder(Projects);
  ASSERT_TRUE(Idle());
  Projects = NodeWithImage(EMAIL_IMAGE_FOLDER);
  ASSERT_NE(Projects, nullptr);
  EXPECT_TRUE(TEmailPanel::IsInside(Projects, EMAIL_IMAGE_TRASH));
  // The call is the same as before, but the folder now lies inside the trash, so this time it
  // disappears and no folder node is left.
  Panel->DeleteFolder(Projects);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(NodeWithImage(EMAIL_IMAGE_FOLDER), nullptr);
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(EmailPanelTest, FailureReportsEndTheirTaskAndShowTheCodeWithTheServerText) {
  const int Account = AddAccount(QStringLiteral("Work"));
  OpenPanel();
  struct TCase {
    int Code;
    TEmailCfgTasks Task;
    QString Caption;
    QString Text;
  };
  // The third row uses a code past the table, so caption and sentence are both empty. It can begin
  // the archive task again because the report in the row before has ended it.
  const TCase Cases[] = {
      {esMoveFolder, EMAIL_MOVE_FOLDER_TASK, "Network error", "There was an error moving the folder."},
      {esArchive, EMAIL_ARCHIVE_TASK, "Database error", "There was an error moving the message."},
      {25, EMAIL_ARCHIVE_TASK, "", ""},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Code);
    Service->Boxes.clear();
    ASSERT_TRUE(Panel->State().BeginAccountTask(Account, Case.Task));
    // The server's answer is stored before the report is sent, and the box appends it after a
    // blank line below the error code.
    Panel->SetResponseText(QStringLiteral("NO [SERVERBUG] said the server"));
    // The code travels in WPARAM and the account in LPARAM. SendMessage returns only after the
    // panel has handled the message, so the box can be checked on the next line without a wait.
    win::SendMessage(Panel->Handle(), EMAIL_STATUS_MSG, static_cast<win::WPARAM>(Case.Code), Account);
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Title, Case.Caption);
    EXPECT_EQ(Service->Boxes[0].Text, Case.Text + QStringLiteral("\r\n(Error code : %1)\r\n\r\nNO [SERVERBUG] said the "
                                                                 "server")
                                                      .arg(Case.Code));
    // A code outside the table ends nothing.
    EXPECT_EQ(Panel->State().HasAccountTask(Account, Case.Task), Case.Code == 25);
    if (Case.Code == 25) {
      ASSERT_TRUE(Panel->State().EndAccountTask(Account, Case.Task));
    }
  }
  // A failed store of the accounts says so and does not reload over the edits.
  Service->Boxes.clear();
  // A WPARAM of 0 reports that the accounts were not stored. The box must come without a new read
  // of the accounts, so the bit for loading them has to stay clear.
  win::SendMessage(Panel->Handle(), EMAIL_ACCOUNTS_SAVED_MSG, 0, 0);
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Database error"));
  EXPECT_FALSE(Panel->State().HasPanelTask(EMAIL_PANEL_LOAD_ACCOUNTS));
}

// The same tab over a service object that also runs the real contacts.db thread.
class EmailPanelContactsTest : public EmailPanelTest {
 protected:
  // The base SetUp is not called, because Manager comes from this fixture's own harness here. The
  // lists and the message model therefore have to be set up in this method too.
  void SetUp() override {
    Manager = &Contacts.Start(false, false, true, [](TManagerFixture& aManager) {
      aManager.SetThreadFactory(TManagedThread::EmailDB, {});
      aManager.SetThreadFactory(TManagedThread::SignatureDB, {});
      aManager.SetThreadFactory(TManagedThread::ContactsDB, {});
      aManager.SetContactModel(std::make_shared<TContactModelAccess>());
    });
    Contacts.Fixture().SetMessageModel(std::make_shared<TArticleModel>());
    EnsureGlobalLists();
  }
  void TearDown() override {
    // The panel works with the manager that Contacts owns, so it has to be gone before the harness
    // stops.
    FreePanel();
    Contacts.Stop();
  }
  TFetchManagerHarness Contacts;
};

TEST_F(EmailPanelContactsTest, ContactsGoOutAndComeBackThroughTheContactsDatabase) {
  OpenPanel();
  QTemporaryDir Folder;
  ASSERT_TRUE(Panel->ExportContacts(Folder.path(), true));
  // The text is checked before the wait, because the panel bit is set by the call itself and
  // cleared again by the database's reply.
  EXPECT_EQ(Panel->StatusText(), QStringLiteral("Exporting contacts"));
  // The address book waits while its database works for the tab.
  EXPECT_FALSE(Panel->ToolButton(1)->Enabled());
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Contacts export"));
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("Contacts exported successfully."));
  EXPECT_TRUE(Panel->ToolButton(1)->Enabled());
  // The list of boxes is emptied so that the count of 1 below belongs to the import alone. The
  // import reads the same folder that the export has just filled.
  Service->Boxes.clear();
  ASSERT_TRUE(Panel->ImportContacts(Folder.path()));
  EXPECT_EQ(Panel->StatusText(), QStringLiteral("Importing contacts"));
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Contacts import"));
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("Contacts imported successfully."));
}

TEST_F(EmailPanelTest, EveryReplyEndsItsOwnTaskAndOnlyThat) {
  const int Account = AddAccount(QStringLiteral("Work"));
  OpenPanel();
  // A folder node keeps its folder ID in Data. The two header replies need a real one, since they
  // name the folder in WPARAM.
  const int Inbox = static_cast<int>(NodeWithImage(EMAIL_IMAGE_INBOX)->Data());
  struct TAccountRow {
    win::UINT Msg;
    TEmailCfgTasks Task;
    bool FolderFirst;  // WPARAM the folder, LPARAM the account
  };
  const TAccountRow AccountRows[] = {
      {EMAIL_HEADERS_LOADED_MSG, EMAIL_LOADHEADERS_TASK, true},
      {EMAIL_HEADERS_RELOADED_MSG, EMAIL_REFRESHHEADERS_TASK, true},
      {EMAIL_MESSAGE_LOADED_MSG, EMAIL_MESSAGE_TASK, false},
      {EMAIL_FOLDER_EMPTIED_MSG, EMAIL_EMPTY_FOLDER_TASK, false},
      {EMAIL_MESSAGE_MOVED_MSG, EMAIL_MOVE_TASK, false},
      {EMAIL_MESSAGE_DELETED_MSG, EMAIL_DELETE_TASK, false},
      {EMAIL_MESSAGE_TRASHED_MSG, EMAIL_TRASH_TASK, false},
      {EMAIL_FOLDER_DELETED_MSG, EMAIL_DELETE_FOLDER_TASK, false},
      {EMAIL_FOLDER_TRASHED_MSG, EMAIL_TRASH_FOLDER_TASK, false},
      {EMAIL_FOLDER_RENAMED_MSG, EMAIL_RENAME_FOLDER_TASK, false},
      {EMAIL_FOLDER_ADDED_MSG, EMAIL_ADD_FOLDER_TASK, false},
      {EMAIL_FOLDER_MOVED_MSG, EMAIL_MOVE_FOLDER_TASK, false},
      {EMAIL_ACCOUNTCHECKED_MSG, EMAIL_CHECK_ACCOUNT_TASK, false},
      {EMAIL_IMAP_TOGGLED_MSG, EMAIL_IMAP_TOGGLE_CONNECTION_TASK, false},
      {EMAIL_IMAP_FOLDERS_MSG, EMAIL_IMAP_GET_FOLDERS_TASK, false},
      {EMAIL_FLAG_TOGGLED_MSG, EMAIL_TOGGLE_FLAG_TASK, false},
      {EMAIL_ARCHIVED_MSG, EMAIL_ARCHIVE_TASK, false},
  };
  for (const TAccountRow& Row : AccountRows) {
    SCOPED_TRACE(Row.Msg);
    // The task is begun in the state alone and nothing is posted to the coordinator. The message
    // sent below is therefore the only reply that can end it.
    ASSERT_TRUE(Panel->State().BeginAccountTask(Account, Row.Task));
    // A neighbouring task runs too and must survive the reply.
    const TEmailCfgTasks Other = Row.Task == EMAIL_ARCHIVE_TASK ? EMAIL_MOVE_TASK : EMAIL_ARCHIVE_TASK;
    // The neighbour is the archive task, except in the archive row, where it is the move task, so
    // that the two always differ.
    ASSERT_TRUE(Panel->State().BeginAccountTask(Account, Other));
    win::SendMessage(Panel->Handle(), Row.Msg, static_cast<win::WPARAM>(Row.FolderFirst ? Inbox : Account),
                     Row.FolderFirst ? Account : 0);
    EXPECT_FALSE(Panel->State().HasAccountTask(Account, Row.Task));
    EXPECT_TRUE(Panel->State().HasAccountTask(Account, Other));
    // No reply comes for the neighbour, so it is ended by hand. Left running, it would make the
    // begin in the next row fail.
    ASSERT_TRUE(Panel->State().EndAccountTask(Account, Other));
    // Some replies make the panel read something again. The wait lets such work finish before the
    // next row begins its own tasks.
    ASSERT_TRUE(Idle());
  }
  struct TPanelRow {
    win::UINT Msg;
    int Bit;
    const char* Box;  // the information box's text, or none
  };
  const TPanelRow PanelRows[] = {
      {EMAIL_ACCOUNTS_LOADED_MSG, EMAIL_PANEL_LOAD_ACCOUNTS, nullptr},
      {SIGNATURES_LOADED_MSG, EMAIL_PANEL_LOAD_SIGNATURES, nullptr},
      {EMAIL_FOLDERS_LOADED_MSG, EMAIL_PANEL_LOAD_FOLDERS, nullptr},
      {EMAILDB_EXPORT_DONE_MSG, EMAIL_PANEL_EXPORT_MESSAGES, "Messages exported successfully."},
      {EMAILDB_IMPORT_DONE_MSG, EMAIL_PANEL_IMPORT_MESSAGES, "Messages imported successfully."},
      {CONTACTSDB_EXPORT_DONE_MSG, EMAIL_PANEL_EXPORT_CONTACTS, "Contacts exported successfully."},
      {CONTACTSDB_IMPORT_DONE_MSG, EMAIL_PANEL_IMPORT_CONTACTS, "Contacts imported successfully."},
  };
  for (const TPanelRow& Row : PanelRows) {
    SCOPED_TRACE(Row.Msg);
    Service->Boxes.clear();
    ASSERT_TRUE(Panel->State().IncludePanelTask(Row.Bit));
    // Here 1 in WPARAM reports success, and for the four export and import replies it leads to the
    // box with the success text.
    win::SendMessage(Panel->Handle(), Row.Msg, 1, 0);
    EXPECT_FALSE(Panel->State().HasPanelTask(Row.Bit));
    if (Row.Box != nullptr) {
      ASSERT_EQ(Service->Boxes.size(), 1u);
      EXPECT_EQ(Service->Boxes[0].Text, QString::fromLatin1(Row.Box));
    } else {
      EXPECT_TRUE(Service->Boxes.empty());
    }
    ASSERT_TRUE(Idle());
  }
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
}

TEST_F(EmailPanelTest, TheLayoutIsWrittenOnlyWhenChangedAndAtDestruction) {
  OpenPanel();
  const int Height = Panel->Layout().EnumeratorHeight;
  // Setting the height it already has must not count as a change, otherwise a tab that was only
  // opened would write its layout.
  Panel->SetEnumeratorHeight(Height);
  EXPECT_FALSE(Panel->ConfigChanged());
  Panel->SetEnumeratorHeight(Height + 37);
  EXPECT_TRUE(Panel->ConfigChanged());
  // The new height is known to the panel but not yet to the settings. Freeing the panel is what
  // writes it, as the same comparison after FreePanel shows.
  EXPECT_NE(ManagerSettings(Manager)->EmailEnumeratorHeight(), Height + 37);
  FreePanel();
  EXPECT_EQ(ManagerSettings(Manager)->EmailEnumeratorHeight(), Height + 37);
}

TEST_F(EmailPanelTest, PanelTaskBitsAboveFifteenLeaveTheTabIdleOnceNothingRuns) {
  OpenPanel();
  ASSERT_TRUE(Panel->State().IncludePanelTask(EMAIL_PANEL_EXPORT_CONTACTS));
  // The bit was put into the state directly, past the panel, so the panel has to work out its
  // status again before it reports busy.
  Panel->ResetStatus(true);
  EXPECT_EQ(Panel->Status(), kPanelStatusBusy);
  EXPECT_EQ(Panel->StatusText(), QStringLiteral("Exporting contacts"));
  static_cast<void>(Panel->IncWaitStatus());  // the tab icon animates
  // Bit 20 ends nothing, and the tab must stay busy while the contacts export runs. Only when that
  // bit ends as well does the status go back to idle.
  Panel->EndPanelTask(20);
  EXPECT_EQ(Panel->Status(), kPanelStatusBusy);
  Panel->EndPanelTask(EMAIL_PANEL_EXPORT_CONTACTS);
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  // Drawn busy once: the idle icon is repainted exactly once more.
  EXPECT_TRUE(Panel->IncWaitStatus());
  EXPECT_FALSE(Panel->IncWaitStatus());
}

class EmailPanelPop3Test : public EmailPanelTest {
 protected:
  void SetUp() override {
    // The order matters: the base sets up the service, the user and the three messages exist
    // before the server starts, and the account needs the port of the running server. The panel
    // comes last because it reads the accounts on opening.
    EmailPanelTest::SetUp();
    Dovecot.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
    for (int I = 1; I <= 3; ++I) Dovecot.AddMessage(QStringLiteral("alice"), Message(I));
    ASSERT_TRUE(Dovecot.Start());
    Account = AddAccount(QStringLiteral("Home"), Dovecot.Pop3Port());
    ASSERT_GT(Account, 0);
    OpenPanel();
  }
  QTemporaryDir Folder;
  // Dovecot is built from Folder's path, so Folder must stay declared above it. Members are
  // destroyed in reverse order, which also keeps the directory in place until the server object is
  // gone.
  TDovecotServer Dovecot{Folder.path()};
  int Account = 0;
};

TEST_F(EmailPanelPop3Test, ACheckFillsTheInboxWhoseMessagesAreListedAndOpened) {
  // An account ID of -1 checks all accounts. The task is set before the call returns, which lets
  // the test look at it before any reply has come.
  Panel->CheckAccounts(-1);
  EXPECT_TRUE(Panel->State().HasAccountTask(Account, EMAIL_CHECK_ACCOUNT_TASK));
  // Checking again while the check runs posts nothing.
  Panel->CheckAccounts(Account);
  // The wait is longer than elsewhere because the check talks to a real server.
  ASSERT_TRUE(Idle(30000));
  EXPECT_TRUE(Service->Boxes.empty());
  TTreeNode* Inbox = NodeWithImage(EMAIL_IMAGE_INBOX);
  ASSERT_NE(Inbox, nullptr);
  const int InboxID = static_cast<int>(Inbox->Data());
  // The unread count is polled for by itself, because the test does not assume that it is there as
  // soon as the check has ended.
  ASSERT_TRUE(RunQtUntil([&] { return Panel->State().GetFolderUnseen(InboxID) == 3; }, 10000));

  // A press and a release on different folders loads nothing; on one, once.
  Panel->AccountsTVMouseDown(Inbox, false);
  // The press went to the inbox and the release goes to the sent folder, so the two do not make a
  // click and no headers are asked for.
  Panel->HandleTreeClick(NodeWithImage(EMAIL_IMAGE_SENT), false);
  EXPECT_FALSE(Panel->State().HasAccountTask(Account, EMAIL_LOADHEADERS_TASK));
  Click(Inbox);
  EXPECT_TRUE(Panel->State().HasAccountTask(Account, EMAIL_LOADHEADERS_TASK));
  ASSERT_TRUE(Idle());
  TMessageEnumerator& List = *Panel->MessageEnumerator();
  ASSERT_EQ(List.ListCount(), 3);
  // The same folder clicked again does not reload.
  Click(Inbox);
  // The inbox is already shown, so the second click leaves the header task unset.
  EXPECT_FALSE(Panel->State().HasAccountTask(Account, EMAIL_LOADHEADERS_TASK));

  // Left and Right do not open a message; Down does, once.
  List.SetListItemIndex(0);
  List.SetListSelItem(0, true);
  // The keys are given as virtual key codes: 37 is Left, 39 is Right and 40 is Down. Row 0 is
  // already selected, so only the key decides whether the message opens.
  Panel->ListKeyUp(37);
  Panel->ListKeyUp(39);
  EXPECT_EQ(Panel->State().MessageID(), 0);
  Panel->ListKeyUp(40);
  // The message ID is set when the load is asked for and not when the message arrives, so it can
  // be read here without a wait. 0 means that no message was chosen.
  const int First = Panel->State().MessageID();
  EXPECT_GT(First, 0);
  // A second row chosen while the first loads posts nothing; the first is shown.
  List.SetListSelItem(0, false);
  List.SetListItemIndex(1);
  List.SetListSelItem(1, true);
  // Row 1 is selected now, but the message task of the first load still runs, so the second
  // request is refused and the current message stays the first one.
  Panel->LoadMessage(false);
  EXPECT_EQ(Panel->State().MessageID(), First);
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(RunQtUntil([&] { return Panel->MessageViewer()->HasContents(); }, 5000));
  TEmailHeaderInfo Row;
  ASSERT_TRUE(Panel->State().FindHeaderByID(First, Row));
  // Opening the message has marked it as read, and the header row in the state shows that without
  // a reload.
  EXPECT_NE(Row.Flags & MSG_FLAG_SEEN, 0);
  EXPECT_TRUE(Service->Boxes.empty());

  // The selection names the rows the user saw.
  TIntegerDynArray IDs{99};
  // The array starts with 99 to show that the call replaces its contents. Row 1 is the only one
  // selected, so its shown ID is the whole result.
  ASSERT_TRUE(Panel->GetSelectedMsgIDs(IDs));
  EXPECT_EQ(IDs, (TIntegerDynArray{Panel->State().ShownID(1)}));
}

TEST_F(EmailPanelPop3Test, BothArrangementsShowTheFilterWholeAtTwoDensities) {
  TTempSystemFolders SystemFolders;
  ASSERT_TRUE(SystemFolders.IsValid());
  // The icons must be in place before a panel is built. SetUp has already opened one without them,
  // so that panel is used only for the check and then freed.
  SetResourceReader(&BuiltInIconPackage);
  CreateGlobalImgLibrary();
  struct TLibraryScope {
    EmailPanelPop3Test& Test;
    // The destructor runs on every way out of the test, also when an ASSERT returns early. The
    // panel goes first because it was built with the image library, and the density goes back to
    // 96 for the tests that follow.
    ~TLibraryScope() {
      Test.FreePanel();
      DestroyGlobalImgLibrary();
      SetResourceReader(nullptr);
      EnsureApplication().DialogService().SetPixelsPerInch(96);
    }
  } Library{*this};
  Panel->CheckAccounts(-1);
  ASSERT_TRUE(Idle(30000));
  FreePanel();
  for (const int Ppi : {96, 144}) {
    SCOPED_TRACE(Ppi);
    // The density is set before the panel is created. The size grows with it: at 144 the tab is
    // 1650 by 960 instead of 1100 by 640, so the same layout has to fit both times.
    EnsureApplication().DialogService().SetPixelsPerInch(Ppi);
    OpenPanel(1100 * Ppi / 96, 640 * Ppi / 96);
    Main.Form->Show();
    Click(NodeWithImage(EMAIL_IMAGE_INBOX));
    ASSERT_TRUE(Idle());
    Panel->MessageEnumerator()->SetListItemIndex(0);
    Panel->MessageEnumerator()->SetListSelItem(0, true);
    Panel->LoadMessage(false);
    ASSERT_TRUE(Idle());
    // The button is pressed through its widget and not by calling a method, so its down state and
    // the showing of the filter panel are both covered.
    ClickWithTheMouse(*Panel->FilterBtn());
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Panel->FilterBtn()->Down());
    EXPECT_TRUE(Panel->FilterPanel()->Visible());
    EXPECT_EQ(Panel->FilterPanel()->Align(), alTop);
    for (int Index : {0, 1}) EXPECT_EQ(Panel->FilterDate(Index)->Editor()->text(), QStringLiteral("no date"));
    // The filter narrows the list.
    TFilterParameters Filter;
    Filter.MsgSubject = QStringLiteral("Note 2");
    // Only one of the three subjects contains "Note 2", so the list shrinks from 3 rows to 1 once
    // the coordinator has answered.
    Panel->ApplyFilter(Filter);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), 1);
    const QString Suffix = Ppi == 96 ? QString() : QStringLiteral("-144dpi");
    // The pictures are written only when the variable is set, so an ordinary run leaves the source
    // tree alone.
    if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
      Pump(50);
      ASSERT_TRUE(Panel->Widget()->grab().toImage().save(
          QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/email-tab-arrangement0%1.png").arg(Suffix)));
    }
    // Beside the list, the filter is never cut off at the bottom.
    Panel->SetEnumeratorHeight(40);
    Panel->LayoutBtnClick(1);
    EXPECT_EQ(Panel->EnumeratorPanel()->Align(), alTop);
    EXPECT_EQ(Panel->FilterPanel()->Align(), alRight);
    EXPECT_GE(Panel->EnumeratorPanel()->Height(), Panel->MinFilterPnlHeight());
    // The arrangement is in the settings while the panel still exists, so this choice does not
    // wait for the panel to be freed.
    EXPECT_EQ(ManagerSettings(Manager)->EmailPanelArrangement(), 1);
    if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
      Pump(50);
      ASSERT_TRUE(Panel->Widget()->grab().toImage().save(
          QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/email-tab-arrangement1%1.png").arg(Suffix)));
    }
    // Raising the filter button shows every message again.
    ClickWithTheMouse(*Panel->FilterBtn());
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(Panel->FilterBtn()->Down());
    EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), 3);
    EXPECT_FALSE(Panel->FilterPanel()->Visible());
    // The arrangement is stored, so it is set back to 0 here. Otherwise the panel of the next
    // density would not start with the filter above the list.
    Panel->LayoutBtnClick(0);
    FreePanel();
  }
}

TEST_F(EmailPanelPop3Test, AFolderGoesOutAsEmlFilesAndComesBackThroughTheDatabaseThread) {
  Panel->CheckAccounts(-1);
  ASSERT_TRUE(Idle(30000));
  QTemporaryDir Export;
  const int InboxID = static_cast<int>(NodeWithImage(EMAIL_IMAGE_INBOX)->Data());
  // The folder to export is named by its ID, so the inbox does not have to be selected or shown.
  ASSERT_TRUE(Panel->ExportMessages(Export.path(), InboxID));
  EXPECT_EQ(Panel->StatusText(), QStringLiteral("Exporting messages"));
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Message export"));
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("Messages exported successfully."));
  // Each message becomes one file, so the three messages of the server give three.
  EXPECT_EQ(QDir(Export.path()).entryList({QStringLiteral("*.eml")}, QDir::Files).size(), 3);
  // Into a folder of its own, shown meanwhile: its list is read again.
  Panel->AddFolder(Panel->AccountsTV()->Items().Root(0), QStringLiteral("Restored"));
  ASSERT_TRUE(Idle());
  TTreeNode* Restored = NodeWithImage(EMAIL_IMAGE_FOLDER);
  ASSERT_NE(Restored, nullptr);
  Click(Restored);
  ASSERT_TRUE(Idle());
  // The new folder is shown while it is still empty, so the 3 rows at the end can only come from
  // the import.
  EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), 0);
  Service->Boxes.clear();
  ASSERT_TRUE(Panel->ImportMessages(Export.path(), static_cast<int>(Restored->Data())));
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("Messages imported successfully."));
  // The import's reply may set off another read of the shown folder, so the test waits once more
  // before it counts the rows.
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), 3);
  TEmailHeaderInfo Row;
  ASSERT_TRUE(Panel->State().GetHeader(0, Row));
  // The test does not rely on the order in which the messages came back, so only the start of the
  // subject is checked.
  EXPECT_TRUE(Row.Subject.startsWith(QStringLiteral("Note "))) << Row.Subject.toStdString();
}

TEST_F(EmailPanelPop3Test, DeleteTrashesOutsideTheTrashAndDeletesInItArchiveIsOffInTheArchive) {
  Panel->CheckAccounts(-1);
  ASSERT_TRUE(Idle(30000));
  // Opens the folder with the given image and loads its first message, so that afterwards one row
  // is selected and the viewer's buttons have a message to go by. The folder must not be empty.
  const auto Open = [&](int aImage) {
    Click(NodeWithImage(aImage));
    ASSERT_TRUE(Idle());
    TMessageEnumerator& List = *Panel->MessageEnumerator();
    ASSERT_GT(List.ListCount(), 0);
    List.SetListItemIndex(0);
    List.SetListSelItem(0, true);
    Panel->LoadMessage(false);
    ASSERT_TRUE(Idle());
  };
  Open(EMAIL_IMAGE_INBOX);
  Panel->UpdateButtons();
  EXPECT_TRUE(Panel->MessageViewer()->ButtonEnabled(TViewerButton::Archive));
  EXPECT_TRUE(Panel->MessageViewer()->ButtonEnabled(TViewerButton::Delete));
  Panel->DeleteMessages();
  // DeleteMessages chooses its task by the folder shown: the inbox gives the trash task, and the
  // same call inside the trash gives the delete task. Both are checked before the wait, while they
  // still run.
  EXPECT_TRUE(Panel->State().HasAccountTask(Account, EMAIL_TRASH_TASK));
  ASSERT_TRUE(Idle());
  // One of the three messages has moved, which leaves 2 here and 1 in the trash.
  EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), 2);
  Open(EMAIL_IMAGE_TRASH);
  EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), 1);
  Panel->DeleteMessages();
  EXPECT_TRUE(Panel->State().HasAccountTask(Account, EMAIL_DELETE_TASK));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), 0);
  // Archived, then opened in the archive: archiving is off there.
  Open(EMAIL_IMAGE_INBOX);
  Panel->ArchiveMessages();
  ASSERT_TRUE(Idle());
  // The archive files it under its year.
  TTreeNode* Archive = NodeWithImage(EMAIL_IMAGE_ARCHIVE);
  ASSERT_NE(Archive, nullptr);
  ASSERT_EQ(Archive->Count(), 1);
  EXPECT_EQ(Archive->Item(0)->Text(), QStringLiteral("2024"));
  // The message lies in the year folder and not in the archive folder itself, so the child node is
  // clicked. Archiving must be off there too, while replying stays possible.
  Click(Archive->Item(0));
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Panel->MessageEnumerator()->ListCount(), 1);
  Panel->MessageEnumerator()->SetListItemIndex(0);
  Panel->MessageEnumerator()->SetListSelItem(0, true);
  Panel->LoadMessage(false);
  ASSERT_TRUE(Idle());
  Panel->UpdateButtons();
  EXPECT_FALSE(Panel->MessageViewer()->ButtonEnabled(TViewerButton::Archive));
  EXPECT_TRUE(Panel->MessageViewer()->ButtonEnabled(TViewerButton::Reply));
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(EmailPanelPop3Test, RepliesForWhatTheUserLeftChangeNothingTheyShow) {
  Panel->CheckAccounts(-1);
  ASSERT_TRUE(Idle(30000));
  TTreeNode* Inbox = NodeWithImage(EMAIL_IMAGE_INBOX);
  const int InboxID = static_cast<int>(Inbox->Data());
  Click(Inbox);
  ASSERT_TRUE(Idle());
  TMessageEnumerator& List = *Panel->MessageEnumerator();
  ASSERT_EQ(List.ListCount(), 3);
  // Headers of a folder no longer shown end their task; the list keeps its rows.
  ASSERT_TRUE(Panel->State().BeginAccountTask(Account, EMAIL_LOADHEADERS_TASK));
  // No such folder is shown, so the rows of the list must stay. The task still has to end, or the
  // account would refuse to load headers from then on.
  win::SendMessage(Panel->Handle(), EMAIL_HEADERS_LOADED_MSG, static_cast<win::WPARAM>(InboxID + 100), Account);
  EXPECT_FALSE(Panel->State().HasAccountTask(Account, EMAIL_LOADHEADERS_TASK));
  EXPECT_EQ(List.ListCount(), 3);
  // A message that is no longer the current one ends its task, nothing more.
  ASSERT_TRUE(Panel->State().BeginAccountTask(Account, EMAIL_MESSAGE_TASK));
  // For this reply WPARAM is the account and LPARAM the message. 999 is not the current message,
  // so the viewer stays empty.
  win::SendMessage(Panel->Handle(), EMAIL_MESSAGE_LOADED_MSG, static_cast<win::WPARAM>(Account), 999);
  EXPECT_TRUE(Panel->State().NoAccountTasks(-1));
  EXPECT_FALSE(Panel->MessageViewer()->HasContents());
  // A check notice without an account changes no account and asks for no count.
  win::SendMessage(Panel->Handle(), EMAIL_NEWMSGS_MSG, 0, 5);
  EXPECT_TRUE(Panel->State().NoAccountTasks(-1));
  // No new items: nothing at all.
  Panel->UpdatePanelEmail(Account, 0);
  // An amount of 0 adds nothing to the 3 unread messages of the check, and no reload is begun
  // either.
  EXPECT_EQ(Panel->State().GetFolderUnseen(InboxID), 3);
  EXPECT_TRUE(Panel->State().NoAccountTasks(-1));
  // Two rows selected: a click loads nothing.
  List.SetListItemIndex(1);
  List.SetListSelItem(0, true);
  List.SetListSelItem(1, true);
  Panel->LoadMessage(false);
  // With two rows selected there is no single message to open, so the current message ID stays 0.
  EXPECT_EQ(Panel->State().MessageID(), 0);
  // The UIDs of the rows need a folder selected, not the account.
  QStringList UIDs{QStringLiteral("kept")};
  qint32 Folder = 0;
  Panel->AccountsTV()->SetSelected(Panel->AccountsTV()->Items().Root(0));
  // The account's own node is selected, and it stands for no folder. The call answers false and
  // there is no folder to look up UIDs in.
  EXPECT_FALSE(Panel->GetSelectedMsgUIDs(UIDs, Folder));
  // The read item toggles the read mark of the selected messages.
  Panel->AccountsTV()->SetSelected(Inbox);
  // Row 1 is taken out of the selection again, which leaves row 0 alone, so that the load below
  // goes ahead.
  List.SetListSelItem(1, false);
  List.SetListItemIndex(0);
  Panel->LoadMessage(false);
  ASSERT_TRUE(Idle());
  const int Opened = Panel->State().MessageID();
  TEmailHeaderInfo Row;
  ASSERT_TRUE(Panel->State().FindHeaderByID(Opened, Row));
  // Opening the message has set the read mark. The toggle therefore has to clear it, which the
  // last look at the flags confirms.
  ASSERT_NE(Row.Flags & MSG_FLAG_SEEN, 0);
  Panel->FlagMenuItemClick(Panel->MessageMenuItem(0)->Tag());
  EXPECT_TRUE(Panel->State().HasAccountTask(Account, EMAIL_TOGGLE_FLAG_TASK));
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(Panel->State().FindHeaderByID(Opened, Row));
  EXPECT_EQ(Row.Flags & MSG_FLAG_SEEN, 0);
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(EmailPanelPop3Test, AReloadAskedForWhileOneRunsIsIssuedWhenItEnds) {
  Panel->CheckAccounts(-1);
  ASSERT_TRUE(Idle(30000));
  TTreeNode* Inbox = NodeWithImage(EMAIL_IMAGE_INBOX);
  Click(Inbox);
  ASSERT_TRUE(Idle());
  const int InboxID = static_cast<int>(Inbox->Data());
  Panel->ReloadHeaders(InboxID);
  // The reload must still be running when the notices come, otherwise the first of them would
  // start one and not wait.
  ASSERT_TRUE(Panel->State().HasAccountTask(Account, EMAIL_REFRESHHEADERS_TASK));
  // A burst of new-mail notices while the reload runs: one reload is kept.
  for (int I = 0; I < 5; ++I) Panel->UpdatePanelEmail(Account, 1);
  EXPECT_TRUE(Panel->State().HasReloadPending(Account));
  // Reloads are merged but the counts are not: 3 unread messages from the check and 5 notices of 1
  // each give 8.
  EXPECT_EQ(Panel->State().GetFolderUnseen(InboxID), 8);
  // It goes out when the running one ends, and ends in its turn.
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Panel->State().HasReloadPending(Account));
  // The notices were made up and no mail came in, so the reload finds the same 3 messages.
  EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), 3);
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(EmailPanelPop3Test, AMessageRefusedBecauseTheUserMovedOnShowsNoBox) {
  Panel->CheckAccounts(-1);
  ASSERT_TRUE(Idle(30000));
  Click(NodeWithImage(EMAIL_IMAGE_INBOX));
  ASSERT_TRUE(Idle());
  auto Article = std::make_unique<TArticle>();
  // 12345 is not the current message, so the panel refuses it. It also remembers the refusal,
  // which is what keeps the next load failure quiet.
  EXPECT_FALSE(Panel->SetMessage(Article, 12345, 0, EMAIL_READ_STATE_FLAG));
  ASSERT_TRUE(Panel->State().BeginAccountTask(Account, EMAIL_MESSAGE_TASK));
  win::SendMessage(Panel->Handle(), EMAIL_STATUS_MSG, esLoadMessage, Account);
  EXPECT_TRUE(Service->Boxes.empty());
  // The box is left out, but the task has to end all the same, or no other message of this account
  // could be loaded.
  EXPECT_FALSE(Panel->State().HasAccountTask(Account, EMAIL_MESSAGE_TASK));
  // A real failure later still shows its box.
  ASSERT_TRUE(Panel->State().BeginAccountTask(Account, EMAIL_MESSAGE_TASK));
  // The same report is sent again without a refusal before it. One refusal silences one report, so
  // now the box appears.
  win::SendMessage(Panel->Handle(), EMAIL_STATUS_MSG, esLoadMessage, Account);
  EXPECT_EQ(Service->Boxes.size(), 1u);
}

}  // namespace

namespace {

TEST_F(EmailPanelTest, TheTreeMenuOffersWhatAppliesToTheSelectedNode) {
  AddAccount(QStringLiteral("Work"));
  OpenPanel();
  Panel->AddFolder(Panel->AccountsTV()->Items().Root(0), QStringLiteral("Projects"));
  ASSERT_TRUE(Idle());
  struct TCase {
    int Image;  // the node selected; EMAIL_IMAGE_ACCOUNT the account
    bool EmptyTrash, Add, Delete, Export, Columns;
  };
  // Export is offered for each folder but not for the account. The column choice is missing for
  // the sent folder, which always shows recipients, and for the account, which has no list of its
  // own.
  const TCase Cases[] = {
      {EMAIL_IMAGE_TRASH, true, false, false, true, true},
      {EMAIL_IMAGE_FOLDER, false, true, true, true, true},
      {EMAIL_IMAGE_SENT, false, true, false, true, false},
      {EMAIL_IMAGE_ACCOUNT, false, true, false, false, false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Image);
    Panel->AccountsTV()->SetSelected(NodeWithImage(Case.Image));
    // The items are set for the node that is selected at this moment, so the selection has to come
    // before the call in each round.
    EXPECT_TRUE(Panel->PrepareAccountsMenu());
    const auto Shown = [&](int aItem) { return Panel->AccountsMenuItem(aItem)->Visible(); };
    EXPECT_EQ(Shown(EMAIL_MENU_EMPTY_TRASH), Case.EmptyTrash);
    EXPECT_TRUE(Shown(EMAIL_MENU_CHECK_ACCOUNT));
    EXPECT_EQ(Shown(EMAIL_MENU_ADD_FOLDER), Case.Add);
    EXPECT_EQ(Shown(EMAIL_MENU_DELETE_FOLDER), Case.Delete);
    EXPECT_FALSE(Shown(EMAIL_MENU_CONNECTION));  // a POP3 account has no remote folders
    EXPECT_FALSE(Shown(EMAIL_MENU_CUSTOM_DOWNLOAD));
    EXPECT_EQ(Shown(EMAIL_MENU_EXPORT), Case.Export);
    EXPECT_EQ(Shown(EMAIL_MENU_SHOW_TO), Case.Columns);
  }
  // The column choice is stored with the folder.
  Panel->AccountsTV()->SetSelected(NodeWithImage(EMAIL_IMAGE_FOLDER));
  const int Folder = static_cast<int>(NodeWithImage(EMAIL_IMAGE_FOLDER)->Data());
  Panel->ShowRecipientsColumn(true);
  // The list shows either senders or recipients, so choosing the recipients turns ShowFrom off.
  EXPECT_FALSE(Panel->MessageEnumerator()->ShowFrom());
  // The check mark is set while the menu is prepared, so the menu has to be prepared again after
  // the choice.
  ASSERT_TRUE(Panel->PrepareAccountsMenu());
  EXPECT_TRUE(Panel->AccountsMenuItem(EMAIL_MENU_SHOW_TO)->Checked());
  EXPECT_EQ(Panel->State().GetFolderExtraFlags(Folder), kFolderShowRecipients);
}

TEST_F(EmailPanelTest, ALocalFolderIsRenamedInTheStoreAndAFailedRenameRestoresItsName) {
  const int Account = AddAccount(QStringLiteral("Work"));
  OpenPanel();
  Panel->AddFolder(Panel->AccountsTV()->Items().Root(0), QStringLiteral("Projects"));
  ASSERT_TRUE(Idle());
  TTreeNode* Folder = NodeWithImage(EMAIL_IMAGE_FOLDER);
  ASSERT_NE(Folder, nullptr);
  const int FolderID = static_cast<int>(Folder->Data());
  // The editor opens on plain folders only.
  TTreeView& Tree = *Panel->AccountsTV();
  // The account, the inbox and the trash stand for the nodes that are no plain folders. Each is
  // selected first, so that the refusal comes from the kind of node and not from a missing
  // selection.
  for (TTreeNode* Refused : {Tree.Items().Root(0), NodeWithImage(EMAIL_IMAGE_INBOX), NodeWithImage(EMAIL_IMAGE_TRASH)}) {
    ASSERT_NE(Refused, nullptr);
    Tree.SetSelected(Refused);
    EXPECT_FALSE(Tree.EditNode(Refused)) << Refused->Text().toStdString();
  }
  Tree.SetSelected(Folder);
  ASSERT_TRUE(Tree.EditNode(Folder));
  // The editor is only opened and closed again. The rename itself is started below by calling the
  // handler with the new name.
  Tree.EndEdit(true);
  // A POP3 account's folder is renamed too: the coordinator does it in the store.
  QString Name = QStringLiteral("Plans");
  Panel->AccountsTVEdited(Folder, Name);
  EXPECT_TRUE(Panel->State().HasAccountTask(Account, EMAIL_RENAME_FOLDER_TASK));
  // The handler does not set the node's text here; the test does it, so that the node shows the
  // new name while the rename runs.
  Folder->SetText(Name);
  ASSERT_TRUE(Idle());
  TEmailFolder Stored;
  ASSERT_TRUE(Panel->State().FindFolder(FolderID, Stored));
  EXPECT_EQ(Stored.name, QStringLiteral("Plans"));
  QString Old, New;
  EXPECT_FALSE(Panel->State().GetRenameFolderInfo(FolderID, Old, New));  // cleared by the reply
  // A rename that fails puts the old name back on that folder's node.
  Folder = NodeWithImage(EMAIL_IMAGE_FOLDER);
  // A rename under way is rebuilt by hand, with its names, its task and the new text on the node.
  // The failure report can then be sent without the store having to refuse anything.
  ASSERT_TRUE(Panel->State().SetRenameFolderInfo(FolderID, QStringLiteral("Plans"), QStringLiteral("Taken")));
  ASSERT_TRUE(Panel->State().BeginAccountTask(Account, EMAIL_RENAME_FOLDER_TASK));
  Folder->SetText(QStringLiteral("Taken"));
  win::SendMessage(Panel->Handle(), EMAIL_STATUS_MSG, esRenameFolder, Account);
  // The report carries only the account, so the folder and its old name must come from the pending
  // rename: "Taken" goes back to "Plans".
  EXPECT_EQ(Folder->Text(), QStringLiteral("Plans"));
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_TRUE(Service->Boxes[0].Text.startsWith(QStringLiteral("There was an error renaming the folder.")));
}

TEST_F(EmailPanelTest, TheAccountsReadAgainKeepTheTasksThatRun) {
  const int Account = AddAccount(QStringLiteral("Work"));
  OpenPanel();
  ASSERT_TRUE(Panel->State().BeginAccountTask(Account, EMAIL_MESSAGE_TASK));
  Panel->UpdateAccounts();
  // The test waits for the panel bits and not for an idle tab, because the message task begun
  // above still runs and keeps the tab busy.
  ASSERT_TRUE(RunQtUntil([&] { return Panel->State().PanelTasks() == 0; }, 10000));
  EXPECT_TRUE(Panel->State().HasAccountTask(Account, EMAIL_MESSAGE_TASK));
  // The refusal shows that the records read from the database did not replace the running task
  // with an empty set.
  EXPECT_FALSE(Panel->State().BeginAccountTask(Account, EMAIL_MESSAGE_TASK));
  // Its reply still ends it.
  win::SendMessage(Panel->Handle(), EMAIL_MESSAGE_LOADED_MSG, static_cast<win::WPARAM>(Account), 77);
  EXPECT_TRUE(Panel->State().NoAccountTasks(-1));
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
}

TEST_F(EmailPanelTest, TheRecipientsColumnChoiceOutlivesTheTabAndSentAlwaysShowsRecipients) {
  AddAccount(QStringLiteral("Work"));
  OpenPanel();
  TTreeNode* Inbox = NodeWithImage(EMAIL_IMAGE_INBOX);
  const int InboxID = static_cast<int>(Inbox->Data());
  Click(Inbox);
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(Panel->MessageEnumerator()->ShowFrom());
  // The choice is made for the inbox. The sent folder opened next shows recipients without any
  // choice of its own.
  Panel->ShowRecipientsColumn(true);
  Click(NodeWithImage(EMAIL_IMAGE_SENT));
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Panel->MessageEnumerator()->ShowFrom());
  // The account's own node shows no folder: its header names the senders.
  Click(Panel->AccountsTV()->Items().Root(0));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(Panel->MessageEnumerator()->ShowFrom());
  FreePanel();
  OpenPanel();
  // The new panel has read the folders from the database again, so the flag must have been stored
  // there. Only this one bit is compared, since the field may hold others.
  EXPECT_EQ(Panel->State().GetFolderExtraFlags(InboxID) & kFolderShowRecipients, kFolderShowRecipients);
  Click(NodeWithImage(EMAIL_IMAGE_INBOX));
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Panel->MessageEnumerator()->ShowFrom());
}

TEST_F(EmailPanelTest, ReadOnlyPortableModeOffersNoSpellCheckerLanguage) {
  for (const bool ReadOnly : {false, true}) {
    SCOPED_TRACE(ReadOnly);
    // The flags are set before the panel is opened, since its menu is built from them. The second
    // argument is the opposite of the first, so the two rounds differ in both flags.
    SetStartUpFlags(ReadOnly, !ReadOnly);
    OpenPanel();
    // In read-only mode the item and its separator are not created at all, so the look-up gives
    // null and not a hidden item. The comparison with ReadOnly covers both rounds in one line.
    EXPECT_EQ(Panel->ConfigMenuItem(EMAIL_CONFIG_ADD_SPELL_LANGUAGE) == nullptr, ReadOnly);
    EXPECT_EQ(Panel->ConfigMenuItem(EMAIL_CONFIG_SEPARATOR4) == nullptr, ReadOnly);
    EXPECT_NE(Panel->ConfigMenuItem(EMAIL_CONFIG_SEPARATOR5), nullptr);
    FreePanel();
  }
  // The flags belong to the whole process, so they are put back for the tests that run after this
  // one.
  SetStartUpFlags(false, true);
}

TEST_F(EmailPanelTest, TheMessageMenuHidesLabelsThatSearchForNothing) {
  const int Account = AddAccount(QStringLiteral("Work"));
  OpenPanel();
  // Two label rules, the second without a search text.
  TFastObjectList<TEmailConfig> Accounts;
  ASSERT_TRUE(Panel->State().CopyToEmailConfigList(Accounts));
  // The rules are changed in a copy and then handed back, since the state gives no access to its
  // own records. The third value is the text to search for and the fourth is the caption of the
  // menu item.
  Accounts[0]->FlagsCfg[0] = {LABEL_FIELD_SUBJECT, 0, QStringLiteral("urgent"), QStringLiteral("Urgent")};
  Accounts[0]->FlagsCfg[1] = {LABEL_FIELD_SUBJECT, 1, QString(), QStringLiteral("Empty")};
  ASSERT_TRUE(Panel->State().CopyFromEmailConfigList(&Accounts));
  EXPECT_FALSE(Panel->PrepareMessageMenu());  // no row selected
  // The folder must be selected before its rows are handed over, or they would be dropped. Folder
  // 5 needs no node in the tree for this.
  Panel->State().SetSelectedFolderID(5);
  TEmailHeaderInfo Row;
  Row.Subject = QStringLiteral("urgent");
  Row.ID = 1;
  Panel->State().SetHeaderArray(5, {Row});
  // Taking the rows makes them the shown ones and returns their number, which the list needs
  // before a row can be selected.
  Panel->MessageEnumerator()->SetListCount(Panel->State().TakeShownRows());
  Panel->MessageEnumerator()->SetListSelItem(0, true);
  ASSERT_TRUE(Panel->PrepareMessageMenu());
  // Item 0 is the read item, so the labels start at item 1: the rule at index 0 is shown there,
  // and the rule without a search text at index 1 hides item 2.
  EXPECT_TRUE(Panel->MessageMenuItem(1)->Visible());
  EXPECT_EQ(Panel->MessageMenuItem(1)->Caption(), QStringLiteral("Urgent"));
  EXPECT_FALSE(Panel->MessageMenuItem(2)->Visible());
  EXPECT_EQ(Panel->MessageMenuItem(0)->Tag(), 2147483647);
  EXPECT_EQ(Panel->State().GetLabelImageIndex(Account, 1), -1);
}

}  // namespace
