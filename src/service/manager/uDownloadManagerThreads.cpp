// The service object's threads: the starters of the thread table, the stop
// sequence and posting to a thread by its identifier.
#include <mutex>
#include <shared_mutex>
#include <system_error>
#include <vector>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uEventThread.h"
#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/Messages.h"
#include "platform/win/PlatformLog.h"
#include "platform/win/Waitable.h"
#include "resources/downloads/uFileDownloaderManagerThread.h"
#include "resources/jobs/uJobSchedulerThread.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uDownloadManagerWorkingThread.h"
#include "service/manager/uJobSchedulerLink.h"
#include "service/manager/uServiceLog.h"
#include "service/manager/uTaskManagerWorkingThread.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uCookiesDBThread.h"
#include "storage/core/uPhishTankDBThread.h"
#include "storage/core/uWebDBThread.h"
#include "storage/messages/uContactsDBThread.h"
#include "storage/messages/uEmailDBThread.h"
#include "storage/messages/uFeedsDBThread.h"
#include "storage/messages/uNNTPDBThread.h"
#include "storage/messages/uSignatureDBThread.h"
#include "storage/settings/uSettingsDBThread.h"

namespace {

// The fetch dispatcher's timer ticks every two minutes: it ends surplus idle
// fetch threads on each tick.
constexpr std::uint32_t kTimerThreadInterval = 120000;
constexpr win::DWORD kStopThreadsTimeout = 3000;
// What one wait can cover, as on Windows.
constexpr std::size_t kMaxWaitHandles = 64;

std::size_t RowIndex(TManagedThread aThread) { return static_cast<std::size_t>(aThread); }

// Where the download list records its unfinished downloads' part files, beside the
// databases; none for a portable copy that keeps nothing on its read-only folder.
QString UnfinishedDownloadsRecord() {
  if (PortableMode() && !DataFolderWritable()) return {};
  const QString Folder = GetAppDataFolder();
  return Folder.isEmpty() ? QString() : Folder + QStringLiteral("unfinished-downloads.txt");
}

}  // namespace

void TDownloadManager::AfterCreation() {
  StartAllThreads();
  LoadBitmaps();
  if (FOwner != nullptr && !DefaultStyle() && AreStylesEnabled()) {
    TStyleTextColors Colors;
    if (FOwner->StyleTextColors(Colors)) FDefaultColors = Colors;
  }
}

void TDownloadManager::StartAllThreads() {
  for (const TManagedThreadRow& Row : kManagedThreads) StartThread(Row.Thread);
}

void TDownloadManager::SetThreadFactory(TManagedThread aThread, TThreadFactory aFactory) {
  FThreadFactories[RowIndex(aThread)] = std::move(aFactory);
}

TDownloadManager::TThreadFactory TDownloadManager::DefaultThreadFactory(TManagedThread aThread) {
  switch (aThread) {
    case TManagedThread::TaskManagerWorking:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return std::make_unique<TTaskManagerWorkingThread>(&aManager);
      };
    case TManagedThread::DownloadManagerWorking:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return std::make_unique<TDownloadManagerWorkingThread>(&aManager, aManager.FFetchChildFactory);
      };
    case TManagedThread::FileDownloaderManager:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return std::make_unique<TFileDownloaderManagerThread>(&aManager, UnfinishedDownloadsRecord());
      };
    case TManagedThread::Timer:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        auto Timer = std::make_unique<TEventThread>(EVENT_THREAD_TASK_TICKING);
        Timer->SetInterval(kTimerThreadInterval);
        Timer->SetDstThreadID(aManager.ThreadID(TManagedThread::DownloadManagerWorking));
        return Timer;
      };
    case TManagedThread::CacheDB:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return CreateDatabaseThread<TCacheDBThread>(&aManager, &aManager);
      };
    case TManagedThread::CookiesDB:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return CreateDatabaseThread<TCookiesDBThread>(&aManager, &aManager);
      };
    case TManagedThread::PhishTankDB:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return CreateDatabaseThread<TPhishTankDBThread>(&aManager, &aManager, &aManager);
      };
    case TManagedThread::SettingsDB:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return CreateDatabaseThread<TSettingsDBThread>(&aManager, &aManager, &aManager, &aManager);
      };
    case TManagedThread::WebDB:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return CreateDatabaseThread<TWebDBThread>(&aManager);
      };
    case TManagedThread::JobScheduler:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        auto Scheduler = std::make_unique<TJobSchedulerThread>(&aManager, aManager.FJobSchedulerLink.get());
        if (aManager.FClock) Scheduler->SetClock(aManager.FClock);
        return Scheduler;
      };
    case TManagedThread::EmailDB:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return CreateDatabaseThread<TEmailDBThread>(&aManager, &aManager, &aManager);
      };
    case TManagedThread::NNTPDB:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return CreateDatabaseThread<TNNTPDBThread>(&aManager, &aManager, &aManager);
      };
    case TManagedThread::SignatureDB:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        // A deleted signature is cleared from the accounts through email.db's queue.
        return CreateDatabaseThread<TSignatureDBThread>(
            &aManager, [&aManager](int aSignatureID) { aManager.EMAIL_DeleteAccountSignature(aSignatureID); });
      };
    case TManagedThread::ContactsDB:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        // A removed contact's card is cleared from the accounts through email.db's queue.
        return CreateDatabaseThread<TContactsDBThread>(
            &aManager, &aManager, [&aManager](int aContactID) { aManager.EMAIL_UpdateVCardID(aContactID, 0); });
      };
    case TManagedThread::FeedsDB:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return CreateDatabaseThread<TFeedsDBThread>(&aManager, &aManager);
      };
    case TManagedThread::Ping:
      return [](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
        return std::make_unique<TPingThread>(&aManager);
      };
    default:
      return {};
  }
}

win::DWORD TDownloadManager::ThreadID(TManagedThread aThread) {
  switch (aThread) {
    case TManagedThread::TaskManagerWorking:
    case TManagedThread::DownloadManagerWorking:
    case TManagedThread::FileDownloaderManager: {
      const TCSGuard Guard(&ConfigCS);
      if (!Guard) return 0;
      if (aThread == TManagedThread::TaskManagerWorking) return FConfig.TMWThreadID;
      if (aThread == TManagedThread::DownloadManagerWorking) return FConfig.DMWThreadID;
      return FConfig.FDMThreadID;
    }
    default:
      return FThreadIDs[RowIndex(aThread)].load();
  }
}

void TDownloadManager::SetThreadID(TManagedThread aThread, win::DWORD aID) {
  switch (aThread) {
    case TManagedThread::TaskManagerWorking:
    case TManagedThread::DownloadManagerWorking:
    case TManagedThread::FileDownloaderManager: {
      const TCSGuard Guard(&ConfigCS);
      if (!Guard) return;
      if (aThread == TManagedThread::TaskManagerWorking) {
        FConfig.TMWThreadID = aID;
      } else if (aThread == TManagedThread::DownloadManagerWorking) {
        FConfig.DMWThreadID = aID;
      } else {
        FConfig.FDMThreadID = aID;
      }
      return;
    }
    default:
      FThreadIDs[RowIndex(aThread)].store(aID);
  }
}

void TDownloadManager::ReportStarterFailure(const TManagedThreadRow& aRow) {
  // Without this the bit would never come and start-up would wait for ever.
  if (aRow.ReadyBit != 0) NextStatus(aRow.ReadyBit, false);
}

void TDownloadManager::WatchForSilentEnd(const TManagedThreadRow& aRow, win::TThread& aThread) {
  if (aRow.ReadyBit == 0) return;
  // A body that throws or returns before it reports would leave its bit missing
  // for ever, and start-up would wait on its progress form without end.
  aThread.OnTerminate = [this, Bit = aRow.ReadyBit, Chained = std::move(aThread.OnTerminate)](win::TThread* aEnded) {
    if (Chained) Chained(aEnded);
    ThreadEnded(Bit, *aEnded);
  };
}

void TDownloadManager::StartThread(TManagedThread aThread) {
  const TManagedThreadRow& Row = ManagedThreadRow(aThread);
  std::unique_ptr<win::TThread>& Thread = FThreads[RowIndex(aThread)];
  if (Row.Starter == TStarterKind::skWithPriority && Thread) return;

  if (!Thread) {
    TThreadFactory Factory = FThreadFactories[RowIndex(aThread)];
    if (!Factory) Factory = DefaultThreadFactory(aThread);
    if (!Factory) {
      if (Row.StandIn && Row.ReadyBit != 0) NextStatus(Row.ReadyBit, true);
      return;
    }
    // The factory is the caller's code (a test's, or the thread's constructor): a
    // throwing one means the thread could not be made, which start-up reports.
    try {
      Thread = Factory(*this);
    } catch (...) {
      qCWarning(lcService).noquote() << "the thread of row" << Row.Field
                                     << "could not be made:" << CurrentExceptionText();
      Thread.reset();
    }
    if (!Thread) {
      ReportStarterFailure(Row);
      return;
    }
    WatchForSilentEnd(Row, *Thread);
    try {
      if (Row.Starter == TStarterKind::skWithPriority) {
        SetThreadID(aThread, Thread->ThreadID());
        if (Row.Priority) Thread->SetPriority(*Row.Priority);
      }
      Thread->Start();
      if (aThread == TManagedThread::CookiesDB) {
        const std::unique_lock Locker(SessionCookieList_MREW);
        FCookiesDBThread = dynamic_cast<TCookiesDBThread*>(Thread.get());
      }
      PublishDispatcher(aThread, Thread.get());
      PublishCacheThread(aThread, Thread.get());
      FPublishedThreads.Publish(aThread, Thread.get());
    } catch (const std::system_error& E) {
      qCWarning(lcService).noquote() << "the thread of row" << Row.Field << "could not be started:" << E.what();
      Thread.reset();
      SetThreadID(aThread, 0);
      ReportStarterFailure(Row);
      return;
    }
  }
  SetThreadID(aThread, Thread->ThreadID());
}

void TDownloadManager::StopAllThreads() {
  // A thread's question to the user gets No from here on, so none waits for an
  // answer the closing program would never give.
  FStoppingThreads.store(true);
  std::vector<win::TWaitable*> Handles;
  for (TManagedThread Which : kThreadStopOrder) {
    win::TThread* Thread = FThreads[RowIndex(Which)].get();
    if (Thread == nullptr) continue;
    if (Which == TManagedThread::Timer) {
      if (auto* Timer = dynamic_cast<TEventThread*>(Thread)) Timer->StopTimer();
    }
    EndChildThreadsOf(Which, *Thread);
    PublishCacheThread(Which, nullptr);
    // Waits for the database functions that are still in the thread.
    FPublishedThreads.Publish(Which, nullptr);
    Thread->Terminate();
    win::PostThreadMessage(ThreadID(Which), win::WM_QUIT, 0, 0);
    SetThreadID(Which, 0);
    if (Handles.size() < kMaxWaitHandles) Handles.push_back(&Thread->Handle());
  }
  if (!Handles.empty()) win::WaitForMultipleObjects(Handles, true, kStopThreadsTimeout);
  {
    // Callers on other threads hold the read side while they use the cookies thread.
    const std::unique_lock Locker(SessionCookieList_MREW);
    FCookiesDBThread = nullptr;
  }
  // Freeing waits for a thread that outlived the wait.
  for (TManagedThread Which : kThreadFreeOrder) FThreads[RowIndex(Which)].reset();
}

bool TDownloadManager::PostThreadMsg(win::DWORD aThreadID, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (aThreadID == 0) return false;
  return win::PostThreadMessage(aThreadID, aMsg, aWParam, aLParam);
}
