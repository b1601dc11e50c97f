// cache.db against its real thread: the schema as sqlite_master holds it, upgrades
// of older files, batched stores and their failures, cached copies read back, the
// size check, clearing, and the browsing history under a fixed clock.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/uURI.h"
#include "storage/core/CacheTestSupport.h"

namespace {

// Compared with the tool's whole .schema output. SQLite keeps the text of a CREATE statement
// largely as it was written, so changing a space, a column's place or the order of the tables in
// the thread's SQL means changing this text too.
const char* const kSchema =
    "CREATE TABLE dbversion (id INTEGER PRIMARY KEY,dbv_major INTEGER,dbv_minor INTEGER,dbv_build INTEGER);\n"
    "CREATE TABLE cache (id INTEGER PRIMARY KEY,rsc_urihash INTEGER UNIQUE,rsc_datastream BLOB,rsc_lastmodified "
    "TEXT,rsc_expires TEXT,rsc_date TEXT,rsc_responsetime TEXT,rsc_requesttime TEXT,rsc_age INTEGER,rsc_etag "
    "TEXT,rsc_cachecontrol TEXT,rsc_charset TEXT,rsc_contenttype TEXT);\n"
    "CREATE TABLE history (id INTEGER PRIMARY KEY,his_uri TEXT,his_title TEXT,his_date TEXT,his_tabdate "
    "REAL,his_uridate REAL);\n";

// A file of version 2.6.0 with no history table; the upgrade test appends one in an older shape.
// The cache table already has its present columns, so the upgrade has only history to change.
const char* const kOldFile =
    "CREATE TABLE dbversion (id INTEGER PRIMARY KEY,dbv_major INTEGER,dbv_minor INTEGER,dbv_build INTEGER);"
    "INSERT INTO dbversion VALUES (1, 2, 6, 0);"
    "CREATE TABLE cache (id INTEGER PRIMARY KEY,rsc_urihash INTEGER UNIQUE,rsc_datastream BLOB,rsc_lastmodified "
    "TEXT,rsc_expires TEXT,rsc_date TEXT,rsc_responsetime TEXT,rsc_requesttime TEXT,rsc_age INTEGER,rsc_etag "
    "TEXT,rsc_cachecontrol TEXT,rsc_charset TEXT,rsc_contenttype TEXT);";

// Each test gets its own directory, owner and reply window, but no thread until it calls Start.
// Requests go through Post, the answers come back to the window, and the file is read from outside
// through Cli.
class CacheDB : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureSQLite());
    ASSERT_TRUE(dir.isValid());
    // A plain member, so a test with several cases can point it at a fresh file before each Start;
    // Cli follows it.
    path = dir.filePath(QStringLiteral("cache.db"));
  }
  // Members are destroyed in reverse order, which would take the clock value and the window away
  // before the thread that uses them. Dropping the thread here comes before all of that.
  void TearDown() override { thread.reset(); }

  bool Start() {
    // StatusOf returns the first outcome recorded for a bit, so a report left from an earlier
    // thread would end the wait below at once.
    owner.ClearStatuses();
    thread = CreateDatabaseThread<TTestCacheDBThread>(&owner, path);
    // Set before the thread runs, so its work is dated by the test's value from the beginning. The
    // lambda reads the member at each call and does not freeze today's value.
    thread->SetClock([this] { return now; });
    thread->Start();
    // Any report ends the wait, failure included; only silence uses up the time-out.
    win::RunUntil([&] { return owner.StatusOf(DM_STATUS_CACHEDB_READY) >= 0; }, 10000);
    // A failure (0) and no report at all (-1) both come back as false.
    return owner.StatusOf(DM_STATUS_CACHEDB_READY) == 1;
  }
  void Post(win::UINT aMsg, win::LPARAM aLParam = 0) {
    // The window's handle travels with the request so that the thread knows where to reply. An
    // ASSERT in a helper leaves only the helper, so the calling test goes on and fails at its next
    // wait.
    ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), aMsg, window.hwnd, aLParam));
  }
  // Every request posted before it has been handled.
  void Barrier() {
    // Posted messages are taken in the order they were posted, so the reply to this one means that
    // the earlier ones are done.
    Post(DB_QUICK_CHECK_MSG);
    ASSERT_EQ(window.Await(DB_CHECK_DONE_MSG), 1);
  }
  void Store(const QString& aETag, const QByteArray& aData, quint64 aHash) {
    // Gone when this function returns, while the write happens later on the thread. Whatever is
    // queued must not point back to it.
    TTestCacheSource source;
    source.etag = aETag;
    source.data = aData;
    source.hash = aHash;
    thread->StoreResourceElement(&source);
  }
  // Statements that do not begin with SELECT open the file normally and may lock it, so they
  // belong at moments when the thread has nothing to write.
  QByteArray Cli(const QString& aSQL) { return SQLiteCli(path, aSQL); }
  // The id is the table's row key, so the scan yields the rows by id and the result shows the
  // order in which they were written.
  QByteArray ETagsInIdOrder() { return Cli(QStringLiteral("SELECT group_concat(rsc_etag, ' ') FROM cache;")); }
  void History(const QString& aURI, const QString& aTitle, double aDate, double aTabDate, double aURIDate) {
    thread->SetHistoryItemInfo(aURI, aTitle, aDate, aTabDate, aURIDate);
  }

  QTemporaryDir dir;
  QString path;
  TTestCacheOwner owner;
  std::unique_ptr<TTestCacheDBThread> thread;
  TReplyRecorder window;
  // Day 0 is 1899-12-30 and the fraction is the time of day, so .5 means noon. The history tests
  // derive their expected dates from this value.
  double now = 44927.5;  // 2023-01-01 12:00 UTC
};

TEST_F(CacheDB, ANewFileHasTheSchemaAndAnnouncesTwoTables) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
  EXPECT_EQ(thread->ThreadsInfo(), QStringLiteral("CacheDB (%1) - Status: 'IDLE'").arg(thread->ThreadID()));
  // Lowered right after the report.
  EXPECT_TRUE(win::RunUntil([&] { return thread->Priority() == win::TThreadPriority::tpLower; }, 5000));
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 2) << "dbversion and cache; history comes silently";
  EXPECT_EQ(owner.CountMessages(DB_UPGRADING_MSG), 0);
  // A bare thread object, never started, is asked for the name that the program itself uses.
  EXPECT_EQ(TCacheDBThread(nullptr, nullptr).GetMutexName(), QStringLiteral("Quillmere_cachedb_mutex"));
  // The thread goes first because .schema is no SELECT and so opens the file in the way that can
  // take a lock.
  thread.reset();
  EXPECT_EQ(Cli(QStringLiteral(".schema")), kSchema);
  EXPECT_EQ(Cli(QStringLiteral("SELECT dbv_major, dbv_minor, dbv_build FROM dbversion;")), "3|3|0\n");
}

TEST_F(CacheDB, OlderHistoryTablesGainTheirDateColumnsAndKeepTheirRows) {
  struct {
    const char* name;
    const char* history;
  } const rows[] = {
      {"without both date columns", "CREATE TABLE history (id INTEGER PRIMARY KEY,his_uri TEXT,his_title TEXT,"
                                    "his_date TEXT);"},
      {"half upgraded, tab date only", "CREATE TABLE history (id INTEGER PRIMARY KEY,his_uri TEXT,his_title TEXT,"
                                       "his_date TEXT,his_tabdate REAL);"},
  };
  for (const auto& row : rows) {
    // One file per case, since the first case leaves its file upgraded.
    path = dir.filePath(QString::fromLatin1(row.name) + QStringLiteral(".db"));
    // The owner serves both cases and Start clears only statuses; without this the second case
    // would count the first one's messages as well.
    owner.ClearMessages();
    // Written before Start, because the version is examined and the tables are changed while the
    // thread starts up.
    ASSERT_TRUE(Cli(QString::fromLatin1(kOldFile) + QString::fromLatin1(row.history) +
                    QStringLiteral("INSERT INTO history (id, his_uri, his_title, his_date) VALUES "
                                   "(7, 'http://old.example/', 'Old', '2020-05-06 07:08:09');"))
                    .isEmpty());
    ASSERT_TRUE(Start()) << row.name;
    // One message per file, whether one or both columns are missing.
    EXPECT_EQ(owner.CountMessages(DB_UPGRADING_MSG), 1) << row.name;
    EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 0) << row.name;
    thread.reset();
    // Both cases must end with the same columns in the same order. The half-upgraded file may gain
    // only his_uridate; adding a column that exists is an error in SQLite.
    EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info('history');")),
              "id,his_uri,his_title,his_date,his_tabdate,his_uridate\n")
        << row.name;
    // The old row keeps its id 7 and its text. The added columns hold NULL, shown as 1 by IS NULL,
    // and no invented date.
    EXPECT_EQ(Cli(QStringLiteral("SELECT id, his_uri, his_title, his_date, his_tabdate IS NULL, his_uridate IS NULL "
                                 "FROM history;")),
              "7|http://old.example/|Old|2020-05-06 07:08:09|1|1\n")
        << row.name;
    EXPECT_EQ(Cli(QStringLiteral("SELECT dbv_major, dbv_minor FROM dbversion;")), "3|3\n") << row.name;
  }
}

TEST_F(CacheDB, ARowHoldsWhatTheElementHeld) {
  ASSERT_TRUE(Start());
  TTestCacheSource source;
  // The fraction times 86400 gives 50709 seconds, which is 14:05:09.
  source.lastModified = 44197.58690972222;  // 2021-01-01 14:05:09
  source.expires = 0;
  source.date = 44198.5;
  source.responseTime = 44198.25;
  source.requestTime = 44198.125;
  source.age = 1234567890123;
  source.etag = QStringLiteral("\"v1\"");
  source.cacheControl = QStringLiteral("max-age=60, public");
  source.contentType = QStringLiteral("text/css");
  source.charSet = QStringLiteral("utf-8");
  // SQLite integers are signed 64-bit. With the top bit set, this value is -2^63 + 1, the negative
  // number expected below, and every lookup by hash must convert in the same way.
  source.hash = 0x8000000000000001ull;  // stored signed
  // The length is given because the data holds a zero byte: 7 characters, the zero and 4 more make
  // 12. Taken as a plain C string it would end after "body {}".
  source.data = QByteArray("body {}\0tail", 12);
  thread->StoreResourceElement(&source);
  Barrier();
  thread.reset();
  // hex() shows the bytes behind the zero, which text output could cut off. The expiry of 0 is
  // written as the date of day 0 and not as NULL, and the fractions .5, .25 and .125 become 12:00,
  // 06:00 and 03:00.
  EXPECT_EQ(Cli(QStringLiteral("SELECT id, rsc_urihash, hex(rsc_datastream), rsc_lastmodified, rsc_expires, rsc_date, "
                               "rsc_responsetime, rsc_requesttime, rsc_age, rsc_etag, rsc_cachecontrol, rsc_charset, "
                               "rsc_contenttype FROM cache;")),
            "1|-9223372036854775807|626F6479207B7D007461696C|2021-01-01 14:05:09|1899-12-30 00:00:00|"
            "2021-01-02 12:00:00|2021-01-02 06:00:00|2021-01-02 03:00:00|1234567890123|\"v1\"|max-age=60, public|"
            "utf-8|text/css\n");
}

TEST_F(CacheDB, ElementsQueuedWhileBusyAreWrittenByOneRequestInQueueOrder) {
  ASSERT_TRUE(Start());
  // Holding the thread's mutex keeps it from draining the queue, so that all ten elements pile up.
  thread->Mutex().Acquire();
  // The hashes 1000 to 1009 differ because rsc_urihash is unique; equal ones would replace each
  // other.
  for (int i = 0; i < 10; ++i) Store(QStringLiteral("e%1").arg(i), QByteArray("data ") + QByteArray::number(i), 1000 + i);
  EXPECT_EQ(thread->PendingResourceCount(), 10);
  EXPECT_TRUE(thread->HasPendingResources());
  thread->Mutex().Release();
  Barrier();
  // Only the first element asks for a write. While a request is outstanding, HasPendingResources
  // is true and later elements just join the queue, which the one request then empties.
  EXPECT_EQ(thread->storeRequests.load(), 1);
  EXPECT_EQ(thread->PendingResourceCount(), 0);
  EXPECT_FALSE(thread->HasPendingResources());
  thread.reset();
  EXPECT_EQ(ETagsInIdOrder(), "e0 e1 e2 e3 e4 e5 e6 e7 e8 e9\n");
  EXPECT_EQ(Cli(QStringLiteral("SELECT min(id), max(id), count(*) FROM cache;")), "1|10|10\n");
}

TEST_F(CacheDB, StoringAnAddressAgainReplacesItsRowUnderAHigherId) {
  ASSERT_TRUE(Start());
  Store(QStringLiteral("first"), "one", 7);
  Store(QStringLiteral("other"), "x", 8);
  // Forces the first two rows into the file, so the third store meets an existing row and not a
  // queued element.
  Barrier();
  Store(QStringLiteral("second"), "two", 7);
  Barrier();
  thread.reset();
  // The hash is unique, so the old row 1 is removed and its successor gets the next free id, 3.
  // Ids therefore rise with the time of storing, which lets the size check take the lowest ids as
  // the oldest. 78 and 74776F are "x" and "two".
  EXPECT_EQ(Cli(QStringLiteral("SELECT id, rsc_etag, hex(rsc_datastream) FROM cache ORDER BY id;")),
            "2|other|78\n3|second|74776F\n");
}

TEST_F(CacheDB, AFailedEntryKeepsThoseBeforeItAndDropsTheRest) {
  ASSERT_TRUE(Start());
  // The trigger makes SQLite itself refuse one element, so the failure arises inside the thread's
  // insert.
  ASSERT_TRUE(Cli(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON cache WHEN NEW.rsc_etag = 'bad' "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END;"))
                  .isEmpty());
  // Keeps the thread away from the queue until the direct call below has run, so that its return
  // value can be checked.
  thread->Mutex().Acquire();
  int hash = 1;
  for (const char* etag : {"e1", "e2", "bad", "e4", "e5"}) Store(QString::fromLatin1(etag), "data", hash++);
  // Two elements are written, the third fails, and the last two are discarded untried. The result
  // is false although part of the batch is kept.
  EXPECT_FALSE(thread->StorePendingResources());
  EXPECT_EQ(thread->PendingResourceCount(), 0);
  thread->Mutex().Release();
  // The stores also posted a request, which now finds an empty queue and must cope with that.
  Barrier();
  // A transaction left open would keep the lock on the file and stop the next batch from
  // beginning.
  EXPECT_FALSE(thread->InTransaction());
  thread.reset();
  EXPECT_EQ(ETagsInIdOrder(), "e1 e2\n");
}

TEST_F(CacheDB, AnElementWithoutDataIsNotQueued) {
  ASSERT_TRUE(Start());
  Store(QStringLiteral("empty"), QByteArray(), 5);
  EXPECT_EQ(thread->PendingResourceCount(), 0);
  EXPECT_FALSE(thread->HasPendingResources());
  // A null element is ignored like an empty one: no request is counted for either.
  thread->StoreResourceElement(nullptr);
  Barrier();
  EXPECT_EQ(thread->storeRequests.load(), 0);
  thread.reset();
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM cache;")), "0\n");
}

TEST_F(CacheDB, AStoreThatCannotBeginStaysQueuedAndTheNextStoreWritesBoth) {
  ASSERT_TRUE(Start());
  // Another connection holds the file; with no busy time-out the thread's begin fails.
  sqlite3* other = nullptr;
  ASSERT_EQ(SQLite3().sqlite3_open16(path.utf16(), &other), SQLITE_OK);
  // The exclusive lock stops other connections from reading as well as writing, so the thread
  // cannot even begin its transaction.
  ASSERT_EQ(SQLite3().sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  Store(QStringLiteral("e1"), "one", 1);
  // No rule is set, so this request answers without touching the locked file.
  Post(DB_DELETE_HISTORY_MSG);
  // Serves as the barrier here: the reply shows that the store request posted earlier has been
  // handled. The value 0 means that no deletion took place.
  ASSERT_EQ(window.Await(DB_HISTORY_DELETED_MSG), 0);
  EXPECT_EQ(thread->storeRequests.load(), 1);
  // Unlike an element refused in the middle of a batch, one whose transaction never began is kept.
  EXPECT_EQ(thread->PendingResourceCount(), 1);
  EXPECT_FALSE(thread->HasPendingResources()) << "the next store must be able to ask again";
  EXPECT_EQ(SQLite3().sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
  SQLite3().sqlite3_close(other);

  Store(QStringLiteral("e2"), "two", 2);
  Barrier();
  // The first request failed and the second was posted by the new element. Had the flag stayed
  // set, e2 would only have joined the queue and nothing would have asked for a write.
  EXPECT_EQ(thread->storeRequests.load(), 2);
  EXPECT_EQ(thread->PendingResourceCount(), 0);
  thread.reset();
  // The element that had waited goes in ahead of the new one.
  EXPECT_EQ(ETagsInIdOrder(), "e1 e2\n");
}

TEST_F(CacheDB, TheQueueIsBoundedWhileNothingDrainsIt) {
  // Not started: nothing is written, as while the file stays locked.
  thread = CreateDatabaseThread<TTestCacheDBThread>(&owner, path);
  TTestCacheSource source;
  source.data = "x";
  for (int i = 0; i < kMaxQueuedResources; ++i) {
    auto item = std::make_unique<TResourceInfoItem>(source);
    item->SetBuffer("x");
    // The limit is inclusive: exactly kMaxQueuedResources elements fit.
    ASSERT_TRUE(thread->AddResourceInfoItem(std::move(item))) << i;
  }
  auto item = std::make_unique<TResourceInfoItem>(source);
  item->SetBuffer("x");
  // The newest element is the one turned away; those already waiting keep their places, as the
  // unchanged count shows.
  EXPECT_FALSE(thread->AddResourceInfoItem(std::move(item)));
  EXPECT_EQ(thread->PendingResourceCount(), kMaxQueuedResources);
}

TEST_F(CacheDB, ACachedCopyComesBackWithTheStoredCharsetOverTheTypesOwn) {
  ASSERT_TRUE(Start());
  TURI address;
  address.SetURI(QStringLiteral("http://example.com/page.html"));
  // Inserted from outside with values the thread would not write itself: an empty expiry, a text
  // that is no date, and a charset that contradicts the content type. The hash is cast to signed,
  // as the thread stores it.
  ASSERT_TRUE(Cli(QStringLiteral("INSERT INTO cache (rsc_urihash, rsc_datastream, rsc_lastmodified, rsc_expires, "
                                 "rsc_date, rsc_responsetime, rsc_requesttime, rsc_age, rsc_etag, rsc_cachecontrol, "
                                 "rsc_charset, rsc_contenttype) VALUES (%1, X'6869', '2021-01-02 14:05:09', "
                                 "'', '2021-01-03 12:00:00', 'not a date', '2021-01-03 03:00:00', 42, '\"e\"', "
                                 "'no-cache', 'ISO-8859-1', 'text/html; charset=UTF-8');")
                      .arg(static_cast<qint64>(address.Hash())))
                  .isEmpty());
  std::unique_ptr<ICachedElement> copy;
  ASSERT_TRUE(thread->GetTextResourceElement(&address, copy));
  auto* element = dynamic_cast<TRecordingCachedElement*>(copy.get());
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->Kind, TCachedElementKind::Text);
  EXPECT_EQ(element->ID, 101u);
  // The order matters. The content type is applied before the charset, so the stored ISO-8859-1
  // has the last word over the UTF-8 inside the type. The dates come as last-modified, expires,
  // date, response and request; the empty text and the one that is no date both arrive as 0.
  EXPECT_EQ(element->Calls, (QStringList{QStringLiteral("data=hi"),
                                         QStringLiteral("dates=44198.586910 0.000000 44199.500000 0.000000 44199.125000"),
                                         QStringLiteral("age=42"), QStringLiteral("etag=\"e\""),
                                         QStringLiteral("cachecontrol=no-cache"),
                                         QStringLiteral("contenttype=text/html; charset=UTF-8"),
                                         QStringLiteral("charset=ISO-8859-1"), QStringLiteral("cachecopy=1")}));

  // Each reader makes its own kind; an unknown address and an unusable thread give none.
  ASSERT_TRUE(thread->GetImageResourceElement(&address, copy));
  // The same pointer is passed to each reader, and every success replaces the element it held
  // before.
  EXPECT_EQ(dynamic_cast<TRecordingCachedElement*>(copy.get())->Kind, TCachedElementKind::Image);
  ASSERT_TRUE(thread->GetStyleResourceElement(&address, copy));
  EXPECT_EQ(dynamic_cast<TRecordingCachedElement*>(copy.get())->Kind, TCachedElementKind::Style);
  ASSERT_TRUE(thread->GetFeedResourceElement(&address, copy));
  EXPECT_EQ(dynamic_cast<TRecordingCachedElement*>(copy.get())->Kind, TCachedElementKind::Feed);
  TURI unknown;
  unknown.SetURI(QStringLiteral("http://example.com/other.html"));
  EXPECT_FALSE(thread->GetTextResourceElement(&unknown, copy));
  // The pointer still held the feed element, so a miss must clear it. Otherwise the caller could
  // take the previous copy for this address.
  EXPECT_EQ(copy, nullptr);
  thread->SetStatus(THREAD_STATUS_ERROR);
  // The row is there and was just read, so the thread's state alone causes the refusal.
  EXPECT_FALSE(thread->GetTextResourceElement(&address, copy));
}

TEST_F(CacheDB, TheSizeCheckTrimsTheOldestTwoPercentOfTheIdSpan) {
  struct {
    const char* name;
    int first, last;
    // A limit of 1 is below the size of any of these files, so the trim runs; 0 switches the check
    // off.
    qint64 maxSize;
    const char* left;  // min(id)|max(id)|count(*)
  } const rows[] = {
      {"ids 101 to 600 lose 101 to 111", 101, 600, 1, "112|600|489\n"},
      {"a lone row of id 40 stays (0.4 rounds to 0)", 40, 40, 1, "40|40|1\n"},
      {"a lone row of id 50 goes (0.5 rounds to 1)", 50, 50, 1, "||0\n"},
      {"no limit, no trim", 101, 600, 0, "101|600|500\n"},
      {"a file below the limit stays", 101, 600, 100 * 1024 * 1024, "101|600|500\n"},
  };
  int n = 0;
  for (const auto& row : rows) {
    // A new file for each case keeps the id ranges apart.
    path = dir.filePath(QStringLiteral("size%1.db").arg(++n));
    ASSERT_TRUE(Start()) << row.name;
    // The recursive query counts from first to last and so gives rows with consecutive ids. The id
    // doubles as the hash, which keeps the unique column satisfied.
    ASSERT_TRUE(Cli(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                                   "INSERT INTO cache (id, rsc_urihash, rsc_datastream) SELECT i, i, zeroblob(16) FROM n;")
                        .arg(row.first)
                        .arg(row.last))
                    .isEmpty());
    // Set before the request is posted, so the check finds it when its turn comes.
    owner.maxDatabaseSize = row.maxSize;
    Post(DB_CHECK_SIZE_MSG);
    Barrier();
    thread.reset();
    // From 500 rows, 11 go and 489 remain, with 112 as the lowest id. In an emptied table min and
    // max are NULL and print as nothing, hence "||0".
    EXPECT_EQ(Cli(QStringLiteral("SELECT min(id), max(id), count(*) FROM cache;")), row.left) << row.name;
  }
}

TEST_F(CacheDB, ClearingEmptiesTheCacheAndAnswersEvenFromAFailedState) {
  ASSERT_TRUE(Start());
  Store(QStringLiteral("a"), "1", 1);
  Store(QStringLiteral("b"), "2", 2);
  // Posted behind the two stores, so their rows are written first and then removed; none can slip
  // in after the clearing.
  Post(DB_CLEAR_CACHE_MSG);
  EXPECT_EQ(window.Await(DB_CACHE_CLEARED_MSG), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM cache;")), "0\n");
  thread->SetStatus(THREAD_STATUS_ERROR);
  Post(DB_CLEAR_CACHE_MSG);
  // The reply comes even though the clearing is refused, so a window waiting for it is not left
  // hanging.
  EXPECT_EQ(window.Await(DB_CACHE_CLEARED_MSG), 0);
  // The request takes the thread out of the failed state, so later requests can work again.
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
}

TEST_F(CacheDB, OneRowPerAddressAndTabAndATitleChangeUpdatesIt) {
  ASSERT_TRUE(Start());
  // Raw day counts that no decimal text renders exactly: rows are found by them.
  const double tab1 = 44927.123456789012345, tab2 = 44927.987654321098765;
  const double shown1 = 44927.2000000000001, shown2 = 44927.9999999;
  History(QStringLiteral("http://a.example/"), QStringLiteral("A"), now, tab1, shown1);
  // Address and title repeat and only the tab differs, which must give a second row.
  History(QStringLiteral("http://a.example/"), QStringLiteral("A"), now, tab2, shown2);
  Post(DB_STORE_HISTORY_MSG);
  Barrier();
  // Same address and tab, so row 1 changes in place. A quarter of a day moves its date from 12:00
  // to 18:00.
  History(QStringLiteral("http://a.example/"), QStringLiteral("A, retitled"), now + 0.25, tab1, shown1);
  Post(DB_STORE_HISTORY_MSG);
  Barrier();
  thread.reset();
  // Seventeen significant digits reproduce a double exactly, so the equality tests in SQL are
  // exact. Row 2 gives 0 twice because its values are tab2 and shown2.
  EXPECT_EQ(Cli(QStringLiteral("SELECT id, his_uri, his_title, his_date, his_tabdate = %1, his_uridate = %2 "
                               "FROM history ORDER BY id;")
                    .arg(tab1, 0, 'g', 17)
                    .arg(shown1, 0, 'g', 17)),
            "1|http://a.example/|A, retitled|2023-01-01 18:00:00|1|1\n"
            "2|http://a.example/|A|2023-01-01 12:00:00|0|0\n");
}

TEST_F(CacheDB, LongevityDecidesWhichRowsADeletionKeeps) {
  struct {
    const char* name;
    int longevity;
    int reply;
    const char* kept;
  } const rows[] = {
      {"none: every row, even one dated now", 0, 1, ""},
      {"session: nothing here", 1, 0, "now,-12h,-36h,-3d,-10d,-40d"},
      {"one day", 2, 1, "now,-12h"},
      {"two days", 3, 1, "now,-12h,-36h"},
      {"one week", 8, 1, "now,-12h,-36h,-3d"},
      {"three weeks", 10, 1, "now,-12h,-36h,-3d,-10d"},
      {"one calendar month", 11, 1, "now,-12h,-36h,-3d,-10d"},
      {"no such choice", 12, 0, "now,-12h,-36h,-3d,-10d,-40d"},
  };
  ASSERT_TRUE(Start());
  for (const auto& row : rows) {
    // The table is refilled for every case because the one before may have deleted rows. The names
    // give each row's distance from the fixed clock, 2023-01-01 12:00.
    ASSERT_TRUE(Cli(QStringLiteral("DELETE FROM history; INSERT INTO history (his_uri, his_date) VALUES "
                                   "('now', '2023-01-01 12:00:00'), ('-12h', '2023-01-01 00:00:00'), "
                                   "('-36h', '2022-12-31 00:00:00'), ('-3d', '2022-12-29 12:00:00'), "
                                   "('-10d', '2022-12-22 12:00:00'), ('-40d', '2022-11-22 12:00:00');"))
                    .isEmpty());
    owner.maxHistoryLongevity = row.longevity;
    Post(DB_DELETE_HISTORY_MSG);
    EXPECT_EQ(window.Await(DB_HISTORY_DELETED_MSG), row.reply) << row.name;
    // Rows older than the cut-off go. One day puts it at 2022-12-31 12:00, so -12h stays and -36h
    // goes; a calendar month puts it at 2022-12-01 12:00, between -10d and -40d. With no rows
    // left, group_concat gives NULL, printed as an empty line.
    EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(his_uri) FROM history;")), QByteArray(row.kept) + '\n')
        << row.name;
  }
  // The parameter 1 overrides the rule: the longevity left from the last case is the unknown
  // choice 12, which deletes nothing.
  Post(DB_DELETE_HISTORY_MSG, 1);
  EXPECT_EQ(window.Await(DB_HISTORY_DELETED_MSG), 1) << "delete all";
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM history;")), "0\n");

  // Every store applies the rule: with none kept, the table ends empty.
  owner.maxHistoryLongevity = HISTORY_LONGEVITY_NONE;
  History(QStringLiteral("http://b.example/"), QStringLiteral("B"), now, 1, 2);
  Post(DB_STORE_HISTORY_MSG);
  Barrier();
  // The row is dated now and still goes, because the cut-off for keeping none lies after the
  // present.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM history;")), "0\n");
}

TEST(HistoryCutOff, EachChoiceAndTheCalendarMonth) {
  const double now = 45016.75;  // 2023-03-31 18:00
  // A day beyond now, so that rows written at this very moment also count as older.
  EXPECT_EQ(HistoryCutOff(0, now), now + 1);
  // 0 stands for no deletion by age. The unknown choices at the end give it too, so an unexpected
  // setting keeps the history.
  EXPECT_EQ(HistoryCutOff(1, now), 0);
  EXPECT_EQ(HistoryCutOff(2, now), now - 1);
  // The day choices run one behind their number: 2 keeps one day and 7 keeps six.
  EXPECT_EQ(HistoryCutOff(7, now), now - 6);
  EXPECT_EQ(HistoryCutOff(9, now), now - 14);
  EXPECT_EQ(HistoryCutOff(10, now), now - 21);
  // February 2023 has no 31st, so the result is its last day, with the time of day unchanged.
  EXPECT_EQ(TDatabaseThread::DateTimeToDBText(HistoryCutOff(11, now)), QStringLiteral("2023-02-28 18:00:00"));
  // Starts from 2023-01-15 12:00, so that stepping back a month also changes the year.
  EXPECT_EQ(TDatabaseThread::DateTimeToDBText(HistoryCutOff(11, 44941.5)), QStringLiteral("2022-12-15 12:00:00"));
  EXPECT_EQ(HistoryCutOff(12, now), 0);
  EXPECT_EQ(HistoryCutOff(-1, now), 0);
}

TEST_F(CacheDB, AHistoryQueryIsCopiedOutAfterItsReply) {
  ASSERT_TRUE(Start());
  THistoryData data;
  EXPECT_FALSE(thread->CopyToData(data)) << "no query ran yet";
  // The older row is inserted first, so the newest-first lists below cannot be mere insertion
  // order.
  ASSERT_TRUE(Cli(QStringLiteral("INSERT INTO history (his_uri, his_title, his_date) VALUES "
                                 "('http://older/', 'Older', '2022-12-01 08:00:00'), "
                                 "('http://newer/', 'Newer', '2023-01-01 08:00:00');"))
                  .isEmpty());
  Post(DB_SELECT_HISTORY_MSG);
  // The reply has to arrive before CopyToData is called, because the thread fills the result while
  // handling the request.
  ASSERT_EQ(window.Await(DB_HISTORY_SELECTED_MSG), 1);
  ASSERT_TRUE(thread->CopyToData(data));
  EXPECT_EQ(data.URISL, (QStringList{QStringLiteral("http://newer/"), QStringLiteral("http://older/")}));
  EXPECT_EQ(data.TitleSL, (QStringList{QStringLiteral("Newer"), QStringLiteral("Older")}));
  EXPECT_EQ(data.DateSL.size(), 2);

  // A thread in the failed state answers 0 and keeps the last result.
  ASSERT_TRUE(Cli(QStringLiteral("DELETE FROM history;")).isEmpty());
  // With the table emptied, a query that ran in spite of the failed state would show up as a lost
  // result.
  thread->SetStatus(THREAD_STATUS_ERROR);
  Post(DB_SELECT_HISTORY_MSG);
  EXPECT_EQ(window.Await(DB_HISTORY_SELECTED_MSG), 0);
  THistoryData again;
  // Succeeds although the last request answered 0: the copy reflects the last query that ran and
  // not the last reply.
  ASSERT_TRUE(thread->CopyToData(again));
  EXPECT_EQ(again.URISL, data.URISL);

  // An empty table answers 0 and leaves empty lists.
  thread->SetStatus(THREAD_STATUS_IDLE);
  Post(DB_SELECT_HISTORY_MSG);
  // The same 0 as from the failed state. Only the copy tells the two apart: a failure leaves the
  // earlier result in place, an empty table clears it.
  EXPECT_EQ(window.Await(DB_HISTORY_SELECTED_MSG), 0);
  EXPECT_FALSE(thread->CopyToData(again));
  // The structure still held the two rows copied before, so the call must empty it even though it
  // returns false.
  EXPECT_TRUE(again.URISL.isEmpty());
}

}  // namespace
