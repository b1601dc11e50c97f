// phishtank.db: the normalisation of listed addresses, the stored digests, look-ups,
// replacing the list while look-ups go on, the update job and the reset after a
// failed check.
#include <gtest/gtest.h>

#include <QFile>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "foundation/uDateTime.h"
#include "foundation/uURI.h"
#include "platform/win/Messages.h"
#include "storage/core/uPhishTankDBThread.h"
#include "storage/settings/SettingsTestSupport.h"
#include "support/ExternalTool.h"
#include "support/LogCapture.h"

namespace {
// Plays all three parts the thread is created with: database owner, phishtank.db settings and job
// registry. The worker thread calls in while the test reads or changes the switches, hence the
// atomics and the lock around Jobs.
class TTestPhishTankOwner : public TRecordingDatabaseOwner, public IPhishTankOwner, public IJobRegistry {
 public:
  bool UsePhishTank() override { return Use; }
  void SetLastPhishTankUpdate(double aValue) override { LastUpdate = aValue; }
  bool JobSched_AddJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType) override {
    std::lock_guard lock(FJobsLock);
    Jobs.push_back({aID, aInterval, aItemType});
    return true;
  }
  bool JobSched_JobSchedulerItemTypeExists(quint8 aItemType) override {
    // Throws before the lock is taken. The text matters: the failure test expects it word for word
    // in the log.
    if (FailJobLookups) throw std::runtime_error("the job table is gone");
    std::lock_guard lock(FJobsLock);
    for (const auto& job : Jobs)
      if (std::get<2>(job) == aItemType) return true;
    return false;
  }
  std::atomic<bool> Use{true};
  std::atomic<bool> FailJobLookups{false};
  // Starts at -1, which differs both from the time a finished update reports and from the 0
  // reported after a reset.
  std::atomic<double> LastUpdate{-1};
  // The tests read this without the lock, so they do it either before anything is posted to the
  // thread or after thread.reset() has ended it.
  std::vector<std::tuple<int, quint32, quint8>> Jobs;

 private:
  std::mutex FJobsLock;
};

// What a browser check of the address looks up.
bool Listed(TPhishTankDBThread& aThread, const QString& aAddress) {
  TURI uri;
  // An address that cannot be prepared counts as not listed; the && then skips the search, so a
  // half-filled uri is never looked up.
  return PreparePhishTankLookup(aAddress, uri) && aThread.SearchURI(&uri);
}

class PhishTankDB : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.Valid()); }
  // Creates and starts a thread on the database in the test folder, then waits up to 30 s for it
  // to leave the initialising state. Ending in any state but idle counts as failure. A test that
  // calls it again resets the old thread first, so two threads never work on the file together.
  bool Start() {
    thread = CreateDatabaseThread<TPhishTankDBThread>(&owner, &owner, &owner);
    thread->Start();
    win::RunUntil([&] { return thread->Status() != THREAD_STATUS_INITIALIZING; }, 30000);
    return thread->Status() == THREAD_STATUS_IDLE;
  }
  // Works in two steps on the caller's thread: CopyFromURIs leaves a pending list, UpdateEntries
  // puts it in force. If the first finds nothing usable, the second is not run.
  bool Take(const QStringList& aList) { return thread->CopyFromURIs(aList) && thread->UpdateEntries(); }
  QString File() const { return folder.DataFolder() + QStringLiteral("phishtank.db"); }
  QByteArray Cli(const QString& aSQL) { return SQLiteCli(File(), aSQL); }

  TSettingsTestFolder folder;
  TTestPhishTankOwner owner;
  // Declared last so that it is destroyed first: the thread still uses the owner and the folder
  // while it winds down.
  std::unique_ptr<TPhishTankDBThread> thread;
};
}  // namespace

TEST(PhishTankNormalisation, CharacterReferences) {
  // References are cut to 16 bits: &#x10041; becomes 0x0041, the letter A. Those with no name or
  // digits vanish, while unknown names, bad digits, a zero and a missing semicolon leave the text
  // as it was.
  const struct {
    const char* text;
    const char* decoded;
  } rows[] = {
      {"a&amp;b", "a&b"},
      {"&#65;&#x41;&#X0041;&#x10041;", "AAAA"},
      {"&#0;", "&#0;"},
      {"&#x4G;", "&#x4G;"},
      {"&unknownname;", "&unknownname;"},
      {"a&;b", "ab"},
      {"&#;&#x;", ""},
      {"&#65537;", "\x01"},  // the low 16 bits
      {"no reference & here", "no reference & here"},
      {"&a&amp;;", "&a&amp;;"},  // the name runs to the first ";" and is unknown
      {"x&lt;y&gt;z", "x<y>z"},
      {"tail&amp", "tail&amp"},
  };
  TSettingsTestFolder folder;  // the entity table
  ASSERT_TRUE(folder.Valid());
  TTestPhishTankOwner owner;
  // The thread is never started; decoding is called directly on the object and changes the text in
  // place.
  auto thread = CreateDatabaseThread<TPhishTankDBThread>(&owner, &owner, &owner);
  for (const auto& row : rows) {
    QString text = QString::fromUtf8(row.text);
    thread->DecodeCharacterReferences(text);
    EXPECT_EQ(text, QString::fromUtf8(row.decoded)) << row.text;
  }
}

TEST_F(PhishTankDB, ListedAddressesAreFoundAsTheBrowserWritesThem) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(thread->ThreadsInfo(), QStringLiteral("PHISHTANKDB (%1) - Status: 'IDLE'").arg(thread->ThreadID()));
  // Each entry exercises another rule: blanks trimmed, host lowered and a bare host given its
  // slash; &amp; decoded; user, port and fragment dropped; a missing scheme taken as http; and %41
  // turned into A.
  ASSERT_TRUE(Take({QStringLiteral("  http://EXAMPLE.test  "), QStringLiteral("http://login.example.test/a?x=1&amp;y=2"),
                    QStringLiteral("http://user:pw@bank.example.test:8080/secure#top"), QStringLiteral("plain.example.test/p"),
                    QStringLiteral("https://s.example.test/%41")}));
  EXPECT_GT(owner.LastUpdate.load(), NowUTC() - 1.0 / 24);
  // The scheme is part of the match, so the bank page listed under http is not found under https.
  // Port and login were dropped on storing, so the plain address finds it.
  const struct {
    const char* address;
    bool listed;
  } rows[] = {
      {"http://example.test/", true},
      {"http://Example.Test", true},
      {"http://login.example.test/a?x=1&y=2", true},
      {"http://login.example.test/a?x=1&amp;y=2", false},  // the browser side decodes nothing
      {"http://bank.example.test/secure", true},
      {"https://bank.example.test/secure", false},
      {"http://plain.example.test/p", true},
      {"plain.example.test/p", true},
      {"https://s.example.test/%41", true},
      {"http://example.test/other", false},
      {"ftp://example.test/", false},
      {"", false},
  };
  for (const auto& row : rows) EXPECT_EQ(Listed(*thread, QString::fromUtf8(row.address)), row.listed) << row.address;
  // Ends the thread before the command-line tool reads the file.
  thread.reset();

  // Each stored digest is SHA-256 over the canonical text, upper-case.
  const QStringList canonical = {QStringLiteral("http://example.test/"), QStringLiteral("http://login.example.test/a?x=1&y=2"),
                                 QStringLiteral("http://bank.example.test/secure"),
                                 QStringLiteral("http://plain.example.test/p"), QStringLiteral("https://s.example.test/A")};
  // Ordering by id gives the rows in list order, so row i belongs to canonical[i]. The output ends
  // in a line break, so split adds an empty last part: five rows give six parts, hence the >=
  // below.
  const QList<QByteArray> stored = Cli(QStringLiteral("SELECT ent_hash FROM entries ORDER BY id;")).split('\n');
  ASSERT_GE(stored.size(), canonical.size());
  for (qsizetype i = 0; i < canonical.size(); ++i) {
    const TToolResult sum = RunTool(QStringLiteral("/usr/bin/sha256sum"), {}, canonical[i].toUtf8());
    ASSERT_TRUE(sum.finished && sum.exitCode == 0);
    // sha256sum prints 64 lower-case hex digits and then a name, so the digits are cut out and
    // raised to upper case before comparing.
    EXPECT_EQ(stored[i], sum.output.left(64).toUpper()) << canonical[i].toStdString();
  }
  EXPECT_EQ(Cli(QStringLiteral(".schema")),
            "CREATE TABLE dbversion (id INTEGER PRIMARY KEY,dbv_major INTEGER,dbv_minor INTEGER,dbv_build INTEGER);\n"
            "CREATE TABLE entries (id INTEGER PRIMARY KEY,ent_hash TEXT);\n"
            "CREATE INDEX entries_idx ON entries (ent_hash);\n");
}

TEST_F(PhishTankDB, AListWithoutAnyDigestLeavesTheOldRows) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Take({QStringLiteral("http://old.example.test/")}));
  owner.LastUpdate = 5;
  EXPECT_FALSE(thread->CopyFromURIs({}));
  EXPECT_FALSE(thread->CopyFromURIs({QStringLiteral("   "), QString(), QStringLiteral("\t")}));
  // The two refused lists left nothing pending, so there is nothing to put in force.
  EXPECT_FALSE(thread->UpdateEntries());
  // A second update for one list finds nothing pending.
  ASSERT_TRUE(Take({QStringLiteral("http://new.example.test/"), QStringLiteral(" ")}));
  EXPECT_FALSE(thread->UpdateEntries());
  // The new list replaces the earlier rows instead of adding to them.
  EXPECT_FALSE(Listed(*thread, QStringLiteral("http://old.example.test/")));
  EXPECT_TRUE(Listed(*thread, QStringLiteral("http://new.example.test/")));
  // A blank entry beside a usable one does not spoil the list but still takes a row, with an empty
  // digest. The comparison yields 1 or 0 per row, so the sum counts such rows: two rows, one of
  // them empty.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*), sum(ent_hash = '') FROM entries;")), "2|1\n");
}

TEST_F(PhishTankDB, ALookUpDuringAReplacementAnswersFromTheOldRows) {
  ASSERT_TRUE(Start());
  QStringList first;
  QStringList second;
  // Large lists make the replacement last long enough for look-ups to fall into it.
  for (int i = 0; i < 10000; ++i) {
    first << QStringLiteral("http://first%1.example.test/").arg(i);
    second << QStringLiteral("http://second%1.example.test/").arg(i);
  }
  ASSERT_TRUE(Take(first));
  // Only makes the second list pending; the first stays in force until the thread handles the
  // message posted below.
  ASSERT_TRUE(thread->CopyFromURIs(second));
  // The file's mutex is held before the replacement starts, so it cannot run to its
  // end unseen, however the threads are scheduled: it begins, then waits for us.
  TMutex fileMutex(thread->GetMutexName());
  fileMutex.Acquire();
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), PHISHTANK_UPDATE_MSG, 0, 0));
  const bool started = win::RunUntil([&] { return thread->Updating(); }, 10000);
  // These look-ups take the mutex this thread already holds. That works because a mutex can be
  // acquired again by its owner; from another thread they would block.
  const bool oldWhileStarted = Listed(*thread, QStringLiteral("http://first17.example.test/"));
  const bool newWhileStarted = Listed(*thread, QStringLiteral("http://second17.example.test/"));
  // Released ahead of the assertions, because a failing ASSERT returns at once and would leave
  // with the mutex still held.
  fileMutex.Release();
  ASSERT_TRUE(started);
  EXPECT_TRUE(oldWhileStarted);
  EXPECT_FALSE(newWhileStarted);
  // Exactly one of the two lists is in force at every moment: both look-ups run
  // under the file's mutex (held here as well), so no commit falls between them.
  int duringReplacement = oldWhileStarted ? 1 : 0;
  bool secondInForce = false;
  while (!secondInForce) {
    fileMutex.Acquire();
    const bool updating = thread->Updating();
    const bool old = Listed(*thread, QStringLiteral("http://first17.example.test/"));
    secondInForce = Listed(*thread, QStringLiteral("http://second17.example.test/"));
    fileMutex.Release();
    // Fails if both lists answer or neither does, which is what a half-done replacement would look
    // like. The flags were read under one hold of the mutex, so they describe the same moment.
    ASSERT_NE(old, secondInForce);
    if (updating && old) ++duringReplacement;
  }
  EXPECT_GT(duringReplacement, 0);
  // The new rows can be visible a little before the thread clears its updating flag, so this is
  // waited for, not checked once.
  EXPECT_TRUE(win::RunUntil([&] { return !thread->Updating(); }, 10000));
  EXPECT_FALSE(Listed(*thread, QStringLiteral("http://first17.example.test/")));
}

TEST_F(PhishTankDB, TheUpdateJobIsRegisteredOnceAndOnlyWhileTheListIsUsed) {
  ASSERT_TRUE(Start());
  owner.Use = false;
  // Called directly on the test's thread, so the result can be read straight away without waiting.
  thread->AddUpdateJob();
  EXPECT_TRUE(owner.Jobs.empty());
  owner.Use = true;
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), DB_ADD_JOBS_MSG, 0, 0));
  // The second request has to find the job type already registered and add nothing; the size check
  // after the thread has ended proves it.
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), DB_ADD_JOBS_MSG, 0, 0));
  ASSERT_TRUE(win::RunUntil([&] { return owner.JobSched_JobSchedulerItemTypeExists(JOB_TYPE_PHISHTANK); }, 10000));
  thread.reset();  // both requests were served
  ASSERT_EQ(owner.Jobs.size(), 1u);
  EXPECT_EQ(owner.Jobs[0], std::make_tuple(1, 86400000u, JOB_TYPE_PHISHTANK));
}

TEST_F(PhishTankDB, AFailingRequestIsLoggedAndTheThreadServesTheNextOne) {
  // Set up before the thread starts, so that warnings from its first steps are captured too.
  TLogCapture log;
  ASSERT_TRUE(Start());
  owner.FailJobLookups = true;
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), DB_ADD_JOBS_MSG, 0, 0));
  ASSERT_TRUE(
      win::RunUntil([&] { return !log.WarningsOf("quill.storage", QStringLiteral("failed")).isEmpty(); }, 10000));
  // Compares the complete list, so one failed request must give exactly one warning. The request
  // number is printed as hex, padded with zeros to four digits.
  EXPECT_EQ(log.WarningsOf("quill.storage"),
            QStringList{QStringLiteral("quill.storage: phishtank.db: request 0x%1 failed: the job table is gone")
                            .arg(DB_ADD_JOBS_MSG, 4, 16, QLatin1Char('0'))});
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);

  owner.FailJobLookups = false;
  // The same request now succeeds, which shows that the exception ended neither the thread nor its
  // message loop.
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), DB_ADD_JOBS_MSG, 0, 0));
  EXPECT_TRUE(win::RunUntil([&] { return owner.JobSched_JobSchedulerItemTypeExists(JOB_TYPE_PHISHTANK); }, 10000));

  // A statement that fails (its table was dropped from outside) is logged with the
  // library's words, and the look-up answers "not listed".
  ASSERT_TRUE(Take({QStringLiteral("http://kept.example.test/")}));
  const TToolResult dropped =
      RunTool(QStringLiteral("/usr/bin/sqlite3"), {File(), QStringLiteral("DROP TABLE entries;")});
  ASSERT_TRUE(dropped.finished && dropped.exitCode == 0) << dropped.errors.toStdString();
  EXPECT_FALSE(Listed(*thread, QStringLiteral("http://kept.example.test/")));
  EXPECT_EQ(log.WarningsOf("quill.storage", QStringLiteral("no such table: entries")).size(), 1);
  // The log capture is local and goes before the fixture does, so the thread is ended here while
  // the capture still exists.
  thread.reset();
}

TEST_F(PhishTankDB, ADamagedFileFailsItsCheckIsMadeAnewAndWorksAgain) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Take({QStringLiteral("http://a.example.test/"), QStringLiteral("http://b.example.test/")}));
  thread.reset();
  // The index now claims the table's page.
  ASSERT_TRUE(Cli(QStringLiteral("PRAGMA writable_schema=ON; UPDATE sqlite_master SET rootpage=(SELECT rootpage FROM "
                                 "sqlite_master WHERE name='entries') WHERE name='entries_idx';"))
                  .isEmpty());
  // The damage does not stop the file from opening: the thread reaches idle, and only the full
  // check below finds it.
  ASSERT_TRUE(Start());
  // A marker value, so that the 0 awaited below can only come from the reset.
  owner.LastUpdate = 5;
  TReplyWindow window;
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), DB_FULL_CHECK_MSG, window.Handle(), 0));
  const TRecordedMessage checked = window.AwaitMessage(DB_CHECK_DONE_MSG);
  EXPECT_EQ(checked.Msg, DB_CHECK_DONE_MSG);
  // A WParam of 0 reports that the check failed.
  EXPECT_EQ(checked.WParam, 0u);
  // The reset runs on the worker thread and need not be finished when the reply arrives, so its
  // effect is polled for.
  ASSERT_TRUE(win::RunUntil([&] { return owner.LastUpdate.load() == 0; }, 10000));
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
  // The reset starts from an empty table; the rows of the damaged file are not carried over.
  EXPECT_FALSE(Listed(*thread, QStringLiteral("http://a.example.test/")));
  ASSERT_TRUE(Take({QStringLiteral("http://c.example.test/")}));
  EXPECT_TRUE(Listed(*thread, QStringLiteral("http://c.example.test/")));
  thread.reset();
  EXPECT_EQ(Cli(QStringLiteral("PRAGMA integrity_check;")), "ok\n");
}
