#pragma once
// The certificates the user accepted in this run, as the protocol clients of the
// areas (IMAP, FTP, IRC) ask for them when a server's certificate fails its
// checks, and the question put to the user. The service object implements it;
// any thread.
#include <openssl/types.h>

#include <QString>

class TDownloadManager;

class ICertificateVerdicts {
 public:
  // Whether the user accepted that certificate for that host and port.
  virtual bool Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) = 0;
  // Records the acceptance; false when it was recorded before or cannot be.
  virtual bool Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) = 0;
  // A Yes/No warning about a certificate, answered by the user on the main thread
  // while the calling thread waits; No at once while the program shuts down.
  virtual bool AskCertificateQuestion(const QString& aText) = 0;

 protected:
  ~ICertificateVerdicts() = default;
};

// The central object as its certificate verdicts; nullptr for a null manager.
ICertificateVerdicts* CertificateVerdicts(TDownloadManager* aManager);
