// The database functions against the real cache, cookies and web database
// threads, on files in a temporary data folder, with the sqlite3 command as the
// outside reader (and the outside hand that damages a file).
#include <gtest/gtest.h>

#include <QFile>
#include <atomic>
#include <thread>
#include <vector>

#include "ManagerTestDoubles.h"
#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "service/manager/uCacheClearSchedule.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uBrowserCookie.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uDatabaseThread.h"

using namespace Qt::StringLiterals;

namespace {

using enum TManagedThread;

// An upper bound in milliseconds, not a delay. A wait that runs into it fails the check it belongs
// to.
constexpr win::DWORD kPatience = 10000;

// Joined without a separator, so the folder has to end in one.
QString CacheFile() { return GetAppDataFolder() + u"cache.db"_s; }

// Reads and writes through a separate sqlite3 process, so a test sees what is in the file and not
// what a database thread holds. The output is trimmed because the command ends its lines with a
// newline; numbers come back as text, such as "2". Statements without a result use it too and drop
// the return value.
QString Scalar(const QString& aFile, const QString& aSQL) {
  return QString::fromUtf8(SQLiteCli(aFile, aSQL)).trimmed();
}

// Each test makes its own TDownloadManager on FOwner and starts just the rows it needs. Requests
// carry the handle of FReply, and the test awaits the answer there before it copies results out of
// the manager.
class DatabaseFacadeThreads : public testing::Test {
 protected:
  // Starts the rows' own threads and waits until each reported its bit.
  void Start(TDownloadManager& aManager, std::initializer_list<TManagedThread> aRows) {
    unsigned Bits = 0;
    for (TManagedThread Row : aRows) {
      aManager.StartThread(Row);
      Bits |= ManagedThreadRow(Row).ReadyBit;
    }
    // The masked value is compared with Bits, not with zero: when two rows are started, the first
    // one to report must not end the wait. Bits of other rows are ignored.
    ASSERT_TRUE(win::RunUntil([&] { return (aManager.InitializedThreads() & Bits) == Bits; }, kPatience));
  }
  // The addresses of the stored history, sorted; a selection that finds no row
  // answers 0.
  QStringList History(TDownloadManager& aManager) {
    // The request only starts the selection. The rows may be copied once the answer has arrived,
    // so the copy has to stay below the Await().
    EXPECT_TRUE(aManager.History_SelectAllHistory(FReply.Handle()));
    const int Answer = FReply.Await(DB_HISTORY_SELECTED_MSG, kPatience);
    THistoryData Data;
    (void)aManager.History_CopyToData(Data);
    // The answer has to agree with the rows copied: 1 when there is at least one address, 0 when
    // there is none. A test that expects an empty history thereby checks the 0 as well.
    EXPECT_EQ(Answer, Data.URISL.isEmpty() ? 0 : 1);
    // Sorting frees the tests from the order in which the selection returns its rows.
    Data.URISL.sort();
    return Data.URISL;
  }

  // Declared first, so it is built before the owner and the reply window and destroyed after them.
  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
  TReplyWindow FReply;
};

}  // namespace

TEST_F(DatabaseFacadeThreads, HistoryAndCacheOnATemporaryCacheDb) {
  TDownloadManager M(&FOwner);
  M.SetMaxHistoryLongevity(11);  // a month
  Start(M, {CacheDB});
  const win::HWND W = FReply.Handle();
  ASSERT_TRUE(M.History_InsertHistoryItem(u"https://a.test/"_s, u"A"_s, NowUTC(), 1.0, 2.0));
  ASSERT_TRUE(M.History_InsertHistoryItem(u"https://b.test/"_s, u"B"_s, NowUTC(), 1.0, 3.0));
  // The selection follows the inserts without a wait, so both rows have to be stored by the time
  // it is answered.
  EXPECT_EQ(History(M), (QStringList{u"https://a.test/"_s, u"https://b.test/"_s}));
  THistoryData Copied;
  ASSERT_TRUE(M.History_CopyToData(Copied)) << "a second copy reads the same rows";
  EXPECT_EQ(Copied.TitleSL.size(), 2);

  // The rows come from outside, with two different hashes. The count below proves they arrived, so
  // that the later count of 0 can only be the work of the deletion.
  Scalar(CacheFile(), u"INSERT INTO cache(rsc_urihash, rsc_datastream) VALUES (1, x'00'), (2, x'01');"_s);
  ASSERT_EQ(Scalar(CacheFile(), u"SELECT count(*) FROM cache;"_s), u"2"_s);
  EXPECT_TRUE(M.Cache_CheckSize());
  // Taken ahead of the request: the clearing has to move the stored date to this moment or later.
  const TDateTime Before = NowUTC();
  M.Cache_Delete(W);
  EXPECT_EQ(FReply.Await(DB_CACHE_CLEARED_MSG, kPatience), 1);
  EXPECT_EQ(Scalar(CacheFile(), u"SELECT count(*) FROM cache;"_s), u"0"_s);
  EXPECT_GE(M.AutomaticCacheClearDate(), Before);

  M.Cache_QuickCheck(W);
  EXPECT_EQ(FReply.Await(DB_CHECK_DONE_MSG, kPatience), 1);
  M.Cache_FullCheck(W);
  EXPECT_EQ(FReply.Await(DB_CHECK_DONE_MSG, kPatience), 1);

  // Both rows are seconds old and well within the month set above, so it takes the clear-all
  // argument to remove them.
  ASSERT_TRUE(M.History_DeleteOldHistoryItems(W, true));
  EXPECT_EQ(FReply.Await(DB_HISTORY_DELETED_MSG, kPatience), 1);
  EXPECT_TRUE(History(M).isEmpty()) << "clear-all ignores the longevity setting";
  THistoryData Empty;
  // After a selection without rows the copy reports false, which is why the History() helper
  // ignores its result and looks at the list.
  EXPECT_FALSE(M.History_CopyToData(Empty));

  M.StopAllThreads();
  // With the threads stopped, each request has to be turned down by its return value; no reply is
  // awaited for these calls.
  EXPECT_FALSE(M.History_InsertHistoryItem(u"https://c.test/"_s, u"C"_s, NowUTC(), 1.0, 4.0));
  EXPECT_FALSE(M.History_SelectAllHistory(W));
  EXPECT_FALSE(M.History_CopyToData(Empty));
  EXPECT_FALSE(M.History_DeleteOldHistoryItems(W, true));
  EXPECT_FALSE(M.Cache_CheckSize());
}

// A page of cache.db zeroed by the sqlite3 command (readfile, zeroblob, writefile):
// the check fails, the thread takes status 3, and the next check is refused.
TEST_F(DatabaseFacadeThreads, AnIntegrityCheckOfADamagedCacheDbFailsTheThread) {
  {
    // This manager serves only to have cache.db and its tables made. The block ends it before the
    // file is written to from outside.
    TDownloadManager First(&FOwner);
    Start(First, {CacheDB});
  }
  // Enough history rows for several pages, then the file's last page zeroed.
  Scalar(CacheFile(), u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                      "INSERT INTO history(his_uri, his_title, his_date, his_tabdate, his_uridate) "
                      "SELECT printf('https://h%d.test/%0200d', i, i), 'T', '2023-03-16 12:00:00', 1, i FROM n;"_s);
  const int PageSize = Scalar(CacheFile(), u"PRAGMA page_size;"_s).toInt();
  const int Pages = Scalar(CacheFile(), u"PRAGMA page_count;"_s).toInt();
  // Makes sure that the last page is far from the first, which holds the SQLite header; with that
  // one zeroed the file would not open as a database.
  ASSERT_GT(Pages, 5);
  // The last page starts after all the others. With 4096-byte pages and 30 of them this is 4096 *
  // 29 = 118784; the first 118784 bytes are kept, 4096 zero bytes follow, and the file is again
  // 122880 bytes long. The cast widens the product before it is computed.
  const qint64 Offset = static_cast<qint64>(PageSize) * (Pages - 1);
  const QString File = CacheFile();
  // Run on an in-memory database, so that the command does not have cache.db open as a database
  // while it overwrites it. The one arg(File) fills both places marked %1.
  Scalar(u":memory:"_s, u"SELECT writefile('%1', substr(readfile('%1'), 1, %2) || zeroblob(%3));"_s.arg(File)
                           .arg(Offset)
                           .arg(PageSize));
  // An unchanged size shows that the file was damaged and not cut short.
  ASSERT_EQ(QFile(File).size(), Offset + PageSize);
  // The outside reader has to see the damage first; otherwise a failed check below would prove
  // nothing.
  ASSERT_NE(Scalar(File, u"PRAGMA integrity_check;"_s), u"ok"_s);

  TDownloadManager M(&FOwner);
  // The thread still reports itself ready on the damaged file: it is the check that finds the
  // damage, not the start.
  Start(M, {CacheDB});
  const win::HWND W = FReply.Handle();
  M.Cache_FullCheck(W);
  EXPECT_EQ(FReply.Await(DB_CHECK_DONE_MSG, kPatience), 0);
  EXPECT_TRUE(M.ThreadsInfo().contains(u"Status: 'ERROR'"_s)) << M.ThreadsInfo().toStdString();
  // A refused check is answered too, with 0, so the window that asked is not left waiting.
  M.Cache_QuickCheck(W);
  EXPECT_EQ(FReply.Await(DB_CHECK_DONE_MSG, kPatience), 0) << "a failed database refuses further checks";
}

// The start-up completion with a daily clearing last done two days ago and a
// history kept for 24 hours: through the real cache thread the cache empties, the
// old history goes and the fresh stays.
TEST_F(DatabaseFacadeThreads, StartUpCompletionClearsTheCacheAndOldHistoryWhenDue) {
  {
    TDownloadManager First(&FOwner);
    Start(First, {CacheDB});
  }
  const TDateTime Now = NowUTC();
  // The dates go through DateTimeToDBText() to have the text form of the thread's own rows. Dates
  // count in days, so Now - 2 lies 48 hours back, beyond the 24 hours kept, while the row dated
  // Now is within them.
  Scalar(CacheFile(),
         u"INSERT INTO history(his_uri, his_title, his_date, his_tabdate, his_uridate) VALUES "
         "('https://old.test/', 'Old', '%1', 1, 1), ('https://new.test/', 'New', '%2', 1, 2);"
         "INSERT INTO cache(rsc_urihash, rsc_datastream) VALUES (1, x'00'), (2, x'01');"_s
             .arg(TDatabaseThread::DateTimeToDBText(Now - 2), TDatabaseThread::DateTimeToDBText(Now)));

  TDownloadManager M(&FOwner);
  M.SetMaxHistoryLongevity(2);
  M.SetAutomaticCacheClearInterval(CACHE_CLEAR_DAILY);
  // The longevity, interval and date have to be set before AfterCreation(), since the start-up
  // completion acts on them. Two days since the last clearing is more than the daily interval, so
  // one is due.
  M.SetAutomaticCacheClearDate(Now - 2);
  auto Log = std::make_shared<TThreadLog>();
  UseTestThreads(M, Log);
  // The empty factory gives the CacheDB row its real thread back, so it has to come after
  // UseTestThreads(). That row does not report to Log, hence the one row fewer in the wait below.
  M.SetThreadFactory(CacheDB, {});
  M.AfterCreation();
  ASSERT_TRUE(win::RunUntil([&] { return Log->Reported.load() == ReportingRowCount() - 1; }, kPatience));
  ReportMainModuleBits(M);
  ASSERT_TRUE(win::RunUntil([&] { return FOwner.Window.CountOf(DM_READY_MSG) > 0; }, kPatience));
  EXPECT_EQ(FOwner.Window.CountOf(DM_INIT_FAILED_MSG), 0);

  // Asked after the completion's requests, so answered after them.
  EXPECT_EQ(History(M), QStringList{u"https://new.test/"_s});
  EXPECT_EQ(Scalar(CacheFile(), u"SELECT count(*) FROM cache;"_s), u"0"_s);
  EXPECT_GE(M.AutomaticCacheClearDate(), Now);
}

TEST_F(DatabaseFacadeThreads, WebLoginsThroughTheWebThread) {
  TDownloadManager M(&FOwner);
  const win::HWND W = FReply.Handle();
  // Without a thread the calls that return a request number give -1, and the others give false.
  EXPECT_EQ(M.Web_SelectHost(u"www.test"_s, 443, u"realm"_s, W), -1) << "no thread yet";
  EXPECT_FALSE(M.Web_DeleteAllHosts(W));
  THostData Host;
  EXPECT_FALSE(M.Web_CopySelectHostResults(1, Host));

  Start(M, {WebDB});
  // The returned number identifies the request. The reply brings it back in LParam, with success
  // in WParam, so a caller can match answers to requests.
  const int Insert = M.Web_InsertHost(u"www.test"_s, 443, u"realm"_s, 1, W);
  ASSERT_GT(Insert, 0);
  TRecordedMessage Reply = FReply.AwaitMessage(WEBDB_INSERT_HOST_DONE_MSG, kPatience);
  EXPECT_EQ(Reply.WParam, 1u);
  EXPECT_EQ(Reply.LParam, Insert);

  const int Select = M.Web_SelectHost(u"www.test"_s, 443, u"realm"_s, W);
  // Request numbers rise from one request to the next, across inserts and selections.
  ASSERT_GT(Select, Insert);
  Reply = FReply.AwaitMessage(WEBDB_SELECT_HOST_DONE_MSG, kPatience);
  EXPECT_EQ(Reply.WParam, 1u);
  EXPECT_EQ(Reply.LParam, Select);
  // The results are fetched by the number of the selection that produced them.
  ASSERT_TRUE(M.Web_CopySelectHostResults(Select, Host));
  EXPECT_GT(Host.ID, 0);
  EXPECT_EQ(Host.Autofill, 1);

  ASSERT_TRUE(M.Web_DeleteAllHosts(W));
  Reply = FReply.AwaitMessage(WEBDB_DELETE_ALL_HOSTS_DONE_MSG, kPatience);
  EXPECT_EQ(Reply.WParam, 1u);
  // Deleting has no request number, so LParam is 0.
  EXPECT_EQ(Reply.LParam, 0);
  const int All = M.Web_SelectAllHosts(W);
  // Unlike the history selection, this one answers 1 even when it finds no row, and the copy
  // succeeds with an empty list.
  ASSERT_EQ(FReply.Await(WEBDB_SELECT_ALL_HOSTS_DONE_MSG, kPatience), 1);
  THostCfgArray Hosts;
  ASSERT_TRUE(M.Web_CopySelectAllHostsResults(All, Hosts));
  EXPECT_TRUE(Hosts.isEmpty());
}

TEST_F(DatabaseFacadeThreads, DeletingCookiesEndsTheSessionOnesAndEmptiesTheStore) {
  TDownloadManager M(&FOwner);
  Start(M, {CookiesDB});
  const win::HWND W = FReply.Handle();
  const double Now = NowUTC();
  const auto Cookie = [Now](const QString& aName, bool aPersistent) {
    auto Result = std::make_unique<TBrowserCookie>();
    Result->Name = aName;
    Result->Value = u"v"_s;
    Result->Domain = u"example.test"_s;
    Result->Path = u"/"_s;
    Result->Creation = Now;
    // A persistent cookie expires one day ahead; a session cookie has no expiry and holds 0.
    Result->Expires = aPersistent ? Now + 1 : 0;
    Result->Persistent = aPersistent;
    return Result;
  };
  TURI URI;
  URI.SetURI(u"https://example.test/"_s);
  // The cookies sent, in name order.
  const auto Header = [&] {
    QString Result;
    EXPECT_TRUE(M.GetCookies(URI, u"example.test"_s, Result));
    QStringList Pairs = Result.split(u';', Qt::SkipEmptyParts);
    Pairs.sort();
    return Pairs.join(u';');
  };
  M.StoreCookie(Cookie(u"session"_s, false));
  M.StoreCookie(Cookie(u"stored"_s, true));
  // Both cookies are sent right after they are stored, without a wait for the thread.
  EXPECT_EQ(Header(), u"session=v;stored=v"_s);

  M.GetAllCookies(W);
  ASSERT_EQ(FReply.Await(COOKIESDB_SELECT_ALL_DONE_MSG, kPatience), 1);
  TFastObjectList<TBrowserCookie> Stored;
  ASSERT_TRUE(M.CopyCookieResults(Stored));
  // Two cookies were stored but one row comes back: the session cookie is sent, yet not written to
  // the database.
  ASSERT_EQ(Stored.Count(), 1);
  // The ID is given by the store, so the cookie has to be read back before it can be deleted by
  // ID.
  const qint32 ID = Stored[0]->ID;
  M.Cookies_DeleteByID(W, ID);
  const TRecordedMessage Deleted = FReply.AwaitMessage(COOKIESDB_DELETED_MSG, kPatience);
  EXPECT_EQ(Deleted.WParam, 1u);
  EXPECT_EQ(Deleted.LParam, ID);
  // Deleting the row also takes the cookie out of those sent.
  EXPECT_EQ(Header(), u"session=v"_s);

  // Puts a persistent cookie beside the remaining session one, so that deleting everything has one
  // of each kind to remove.
  M.StoreCookie(Cookie(u"again"_s, true));
  M.Cookies_Delete(W);
  EXPECT_EQ(FReply.Await(COOKIESDB_ALL_DELETED_MSG, kPatience), 1);
  EXPECT_EQ(Header(), QString()) << "the session cookies went first, then the stored ones";
  M.Cookies_FullCheck(W);
  EXPECT_EQ(FReply.Await(DB_CHECK_DONE_MSG, kPatience), 1);
}

// Callers on several threads use the cache and cookies threads through the
// service object while the main thread stops the threads under them: every call
// either reaches a live thread or finds none (run under ThreadSanitizer too).
TEST_F(DatabaseFacadeThreads, CallersOnSeveralThreadsMeetTheThreadsBeingStopped) {
  TDownloadManager M(&FOwner);
  Start(M, {CacheDB, CookiesDB});
  std::atomic<bool> Go{false};
  std::atomic<int> Calls{0};
  std::vector<std::thread> Callers;
  for (int T = 0; T < 4; ++T) {
    // T is captured by value because the loop variable changes while the threads run. The rest is
    // captured by reference and has to stay alive until the joins.
    Callers.emplace_back([&, T] {
      while (!Go.load()) std::this_thread::yield();
      for (int I = 0; I < 200; ++I) {
        (void)M.History_InsertHistoryItem(u"https://t%1.test/%2"_s.arg(T).arg(I), u"T"_s, NowUTC(), T, I);
        THistoryData Data;
        (void)M.History_CopyToData(Data);
        (void)M.Cache_CheckSize();
        M.Cookies_DeleteByID(0, I);
        QString Header;
        TURI URI;
        URI.SetURI(u"https://t.test/"_s);
        (void)M.GetCookies(URI, u"t.test"_s, Header);
        ++Calls;
      }
    });
  }
  Go.store(true);
  // Waiting for 100 of the 800 rounds shows that the callers are at work before the threads are
  // stopped, and normally leaves many rounds to meet the stop.
  ASSERT_TRUE(win::RunUntil([&] { return Calls.load() >= 100; }, kPatience));
  M.StopAllThreads();
  for (std::thread& Caller : Callers) Caller.join();
  // 4 callers with 200 rounds each: none may hang or leave its loop early because its thread has
  // gone.
  EXPECT_EQ(Calls.load(), 800);
  EXPECT_FALSE(M.Cache_CheckSize());
}
