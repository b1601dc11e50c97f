#pragma once
// What a fetch child thread asks of the central service object besides the queue
// entries' calls (uResourceManagerLink.h): its fetch configuration, the news and
// mail databases (uFetchNewsStore.h, uFetchMailStore.h), the cookie jar, the
// action of a content type, the login queue, the certificates the user accepted, a
// question put to the user, the dispatcher's row of the thread and the user
// downloads. The service object implements it; every call comes from a fetch
// child thread, except where a line says otherwise.
#include <openssl/types.h>

#include <QString>
#include <memory>

#include "foundation/uChromiumTypes.h"
#include "foundation/uConfigRecords.h"
#include "platform/win/WinTypes.h"

class ICookieJar;
class IFetchMailStore;
class IFetchNewsStore;

class IFetchThreadOwner {
 public:
  // The copy a thread keeps for its whole life.
  virtual void CopyConfiguration(TDMConfig& aDstConfig) = 0;
  // The news and mail databases as the news jobs and the mail checks use them;
  // nullptr while there is none.
  virtual IFetchNewsStore* NewsStore() = 0;
  virtual IFetchMailStore* MailStore() = 0;
  virtual ICookieJar* CookieJar() = 0;
  // 0 show, 1 save, 2 save and open, 3 media player.
  virtual int GetContentTypeAction(const QString& aContentType) = 0;
  // Error pages follow the visual style in use.
  virtual bool DefaultStyle() = 0;
  // The fetch dispatcher's status of the thread's row: 1 working, 2 waiting for a login.
  virtual void DMWT_SetItemStatus(win::DWORD aThreadID, qint32 aStatus) = 0;
  // A user download of the address (item type 0, the program's own downloader),
  // opened once done with aAutoExecute.
  virtual void DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute, int aType) = 0;

  // --- The login queue; a protection space is the scheme of aURI, the host, the
  // port and the realm.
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
  ~IFetchThreadOwner() = default;
};
