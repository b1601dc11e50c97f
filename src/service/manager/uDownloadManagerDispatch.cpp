// The service object's side of the two dispatchers: what they ask of it, and the
// calls other threads make into them through it.
#include <mutex>
#include <shared_mutex>

#include "resources/downloads/uFileDownloaderManagerThread.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uDownloadManagerWorkingThread.h"
#include "service/manager/uTaskManagerWorkingThread.h"

void TDownloadManager::SetFetchChildFactory(TFetchChildFactory aFactory) { FFetchChildFactory = std::move(aFactory); }

void TDownloadManager::PublishDispatcher(TManagedThread aThread, win::TThread* aDispatcher) {
  if (aThread != TManagedThread::DownloadManagerWorking && aThread != TManagedThread::TaskManagerWorking) return;
  const std::unique_lock Locker(DispatchersLock);
  if (aThread == TManagedThread::DownloadManagerWorking) {
    FDownloadManagerWorkingThread = dynamic_cast<TDownloadManagerWorkingThread*>(aDispatcher);
  } else {
    FTaskManagerWorkingThread = dynamic_cast<TTaskManagerWorkingThread*>(aDispatcher);
  }
}

void TDownloadManager::EndChildThreadsOf(TManagedThread aThread, win::TThread& aDispatcher) {
  if (aThread == TManagedThread::FileDownloaderManager) {
    // Withdrawn first: no caller reaches the rows while their downloads end.
    FPublishedThreads.Publish(aThread, nullptr);
    if (auto* Downloads = dynamic_cast<TFileDownloaderManagerThread*>(&aDispatcher)) Downloads->QuitAllChildThreads();
    return;
  }
  if (aThread != TManagedThread::DownloadManagerWorking && aThread != TManagedThread::TaskManagerWorking) return;
  // Withdrawn first: from here on no caller reaches the dispatcher, so no element
  // is handed to a child that is ending.
  PublishDispatcher(aThread, nullptr);
  if (auto* Dispatcher = dynamic_cast<TManagerWorkingThread*>(&aDispatcher)) Dispatcher->QuitAllChildThreads();
}

void TDownloadManager::AddResourceTask(TResourceElement* aElement) {
  const std::shared_lock Locker(DispatchersLock);
  // An element the pool refuses (it is ending) stays unprocessed: the program stops.
  if (FTaskManagerWorkingThread != nullptr) (void)FTaskManagerWorkingThread->AddResource(aElement);
}

void TDownloadManager::DMWT_SendPendingResources() {
  const std::shared_lock Locker(DispatchersLock);
  if (FDownloadManagerWorkingThread != nullptr) FDownloadManagerWorkingThread->SendPendingResources();
}

void TDownloadManager::DMWT_SetItemStatus(win::DWORD aThreadID, qint32 aStatus) {
  TDownloadManagerWorkingThread* Dispatcher = nullptr;
  {
    const std::shared_lock Locker(DispatchersLock);
    Dispatcher = FDownloadManagerWorkingThread;
  }
  // Only the dispatcher's own children call this, and a dispatcher outlives its
  // children: the call runs without the dispatchers lock. Held, it would close a
  // ring with a child's queue lock, under which the child hands its elements on.
  if (Dispatcher != nullptr) Dispatcher->SetItemStatus(aThreadID, aStatus);
}

QString TDownloadManager::DispatchersInfo() {
  const std::shared_lock Locker(DispatchersLock);
  QString Result;
  if (FDownloadManagerWorkingThread != nullptr) Result += FDownloadManagerWorkingThread->ThreadsInfo();
  if (FTaskManagerWorkingThread != nullptr) Result += FTaskManagerWorkingThread->ThreadsInfo();
  return Result;
}

// The configuration lock is the object's own bookkeeping, not part of its value: a
// read under it changes nothing a caller could see.
qint64 TDownloadManager::MaxDatabaseSize() const { return const_cast<TDownloadManager*>(this)->MaxDatabaseSize(); }

int TDownloadManager::ConnectionsPerHost() {
  const TCSGuard Guard(&ConfigCS);
  return Guard ? FConnectionsPerHost : 0;
}

int TDownloadManager::MaxResourceTasks() {
  const TCSGuard Guard(&ConfigCS);
  return Guard ? FMaxResourceTasks : 0;
}
