// The user downloads' rows as the service object serves them: the downloader
// threads' reports and the downloads window's commands go to the file-downloader
// manager thread as posted messages; its rows are read, and the Chromium
// downloads kept, through direct calls. Also what a downloader thread asks of the
// service object besides.
#include <openssl/x509.h>

#include "foundation/uMessageBoxes.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "resources/certificates/uCertificateInfoList.h"
#include "resources/downloads/uFileDownloaderManagerThread.h"
#include "resources/downloads/uFileDownloaderRows.h"
#include "service/manager/uDownloadManager.h"

// The single way from here into the manager thread's queue. The result of the post is dropped, so
// a downloader thread's report neither waits nor fails visibly, even when the manager thread is
// not running.
void TDownloadManager::PostFileDownloaderMsg(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  PostThreadMsg(ThreadID(TManagedThread::FileDownloaderManager), aMsg, aWParam, aLParam);
}

// A message has only two integer parameters, so PackWorkCount spreads the 16-bit ID and the 64-bit
// count over both. The packing belongs to the receiving thread's class, so a change there has to
// cover the unpacking as well.
void TDownloadManager::PostWorkCount(win::UINT aMsg, quint16 aItemID, qint64 aCount) {
  win::WPARAM WParam = 0;
  win::LPARAM LParam = 0;
  TFileDownloaderManagerThread::PackWorkCount(aItemID, aCount, WParam, LParam);
  PostFileDownloaderMsg(aMsg, WParam, LParam);
}

// The message carries just the row's ID, with no time in it.
void TDownloadManager::FileDownloader_UpdateStartTime(quint16 aItemID) {
  PostFileDownloaderMsg(FDMT_UPDATE_STARTTIME_MSG, aItemID, 0);
}

void TDownloadManager::FileDownloader_UpdateWorkCount(quint16 aItemID, qint64 aWorkCount) {
  PostWorkCount(FDMT_UPDATE_WORKCOUNT_MSG, aItemID, aWorkCount);
}

void TDownloadManager::FileDownloader_UpdateWorkCountMax(quint16 aItemID, qint64 aWorkCountMax) {
  PostWorkCount(FDMT_UPDATE_WORKCOUNTMAX_MSG, aItemID, aWorkCountMax);
}

// The ID goes into WParam and the status into LParam. FileDownloader_SetItemWaitingLogin uses the
// same message and layout, so the two must change together.
void TDownloadManager::FileDownloader_SetItemStatus(quint16 aItemID, int aStatus) {
  PostFileDownloaderMsg(FDMT_SET_ITEM_STATUS_MSG, aItemID, aStatus);
}

// Sends an ordinary status message with a flag mixed into WParam. IDs have 16 bits, so the flag
// must lie above them for the receiver to separate the two. For ID 5, WParam is 5 without
// aAnnounce, and 5 combined with kFDMTAnnounceLoginFlag with it.
void TDownloadManager::FileDownloader_SetItemWaitingLogin(quint16 aItemID, bool aAnnounce) {
  PostFileDownloaderMsg(FDMT_SET_ITEM_STATUS_MSG, aItemID | (aAnnounce ? kFDMTAnnounceLoginFlag : 0),
                        DOWNLOAD_ROW_WAITING_LOGIN);
}

// The window knows a row by its index, but the thread is sent the row's ID, because rows may move
// before the message is handled. If index 2 holds the item with ID 17, the message carries 17. An
// index without an item posts nothing.
void TDownloadManager::PostItemCommand(win::UINT aMsg, int aIndex) {
  TDownloaderThreadInfo Item;
  if (FileDownloader_GetItem(aIndex, Item)) PostFileDownloaderMsg(aMsg, Item.ID, 0);
}

// Like the resume, cancel and remove commands, it takes an index and leaves the translation to an
// ID to PostItemCommand.
void TDownloadManager::FileDownloader_PauseItem(int aIndex) { PostItemCommand(FDMT_PAUSE_ITEM_MSG, aIndex); }

void TDownloadManager::FileDownloader_ResumeItem(int aIndex) { PostItemCommand(FDMT_RESUME_ITEM_MSG, aIndex); }

void TDownloadManager::FileDownloader_CancelItem(int aIndex) { PostItemCommand(FDMT_CANCEL_ITEM_MSG, aIndex); }

// Names no row: the manager thread itself works out which downloads are finished when the message
// arrives.
void TDownloadManager::FileDownloader_RemoveFinished() { PostFileDownloaderMsg(FDMT_REMOVE_FINISHED_MSG, 0, 0); }

void TDownloadManager::FileDownloader_RemoveSingleItem(int aIndex) { PostItemCommand(FDMT_REMOVE_ITEM_MSG, aIndex); }

// Gives the narrow view of the manager thread, used for reading rows. FileDownloaderManagerThread
// opens the same published row as the full class, which the Chromium calls need. Both come back
// empty once the thread is withdrawn.
TThreadInUse<IFileDownloaderRows> TDownloadManager::FileDownloaderRows() {
  return FPublishedThreads.Use<IFileDownloaderRows>(TManagedThread::FileDownloaderManager);
}

TThreadInUse<TFileDownloaderManagerThread> TDownloadManager::FileDownloaderManagerThread() {
  return FPublishedThreads.Use<TFileDownloaderManagerThread>(TManagedThread::FileDownloaderManager);
}

// aItem is meaningful only when the result is true; without a manager thread it is left untouched.
bool TDownloadManager::FileDownloader_GetItem(int aIndex, TDownloaderThreadInfo& aItem) {
  const auto Rows = FileDownloaderRows();
  return Rows && Rows->GetItem(aIndex, aItem);
}

int TDownloadManager::FileDownloader_SearchItem(const QString& aFindString) {
  const auto Rows = FileDownloaderRows();
  // Without rows the answer is -1, which callers must not use as an index.
  return Rows ? Rows->SearchItem(aFindString) : -1;
}

// A direct call that takes effect before it returns, unlike the resume command for a single row,
// which is posted.
void TDownloadManager::FileDownloader_ResumeDownloads(const QString& aHost, const QString& aRealm) {
  if (const auto Rows = FileDownloaderRows()) Rows->ResumeDownloads(aHost, aRealm);
}

// Without a manager thread the count is 0, which agrees with the false that HasActiveDownloads
// returns then.
int TDownloadManager::ActiveDownloads() {
  const auto Rows = FileDownloaderRows();
  return Rows ? Rows->ActiveDownloads() : 0;
}

bool TDownloadManager::HasActiveDownloads() {
  const auto Rows = FileDownloaderRows();
  return Rows && Rows->HasActiveDownloads();
}

// --- Chromium downloads ---------------------------------------------------------------

void TDownloadManager::DownloaderList_AddDownloaderChild(int aPageID, quint32 aCEFID, const QString& aURI,
                                                         const QString& aFileName, const QString& aPath,
                                                         const QString& aDirectory, int aItemType) {
  // The ID is taken before the thread's list mutex: that mutex comes first in the
  // lock order, and the generator's mutex must not be held into the thread.
  const quint16 ID = IDGenerator();
  // If the manager thread is gone, the download is not recorded and the ID just drawn goes unused.
  if (const auto Downloads = FileDownloaderManagerThread())
    Downloads->AddCEFDownloadItem(ID, aPageID, aCEFID, aURI, aFileName, aPath, aDirectory,
                                                     aItemType);
}

// Without a manager thread the result is false and aPath keeps the caller's value, so it should be
// read only on true.
bool TDownloadManager::DownloaderList_SearchCEFDownloadItem(const QString& aURL, const QString& aOriginalURL,
                                                            quint32 aID, QString& aPath) {
  const auto Downloads = FileDownloaderManagerThread();
  return Downloads && Downloads->SearchCEFDownloadItem(aURL, aOriginalURL, aID, aPath);
}

bool TDownloadManager::DownloaderList_UpdateCEFDownloadItem(const TCEFDownloadReport& aReport,
                                                            std::shared_ptr<ICefDownloadItemCallback> aCallBack,
                                                            QString& aFileName) {
  const auto Downloads = FileDownloaderManagerThread();
  // The name is cleared so that the caller does not go on with an old one. The callback was not
  // handed on, so this call's share in it ends on return.
  if (!Downloads) {
    aFileName.clear();
    return false;
  }
  // The callback is moved, so the manager thread receives this call's share in it and aCallBack
  // must not be used afterwards.
  return Downloads->UpdateCEFDownloadItem(aReport, std::move(aCallBack), aFileName);
}

bool TDownloadManager::DownloaderList_CEFDownloadItemExists(const QString& aURL) {
  const auto Downloads = FileDownloaderManagerThread();
  return Downloads && Downloads->CEFDownloadItemExists(aURL);
}

// Addresses the download by its URL. Nothing is reported back, so without a manager thread the
// login data is dropped.
void TDownloadManager::DownloaderList_SetAuthData(const QString& aURL, const QString& aHost, const QString& aRealm,
                                                  const QString& aUsername, const QString& aPassword) {
  if (const auto Downloads = FileDownloaderManagerThread())
    Downloads->SetCEFAuthData(aURL, aHost, aRealm, aUsername, aPassword);
}

// False also when no manager thread is published, so it does not prove that the login data
// differs.
bool TDownloadManager::DownloaderList_CheckAuthData(const QString& aHost, const QString& aRealm,
                                                    const QString& aUsername, const QString& aPassword) {
  const auto Downloads = FileDownloaderManagerThread();
  return Downloads && Downloads->CheckCEFAuthData(aHost, aRealm, aUsername, aPassword);
}

// Works by host and realm, so it is not tied to one address, whereas
// DownloaderList_SetProcessingError names a single URL.
void TDownloadManager::DownloaderList_SetProcessingStatus(const QString& aHost, const QString& aRealm) {
  if (const auto Downloads = FileDownloaderManagerThread()) Downloads->SetProcessingStatus(aHost, aRealm);
}

void TDownloadManager::DownloaderList_SetProcessingError(const QString& aURL) {
  if (const auto Downloads = FileDownloaderManagerThread()) Downloads->SetProcessingError(aURL);
}

void TDownloadManager::DownloaderList_UpdateCEFAuthData(const QString& aURI, const QString& aHost,
                                                        const QString& aRealm, const QString& aUsername,
                                                        const QString& aPassword) {
  if (const auto Downloads = FileDownloaderManagerThread())
    Downloads->UpdateCEFAuthData(aURI, aHost, aRealm, aUsername, aPassword);
}

// Goes to the download dispatcher's thread and not to the manager of the download rows, which
// FileDownloader_ResumeDownloads serves.
void TDownloadManager::DMWT_ResumeDownloads() {
  PostThreadMsg(ThreadID(TManagedThread::DownloadManagerWorking), DMWT_RESUME_AUTH_MSG, 0, 0);
}

// The result is always true and says nothing about the copy.
bool TDownloadManager::CopyDownloaderConfiguration(TDMConfig& aDstConfig) {
  CopyConfiguration(aDstConfig);
  return true;
}

// The certificate counts only together with its host and port, so an exception for one port does
// not cover another. If the lock was not taken, the list is missing or the certificate is null,
// the answer is false, meaning not verified.
bool TDownloadManager::Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  const TCSGuard Guard(&CertificateInfoListCS);
  return Guard && FCertificateInfoList && aCert != nullptr && FCertificateInfoList->ItemExists(aCert, aHost, aPort);
}

// Adds the entry that Cert_CheckVerified looks for, under the same lock. False means that nothing
// was recorded, for instance with a null certificate.
bool TDownloadManager::Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  const TCSGuard Guard(&CertificateInfoListCS);
  return Guard && FCertificateInfoList && aCert != nullptr && FCertificateInfoList->AddItem(aCert, aHost, aPort);
}

// Called from a worker thread and blocks it until the main thread has answered. Everything except
// a clear Yes counts as a refusal.
bool TDownloadManager::AskCertificateQuestion(const QString& aText) {
  if (FStoppingThreads.load()) return false;
  TMessageBoxResult Answer = TMessageBoxResult::None;
  // The worker waits while the main thread asks; a shutdown that began meanwhile
  // answers No without a box.
  const bool Ran = win::RunOnMainThread([&] {
    if (FStoppingThreads.load()) return;
    if (const std::shared_ptr<IDialogService> Service = DialogService())
      Answer = Service->MessageBox(ActiveFormHandle(), QString(), aText, TMessageBoxIcon::Warning,
                                   TMessageBoxButtons::YesNoDefaultNo);
  });
  // Ran is false when the question never reached the main thread. If it did but no dialog service
  // exists, Answer is still None. Both cases refuse, as No does.
  return Ran && Answer == TMessageBoxResult::Yes;
}
