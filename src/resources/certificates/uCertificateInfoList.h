#pragma once
// The server certificates the user accepted after their check failed, remembered
// for the rest of the run so that later connections go on without asking again.
// The central service object owns the one list and serialises every call with its
// own lock; the list itself takes none. Never stored: every run starts empty.
//
// An acceptance holds for one certificate at one server: besides the serial number,
// issuer and subject (every byte, as hexadecimal) and the one-line name, an item
// keeps the SHA-256 fingerprint of the whole certificate and the host and port it
// was presented for. A certificate that copies the names of an accepted one, or an
// accepted one presented by another host or port, is not accepted.
#include <openssl/types.h>

#include <QString>

#include "foundation/uFastList.h"

struct TCertificateInfo {
  QString serialNumber;  // the bytes of the serial-number integer
  QString issuer;        // the DER encoding of the issuer name
  QString subject;       // the DER encoding of the subject name
  QString Name;          // the subject in OpenSSL's one-line form ("/O=.../CN=...")
  QString Fingerprint;   // SHA-256 of the DER certificate
  QString Host;          // lower case
  qint32 Port = 0;

  bool operator==(const TCertificateInfo&) const = default;
};

// The item of aCert presented by aHost:aPort; false for no certificate or one that
// does not encode.
[[nodiscard]] bool ReadCertificateInfo(const X509* aCert, const QString& aHost, qint32 aPort, TCertificateInfo& aInfo);

class TCertificateInfoList : public TFastList<TCertificateInfo> {
 public:
  TCertificateInfoList() = default;
  ~TCertificateInfoList() override { ClearAndFree(); }

  // Appends the certificate unless an equal item is there; true when appended.
  bool AddItem(const X509* aCert, const QString& aHost, qint32 aPort);
  // The index of the equal item, or -1.
  int SearchItem(const X509* aCert, const QString& aHost, qint32 aPort) const;
  bool ItemExists(const X509* aCert, const QString& aHost, qint32 aPort) const {
    return SearchItem(aCert, aHost, aPort) >= 0;
  }

 private:
  int FindEqual(const TCertificateInfo& aInfo) const;
};
