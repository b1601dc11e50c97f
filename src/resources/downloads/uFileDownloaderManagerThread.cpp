/*
 * Runs the message loop of the download list's thread and carries out what arrives there: it
 * claims pending requests, lists them as rows, starts their downloads and applies status, progress
 * and removal reports to the rows. Posted messages go from Execute through HandleMessage to one
 * method each, while look-ups and the Chromium bookkeeping run directly on the calling thread.
 * Both ways meet in FThreadList, so each method takes the list mutex, checks that the list still
 * exists and then touches rows. Rows stay in the order they were listed, and searches for one row
 * start at the back, so the newest wins.
 */
#include "resources/downloads/uFileDownloaderManagerThread.h"

#include <QFileInfo>
#include <algorithm>
#include <span>
#include <system_error>

#include "foundation/uDateTime.h"
#include "foundation/uURI.h"
#include "platform/win/LastError.h"
#include "platform/win/Messages.h"
#include "platform/win/PlatformLog.h"
#include "platform/win/Waitable.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uFileDownloaderChildThread.h"
#include "resources/downloads/uFileDownloaderManagerOwner.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "resources/downloads/uFileDownloaderThreadListItem.h"
#include "resources/elements/uResourcesLog.h"
#include "storage/core/uMessageNumbers.h"

namespace {

constexpr win::DWORD kQuitWaitTimeout = 3000;
// What one wait can cover, as on Windows.
constexpr std::size_t kMaxWaitHandles = 64;
// The low 48 bits, the widest count that fits beside a 16-bit ID in the two message parameters.
constexpr quint64 kCountMask = 0xFFFFFFFFFFFFULL;

// Tells rows the browser engine downloads from rows with a downloader thread of their own; the
// login and error bookkeeping below must leave the latter alone.
bool IsChromiumItem(const TFileDownloaderThreadListItem& aItem) {
  return aItem.ItemType == DOWNLOAD_ITEM_CHROMIUM || aItem.ItemType == DOWNLOAD_ITEM_CHROMIUM_BROWSER;
}

// Scheme, host (letter case ignored) and port of two addresses match: the space in
// which one login is valid.
bool SameProtectionSpace(const QString& aFirst, const QString& aSecond) {
  TURI First;
  TURI Second;
  First.SetURI(aFirst);
  Second.SetURI(aSecond);
  // Two addresses without a host would otherwise compare as equal, empty text against empty text,
  // and share a login; so a missing or empty host never matches.
  return First.HasHost() && !First.Host().isEmpty() && First.Scheme() == Second.Scheme() &&
         First.Host().compare(Second.Host(), Qt::CaseInsensitive) == 0 && First.RealPort() == Second.RealPort();
}

}  // namespace

// Holds the list mutex for a scope; a previous owner that died while holding it
// leaves rows that are whole at every moment, so the mutex is taken all the same.
class TFileDownloaderManagerThread::TListLock {
 public:
  explicit TListLock(TMutexWrapper* aMutex) : FMutex(aMutex) {
    if (FMutex == nullptr) return;
    const TWaitResult Result = FMutex->WaitFor(win::INFINITE);
    // Any other wait result leaves FOwned false: the scope then tests as false, callers must not
    // touch the list, and the destructor releases nothing.
    FOwned = Result == TWaitResult::wrSignaled || Result == TWaitResult::wrAbandoned;
  }
  ~TListLock() {
    if (!FOwned) return;
    // A destructor is noexcept by default, so an exception leaving it would end the program; a
    // failed release is logged instead.
    try {
      FMutex->Release();
    } catch (const win::EOSError& E) {
      qCWarning(lcResources) << "the download list's mutex could not be released:" << E.what();
    }
  }
  TListLock(const TListLock&) = delete;
  TListLock& operator=(const TListLock&) = delete;
  explicit operator bool() const { return FOwned; }

 private:
  TMutexWrapper* FMutex;
  bool FOwned = false;
};

TFileDownloaderManagerThread::TFileDownloaderManagerThread(IFileDownloaderManagerOwner* aDownloadManager,
                                                           const QString& aUnfinishedRecord)
    : TBaseThread(true),
      FDownloadManager(aDownloadManager),
      ThreadListMutex(std::make_unique<TMutexWrapper>(QString::fromLatin1(kFileDownloaderListMutexName))),
      FThreadList(std::make_unique<TItems>()),
      FUnfinished(aUnfinishedRecord) {}

// Terminate alone would not wake a thread blocked in GetMessage, so WM_QUIT is posted as well. The
// wait must come before anything is freed, because Execute and its handlers use the members until
// they return.
TFileDownloaderManagerThread::~TFileDownloaderManagerThread() {
  if (Started() && !Finished()) {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  {
    // Rows are freed under the mutex so that none disappears while another holder of the mutex is
    // working on it.
    const TListLock Lock(ThreadListMutex.get());
    FThreadList.reset();
  }
  StatusCS.MarkDestroyed();
}

// Answers with the initial status when the guard cannot be entered, so callers get a valid value
// in that case too.
int TFileDownloaderManagerThread::Status() const {
  const TCSGuard Guard(&StatusCS);
  return Guard ? FStatus : THREAD_STATUS_INITIALIZING;
}

void TFileDownloaderManagerThread::SetStatus(int aValue) {
  const TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

// Hands out the current value and then steps on. After 0xFFFFFFFE the next value is 0, so
// 0xFFFFFFFF is never given to a row.
quint32 TFileDownloaderManagerThread::NextThreadCounter() {
  const quint32 Result = FThreadCounter;
  FThreadCounter = FThreadCounter >= 0xFFFFFFFEu ? 0 : FThreadCounter + 1;
  return Result;
}

// Takes no lock itself; the callers hold the list mutex. A list already freed counts as 0 rows,
// which also keeps index loops from starting.
int TFileDownloaderManagerThread::ItemCount() const {
  return FThreadList ? static_cast<int>(FThreadList->size()) : 0;
}

// Example: ID 7 with count 4294967301 (0x100000005) gives WPARAM 0x70001 and LPARAM 5. Counts from
// 0 to 0xFFFFFFFFFFFF come back unchanged from UnpackWorkCount; higher bits are cut off so that
// they cannot spill into the ID.
void TFileDownloaderManagerThread::PackWorkCount(quint16 aID, qint64 aCount, win::WPARAM& aWParam,
                                                 win::LPARAM& aLParam) {
  const quint64 Count = static_cast<quint64>(aCount) & kCountMask;
  aWParam = (static_cast<win::WPARAM>(aID) << 16) | static_cast<win::WPARAM>(Count >> 32);
  aLParam = static_cast<win::LPARAM>(Count & 0xFFFFFFFFu);
}

void TFileDownloaderManagerThread::UnpackWorkCount(win::WPARAM aWParam, win::LPARAM aLParam, quint16& aID,
                                                   qint64& aCount) {
  // Reverses PackWorkCount: WPARAM 0x70001 and LPARAM 5 give ID 7 and 1 * 2^32 + 5 = 4294967301.
  // LPARAM is signed, so its low half is masked again to drop sign bits that widening may have
  // added.
  aID = static_cast<quint16>((aWParam >> 16) & 0xFFFF);
  aCount = static_cast<qint64>((static_cast<quint64>(aWParam & 0xFFFF) << 32) |
                               (static_cast<quint64>(aLParam) & 0xFFFFFFFFu));
}

// --- The thread body -------------------------------------------------------------------

void TFileDownloaderManagerThread::Execute() {
  // The try block surrounds the whole loop, not one message: an exception from a handler is logged
  // and ends the message handling of this thread.
  try {
    win::MSG Msg{};
    // Windows creates a thread's message queue on first use, and posts to a thread without one
    // fail. This peek creates the queue and, with PM_NOREMOVE, takes nothing out of it; it has to
    // precede the ready notice below.
    win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
    {
      // What a previous run could not finish is gone before any row is listed.
      const TListLock Lock(ThreadListMutex.get());
      if (Lock) {
        if (const int Removed = FUnfinished.RemoveLeftOvers(); Removed > 0)
          qCInfo(lcResources) << "removed" << Removed << "part files of downloads a previous run did not finish";
      }
    }
    SetStatus(THREAD_STATUS_IDLE);
    if (FDownloadManager != nullptr) FDownloadManager->NextStatus(DM_STATUS_FILEDOWNLOADER_READY, true);
    // A request made before this queue existed lost its start message.
    StartPendingDownloads();
    // The Terminated flag is read only between messages, so whoever sets it must also post
    // something to end the wait in GetMessage, as the destructor does.
    while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
      if (Msg.message == win::WM_QUIT) break;
      HandleMessage(Msg);
      win::DispatchMessage(Msg);
    }
  } catch (...) {
    qCWarning(lcResources).noquote() << "the download list's thread failed:" << CurrentExceptionText();
  }
}

void TFileDownloaderManagerThread::HandleMessage(const win::MSG& aMsg) {
  // Most commands carry the row ID in the low 16 bits of wParam. The mask keeps flags above them
  // out of it: 0x10007 is ID 7 with the announce flag set. The two count messages hold the ID in
  // the upper half instead and are unpacked separately.
  const auto ID = static_cast<quint16>(aMsg.wParam & 0xFFFF);
  quint16 CountID = 0;
  qint64 Count = 0;
  switch (aMsg.message) {
    case FDMT_START_PENDING_MSG: StartPendingDownloads(); break;
    case FDMT_PAUSE_ITEM_MSG: PauseItem(ID); break;
    case FDMT_SET_ITEM_STATUS_MSG:
      SetDownloadStatus(ID, static_cast<int>(aMsg.lParam));
      // Runs after SetDownloadStatus has returned and released the list mutex, so the row has its
      // new status before the login queue speaks up. The flag has an effect only when there is an
      // owner to pass it to.
      if ((aMsg.wParam & kFDMTAnnounceLoginFlag) != 0 && FDownloadManager != nullptr) {
        if (IFileDownloaderOwner* Owner = FDownloadManager->FileDownloaderOwner())
          Owner->LoginManager_SendLoginPending(false);
      }
      break;
    case FDMT_REMOVE_FINISHED_MSG: RemoveFinishedItems(); break;
    case FDMT_REMOVE_ITEM_MSG: RemoveDownloadItem(ID); break;
    case FDMT_UPDATE_WORKCOUNT_MSG:
      UnpackWorkCount(aMsg.wParam, aMsg.lParam, CountID, Count);
      SetWorkCount(CountID, Count);
      break;
    case FDMT_UPDATE_WORKCOUNTMAX_MSG:
      UnpackWorkCount(aMsg.wParam, aMsg.lParam, CountID, Count);
      SetWorkCountMax(CountID, Count);
      break;
    case FDMT_UPDATE_STARTTIME_MSG: SetStartTime(ID); break;
    case FDMT_CANCEL_ITEM_MSG: CancelItem(ID); break;
    case FDMT_RESUME_ITEM_MSG: ResumeItem(ID); break;
    default: break;
  }
}

// --- Listing downloads -----------------------------------------------------------------

void TFileDownloaderManagerThread::StartPendingDownloads() {
  if (FDownloadManager == nullptr) return;
  TDownloaderListItem Entry;
  while (!Terminated() && FDownloadManager->DownloaderList_GetNextPending(Entry)) {
    switch (Entry.ItemType()) {
      case DOWNLOAD_ITEM_OWN_THREAD:
        AddFileDownloaderItem(
            std::make_unique<TFileDownloaderChildThread>(FDownloadManager->FileDownloaderOwner(), Entry));
        break;
      case DOWNLOAD_ITEM_CHROMIUM:
        // The row is listed before the browser is told to start, so that SearchCEFDownloadItem can
        // find it by address when the engine asks about the download.
        AddBrowserDownloadItem(Entry);
        FDownloadManager->StartDownload(Entry.OrigURI());
        break;
      default:
        // Claimed, and started by nobody: a Chromium tab lists its own downloads.
        break;
    }
  }
}

// Sets the starting values but does not insert the row; callers push it into the list themselves.
// A count of -1 stands for not known yet: UpdateCEFDownloadItem tests the maximum for it, and
// SetCEFAuthData takes a count of 0 or less as no bytes received.
TFileDownloaderThreadListItem* TFileDownloaderManagerThread::AddItem(TFileDownloaderThreadListItem* aItem) {
  aItem->ThreadCounter = NextThreadCounter();
  aItem->WorkCountMax = -1;
  aItem->WorkCount = -1;
  aItem->StartTime = NowUTC();
  aItem->SetStatus(DOWNLOAD_ROW_RUNNING);
  return aItem;
}

TFileDownloaderThreadListItem* TFileDownloaderManagerThread::AddFileDownloaderItem(
    std::unique_ptr<TFileDownloaderChildThread> aThread) {
  // The row is filled before the mutex is taken, which keeps the locked part short; nobody else
  // can see it yet.
  auto Item = std::make_unique<TFileDownloaderThreadListItem>();
  Item->ID = aThread->ID();
  Item->ThreadID = aThread->ThreadID();
  Item->URI = aThread->URI();
  Item->FullPath = aThread->Path();
  Item->FileName = QFileInfo(aThread->Path()).fileName();
  Item->Directory = aThread->Directory();
  Item->ItemType = DOWNLOAD_ITEM_OWN_THREAD;
  // Ownership passes to the row here, so everything read from aThread has to be read above this
  // line; afterwards aThread is empty.
  Item->Thread = std::move(aThread);
  TFileDownloaderThreadListItem* Listed = nullptr;
  int Count = 0;
  {
    const TListLock Lock(ThreadListMutex.get());
    // Without the list (shutdown) the unstarted thread goes with the row.
    if (!Lock || !FThreadList) return nullptr;
    // The plain pointer stays valid when the unique_ptr moves into the vector and when the vector
    // grows, since the row itself does not move. It lasts until the row is erased.
    Listed = AddItem(Item.get());
    // Recorded before the thread starts, so a program killed during the download leaves the path
    // behind for the clean-up at the next start.
    FUnfinished.Started(Listed->FullPath);
    FThreadList->push_back(std::move(Item));
    Count = ItemCount();
    // Started under the mutex: a shutdown on another thread waits for the list, so
    // it never frees a row whose thread is being started.
    try {
      Listed->Thread->Start();
    } catch (const std::system_error& E) {
      qCWarning(lcResources) << "the downloader thread of download" << Listed->ID << "could not start:" << E.what();
      // A thread that could not start is dropped, but its row stays and shows the error. Catching
      // it here also lets StartPendingDownloads go on with the next request.
      Listed->Thread.reset();
      Listed->ThreadID = 0;
      Listed->SetStatus(DOWNLOAD_ROW_ERROR);
    }
  }
  // The count was taken under the mutex, but the notice goes out after its release, so the owner
  // is not called with the list locked. The pointer needs no check: StartPendingDownloads, the
  // caller, returns early without an owner.
  FDownloadManager->SendUpdateFDItemCount(Count);
  return Listed;
}

// Lists a download the hidden browser is about to run. The row gets no thread, and its Chromium ID
// is filled in later by SearchCEFDownloadItem, once the engine has assigned one.
void TFileDownloaderManagerThread::AddBrowserDownloadItem(const TDownloaderListItem& aEntry) {
  auto Item = std::make_unique<TFileDownloaderThreadListItem>();
  Item->ID = aEntry.ID();
  Item->URI = aEntry.OrigURI();
  Item->FileName = aEntry.FileName();
  Item->FullPath = aEntry.Path();
  Item->Directory = aEntry.Directory();
  Item->ItemType = aEntry.ItemType();
  int Count = 0;
  {
    const TListLock Lock(ThreadListMutex.get());
    if (!Lock || !FThreadList) return;
    AddItem(Item.get());
    FUnfinished.Started(Item->FullPath);
    FThreadList->push_back(std::move(Item));
    Count = ItemCount();
  }
  FDownloadManager->SendUpdateFDItemCount(Count);
}

// Unlike a row from AddBrowserDownloadItem, this one knows its Chromium ID from the start, so
// UpdateCEFDownloadItem can match reports to it without a search by address.
void TFileDownloaderManagerThread::AddCEFDownloadItem(quint16 aID, int aPageID, quint32 aCEFID, const QString& aURI,
                                                      const QString& aFileName, const QString& aPath,
                                                      const QString& aDirectory, int aItemType) {
  auto Item = std::make_unique<TFileDownloaderThreadListItem>();
  Item->ID = aID;
  Item->PageID = aPageID;
  Item->CEFID = aCEFID;
  Item->URI = aURI;
  Item->FileName = aFileName;
  Item->FullPath = aPath;
  Item->Directory = aDirectory;
  Item->ItemType = aItemType;
  int Count = 0;
  {
    const TListLock Lock(ThreadListMutex.get());
    if (!Lock || !FThreadList) return;
    AddItem(Item.get());
    FUnfinished.Started(Item->FullPath);
    FThreadList->push_back(std::move(Item));
    Count = ItemCount();
  }
  if (FDownloadManager != nullptr) FDownloadManager->SendUpdateFDItemCount(Count);
}

// --- Look-ups ----------------------------------------------------------------------------

TFileDownloaderThreadListItem* TFileDownloaderManagerThread::FindItem(quint16 aID) const {
  const int Index = FindIndex(aID);
  return Index >= 0 ? (*FThreadList)[static_cast<std::size_t>(Index)].get() : nullptr;
}

int TFileDownloaderManagerThread::FindIndex(quint16 aID) const {
  if (!FThreadList) return -1;
  // Runs from the back, so if a 16-bit ID occurs twice, the row listed last is taken.
  for (int I = ItemCount() - 1; I >= 0; --I) {
    if ((*FThreadList)[static_cast<std::size_t>(I)]->ID == aID) return I;
  }
  return -1;
}

// The index describes the list at the moment of the call. Once the mutex is released a removal can
// shift the rows, so a later GetItem with it may return another row or false.
int TFileDownloaderManagerThread::SearchItem(const QString& aFindString) {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return -1;
  for (int I = ItemCount() - 1; I >= 0; --I) {
    if ((*FThreadList)[static_cast<std::size_t>(I)]->URI == aFindString) return I;
  }
  return -1;
}

// Copies the row out under the mutex, so callers work on their own data and never hold a pointer
// into the list.
bool TFileDownloaderManagerThread::GetItem(int aIndex, TDownloaderThreadInfo& aItem) {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList || aIndex < 0 || aIndex >= ItemCount()) return false;
  (*FThreadList)[static_cast<std::size_t>(aIndex)]->CopyTo(aItem);
  return true;
}

bool TFileDownloaderManagerThread::HasActiveDownloads() {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return false;
  // Statuses below 3 count as active, so a row waiting for a login does too.
  return std::any_of(FThreadList->rbegin(), FThreadList->rend(),
                     [](const auto& aItem) { return aItem->Status() < DOWNLOAD_ROW_FINISHED; });
}

int TFileDownloaderManagerThread::ActiveDownloads() {
  const TListLock Lock(ThreadListMutex.get());
  return Lock ? ItemCount() : 0;
}

void TFileDownloaderManagerThread::ResumeDownloads(const QString& aHost, const QString& aRealm) {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return;
  for (auto It = FThreadList->rbegin(); It != FThreadList->rend(); ++It) (*It)->ResumeDownload(aHost, aRealm);
}

// --- Chromium downloads ------------------------------------------------------------------

bool TFileDownloaderManagerThread::SearchCEFDownloadItem(const QString& aURL, const QString& aOriginalURL,
                                                         quint32 aID, QString& aPath) {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return false;
  for (auto It = FThreadList->rbegin(); It != FThreadList->rend(); ++It) {
    TFileDownloaderThreadListItem& Item = **It;
    // Rows with their own downloader thread are passed over even when the address fits; otherwise
    // they would be given a Chromium ID and answer to the engine's reports.
    if (IsChromiumItem(Item) && Item.CheckURL(aURL, aOriginalURL)) {
      Item.CEFID = aID;
      aPath = Item.FullPath;
      return true;
    }
  }
  return false;
}

bool TFileDownloaderManagerThread::UpdateCEFDownloadItem(const TCEFDownloadReport& aReport,
                                                         std::shared_ptr<ICefDownloadItemCallback> aCallBack,
                                                         QString& aFileName) {
  aFileName.clear();
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return false;
  TFileDownloaderThreadListItem* Item = nullptr;
  for (auto It = FThreadList->rbegin(); It != FThreadList->rend() && Item == nullptr; ++It) {
    if ((*It)->CEFID == aReport.ID) Item = It->get();
  }
  if (Item == nullptr) return false;
  // The figures are copied before the status is judged, so a cancelled or failed row still shows
  // the last numbers reported. The address is replaced too, and may differ from the one listed
  // after a redirect.
  Item->URI = aReport.URL;
  Item->CEFOriginalURI = aReport.OriginalURL;
  Item->WorkCountMax = aReport.TotalBytes;
  Item->WorkCount = aReport.RecBytes;
  Item->CEFSpeed = aReport.Speed;
  Item->CEFPercent = aReport.Percent;
  aFileName = Item->FileName;
  // Read before this report can change the status; the return value compares both states, so a
  // repeated final report gives false and completion is announced once.
  const bool WasCompleted = Item->Completed();
  if (aReport.IsCanceled) {
    Item->SetStatus(DOWNLOAD_ROW_CANCELLED);
    return false;
  }
  // An invalid report turns only an active row into an error; a row already finished, failed or
  // cancelled is not marked as an error by it.
  if (!aReport.IsValid && Item->Status() < DOWNLOAD_ROW_FINISHED) {
    Item->SetStatus(DOWNLOAD_ROW_ERROR);
    return false;
  }
  // Example: 5000 bytes received, total -1 and 100 percent make the size 5000 and finish the row.
  // With a total, 1000 of 1000 finishes it and 300 of 1000 does not. Equal counts of 0 do not
  // finish it either, because the total must be above 0; an empty file finishes through
  // IsComplete.
  if (aReport.Percent == 100 && Item->WorkCountMax == -1) {
    // No size was ever reported: what arrived is the size.
    Item->WorkCountMax = Item->WorkCount;
  } else if (!((aReport.RecBytes == aReport.TotalBytes && aReport.TotalBytes > 0) || aReport.IsComplete)) {
    // The download goes on, so the row keeps the callback that came with the latest report; it is
    // replaced only when it is a different object.
    if (aCallBack != Item->CEFCallBack) Item->CEFCallBack = std::move(aCallBack);
    return false;
  }
  // Reached only when the download is complete: the callback is given up, and the path leaves the
  // unfinished record so that the next start does not treat the file as a leftover. The cancel and
  // error branches return earlier and leave the record as it is.
  Item->ReleaseCallBack();
  Item->SetStatus(DOWNLOAD_ROW_FINISHED);
  FUnfinished.Finished(Item->FullPath);
  return !WasCompleted && Item->Completed();
}

bool TFileDownloaderManagerThread::CEFDownloadItemExists(const QString& aURL) {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return false;
  return std::any_of(FThreadList->begin(), FThreadList->end(), [&](const auto& aItem) {
    // Compares with the address before redirects, which UpdateCEFDownloadItem fills in; the
    // methods here that list rows do not set it, so a row is normally found from its first report
    // on.
    return aItem->CEFOriginalURI.compare(aURL, Qt::CaseInsensitive) == 0;
  });
}

void TFileDownloaderManagerThread::SetCEFAuthData(const QString& aURL, const QString& aHost, const QString& aRealm,
                                                  const QString& aUsername, const QString& aPassword) {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return;
  for (auto It = FThreadList->rbegin(); It != FThreadList->rend(); ++It) {
    TFileDownloaderThreadListItem& Item = **It;
    // Rows already waiting are skipped and keep the credentials they hold; UpdateCEFAuthData is
    // the method that changes those.
    if (!IsChromiumItem(Item) || Item.Status() != DOWNLOAD_ROW_RUNNING) continue;
    // The credentials of one challenge go to the downloads of that protection space
    // only: a download of a parent domain or a subdomain, another port or another
    // scheme answers its own challenge.
    const bool Matches = Item.URI == aURL || (Item.WorkCount <= 0 && SameProtectionSpace(Item.URI, aURL));
    if (!Matches) continue;
    // Status and credentials change under one hold of the mutex, so CheckCEFAuthData never sees a
    // waiting row with only part of its login.
    Item.SetStatus(DOWNLOAD_ROW_WAITING_LOGIN);
    Item.CEFHost = aHost;
    Item.CEFRealm = aRealm;
    Item.CEFUserName = aUsername;
    Item.CEFPassword = aPassword;
  }
}

bool TFileDownloaderManagerThread::CheckCEFAuthData(const QString& aHost, const QString& aRealm,
                                                    const QString& aUsername, const QString& aPassword) {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return false;
  return std::any_of(FThreadList->begin(), FThreadList->end(), [&](const auto& aItem) {
    // The row must still be waiting: after SetProcessingStatus has set it running, the same four
    // values no longer match. The comparison is exact, letter case included.
    return IsChromiumItem(*aItem) && aItem->Status() == DOWNLOAD_ROW_WAITING_LOGIN && aItem->CEFHost == aHost &&
           aItem->CEFRealm == aRealm && aItem->CEFUserName == aUsername && aItem->CEFPassword == aPassword;
  });
}

void TFileDownloaderManagerThread::UpdateCEFAuthData(const QString& aURI, const QString& aHost, const QString& aRealm,
                                                     const QString& aUsername, const QString& aPassword) {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return;
  for (const auto& Pointer : *FThreadList) {
    TFileDownloaderThreadListItem& Item = *Pointer;
    // The counterpart of SetCEFAuthData for rows that already wait; running and ended rows keep
    // what they have.
    if (!IsChromiumItem(Item) || Item.Status() != DOWNLOAD_ROW_WAITING_LOGIN) continue;
    // A match by address is enough alone. Otherwise the host and realm stored at the challenge
    // must agree as well as scheme, host and port, because one server can have several realms with
    // different logins.
    const bool Matches =
        Item.URI == aURI ||
        (Item.CEFHost == aHost && Item.CEFRealm == aRealm && SameProtectionSpace(Item.URI, aURI));
    if (!Matches) continue;
    Item.CEFHost = aHost;
    Item.CEFRealm = aRealm;
    Item.CEFUserName = aUsername;
    Item.CEFPassword = aPassword;
  }
}

void TFileDownloaderManagerThread::SetProcessingStatus(const QString& aHost, const QString& aRealm) {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return;
  // Goes through the whole list, since one answered login can release several downloads. The
  // stored credentials stay in the rows.
  for (const auto& Item : *FThreadList) {
    if (IsChromiumItem(*Item) && Item->Status() == DOWNLOAD_ROW_WAITING_LOGIN && Item->CEFHost == aHost &&
        Item->CEFRealm == aRealm)
      Item->SetStatus(DOWNLOAD_ROW_RUNNING);
  }
}

void TFileDownloaderManagerThread::SetProcessingError(const QString& aURL) {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return;
  for (const auto& Item : *FThreadList) {
    // Ended rows are left alone, so a late failure for an address does not overwrite a finished or
    // cancelled download listed under it.
    if (IsChromiumItem(*Item) && Item->Status() < DOWNLOAD_ROW_FINISHED && Item->CheckURL(aURL))
      Item->SetStatus(DOWNLOAD_ROW_ERROR);
  }
}

// --- Commands ------------------------------------------------------------------------------

void TFileDownloaderManagerThread::PauseItem(quint16 aID) {
  const TListLock Lock(ThreadListMutex.get());
  if (TFileDownloaderThreadListItem* Item = Lock ? FindItem(aID) : nullptr) Item->Pause();
}

void TFileDownloaderManagerThread::ResumeItem(quint16 aID) {
  const TListLock Lock(ThreadListMutex.get());
  if (TFileDownloaderThreadListItem* Item = Lock ? FindItem(aID) : nullptr) Item->Resume();
}

void TFileDownloaderManagerThread::CancelItem(quint16 aID) {
  const TListLock Lock(ThreadListMutex.get());
  if (TFileDownloaderThreadListItem* Item = Lock ? FindItem(aID) : nullptr) Item->Cancel();
}

// Applies a reported status to its row. The mutex is held throughout, including the call to the
// owner, which fits the lock order: list mutex first, then the owner's request mutex.
void TFileDownloaderManagerThread::SetDownloadStatus(quint16 aID, int aStatus) {
  const TListLock Lock(ThreadListMutex.get());
  TFileDownloaderThreadListItem* Item = Lock ? FindItem(aID) : nullptr;
  if (Item == nullptr) return;
  Item->SetStatus(aStatus);
  Item->CopyLastErrorMessage();
  if (aStatus == DOWNLOAD_ROW_FINISHED) {
    // Brings the count up to the maximum, so a finished row shows as full even if the last
    // progress report was lower. The path then leaves the unfinished record.
    Item->WorkCount = Item->WorkCountMax;
    FUnfinished.Finished(Item->FullPath);
  }
  // Statuses 3, 4 and 5 (finished, error, cancelled) end the request in the owner's list; running
  // and waiting do not.
  if (aStatus > DOWNLOAD_ROW_WAITING_LOGIN && FDownloadManager != nullptr)
    FDownloadManager->DownloaderList_DownloadEnded(aID, aStatus);
}

void TFileDownloaderManagerThread::SetWorkCount(quint16 aID, qint64 aCount) {
  const TListLock Lock(ThreadListMutex.get());
  if (TFileDownloaderThreadListItem* Item = Lock ? FindItem(aID) : nullptr) Item->WorkCount = aCount;
}

void TFileDownloaderManagerThread::SetWorkCountMax(quint16 aID, qint64 aCount) {
  const TListLock Lock(ThreadListMutex.get());
  if (TFileDownloaderThreadListItem* Item = Lock ? FindItem(aID) : nullptr) Item->WorkCountMax = aCount;
}

// Replaces the time set when the row was listed with the time this message is handled.
void TFileDownloaderManagerThread::SetStartTime(quint16 aID) {
  const TListLock Lock(ThreadListMutex.get());
  if (TFileDownloaderThreadListItem* Item = Lock ? FindItem(aID) : nullptr) Item->StartTime = NowUTC();
}

void TFileDownloaderManagerThread::RemoveFinishedItems() {
  int Count = 0;
  {
    const TListLock Lock(ThreadListMutex.get());
    if (!Lock || !FThreadList) return;
    // Counts down because erasing shifts the rows behind the erased one, and those have been
    // visited already. Example: statuses 3, 1, 5 lose index 2, keep index 1, then lose index 0,
    // which leaves the running row.
    for (int I = ItemCount() - 1; I >= 0; --I) {
      TFileDownloaderThreadListItem& Item = *(*FThreadList)[static_cast<std::size_t>(I)];
      if (Item.Status() <= DOWNLOAD_ROW_WAITING_LOGIN) continue;
      // The thread is stopped and the owner told while the row still exists; Item refers into the
      // list and is invalid after the erase.
      Item.StopThread();
      if (FDownloadManager != nullptr) FDownloadManager->DownloaderList_DownloadEnded(Item.ID, DOWNLOAD_ROW_UNLISTED);
      FThreadList->erase(FThreadList->begin() + I);
    }
    Count = ItemCount();
  }
  if (FDownloadManager != nullptr) FDownloadManager->SendUpdateFDItemCount(Count);
}

// Removes the row whatever its status, so a running download is stopped first. The count is sent
// even when no row had the ID.
void TFileDownloaderManagerThread::RemoveDownloadItem(quint16 aID) {
  int Count = 0;
  {
    const TListLock Lock(ThreadListMutex.get());
    if (!Lock || !FThreadList) return;
    const int Index = FindIndex(aID);
    if (Index >= 0) {
      TFileDownloaderThreadListItem& Item = *(*FThreadList)[static_cast<std::size_t>(Index)];
      Item.StopThread();
      if (FDownloadManager != nullptr) FDownloadManager->DownloaderList_DownloadEnded(aID, DOWNLOAD_ROW_UNLISTED);
      FThreadList->erase(FThreadList->begin() + Index);
    }
    Count = ItemCount();
  }
  if (FDownloadManager != nullptr) FDownloadManager->SendUpdateFDItemCount(Count);
}

// Holds the mutex during the whole shutdown, waits included. That cannot block the downloader
// threads, because they report through posted messages and never take this mutex.
void TFileDownloaderManagerThread::QuitAllChildThreads() {
  const TListLock Lock(ThreadListMutex.get());
  if (!Lock || !FThreadList) return;
  std::vector<win::TWaitable*> Handles;
  for (const auto& Item : *FThreadList) {
    // Every download is told to stop before the first wait, so the threads wind down side by side
    // instead of one after another.
    Item->StopAndDisconnect(false);
    // The wait below is for all handles of a batch, and a thread that never started would not
    // signal, so it would use up the full timeout.
    if (Item->Thread && Item->Thread->Started()) Handles.push_back(&Item->Thread->Handle());
  }
  for (std::size_t First = 0; First < Handles.size(); First += kMaxWaitHandles) {
    // Example: 130 handles give batches of 64, 64 and 2, so these waits take at most 9 seconds
    // together.
    const std::size_t Size = std::min(kMaxWaitHandles, Handles.size() - First);
    win::WaitForMultipleObjects(std::span<win::TWaitable* const>(Handles.data() + First, Size), true,
                                kQuitWaitTimeout);
  }
  // Freeing a thread that outlived its batch's wait waits for it.
  for (const auto& Item : *FThreadList) Item->DestroyThread();
  // The null list marks the shutdown: later calls see it and return, and a request claimed
  // afterwards is dropped together with its unstarted thread.
  FThreadList.reset();
}
