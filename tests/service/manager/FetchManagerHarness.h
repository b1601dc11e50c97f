#pragma once
// The service object with its real dispatchers, task children and fetch children,
// the fetch children's calls to the service object going to a double that scripts
// the login queue and the certificate answers (its cookie jar is the service
// object's), or, when asked, to the service object itself. The other threads are test threads; the engine's image and style
// kinds are the fetch tests' doubles. Objects that own elements must outlive it.
#include <functional>
#include <memory>

#include "FetchThreadSupport.h"
#include "ManagerTestDoubles.h"
#include "foundation/uDateTime.h"
#include "support/FakeClock.h"
#include "support/manager/ManagerFixture.h"

class TFetchManagerHarness {
 public:
  TFetchManagerHarness();
  ~TFetchManagerHarness();

  // Made, started and through its start-up; aCache adds cache.db, aBookmarks a
  // bookmarks database to store favicons into. With aOwnFetchChildren the fetch
  // children ask the service object itself, not FetchOwner.
  // aPrepare runs on the made service object before its threads start (to give a
  // row a thread of the test's own).
  TDownloadManager& Start(bool aCache = false, bool aBookmarks = false, bool aOwnFetchChildren = false,
                          const std::function<void(TManagerFixture&)>& aPrepare = {});
  void Stop();
  TDownloadManager& Manager() { return *FManager->Get(); }
  TManagerFixture& Fixture() { return *FManager; }
  TMainModuleDouble& MainModule() { return FOwner; }
  TThreadLog& Threads() { return *FThreads; }
  QString DataFolder() const { return FFolders.DataFolder(); }

  TFetchOwnerDouble FetchOwner;
  // The clock of the service object's rules and of the fetch children; now, until
  // a test moves it.
  TFakeClock Clock{NowUTC()};

 private:
  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
  std::shared_ptr<TThreadLog> FThreads = std::make_shared<TThreadLog>();
  std::unique_ptr<TManagerFixture> FManager;
};

// The resource ID of the aIndex-th (from 0) finished job of that type the
// scheduler's row heard of, and its job ID; 0 when none came in time.
qint32 FinishedJob(TFetchManagerHarness& aHarness, quint8 aJobType, qint32& aJobID, int aIndex = 0);

// Pumps the main thread until the element's status is aStatus (or, with
// RES_STATUS_OK and aAnyEnd, any final status); false on time-out.
bool AwaitElementStatus(TResourceElement* aElement, quint8 aStatus, bool aAnyEnd = false);
