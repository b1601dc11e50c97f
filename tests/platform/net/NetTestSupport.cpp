/*
 * Makes repeatable file contents, writes them to disk and digests them in two independent ways,
 * with Qt and with the system's sha256sum. It also supplies the hooks that tie a client to a test:
 * one judges a server certificate and records the verdict, the others hand out and store cookies.
 * These hooks write into the recorder they came from, so a recorder has to outlive the clients
 * that use it.
 */
#include "NetTestSupport.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <random>

#include "support/ExternalTool.h"

void net::PrintTo(TNetError aError, std::ostream* aStream) { *aStream << NetErrorName(aError).toStdString(); }

QByteArray PatternBytes(qsizetype aSize) {
  QByteArray Bytes(aSize, Qt::Uninitialized);
  // The size is the seed, so a test can call this again with the same size to get the expected
  // bytes instead of keeping them.
  std::mt19937 Generator(static_cast<unsigned>(aSize));
  for (qsizetype Index = 0; Index < aSize; ++Index) Bytes[Index] = static_cast<char>(Generator() & 0xFF);
  return Bytes;
}

void WriteServedFile(const QString& aPath, const QByteArray& aBytes) {
  QDir().mkpath(QFileInfo(aPath).absolutePath());
  QFile File(aPath);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate)) << aPath.toStdString();
  ASSERT_EQ(File.write(aBytes), aBytes.size());
}

QByteArray Sha256SumOf(const QString& aPath) {
  const TToolResult Result = RunTool(QStringLiteral("/usr/bin/sha256sum"), {aPath});
  if (!Result.finished || Result.exitCode != 0) return {};
  // sha256sum prints the digest first and the file name after it; 32 bytes in hex are 64
  // characters.
  return Result.output.left(64);
}

QByteArray Sha256Hex(const QByteArray& aBytes) {
  return QCryptographicHash::hash(aBytes, QCryptographicHash::Sha256).toHex();
}

net::TVerifyPeerHook TCertificateRecorder::Hook() {
  return [this](const net::TPeerCertificate& aPeer) {
    TCertificateSeen Seen;
    Seen.Host = aPeer.Host;
    Seen.ChainVerified = aPeer.ChainVerified;
    const bool Checked =
        VerifyServerCertificate(aPeer.Cert, aPeer.Chain, aPeer.Host, Seen.Info.CertErrorStatus,
                                Seen.Info.CertInfoStatus, Seen.Info.CertCustomError, Seen.Info.VerifiedCert);
    Seen.Verdict = CertificateVerdict(Checked, Seen.Info);
    // Locked only for the append, so handshakes on several threads can check their certificates at
    // the same time.
    QMutexLocker Locker(&FLock);
    FSeen.append(Seen);
    return Seen.Verdict == TCertVerdict::cvAccept;
  };
}

QList<TCertificateSeen> TCertificateRecorder::Seen() const {
  QMutexLocker Locker(&FLock);
  return FSeen;
}

void TCookieRecorder::Attach(net::THttpHooks& aHooks) {
  aHooks.GetCookies = [this](const QUrl& aUrl) {
    Asked.append(aUrl);
    return Jar.join("; ");
  };
  aHooks.SetCookies = [this](const QUrl& aUrl, const QList<QByteArray>& aLines) {
    Received.append({aUrl, aLines});
    for (const QByteArray& Line : aLines) Jar.append(Line.left(Line.indexOf(';')));
  };
}
