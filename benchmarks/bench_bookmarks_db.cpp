// Save-all and select-all of 10,000 web bookmarks (100 folders of 99 bookmarks)
// through the bookmarks.db thread, each with its reply; beside each, the sqlite3
// command running the same statements on the same file in one transaction (as a
// process, so its start-up of a few milliseconds is included). Aim: 2 s or less
// each on two cores.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>
#include <atomic>
#include <memory>
#include <vector>

#include "bookmarks/uBookmarksDBThread.h"
#include "platform/win/Messages.h"
#include "storage/core/uSQLite3Lib.h"
#include "support/ReplyWindow.h"

namespace {

constexpr int kFolders = 100;
constexpr int kPerFolder = 99;

// The status is -1 until the thread reports, then 1 for success or 0 for failure. It is atomic
// because one thread may set it while another polls it.
class TOwner final : public IDatabaseOwner {
 public:
  void NextStatus(unsigned, bool aSuccess) override { status.store(aSuccess ? 1 : 0); }
  void SendDMMessage(win::UINT, win::WPARAM, win::LPARAM) override {}
  std::atomic<int> status{-1};
};

// The destructor stops the thread itself: once the base class's destructor runs, FMutexName and
// the GetMutexName override are already gone.
class TBenchBookmarksThread final : public TBookmarksDBThread {
 public:
  TBenchBookmarksThread(TOwner* aOwner, const QString& aPath) : TBookmarksDBThread(aOwner) { FDBPath = aPath; }
  ~TBenchBookmarksThread() override { StopThread(); }
  QString GetMutexName() const override { return FMutexName; }

 private:
  // A new UUID for each object keeps its mutex apart from that of another process using the same
  // class.
  const QString FMutexName =
      QStringLiteral("Quillmere_bench_%1_mutex").arg(QUuid::createUuid().toString(QUuid::Id128));
};

// Members are destroyed in reverse order, so the thread stops while its owner still exists and
// before the folder with the database is removed.
struct TFixture {
  QTemporaryDir Dir;
  TOwner Owner;
  std::unique_ptr<TBenchBookmarksThread> Thread;
  std::unique_ptr<TReplyWindow> Window;
  std::vector<std::unique_ptr<TBookmark>> Entries;
  TBookmarkList Tree;  // borrows Entries
  QString File;
  QString ScriptFile;
  bool Ready = false;

  // Each early return leaves Ready false, which the benchmarks turn into a skip with an error.
  TFixture() {
    win::InitMainThread();
    static_cast<void>(LoadSQLiteLibrary());
    if (!SQLiteLibraryLoaded() || SQLite3().sqlite3_initialize() != SQLITE_OK || !Dir.isValid()) return;
    File = Dir.filePath(QStringLiteral("bookmarks.db"));
    Window = std::make_unique<TReplyWindow>();
    Thread = std::make_unique<TBenchBookmarksThread>(&Owner, File);
    Thread->AfterConstruction();
    Thread->Start();
    // After a time-out the status is still -1, so the test for 1 below catches a thread that never
    // answered as well as one that failed.
    win::RunUntil([&] { return Owner.status.load() >= 0; }, 30000);
    if (Owner.status.load() != 1) return;
    const int Root = Thread->RootBookmarkID();
    // These ids only tie bookmarks to their folders within the list. The first folder gets 10 and
    // its bookmarks 11 to 109, the second folder gets 110, and so on.
    int NextID = 10;
    for (int F = 0; F < kFolders; ++F) {
      auto Folder = std::make_unique<TBookmark>();
      Folder->SetID(NextID++);
      Folder->SetBookmarkType(BOOKMARK_TYPE_FOLDER);
      Folder->SetName(QStringLiteral("Folder %1").arg(F));
      Folder->SetParentID(Root);
      Folder->SetPosition(F);
      const int FolderID = Folder->ID();
      Entries.push_back(std::move(Folder));
      for (int B = 0; B < kPerFolder; ++B) {
        auto Bookmark = std::make_unique<TBookmark>();
        Bookmark->SetID(NextID++);
        Bookmark->SetName(QStringLiteral("Bookmark %1.%2").arg(F).arg(B));
        Bookmark->SetURI(QStringLiteral("https://site%1.example/page/%2").arg(F).arg(B));
        Bookmark->SetParentID(FolderID);
        Bookmark->SetPosition(B);
        Entries.push_back(std::move(Bookmark));
      }
    }
    for (const auto& Entry : Entries) Tree.Add(Entry.get());
    Tree.SortBookmarks();
    // The same statements for the command, in one transaction; the folders' new
    // ids come from last_insert_rowid() through a helper table.
    ScriptFile = Dir.filePath(QStringLiteral("save.sql"));
    QFile Script(ScriptFile);
    if (!Script.open(QIODevice::WriteOnly)) return;
    QTextStream Out(&Script);
    // Everything but the rows of type 0 is deleted first, so the script can run again and again on
    // the same file without the entries piling up.
    Out << "BEGIN EXCLUSIVE;\nDELETE FROM bookmarks WHERE NOT(bk_type=0);\n"
        << "UPDATE bookmarks SET bk_last_modified='2026-01-01 00:00:00' WHERE (id=" << Root << ");\n"
        << "CREATE TEMP TABLE f (id INTEGER);\n";
    // The folder's id has to be put aside, because each bookmark inserted after it changes
    // last_insert_rowid(). The helper table is emptied before each folder, so that the subselect
    // finds just the current one.
    for (int F = 0; F < kFolders; ++F) {
      Out << "INSERT INTO bookmarks (bk_type, bk_uri, bk_name, bk_icon_hash, bk_parent_id, bk_last_modified, "
             "bk_position) VALUES (1, '', 'Folder "
          << F << "', 0, " << Root << ", '2026-01-01 00:00:00', " << F << ");\n"
          << "DELETE FROM f; INSERT INTO f VALUES (last_insert_rowid());\n";
      for (int B = 0; B < kPerFolder; ++B)
        Out << "INSERT INTO bookmarks (bk_type, bk_uri, bk_name, bk_icon_hash, bk_parent_id, bk_last_modified, "
               "bk_position) VALUES (2, 'https://site"
            << F << ".example/page/" << B << "', 'Bookmark " << F << '.' << B
            << "', 0, (SELECT id FROM f), '2026-01-01 00:00:00', " << B << ");\n";
    }
    Out << "COMMIT;\n";
    Out.flush();
    Ready = true;
  }
  // Entries owns the bookmarks and frees them, so the list is only emptied here, while they still
  // exist.
  ~TFixture() { Tree.Clear(); }
};

// Built by the first benchmark that asks, before its timed loop. All the benchmarks share it, so
// the thread and the command work on the same file.
TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

// The database's path comes first, then any SQL as an argument; a script is given as standard
// input instead. Output is thrown away, but the command still has to produce it. A command that
// does not start, takes more than two minutes or ends with an error code gives false.
bool RunCommand(const TFixture& F, const QStringList& aArguments, const QString& aInputFile) {
  QProcess Command;
  Command.setStandardOutputFile(QProcess::nullDevice());
  if (!aInputFile.isEmpty()) Command.setStandardInputFile(aInputFile);
  Command.start(QStringLiteral("sqlite3"), QStringList{F.File} + aArguments);
  return Command.waitForFinished(120000) && Command.exitCode() == 0;
}

// One iteration lasts from handing over the list to the thread's reply, whose value must be 1.
void BM_SaveAll(benchmark::State& State) {
  TFixture& F = Fixture();
  if (!F.Ready) {
    State.SkipWithError("no bookmarks.db");
    return;
  }
  for (auto _ : State) {
    if (!F.Thread->SaveAllResults(F.Window->Handle(), F.Tree) || F.Window->Await(BOOKMARKS_SAVED_MSG, 120000) != 1) {
      State.SkipWithError("the save failed");
      return;
    }
  }
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveAll_Peer_sqlite3(benchmark::State& State) {
  TFixture& F = Fixture();
  if (!F.Ready) {
    State.SkipWithError("no bookmarks.db");
    return;
  }
  for (auto _ : State) {
    if (!RunCommand(F, {}, F.ScriptFile)) {
      State.SkipWithError("sqlite3 failed");
      return;
    }
  }
}
BENCHMARK(BM_SaveAll_Peer_sqlite3)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reads what a save has left in the file: the count is met only when the entries are there. The
// time covers the request, the reply and copying the rows into a list of the benchmark's own.
void BM_SelectAll(benchmark::State& State) {
  TFixture& F = Fixture();
  if (!F.Ready) {
    State.SkipWithError("no bookmarks.db");
    return;
  }
  for (auto _ : State) {
    TBookmarkList Rows;
    // The conditions run in order and stop at the first failure, so the results are copied only
    // after a good reply. The count expected is 100 * (99 + 1) + 1 = 10,001: the entries and the
    // root row, which a save keeps.
    if (!win::PostThreadMessage(F.Thread->ThreadID(), BOOKMARKS_SELECT_ALL_MSG,
                                static_cast<win::WPARAM>(F.Window->Handle()), 0) ||
        F.Window->Await(BOOKMARKS_SELECTED_MSG, 120000) != 1 || !F.Thread->CopyAllResults(Rows) ||
        Rows.Count() != kFolders * (kPerFolder + 1) + 1) {
      State.SkipWithError("the select failed");
      return;
    }
    // Unlike the fixture's tree, this list owns its bookmarks, so they are freed with it in each
    // iteration.
    Rows.ClearAndFree();
  }
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SelectAll_Peer_sqlite3(benchmark::State& State) {
  TFixture& F = Fixture();
  if (!F.Ready) {
    State.SkipWithError("no bookmarks.db");
    return;
  }
  // Given as an argument, the statement is run and the command then quits, with no script needed.
  // The join brings each bookmark its icon's data, and rows without an icon in the cache still
  // appear.
  const QString SQL = QStringLiteral(
      "SELECT bookmarks.*, cache.rsc_datastream FROM bookmarks LEFT OUTER JOIN cache ON "
      "(bookmarks.bk_icon_hash=cache.rsc_urihash) ORDER BY bookmarks.bk_parent_id,bookmarks.bk_position;");
  for (auto _ : State) {
    if (!RunCommand(F, {SQL}, {})) {
      State.SkipWithError("sqlite3 failed");
      return;
    }
  }
}
BENCHMARK(BM_SelectAll_Peer_sqlite3)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
