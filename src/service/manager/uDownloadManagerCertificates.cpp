// The certificates the user accepted in this run, for every client that opens TLS
// connections.
#include <openssl/x509.h>

#include "resources/certificates/uCertificateInfoList.h"
#include "service/manager/uDownloadManager.h"

namespace {
// The certificate the verification was started for: the server's own, whatever
// element of its chain failed.
const X509* ServerCertificate(X509_STORE_CTX* aCtx) {
  return aCtx != nullptr ? X509_STORE_CTX_get0_cert(aCtx) : nullptr;
}
}  // namespace

bool TDownloadManager::Cert_CheckVerified(X509_STORE_CTX* aCtx, const QString& aHost, qint32 aPort) {
  const TCSGuard Guard(&CertificateInfoListCS);
  const X509* Cert = ServerCertificate(aCtx);
  return Guard && FCertificateInfoList && Cert != nullptr && FCertificateInfoList->ItemExists(Cert, aHost, aPort);
}

bool TDownloadManager::Cert_SetVerified(X509_STORE_CTX* aCtx, const QString& aHost, qint32 aPort) {
  const TCSGuard Guard(&CertificateInfoListCS);
  const X509* Cert = ServerCertificate(aCtx);
  return Guard && FCertificateInfoList && Cert != nullptr && FCertificateInfoList->AddItem(Cert, aHost, aPort);
}

void TDownloadManager::FreeCertificateInfoList() {
  const TCSGuard Guard(&CertificateInfoListCS);
  if (Guard) FCertificateInfoList.reset();
}
