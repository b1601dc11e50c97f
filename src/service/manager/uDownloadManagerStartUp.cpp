// The start-up handshake: every reporter's ready bit, the owner's progress and
// failure notices, and the completion once every bit has come.
#include "foundation/uDateTime.h"
#include "service/manager/uCacheClearSchedule.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uNamedMutexGuard.h"

int TDownloadManager::Status() {
  const TNamedMutexGuard Guard(DMStatusMutex.get());
  // Without its mutex nothing ever changes the status, so it can be read as it is.
  return FStatus;
}

unsigned TDownloadManager::InitializedThreads() {
  const TNamedMutexGuard Guard(DMStatusMutex.get());
  return FInitializedThreads;
}

void TDownloadManager::NextStatus(unsigned aInitThread, bool aOK) {
  if (aInitThread == ManagedThreadRow(TManagedThread::BookmarksDB).ReadyBit) ReloadSpeedDialList();
  const TNamedMutexGuard Guard(DMStatusMutex.get());
  if (!Guard.Owned() || FStatus != DM_STATUS_STARTING) return;
  if (aOK) {
    FInitializedThreads |= aInitThread;
    PostOwnerMessage(DM_INIT_PROGRESS_MSG, FInitializedThreads, 0);
    if (FInitializedThreads == DM_STATUS_ALL_READY) SendDMMessage(DM_STARTUP_DONE_MSG, 0, 0);
  } else {
    FStatus = DM_STATUS_FAILED;
    PostOwnerMessage(DM_INIT_FAILED_MSG, aInitThread, 0);
  }
}

void TDownloadManager::ThreadEnded(unsigned aReadyBit, const win::TThread& aThread) {
  // A thread stopped on purpose has not failed.
  if (aThread.Terminated()) return;
  {
    const TNamedMutexGuard Guard(DMStatusMutex.get());
    if (!Guard.Owned() || FStatus != DM_STATUS_STARTING || (FInitializedThreads & aReadyBit) != 0) return;
  }
  NextStatus(aReadyBit, false);
}

void TDownloadManager::AddSafeBrowsingJobs() {
  PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_ADD_SAFE_BROWSING_JOB_MSG, 0, 0);
}

void TDownloadManager::AddPhishTankUpdateJob() {
  PostThreadMsg(ThreadID(TManagedThread::PhishTankDB), DB_ADD_JOBS_MSG, 0, 0);
}

void TDownloadManager::AddEmailUpdateJob() {
  PostThreadMsg(ThreadID(TManagedThread::EmailDB), DB_ADD_JOBS_MSG, 0, 0);
}

void TDownloadManager::AddFeedsUpdateJob() {
  PostThreadMsg(ThreadID(TManagedThread::FeedsDB), DB_ADD_JOBS_MSG, 0, 0);
}

void TDownloadManager::AddNNTPUpdateJob() {
  PostThreadMsg(ThreadID(TManagedThread::NNTPDB), DB_ADD_JOBS_MSG, 0, 0);
}

void TDownloadManager::FinishStartup() {
  {
    const TNamedMutexGuard Guard(DMStatusMutex.get());
    if (!Guard.Owned() || FStatus != DM_STATUS_STARTING) return;
  }
  // The status mutex is not held from here on: the cache clearing stores its
  // date through a setter that takes the configuration lock, which comes first.
  History_DeleteOldHistoryItems(0, MaxHistoryLongevity() == 1);
  (void)LoadContentTypeActionList();
  // Without stored rules the program has none: every scheme goes to the system.
  (void)LoadProtocolList();
  PostThreadMsg(ThreadID(TManagedThread::SettingsDB), DB_ADD_JOBS_MSG, 0, 0);
  if (AutomaticCacheClearDue(AutomaticCacheClearInterval(), NowUTC(), AutomaticCacheClearDate())) Cache_Delete(0);
  {
    const TNamedMutexGuard Guard(DMStatusMutex.get());
    // A failure reported meanwhile has already told the owner; it must not hear
    // that the program is ready as well.
    if (!Guard.Owned() || FStatus != DM_STATUS_STARTING) return;
    FStatus = DM_STATUS_RUNNING;
  }
  PostOwnerMessage(DM_READY_MSG, 0, 0);
}

