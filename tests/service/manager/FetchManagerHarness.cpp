/*
 * Brings up a service object for fetch tests and tears it down again. Start makes the fixture,
 * gives each thread row a recording test thread, then puts chosen rows back on their own threads
 * and installs the doubles, all before AfterCreation starts anything. After that it pumps the main
 * thread while the rows report ready. The two waiting helpers pump in the same way, one watching
 * an element's status, the other the messages logged for the scheduler's row.
 */
#include "FetchManagerHarness.h"

#include "resources/elements/uDownloadManagerChildThread.h"
#include "storage/core/uCommonCacheDBThread.h"
#include "foundation/uFileNames.h"
#include "storage/core/uMessageNumbers.h"

namespace {

// The bookmarks database as far as the service object stores favicons in it: a
// cache table in bookmarks.db of the data folder.
class TBookmarksDBDouble final : public TCommonCacheDBThread {
 public:
  explicit TBookmarksDBDouble(IDatabaseOwner* aOwner) : TCommonCacheDBThread(aOwner) {
    FDBPath = GetAppDataFolder() + QStringLiteral("bookmarks.db");
  }
  // Stopped here and not left to the base, because the thread runs this class's Execute, which
  // must not go on once this part of the object is gone.
  ~TBookmarksDBDouble() override { StopThread(); }

 protected:
  void Execute() override {
    win::MSG Msg;
    // Peeking makes the system create the thread's message queue, so a message posted right after
    // the ready report below finds one.
    win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
    const bool Opened = OpenDatabase(false);
    // Reported even when opening failed, with false; the loop is then skipped and the thread ends.
    FDownloadManagerObj->NextStatus(ManagedThreadRow(TManagedThread::BookmarksDB).ReadyBit, Opened);
    while (Opened && !Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
      if (Msg.message == win::WM_QUIT) break;
      HandleMessage(Msg);
      win::DispatchMessage(Msg);
    }
  }
};

}  // namespace

TDownloadManager& TFetchManagerHarness::Start(bool aCache, bool aBookmarks, bool aOwnFetchChildren,
                                              const std::function<void(TManagerFixture&)>& aPrepare) {
  Stop();
  FManager = std::make_unique<TManagerFixture>(&FOwner);
  TManagerFixture& Fixture = *FManager;
  TDownloadManager& Manager = *Fixture.Get();
  // Must come before the resets below: it sets a factory for every row and would overwrite them.
  UseTestThreads(Manager, FThreads);
  Fixture.SetThreadFactory(TManagedThread::TaskManagerWorking, {});
  Fixture.SetThreadFactory(TManagedThread::DownloadManagerWorking, {});
  if (aCache) Fixture.SetThreadFactory(TManagedThread::CacheDB, {});
  if (aBookmarks) {
    Fixture.SetThreadFactory(TManagedThread::BookmarksDB,
                             [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
                               return CreateDatabaseThread<TBookmarksDBDouble>(DatabaseOwner(&aManager));
                             });
  }
  FetchOwner.Jar = CookieJar(&Manager);
  if (!aOwnFetchChildren) Fixture.SetFetchChildFactory(DownloadManagerChildFactory(&FetchOwner, Clock.Function()));
  Fixture.SetClock(Clock.Function());
  Fixture.SetImageResourceFactory(
      [](quint32 aID, bool) -> std::unique_ptr<TResourceElement> { return std::make_unique<TTestImageElement>(aID); });
  Fixture.SetStyleResourceFactory(
      [](quint32 aID) -> std::unique_ptr<TResourceElement> { return std::make_unique<TTestStyleElement>(aID); });
  Fixture.SetFeedResourceFactory(
      [](quint32 aID) -> std::unique_ptr<TResourceElement> { return std::make_unique<TTestFeedElement>(aID); });
  // Runs after the harness's own choices, so what a test sets here replaces them.
  if (aPrepare) aPrepare(Fixture);
  Fixture.AfterCreation();
  ReportMainModuleBits(Manager);
  win::RunUntil([&] { return Fixture.Status() == 0; }, 20000);
  return Manager;
}

TFetchManagerHarness::TFetchManagerHarness() = default;

TFetchManagerHarness::~TFetchManagerHarness() { Stop(); }

void TFetchManagerHarness::Stop() {
  if (FManager) FManager->StopAllThreads();
  FManager.reset();
}

// With aAnyEnd a status from RES_STATUS_OK upwards ends the wait whatever aStatus is.
bool AwaitElementStatus(TResourceElement* aElement, quint8 aStatus, bool aAnyEnd) {
  return win::RunUntil(
      [&] {
        const quint8 Status = aElement->Status();
        return Status == aStatus || (aAnyEnd && Status >= RES_STATUS_OK);
      },
      20000);
}

qint32 FinishedJob(TFetchManagerHarness& aHarness, quint8 aJobType, qint32& aJobID, int aIndex) {
  qint32 ID = 0;
  win::RunUntil(
      [&] {
        // Each poll scans the whole log afresh, so the count restarts at 0. With aIndex 1 the
        // first match is skipped and the second taken.
        int Seen = 0;
        for (const TRecordedMessage& Post : aHarness.Threads().PostsTo(TManagedThread::JobScheduler)) {
          if (Post.Msg != RESOURCE_FINISHED_JOB_MSG || (Post.WParam >> 24) != aJobType) continue;
          if (Seen++ < aIndex) continue;
          // WParam holds the job type above bit 24 and the resource ID in the low 24 bits:
          // 0x02000007 is type 2, resource 7.
          ID = static_cast<qint32>(Post.WParam & 0xFFFFFF);
          aJobID = static_cast<qint32>(Post.LParam);
          return true;
        }
        return false;
      },
      20000);
  return ID;
}
