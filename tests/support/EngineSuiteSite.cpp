/*
 * Sets up and tears down the folder and nginx server an engine test suite shares, and builds its
 * TLS addresses.
 */
#include "support/EngineSuiteSite.h"

bool PrepareEngineSuiteSite(std::unique_ptr<QTemporaryDir>& aFolder, std::unique_ptr<TNginxServer>& aServer,
                            TTestCertificateSet& aCertificates) {
  aFolder = std::make_unique<QTemporaryDir>();
  if (!aFolder->isValid()) return false;
  aServer = std::make_unique<TNginxServer>(aFolder->filePath(QStringLiteral("site")));
  aServer->EnableAccessLog();
  return WriteTestCertificateSet(aFolder->filePath(QStringLiteral("tls")), "127.0.0.1", aCertificates);
}

bool EndEngineSuiteSite(std::unique_ptr<QTemporaryDir>& aFolder, std::unique_ptr<TNginxServer>& aServer) {
  const bool stopped = !aServer || aServer->Stop();
  // The server goes first, because its site lies inside the folder.
  aServer.reset();
  aFolder.reset();
  return stopped;
}

QString EngineTlsUrl(const TNginxServer& aServer, int aSite, const QString& aPath) {
  // The path is filled in last, so a "%20" in it is not taken for a placeholder.
  return QStringLiteral("https://127.0.0.1:%1%2").arg(aServer.TlsPort(aSite)).arg(aPath);
}
