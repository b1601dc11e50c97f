// The login queue as the rest of the program reaches it: refused while the main
// module destroys a browser (its callbacks may belong to that browser), and what
// happens after every login dialog.
#include "resources/downloads/uFileDownloaderRows.h"
#include "resources/logins/uLoginManager.h"
#include "service/manager/uDownloadManager.h"

bool TDownloadManager::LoginManager_Add(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort) {
  return !DestroyingBrowser() && FLoginManager && FLoginManager->Add(aURI, aHost, aRealm, aPort, nullptr);
}

void TDownloadManager::LoginManager_SendLoginPending(bool aShowAutoFillCheck) {
  if (!DestroyingBrowser() && FLoginManager) FLoginManager->SendLoginPending(aShowAutoFillCheck);
}

int TDownloadManager::LoginManager_SearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm,
                                               int aPort, QString& aUsername, QString& aPassword, bool& aSendMsg,
                                               std::shared_ptr<ICefAuthCallback> aCallBack) {
  aSendMsg = false;
  if (DestroyingBrowser() || !FLoginManager) return 0;
  return FLoginManager->SearchRealm(aURI, aHost, aRealm, aPort, aUsername, aPassword, aSendMsg,
                                    std::move(aCallBack));
}

bool TDownloadManager::LoginManager_SearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm,
                                                int aPort, QString& aUsername, QString& aPassword) {
  return !DestroyingBrowser() && FLoginManager &&
         FLoginManager->SearchRealm(aURI, aHost, aRealm, aPort, aUsername, aPassword);
}

int TDownloadManager::LoginManager_GetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm,
                                                 int aPort) {
  return DestroyingBrowser() || !FLoginManager ? 0 : FLoginManager->GetItemStatus(aURI, aHost, aRealm, aPort);
}

bool TDownloadManager::LoginManager_SetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm,
                                                  int aPort, int aStatus) {
  return !DestroyingBrowser() && FLoginManager &&
         FLoginManager->SetItemStatus(aURI, aHost, aRealm, aPort, aStatus);
}

void TDownloadManager::SetLoginDialogViewer(std::unique_ptr<ILoginDialogViewer> aViewer) {
  if (FLoginManager) FLoginManager->SetLoginDialogViewer(std::move(aViewer));
}

void TDownloadManager::ResumeDownloads(const QString& aURI, const QString& aHost, const QString& aRealm,
                                       const QString& aUsername, const QString& aPassword) {
  DownloaderList_UpdateCEFAuthData(aURI, aHost, aRealm, aUsername, aPassword);
  FileDownloader_ResumeDownloads(aHost, aRealm);
  DMWT_ResumeDownloads();
  PostOwnerMessage(DM_RESUME_DOWNLOADS_MSG, 0, 0);
}
