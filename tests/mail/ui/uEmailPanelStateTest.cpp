// The e-mail tab's data side: the task sets and what replacing the accounts does
// to them, the pending folder operations, the header hand-over and look-ups, the
// custom download choices, and the failure and status texts.
#include "mail/ui/uEmailPanelState.h"

#include <gtest/gtest.h>

#include "mail/ui/uEmailPanelStatus.h"

namespace {

using enum TEmailCfgTasks;

// The caller owns the record, so a test can still change it, for instance give it a task, before
// it releases it into a list. POP3 is the default type, and the expectations on connection and
// sync period depend on that.
std::unique_ptr<TEmailConfig> Account(int aID, int aType = EMAIL_ACCTYPE_POP3) {
  auto Config = std::make_unique<TEmailConfig>();
  Config->ID = aID;
  Config->Name = QStringLiteral("Account %1").arg(aID);
  Config->Incoming.acctype = aType;
  Config->Used = true;
  return Config;
}

// Add takes the raw pointer, hence the release. List ends with this function, so what the tests
// read afterwards has to come from the state's own copies and not from these records.
void SetAccounts(TEmailPanelState& aState, std::initializer_list<int> aIDs) {
  TFastObjectList<TEmailConfig> List;
  for (int ID : aIDs) List.Add(Account(ID).release());
  aState.SetEmailConfigList(&List);
}

// Only the ID and the subject are set. The ID matters even where a test looks at subjects alone,
// because a row with ID 0 ends the header list.
TEmailHeaderInfo Row(int aID, const QString& aSubject) {
  TEmailHeaderInfo Header;
  Header.ID = aID;
  Header.Subject = aSubject;
  return Header;
}

TEST(EmailPanelState, ASecondCommandOfARunningTaskIsRefusedAndUnknownAccountsEndNothing) {
  TEmailPanelState State;
  EXPECT_TRUE(State.NoAccountTasks(-1));  // no accounts at all
  SetAccounts(State, {1, 2});
  // Begin answers true only when the task was not running for that account and the account exists.
  // Callers can use the answer to decide whether to post a command at all.
  EXPECT_TRUE(State.BeginAccountTask(1, EMAIL_MESSAGE_TASK));
  EXPECT_FALSE(State.BeginAccountTask(1, EMAIL_MESSAGE_TASK));
  EXPECT_TRUE(State.BeginAccountTask(2, EMAIL_MESSAGE_TASK));  // the same task of another account runs
  EXPECT_FALSE(State.BeginAccountTask(7, EMAIL_MESSAGE_TASK));
  EXPECT_FALSE(State.EndAccountTask(7, EMAIL_MESSAGE_TASK));
  // With -1 the question covers all accounts, and both 1 and 2 still run the task here.
  EXPECT_FALSE(State.NoAccountTasks(-1));
  EXPECT_TRUE(State.EndAccountTask(1, EMAIL_MESSAGE_TASK));
  // A task is a member of a set and no counter: the first end removes it, and a second end finds
  // nothing and answers false.
  EXPECT_FALSE(State.EndAccountTask(1, EMAIL_MESSAGE_TASK));
  EXPECT_TRUE(State.NoAccountTasks(1));
  EXPECT_FALSE(State.NoAccountTasks(2));
  // The collected set is the union over the accounts. Account 1 has ended its task by now, so the
  // one member comes from account 2.
  EXPECT_EQ(State.CollectAccountTasks(), TEmailCfgTasksSet{}.Include(EMAIL_MESSAGE_TASK));
}

TEST(EmailPanelState, CheckAllBeginsOnlyTheAccountsNotCheckingYet) {
  TEmailPanelState State;
  SetAccounts(State, {1, 2});
  // Account 1 is already checking, so the true answer of the next call can come only from account
  // 2. Once both are checking nothing new can begin, and the same call answers false.
  ASSERT_TRUE(State.BeginAccountTask(1, EMAIL_CHECK_ACCOUNT_TASK));
  EXPECT_TRUE(State.BeginTaskInAllAccounts(EMAIL_CHECK_ACCOUNT_TASK));
  EXPECT_TRUE(State.HasAccountTask(2, EMAIL_CHECK_ACCOUNT_TASK));
  EXPECT_FALSE(State.BeginTaskInAllAccounts(EMAIL_CHECK_ACCOUNT_TASK));
}

TEST(EmailPanelState, ReplacingTheAccountsKeepsTheRunningTasksByAccountID) {
  TEmailPanelState State;
  SetAccounts(State, {1, 2});
  ASSERT_TRUE(State.BeginAccountTask(2, EMAIL_MESSAGE_TASK));
  // The coordinator hands over fresh records (in another order, one gone).
  SetAccounts(State, {3, 2});
  // The second begin is refused although the record with ID 2 was built without tasks, which shows
  // that the running task was carried over to it by ID.
  EXPECT_FALSE(State.BeginAccountTask(2, EMAIL_MESSAGE_TASK));
  EXPECT_TRUE(State.EndAccountTask(2, EMAIL_MESSAGE_TASK));
  EXPECT_TRUE(State.NoAccountTasks(-1));
  // A record that carries tasks of its own adds them.
  TFastObjectList<TEmailConfig> List;
  auto Config = Account(3);
  // This task comes in with the record itself and was never begun through the state.
  // CopyFromEmailConfigList has to keep it besides the tasks it carries over.
  Config->IncludeTask(EMAIL_ARCHIVE_TASK);
  List.Add(Config.release());
  ASSERT_TRUE(State.CopyFromEmailConfigList(&List));
  EXPECT_TRUE(State.HasAccountTask(3, EMAIL_ARCHIVE_TASK));
}

TEST(EmailPanelState, TheAccountListCopiesAreDeepAndNoListGivesNone) {
  TEmailPanelState State;
  TFastObjectList<TEmailConfig> Out;
  // The record with ID 9 is put in first to show that the copy replaces what the target holds:
  // with no accounts the count goes from 1 to 0, and the call still answers true.
  Out.Add(Account(9).release());
  EXPECT_TRUE(State.CopyToEmailConfigList(Out));
  EXPECT_EQ(Out.Count(), 0);
  EXPECT_FALSE(State.HasAccounts());
  SetAccounts(State, {4});
  ASSERT_TRUE(State.CopyToEmailConfigList(Out));
  ASSERT_EQ(Out.Count(), 1);
  // The change is made to the copied record. AccountNodes builds its caption from the state's own
  // record, so it must still read "Account 4", with no brackets because the helper sets no
  // address.
  Out[0]->Name = QStringLiteral("changed");
  EXPECT_EQ(State.AccountNodes().front().Caption, QStringLiteral("Account 4"));
  State.SetEmailConfigList(nullptr);
  EXPECT_FALSE(State.HasAccounts());
}

TEST(EmailPanelState, AccountCaptionsAndCounters) {
  // The address goes in brackets only when there is a name before it. If one of the two is empty,
  // the other stands alone.
  EXPECT_EQ(EmailAccountCaption("Work", "a@b.invalid"), QStringLiteral("Work (a@b.invalid)"));
  EXPECT_EQ(EmailAccountCaption("Work", ""), QStringLiteral("Work"));
  EXPECT_EQ(EmailAccountCaption("", "a@b.invalid"), QStringLiteral("a@b.invalid"));
  TEmailPanelState State;
  SetAccounts(State, {1});
  // The total has to be set first, since the available count is held against it: 25 of a total of
  // 10 is stored as 10.
  State.SetAccountTotal(1, 10);
  State.SetAccountAvailable(1, 25);  // never above the total
  int Available = 0, Total = 0;
  ASSERT_TRUE(State.GetAccountCounts(1, Available, Total));
  EXPECT_EQ(Available, 10);
  // A negative available count resets both numbers. Before this call they were 10 and 10, and
  // afterwards the two add up to 0.
  State.SetAccountAvailable(1, -1);
  ASSERT_TRUE(State.GetAccountCounts(1, Available, Total));
  EXPECT_EQ(Available + Total, 0);
  EXPECT_FALSE(State.GetAccountCounts(5, Available, Total));
  // A POP3 account is never connected and keeps the default sync period.
  EXPECT_TRUE(State.SetAccountConnected(1, true));
  // The setter answered true, yet the flag stays off for a POP3 account, so its answer must not be
  // read as the connection state.
  EXPECT_FALSE(State.GetAccountConnected(1));
  EXPECT_EQ(State.GetAccountSyncPeriod(1), EMAIL_DEFAULT_SYNCPERIOD);
  EXPECT_EQ(State.GetAccountSyncPeriod(99), EMAIL_DEFAULT_SYNCPERIOD);
}

TEST(EmailPanelState, PanelTaskBitsAboveFifteenChangeNothing) {
  TEmailPanelState State;
  // The argument is a bit number and not a mask; PanelTasks returns the mask, here 1 shifted left
  // by that number.
  EXPECT_TRUE(State.IncludePanelTask(EMAIL_PANEL_EXPORT_MESSAGES));
  EXPECT_FALSE(State.IncludePanelTask(16));
  // EndPanelTask answers whether the tab has no work left, not whether the bit was set. The export
  // still runs here, so ending bit 16 gives false, while below, with nothing set, even bit 40
  // gives true.
  EXPECT_FALSE(State.EndPanelTask(16));
  EXPECT_EQ(State.PanelTasks(), 1u << EMAIL_PANEL_EXPORT_MESSAGES);
  EXPECT_TRUE(State.EndPanelTask(EMAIL_PANEL_EXPORT_MESSAGES));
  EXPECT_TRUE(State.EndPanelTask(40));  // nothing set: the tab may go idle
}

TEST(EmailPanelState, PendingFolderOperationsAnswerOnlyForTheirIDs) {
  TEmailPanelState State;
  // INT_MIN takes the place of the parent folder ID when the new folder goes directly under the
  // account, and 3 is the account. Both must match before the name is given out.
  ASSERT_TRUE(State.SetAddFolderInfo(INT_MIN, 3, QStringLiteral("Projects")));
  QString Name, Old, New;
  EXPECT_TRUE(State.GetAddFolderInfo(INT_MIN, 3, Name));
  EXPECT_EQ(Name, QStringLiteral("Projects"));
  EXPECT_FALSE(State.GetAddFolderInfo(INT_MIN, 4, Name));
  ASSERT_TRUE(State.SetRenameFolderInfo(12, QStringLiteral("a"), QStringLiteral("b")));
  EXPECT_FALSE(State.GetRenameFolderInfo(13, Old, New));
  EXPECT_TRUE(State.GetRenameFolderInfo(12, Old, New));
  // Joining the two strings checks both and their order at once: swapped names would give "ba".
  EXPECT_EQ(Old + New, QStringLiteral("ab"));
  // The rename reply clears it: only -1 still answers.
  ASSERT_TRUE(State.SetRenameFolderInfo(-1, {}, {}));
  EXPECT_FALSE(State.GetRenameFolderInfo(12, Old, New));
  EXPECT_TRUE(State.GetRenameFolderInfo(-1, Old, New));
}

TEST(EmailPanelState, FolderLookUpsAndUnreadCounts) {
  TEmailPanelState State;
  const auto Folder = [](int aID, int aParent, int aType) {
    TEmailFolder Result;
    Result.id = aID;
    Result.accountid = 5;
    Result.parentid = aParent;
    Result.FldrType = aType;
    return Result;
  };
  // Folder 1 is the root of account 5 and the other three hang below it, so they differ only in
  // their type. Array positions run one behind the IDs: Folders[1] is folder 2 and Folders[3] is
  // folder 4.
  TEmailFolderArray Folders{Folder(1, 0, EMAIL_FOLDER_ROOT), Folder(2, 1, EMAIL_FOLDER_INBOX),
                            Folder(3, 1, EMAIL_FOLDER_NONE), Folder(4, 1, EMAIL_FOLDER_USER)};
  Folders[1].unseenmsgs = 2;
  Folders[3].attributes = 1;
  State.SetEmailFolderArray(Folders);
  EXPECT_EQ(State.GetRootFolderID(5), 1);
  EXPECT_EQ(State.GetFolderAttributes(4), 1);
  // An unknown folder answers 0, the same as a folder without attributes, so the result cannot
  // tell the two apart.
  EXPECT_EQ(State.GetFolderAttributes(77), 0);
  // The amount is added to the inbox found by account: 2 unseen and 3 new give the 5 expected for
  // folder 2. Account 6 has no inbox, so the next call answers false.
  EXPECT_TRUE(State.AddInboxUnseen(5, 3));
  EXPECT_FALSE(State.AddInboxUnseen(6, 3));
  EXPECT_EQ(State.GetFolderUnseen(2), 5);
  // Asked with 0, the state names the folders whose unread count is wanted: the inbox and the user
  // folder, but neither the root nor the folder of type none. A folder ID narrows the answer to
  // that folder.
  EXPECT_EQ(State.UnreadCountFolders(0), (QList<int>{2, 4}));
  EXPECT_EQ(State.UnreadCountFolders(4), (QList<int>{4}));
}

TEST(EmailPanelState, AHeaderRowWithoutIDEndsTheListAndOtherFoldersAreDropped) {
  TEmailPanelState State;
  // The selected folder decides which headers are taken. Rows for folder 9 are dropped because 8
  // is selected, so a test must select the folder before it hands rows over.
  State.SetSelectedFolderID(8);
  State.SetHeaderArray(9, {Row(1, "x")});
  EXPECT_EQ(State.HeaderCount(), 0);
  // The row with ID 0 at index 2 cuts the list there, so the valid row behind it, with ID 4, is
  // lost as well and two rows remain.
  State.SetHeaderArray(8, {Row(1, "a"), Row(2, "b"), Row(0, "c"), Row(4, "d")});
  EXPECT_EQ(State.HeaderCount(), 2);
  EXPECT_EQ(State.GetHeaderID(1), 2);
  // Index 2 is just past the end. Reading there gives 0, or an empty UID below, and no error.
  EXPECT_EQ(State.GetHeaderID(2), 0);
  EXPECT_TRUE(State.GetHeaderUID(5).isEmpty());
}

TEST(EmailPanelState, TypeAheadFindsTheLastExactSubject) {
  TEmailPanelState State;
  State.SetSelectedFolderID(1);
  State.SetHeaderArray(1, {Row(1, "Report"), Row(2, "Other"), Row(3, "Report")});
  // Rows 0 and 2 both match and the later one wins. The comparison covers the whole subject and is
  // case sensitive, so "report" and "Rep" both give -1.
  EXPECT_EQ(State.FindHeader(0, QStringLiteral("Report")), 2);
  EXPECT_EQ(State.FindHeader(0, QStringLiteral("report")), -1);
  EXPECT_EQ(State.FindHeader(0, QStringLiteral("Rep")), -1);
}

TEST(EmailPanelState, TheShownRowsKeepTheirIDsUntilTheMainThreadTakesTheNewOnes) {
  TEmailPanelState State;
  State.SetSelectedFolderID(1);
  State.SetHeaderArray(1, {Row(10, "a"), Row(20, "b")});
  // Taking the rows freezes the list of IDs that the view goes by and returns its length. ShownID
  // answers from that frozen list and not from the newest headers.
  ASSERT_EQ(State.TakeShownRows(), 2);
  // A reload lands on the worker thread: a new message comes first.
  State.SetHeaderArray(1, {Row(30, "c"), Row(10, "a"), Row(20, "b")});
  EXPECT_EQ(State.ShownID(1), 20);  // the row the user saw
  EXPECT_EQ(State.TakeShownRows(), 3);
  // Message 20 was at row 1 and moves to row 2 only with this second take, behind the new message
  // 30 and message 10.
  EXPECT_EQ(State.ShownRowOf(20), 2);
}

struct TSearchCase {
  const char* Name;
  // These are the inputs of SetSearchParameters. Recent counts only together with a positive
  // RecentAmount, while NewMessages is enough by itself.
  bool DownloadHdrs, NewMessages, Recent;
  int RecentAmount;
  bool WithRecord;
  bool Result;
  // The amount expected in the output. It stays -1 unless the recent choice is on and valid, so an
  // amount of 5 without Recent does not come through.
  int GivenAmount;
};

TEST(EmailPanelState, CopyToSearchParametersTruthTable) {
  const TSearchCase Cases[] = {
      {"only headers off", false, false, false, -1, false, false, -1},
      {"recent with amount 0", true, false, true, 0, false, false, -1},
      {"recent with an amount", true, false, true, 5, false, true, 5},
      {"an amount without recent", true, false, false, 5, false, false, -1},
      {"new messages", true, true, false, -1, false, true, -1},
      {"a search record", true, false, false, -1, true, true, -1},
  };
  for (const TSearchCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TEmailPanelState State;
    TIdIMAP4SearchRecArray Search;
    // A default record is enough: what makes the search pending is that the array is not empty.
    if (Case.WithRecord) Search.append(TIdIMAP4SearchRec{});
    State.SetSearchParameters(Search, Case.DownloadHdrs, Case.NewMessages, Case.Recent, Case.RecentAmount);
    EXPECT_EQ(State.HasPendingSearchParameters(), Case.Result);
    TIMAPSearchParameters Out;
    EXPECT_EQ(State.CopyToSearchParameters(Out, true), Case.Result);
    EXPECT_EQ(Out.RecentAmount, Case.GivenAmount);
    // The header choice is copied in every case, also when the call answers false.
    EXPECT_EQ(Out.DownloadHdrs, Case.DownloadHdrs);
    EXPECT_FALSE(State.HasPendingSearchParameters());  // taken once
  }
}

TEST(EmailPanelState, AReloadAskedForWhileOneRunsIsKeptOnceAndCoalesces) {
  TEmailPanelState State;
  // The second request for account 1 overwrites the first, so folder 6 is the one kept. Taking it
  // clears the entry, and 0 means that no reload waits.
  State.SetReloadPending(1, 5);
  State.SetReloadPending(1, 6);
  EXPECT_EQ(State.TakeReloadPending(2), 0);
  EXPECT_EQ(State.TakeReloadPending(1), 6);
  EXPECT_EQ(State.TakeReloadPending(1), 0);
}

TEST(EmailPanelState, AfterTearDownBeganEveryCallFallsBack) {
  TEmailPanelState State;
  SetAccounts(State, {1});
  State.MarkDestroyed();
  // Account 1 was set just before, yet the begin is refused. The answers below are those of a
  // state without tasks or a selected folder.
  EXPECT_FALSE(State.BeginAccountTask(1, EMAIL_MESSAGE_TASK));
  EXPECT_TRUE(State.NoAccountTasks(-1));
  EXPECT_EQ(State.SelectedFolderID(), -1);
  TSignatureInfoArray Signatures;
  EXPECT_FALSE(State.CopyToSignatureInfoArray(Signatures));
}

// --- Texts

TEST(EmailPanelStatus, EveryFailureCodeHasItsTextCaptionAndTask) {
  // A failure ends an account task, a panel task or, as with code 8, neither; -1 stands for none.
  // At most one of the two is set in each row.
  struct TCase {
    int Code;
    QString Text;
    QString Caption;
    int AccountTask;
    int PanelTask;
  };
  const QString Db = QStringLiteral("Database error"), Net = QStringLiteral("Network error");
  const int None = -1;
  const TCase Cases[] = {
      {0, "There was an error loading the message headers.", Db, int(EMAIL_LOADHEADERS_TASK), None},
      {1, "There was an error loading the message.", Db, int(EMAIL_MESSAGE_TASK), None},
      {2, "There was an error moving the message.", Db, int(EMAIL_MOVE_TASK), None},
      {3, "There was an error deleting the folder.", Db, int(EMAIL_EMPTY_FOLDER_TASK), None},
      {4, "There was an error deleting the message.", Db, int(EMAIL_DELETE_TASK), None},
      {5, "There was an error deleting the message.", Db, int(EMAIL_TRASH_TASK), None},
      {6, "There was an error deleting the folder.", Db, int(EMAIL_DELETE_FOLDER_TASK), None},
      {7, "There was an error deleting the folder.", Db, int(EMAIL_TRASH_FOLDER_TASK), None},
      {8, "There was an error retrieving the new email messages.", Net, None, None},
      {9, "There was an error connecting to the email server.", Net, int(EMAIL_IMAP_TOGGLE_CONNECTION_TASK), None},
      {10, "There was an error loading the email folders.", Net, int(EMAIL_IMAP_GET_FOLDERS_TASK), None},
      {11, "There was an error renaming the folder.", Db, int(EMAIL_RENAME_FOLDER_TASK), None},
      {12, "There was an error creating the folder.", Net, int(EMAIL_ADD_FOLDER_TASK), None},
      {13, "There was an error moving the folder.", Net, int(EMAIL_MOVE_FOLDER_TASK), None},
      {14, "There was an error loading the signatures.", Db, None, EMAIL_PANEL_LOAD_SIGNATURES},
      {15, "There was an error saving the signatures.", Db, None, EMAIL_PANEL_SAVE_SIGNATURES},
      {16, "There was an error changing the message labels.", Db, int(EMAIL_TOGGLE_FLAG_TASK), None},
      {17, "There was an error loading the message headers.", Db, int(EMAIL_REFRESHHEADERS_TASK), None},
      {18, "Message unavailable. Connect to the server to download it.", Net, int(EMAIL_MESSAGE_TASK), None},
      {19, "There was an error moving the message.", Db, int(EMAIL_ARCHIVE_TASK), None},
  };
  // This ties the table to the number of codes, so a new code without a row here fails the test.
  ASSERT_EQ(std::size(Cases), size_t(kEmailErrorCount));
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Code);
    TEmailErrorInfo Info;
    ASSERT_TRUE(EmailErrorInfo(Case.Code, Info));
    EXPECT_EQ(Info.AccountTask, Case.AccountTask);
    EXPECT_EQ(Info.PanelTask, Case.PanelTask);
    EXPECT_EQ(EmailErrorTitle(Case.Code), Case.Caption);
    EXPECT_EQ(EmailErrorText(Case.Code),
              Case.Text + QStringLiteral("\r\n(Error code : %1)").arg(Case.Code));
  }
  TEmailErrorInfo Info;
  // Code 20 is the first one past the table. There is no task to end and no sentence, but the code
  // is still appended, so the user sees at least the number.
  EXPECT_FALSE(EmailErrorInfo(20, Info));
  EXPECT_EQ(EmailErrorText(20), QStringLiteral("\r\n(Error code : 20)"));
  EXPECT_TRUE(EmailErrorTitle(-3).isEmpty());
}

TEST(EmailPanelStatus, AccountTasksComeFirstThenTheTabsOwnWork) {
  struct TCase {
    TEmailCfgTasksSet Account;
    quint32 Panel;
    bool ViewerBusy;
    QString Text;
  };
  const auto Tasks = [](std::initializer_list<TEmailCfgTasks> aTasks) {
    TEmailCfgTasksSet Set;
    for (auto Task : aTasks) Set.Include(Task);
    return Set;
  };
  // The rows set the order of precedence. Loading headers wins over a check, a busy viewer also
  // wins over a check, archiving wins over labels, any of these account tasks wins over panel
  // work, and importing contacts wins over exporting messages.
  const TCase Cases[] = {
      {Tasks({EMAIL_CHECK_ACCOUNT_TASK, EMAIL_REFRESHHEADERS_TASK}), 0, false, "Loading headers..."},
      {Tasks({EMAIL_CHECK_ACCOUNT_TASK}), 0, true, "Loading message..."},
      {Tasks({EMAIL_ARCHIVE_TASK, EMAIL_TOGGLE_FLAG_TASK}), 0, false, "Moving messages..."},
      {Tasks({EMAIL_TOGGLE_FLAG_TASK}), 1u << EMAIL_PANEL_LOAD_ACCOUNTS, false, "Updating labels..."},
      {{}, (1u << EMAIL_PANEL_EXPORT_MESSAGES) | (1u << EMAIL_PANEL_IMPORT_CONTACTS), false, "Importing contacts"},
      {{}, 1u << EMAIL_PANEL_IMPORT_MESSAGES, false, "Importing messages"},
      {{}, 1u << EMAIL_PANEL_LOAD_FOLDERS, false, "Updating folders..."},
      {{}, 0, false, ""},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(EmailStatusText(Case.Account, Case.Panel, Case.ViewerBusy), Case.Text);
}

}  // namespace
