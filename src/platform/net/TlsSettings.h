#pragma once
// How the HTTPS (and later the mail) clients judge a TLS server. TLS 1.2 is the
// least they speak. The chain is checked against the system's trusted roots and the
// roots the owner adds, up to 20 certificates deep, and the dialled host against
// the certificate's names; then the owner's verification hook, when it has one,
// decides. In the program that hook applies the one certificate rule every client
// shares; without a hook, only a chain that passes the check is accepted.
#include <openssl/x509.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace net {

// What the server presented, as the hook sees it during the handshake. The
// objects belong to the TLS connection and live only for the hook's call.
struct TPeerCertificate {
  const X509* Cert = nullptr;              // the server's own certificate
  const STACK_OF(X509)* Chain = nullptr;   // every certificate it sent, its own first
  QString Host;                            // the host name (or address) that was dialled
  // This layer's check: a chain to a trusted root, in its validity, for the host.
  bool ChainVerified = false;
  int VerifyError = 0;  // OpenSSL's X509_V_ERR_* value of that check; 0 when it passed
};

// True accepts the server; false ends the handshake with neCertificateRefused.
// Runs on the transferring thread, inside the handshake.
using TVerifyPeerHook = std::function<bool(const TPeerCertificate& aPeer)>;

struct TTlsSettings {
  // Roots trusted besides the system's, as PEM text (one or more certificates each).
  QList<QByteArray> TrustedRootsPem;
  TVerifyPeerHook VerifyPeer;
};

}  // namespace net
