// newsgroups.db as a file and as a thread: the schema a new file gets (read back
// by the sqlite3 tool against a committed golden file), the upgrade of an older
// servers table, a damaged file that recovers at the next call, and the posted
// requests with their replies and check jobs.
#include <QFile>
#include <atomic>
#include <memory>

#include "foundation/uNewsgroupList.h"
#include "platform/win/Messages.h"
#include "storage/core/uJobRegistry.h"
#include "storage/messages/NNTPDBTestSupport.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

QByteArray Golden(const QString& aName) {
  QFile File(EmailTestData() + QStringLiteral("golden/") + aName);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class NNTPDBFileTest : public NNTPDBTest {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.Valid()); }
};

}  // namespace

TEST_F(NNTPDBFileTest, ANewFileHasTheGoldenSchemaAndTheFourNewsFoldersOnce) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(owner.StatusOf(DM_STATUS_NNTPDB_READY), 1);
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 7) << "dbversion and the six tables";
  EXPECT_EQ(thread->ThreadsInfo().left(8), QStringLiteral("NNTPDB ("));
  thread.reset();
  EXPECT_EQ(SQLiteCli(File(), QStringLiteral(".schema")), Golden(QStringLiteral("newsgroups.schema")));
  EXPECT_EQ(Cli(QStringLiteral("SELECT fld_parentid, fld_flag, quote(fld_name) FROM folders ORDER BY id;")),
            QStringLiteral("0|2|''\n0|3|''\n0|4|''\n0|5|''"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM artflags;")), QStringLiteral("0"));

  // A second open creates nothing; the trigger statement runs again without fault.
  owner.ClearMessages();
  ASSERT_TRUE(Start());
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 0);
  thread.reset();
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM folders;")), QStringLiteral("4"));
}

TEST_F(NNTPDBFileTest, AnOldServersTableGetsPortUserAndPasswordWithPort119) {
  ASSERT_TRUE(Cli(QStringLiteral("CREATE TABLE servers (id INTEGER PRIMARY KEY,ser_name TEXT UNIQUE,ser_date TEXT);"
                                 "INSERT INTO servers (ser_name) VALUES ('news.example.test'),('other.example.test');"))
                  .isEmpty());
  ASSERT_TRUE(Start());
  EXPECT_EQ(owner.CountMessages(DB_UPGRADING_MSG), 1);
  TNNTPServerInfoArray Servers;
  ASSERT_TRUE(thread->GetServers(Servers));
  ASSERT_EQ(Servers.size(), 2);
  for (const TNNTPServerInfo& Server : Servers) EXPECT_EQ(Server.port, 119) << Server.host.toStdString();
  thread.reset();
  EXPECT_EQ(Cli(QStringLiteral("SELECT name FROM pragma_table_info('servers');")),
            QStringLiteral("id\nser_name\nser_date\nser_port\nser_username\nser_password"));

  // A table that already has one of the columns cannot take the upgrade: the open
  // fails and the table stays as it was.
  ASSERT_TRUE(QFile::remove(File()));
  ASSERT_TRUE(Cli(QStringLiteral("CREATE TABLE servers (id INTEGER PRIMARY KEY,ser_name TEXT UNIQUE,ser_date TEXT,"
                                 "ser_port INTEGER);"))
                  .isEmpty());
  owner.ClearStatuses();
  EXPECT_FALSE(Start());
  EXPECT_EQ(owner.StatusOf(DM_STATUS_NNTPDB_READY), 0);
  thread.reset();
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('servers');")), QStringLiteral("4"));
}

TEST_F(NNTPDBFileTest, ADamagedPageFailsTheCheckAndTheNextCallBringsTheFileBack) {
  ASSERT_TRUE(Start());
  ASSERT_GT(AddServer(QStringLiteral("news.example.test"), {QStringLiteral("test.one")}), 0);
  const int Group = GroupID(QStringLiteral("news.example.test"), QStringLiteral("test.one"));
  TNNTPHeaderInfoArray Headers;
  for (int I = 1; I <= 200; ++I) Headers.append(Header(I, QStringLiteral("Subject number %1 ").arg(I).repeated(8)));
  ASSERT_TRUE(thread->StoreHeaders(Group, Headers, 0, static_cast<int>(Headers.size()) - 1, 0));
  thread.reset();
  // The index's first page, as the sqlite3 tool names it, is overwritten with zeros.
  const qint64 Root = Cli(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='articles_idx';")).toLongLong();
  const qint64 PageSize = Cli(QStringLiteral("PRAGMA page_size;")).toLongLong();
  ASSERT_GT(Root, 1);
  {
    QFile Damaged(File());
    ASSERT_TRUE(Damaged.open(QIODevice::ReadWrite));
    ASSERT_TRUE(Damaged.seek((Root - 1) * PageSize));
    ASSERT_EQ(Damaged.write(QByteArray(PageSize, '\0')), PageSize);
  }

  ASSERT_TRUE(Start()) << "the open runs no check";
  TReplyWindow Window;
  win::PostThreadMessage(thread->ThreadID(), DB_FULL_CHECK_MSG, static_cast<win::WPARAM>(Window.Handle()), 0);
  EXPECT_EQ(Window.Await(DB_CHECK_DONE_MSG), 0);
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
  // The queries that leave the status alone refuse while it lasts.
  TDateTime Date = 0;
  EXPECT_FALSE(thread->GetServerDate(QStringLiteral("news.example.test"), Date));
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
  // The first restoring call is refused and sets the thread idle again ...
  EXPECT_EQ(thread->MaxArticleNumber(Group), 0);
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
  // ... so the calls after it work on the file as it is (the tables beside the
  // damaged index).
  EXPECT_TRUE(thread->GetServerDate(QStringLiteral("news.example.test"), Date));
  EXPECT_TRUE(thread->SetNewsgroupDate(Group, Date));
  EXPECT_EQ(thread->GetNewsgroupDate(Group), Date);
  EXPECT_GT(thread->GetFolderID(NNTP_FOLDER_TRASH), 0);
}

TEST_F(NNTPDBTest, TheNewsgroupSettingsRequestsReplyToTheStagedControlAndTimeTheCheckJob) {
  ASSERT_GT(AddServer(QStringLiteral("news.example.test"), {QStringLiteral("test.one")}), 0);
  const int Group = GroupID(QStringLiteral("news.example.test"), QStringLiteral("test.one"));
  TReplyWindow Window;
  TReplyControl Control(Window);
  thread->SetWinControl(&Control);

  // A new newsgroup: no colour (read back as its low 24 bits), no interval, balloon.
  win::PostThreadMessage(thread->ThreadID(), NNTPDB_GET_NEWSGROUP_MSG, 0, Group);
  TRecordedMessage Reply = Window.AwaitMessage(NNTPDB_NEWSGROUP_DONE_MSG);
  EXPECT_EQ(Reply.LParam, 1);
  EXPECT_EQ(static_cast<quint32>(Reply.WParam), NewsgroupSettingsWord(0xFFFFFF, 0, 1));

  struct TCase {
    int Interval;
    quint32 JobInterval;
  };
  for (const TCase& Case : {TCase{63, 3780000}, TCase{0, 0}}) {
    SCOPED_TRACE(Case.Interval);
    const quint32 Word = NewsgroupSettingsWord(0x123456, Case.Interval, 2);
    win::PostThreadMessage(thread->ThreadID(), NNTPDB_SET_NEWSGROUP_MSG, Word, Group);
    EXPECT_EQ(Window.Await(NNTPDB_NEWSGROUP_SAVED_MSG), 1);
    ASSERT_FALSE(owner.Jobs().empty());
    const TEmailDBTestOwner::TJob Job = owner.Jobs().back();
    EXPECT_EQ(Job.ID, Group);
    EXPECT_EQ(Job.Interval, Case.JobInterval);
    EXPECT_EQ(Job.Type, JOB_TYPE_NNTP);
    win::PostThreadMessage(thread->ThreadID(), NNTPDB_GET_NEWSGROUP_MSG, 0, Group);
    EXPECT_EQ(static_cast<quint32>(Window.Await(NNTPDB_NEWSGROUP_DONE_MSG)), Word);
  }

  // An unknown newsgroup: 0 and 0, and no job. Once the control has lost its
  // window the handle it had when it was staged still gets the reply.
  Control.Allocated = false;
  const std::size_t Jobs = owner.Jobs().size();
  win::PostThreadMessage(thread->ThreadID(), NNTPDB_GET_NEWSGROUP_MSG, 0, 999);
  Reply = Window.AwaitMessage(NNTPDB_NEWSGROUP_DONE_MSG);
  EXPECT_EQ(Reply.Msg, NNTPDB_NEWSGROUP_DONE_MSG);
  EXPECT_EQ(Reply.WParam, 0u);
  EXPECT_EQ(Reply.LParam, 0);
  win::PostThreadMessage(thread->ThreadID(), NNTPDB_SET_NEWSGROUP_MSG, NewsgroupSettingsWord(1, 5, 0), -3);
  EXPECT_EQ(Window.Await(NNTPDB_NEWSGROUP_SAVED_MSG), 0);
  EXPECT_EQ(owner.Jobs().size(), Jobs);
}

TEST_F(NNTPDBTest, AControlFreedBeforeItsReplyIsNeverReachedAndItsWindowGetsTheReply) {
  ASSERT_GT(AddServer(QStringLiteral("news.example.test"), {QStringLiteral("test.one")}), 0);
  const int Group = GroupID(QStringLiteral("news.example.test"), QStringLiteral("test.one"));
  // Counts every question put to it, so a thread that still asks the control
  // after staging shows even where a freed one would not crash.
  class TCountingControl final : public TReplyControl {
   public:
    TCountingControl(const TReplyWindow& aWindow, std::atomic<int>& aAsked)
        : TReplyControl(aWindow), FAsked(aAsked) {}
    bool HandleAllocated() const override {
      ++FAsked;
      return TReplyControl::HandleAllocated();
    }
    win::HWND Handle() const override {
      ++FAsked;
      return TReplyControl::Handle();
    }

   private:
    std::atomic<int>& FAsked;
  };
  TReplyWindow Window;
  std::atomic<int> Asked{0};
  auto Control = std::make_unique<TCountingControl>(Window, Asked);
  thread->SetWinControl(Control.get());
  const int AskedWhenStaged = Asked.load();
  // The editor closes before the answer: the control goes, its window stays.
  Control.reset();
  win::PostThreadMessage(thread->ThreadID(), NNTPDB_GET_NEWSGROUP_MSG, 0, Group);
  EXPECT_EQ(Window.AwaitMessage(NNTPDB_NEWSGROUP_DONE_MSG).LParam, 1);
  win::PostThreadMessage(thread->ThreadID(), NNTPDB_SET_NEWSGROUP_MSG, NewsgroupSettingsWord(0x123456, 15, 0), Group);
  EXPECT_EQ(Window.Await(NNTPDB_NEWSGROUP_SAVED_MSG), 1);
  EXPECT_EQ(Asked.load(), AskedWhenStaged);
}

TEST_F(NNTPDBTest, TheCheckJobsAreRegisteredForSubscribedNewsgroupsWithAnInterval) {
  ASSERT_GT(AddServer(QStringLiteral("news.example.test"),
                      {QStringLiteral("test.a"), QStringLiteral("test.b"), QStringLiteral("test.c")}),
            0);
  const int A = GroupID(QStringLiteral("news.example.test"), QStringLiteral("test.a"));
  const int B = GroupID(QStringLiteral("news.example.test"), QStringLiteral("test.b"));
  ASSERT_TRUE(thread->SetNewsgroupSubscribed(A, true, false));
  ASSERT_TRUE(thread->SetNewsgroupSubscribed(B, true, false));
  ASSERT_TRUE(Cli(QStringLiteral("UPDATE newsgroups SET ng_update = 10 WHERE id IN (%1, %2);").arg(A).arg(
                      GroupID(QStringLiteral("news.example.test"), QStringLiteral("test.c"))))
                  .isEmpty());
  TReplyWindow Window;
  win::PostThreadMessage(thread->ThreadID(), DB_ADD_JOBS_MSG, 0, 0);
  // The queue serves in order: the check's reply comes after the jobs.
  win::PostThreadMessage(thread->ThreadID(), DB_QUICK_CHECK_MSG, static_cast<win::WPARAM>(Window.Handle()), 0);
  EXPECT_EQ(Window.Await(DB_CHECK_DONE_MSG), 1);
  const auto Jobs = owner.Jobs();
  ASSERT_EQ(Jobs.size(), 1u) << "B has no interval, C is not subscribed";
  EXPECT_EQ(Jobs[0].ID, A);
  EXPECT_EQ(Jobs[0].Interval, 600000u);
}
