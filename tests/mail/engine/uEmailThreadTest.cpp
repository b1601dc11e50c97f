// The e-mail tab's coordinator thread with a recording tab, the service object's
// email.db and signatures.db, and its own IMAP connection threads.
#include <gtest/gtest.h>

#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include "MailCorpus.h"
#include "MailEngineHarness.h"
#include "RecordingEmailTab.h"
#include "foundation/TestDialogService.h"
#include "mail/uArticle.h"
#include "mail/uEmailMessages.h"
#include "mail/uEmailThread.h"
#include "platform/net/Pop3Client.h"
#include "platform/win/Messages.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "support/MailServers.h"
#include "support/ScriptedServer.h"
#include "support/TestCertificates.h"
#include "service/manager/uEmailDatabaseCalls.h"

namespace {

// Tests that store this message later look for its subject, "Lunch", in what the tab received, so
// the two must be changed together.
const QByteArray kMessage =
    "From: Bob <bob@test.invalid>\r\nTo: alice@test.invalid\r\nSubject: Lunch\r\n"
    "Date: Mon, 06 May 2024 07:08:09 +0000\r\nMessage-ID: <l1@test.invalid>\r\n\r\nAt noon.\r\n";

// Shows the message number in hexadecimal and both parameters in decimal, for the text of a failed
// expectation.
QString Text(const TPostedMessage& aMessage) {
  return QStringLiteral("0x%1(%2, %3)").arg(aMessage.Msg, 0, 16).arg(aMessage.WParam).arg(aMessage.LParam);
}

// Runs a real coordinator thread against a recording tab and the harness's store. A test posts a
// command to the thread, the thread works on the store and posts its reply to the tab, and the
// test reads the replies in order through FSeen. Unless a test uses StrayReplies or RepliesUntil,
// the next reply must be the one it expects, so no reply may be left unread between commands.
class EmailThreadTest : public testing::Test {
 protected:
  // The order follows the dependencies: the tab needs the manager that the harness returns, and
  // the thread needs the tab.
  void SetUp() override {
    FManager = &FHarness.Start();
    FTab = std::make_unique<TRecordingEmailTab>(FManager);
    StartThread();
  }
  // The thread is joined before the count of wrong-thread calls is read, so the count is final.
  // The tab goes only after the thread, which works with a raw pointer to it.
  void TearDown() override {
    StopThread();
    EXPECT_EQ(FTab->OffMainThreadCalls.load(), 0);
    FTab.reset();
    FHarness.Stop();
  }

  // Leaves the thread running and its ready message consumed, so FSeen is 1 when a test body
  // begins.
  void StartThread() {
    FThread = std::make_unique<TEmailThread>(FTab.get());
    // The probe and the thread ID are set before Start, so they are in place when the thread first
    // calls the tab. The probe holds a raw pointer and may be called only while FThread exists.
    FTab->StatusProbe = [Thread = FThread.get()] { return Thread->Status(); };
    FTab->ThreadID = FThread->ThreadID();
    FThread->Start();
    ASSERT_TRUE(FTab->AwaitReplies(FSeen + 1));
    // Ready has to be the first reply of the new thread, with both parameters zero.
    EXPECT_EQ(FTab->Replies()[FSeen], (TPostedMessage{EMAIL_THREAD_READY_MSG, 0, 0}));
    ++FSeen;
    EXPECT_EQ(FThread->Status(), 1);
  }
  // Ends the IMAP threads first, then the coordinator, and joins it. The null check lets a test
  // call this itself and TearDown call it again.
  void StopThread() {
    if (!FThread) return;
    FThread->QuitAllThreads();
    FThread->Terminate();
    // Wakes a coordinator that is waiting in its message queue so that it sees the termination.
    // The result is ignored because the thread may have ended by now.
    static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0));
    FThread->WaitFor();
    FThread.reset();
  }

  // A failed assertion here leaves only this helper; the test goes on and then usually fails at
  // its next reply.
  void Post(win::UINT aMsg, win::WPARAM aWParam = 0, win::LPARAM aLParam = 0) {
    ASSERT_TRUE(win::PostThreadMessage(FThread->ThreadID(), aMsg, aWParam, aLParam));
  }
  // The next reply; an empty one (number 0) on time-out.
  TPostedMessage NextReply() {
    // On a time-out FSeen stays where it is, so a late reply is still the next one to be read.
    if (!FTab->AwaitReplies(FSeen + 1)) return {0, 0, 0};
    return FTab->Replies()[FSeen++];
  }
  // The replies that came within aMs more.
  std::vector<TPostedMessage> StrayReplies(int aMs = 300) {
    // The condition is never true, so this pumps the main thread's messages for the whole period
    // and lets late replies be recorded.
    static_cast<void>(win::RunUntil([] { return false; }, static_cast<win::DWORD>(aMs)));
    std::vector<TPostedMessage> Result(FTab->Replies().begin() + static_cast<std::ptrdiff_t>(FSeen),
                                       FTab->Replies().end());
    // The strays count as read; a following NextReply waits for something newer.
    FSeen = FTab->Replies().size();
    return Result;
  }

  // With the default port 1 there is no server behind the account, which suits tests that use only
  // the store. Tests with a server pass its port. The outgoing server is a dummy in each case.
  int AddAccount(const QString& aName, int aAccType = EMAIL_ACCTYPE_POP3, int aPort = 1) {
    TEmailConfig Config;
    MakeAccount(Config, aName);
    SetServer(Config.Incoming, aAccType, aPort, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
    SetServer(Config.Outgoing, EMAIL_ACCTYPE_SMTP, 1, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
    return FHarness.AddAccount(Config);
  }
  int Folder(int aAccountID, int aType) { return EmailDatabaseCalls(FManager)->EMAIL_GetFolderID(aAccountID, aType); }
  // The insert does not hand back an ID, so the last ID listed for the folder is taken. The tests
  // store into an Inbox without messages, where that is the new one; 0 means the folder lists
  // none.
  int StoreMessage(int aFolderID) {
    TArticle Message;
    EXPECT_TRUE(Message.LoadFromPlainText(kMessage));
    bool Exists = false;
    EXPECT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_InsertMessage(Message, aFolderID, 0, 0, Exists));
    TIntegerDynArray IDs;
    return EmailDatabaseCalls(FManager)->EMAIL_GetMsgIDs(aFolderID, IDs) ? IDs.last() : 0;
  }
  // Consumes the reply as well, so the next NextReply belongs to the command that follows. This
  // command also brings the set of IMAP threads in line with the stored accounts.
  void LoadAccounts() {
    Post(EMAIL_LOAD_ACCOUNTS_MSG);
    EXPECT_EQ(NextReply(), (TPostedMessage{EMAIL_ACCOUNTS_LOADED_MSG, 1, 0}));
  }

  TMailEngineHarness FHarness;
  // Points to the object that the harness returned from Start; the fixture does not own it.
  TDownloadManager* FManager = nullptr;
  std::unique_ptr<TRecordingEmailTab> FTab;
  std::unique_ptr<TEmailThread> FThread;
  // Number of replies already read. The recorded list is not cleared, so this is the index of the
  // next unread reply.
  std::size_t FSeen = 0;
};

// Runs a table of commands one after another on one account and one message, and checks for each
// the reply, the step seen by the tab and the return to idle.
TEST_F(EmailThreadTest, EveryLocalCommandAnswersWithItsReplyOrItsFailureCode) {
  const int Account = AddAccount(QStringLiteral("Home"));
  ASSERT_GT(Account, 0);
  LoadAccounts();
  const int Inbox = Folder(Account, EMAIL_FOLDER_INBOX);
  const int Trash = Folder(Account, EMAIL_FOLDER_TRASH);
  const int Message = StoreMessage(Inbox);
  ASSERT_GT(Message, 0);
  {
    // This is the folder the tab reports as pending. The add command succeeds for parent Inbox, as
    // set here, and fails in the row that names Trash as the parent. The block releases the lock
    // before the first command is posted.
    const std::lock_guard Guard(FTab->Lock);
    FTab->AddParent = Inbox;
    FTab->AddAccount = Account;
    FTab->AddName = QStringLiteral("Projects");
  }
  // Commands and replies carry the account ID in either parameter, so it is kept in both types.
  const auto A = static_cast<win::WPARAM>(Account);
  const auto AL = static_cast<win::LPARAM>(Account);
  // Status: the step the command was in when it called the tab; -1 where it
  // does not call the tab.
  struct TRow {
    const char* Name;
    win::UINT Msg;
    win::WPARAM WParam;
    win::LPARAM LParam;
    // Msg 0 means that the command must not answer at all.
    TPostedMessage Reply;
    int Status;
  };
  const auto In = static_cast<win::WPARAM>(Inbox);
  const auto M = static_cast<win::WPARAM>(Message);
  const auto T = static_cast<win::WPARAM>(Trash);
  // The order of the rows matters. The message is trashed, moved back to the Inbox and then
  // archived, each step starting where the last one left it. The unread count is 1 because one
  // message is stored. Account 999 does not exist, and its failures carry 999 back. A failure
  // reply holds the step's code in WParam and the account in LParam; a row such as "empty trash"
  // instead gets its own LParam, 77, back as the WParam of the reply.
  const TRow Rows[] = {
      {"folders", EMAIL_LOAD_FOLDERS_MSG, 0, 0, {EMAIL_FOLDERS_LOADED_MSG, 1, 0}, 2},
      {"headers", EMAIL_LOAD_HEADERS_MSG, In, AL, {EMAIL_HEADERS_LOADED_MSG, In, AL}, 4},
      {"reload headers", EMAIL_RELOAD_HEADERS_MSG, In, AL, {EMAIL_HEADERS_RELOADED_MSG, In, AL}, 4},
      {"headers of no account", EMAIL_LOAD_HEADERS_MSG, In, 999, {EMAIL_STATUS_MSG, esLoadHeaders, 999}, -1},
      {"unread count", EMAIL_UNREAD_COUNT_MSG, In, 0, {EMAIL_UNREAD_COUNTED_MSG, In, 1}, -1},
      {"message", EMAIL_GET_MESSAGE_MSG, M, AL, {EMAIL_MESSAGE_LOADED_MSG, A, Message}, 5},
      {"message of no account", EMAIL_GET_MESSAGE_MSG, M, 999, {EMAIL_STATUS_MSG, esLoadMessage, 999}, -1},
      {"add folder", EMAIL_ADD_FOLDER_MSG, In, AL, {EMAIL_FOLDER_ADDED_MSG, A, 0}, 15},
      {"add folder not pending", EMAIL_ADD_FOLDER_MSG, T, AL, {EMAIL_STATUS_MSG, esAddFolder, AL}, 15},
      {"rename not pending", EMAIL_RENAME_FOLDER_MSG, In, AL, {EMAIL_STATUS_MSG, esRenameFolder, AL}, 14},
      {"trash message", EMAIL_TRASH_MESSAGE_MSG, M, Inbox, {EMAIL_MESSAGE_TRASHED_MSG, A, 0}, 9},
      {"move message back", EMAIL_MOVE_MESSAGE_MSG, M, Inbox, {EMAIL_MESSAGE_MOVED_MSG, A, 0}, 6},
      {"archive", EMAIL_ARCHIVE_MSG, M, AL, {EMAIL_ARCHIVED_MSG, A, 0}, 6},
      {"delete nothing", EMAIL_DELETE_MESSAGE_MSG, 0, Inbox, {EMAIL_STATUS_MSG, esDeleteMessages, AL}, 8},
      {"toggle flag of no account", EMAIL_TOGGLE_FLAG_MSG, 999, 3, {EMAIL_STATUS_MSG, esToggleFlag, 999}, -1},
      {"toggle without a thread", EMAIL_IMAP_TOGGLE_MSG, A, 0, {EMAIL_STATUS_MSG, esToggleConnection, AL}, -1},
      {"server folders without a thread",
       EMAIL_IMAP_GET_FOLDERS_MSG,
       A,
       0,
       {EMAIL_STATUS_MSG, esGetServerFolders, AL},
       -1},
      {"empty trash", EMAIL_EMPTY_FOLDER_MSG, T, 77, {EMAIL_FOLDER_EMPTIED_MSG, 77, 0}, -1},
      {"end of a task that is not listed", EMAIL_TASKDONE_MSG, 12345, 0, {0, 0, 0}, -1},
      {"delete folder of no account", EMAIL_DELETE_FOLDER_MSG, T, 999, {EMAIL_STATUS_MSG, esDeleteFolder, 999}, -1},
      {"trash folder of no account", EMAIL_TRASH_FOLDER_MSG, T, 999, {EMAIL_STATUS_MSG, esTrashFolder, 999}, -1},
      {"signatures", SIGNATURES_LOAD_MSG, 0, 0, {SIGNATURES_LOADED_MSG, 0, 0}, 17},
      {"store signatures", SIGNATURES_SAVE_MSG, 0, 0, {SIGNATURES_SAVED_MSG, 0, 0}, 18},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    {
      const std::lock_guard Guard(FTab->Lock);
      // Without this reset the step of an earlier row could pass for this one, above all in rows
      // that expect no call, -1.
      FTab->LastStatus = -1;
    }
    Post(Row.Msg, Row.WParam, Row.LParam);
    if (Row.Reply.Msg == 0) {
      // Silence can only be shown by waiting, so such a row costs the full 300 ms.
      EXPECT_TRUE(StrayReplies().empty());
    } else {
      const TPostedMessage Reply = NextReply();
      EXPECT_EQ(Reply, Row.Reply) << Text(Reply).toStdString();
    }
    // Back to idle once the command ended, whatever it answered.
    EXPECT_TRUE(win::RunUntil([this] { return FThread->Status() == 1; }, 2000));
    // Taken only after the wait for idle, so the lock is not held while messages are pumped.
    const std::lock_guard Guard(FTab->Lock);
    EXPECT_EQ(FTab->LastStatus, Row.Status);
  }
  // The message went to the archive; the delete of nothing left it there.
  TIntegerDynArray IDs;
  // The call returns false for a folder without messages, so this shows that the Inbox is empty
  // again.
  EXPECT_FALSE(EmailDatabaseCalls(FManager)->EMAIL_GetMsgIDs(Inbox, IDs));
  const int Archive = Folder(Account, EMAIL_FOLDER_ARCHIVE);
  ASSERT_GT(Archive, 0);
  TIntegerDynArray Years;
  // Archiving files the message in a subfolder of the archive, so the search goes one level down.
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetSubFolderIDs(Archive, Years));
  ASSERT_FALSE(Years.isEmpty());
  EXPECT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetMsgIDs(Years[0], IDs));
  EXPECT_EQ(IDs, TIntegerDynArray{Message});
  const std::lock_guard Guard(FTab->Lock);
  // These values were recorded while the rows ran: the ID and subject by the "message" row, the
  // header count by the header rows, which saw an Inbox of one message.
  EXPECT_EQ(FTab->MessageID, Message);
  EXPECT_EQ(FTab->MessageSubject, QStringLiteral("Lunch"));
  EXPECT_EQ(FTab->HeaderCount, 1);
}

// The message exists and the tab turns it down, so the reply is the load failure and not the
// loaded message.
TEST_F(EmailThreadTest, ARefusedMessageReportsCodeOneAndADeleteOfTheSelectionDeletesIt) {
  const int Account = AddAccount(QStringLiteral("Home"));
  LoadAccounts();
  const int Inbox = Folder(Account, EMAIL_FOLDER_INBOX);
  const int Message = StoreMessage(Inbox);
  {
    const std::lock_guard Guard(FTab->Lock);
    FTab->AcceptMessage = false;
  }
  Post(EMAIL_GET_MESSAGE_MSG, static_cast<win::WPARAM>(Message), Account);
  EXPECT_EQ(NextReply(), (TPostedMessage{EMAIL_STATUS_MSG, esLoadMessage, Account}));
  FTab->Selection = {Message};
  // Message ID 0 stands for the tab's selection. With the selection empty the same command fails,
  // as the "delete nothing" row of the table test shows.
  Post(EMAIL_DELETE_MESSAGE_MSG, 0, Inbox);
  EXPECT_EQ(NextReply(), (TPostedMessage{EMAIL_MESSAGE_DELETED_MSG, static_cast<win::WPARAM>(Account), 0}));
  TIntegerDynArray IDs;
  EXPECT_FALSE(EmailDatabaseCalls(FManager)->EMAIL_GetMsgIDs(Inbox, IDs));  // an empty folder
}

// Counts how often the tab is handed the account list: on each load command, and on another
// command only when a relevant field of a stored account differs.
TEST_F(EmailThreadTest, AccountsReachTheTabAlwaysOnLoadAndOtherwiseOnlyWhenTheyChanged) {
  const int Account = AddAccount(QStringLiteral("Home"));
  const int Message = StoreMessage(Folder(Account, EMAIL_FOLDER_INBOX));
  LoadAccounts();
  // Nothing changed since the first load, yet the second one must hand over the list too, which
  // makes the count 2.
  LoadAccounts();
  {
    const std::lock_guard Guard(FTab->Lock);
    EXPECT_EQ(FTab->ConfigListCalls, 2);
    EXPECT_EQ(FTab->ConfigIDs, QList<int>{Account});
  }
  // Only the sync period, the header choice and the default mark: no change.
  TEmailConfig Stored;
  ASSERT_TRUE(FHarness.ReadAccount(Account, Stored));
  Stored.SyncPeriod = 9;
  Stored.DownloadHeaders = !Stored.DownloadHeaders;
  Stored.DefaultCfg = !Stored.DefaultCfg;
  ASSERT_TRUE(FHarness.UpdateAccount(Stored));
  // An unrelated command is enough to make the thread compare the accounts. Its own reply coming
  // first proves that no change was announced.
  Post(EMAIL_GET_MESSAGE_MSG, static_cast<win::WPARAM>(Message), Account);
  EXPECT_EQ(NextReply().Msg, EMAIL_MESSAGE_LOADED_MSG);
  // A new name is a change: the tab gets the copies, then hears of it.
  Stored.Name = QStringLiteral("Home, renamed");
  ASSERT_TRUE(FHarness.UpdateAccount(Stored));
  Post(EMAIL_GET_MESSAGE_MSG, static_cast<win::WPARAM>(Message), Account);
  // The announcement comes before the reply to the command that noticed the change.
  EXPECT_EQ(NextReply(), (TPostedMessage{EMAIL_ACCOUNTS_CHANGED_MSG, 1, 0}));
  EXPECT_EQ(NextReply().Msg, EMAIL_MESSAGE_LOADED_MSG);
  const std::lock_guard Guard(FTab->Lock);
  // Two loads and the rename make 3; the update of the three ignored fields added none.
  EXPECT_EQ(FTab->ConfigListCalls, 3);
}

// LParam -1 asks for a check of all accounts. With none, the closing message has LParam 0, whereas
// the end of an account's POP3 check carries -1.
TEST_F(EmailThreadTest, CheckingAllAccountsWithoutAnyPostsTheEndOfTheCheckAlone) {
  Post(EMAIL_CHECK_ACCOUNT_MSG, 0, -1);
  EXPECT_EQ(NextReply(), (TPostedMessage{EMAIL_NEWMSGS_MSG, 0, 0}));
  EXPECT_TRUE(StrayReplies().empty());
}

// Follows the number of IMAP threads as accounts are added, change their type and are deleted, and
// shows that commands the store can answer work without a connection.
TEST_F(EmailThreadTest, IMAPAccountsGetAThreadThatGoesWithTheAccountAndTheirCommandsAreServedLocally) {
  const int Pop = AddAccount(QStringLiteral("Home"));
  const int Imap = AddAccount(QStringLiteral("Work"), EMAIL_ACCTYPE_IMAP);
  LoadAccounts();
  EXPECT_EQ(FThread->IMAPThreadCount(), 1);
  const int Inbox = Folder(Imap, EMAIL_FOLDER_INBOX);
  // Not connected: the store answers, and empty-folder never reaches the thread.
  Post(EMAIL_LOAD_HEADERS_MSG, static_cast<win::WPARAM>(Inbox), Imap);
  EXPECT_EQ(NextReply(), (TPostedMessage{EMAIL_HEADERS_LOADED_MSG, static_cast<win::WPARAM>(Inbox), Imap}));
  // The 5 is an arbitrary value that comes back as the WParam of the reply.
  Post(EMAIL_EMPTY_FOLDER_MSG, static_cast<win::WPARAM>(Inbox), 5);
  EXPECT_EQ(NextReply(), (TPostedMessage{EMAIL_FOLDER_EMPTIED_MSG, 5, 0}));
  // The server is not there: the connection command reaches the thread, which fails.
  Post(EMAIL_IMAP_TOGGLE_MSG, static_cast<win::WPARAM>(Imap), 0);
  EXPECT_EQ(NextReply(), (TPostedMessage{EMAIL_STATUS_MSG, esToggleConnection, Imap}));
  {
    const std::lock_guard Guard(FTab->Lock);
    // The tab also received a text for the failed connection, not just the code.
    EXPECT_FALSE(FTab->ResponseText.isEmpty());
  }
  // An account that became POP3 loses its IMAP thread; a removed one too.
  TEmailConfig Stored;
  ASSERT_TRUE(FHarness.ReadAccount(Pop, Stored));
  Stored.Incoming.acctype = EMAIL_ACCTYPE_IMAP;
  ASSERT_TRUE(FHarness.UpdateAccount(Stored));
  // The thread list changes when the coordinator reads the accounts again, so each update is
  // followed by a load. The count goes from 1 to 2, back to 1 and then to 0.
  LoadAccounts();
  EXPECT_EQ(FThread->IMAPThreadCount(), 2);
  Stored.Incoming.acctype = EMAIL_ACCTYPE_POP3;
  ASSERT_TRUE(FHarness.UpdateAccount(Stored));
  LoadAccounts();
  EXPECT_EQ(FThread->IMAPThreadCount(), 1);
  ASSERT_TRUE(FHarness.DeleteAccount(Imap));
  LoadAccounts();
  EXPECT_EQ(FThread->IMAPThreadCount(), 0);
}

// Seventy is more than one batch holds, so the second batch is a partial one: 64 and then 70 - 64
// = 6.
TEST_F(EmailThreadTest, SeventyIMAPThreadsQuitInBatchesOfSixtyFourAndSix) {
  for (int I = 0; I < 70; ++I) ASSERT_GT(AddAccount(QStringLiteral("Imap %1").arg(I), EMAIL_ACCTYPE_IMAP), 0);
  LoadAccounts();
  EXPECT_EQ(FThread->IMAPThreadCount(), 70);
  // The coordinator itself goes on running. TearDown calls this again, with no IMAP threads left
  // to end.
  FThread->QuitAllThreads();
  EXPECT_EQ(FThread->LastQuitBatches(), (std::vector<int>{64, 6}));
  EXPECT_EQ(FThread->IMAPThreadCount(), 0);
}

// One account exists, so a load that was still served would have something to report.
TEST_F(EmailThreadTest, AfterTerminateNothingReachesTheTab) {
  AddAccount(QStringLiteral("Home"));
  FThread->Terminate();
  // The thread may already have ended: the posts may fail, and nothing may come.
  static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), EMAIL_LOAD_ACCOUNTS_MSG, 0, 0));
  static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), EMAIL_CHECK_ACCOUNT_MSG, 0, -1));
  EXPECT_TRUE(StrayReplies(500).empty());
}

}  // namespace

namespace {

// A dovecot POP3 box of 50 messages: 10 invoices, 10 from the boss, 30 others.
QByteArray BoxMessage(int aNumber) {
  const QByteArray N = QByteArray::number(aNumber);
  QByteArray From = "Friend <friend@test.invalid>";
  QByteArray Subject = "Note " + N;
  // Numbers 1, 6, 11 up to 46 leave remainder 1 and are the 10 invoices; 2, 7, 12 up to 47 leave 2
  // and come from the boss. No number has both remainders, so no message matches both filters, and
  // 30 stay unmatched.
  if (aNumber % 5 == 1) Subject = "Invoice " + N;
  if (aNumber % 5 == 2) From = "The Boss <boss@test.invalid>";
  // The number goes into the Message-ID and the body too, so no two messages are alike.
  return "From: " + From + "\nTo: alice@test.invalid\nSubject: " + Subject +
         "\nDate: Mon, 06 May 2024 07:08:09 +0000\nMessage-ID: <box" + N + "@test.invalid>\n\nBody " + N + ".\n";
}

// Adds what tests with a real POP3 server need: a second client, a check that gathers its replies,
// and helpers for folders.
class EmailThreadPOP3Test : public EmailThreadTest {
 protected:
  // A client of alice's box, as a second reader of the server.
  static void ConfigurePop3(net::TPop3Client& aClient, int aPort) {
    aClient.Settings().Host = QStringLiteral("127.0.0.1");
    aClient.Settings().Port = aPort;
    aClient.Settings().User = QStringLiteral("alice");
    aClient.Settings().Password = QStringLiteral("secret");
  }
  // Replies until the end of the check (EMAIL_NEWMSGS_MSG with -1) or a failure.
  std::vector<TPostedMessage> CheckAll() {
    Post(EMAIL_CHECK_ACCOUNT_MSG, 0, -1);
    std::vector<TPostedMessage> Result;
    // A time-out also ends the loop and returns what came so far, so callers test for an empty
    // result and then look at the last reply.
    for (;;) {
      const TPostedMessage Next = NextReply();
      if (Next.Msg == 0) return Result;
      Result.push_back(Next);
      // Other EMAIL_NEWMSGS_MSG replies are kept and do not end the loop. It stops at the first
      // end mark, so it fits tests with a single account.
      if ((Next.Msg == EMAIL_NEWMSGS_MSG && Next.LParam == -1) || Next.Msg == EMAIL_STATUS_MSG) return Result;
    }
  }
  int Count(int aFolderID) {
    TIntegerDynArray IDs;
    // The store call returns false for an empty folder, which becomes a count of 0.
    return EmailDatabaseCalls(FManager)->EMAIL_GetMsgIDs(aFolderID, IDs) ? static_cast<int>(IDs.size()) : 0;
  }
  // Adding a folder returns no ID, so the new folder is found by account and name; 0 means it is
  // not there.
  int AddFolder(int aAccountID, const QString& aName) {
    EXPECT_TRUE(
        EmailDatabaseCalls(FManager)->EMAIL_AddFolder(static_cast<int>(EMAIL_ADD_FOLDER_TOP), aAccountID, aName));
    TEmailFolderArray Folders;
    EXPECT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetFolders(Folders));
    for (const TEmailFolder& Folder : Folders)
      if (Folder.accountid == aAccountID && Folder.name == aName) return Folder.id;
    return 0;
  }
};

// Checks one mailbox three times: the first check stores and sorts the messages, the second must
// add nothing, and the third, with deletion on, empties the server and leaves the store as it was.
TEST_F(EmailThreadPOP3Test, FiftyMessagesLandInTheirFoldersOnceAndLeaveTheServerOnlyWhenAsked) {
  // Declared before the server, so the directory is removed only after the server object is gone.
  // The name hides the fixture's Folder method, which is why it is called through this-> below.
  QTemporaryDir Folder;
  TDovecotServer Server(Folder.path());
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  for (int I = 1; I <= 50; ++I) Server.AddMessage(QStringLiteral("alice"), BoxMessage(I));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();

  const int Account = AddAccount(QStringLiteral("Home"), EMAIL_ACCTYPE_POP3, Server.Pop3Port());
  ASSERT_GT(Account, 0);
  const int Invoices = AddFolder(Account, QStringLiteral("Invoices"));
  const int Boss = AddFolder(Account, QStringLiteral("Boss"));
  ASSERT_GT(Invoices, 0);
  ASSERT_GT(Boss, 0);
  TEmailConfig Stored;
  ASSERT_TRUE(FHarness.ReadAccount(Account, Stored));
  TFilterItem BySubject;
  BySubject.AccountID = Account;
  // Field 3 selects the subject: "Invoice" occurs nowhere else in these messages.
  BySubject.Field = 3;
  BySubject.SearchStr = QStringLiteral("Invoice");
  BySubject.FolderID = Invoices;
  // The copy keeps the account; field, text and target folder are replaced. Field 1 selects the
  // sender, where alone "boss@" occurs.
  TFilterItem BySender = BySubject;
  BySender.Field = 1;
  BySender.SearchStr = QStringLiteral("boss@");
  BySender.FolderID = Boss;
  Stored.Filters = {BySubject, BySender};
  // The messages have to stay on the server, or the second check would have nothing to recognise.
  Stored.DelMsgs = false;
  ASSERT_TRUE(FHarness.UpdateAccount(Stored));
  const int Inbox = this->Folder(Account, EMAIL_FOLDER_INBOX);

  std::vector<TPostedMessage> Replies = CheckAll();
  ASSERT_FALSE(Replies.empty());
  // The account ID sits above the low 16 bits of WParam: account 3 would give 3 << 16 = 196608.
  // LParam -1 marks the end of the check.
  EXPECT_EQ(Replies.back(), (TPostedMessage{EMAIL_NEWMSGS_MSG, static_cast<win::WPARAM>(Account) << 16, -1}));
  // Of the 50 messages the filters take 10 and 10, and the other 30 stay in the Inbox.
  EXPECT_EQ(Count(Inbox), 30);
  EXPECT_EQ(Count(Invoices), 10);
  EXPECT_EQ(Count(Boss), 10);
  const auto Total = std::find_if(Replies.begin(), Replies.end(),
                                  [](const TPostedMessage& aReply) { return aReply.Msg == EMAIL_TOTALMSGS_MSG; });
  ASSERT_NE(Total, Replies.end());
  EXPECT_EQ(Total->LParam, 50);

  // Again: every message is known by its unique id; nothing is stored twice.
  Replies = CheckAll();
  ASSERT_FALSE(Replies.empty());
  EXPECT_EQ(Replies.back().LParam, -1);
  EXPECT_EQ(Count(Inbox) + Count(Invoices) + Count(Boss), 50);

  // With deletion on, the known messages leave the server and nothing is added.
  ASSERT_TRUE(FHarness.ReadAccount(Account, Stored));
  Stored.DelMsgs = true;
  ASSERT_TRUE(FHarness.UpdateAccount(Stored));
  Replies = CheckAll();
  ASSERT_FALSE(Replies.empty());
  EXPECT_EQ(Replies.back().LParam, -1);
  EXPECT_EQ(Count(Inbox) + Count(Invoices) + Count(Boss), 50);
  net::TPop3Client Client;
  ConfigurePop3(Client, Server.Pop3Port());
  ASSERT_TRUE(Client.Connect().Ok());
  // Starts at -1 so that a count that was never filled in cannot pass for an empty mailbox.
  int Left = -1;
  qint64 Size = 0;
  ASSERT_TRUE(Client.Stat(Left, Size).Ok());
  EXPECT_EQ(Left, 0);
  static_cast<void>(Client.Quit());
}

// Fetches each message directly, lets the engine fetch the same mailbox, and compares both sets
// byte for byte.
TEST_F(EmailThreadPOP3Test, EveryCorpusMessageIsStoredAsRetrieved) {
  TCorpusServer Box(QStringLiteral("alice"));
  QString Why;
  ASSERT_TRUE(Box.Start(Why)) << Why.toStdString();
  const QList<TCorpusMessage>& Corpus = Box.Corpus;
  TDovecotServer& Server = Box.Server;

  // What RETR sends of each message.
  QList<QByteArray> Retrieved;
  {
    net::TPop3Client Client;
    ConfigurePop3(Client, Server.Pop3Port());
    ASSERT_TRUE(Client.Connect().Ok());
    // POP3 numbers messages from 1.
    for (int I = 1; I <= Corpus.size(); ++I) {
      QByteArray Text;
      QBuffer Sink(&Text);
      ASSERT_TRUE(Sink.open(QIODevice::WriteOnly));
      ASSERT_TRUE(Client.Retrieve(I, &Sink).Ok());
      Retrieved << Text;
    }
    // Ends this session before the engine's check, since POP3 gives a session exclusive access to
    // the mailbox.
    static_cast<void>(Client.Quit());
  }

  const int Account = AddAccount(QStringLiteral("Home"), EMAIL_ACCTYPE_POP3, Server.Pop3Port());
  ASSERT_GT(Account, 0);
  TEmailConfig Stored;
  ASSERT_TRUE(FHarness.ReadAccount(Account, Stored));
  Stored.DelMsgs = false;
  ASSERT_TRUE(FHarness.UpdateAccount(Stored));
  const std::vector<TPostedMessage> Replies = CheckAll();
  ASSERT_FALSE(Replies.empty());
  EXPECT_EQ(Replies.back().LParam, -1) << Text(Replies.back()).toStdString();
  const int Inbox = this->Folder(Account, EMAIL_FOLDER_INBOX);
  TIntegerDynArray IDs;
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetMsgIDs(Inbox, IDs));
  QList<QByteArray> Kept;
  for (const int ID : IDs) {
    TArticle Article;
    int SignatureID = 0;
    ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetMessage(ID, Article, SignatureID, false));
    Kept << Article.SaveToPlainText();
  }
  // The store need not list messages in the server's order. Sorting both lists compares them as
  // sets in which duplicates still count.
  std::sort(Retrieved.begin(), Retrieved.end());
  std::sort(Kept.begin(), Kept.end());
  // Equal sizes are required first because the loop uses one index for both lists.
  ASSERT_EQ(Kept.size(), Retrieved.size());
  for (qsizetype I = 0; I < Kept.size(); ++I) EXPECT_EQ(Kept[I], Retrieved[I]) << I;
}

// Three accounts are walked in order: the first is queued, the second cannot be, and the walk
// stops there with a failure before it reaches the third.
TEST_F(EmailThreadPOP3Test, ACheckOfAllThatCannotQueueTheSecondChecksTheFirstAndSkipsTheThird) {
  QTemporaryDir Folder;
  TDovecotServer Server(Folder.path());
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  Server.AddUser(QStringLiteral("carol"), QStringLiteral("secret"));
  Server.AddMessage(QStringLiteral("alice"), BoxMessage(1));
  Server.AddMessage(QStringLiteral("carol"), BoxMessage(2));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  const int First = AddAccount(QStringLiteral("First"), EMAIL_ACCTYPE_POP3, Server.Pop3Port());
  // Nothing listens on port 1: the connection command makes the IMAP thread report.
  const int Second = AddAccount(QStringLiteral("Second"), EMAIL_ACCTYPE_IMAP);
  const int Third = AddAccount(QStringLiteral("Third"), EMAIL_ACCTYPE_POP3, Server.Pop3Port());
  TEmailConfig Stored;
  ASSERT_TRUE(FHarness.ReadAccount(Third, Stored));
  // A separate user with a message of its own: if the third account were checked, its Inbox would
  // no longer be empty.
  Stored.Incoming.user = QStringLiteral("carol");
  ASSERT_TRUE(FHarness.UpdateAccount(Stored));
  LoadAccounts();
  ASSERT_EQ(FThread->IMAPThreadCount(), 1);

  // The second account's thread ends but stays listed: its check cannot be queued.
  Post(EMAIL_IMAP_TOGGLE_MSG, static_cast<win::WPARAM>(Second), 0);
  ASSERT_EQ(NextReply(), (TPostedMessage{EMAIL_STATUS_MSG, esToggleConnection, Second}));
  // The failed connection was reported from the IMAP thread, so this is the ID of that thread.
  const win::DWORD IMAPThread = FTab->ResponseTextThread.load();
  // Makes sure that the quit message below does not go to the coordinator.
  ASSERT_NE(IMAPThread, FThread->ThreadID());
  ASSERT_TRUE(win::PostThreadMessage(IMAPThread, win::WM_QUIT, 0, 0));
  // Posting message 0 serves as a probe: it fails once the thread is gone.
  ASSERT_TRUE(win::RunUntil([IMAPThread] { return !win::PostThreadMessage(IMAPThread, 0, 0, 0); }, 5000));

  Post(EMAIL_CHECK_ACCOUNT_MSG, 0, -1);
  // The first account's task reports on its own; the walk's failure comes among it.
  TPostedMessage Failure{0, 0, 0};
  // Replies of the first account's task are passed over. On a time-out Failure stays all zero and
  // the expectation below reports it.
  while (Failure.Msg == 0) {
    const TPostedMessage Next = NextReply();
    if (Next.Msg == 0) break;
    if (Next.Msg == EMAIL_STATUS_MSG) Failure = Next;
  }
  EXPECT_EQ(Failure, (TPostedMessage{EMAIL_STATUS_MSG, esCheckAccount, Second}));
  const int FirstInbox = this->Folder(First, EMAIL_FOLDER_INBOX);
  // The first account's task runs independently of the failed walk, so the store is polled until
  // its message arrives.
  EXPECT_TRUE(win::RunUntil([&] { return Count(FirstInbox) == 1; }, 10000)) << "the first account was not checked";
  for (const TPostedMessage& Stray : StrayReplies(500)) {
    EXPECT_NE(Stray.Msg, EMAIL_STATUS_MSG) << Text(Stray).toStdString();
    // The upper part of WParam holds the account in the replies of a check, so this finds a reply
    // that belongs to the third account.
    EXPECT_NE(Stray.WParam >> 16, static_cast<win::WPARAM>(Third)) << Text(Stray).toStdString();
  }
  EXPECT_EQ(Count(this->Folder(Third, EMAIL_FOLDER_INBOX)), 0) << "the third account was checked";
}

}  // namespace

namespace {

// Adds helpers for the longer series of replies that an IMAP command produces, where a failure may
// come before the closing message.
class EmailThreadIMAPTest : public EmailThreadPOP3Test {
 protected:
  // Replies until one of that number (or a failure) came.
  std::vector<TPostedMessage> RepliesUntil(win::UINT aMsg) {
    std::vector<TPostedMessage> Result;
    for (;;) {
      const TPostedMessage Next = NextReply();
      if (Next.Msg == 0) return Result;
      Result.push_back(Next);
      // Only the wanted number ends the wait. A failure on the way is kept in the result, where
      // Failed can find it; a time-out returns what came so far.
      if (Next.Msg == aMsg) return Result;
    }
  }
  // Compares the step code in WParam only; the account in LParam is not looked at.
  static bool Failed(const std::vector<TPostedMessage>& aReplies, int aCode) {
    return std::any_of(aReplies.begin(), aReplies.end(), [aCode](const TPostedMessage& aReply) {
      return aReply.Msg == EMAIL_STATUS_MSG && aReply.WParam == static_cast<win::WPARAM>(aCode);
    });
  }
};

// Connects with the right password, breaks it, then restores it, each time by changing the stored
// account only.
TEST_F(EmailThreadIMAPTest, AChangedPasswordTakesEffectAtTheNextCommand) {
  QTemporaryDir Folder;
  TDovecotServer Server(Folder.path());
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  const int Account = AddAccount(QStringLiteral("Work"), EMAIL_ACCTYPE_IMAP, Server.ImapPort());
  ASSERT_GT(Account, 0);
  LoadAccounts();
  Post(EMAIL_IMAP_TOGGLE_MSG, static_cast<win::WPARAM>(Account), 0);
  EXPECT_EQ(RepliesUntil(EMAIL_IMAP_TOGGLED_MSG).back(),
            (TPostedMessage{EMAIL_IMAP_TOGGLED_MSG, static_cast<win::WPARAM>(Account), 1}));

  TEmailConfig Stored;
  ASSERT_TRUE(FHarness.ReadAccount(Account, Stored));
  // No load command follows the update: the check itself has to notice the changed record.
  Stored.Incoming.password = QStringLiteral("wrong-pass");
  ASSERT_TRUE(FHarness.UpdateAccount(Stored));
  Post(EMAIL_CHECK_ACCOUNT_MSG, 0, Account);
  std::vector<TPostedMessage> Replies = RepliesUntil(EMAIL_ACCOUNTCHECKED_MSG);
  EXPECT_TRUE(Failed(Replies, esCheckAccount));
  {
    const std::lock_guard Guard(FTab->Lock);
    // The text about the failed login must not reveal the password.
    EXPECT_FALSE(FTab->ResponseText.contains(QStringLiteral("wrong-pass")));
  }

  Stored.Incoming.password = QStringLiteral("secret");
  ASSERT_TRUE(FHarness.UpdateAccount(Stored));
  Post(EMAIL_CHECK_ACCOUNT_MSG, 0, Account);
  Replies = RepliesUntil(EMAIL_ACCOUNTCHECKED_MSG);
  EXPECT_FALSE(Failed(Replies, esCheckAccount));
  EXPECT_EQ(Replies.back(), (TPostedMessage{EMAIL_ACCOUNTCHECKED_MSG, static_cast<win::WPARAM>(Account), 0}));
  // The changes of password left one thread for the account, not an additional one for each
  // change.
  EXPECT_EQ(FThread->IMAPThreadCount(), 1);
}

// Ends the server's side of an open session by force and expects the next check to report both the
// failure and the lost connection.
TEST_F(EmailThreadIMAPTest, AConnectionLostUnderTheServerIsReportedAtTheNextCommand) {
  QTemporaryDir Folder;
  TDovecotServer Server(Folder.path());
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  const int Account = AddAccount(QStringLiteral("Work"), EMAIL_ACCTYPE_IMAP, Server.ImapPort());
  LoadAccounts();
  Post(EMAIL_IMAP_TOGGLE_MSG, static_cast<win::WPARAM>(Account), 0);
  ASSERT_EQ(RepliesUntil(EMAIL_IMAP_TOGGLED_MSG).back().LParam, 1);
  // Kill the session's imap process (a child of dovecot's master serving alice).
  int Killed = 0;
  for (const QString& Pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile Status(QStringLiteral("/proc/%1/status").arg(Pid));
    QFile Command(QStringLiteral("/proc/%1/cmdline").arg(Pid));
    // Skips entries of /proc that are not processes, and processes that ended after the listing.
    if (!Status.open(QIODevice::ReadOnly) || !Command.open(QIODevice::ReadOnly)) continue;
    const QByteArray Text = Status.readAll();
    const QByteArray Line = Command.readAll();
    const qsizetype At = Text.indexOf("PPid:\t");
    // "PPid:" and the tab are 6 characters. For "PPid:\t812" with At = 0 the line break is at 9,
    // so 9 - 0 - 6 = 3 characters are read, giving 812. Without the field the parent is 0.
    const int Parent = At < 0 ? 0 : Text.mid(At + 6, Text.indexOf('\n', At) - At - 6).toInt();
    // The parent limits the search to this test's own server, even if another dovecot runs on the
    // machine. The login process shares the first prefix and has to be excluded.
    if (Parent == Server.Pid() && Line.startsWith("dovecot/imap") && !Line.startsWith("dovecot/imap-login")) {
      // SIGKILL cannot be caught, so the process has no chance to close the session in an orderly
      // way.
      ASSERT_EQ(::kill(Pid.toInt(), SIGKILL), 0);
      ++Killed;
    }
  }
  // The account has one open session; another count would mean that the wrong processes were hit.
  ASSERT_EQ(Killed, 1);
  Post(EMAIL_CHECK_ACCOUNT_MSG, 0, Account);
  const std::vector<TPostedMessage> Replies = RepliesUntil(EMAIL_ACCOUNTCHECKED_MSG);
  EXPECT_TRUE(Failed(Replies, esCheckAccount));
  // LParam 0 tells the tab that the account is no longer connected. It is expected in addition to
  // the failure.
  EXPECT_NE(std::find(Replies.begin(), Replies.end(),
                      TPostedMessage{EMAIL_IMAP_CONNECTED_MSG, static_cast<win::WPARAM>(Account), 0}),
            Replies.end());
}

}  // namespace

namespace {

// The tab closes while one IMAP thread waits for the answer to a certificate
// question, one for a server that never answers and one for its progress panel on
// the main thread, which is busy closing: every thread ends and is joined, no
// question is shown and nothing runs on the tab once it closes.
TEST_F(EmailThreadIMAPTest, ClosingTheTabEndsThreadsThatWaitOnTheUserTheServerOrTheMainThread) {
  QTemporaryDir Folder;
  TTestCertificateSet Certs;
  ASSERT_TRUE(WriteTestCertificateSet(Folder.path() + QStringLiteral("/certs"), QStringLiteral("localhost"), Certs));
  TDovecotServer Doubtful(Folder.path() + QStringLiteral("/doubtful"));
  Doubtful.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  // The expired certificate is what raises the question to the user.
  Doubtful.SetTls(Certs.Expired);
  ASSERT_TRUE(Doubtful.Start()) << Doubtful.Error().toStdString();
  TDovecotServer Plain(Folder.path() + QStringLiteral("/plain"));
  Plain.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  ASSERT_TRUE(Plain.Start()) << Plain.Error().toStdString();
  // Greets with nothing and never answers.
  TScriptedServer Silent("", {{"never", ""}});
  auto Dialogs = std::make_shared<TTestDialogService>();
  // A question that did get through would be answered at once and recorded in Boxes, so the test
  // would fail there and not hang.
  Dialogs->BoxAnswer = TMessageBoxResult::Yes;
  SetDialogService(Dialogs);

  TEmailConfig Config;
  MakeAccount(Config, QStringLiteral("Doubtful"));
  // The account uses the host name the certificates were made for, localhost.
  SetServer(Config.Incoming, EMAIL_ACCTYPE_IMAP, Doubtful.ImapsPort(), EMAIL_USETLS_IMPLICIT,
            EMAIL_SECAUTH_USER_PASSWORD, QStringLiteral("secret"), QStringLiteral("localhost"));
  const int Asking = FHarness.AddAccount(Config);
  const int Waiting = AddAccount(QStringLiteral("Silent"), EMAIL_ACCTYPE_IMAP, Silent.Port());
  const int Toggling = AddAccount(QStringLiteral("Plain"), EMAIL_ACCTYPE_IMAP, Plain.ImapPort());
  ASSERT_GT(Asking, 0);
  LoadAccounts();
  ASSERT_EQ(FThread->IMAPThreadCount(), 3);

  // The main thread pumps nothing from here on until the tab closes.
  Post(EMAIL_CHECK_ACCOUNT_MSG, 0, Asking);
  Post(EMAIL_CHECK_ACCOUNT_MSG, 0, Waiting);
  Post(EMAIL_IMAP_TOGGLE_MSG, static_cast<win::WPARAM>(Toggling), 0);
  // A plain sleep, because RunUntil would pump the main thread and let the question and the
  // progress panel appear. It gives each IMAP thread time to reach its wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  const auto Start = std::chrono::steady_clock::now();
  // Joins the threads from the very thread that two of them are waiting for, which is the deadlock
  // this test guards against. TearDown's own call then finds no thread and returns.
  StopThread();
  const auto Took = std::chrono::steady_clock::now() - Start;
  EXPECT_LT(Took, std::chrono::seconds(10));
  EXPECT_TRUE(Dialogs->Boxes.empty());
  EXPECT_EQ(FTab->ProgressShown, 0);
  SetDialogService(nullptr);
  // Nothing came after the tab closed but what was posted before.
  const std::size_t Seen = FTab->Replies().size();
  static_cast<void>(win::RunUntil([] { return false; }, 300));
  EXPECT_EQ(FTab->Replies().size(), Seen);
}

}  // namespace

namespace {

// Takes one folder through add, rename, move, trash and delete, then labels a message, and reads
// the store after most steps to see that the change was really made.
TEST_F(EmailThreadTest, FolderFlagAndAccountCommandsChangeTheStore) {
  const int Account = AddAccount(QStringLiteral("Home"));
  LoadAccounts();
  const auto A = static_cast<win::WPARAM>(Account);
  const int Inbox = Folder(Account, EMAIL_FOLDER_INBOX);
  // aStatus: the step the command was in when it called the tab (-1: no call).
  const auto Expect = [&](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam, const TPostedMessage& aReply,
                          int aStatus = -1) {
    {
      const std::lock_guard Guard(FTab->Lock);
      // Cleared before each command so that the step of the previous one cannot satisfy the check.
      FTab->LastStatus = -1;
    }
    Post(aMsg, aWParam, aLParam);
    const TPostedMessage Reply = NextReply();
    EXPECT_EQ(Reply, aReply) << Text(Reply).toStdString();
    const std::lock_guard Guard(FTab->Lock);
    EXPECT_EQ(FTab->LastStatus, aStatus) << Text(aReply).toStdString();
  };
  {
    const std::lock_guard Guard(FTab->Lock);
    // The pending parent must equal the WParam of the add command below, or the command is refused
    // as not pending.
    FTab->AddParent = static_cast<qint32>(EMAIL_ADD_FOLDER_TOP);
    FTab->AddAccount = Account;
    FTab->AddName = QStringLiteral("Projects");
  }
  Expect(EMAIL_ADD_FOLDER_MSG, EMAIL_ADD_FOLDER_TOP, Account, {EMAIL_FOLDER_ADDED_MSG, A, 0}, 15);
  TEmailFolderArray Folders;
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetFolders(Folders));
  // The reply names only the account, so the ID of the new folder is looked up by its name.
  int Projects = 0;
  for (const TEmailFolder& Item : Folders)
    if (Item.name == QStringLiteral("Projects")) Projects = Item.id;
  ASSERT_GT(Projects, 0);
  {
    const std::lock_guard Guard(FTab->Lock);
    // As with adding, the rename works only for the folder that the tab reports as pending.
    FTab->RenameFolder = Projects;
    FTab->RenameTo = QStringLiteral("Old projects");
  }
  Expect(EMAIL_RENAME_FOLDER_MSG, static_cast<win::WPARAM>(Projects), Account, {EMAIL_FOLDER_RENAMED_MSG, A, 0}, 14);
  QString Name;
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetFolderName(Projects, Name));
  EXPECT_EQ(Name, QStringLiteral("Old projects"));
  // LParam is the target folder here, not the account; the reply still names the account.
  Expect(EMAIL_MOVE_FOLDER_MSG, static_cast<win::WPARAM>(Projects), Inbox, {EMAIL_FOLDER_MOVED_MSG, A, 0});
  // Stored without a reply.
  Post(EMAIL_UPDATE_EXTRAFLAGS_MSG, static_cast<win::WPARAM>(Projects), 5);
  EXPECT_TRUE(StrayReplies().empty());
  Expect(EMAIL_TRASH_FOLDER_MSG, static_cast<win::WPARAM>(Projects), Account, {EMAIL_FOLDER_TRASHED_MSG, A, 0});
  // A trashed folder still exists, below the trash folder. Only the delete that follows removes
  // its record, after which its name can no longer be read.
  EXPECT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_FolderHasFlagParent(Account, Projects, EMAIL_FOLDER_TRASH));
  Expect(EMAIL_DELETE_FOLDER_MSG, static_cast<win::WPARAM>(Projects), Account, {EMAIL_FOLDER_DELETED_MSG, A, 0});
  EXPECT_FALSE(EmailDatabaseCalls(FManager)->EMAIL_GetFolderName(Projects, Name));

  // A label on the selected message.
  const int Message = StoreMessage(Inbox);
  // The flag command names the account and the label; the messages come from the tab's selection.
  FTab->Selection = {Message};
  Expect(EMAIL_TOGGLE_FLAG_MSG, A, 3, {EMAIL_FLAG_TOGGLED_MSG, A, 0}, 19);
  QString UID;
  int FolderID = 0;
  int Flags = 0;
  bool HasMessage = false;
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetMessageUID(Message, UID, FolderID, Flags, HasMessage));
  // Label 3 is stored as the bit three places above that of label 0, matching the 3 sent as
  // LParam.
  EXPECT_NE(Flags & (MSG_FLAG_LABEL0 << 3), 0);

  // The tab's records are stored (none here: nothing changes).
  Expect(EMAIL_SAVE_ACCOUNTS_MSG, 0, 0, {EMAIL_ACCOUNTS_SAVED_MSG, 1, 0}, 3);
}

}  // namespace
