#pragma once
// What a file downloader thread asks of the central service object: its fetch
// configuration, the cookie jar, the reports that move its row in the download
// list, the login queue, the certificates the user accepted, and a question put
// to the user. The service object implements it; the thread sees nothing else
// of it. Every call comes from the downloader thread.
#include <openssl/types.h>

#include <QString>
#include <memory>

#include "foundation/uChromiumTypes.h"
#include "foundation/uConfigRecords.h"

class ICookieJar;

// Row statuses of the download list, as the downloads window shows them; 0 is a
// row not listed (any more).
constexpr int DOWNLOAD_ROW_UNLISTED = 0;
constexpr int DOWNLOAD_ROW_RUNNING = 1;
constexpr int DOWNLOAD_ROW_WAITING_LOGIN = 2;
constexpr int DOWNLOAD_ROW_FINISHED = 3;
constexpr int DOWNLOAD_ROW_ERROR = 4;
constexpr int DOWNLOAD_ROW_CANCELLED = 5;

class IFileDownloaderOwner {
 public:
  // The copy a thread keeps for its whole life; false when none could be made.
  virtual bool CopyDownloaderConfiguration(TDMConfig& aDstConfig) = 0;
  virtual ICookieJar* CookieJar() = 0;

  // --- Reports to the row of the download (posted; lost when there is none).
  virtual void FileDownloader_UpdateStartTime(quint16 aItemID) = 0;
  virtual void FileDownloader_UpdateWorkCount(quint16 aItemID, qint64 aWorkCount) = 0;
  virtual void FileDownloader_UpdateWorkCountMax(quint16 aItemID, qint64 aWorkCountMax) = 0;
  virtual void FileDownloader_SetItemStatus(quint16 aItemID, int aStatus) = 0;
  // The row shows "Waiting" and then, with aAnnounce, the login queue announces its
  // pending logins: in that order, so that an answer never reaches the row before
  // it waits (the row would never resume).
  virtual void FileDownloader_SetItemWaitingLogin(quint16 aItemID, bool aAnnounce) = 0;

  // --- The login queue (uLoginManager.h); a protection space is the scheme of
  // aURI, the host, the port and the realm.
  virtual int LoginManager_SearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                                       QString& aUsername, QString& aPassword, bool& aSendMsg,
                                       std::shared_ptr<ICefAuthCallback> aCallBack) = 0;
  virtual bool LoginManager_Add(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort) = 0;
  virtual int LoginManager_GetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm,
                                         int aPort) = 0;
  virtual bool LoginManager_SetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                                          int aStatus) = 0;
  virtual void LoginManager_SendLoginPending(bool aShowAutoFillCheck) = 0;

  // --- Certificates the user accepted in this run, for that host and port.
  virtual bool Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) = 0;
  virtual bool Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) = 0;

  // A Yes/No warning about a certificate, answered by the user on the main thread
  // while the calling thread waits; No at once while the program shuts down.
  virtual bool AskCertificateQuestion(const QString& aText) = 0;

 protected:
  ~IFileDownloaderOwner() = default;
};
