// email.db accounts: a mixed save read back whole, passwords never stored as typed,
// the 16 label rows, the last-check column, the check jobs, the notices other
// threads post, and a failed step that rolls the whole save back.

#include "platform/win/Messages.h"
#include "storage/messages/EmailDBTestSupport.h"
#include "storage/messages/uMessageDBMessages.h"
#include "support/ExternalTool.h"
#include "support/FakeClock.h"
#include "support/ReplyWindow.h"

namespace {

// Distinctive texts, so that a search of the raw database file for them can't match something else
// by chance.
const QString kInSecret = QStringLiteral("in-Secret-4711");
const QString kOutSecret = QStringLiteral("out-Secret-0815");

// Builds an unsaved account that differs from the others by name and check period. Its two label
// rules sit at the first and last of the 16 indexes, so a save that loses either end shows up. The
// tests compare against the values set here, so changing one means changing their expectations.
std::unique_ptr<TEmailConfig> MakeAccount(const QString& aName, int aKeepAlive) {
  auto Config = std::make_unique<TEmailConfig>();
  Config->Name = aName;
  Config->Address = aName.toLower() + QStringLiteral("@example.test");
  Config->Replyto = QStringLiteral("reply@example.test");
  Config->Incoming = {QStringLiteral("user-") + aName, kInSecret, QStringLiteral("pop.example.test"), 995,
                      EMAIL_ACCTYPE_POP3, EMAIL_SECAUTH_USER_PASSWORD, EMAIL_USETLS_IMPLICIT};
  Config->Outgoing = {QStringLiteral("smtp-") + aName, kOutSecret, QStringLiteral("smtp.example.test"), 465,
                      EMAIL_ACCTYPE_SMTP, EMAIL_SECAUTH_LOGIN, EMAIL_USETLS_IMPLICIT};
  Config->KeepAlive = aKeepAlive;
  Config->SignatureID = 3;
  Config->VCardID = 0;
  Config->AnnType = 0;
  Config->SyncPeriod = 4;
  Config->DownloadHeaders = false;
  Config->DelMsgs = false;
  Config->LastCheck = 45000.25;
  Config->FlagsCfg[0] = {LABEL_FIELD_SUBJECT, 2, QStringLiteral("urgent"), QStringLiteral("Urgent")};
  Config->FlagsCfg[15] = {LABEL_FIELD_SENDER, 5, QStringLiteral("boss"), QStringLiteral("Boss")};
  return Config;
}

// Runs the thread's queue up to here: a check posted after the requests answers
// once they ran.
void Drain(TEmailDBThread& aThread) {
  TReplyWindow Window;
  // The thread's queue is first in, first out, so the answer can't come before the messages posted
  // earlier have been handled. Posting returns at once, so a test that reads the database without
  // this wait could see the old rows.
  win::PostThreadMessage(aThread.ThreadID(), DB_QUICK_CHECK_MSG, static_cast<win::WPARAM>(Window.Handle()), 0);
  // A failed assertion leaves just this helper, not the calling test, but still marks the test as
  // failed.
  ASSERT_EQ(Window.Await(DB_CHECK_DONE_MSG), 1);
}

class EmailDBAccounts : public EmailDBTest {
 protected:
  // Saves the accounts of aList (kept by the caller) and reads every account back.
  bool Save(std::vector<std::unique_ptr<TEmailConfig>>& aList) {
    TFastList<TEmailConfig> List;
    for (auto& Config : aList) List.Add(Config.get());
    const bool Saved = thread->SetAccounts(List);
    // The records stay with the caller. SetAccounts writes new IDs into them, so the same vector
    // can be changed and saved again as updates.
    List.Clear();
    return Saved;
  }
  void Load() {
    // Frees the records of an earlier load, so pointers got from Loaded must not be used after
    // another Load.
    loaded.ClearAndFree();
    ASSERT_TRUE(thread->GetAccounts(loaded));
  }
  const TEmailConfig* Loaded(const QString& aName) const {
    for (int I = 0; I < loaded.Count(); ++I) {
      if (loaded[I]->Name == aName) return loaded[I];
    }
    return nullptr;
  }
  void TearDown() override {
    // The list doesn't free its records by itself here, so they are freed before the base class
    // ends the thread.
    loaded.ClearAndFree();
    EmailDBTest::TearDown();
  }

  TFastList<TEmailConfig> loaded;
};

}  // namespace

TEST_F(EmailDBAccounts, AMixedSaveOfInsertsUpdatesAndDeletesReadsBackWhole) {
  std::vector<std::unique_ptr<TEmailConfig>> List;
  List.push_back(MakeAccount(QStringLiteral("Alpha"), 60000));
  List.push_back(MakeAccount(QStringLiteral("Beta"), 0));
  List.push_back(MakeAccount(QStringLiteral("Gamma"), 120000));
  // The mask 0xFFFFFF turns 0x1FFFFFFF into 0xFFFFFF, which is the value expected after loading.
  List[0]->Color = 0x1FFFFFFF;  // no colour
  List[0]->DefaultCfg = true;
  List[0]->Filters.resize(1);
  List[0]->Filters[0].Field = 2;
  List[0]->Filters[0].SearchStr = QStringLiteral("invoice");
  List[0]->Filters[0].Description = QStringLiteral("Invoices");
  ASSERT_TRUE(Save(List));
  for (const auto& Config : List) EXPECT_GT(Config->ID, 0);
  // The filter of a new account keeps the account id it carried; it is fixed up
  // by the account dialog's next save.
  TFilterItemArray Filters;
  Filters.resize(1);
  Filters[0].AccountID = List[0]->ID;
  // The folder is looked up after the first save, because the account's folders exist only once
  // the account has been stored.
  Filters[0].FolderID = FolderOf(List[0]->ID, EMAIL_FOLDER_INBOX);
  Filters[0].SearchStr = QStringLiteral("invoice");
  ASSERT_TRUE(thread->SetFilters(Filters));

  // The next save: Alpha changed, Beta deleted, Gamma changed but not marked, a new Delta.
  List[0]->Name = QStringLiteral("Alpha 2");
  List[0]->Incoming.password = QStringLiteral("new-") + kInSecret;
  // The flag is what makes the save write this record; Gamma below is renamed without it and must
  // keep its old name.
  List[0]->Modified = true;
  List[0]->FlagsCfg[0] = {};
  // Emptying the list in the record doesn't delete the stored filter; the check below still finds
  // it.
  List[0]->Filters.clear();
  List[1]->Deleted = true;
  List[2]->Name = QStringLiteral("not written");
  List.push_back(MakeAccount(QStringLiteral("Delta"), 300000));
  ASSERT_TRUE(Save(List));

  Load();
  // Three remain of the four records passed: Alpha 2, Gamma and the new Delta.
  ASSERT_EQ(loaded.Count(), 3);
  EXPECT_EQ(Loaded(QStringLiteral("Beta")), nullptr);
  EXPECT_EQ(Loaded(QStringLiteral("not written")), nullptr);
  ASSERT_NE(Loaded(QStringLiteral("Gamma")), nullptr);
  const TEmailConfig* Alpha = Loaded(QStringLiteral("Alpha 2"));
  ASSERT_NE(Alpha, nullptr);
  EXPECT_EQ(Alpha->Incoming.password, QStringLiteral("new-") + kInSecret);
  // Only the incoming password was changed, so the outgoing one must come through the update as it
  // was.
  EXPECT_EQ(Alpha->Outgoing.password, kOutSecret);
  EXPECT_EQ(Alpha->Incoming.user, QStringLiteral("user-Alpha"));
  EXPECT_EQ(Alpha->Incoming.port, 995);
  EXPECT_EQ(Alpha->Incoming.usetls, EMAIL_USETLS_IMPLICIT);
  EXPECT_EQ(Alpha->Outgoing.acctype, EMAIL_ACCTYPE_SMTP) << "no column; always SMTP";
  EXPECT_EQ(Alpha->Outgoing.secauth, EMAIL_SECAUTH_LOGIN);
  EXPECT_EQ(Alpha->Color, 0xFFFFFFu) << "the colour's low 24 bits";
  EXPECT_TRUE(Alpha->DefaultCfg);
  EXPECT_EQ(Alpha->KeepAlive, 60000);
  EXPECT_EQ(Alpha->SignatureID, 3);
  EXPECT_EQ(Alpha->SyncPeriod, 4);
  EXPECT_FALSE(Alpha->DownloadHeaders);
  EXPECT_FALSE(Alpha->DelMsgs);
  EXPECT_TRUE(Alpha->Used);
  // These flags steer a save and the session, so a freshly loaded record must have them all off.
  EXPECT_FALSE(Alpha->Modified || Alpha->Deleted || Alpha->Connected);
  EXPECT_EQ(Alpha->FlagsCfg[0].Field, 0);
  EXPECT_EQ(Alpha->FlagsCfg[0].ImageIdx, -1) << "a cleared rule";
  EXPECT_EQ(Alpha->FlagsCfg[15].SearchStr, QStringLiteral("boss"));
  ASSERT_EQ(Alpha->Filters.size(), 1) << "a filter stored by SetFilters and not deleted";
  EXPECT_EQ(Alpha->Filters[0].FolderStr, QStringLiteral("Inbox"));
  const TEmailConfig* Delta = Loaded(QStringLiteral("Delta"));
  ASSERT_NE(Delta, nullptr);
  EXPECT_EQ(Delta->LastCheck, 45000.25) << "written by the insert";
  EXPECT_GT(FolderOf(Delta->ID, EMAIL_FOLDER_INBOX), 0);

  TEmailConfig One;
  ASSERT_TRUE(thread->GetAccount(Delta->ID, One));
  EXPECT_EQ(One.Address, QStringLiteral("delta@example.test"));
  EXPECT_TRUE(thread->AccountExists(Delta->ID));
  // An unknown id is an ordinary answer: false here, and a period of 0 below.
  EXPECT_FALSE(thread->AccountExists(999));
  EXPECT_EQ(thread->GetAccountKeepAlive(Delta->ID), 300000);
  EXPECT_EQ(thread->GetAccountKeepAlive(999), 0);
  TEmailConfig Default;
  ASSERT_TRUE(thread->GetDefaultAccount(Default));
  EXPECT_EQ(Default.ID, Alpha->ID);
}

TEST_F(EmailDBAccounts, PasswordsNeverReachTheFileAsTyped) {
  std::vector<std::unique_ptr<TEmailConfig>> List;
  List.push_back(MakeAccount(QStringLiteral("Alpha"), 0));
  ASSERT_TRUE(Save(List));
  // The thread is ended first, so that the search reads the file without its connection still
  // open.
  thread.reset();
  for (const QString& Secret : {kInSecret, kOutSecret}) {
    const TToolResult Grep =
        RunTool(QStringLiteral("/usr/bin/grep"), {QStringLiteral("-c"), QStringLiteral("-a"), Secret, File()});
    ASSERT_TRUE(Grep.finished);
    EXPECT_EQ(Grep.output.trimmed(), QByteArray("0")) << Secret.toStdString();
  }
  // Without this check the test would also pass if no password had been stored at all.
  EXPECT_FALSE(CliValue(QStringLiteral("SELECT acc_in_password FROM accounts;")).isEmpty());
}

TEST_F(EmailDBAccounts, EveryAccountKeepsSixteenLabelRowsAndOddIndexesAreIgnored) {
  std::vector<std::unique_ptr<TEmailConfig>> List;
  List.push_back(MakeAccount(QStringLiteral("Alpha"), 0));
  ASSERT_TRUE(Save(List));
  const int ID = List[0]->ID;
  EXPECT_EQ(CliValue(QStringLiteral("SELECT count(*) || ' ' || min(aflg_index) || ' ' || max(aflg_index) FROM artflags "
                                    "WHERE aflg_accountid=%1;")
                         .arg(ID)),
            QStringLiteral("16 0 15"));
  // Rows an older release or another tool left outside 0 to 15.
  Cli(QStringLiteral("INSERT INTO artflags (aflg_accountid,aflg_index,aflg_field,aflg_search) VALUES "
                     "(%1,16,3,'sixteen'),(%1,-1,3,'minus');")
          .arg(ID));
  Load();
  ASSERT_EQ(loaded.Count(), 1);
  for (const TArticlesFlagsCfg& Rule : loaded[0]->FlagsCfg) {
    EXPECT_NE(Rule.SearchStr, QStringLiteral("sixteen"));
    EXPECT_NE(Rule.SearchStr, QStringLiteral("minus"));
  }
  // Marking the account makes the save rewrite its label rows, which brings the 18 rows back to 16
  // and so removes the two odd ones.
  List[0]->Modified = true;
  ASSERT_TRUE(Save(List));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT count(*) FROM artflags WHERE aflg_accountid=%1;").arg(ID)),
            QStringLiteral("16"));
}

TEST_F(EmailDBAccounts, TheLastCheckIsWrittenOnlyByItsNoticeAndTheInsert) {
  // The clock stands 100.25 days after the record's LastCheck of 45000.25, so the column shows
  // which of the two was written.
  TFakeClock Clock(45100.5);
  thread->SetClock(Clock.Function());
  std::vector<std::unique_ptr<TEmailConfig>> List;
  List.push_back(MakeAccount(QStringLiteral("Alpha"), 0));
  ASSERT_TRUE(Save(List));
  // The insert takes the time from the record, not from the clock.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT acc_lastcheck FROM accounts;")),
            TDatabaseThread::DateTimeToDBText(45000.25));
  win::PostThreadMessage(thread->ThreadID(), EMAILDB_LAST_CHECK_MSG, static_cast<win::WPARAM>(List[0]->ID), 0);
  win::PostThreadMessage(thread->ThreadID(), EMAILDB_LAST_CHECK_MSG, 0, 0);  // no account: nothing
  Drain(*thread);
  // The notice carries just the account id; the time comes from the thread's clock.
  const QString Checked = TDatabaseThread::DateTimeToDBText(45100.5);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT acc_lastcheck FROM accounts;")), Checked);
  // An update with another LastCheck in the record leaves the column alone.
  List[0]->LastCheck = 1;
  List[0]->Modified = true;
  ASSERT_TRUE(Save(List));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT acc_lastcheck FROM accounts;")), Checked);
}

TEST_F(EmailDBAccounts, TheSignatureAndVCardNoticesRelinkTheAccounts) {
  std::vector<std::unique_ptr<TEmailConfig>> List;
  List.push_back(MakeAccount(QStringLiteral("Alpha"), 0));
  List.push_back(MakeAccount(QStringLiteral("Beta"), 0));
  // Beta gets a signature and a card of its own, so the test also shows which accounts the notices
  // must leave alone.
  List[1]->SignatureID = 4;
  List[1]->VCardID = 9;
  ASSERT_TRUE(Save(List));
  const auto Post = [&](win::UINT aMsg, win::WPARAM aW, win::LPARAM aL) {
    win::PostThreadMessage(thread->ThreadID(), aMsg, aW, aL);
  };
  Post(EMAILDB_DELETE_SIGNATURE_MSG, 0, 0);  // no signature: nothing
  // Alpha has signature 3 and falls back to 0; Beta keeps its 4.
  Post(EMAILDB_DELETE_SIGNATURE_MSG, 3, 0);
  Post(EMAILDB_UPDATE_VCARD_MSG, 0, 7);  // every account without a card gets card 7
  Drain(*thread);
  // Alpha goes from 3 and 0 to 0 and 7, while Beta stays at 4 and 9.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(acc_name || ':' || acc_signatureid || ':' || acc_vcardid, "
                                    "' ') FROM accounts;")),
            QStringLiteral("Alpha:0:7 Beta:4:9"));
}

TEST_F(EmailDBAccounts, TheCheckJobsAreTheAccountsWithAPeriodFromLastToFirst) {
  std::vector<std::unique_ptr<TEmailConfig>> List;
  List.push_back(MakeAccount(QStringLiteral("Alpha"), 60000));
  List.push_back(MakeAccount(QStringLiteral("Beta"), 0));
  List.push_back(MakeAccount(QStringLiteral("Gamma"), 120000));
  ASSERT_TRUE(Save(List));
  win::PostThreadMessage(thread->ThreadID(), DB_ADD_JOBS_MSG, 0, 0);
  Drain(*thread);
  const auto Jobs = owner.Jobs();
  // Beta's period is 0, so it gets no job. Gamma was stored last and comes first, and the periods
  // are passed on unchanged as intervals.
  ASSERT_EQ(Jobs.size(), 2u);
  EXPECT_EQ(Jobs[0].ID, List[2]->ID);
  EXPECT_EQ(Jobs[0].Interval, 120000u);
  EXPECT_EQ(Jobs[1].ID, List[0]->ID);
  EXPECT_EQ(Jobs[1].Interval, 60000u);
  for (const auto& Job : Jobs) EXPECT_EQ(Job.Type, JOB_TYPE_EMAIL);
}

TEST_F(EmailDBAccounts, AFailedStepRollsTheWholeSaveBackAndLeavesNoAccountWithoutItsFolders) {
  std::vector<std::unique_ptr<TEmailConfig>> List;
  List.push_back(MakeAccount(QStringLiteral("Alpha"), 0));
  ASSERT_TRUE(Save(List));
  // Taken before the trigger exists, so the state after the failed save can be compared with it.
  const QString Before = CliValue(QStringLiteral("SELECT group_concat(acc_name) FROM accounts;"));
  const QString FoldersBefore = CliValue(QStringLiteral("SELECT count(*) FROM folders;"));
  // The archive of the next new account cannot be made.
  Cli(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON folders WHEN NEW.fld_type=8 BEGIN "
                     "SELECT RAISE(ABORT, 'injected'); END;"));
  // The renamed account is valid by itself. It goes into the same save to show that its update is
  // undone together with the failed insert.
  List[0]->Name = QStringLiteral("Alpha renamed");
  List[0]->Modified = true;
  List.push_back(MakeAccount(QStringLiteral("Beta"), 0));
  EXPECT_FALSE(Save(List));
  EXPECT_EQ(List[1]->ID, 0) << "the new record names no row";
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(acc_name) FROM accounts;")), Before);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT count(*) FROM folders;")), FoldersBefore);
  // Sixteen rows belong to Alpha alone; more would mean that label rows of the failed account were
  // left behind.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT count(*) FROM artflags;")), QStringLiteral("16"));

  Cli(QStringLiteral("DROP TRIGGER refuse;"));
  // The same records are saved again unchanged. This works because the failed save left Alpha
  // marked as modified and Beta with ID 0, so one is updated and the other inserted.
  EXPECT_TRUE(Save(List));
  Load();
  EXPECT_NE(Loaded(QStringLiteral("Alpha renamed")), nullptr);
  EXPECT_NE(Loaded(QStringLiteral("Beta")), nullptr);
}

TEST_F(EmailDBAccounts, AnEmptyTableAndFiltersWhoseFolderIsGone) {
  TFastList<TEmailConfig> List;
  // The two calls differ on an empty table: this one reports false, while GetAccounts succeeds
  // with an empty list.
  EXPECT_FALSE(thread->GetAccountList(List));
  EXPECT_TRUE(thread->GetAccounts(List));
  EXPECT_EQ(List.Count(), 0);
  const int Account = AddAccount();
  TFilterItemArray Filters(2);
  for (TFilterItem& Filter : Filters) Filter.AccountID = Account;
  Filters[0].FolderID = FolderOf(Account, EMAIL_FOLDER_ARCHIVE);
  // No folder has this id. The filter must still be stored and read back, with an empty folder
  // name.
  Filters[1].FolderID = 9999;
  ASSERT_TRUE(thread->SetFilters(Filters));
  TFilterItemArray Read;
  ASSERT_TRUE(thread->GetFilters(Read, Account));
  ASSERT_EQ(Read.size(), 2);
  EXPECT_EQ(Read[0].FolderStr, QStringLiteral("Archived"));
  EXPECT_TRUE(Read[1].FolderStr.isEmpty());
  // Deleting one, changing the other.
  Read[0].deleted = true;
  Read[1].modified = true;
  Read[1].SearchStr = QStringLiteral("changed");
  ASSERT_TRUE(thread->SetFilters(Read));
  // Read still holds two entries here; a size of 1 afterwards shows that the call replaces the
  // content instead of adding to it.
  ASSERT_TRUE(thread->GetFilters(Read, Account));
  ASSERT_EQ(Read.size(), 1);
  EXPECT_EQ(Read[0].SearchStr, QStringLiteral("changed"));
}
