// The hidden Chromium browser carries the user's downloads: the download list
// names the path of a download it expects, follows its progress and announces
// its end; a server that asks for a log-in gets the stored credentials once, or
// the log-in prompt; and a domain with a user-agent rule gets that agent. These
// events come on the runtime's threads; the download list and the log-in queue
// guard themselves.
#include <exception>

#include "app/uAppLog.h"
#include "app/uBrowserEngineLinks.h"
#include "app/uMainDataModule.h"
#include "i18n/uTranslations.h"
#include "resources/downloads/uFileDownloaderManagerThread.h"
#include "service/manager/uDownloadManager.h"

namespace {

constexpr int kSlotDownloadComplete = 1660;
constexpr TColor kAnnouncerColor = 0xFFFFFF;
constexpr int kSystemNotification = 1;
constexpr int kDownloadNotification = 1;
constexpr int kRuntimeContinue = 1;
constexpr char kUserAgentHeader[] = "User-Agent";

}  // namespace

bool TMainDataModule::SearchCEFDownloadItem(const QString& aURL, const QString& aOriginalURL, quint32 aID,
                                            QString& aPath) {
  if (FDestroyingBrowser || !FDownloadManager) return false;
  return FDownloadManager->DownloaderList_SearchCEFDownloadItem(aURL, aOriginalURL, aID, aPath);
}

bool TMainDataModule::UpdateCEFDownloadItem(const TCEFDownloadReport& aReport,
                                            std::shared_ptr<ICefDownloadItemCallback> aCallBack, QString& aFileName) {
  if (FDestroyingBrowser || !FDownloadManager) return false;
  return FDownloadManager->DownloaderList_UpdateCEFDownloadItem(aReport, std::move(aCallBack), aFileName);
}

void TMainDataModule::CEFBeforeDownload(const TCEFDownloadReport& aItem, ICefBeforeDownloadCallbackLink* aCallback) {
  if (aCallback == nullptr) return;
  QString Path;
  // A download nobody asked for is not continued: the runtime drops it.
  if (SearchCEFDownloadItem(aItem.URL, aItem.OriginalURL, aItem.ID, Path)) aCallback->Cont(Path, false);
}

void TMainDataModule::CEFDownloadUpdated(const TCEFDownloadReport& aItem,
                                         std::shared_ptr<ICefDownloadItemCallback> aCallback) {
  QString FileName;
  if (!UpdateCEFDownloadItem(aItem, std::move(aCallback), FileName) || !FDownloadManager) return;
  if (FDownloadManager->DownloadFormIsShowing()) {
    // This is the runtime's thread; the window flashes from the main thread.
    SendCompMessage(MDM_FLASH_DOWNLOAD_FORM, 0, 0);
  } else {
    (void)FDownloadManager->AddAnnoucerItem(GlobalTranslations().GetItem(kSlotDownloadComplete), FileName,
                                            kAnnouncerColor, kSystemNotification, kDownloadNotification, false);
  }
}

bool TMainDataModule::CEFGetAuthCredentials(const QString& aOriginUrl, bool, const QString& aHost, int aPort,
                                            const QString& aRealm, const QString&,
                                            std::shared_ptr<ICefAuthCallback> aCallback) {
  if (FDestroyingBrowser || !FDownloadManager || aHost.isEmpty() || !aCallback) return false;
  QString Username, Password;
  bool SendMsg = false;
  const int Answer = FDownloadManager->LoginManager_SearchRealm(aOriginUrl, aHost, aRealm, aPort, Username,
                                                                Password, SendMsg, aCallback);
  switch (Answer) {
    case LOGIN_STATUS_PENDING:
      FDownloadManager->DownloaderList_SetAuthData(aOriginUrl, aHost, aRealm, Username, Password);
      if (SendMsg) FDownloadManager->LoginManager_SendLoginPending(true);
      return true;
    case LOGIN_STATUS_GRANTED:
      // Credentials that already failed for this host and realm are not sent
      // again: the user is asked instead.
      if (FDownloadManager->DownloaderList_CheckAuthData(aHost, aRealm, Username, Password)) {
        if (FDownloadManager->LoginManager_SetItemStatus(aOriginUrl, aHost, aRealm, aPort, LOGIN_STATUS_PENDING))
          FDownloadManager->LoginManager_SendLoginPending(true);
        return true;
      }
      FDownloadManager->DownloaderList_SetProcessingStatus(aHost, aRealm);
      aCallback->Cont(Username, Password);
      return true;
    case LOGIN_STATUS_CANCELLED:
      aCallback->Cancel();
      return false;
    default:
      return false;
  }
}

int TMainDataModule::CEFBeforeResourceLoad(IRequestHeaders* aRequest) {
  if (aRequest == nullptr || !FDownloadManager || !FDownloadManager->UseDynamicUA()) return kRuntimeContinue;
  {
    int UAType = 0;
    QString UserAgent;
    if (FDownloadManager->CheckUserAgentDomain(aRequest->URL(), UAType, UserAgent) && !UserAgent.isEmpty())
      (void)ReplaceRequestHeader(aRequest, QString::fromLatin1(kUserAgentHeader), UserAgent);
  }
  return kRuntimeContinue;
}
