// The database functions' common ground: the published threads behind them, the
// integrity checks of every database, the job scheduler's list, the ping thread,
// and the cache, history and cookie requests.
#include "foundation/uDateTime.h"
#include "resources/jobs/uJobSchedulerThread.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uPingThreadLink.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uWebDBThread.h"
#include "storage/messages/uContactsDBOperations.h"
#include "storage/messages/uEmailDBOperations.h"
#include "storage/messages/uFeedsDBOperations.h"
#include "storage/messages/uNNTPDBOperations.h"
#include "storage/messages/uSignatureDBOperations.h"

using enum TManagedThread;

// Each of these accessors ties a row of TManagedThread to the type its callers work with, so the
// type given to Use must fit the thread published in that row. The returned handle may be empty
// and has to be tested before use. Callers keep it in a local variable, so the use ends with the
// enclosing scope.
TThreadInUse<TCacheDBThread> TDownloadManager::CacheDBThread() { return FPublishedThreads.Use<TCacheDBThread>(CacheDB); }
TThreadInUse<TWebDBThread> TDownloadManager::WebDBThread() { return FPublishedThreads.Use<TWebDBThread>(WebDB); }
// This row and most of those below are asked for by interface, so callers depend on the operations
// and not on the thread's class.
TThreadInUse<INNTPDBOperations> TDownloadManager::NNTPDBThread() {
  return FPublishedThreads.Use<INNTPDBOperations>(NNTPDB);
}
TThreadInUse<IEmailDBOperations> TDownloadManager::EmailDBThread() {
  return FPublishedThreads.Use<IEmailDBOperations>(EmailDB);
}
TThreadInUse<ISignatureDBOperations> TDownloadManager::SignatureDBThread() {
  return FPublishedThreads.Use<ISignatureDBOperations>(SignatureDB);
}
TThreadInUse<IContactsDBOperations> TDownloadManager::ContactsDBThread() {
  return FPublishedThreads.Use<IContactsDBOperations>(ContactsDB);
}
TThreadInUse<IFeedsDBOperations> TDownloadManager::FeedsDBThread() {
  return FPublishedThreads.Use<IFeedsDBOperations>(FeedsDB);
}
TThreadInUse<TJobSchedulerThread> TDownloadManager::JobSchedulerThread() {
  return FPublishedThreads.Use<TJobSchedulerThread>(JobScheduler);
}
TThreadInUse<IPingThread> TDownloadManager::PingThread() { return FPublishedThreads.Use<IPingThread>(Ping); }
TThreadInUse<IWebBookmarksDBThread> TDownloadManager::BookmarksDBThread() {
  return FPublishedThreads.Use<IWebBookmarksDBThread>(BookmarksDB);
}
TThreadInUse<IFTPBookmarksDBThread> TDownloadManager::FTPBookmarksDBThread() {
  return FPublishedThreads.Use<IFTPBookmarksDBThread>(FTPBookmarksDB);
}
TThreadInUse<IIRCBookmarksDBThread> TDownloadManager::IRCBookmarksDBThread() {
  return FPublishedThreads.Use<IIRCBookmarksDBThread>(IRCBookmarksDB);
}
TThreadInUse<IMPBookmarksDBThread> TDownloadManager::MPBookmarksDBThread() {
  return FPublishedThreads.Use<IMPBookmarksDBThread>(MPBookmarksDB);
}

// The common form of a request that needs nothing but a window to answer to: the handle goes into
// WParam and LParam is 0. The result of the post is dropped. A command that needs LParam or has to
// report a failed post calls PostThreadMsg itself.
void TDownloadManager::PostReplyCommand(TManagedThread aRow, win::UINT aMsg, win::HWND aHandle) {
  PostThreadMsg(ThreadID(aRow), aMsg, static_cast<win::WPARAM>(aHandle), 0);
}

// --- Integrity checks -----------------------------------------------------------

void TDownloadManager::Cache_FullCheck(win::HWND aHandle) { PostReplyCommand(CacheDB, DB_FULL_CHECK_MSG, aHandle); }
// The cache is the only database here with a quick check beside the full one.
void TDownloadManager::Cache_QuickCheck(win::HWND aHandle) { PostReplyCommand(CacheDB, DB_QUICK_CHECK_MSG, aHandle); }
// All full checks send the same DB_FULL_CHECK_MSG; the row alone decides which database is
// checked. A new database needs only its own row and a method like this one.
void TDownloadManager::Cookies_FullCheck(win::HWND aHandle) {
  PostReplyCommand(CookiesDB, DB_FULL_CHECK_MSG, aHandle);
}
void TDownloadManager::Phishtank_FullCheck(win::HWND aHandle) {
  PostReplyCommand(PhishTankDB, DB_FULL_CHECK_MSG, aHandle);
}
void TDownloadManager::Signatures_FullCheck(win::HWND aHandle) {
  PostReplyCommand(SignatureDB, DB_FULL_CHECK_MSG, aHandle);
}
void TDownloadManager::Contacts_FullCheck(win::HWND aHandle) {
  PostReplyCommand(ContactsDB, DB_FULL_CHECK_MSG, aHandle);
}
void TDownloadManager::Feeds_FullCheck(win::HWND aHandle) { PostReplyCommand(FeedsDB, DB_FULL_CHECK_MSG, aHandle); }
void TDownloadManager::EMAIL_FullCheck(win::HWND aHandle) { PostReplyCommand(EmailDB, DB_FULL_CHECK_MSG, aHandle); }
void TDownloadManager::NNTP_FullCheck(win::HWND aHandle) { PostReplyCommand(NNTPDB, DB_FULL_CHECK_MSG, aHandle); }
void TDownloadManager::Bookmark_FullCheck(win::HWND aHandle) {
  PostReplyCommand(BookmarksDB, DB_FULL_CHECK_MSG, aHandle);
}
void TDownloadManager::FTPBookmark_FullCheck(win::HWND aHandle) {
  PostReplyCommand(FTPBookmarksDB, DB_FULL_CHECK_MSG, aHandle);
}
void TDownloadManager::IRCBookmark_FullCheck(win::HWND aHandle) {
  PostReplyCommand(IRCBookmarksDB, DB_FULL_CHECK_MSG, aHandle);
}
void TDownloadManager::MPBookmark_FullCheck(win::HWND aHandle) {
  PostReplyCommand(MPBookmarksDB, DB_FULL_CHECK_MSG, aHandle);
}

// --- The job scheduler's list and the ping thread ---------------------------------

bool TDownloadManager::JobSched_AddJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType) {
  // The scheduler's list is changed by direct call and not by message, so the result is known on
  // return. False covers both a scheduler that is not published and an item it did not accept.
  auto Thread = JobSchedulerThread();
  return Thread && Thread->AddJobSchedulerItem(aID, aInterval, aItemType);
}

bool TDownloadManager::JobSched_JobSchedulerItemTypeExists(quint8 aItemType) {
  auto Thread = JobSchedulerThread();
  return Thread && Thread->JobSchedulerItemTypeExists(aItemType);
}

// The item's type is passed along with its ID, as in the add and update calls, so a caller has to
// remember both.
bool TDownloadManager::JobSched_RemoveJobSchedulerItem(int aID, quint8 aItemType) {
  auto Thread = JobSchedulerThread();
  return Thread && Thread->RemoveJobSchedulerItem(aID, aItemType);
}

bool TDownloadManager::JobSched_UpdateJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType) {
  auto Thread = JobSchedulerThread();
  return Thread && Thread->UpdateJobSchedulerItem(aID, aInterval, aItemType);
}

// The domain is staged in the thread and the message is only the signal to use it. An empty domain
// is refused before anything is staged.
bool TDownloadManager::Ping_PingDomain(const QString& aDomain) {
  // Read once, so the test for 0 and the post at the end refer to the same thread ID.
  const win::DWORD ID = ThreadID(Ping);
  if (aDomain.isEmpty() || ID == 0) return false;
  {
    // The handle can still be empty although the ID was not 0, hence the second test. The block
    // ends the use of the thread before the post.
    auto Thread = PingThread();
    if (!Thread) return false;
    Thread->SetDomain(aDomain);
  }
  return PostThreadMsg(ID, PING_DOMAIN_MSG, 0, 0);
}

// --- cache.db: history and the cache ------------------------------------------------

bool TDownloadManager::History_InsertHistoryItem(const QString& aURI, const QString& aTitle, TDateTime aVisitDate,
                                                 TDateTime aTabDate, TDateTime aURIDate) {
  // An ID of 0 means there is no thread to post to, so the method gives up before it stages the
  // item.
  const win::DWORD ID = ThreadID(CacheDB);
  if (ID == 0) return false;
  {
    auto Thread = CacheDBThread();
    if (!Thread) return false;
    // The five values do not fit into a message's two parameters, so they are stored in the thread
    // first. Posting before this would let the thread handle the message without them.
    Thread->SetHistoryItemInfo(aURI, aTitle, aVisitDate, aTabDate, aURIDate);
  }
  // True says that the message was posted, not that the item has reached the database.
  return PostThreadMsg(ID, DB_STORE_HISTORY_MSG, 0, 0);
}

// The first of two steps: this posts the request, and History_CopyToData later copies the rows the
// thread has collected.
bool TDownloadManager::History_SelectAllHistory(win::HWND aHandle) {
  return PostThreadMsg(ThreadID(CacheDB), DB_SELECT_HISTORY_MSG, static_cast<win::WPARAM>(aHandle), 0);
}

bool TDownloadManager::History_CopyToData(THistoryData& aHistory) {
  auto Thread = CacheDBThread();
  return Thread && Thread->CopyToData(aHistory);
}

// One message serves both uses: LParam is 1 to delete the whole history and 0 to delete only old
// items.
bool TDownloadManager::History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) {
  return PostThreadMsg(ThreadID(CacheDB), DB_DELETE_HISTORY_MSG, static_cast<win::WPARAM>(aHandle),
                       aDeleteAll ? 1 : 0);
}

// Passes 0 as the window, so no window is named for an answer, and false, so LParam is 0 and only
// old items are asked for. The result is ignored.
void TDownloadManager::DoDeleteOldHistory() { History_DeleteOldHistoryItems(0, false); }

// Needs neither a window nor a parameter; the result tells only whether the request was posted.
bool TDownloadManager::Cache_CheckSize() { return PostThreadMsg(ThreadID(CacheDB), DB_CHECK_SIZE_MSG, 0, 0); }

// Cookies live in two places. The session cookies are gone when this returns, while the stored
// ones go later, when the cookies thread handles the message.
void TDownloadManager::Cookies_Delete(win::HWND aHandle) {
  ClearSessionCookies();
  PostReplyCommand(CookiesDB, COOKIESDB_DELETE_ALL_MSG, aHandle);
}

// Addresses a stored cookie by its ID in LParam. The session cookies are not touched here.
void TDownloadManager::Cookies_DeleteByID(win::HWND aHandle, qint64 aID) {
  PostThreadMsg(ThreadID(CookiesDB), COOKIESDB_DELETE_MSG, static_cast<win::WPARAM>(aHandle),
                static_cast<win::LPARAM>(aID));
}
