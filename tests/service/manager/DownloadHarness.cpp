/*
 * Plays the download dispatcher for tests on a thread with its own message queue. Calls from the
 * test add a row under FLock and post its ID; Handle, on the harness thread, turns that post into
 * a child downloader thread and later writes the child's reports into the same row. Readers get
 * copies of a row, so no reference into FRows leaves the lock. Install has to come first, because
 * it returns the harness with its queue ready for posts.
 */
#include "DownloadHarness.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "foundation/uDateTime.h"
#include "platform/win/Messages.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uFileDownloaderChildThread.h"
#include "resources/downloads/uFileDownloaderManagerThread.h"
#include "resources/downloads/uFileDownloaderManagerOwner.h"
#include "service/manager/uThreadFactories.h"
#include "support/manager/ManagerFixture.h"

TDispatcherHarness::TDispatcherHarness(TDownloadManager& aManager)
    : FManager(*FileDownloaderManagerOwner(&aManager)) {}

// Terminate alone does not wake a thread blocked in GetMessage, so WM_QUIT is posted as well
// before waiting. The rows are touched without FLock, which is possible because the harness thread
// has ended by then.
TDispatcherHarness::~TDispatcherHarness() {
  if (Started() && !Finished()) {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  for (TRow& Row : FRows) StopThread(Row);
  FRows.clear();
}

// Made stays null if StartThread did not run the factory, and null is also returned when the queue
// is not up within 5000 ms. The row owns the harness, so the caller must not delete the result.
TDispatcherHarness* TDispatcherHarness::Install(TDownloadManager& aManager) {
  TDispatcherHarness* Made = nullptr;
  IThreadFactories* Threads = ThreadFactories(&aManager);
  Threads->SetThreadFactory(TManagedThread::FileDownloaderManager,
                            [&Made](TDownloadManager& aOwner) -> std::unique_ptr<win::TThread> {
                              auto Harness = std::make_unique<TDispatcherHarness>(aOwner);
                              Made = Harness.get();
                              return Harness;
                            });
  Threads->StartThread(TManagedThread::FileDownloaderManager);
  // Posts to it are lost until its queue exists.
  if (Made != nullptr && !win::RunUntil([Made] { return Made->FReady.load(); }, 5000)) return nullptr;
  return Made;
}

quint16 TDispatcherHarness::AddDownload(const QString& aURI, const QString& aFolder, const QString& aFileName,
                                        bool aAutoExecute) {
  quint16 ID = 0;
  {
    // The row is stored before its ID is posted, so Handle finds it when the message arrives. The
    // post itself happens after the lock is released.
    const std::lock_guard Guard(FLock);
    ID = FNextID++;
    TRow Row;
    Row.ID = ID;
    Row.Info.URI = aURI;
    Row.Info.FileName = aFileName;
    Row.Info.Directory = aFolder;
    Row.Info.FullPath = aFolder + u'/' + aFileName;
    Row.Info.WorkCount = -1;
    Row.Info.WorkCountMax = -1;
    Row.Info.Status = DOWNLOAD_ROW_RUNNING;
    Row.Info.ItemType = DOWNLOAD_ITEM_OWN_THREAD;
    Row.Info.Downloading = true;
    Row.Info.ThreadCounter = aAutoExecute ? 1 : 0;  // carries the flag to the harness thread
    FRows.push_back(std::move(Row));
  }
  win::PostThreadMessage(ThreadID(), FDMT_START_PENDING_MSG, ID, 0);
  return ID;
}

void TDispatcherHarness::StopDownload(quint16 aID) { win::PostThreadMessage(ThreadID(), FDMT_CANCEL_ITEM_MSG, aID, 0); }

// Returning a copy lets the caller read it while the harness thread goes on changing the row.
TDownloaderThreadInfo TDispatcherHarness::Row(quint16 aID) {
  const std::lock_guard Guard(FLock);
  const TRow* Found = Find(aID);
  return Found != nullptr ? Found->Info : TDownloaderThreadInfo();
}

std::vector<int> TDispatcherHarness::StatusHistory(quint16 aID) {
  const std::lock_guard Guard(FLock);
  const TRow* Found = Find(aID);
  return Found != nullptr ? Found->History : std::vector<int>();
}

std::vector<qint64> TDispatcherHarness::WorkHistory(quint16 aID) {
  const std::lock_guard Guard(FLock);
  const TRow* Found = Find(aID);
  return Found != nullptr ? Found->Work : std::vector<qint64>();
}

bool TDispatcherHarness::WaitForStatus(quint16 aID, int aStatus, int aTimeoutMs) {
  // RowStatus takes and releases FLock on each poll, so Handle can update the row between two
  // polls. A status that is passed through quickly can be missed here; StatusHistory still has it.
  return win::RunUntil([&] { return RowStatus(aID) == aStatus; }, static_cast<win::DWORD>(aTimeoutMs));
}

TDispatcherHarness::TRow* TDispatcherHarness::Find(quint16 aID) {
  for (TRow& Row : FRows) {
    if (Row.ID == aID) return &Row;
  }
  return nullptr;
}

bool TDispatcherHarness::GetItem(int aIndex, TDownloaderThreadInfo& aItem) {
  const std::lock_guard Guard(FLock);
  if (aIndex < 0 || aIndex >= static_cast<int>(FRows.size())) return false;
  aItem = FRows[static_cast<std::size_t>(aIndex)].Info;
  return true;
}

int TDispatcherHarness::SearchItem(const QString& aText) {
  const std::lock_guard Guard(FLock);
  // Searches from the newest row back, so of two downloads with the same address the later one is
  // found.
  for (int I = static_cast<int>(FRows.size()) - 1; I >= 0; --I) {
    if (FRows[static_cast<std::size_t>(I)].Info.URI == aText) return I;
  }
  return -1;
}

int TDispatcherHarness::ActiveDownloads() {
  const std::lock_guard Guard(FLock);
  // Counts finished and stopped rows too, since rows stay in FRows until the destructor.
  return static_cast<int>(FRows.size());
}

bool TDispatcherHarness::HasActiveDownloads() {
  const std::lock_guard Guard(FLock);
  for (const TRow& Row : FRows) {
    // Relies on the numeric order of the status constants: any status up to and including waiting
    // for a login counts as active.
    if (Row.Info.Status <= DOWNLOAD_ROW_WAITING_LOGIN) return true;
  }
  return false;
}

void TDispatcherHarness::ResumeDownloads(const QString&, const QString&) {
  const std::lock_guard Guard(FLock);
  // Every waiting download looks at its own login again.
  for (const TRow& Row : FRows) {
    if (Row.Thread && Row.Info.Status == DOWNLOAD_ROW_WAITING_LOGIN)
      win::PostThreadMessage(Row.Thread->ThreadID(), CHILD_RESUME_AUTH_MSG, 0, 0);
  }
}

void TDispatcherHarness::StopThread(TRow& aRow) {
  if (!aRow.Thread) return;
  aRow.Thread->Terminate();
  aRow.Thread->StopDownload(true);
  win::PostThreadMessage(aRow.Thread->ThreadID(), win::WM_QUIT, 0, 0);
  aRow.Thread->WaitFor();
}

void TDispatcherHarness::Execute() {
  win::MSG Msg{};
  // Peeking makes the system create this thread's message queue; FReady may be set only after
  // that, as Install lets posts begin once it is true.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  FReady.store(true);
  FManager.NextStatus(ManagedThreadRow(TManagedThread::FileDownloaderManager).ReadyBit, true);
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) Handle(Msg);
  // The dispatcher ends its children before it ends.
  std::vector<TFileDownloaderChildThread*> Threads;
  {
    // Only the pointers are gathered under FLock. Waiting for a child while holding it would block
    // whoever needs the rows meanwhile.
    const std::lock_guard Guard(FLock);
    for (TRow& Row : FRows) {
      if (Row.Thread) Threads.push_back(Row.Thread.get());
    }
  }
  for (TFileDownloaderChildThread* Thread : Threads) {
    Thread->Terminate();
    Thread->StopDownload(true);
    win::PostThreadMessage(Thread->ThreadID(), win::WM_QUIT, 0, 0);
    Thread->WaitFor();
  }
}

void TDispatcherHarness::Handle(const win::MSG& aMsg) {
  // The high word of wParam is the ID, and the low word holds bits 32 and up of the count. With
  // wParam 0x00030001 and lParam 5 this gives ID 3 and 4294967301.
  const auto WorkID = static_cast<quint16>(aMsg.wParam >> 16);
  const qint64 WorkValue = (static_cast<qint64>(aMsg.wParam & 0xFFFF) << 32) |
                           static_cast<qint64>(static_cast<quint32>(aMsg.lParam));
  // Starting and stopping are put off until FLock is released.
  TFileDownloaderChildThread* ToStart = nullptr;
  TFileDownloaderChildThread* ToStop = nullptr;
  {
    const std::lock_guard Guard(FLock);
    switch (aMsg.message) {
      case FDMT_START_PENDING_MSG:
        if (TRow* Row = Find(static_cast<quint16>(aMsg.wParam))) {
          const TDownloaderListItem Item(Row->ID, Row->Info.URI, Row->Info.FileName, Row->Info.Directory,
                                         Row->Info.ThreadCounter != 0, DOWNLOAD_ITEM_OWN_THREAD);
          Row->Thread = std::make_unique<TFileDownloaderChildThread>(FManager.FileDownloaderOwner(), Item);
          ToStart = Row->Thread.get();
        }
        break;
      case FDMT_CANCEL_ITEM_MSG:
        if (TRow* Row = Find(static_cast<quint16>(aMsg.wParam)); Row && Row->Thread) ToStop = Row->Thread.get();
        break;
      case FDMT_SET_ITEM_STATUS_MSG:
        // The ID is masked out because wParam also carries kFDMTAnnounceLoginFlag for this
        // message.
        if (TRow* Row = Find(static_cast<quint16>(aMsg.wParam & 0xFFFF))) {
          Row->Info.Status = static_cast<int>(aMsg.lParam);
          Row->History.push_back(Row->Info.Status);
          if (Row->Thread) Row->Info.LastError = Row->Thread->LastErrorMessage();
        }
        break;
      case FDMT_UPDATE_WORKCOUNT_MSG:
        if (TRow* Row = Find(WorkID)) {
          Row->Info.WorkCount = WorkValue;
          Row->Work.push_back(WorkValue);
        }
        break;
      case FDMT_UPDATE_WORKCOUNTMAX_MSG:
        if (TRow* Row = Find(WorkID)) Row->Info.WorkCountMax = WorkValue;
        break;
      case FDMT_UPDATE_STARTTIME_MSG:
        if (TRow* Row = Find(static_cast<quint16>(aMsg.wParam & 0xFFFF))) Row->Info.StartTime = NowUTC();
        break;
      default: break;
    }
  }
  if (aMsg.message == FDMT_SET_ITEM_STATUS_MSG && (aMsg.wParam & kFDMTAnnounceLoginFlag) != 0)
    FManager.FileDownloaderOwner()->LoginManager_SendLoginPending(false);
  if (ToStart) ToStart->Start();
  // There is no WaitFor here, so the loop stays free to take the reports the child still posts
  // while it ends.
  if (ToStop) {
    ToStop->Terminate();
    ToStop->StopDownload(true);
    win::PostThreadMessage(ToStop->ThreadID(), win::WM_QUIT, 0, 0);
  }
}

// An empty string means the file could not be opened; an empty file still gives a full hash of 64
// hex digits.
QString FileSha256(const QString& aPath) {
  QFile File(aPath);
  if (!File.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash Hash(QCryptographicHash::Sha256);
  Hash.addData(&File);
  return QString::fromLatin1(Hash.result().toHex());
}
