// Storing 10,000 fetched resources (2 KB each) in cache.db through its thread,
// beside the sqlite3 command running the same INSERT statements in one transaction
// on a copy of the same empty file with the same pragmas (run as a process, so its
// start-up of a few milliseconds is included). The thread is measured twice: with
// every entry queued while it is busy (one transaction, as the command does) and
// with entries queued as fast as they come while it writes (several batches).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <atomic>

#include "platform/win/Messages.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uSQLite3Lib.h"

namespace {

constexpr int kResources = 10000;
constexpr int kResourceBytes = 2048;

// One object plays both owner roles the thread's constructor asks for. The status goes from -1 to
// 1 or 0 when the thread reports.
class TOwner final : public IDatabaseOwner, public ICacheDBOwner {
 public:
  void NextStatus(unsigned, bool aSuccess) override { status.store(aSuccess ? 1 : 0); }
  void SendDMMessage(win::UINT, win::WPARAM, win::LPARAM) override {}
  qint64 MaxDatabaseSize() override { return 0; }
  int MaxHistoryLongevity() override { return -1; }  // history requests touch nothing
  ICachedElementFactory* CachedElementFactory() override { return nullptr; }
  std::atomic<int> status{-1};
};

// Stops the thread in its own destructor, while the mutex name and the override that returns it
// still exist. Mutex() lets a benchmark hold up the thread's writing.
class TBenchCacheThread final : public TCacheDBThread {
 public:
  TBenchCacheThread(TOwner* aOwner, const QString& aPath) : TCacheDBThread(aOwner, aOwner) { FDBPath = aPath; }
  ~TBenchCacheThread() override { StopThread(); }
  QString GetMutexName() const override { return FMutexName; }
  TMutex& Mutex() { return *DB_Mutex; }

 private:
  const QString FMutexName =
      QStringLiteral("Quillmere_bench_%1_mutex").arg(QUuid::createUuid().toString(QUuid::Id128));
};

// The dates count days, with the time of day as the fraction: 45000.25 is 2023-03-15 06:00:00, and
// 45000.49 is 42,336 seconds into that day, 11:45:36. InsertScript has the same values written out
// as text, so a change here needs one there too.
struct TResource final : public ICacheSource {
  TDateTime CacheLastModified() const override { return 45000.25; }
  TDateTime CacheExpires() const override { return 45010.5; }
  TDateTime CacheDate() const override { return 45000.5; }
  TDateTime CacheResponseTime() const override { return 45000.5; }
  TDateTime CacheRequestTime() const override { return 45000.49; }
  qint64 CacheAge() const override { return 60; }
  QString CacheETag() const override { return etag; }
  QString CacheControlRawValue() const override { return QStringLiteral("max-age=3600, public"); }
  QString CacheContentType() const override { return QStringLiteral("text/html"); }
  QString CacheCharSet() const override { return QStringLiteral("utf-8"); }
  quint64 CacheURIHash() const override { return hash; }
  bool CopyToBuffer(QByteArray& aDstBuffer) override {
    // QByteArray shares its data until one side is changed, so this assignment does not copy the 2
    // KB.
    aDstBuffer = data;
    return true;
  }
  QString etag;
  quint64 hash = 0;
  QByteArray data;
};

std::vector<TResource>& Resources() {
  static std::vector<TResource> resources = [] {
    std::vector<TResource> list(kResources);
    for (int i = 0; i < kResources; ++i) {
      list[i].etag = QStringLiteral("\"%1\"").arg(i);
      // The product wraps at 64 bits, but as the multiplier is odd, different indexes still give
      // different hashes. Equal ones would make INSERT OR REPLACE overwrite a row, and the count
      // would fall short of 10,000.
      list[i].hash = 0x9E3779B97F4A7C15ull * static_cast<quint64>(i + 1);
      list[i].data = QByteArray(kResourceBytes, static_cast<char>('a' + i % 26));
    }
    return list;
  }();
  return resources;
}

// The statements the thread runs, as text for the command.
QByteArray InsertScript() {
  QByteArray script =
      "PRAGMA auto_vacuum=FULL;\nPRAGMA journal_mode=DELETE;\nPRAGMA temp_store=MEMORY;\nPRAGMA synchronous=FULL;\n"
      "PRAGMA recursive_triggers=true;\nBEGIN EXCLUSIVE TRANSACTION;\n";
  for (const TResource& r : Resources()) {
    // SQLite's integers are signed, so the hash is written as a signed number, and one with its
    // top bit set comes out negative. The data goes in as a hex literal, two digits for each byte.
    script += "INSERT OR REPLACE INTO cache (rsc_urihash, rsc_datastream, rsc_lastmodified, rsc_expires, rsc_date, "
              "rsc_responsetime, rsc_requesttime, rsc_age, rsc_etag, rsc_cachecontrol, rsc_charset, rsc_contenttype) "
              "VALUES (" +
              QByteArray::number(static_cast<qint64>(r.hash)) + ", X'" + r.data.toHex() +
              "', '2023-03-15 06:00:00', '2023-03-25 12:00:00', '2023-03-15 12:00:00', '2023-03-15 12:00:00', "
              "'2023-03-15 11:45:36', 60, '" +
              r.etag.toUtf8() + "', 'max-age=3600, public', 'utf-8', 'text/html');\n";
  }
  return script + "COMMIT;\n";
}

// A new database in a folder of its own, with the thread that writes it and a window for its
// reply. The constructor returns when the thread has reported its status or after ten seconds.
struct TFixture {
  QTemporaryDir folder;
  TOwner owner;
  std::unique_ptr<TBenchCacheThread> thread;
  win::HWND window = 0;
  std::atomic<bool> replied{false};

  explicit TFixture(const QString& aName) {
    window = win::CreateMessageWindow([this](win::UINT, win::WPARAM, win::LPARAM) {
      replied.store(true);
      return win::LRESULT(0);
    });
    thread = CreateDatabaseThread<TBenchCacheThread>(&owner, folder.filePath(aName));
    thread->Start();
    win::RunUntil([&] { return owner.status.load() >= 0; }, 10000);
  }
  ~TFixture() {
    // The thread ends first, so that it cannot reply to a window that is gone.
    thread.reset();
    win::DestroyWindow(window);
  }
  // Every request posted before has been handled.
  void Barrier() {
    // The flag is cleared before the request is posted; the other way round, a quick reply could
    // be wiped out and the wait would run to its limit. The request itself deletes nothing, as the
    // owner's longevity is -1, and serves only for its reply.
    replied.store(false);
    win::PostThreadMessage(thread->ThreadID(), DB_DELETE_HISTORY_MSG, window, 0);
    win::RunUntil([&] { return replied.load(); }, 600000);
  }
};

// The rows the file holds, read by the command outside the timing.
int StoredRows(const QString& aFile) {
  // If the command fails, its output is empty and toInt() gives 0, which the caller sees as a
  // wrong count.
  QProcess sqlite;
  sqlite.start(QStringLiteral("/usr/bin/sqlite3"), {aFile, QStringLiteral("SELECT count(*) FROM cache;")});
  sqlite.waitForFinished(60000);
  return sqlite.readAllStandardOutput().trimmed().toInt();
}

// Must be called inside the timed loop with the clock running, since it stops the clock for the
// count and starts it again.
void CheckStored(benchmark::State& aState, const QString& aFile) {
  aState.PauseTiming();
  if (StoredRows(aFile) != kResources) aState.SkipWithError("not every resource was stored");
  aState.ResumeTiming();
}

// The message layer and SQLite are set up once, before the first figure.
bool Ready() {
  // The result is kept, so after a failed load each benchmark is skipped without another attempt.
  static const bool ready = [] {
    win::InitMainThread();
    static_cast<void>(LoadSQLiteLibrary());
    return SQLiteLibraryLoaded() && SQLite3().sqlite3_initialize() == SQLITE_OK;
  }();
  return ready;
}

void BM_CacheStore(benchmark::State& state) {
  if (!Ready()) return state.SkipWithError("SQLite does not load");
  for (auto _ : state) {
    state.PauseTiming();
    TFixture fixture(QStringLiteral("cache.db"));
    state.ResumeTiming();
    // While the mutex is held the thread cannot write, so all the entries gather in its queue. It
    // must be released before Barrier(), whose reply comes only after the thread has worked
    // through them.
    fixture.thread->Mutex().Acquire();
    for (TResource& r : Resources()) fixture.thread->StoreResourceElement(&r);
    fixture.thread->Mutex().Release();
    fixture.Barrier();
    CheckStored(state, fixture.folder.filePath(QStringLiteral("cache.db")));
  }
  state.SetItemsProcessed(state.iterations() * kResources);
}

void BM_CacheStoreAsTheyCome(benchmark::State& state) {
  if (!Ready()) return state.SkipWithError("SQLite does not load");
  for (auto _ : state) {
    state.PauseTiming();
    TFixture fixture(QStringLiteral("cache.db"));
    state.ResumeTiming();
    // With no mutex held, the thread may begin writing while later entries are still being queued,
    // so the number of batches depends on timing.
    for (TResource& r : Resources()) fixture.thread->StoreResourceElement(&r);
    fixture.Barrier();
    CheckStored(state, fixture.folder.filePath(QStringLiteral("cache.db")));
  }
  state.SetItemsProcessed(state.iterations() * kResources);
}

void BM_CacheStore_Peer_sqlite3(benchmark::State& state) {
  if (!Ready()) return state.SkipWithError("SQLite does not load");
  const QByteArray script = InsertScript();
  // An empty cache.db as the thread makes it: same schema and text encoding.
  QTemporaryDir templateFolder;
  const QString emptyFile = templateFolder.filePath(QStringLiteral("empty.db"));
  {
    // The inner block ends the thread and removes its folder once the empty file has been copied,
    // before any timing starts.
    TFixture fixture(QStringLiteral("empty.db"));
    QFile::copy(fixture.folder.filePath(QStringLiteral("empty.db")), emptyFile);
  }
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cache.db"));
    // Each iteration starts from a fresh copy, so the rows of the one before are not there to be
    // replaced.
    QFile::copy(emptyFile, file);
    state.ResumeTiming();
    QProcess sqlite;
    sqlite.start(QStringLiteral("/usr/bin/sqlite3"), {file});
    sqlite.write(script);
    // Closing the channel tells the command that its input has ended. Without it, sqlite3 would
    // wait for more statements and the call below would run to its time limit.
    sqlite.closeWriteChannel();
    sqlite.waitForFinished(600000);
    if (sqlite.exitCode() != 0) state.SkipWithError("sqlite3 failed");
    CheckStored(state, file);
  }
  state.SetItemsProcessed(state.iterations() * kResources);
}

}  // namespace

// Real time is used because the work is done on another thread or in another process, whose
// processor time the benchmark's own thread does not show. The items per second are worked out
// from it too.
BENCHMARK(BM_CacheStore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CacheStoreAsTheyCome)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CacheStore_Peer_sqlite3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
