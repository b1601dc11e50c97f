// The message list's query of email.db over a folder of 10,000 stored messages,
// and a text search over the same messages, through the email.db thread; beside
// each, the sqlite3 command running the same SELECT on the same file (as a process,
// so its start-up of a few milliseconds is included). Aims: 100 ms for the list,
// 300 ms for the search.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <atomic>
#include <memory>

#include "platform/win/Messages.h"
#include "storage/core/uSQLite3Lib.h"
#include "storage/messages/EmlArticleDouble.h"
#include "storage/messages/uEmailDBThread.h"

namespace {

constexpr int kMessages = 10000;
constexpr int kFolderID = 1;

class TOwner final : public IDatabaseOwner {
 public:
  void NextStatus(unsigned, bool aSuccess) override { status.store(aSuccess ? 1 : 0); }
  void SendDMMessage(win::UINT, win::WPARAM, win::LPARAM) override {}
  std::atomic<int> status{-1};
};

class TBenchEmailThread final : public TEmailDBThread {
 public:
  TBenchEmailThread(TOwner* aOwner, IArticleAccessSource* aArticles, const QString& aPath)
      : TEmailDBThread(aOwner, nullptr, aArticles) {
    FDBPath = aPath;
  }
  ~TBenchEmailThread() override { StopThread(); }
  QString GetMutexName() const override { return FMutexName; }

 private:
  const QString FMutexName =
      QStringLiteral("Quillmere_bench_%1_mutex").arg(QUuid::createUuid().toString(QUuid::Id128));
};

// The same columns and clauses the thread's query has, as text for the command.
const QString kColumns = QStringLiteral(
    "SELECT msg_subject,msg_from_name,msg_from_address,msg_date,id,msg_uid,msg_flags,msg_read,msg_to,"
    "msg_internaldate FROM messages WHERE (msg_folderid=1) ");
const QString kListSQL = kColumns + QStringLiteral(" ORDER BY msg_subject ASC;");
const QString kSearchSQL =
    kColumns + QStringLiteral(" AND (msg_text LIKE '%quarterly budget 9%') ORDER BY msg_date DESC;");

struct TFixture {
  QTemporaryDir Dir;
  TOwner Owner;
  TEmlArticleSource Articles;
  std::unique_ptr<TBenchEmailThread> Thread;
  QString File;
  bool Ready = false;

  std::unique_ptr<TBenchEmailThread> Start() {
    auto Started = std::make_unique<TBenchEmailThread>(&Owner, &Articles, File);
    Started->AfterConstruction();
    Owner.status.store(-1);
    Started->Start();
    win::RunUntil([&] { return Owner.status.load() >= 0; }, 30000);
    return Started;
  }

  TFixture() {
    win::InitMainThread();
    static_cast<void>(LoadSQLiteLibrary());
    if (!SQLiteLibraryLoaded() || SQLite3().sqlite3_initialize() != SQLITE_OK || !Dir.isValid()) return;
    File = Dir.filePath(QStringLiteral("email.db"));
    Start().reset();  // the schema, with the thread's pragmas
    // 10,000 messages of about 2 KB stored, with texts of some length.
    QProcess Fill;
    Fill.start(QStringLiteral("sqlite3"),
               {File, QStringLiteral(
                          "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                          "INSERT INTO messages (msg_folderid,msg_uid,msg_subject,msg_from_name,msg_from_address,"
                          "msg_date,msg_flags,msg_datastream,msg_signatureid,msg_read,msg_text,msg_to,"
                          "msg_internaldate) SELECT %2, '', 'Subject ' || ((i * 7919) % %1), 'Sender ' || (i % 97), "
                          "'sender' || (i % 97) || '@example.test', printf('2023-%02d-%02d %02d:00:00', 1 + i % 12, "
                          "1 + i % 28, i % 24), 128, randomblob(2000), 0, i % 2, 'Dear reader, the quarterly "
                          "budget ' || i || ' is attached. ' || hex(randomblob(400)), 'Reader ' || (i % 13) || "
                          "' <reader@example.test>', '' FROM n; COMMIT;")
                          .arg(kMessages)
                          .arg(kFolderID)});
    if (!Fill.waitForFinished(300000) || Fill.exitCode() != 0) return;
    Thread = Start();
    Ready = Owner.status.load() == 1;
  }
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void RunQuery(benchmark::State& State, const TFilterParameters& aFilter, int aOrder, int aExpected) {
  TFixture& F = Fixture();
  if (!F.Ready) {
    State.SkipWithError("no email.db");
    return;
  }
  for (auto _ : State) {
    TEmailHeaderInfoArray Headers;
    if (!F.Thread->GetHeaders(kFolderID, aOrder, aFilter, Headers) || Headers.size() != kMessages ||
        (aExpected >= 0 && !Headers[aExpected].Used)) {
      State.SkipWithError("the query failed");
      return;
    }
    benchmark::DoNotOptimize(Headers.data());
  }
}

void RunPeer(benchmark::State& State, const QString& aSQL) {
  TFixture& F = Fixture();
  if (!F.Ready) {
    State.SkipWithError("no email.db");
    return;
  }
  for (auto _ : State) {
    QProcess Command;
    Command.setStandardOutputFile(QProcess::nullDevice());
    Command.start(QStringLiteral("sqlite3"), {F.File, aSQL});
    if (!Command.waitForFinished(60000) || Command.exitCode() != 0) {
      State.SkipWithError("sqlite3 failed");
      return;
    }
  }
}

void BM_GetHeaders(benchmark::State& State) { RunQuery(State, TFilterParameters(), 0x40, kMessages - 1); }
BENCHMARK(BM_GetHeaders)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GetHeaders_Peer_sqlite3(benchmark::State& State) { RunPeer(State, kListSQL); }
BENCHMARK(BM_GetHeaders_Peer_sqlite3)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TextSearch(benchmark::State& State) {
  TFilterParameters Filter;
  Filter.MsgText = QStringLiteral("quarterly budget 9");
  RunQuery(State, Filter, 0x02, 0);
}
BENCHMARK(BM_TextSearch)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TextSearch_Peer_sqlite3(benchmark::State& State) { RunPeer(State, kSearchSQL); }
BENCHMARK(BM_TextSearch_Peer_sqlite3)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
