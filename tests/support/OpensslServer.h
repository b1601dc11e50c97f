#pragma once
// `openssl s_server` on loopback, answering every GET with its status page
// (-www), for the TLS cases nginx will not serve: a server that speaks nothing
// newer than TLS 1.1, say. The extra arguments go to s_server as they stand.
#include <QString>
#include <QStringList>

#include "support/LoopbackServer.h"
#include "support/TestCertificates.h"

class TOpensslServer : public TLoopbackServer {
 public:
  explicit TOpensslServer(const QString& aFolder) : FFolder(aFolder) {}
  bool Start(const TServerIdentityFiles& aIdentity, const QStringList& aExtraArguments);
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
};

// Whether `openssl s_client` with the extra arguments completes a handshake with
// 127.0.0.1:aPort.
bool OpensslClientConnects(int aPort, const QStringList& aExtraArguments);
