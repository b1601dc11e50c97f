#pragma once
// One FTP connection thread with a recording tab: start, commands, replies, log.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

#include "RecordingFtpTab.h"
#include "ftp/uFTPMessages.h"
#include "ftp/uFTPThread.h"
#include "ftp/uFileInfoNode.h"
#include "support/TestCertificates.h"

class TFtpThreadFixture {
 public:
  explicit TFtpThreadFixture(std::shared_ptr<TAcceptedCertificates> aCertificates = {});
  ~TFtpThreadFixture();

  // Starts the thread; false when it did not report ready.
  bool Start();
  void Stop();
  // Posts a command and waits for its reply.
  TFtpReply Run(win::UINT aCommand, win::UINT aReply, win::WPARAM aWParam = 0, int aTimeoutMs = 60000);
  // Every log line so far (drained from the thread).
  QStringList Log();

  void SetSite(const QString& aHost, int aPort, const QString& aUser = QString(), const QString& aPassword = QString());
  void SetFolder(const QString& aPath, quint32 aID = 1);
  // A transfer selection of these names between two folders (each ending in "/").
  void SetSelection(quint32 aID, const QStringList& aNames, const QString& aSrcPath, const QString& aDstPath,
                    quint32 aFirstItemID = 100);
  // The entries of the last listing: name to size.
  QMap<QString, qint64> Listing();
  std::vector<int> StatusesOf(quint32 aItemID);

  TRecordingFtpTab Tab;
  std::unique_ptr<TFTPThread> Thread;

 private:
  QStringList FLog;
};

// Whether any line holds a match of the pattern.
bool AnyLineMatches(const QStringList& aLines, const QString& aPattern);
QByteArray Sha256Of(const QString& aPath);
// Writes aSize random bytes (or the given text) to a file; false when it cannot.
bool WriteRandomFile(const QString& aPath, qint64 aSize);
bool WriteFile(const QString& aPath, const QByteArray& aData);

// The tests' certificate authority and its leaves for 127.0.0.1, made once and
// its root trusted by this process.
const TTestCertificateSet& FtpCertificates();
// A self-signed certificate for 127.0.0.1, as an identity file pair.
const TServerIdentityFiles& SelfSignedIdentity();
// A leaf under the test root whose only name is the partial wildcard "local*".
const TServerIdentityFiles& PartialWildcardIdentity();
