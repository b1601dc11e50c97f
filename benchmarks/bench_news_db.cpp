// A block of 5,000 article headers stored into newsgroups.db and the group's
// headers read back (ordered by subject), through the newsgroups.db thread; beside
// it, the sqlite3 command running the same delete, inserts and select in one
// transaction on the same file (as a process fed on its standard input, so its
// start-up of a few milliseconds is included).
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <atomic>
#include <memory>

#include "foundation/uNewsgroupList.h"
#include "platform/win/Messages.h"
#include "storage/core/uSQLite3Lib.h"
#include "storage/messages/uNNTPDBThread.h"

namespace {

// Measures replacing and re-reading one group's headers, once through a database thread object and
// once through the sqlite3 command. A fixture built on first use starts the thread on a temporary
// database, adds a server and a group, and prepares the same 5,000 headers as an array and as an
// SQL script. Both benchmarks work on that file and group, and each round deletes the group's
// articles first, so rows do not pile up between rounds.
constexpr int kHeaders = 5000;

// Holds the outcome of the thread's start: -1 until a status arrives, then 1 for success or 0 for
// failure. It is atomic so that one thread can set it while another polls it.
class TOwner final : public IDatabaseOwner {
 public:
  void NextStatus(unsigned, bool aSuccess) override { status.store(aSuccess ? 1 : 0); }
  void SendDMMessage(win::UINT, win::WPARAM, win::LPARAM) override {}
  std::atomic<int> status{-1};
};

class TBenchNewsThread final : public TNNTPDBThread {
 public:
  TBenchNewsThread(TOwner* aOwner, const QString& aPath) : TNNTPDBThread(aOwner, nullptr, nullptr) { FDBPath = aPath; }
  // Stops the thread here, while the GetMutexName override and its string still exist; by the time
  // the base destructor runs, both are gone.
  ~TBenchNewsThread() override { StopThread(); }
  QString GetMutexName() const override { return FMutexName; }

 private:
  // A fresh UUID gives each instance its own mutex name, even across processes running at the same
  // time.
  const QString FMutexName =
      QStringLiteral("Quillmere_bench_%1_mutex").arg(QUuid::createUuid().toString(QUuid::Id128));
};

TNNTPHeaderInfo HeaderOf(int aIndex) {
  TNNTPHeaderInfo Header;
  Header.Number = aIndex + 1;
  // 7919 shares no factor with 5000, so each thread number occurs exactly once but out of order:
  // index 1 gives 2919, index 2 gives 838. Reading back by subject therefore differs from the
  // order of insertion.
  Header.Subject = QStringLiteral("Re: the subject of thread %1").arg((aIndex * 7919) % kHeaders);
  Header.From_name = QStringLiteral("Writer %1").arg(aIndex % 97);
  Header.From_address = QStringLiteral("writer%1@example.test").arg(aIndex % 97);
  Header.MessageID = QStringLiteral("<%1@news.example.test>").arg(aIndex + 1);
  Header.Date = 45000 + aIndex / 100.0;
  Header.Used = true;
  return Header;
}

struct TFixture {
  QTemporaryDir Dir;
  TOwner Owner;
  // Declared after Dir and Owner, so it is destroyed before them and the thread stops while its
  // owner and folder still exist.
  std::unique_ptr<TBenchNewsThread> Thread;
  QString File;
  int Group = 0;
  TNNTPHeaderInfoArray Block;
  QByteArray PeerScript;
  // Becomes true only in the constructor's last statement, so every early return leaves the
  // benchmarks to skip with an error.
  bool Ready = false;

  TFixture() {
    win::InitMainThread();
    static_cast<void>(LoadSQLiteLibrary());
    if (!SQLiteLibraryLoaded() || SQLite3().sqlite3_initialize() != SQLITE_OK || !Dir.isValid()) return;
    File = Dir.filePath(QStringLiteral("newsgroups.db"));
    Thread = std::make_unique<TBenchNewsThread>(&Owner, File);
    Thread->AfterConstruction();
    Thread->Start();
    // A timeout leaves the status at -1, which the next test rejects just like a reported failure.
    win::RunUntil([&] { return Owner.status.load() >= 0; }, 30000);
    if (Owner.status.load() != 1) return;
    // The server row as the sqlite3 command writes it (an address would need the
    // program's scheme tables).
    QProcess AddServer;
    // Comes after the thread's successful status, since the insert needs the servers table to
    // exist. The id is written out as 1 to match ServerID below.
    AddServer.start(
        QStringLiteral("sqlite3"),
        {File, QStringLiteral("INSERT INTO servers (id, ser_name, ser_port) VALUES (1, 'news.example.test', 119);")});
    if (!AddServer.waitForFinished(60000) || AddServer.exitCode() != 0) return;
    const int ServerID = 1;
    TNewsgroupList List;
    List.AddInfoItem(QStringLiteral("test.bench"), kHeaders, 1);
    if (ServerID <= 0 || !Thread->UpdateServerDate(QStringLiteral("news.example.test"), 0, List)) return;
    Group = Thread->GetNewsgroupID(ServerID, QStringLiteral("test.bench"));
    for (int I = 0; I < kHeaders; ++I) Block.append(HeaderOf(I));
    // The same statements with the values written out, in one transaction.
    PeerScript = "BEGIN;\nDELETE FROM articles WHERE (art_newsgroupid = " + QByteArray::number(Group) + ");\n";
    // The values go in unescaped, which works because the texts from HeaderOf contain no quote or
    // percent sign. The five-argument call fills %2 to %6 in one pass, leaving %7 for the number.
    for (const TNNTPHeaderInfo& Header : Block)
      PeerScript += QStringLiteral("INSERT OR ROLLBACK INTO articles (art_newsgroupid,art_messageid,art_subject,"
                                   "art_from_name,art_from_address,art_date,art_flags,art_number) VALUES "
                                   "(%1,'%2','%3','%4','%5','%6',0,%7);\n")
                        .arg(Group)
                        .arg(Header.MessageID, Header.Subject, Header.From_name, Header.From_address,
                             TDatabaseThread::DateTimeToDBText(Header.Date))
                        .arg(Header.Number)
                        .toUtf8();
    PeerScript += "SELECT id, art_subject, art_from_name, art_from_address, art_date, art_messageid, art_number, "
                  "art_flags FROM articles WHERE (art_newsgroupid = " +
                  QByteArray::number(Group) + ") ORDER BY art_subject ASC;\nCOMMIT;\n";
    Ready = Group > 0;
  }
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void BM_StoreAndReadHeaders(benchmark::State& State) {
  TFixture& F = Fixture();
  if (!F.Ready) {
    State.SkipWithError("no newsgroups.db");
    return;
  }
  for (auto _ : State) {
    TNNTPHeaderInfoArray Headers;
    // The steps short-circuit, so a failed delete or store ends the round before the read. Headers
    // is new each round, so its size counts this read alone.
    if (!F.Thread->DeleteArticles(F.Group) || !F.Thread->StoreHeaders(F.Group, F.Block, 0, kHeaders - 1, 0) ||
        !F.Thread->GetHeaders(F.Group, Headers, 0x40) || Headers.size() != kHeaders) {
      State.SkipWithError("the store or the read failed");
      return;
    }
    benchmark::DoNotOptimize(Headers.data());
  }
}
BENCHMARK(BM_StoreAndReadHeaders)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StoreAndReadHeaders_Peer_sqlite3(benchmark::State& State) {
  TFixture& F = Fixture();
  if (!F.Ready) {
    State.SkipWithError("no newsgroups.db");
    return;
  }
  for (auto _ : State) {
    QProcess Command;
    Command.setStandardOutputFile(QProcess::nullDevice());
    Command.start(QStringLiteral("sqlite3"), {F.File});
    Command.write(F.PeerScript);
    // Ends the command's input, on which sqlite3 exits; left open, the wait below would run into
    // its 60-second limit.
    Command.closeWriteChannel();
    if (!Command.waitForFinished(60000) || Command.exitCode() != 0) {
      State.SkipWithError("sqlite3 failed");
      return;
    }
  }
}
BENCHMARK(BM_StoreAndReadHeaders_Peer_sqlite3)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
