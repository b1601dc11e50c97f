#pragma once
// Inside the network layer: the one TLS client set-up and certificate check that
// both the libcurl transfers and the own sockets use (TlsSettings.h says what it
// decides). Not for use outside src/platform/net.
#include <openssl/ssl.h>

#include <QString>

#include "platform/net/TlsSettings.h"

namespace net::detail {

// Judges the server of one handshake: the chain check for the dialled host, then
// the owner's hook. Lives as long as the handshake it is installed for.
class TPeerVerifier {
 public:
  void Begin(const TTlsSettings* aSettings, const QString& aHost);
  bool Refused() const { return FRefused; }
  // Why the certificate was refused; empty when it was not.
  QString Problem() const { return FProblem; }
  // OpenSSL's certificate verification callback; aUser is the verifier.
  static int Callback(X509_STORE_CTX* aStoreCtx, void* aUser);

 private:
  const TTlsSettings* FTls = nullptr;
  QString FHost;
  bool FRefused = false;
  QString FProblem;
};

// TLS 1.2 at least, the system's roots and the settings' own, peer verification
// through aVerifier. False when the context refuses the protocol floor.
[[nodiscard]] bool PrepareTlsContext(SSL_CTX* aCtx, const TTlsSettings& aSettings, TPeerVerifier* aVerifier);

}  // namespace net::detail
