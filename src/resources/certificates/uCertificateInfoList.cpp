/*
 * Turns a certificate and the server that presented it into an item of plain texts, and keeps such
 * items in a list without equal ones. ReadCertificateInfo builds the item; SearchItem and AddItem
 * both go through it and then through FindEqual, so a look-up and an insertion agree on what
 * counts as equal. The list owns its items and frees them when it is destroyed.
 */
#include "resources/certificates/uCertificateInfoList.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

#include "foundation/uAsciiCase.h"

namespace {
QString Hex(const unsigned char* aData, int aLength) {
  if (aData == nullptr || aLength <= 0) return {};
  return QString::fromLatin1(
      QByteArray(reinterpret_cast<const char*>(aData), aLength).toHex().toUpper());
}

// The DER encoding of a name as hexadecimal; empty when it does not encode.
QString NameHex(const X509_NAME* aName) {
  // With a null pointer to start from, OpenSSL allocates the buffer itself, so it is given back
  // with OPENSSL_free once Hex has copied it.
  unsigned char* der = nullptr;
  const int length = i2d_X509_NAME(aName, &der);
  if (length <= 0 || der == nullptr) return {};
  const QString result = Hex(der, length);
  OPENSSL_free(der);
  return result;
}
}  // namespace

bool ReadCertificateInfo(const X509* aCert, const QString& aHost, qint32 aPort, TCertificateInfo& aInfo) {
  if (aCert == nullptr || i2d_X509(aCert, nullptr) <= 0) return false;
  TCertificateInfo info;
  const ASN1_INTEGER* serial = X509_get0_serialNumber(aCert);
  if (serial != nullptr) info.serialNumber = Hex(ASN1_STRING_get0_data(serial), ASN1_STRING_length(serial));
  info.issuer = NameHex(X509_get_issuer_name(aCert));
  info.subject = NameHex(X509_get_subject_name(aCert));
  char* oneLine = X509_NAME_oneline(X509_get_subject_name(aCert), nullptr, 0);
  if (oneLine != nullptr) {
    info.Name = QString::fromUtf8(oneLine);
    OPENSSL_free(oneLine);
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  if (X509_digest(aCert, EVP_sha256(), digest, &digestLength) != 1) return false;
  info.Fingerprint = Hex(digest, static_cast<int>(digestLength));
  info.Host = AsciiLowerCase(aHost);
  info.Port = aPort;
  // Assigned last, so a failure on the way leaves the caller's item as it was.
  aInfo = std::move(info);
  return true;
}

int TCertificateInfoList::FindEqual(const TCertificateInfo& aInfo) const {
  for (int i = 0; i < Count(); ++i) {
    const TCertificateInfo* item = (*this)[i];
    if (item != nullptr && *item == aInfo) return i;
  }
  return -1;
}

int TCertificateInfoList::SearchItem(const X509* aCert, const QString& aHost, qint32 aPort) const {
  TCertificateInfo info;
  if (!ReadCertificateInfo(aCert, aHost, aPort, info)) return -1;
  return FindEqual(info);
}

bool TCertificateInfoList::AddItem(const X509* aCert, const QString& aHost, qint32 aPort) {
  auto info = std::make_unique<TCertificateInfo>();
  if (!ReadCertificateInfo(aCert, aHost, aPort, *info) || FindEqual(*info) >= 0) return false;
  Add(info.get());
  // Let go only after Add returned: if it throws, the pointer still frees the item.
  info.release();
  return true;
}
