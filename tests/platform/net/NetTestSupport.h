#pragma once
// What the network tests share: files to serve, their digests as sha256sum sees
// them, the program's certificate rule as the verification hook, and a record of
// every cookie-hook call.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QUrl>
#include <ostream>

#include "foundation/uBrowserRecords.h"
#include "foundation/uCertificates.h"
#include "platform/net/HttpClient.h"

namespace net {
// Failed expectations name the error kind.
void PrintTo(TNetError aError, std::ostream* aStream);
}  // namespace net

// Bytes of a fixed pseudo-random sequence (the same for the same size).
QByteArray PatternBytes(qsizetype aSize);
// Writes the file, creating folders; fails the test when it cannot.
void WriteServedFile(const QString& aPath, const QByteArray& aBytes);
// The hex SHA-256 that /usr/bin/sha256sum gives for the file; empty when it fails.
QByteArray Sha256SumOf(const QString& aPath);
QByteArray Sha256Hex(const QByteArray& aBytes);

// The program's one certificate rule as the hook: VerifyServerCertificate, then
// CertificateVerdict; it accepts only what the rule accepts without asking.
// Every call is recorded.
struct TCertificateSeen {
  QString Host;
  bool ChainVerified = false;
  TServerInfo Info;
  TCertVerdict Verdict = TCertVerdict::cvRefuse;
};
class TCertificateRecorder {
 public:
  net::TVerifyPeerHook Hook();
  QList<TCertificateSeen> Seen() const;

 private:
  mutable QMutex FLock;  // guards FSeen
  QList<TCertificateSeen> FSeen;
};

// A cookie jar that sends back every cookie it was given (name=value, whatever
// the domain) and records the addresses of both hooks' calls.
struct TCookieRecorder {
  QList<QUrl> Asked;
  QList<QPair<QUrl, QList<QByteArray>>> Received;
  QList<QByteArray> Jar;

  void Attach(net::THttpHooks& aHooks);
};
