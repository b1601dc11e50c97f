// The threads of the service object and the start-up handshake, with test threads
// that report from their own threads.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "resources/downloads/uFileDownloaderManagerOwner.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uStartUpFailure.h"
#include "storage/core/uDatabaseOwner.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/settings/uUserAgentList.h"

namespace {

// Takes the service object from AfterCreation to running, failed or stopped and checks what its
// owner's window is told on the way. The test threads report their ready bits and leave their
// creation, messages and release in the shared TThreadLog, while ReportMainModuleBits supplies the
// remaining bits. Start-up completes when both sets are in, and a failure ends it. Messages are
// handled while the test's own loop runs, so waits go through RunUntil, with kPatience as the
// usual limit in milliseconds. The last tests run the program's own threads against real files.
constexpr win::DWORD kPatience = 10000;

class DownloadManagerStartUp : public testing::Test {
 protected:
  // Lets what the threads posted reach the windows.
  static void Settle() {
    // The condition never holds, so the loop runs for the full 100 ms. That suits checks that
    // something did not arrive, where there is no event to wait for.
    win::RunUntil([] { return false; }, 100);
  }

  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
  std::shared_ptr<TThreadLog> FLog = std::make_shared<TThreadLog>();
};

// The expected creation order is read from the table itself, so a new row needs no change here.
std::vector<TManagedThread> TableOrder() {
  std::vector<TManagedThread> Result;
  for (const TManagedThreadRow& Row : kManagedThreads) Result.push_back(Row.Thread);
  return Result;
}

TEST_F(DownloadManagerStartUp, ThreadsStartInTableOrderAndTheFullMaskCompletesStartUp) {
  TDownloadManager Manager(&FOwner);
  UseTestThreads(Manager, FLog);
  EXPECT_EQ(Manager.Status(), DM_STATUS_STARTING);
  Manager.AfterCreation();
  EXPECT_EQ(FLog->CreatedOrder(), TableOrder());
  for (const TManagedThreadRow& Row : kManagedThreads) EXPECT_NE(Manager.ThreadID(Row.Thread), 0u) << Row.Field;

  ASSERT_TRUE(win::RunUntil([&] { return FLog->Reported.load() == ReportingRowCount(); }, kPatience));
  // All threads have reported, but the main module's bits are still missing. Settling first gives
  // a premature ready message the time to show up.
  Settle();
  EXPECT_EQ(FOwner.Window.CountOf(DM_READY_MSG), 0);
  ReportMainModuleBits(Manager);
  ASSERT_TRUE(win::RunUntil([&] { return FOwner.Window.CountOf(DM_READY_MSG) > 0; }, kPatience));
  Settle();

  const std::vector<TRecordedMessage> Progress = FOwner.Window.MessagesOf(DM_INIT_PROGRESS_MSG);
  // One message for each bit: the mask starts at 0 and each step below adds exactly one bit, so 23
  // steps mean that DM_STATUS_ALL_READY has 23 bits set.
  ASSERT_EQ(Progress.size(), 23u);
  win::WPARAM Previous = 0;
  for (const TRecordedMessage& Message : Progress) {
    // No earlier bit may get lost, and the next check allows one new bit at a time: 0x5 may be
    // followed by 0x7, but not by 0x6 or 0xF.
    EXPECT_EQ(Message.WParam & Previous, Previous) << "the mask only grows";
    EXPECT_EQ(std::popcount(Message.WParam), std::popcount(Previous) + 1);
    Previous = Message.WParam;
  }
  EXPECT_EQ(Previous, DM_STATUS_ALL_READY);
  EXPECT_EQ(FOwner.Window.CountOf(DM_READY_MSG), 1);
  EXPECT_EQ(FOwner.Window.CountOf(DM_INIT_FAILED_MSG), 0);
  // Ready must come after the last progress message, so the owner never sees progress once it has
  // been told that the start is over.
  EXPECT_EQ(FOwner.Window.Messages().back().Msg, DM_READY_MSG);
  EXPECT_EQ(Manager.Status(), DM_STATUS_RUNNING);
  // The completion asks the settings database thread for its start-up jobs.
  EXPECT_EQ(FLog->ReceivedBy(TManagedThread::SettingsDB), std::vector<win::UINT>{DB_ADD_JOBS_MSG});

  Manager.StopAllThreads();
  // The release follows kThreadFreeOrder, a list separate from the table that sets the order of
  // creation.
  EXPECT_EQ(FLog->FreedOrder(), std::vector<TManagedThread>(kThreadFreeOrder.begin(), kThreadFreeOrder.end()));
  for (const TManagedThreadRow& Row : kManagedThreads) EXPECT_EQ(Manager.ThreadID(Row.Thread), 0u) << Row.Field;
  // After the stop ThreadID gives 0, and posting to 0 must be refused, not reported as delivered.
  EXPECT_FALSE(Manager.PostThreadMsg(Manager.ThreadID(TManagedThread::SettingsDB), DB_ADD_JOBS_MSG, 0, 0));
}

TEST_F(DownloadManagerStartUp, RepeatedAndLateReportsChangeNothing) {
  // The rows not built yet report at once; the timer is a real one.
  TDownloadManager Manager(&FOwner);
  Manager.AfterCreation();
  EXPECT_NE(Manager.ThreadID(TManagedThread::Timer), 0u);
  const unsigned ThreadBits = Manager.InitializedThreads();
  // Reports a thread's bit a second time: the mask must stay as it was.
  Manager.NextStatus(0x10, true);
  EXPECT_EQ(Manager.InitializedThreads(), ThreadBits);

  ReportMainModuleBits(Manager);
  ASSERT_TRUE(win::RunUntil([&] { return FOwner.Window.CountOf(DM_READY_MSG) > 0; }, kPatience));
  EXPECT_EQ(Manager.Status(), DM_STATUS_RUNNING);

  // Taken once the service is running, so that any progress message sent by the late reports below
  // would raise the count.
  const int ProgressSeen = FOwner.Window.CountOf(DM_INIT_PROGRESS_MSG);
  // A failure reported after the start has completed must neither turn the running state into a
  // failed one nor send the failure message.
  Manager.NextStatus(0x400, false);
  Manager.NextStatus(0x400, true);
  // Repeats the message for a completed start-up; a second ready message to the owner would make
  // the last count 2.
  Manager.SendDMMessage(DM_STARTUP_DONE_MSG, 0, 0);
  Settle();
  EXPECT_EQ(Manager.Status(), DM_STATUS_RUNNING);
  EXPECT_EQ(FOwner.Window.CountOf(DM_INIT_PROGRESS_MSG), ProgressSeen);
  EXPECT_EQ(FOwner.Window.CountOf(DM_INIT_FAILED_MSG), 0);
  EXPECT_EQ(FOwner.Window.CountOf(DM_READY_MSG), 1);

  Manager.StopAllThreads();
  EXPECT_EQ(Manager.ThreadID(TManagedThread::Timer), 0u);
}

// One way for a single thread to fail; the other rows of the table behave normally.
struct TFailingRow {
  const char* Name;
  TManagedThread Row;
  TTestThreadBehaviour Behaviour;
};

TEST_F(DownloadManagerStartUp, AFailingThreadEndsStartUpWithOneFailureNamingItsFile) {
  const TFailingRow Rows[] = {
      {"plain starter, construction fails", TManagedThread::CacheDB, {.FailConstruction = true}},
      {"guarded starter, construction fails", TManagedThread::ContactsDB, {.FailConstruction = true}},
      {"starter with priority, construction fails", TManagedThread::WebDB, {.FailConstruction = true}},
      {"thread reports a failure", TManagedThread::FeedsDB, {.ReportFailure = true}},
      {"thread throws before it reports", TManagedThread::CookiesDB, {.ThrowBeforeReport = true}},
      {"thread returns before it reports", TManagedThread::SettingsDB, {.ReturnBeforeReport = true}},
  };
  for (const TFailingRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // Owner, log and manager are new for each row, so the counts below belong to one failure. The
    // manager is declared last and therefore destroyed first, while the owner's window still
    // exists.
    TMainModuleDouble Owner;
    auto Log = std::make_shared<TThreadLog>();
    TDownloadManager Manager(&Owner);
    UseTestThreads(Manager, Log, Row.Row, Row.Behaviour);
    Manager.AfterCreation();
    // Tells whether the failing thread sends no report of its own. A thread that reports a failure
    // still counts as a reporter, so only the silent kinds lower the expected number by one.
    const bool Silent =
        Row.Behaviour.FailConstruction || Row.Behaviour.ThrowBeforeReport || Row.Behaviour.ReturnBeforeReport;
    const int Reporters = ReportingRowCount() - (Silent ? 1 : 0);
    ASSERT_TRUE(win::RunUntil([&] { return Log->Reported.load() == Reporters; }, kPatience));
    // The main module's bits are sent even though the start has failed, to show that they bring
    // neither progress nor a ready message afterwards.
    ReportMainModuleBits(Manager);
    Settle();

    const std::vector<TRecordedMessage> Failures = Owner.Window.MessagesOf(DM_INIT_FAILED_MSG);
    ASSERT_EQ(Failures.size(), 1u);
    // The failure message carries the ready bit of the row that failed, and the same bit leads
    // StartUpFailureMessage to the text that ends with that row's database file.
    const unsigned Bit = ManagedThreadRow(Row.Row).ReadyBit;
    EXPECT_EQ(Failures[0].WParam, Bit);
    EXPECT_TRUE(StartUpFailureMessage(Bit).Text.endsWith(QString::fromLatin1(ManagedThreadRow(Row.Row).DatabaseFile)));
    EXPECT_EQ(Owner.Window.CountOf(DM_READY_MSG), 0);
    EXPECT_EQ(Owner.Window.Messages().back().Msg, DM_INIT_FAILED_MSG) << "no progress after the failure";
    EXPECT_EQ(Manager.Status(), DM_STATUS_FAILED);
    // Checked for failed construction only: in the other cases a thread did exist, and this test
    // makes no claim about its identifier.
    if (Row.Behaviour.FailConstruction) {
      EXPECT_EQ(Manager.ThreadID(Row.Row), 0u);
    }
  }
}

// Closing the program while it starts stops threads that have not reported yet:
// that is no failure to tell the user about.
TEST_F(DownloadManagerStartUp, StoppingAThreadThatHasNotReportedIsNoFailure) {
  TDownloadManager Manager(&FOwner);
  // One thread stays silent for good, so the wait below expects one report fewer than usual.
  UseTestThreads(Manager, FLog, TManagedThread::CacheDB, {.NeverReport = true});
  Manager.AfterCreation();
  ASSERT_TRUE(win::RunUntil([&] { return FLog->Reported.load() == ReportingRowCount() - 1; }, kPatience));
  Manager.StopAllThreads();
  Settle();
  EXPECT_EQ(FOwner.Window.CountOf(DM_INIT_FAILED_MSG), 0);
  // The stop leaves the status where it was: start-up has neither completed nor failed.
  EXPECT_EQ(Manager.Status(), DM_STATUS_STARTING);
}

TEST_F(DownloadManagerStartUp, StartingAgainCreatesNothing) {
  TDownloadManager Manager(&FOwner);
  UseTestThreads(Manager, FLog);
  Manager.AfterCreation();
  std::vector<win::DWORD> IDs;
  for (const TManagedThreadRow& Row : kManagedThreads) IDs.push_back(Manager.ThreadID(Row.Thread));
  // AfterCreation has already started every row. A second start must leave both the number of
  // created threads and each identifier unchanged, which shows that no running thread was
  // replaced.
  Manager.StartAllThreads();
  EXPECT_EQ(FLog->CreatedOrder().size(), kManagedThreads.size());
  for (std::size_t I = 0; I < kManagedThreads.size(); ++I)
    EXPECT_EQ(Manager.ThreadID(kManagedThreads[I].Thread), IDs[I]);
}

TEST_F(DownloadManagerStartUp, StoppingEndsEveryThreadWithinTheWait) {
  TDownloadManager Manager(&FOwner);
  UseTestThreads(Manager, FLog);
  Manager.AfterCreation();
  ASSERT_TRUE(win::RunUntil([&] { return FLog->Reported.load() == ReportingRowCount(); }, kPatience));
  QElapsedTimer Clock;
  Clock.start();
  Manager.StopAllThreads();
  EXPECT_LT(Clock.elapsed(), 3000) << "threads that answer WM_QUIT need no time-out";
  EXPECT_EQ(FLog->FreedOrder().size(), kManagedThreads.size());

  // A second stop finds nothing left to end: it returns quickly, and the list of freed threads
  // does not grow.
  Clock.restart();
  Manager.StopAllThreads();
  EXPECT_LT(Clock.elapsed(), 1000);
  EXPECT_EQ(FLog->FreedOrder().size(), kManagedThreads.size());
}

TEST_F(DownloadManagerStartUp, AThreadThatOutlivesTheWaitIsStillWaitedForWhenFreed) {
  // Longer than the joint wait of 3,000 ms, so this thread is still running when that wait gives
  // up.
  constexpr win::DWORD kLinger = 4500;
  TDownloadManager Manager(&FOwner);
  UseTestThreads(Manager, FLog, TManagedThread::NNTPDB, {.LingerAfterQuitMs = kLinger});
  Manager.AfterCreation();
  ASSERT_TRUE(win::RunUntil([&] { return FLog->Reported.load() == ReportingRowCount(); }, kPatience));
  // Read from the same clock as FirstFreedAtMs(), since the two values are subtracted below.
  const qint64 Start = SteadyNowMs();
  Manager.StopAllThreads();
  const qint64 Elapsed = SteadyNowMs() - Start;
  // StopAllThreads may not return before the late thread has ended, so it takes at least the 4,500
  // ms less 5 ms of tolerance. The upper bound of 13,500 ms still catches a stop that hangs.
  EXPECT_GE(Elapsed, kLinger - 5);
  EXPECT_LT(Elapsed, 3 * kLinger);
  // The joint wait gave up after 3,000 ms: the first thread was freed then, while
  // the late one still ran.
  const qint64 FirstFreed = FLog->FirstFreedAtMs() - Start;
  EXPECT_GE(FirstFreed, 3000 - 5);
  EXPECT_LT(FirstFreed, kLinger);
  // Every thread is freed in the same order, the late one included.
  EXPECT_EQ(FLog->FreedOrder(), std::vector<TManagedThread>(kThreadFreeOrder.begin(), kThreadFreeOrder.end()));
}

// A request function of the service object with the one thread and the one message it must lead
// to.
struct TJobRequestRow {
  const char* Name;
  void (TDownloadManager::*Request)();
  TManagedThread Thread;
  win::UINT Msg;
};

TEST_F(DownloadManagerStartUp, JobRequestsReachTheirDatabaseThreads) {
  const TJobRequestRow Rows[] = {
      {"safe browsing", &TDownloadManager::AddSafeBrowsingJobs, TManagedThread::SettingsDB,
       SETTINGSDB_ADD_SAFE_BROWSING_JOB_MSG},
      {"phishing list", &TDownloadManager::AddPhishTankUpdateJob, TManagedThread::PhishTankDB,
       DB_ADD_JOBS_MSG},
      {"e-mail", &TDownloadManager::AddEmailUpdateJob, TManagedThread::EmailDB, DB_ADD_JOBS_MSG},
      {"feeds", &TDownloadManager::AddFeedsUpdateJob, TManagedThread::FeedsDB, DB_ADD_JOBS_MSG},
      {"newsgroups", &TDownloadManager::AddNNTPUpdateJob, TManagedThread::NNTPDB, DB_ADD_JOBS_MSG},
  };
  TDownloadManager Manager(&FOwner);
  // These early requests must not be kept for later: each thread is expected to receive exactly
  // one message below, and a stored request would make it two.
  for (const TJobRequestRow& Row : Rows) (Manager.*Row.Request)();  // no threads yet: nothing to reach
  UseTestThreads(Manager, FLog);
  Manager.AfterCreation();
  // ReportMainModuleBits is left out on purpose of the check: a completed start-up posts
  // DB_ADD_JOBS_MSG to the settings thread, which would add a second message to the safe browsing
  // row.
  ASSERT_TRUE(win::RunUntil([&] { return FLog->Reported.load() == ReportingRowCount(); }, kPatience));
  for (const TJobRequestRow& Row : Rows) {
    (Manager.*Row.Request)();
    ASSERT_TRUE(win::RunUntil([&] { return !FLog->ReceivedBy(Row.Thread).empty(); }, kPatience)) << Row.Name;
    EXPECT_EQ(FLog->ReceivedBy(Row.Thread), std::vector<win::UINT>{Row.Msg}) << Row.Name;
  }
}

}  // namespace

namespace {

// The text colours of a style of the user's own come from the owner; with the
// system's look (or without styles) they stay 0.
TEST_F(DownloadManagerStartUp, TheStylesTextColoursAreTakenOnlyForAStyleOfTheUsersOwn) {
  // The dialog service is shared by the whole process, so it is kept here and put back at the end
  // for the tests that follow.
  const std::shared_ptr<IDialogService> Previous = DialogService();
  for (const bool Styles : {false, true}) {
    auto Screen = std::make_shared<TTestDialogService>();
    Screen->Styles = Styles;
    Screen->StyleName = QStringLiteral("Onyx Blue");
    SetDialogService(Screen);
    // Four different values, so a colour that ends up in the wrong place is noticed.
    FOwner.Colors = TStyleTextColors{0x112233, 0x445566, 0x778899, 0xAABBCC};
    TDownloadManager Manager(&FOwner);
    UseTestThreads(Manager, FLog);
    Manager.AfterCreation();
    // With styles off DefaultStyle() is true and the colours stay 0; with "Onyx Blue" it is false
    // and they come from the owner. The last check of the loop ties DefaultStyle() to Styles, so
    // this cannot be false in both rounds unnoticed.
    const bool Taken = Styles && !Manager.DefaultStyle();
    EXPECT_EQ(Manager.DefaultInputColor(), Taken ? 0x112233u : 0u) << Styles;
    EXPECT_EQ(Manager.DefaultComboBoxColor(), Taken ? 0x445566u : 0u) << Styles;
    EXPECT_EQ(Manager.DefaultMemoColor(), Taken ? 0x778899u : 0u) << Styles;
    EXPECT_EQ(Manager.DefaultButtonColor(), Taken ? 0xAABBCCu : 0u) << Styles;
    EXPECT_EQ(Manager.DefaultStyle(), !Styles);
  }
  SetDialogService(Previous);
}

}  // namespace

// The program's own threads on the settings and download-list rows: their bits
// come from the threads, the lists the user changes go to settings.db and come
// back at the next start, and downloads run on the download list's thread.
class DownloadManagerOwnThreads : public DownloadManagerStartUp {
 protected:
  // Starts every row with the program's own threads; true once running.
  bool Start(TDownloadManager& aManager, TMainModuleDouble& aOwner) {
    aManager.AfterCreation();
    ReportMainModuleBits(aManager);
    // Either message ends the wait, so true means only that start-up is over. Callers look at
    // Status() or at the failure message next. aOwner must be the owner aManager was built with.
    return win::RunUntil(
        [&] { return aOwner.Window.CountOf(DM_READY_MSG) + aOwner.Window.CountOf(DM_INIT_FAILED_MSG) > 0; },
        kPatience * 2);
  }
};

TEST_F(DownloadManagerOwnThreads, TheSettingsAndDownloadListThreadsReportThemselvesAndServeTheirLists) {
  // Makes sure that these two rows run the program's own threads; otherwise the rest would prove
  // nothing about them.
  for (TManagedThread Row : {TManagedThread::SettingsDB, TManagedThread::FileDownloaderManager})
    EXPECT_FALSE(ManagedThreadRow(Row).StandIn) << ManagedThreadRow(Row).Field;
  const QString Agent = QStringLiteral("Agent/1.0");
  {
    // The first run lives in its own block: it has to be gone before the second manager opens the
    // same data folder, and whatever the second one knows must then come from the files.
    TMainModuleDouble Owner;
    TDownloadManager Manager(&Owner);
    ASSERT_TRUE(Start(Manager, Owner));
    ASSERT_EQ(Manager.Status(), DM_STATUS_RUNNING);
    // A host blocked from a page goes through settings.db: stored, reloaded and
    // handed back as the whole set.
    ASSERT_TRUE(Manager.AddNewAdBlockHosts(QStringLiteral("https://Ads.Example.test/x.js")));
    // The block takes effect after a round trip through the database thread, so it is waited for
    // and not checked at once.
    ASSERT_TRUE(win::RunUntil([&] { return !Manager.CheckAdBlocker(QStringLiteral("http://ads.example.test/")); },
                              kPatience));
    ASSERT_TRUE(Manager.CopyCookieAllowHostsFromList({QStringLiteral("shop.test")}));
    Manager.SaveCookieAllowHosts();
    TUserAgentList Rules;
    auto Rule = std::make_unique<TUserAgentItem>();
    Rule->domain = QStringLiteral("custom.test");
    Rule->uatype = 1;
    Rule->text = Agent;
    // The list takes over the item, so the unique pointer has to give it up here.
    Rules.Add(Rule.release());
    ASSERT_TRUE(Manager.SaveUserAgentsList(Rules));
    ASSERT_TRUE(Manager.CopyStartupPagesFromList({QStringLiteral("https://start.test/")}));
    Manager.SaveStartupPages();
    // The saves run on the database thread; a request behind them that answers
    // tells when they are done.
    ASSERT_TRUE(Manager.Settings_GetLanguages(Owner.Window.Handle()));
    ASSERT_GE(Owner.Window.Await(SETTINGSDB_LANGUAGES_LOADED_MSG, kPatience), 0);
  }

  // The second start on the same folders; the checks that follow read the lists as they were
  // loaded from settings.db.
  TMainModuleDouble Owner;
  TDownloadManager Manager(&Owner);
  ASSERT_TRUE(Start(Manager, Owner));
  ASSERT_EQ(Manager.Status(), DM_STATUS_RUNNING);
  EXPECT_FALSE(Manager.CheckAdBlocker(QStringLiteral("https://ads.example.test/")));
  EXPECT_TRUE(Manager.CheckAdBlocker(QStringLiteral("https://example.test/")));
  EXPECT_TRUE(Manager.CheckCookieAllowed(QStringLiteral("www.shop.test")));
  int Type = -1;
  QString Text;
  EXPECT_TRUE(Manager.CheckUserAgentDomain(QStringLiteral("https://www.custom.test/"), Type, Text));
  EXPECT_EQ(Text, Agent);
  ASSERT_EQ(Manager.StartupPageCount(), 1);

  // The download list's thread takes a download and keeps its row.
  QTemporaryDir Downloads;
  ASSERT_TRUE(Downloads.isValid());
  // Set before the download is queued, so that the file lands in the temporary folder.
  Manager.SetDownloadsDir(Downloads.path());
  Manager.DownloaderList_AddPendingDownload(QStringLiteral("note.txt"), QStringLiteral("data:,saved"), false, 0);
  TDownloaderThreadInfo Row;
  // The row may not exist yet, so both its presence and its status are part of the condition. The
  // file is opened only after the row is finished, when its content is complete.
  ASSERT_TRUE(win::RunUntil(
      [&] { return Manager.FileDownloader_GetItem(0, Row) && Row.Status == DOWNLOAD_ROW_FINISHED; }, kPatience));
  QFile Saved(Downloads.path() + QStringLiteral("/note.txt"));
  ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(Saved.readAll(), QByteArray("saved"));
}

TEST_F(DownloadManagerOwnThreads, ASettingsFileThatCannotBeOpenedFailsTheStartUpWithItsBit) {
  // A folder where the file should be: the thread's own report fails the start.
  ASSERT_TRUE(QDir().mkpath(FFolders.DataFolder() + QStringLiteral("settings.db")));
  TDownloadManager Manager(&FOwner);
  // Start() returns true here as well, because the failure message also ends its wait.
  ASSERT_TRUE(Start(Manager, FOwner));
  const std::vector<TRecordedMessage> Failures = FOwner.Window.MessagesOf(DM_INIT_FAILED_MSG);
  ASSERT_EQ(Failures.size(), 1u);
  // The bit in the message is the settings database's own, which tells the owner which part could
  // not start.
  EXPECT_EQ(Failures[0].WParam, DM_STATUS_SETTINGSDB_READY);
  EXPECT_EQ(Manager.Status(), DM_STATUS_FAILED);
}
