#pragma once
// The folder and nginx server a runtime's test suite serves its pages from, with the
// test authority's certificates for the TLS sites the suite adds before it starts.
#include "support/NginxServer.h"
#include "support/TestCertificates.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh folder, the server over its "site" (access log kept, not yet started) and
// the certificates written under its "tls" for 127.0.0.1; false when either fails.
[[nodiscard]] bool PrepareEngineSuiteSite(std::unique_ptr<QTemporaryDir>& aFolder,
                                          std::unique_ptr<TNginxServer>& aServer, TTestCertificateSet& aCertificates);
// Stops the server, if any, then lets the folder go; false when the server did not stop.
[[nodiscard]] bool EndEngineSuiteSite(std::unique_ptr<QTemporaryDir>& aFolder, std::unique_ptr<TNginxServer>& aServer);
// aPath on the server's TLS site aSite.
[[nodiscard]] QString EngineTlsUrl(const TNginxServer& aServer, int aSite, const QString& aPath);
