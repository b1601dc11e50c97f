// The user downloads' rows as the service object serves them: the downloader
// threads' reports and the downloads window's commands go to the file-downloader
// manager thread as posted messages; its rows are read through it. Also what a
// downloader thread asks of the service object besides.
#include <openssl/x509.h>

#include "foundation/uMessageBoxes.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "resources/certificates/uCertificateInfoList.h"
#include "resources/downloads/uFileDownloaderRows.h"
#include "service/manager/uDownloadManager.h"

namespace {
// The counts fit 48 bits: 16 of them travel in WPARAM beside the download ID.
constexpr qint64 kWorkCountMask = 0xFFFFFFFFFFFFLL;
}  // namespace

void TDownloadManager::PostFileDownloaderMsg(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  PostThreadMsg(ThreadID(TManagedThread::FileDownloaderManager), aMsg, aWParam, aLParam);
}

void TDownloadManager::PostWorkCount(win::UINT aMsg, quint16 aItemID, qint64 aCount) {
  const auto Count = static_cast<quint64>(aCount & kWorkCountMask);
  const win::WPARAM WParam = (static_cast<win::WPARAM>(aItemID) << 16) | static_cast<win::WPARAM>(Count >> 32);
  PostFileDownloaderMsg(aMsg, WParam, static_cast<win::LPARAM>(Count & 0xFFFFFFFFu));
}

void TDownloadManager::FileDownloader_UpdateStartTime(quint16 aItemID) {
  PostFileDownloaderMsg(FDMT_UPDATE_STARTTIME_MSG, aItemID, 0);
}

void TDownloadManager::FileDownloader_UpdateWorkCount(quint16 aItemID, qint64 aWorkCount) {
  PostWorkCount(FDMT_UPDATE_WORKCOUNT_MSG, aItemID, aWorkCount);
}

void TDownloadManager::FileDownloader_UpdateWorkCountMax(quint16 aItemID, qint64 aWorkCountMax) {
  PostWorkCount(FDMT_UPDATE_WORKCOUNTMAX_MSG, aItemID, aWorkCountMax);
}

void TDownloadManager::FileDownloader_SetItemStatus(quint16 aItemID, int aStatus) {
  PostFileDownloaderMsg(FDMT_SET_ITEM_STATUS_MSG, aItemID, aStatus);
}

void TDownloadManager::FileDownloader_PauseItem(int aIndex) {
  PostFileDownloaderMsg(FDMT_PAUSE_ITEM_MSG, static_cast<win::WPARAM>(aIndex), 0);
}

void TDownloadManager::FileDownloader_ResumeItem(int aIndex) {
  PostFileDownloaderMsg(FDMT_RESUME_ITEM_MSG, static_cast<win::WPARAM>(aIndex), 0);
}

void TDownloadManager::FileDownloader_CancelItem(int aIndex) {
  PostFileDownloaderMsg(FDMT_CANCEL_ITEM_MSG, static_cast<win::WPARAM>(aIndex), 0);
}

void TDownloadManager::FileDownloader_RemoveFinished() { PostFileDownloaderMsg(FDMT_REMOVE_FINISHED_MSG, 0, 0); }

void TDownloadManager::FileDownloader_RemoveSingleItem(int aIndex) {
  PostFileDownloaderMsg(FDMT_REMOVE_ITEM_MSG, static_cast<win::WPARAM>(aIndex), 0);
}

IFileDownloaderRows* TDownloadManager::FileDownloaderRows() const {
  return dynamic_cast<IFileDownloaderRows*>(
      FThreads[static_cast<std::size_t>(TManagedThread::FileDownloaderManager)].get());
}

bool TDownloadManager::FileDownloader_GetItem(int aIndex, TDownloaderThreadInfo& aItem) {
  IFileDownloaderRows* Rows = FileDownloaderRows();
  return Rows != nullptr && Rows->GetItem(aIndex, aItem);
}

int TDownloadManager::FileDownloader_SearchItem(const QString& aFindString) {
  IFileDownloaderRows* Rows = FileDownloaderRows();
  return Rows != nullptr ? Rows->SearchItem(aFindString) : -1;
}

void TDownloadManager::FileDownloader_ResumeDownloads(const QString& aHost, const QString& aRealm) {
  if (IFileDownloaderRows* Rows = FileDownloaderRows()) Rows->ResumeDownloads(aHost, aRealm);
}

int TDownloadManager::ActiveDownloads() {
  IFileDownloaderRows* Rows = FileDownloaderRows();
  return Rows != nullptr ? Rows->ActiveDownloads() : 0;
}

bool TDownloadManager::HasActiveDownloads() {
  IFileDownloaderRows* Rows = FileDownloaderRows();
  return Rows != nullptr && Rows->HasActiveDownloads();
}

void TDownloadManager::DMWT_ResumeDownloads() {
  PostThreadMsg(ThreadID(TManagedThread::DownloadManagerWorking), DMWT_RESUME_AUTH_MSG, 0, 0);
}

bool TDownloadManager::CopyDownloaderConfiguration(TDMConfig& aDstConfig) {
  CopyConfiguration(aDstConfig);
  return true;
}

bool TDownloadManager::Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  const TCSGuard Guard(&CertificateInfoListCS);
  return Guard && FCertificateInfoList && aCert != nullptr && FCertificateInfoList->ItemExists(aCert, aHost, aPort);
}

bool TDownloadManager::Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  const TCSGuard Guard(&CertificateInfoListCS);
  return Guard && FCertificateInfoList && aCert != nullptr && FCertificateInfoList->AddItem(aCert, aHost, aPort);
}

bool TDownloadManager::AskCertificateQuestion(const QString& aText) {
  if (FStoppingThreads.load()) return false;
  TMessageBoxResult Answer = TMessageBoxResult::None;
  // The worker waits while the main thread asks; a shutdown that began meanwhile
  // answers No without a box.
  const bool Ran = win::RunOnMainThread([&] {
    if (FStoppingThreads.load()) return;
    if (const std::shared_ptr<IDialogService> Service = DialogService())
      Answer = Service->MessageBox(ActiveFormHandle(), QString(), aText, TMessageBoxIcon::Warning,
                                   TMessageBoxButtons::YesNo);
  });
  return Ran && Answer == TMessageBoxResult::Yes;
}
