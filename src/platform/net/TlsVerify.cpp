/*
 * Sets up an OpenSSL client context and judges the server's certificate during the handshake.
 * PrepareTlsContext loads the roots and installs TPeerVerifier::Callback with the verifier as its
 * user pointer, and OpenSSL then calls that in place of its own chain check. Begin must have given
 * the verifier its settings and host before the handshake runs; afterwards Refused and Problem
 * tell the caller why it ended.
 */
#include "platform/net/TlsVerify.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <exception>
#include <memory>

#include "platform/net/NetLog.h"

namespace net::detail {

namespace {

// Issuers a chain may hold above the server's certificate: far beyond real chains
// (two or three), and a bound on the work a chain built to exhaust the check causes.
constexpr int kVerifyDepth = 20;

struct TBioFree {
  void operator()(BIO* aBio) const { BIO_free(aBio); }
};

// Each PEM text may hold several certificates, so it is read until no further one parses; a text
// that yields none adds nothing.
void AddRoots(SSL_CTX* aCtx, const QList<QByteArray>& aPems) {
  X509_STORE* Store = SSL_CTX_get_cert_store(aCtx);
  for (const QByteArray& Pem : aPems) {
    const std::unique_ptr<BIO, TBioFree> Bio(BIO_new_mem_buf(Pem.constData(), static_cast<int>(Pem.size())));
    if (!Bio) continue;
    while (X509* Cert = PEM_read_bio_X509(Bio.get(), nullptr, nullptr, nullptr)) {
      // A root already in the store is not an error.
      X509_STORE_add_cert(Store, Cert);
      // The store took its own reference, so the one from reading is given back here.
      X509_free(Cert);
    }
    // Reading past the last certificate leaves an error in OpenSSL's thread-wide queue, which a
    // later SSL_get_error could mistake for a failure of the connection.
    ERR_clear_error();
  }
}

}  // namespace

// Keeps the pointer, not a copy: aSettings must outlive the handshake. Clearing the last verdict
// lets one verifier serve several handshakes in turn.
void TPeerVerifier::Begin(const TTlsSettings* aSettings, const QString& aHost) {
  FTls = aSettings;
  FHost = aHost;
  FRefused = false;
  FProblem.clear();
}

bool PrepareTlsContext(SSL_CTX* aCtx, const TTlsSettings& aSettings, TPeerVerifier* aVerifier) {
  if (SSL_CTX_set_min_proto_version(aCtx, TLS1_2_VERSION) != 1) return false;
  SSL_CTX_set_default_verify_paths(aCtx);
  AddRoots(aCtx, aSettings.TrustedRootsPem);
  // With SSL_VERIFY_NONE a client would carry on whatever the callback returned.
  SSL_CTX_set_verify(aCtx, SSL_VERIFY_PEER, nullptr);
  SSL_CTX_set_verify_depth(aCtx, kVerifyDepth);
  SSL_CTX_set_cert_verify_callback(aCtx, &TPeerVerifier::Callback, aVerifier);
  return true;
}

int TPeerVerifier::Callback(X509_STORE_CTX* aStoreCtx, void* aUser) {
  auto* Self = static_cast<TPeerVerifier*>(aUser);
  // OpenSSL calls this from C code, which an exception must not cross; one thrown by the hook
  // becomes a refusal below.
  try {
    X509_VERIFY_PARAM* Param = X509_STORE_CTX_get0_param(aStoreCtx);
    const QByteArray Host = Self->FHost.toUtf8();
    X509_VERIFY_PARAM_set_depth(Param, kVerifyDepth);
    if (X509_VERIFY_PARAM_set1_ip_asc(Param, Host.constData()) != 1) {
      // "m*.quill.test" names no host of ours: only a whole first label may be "*",
      // as the program's own check has it.
      X509_VERIFY_PARAM_set_hostflags(Param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
      X509_VERIFY_PARAM_set1_host(Param, Host.constData(), static_cast<size_t>(Host.size()));
    }
    TPeerCertificate Peer;
    Peer.Host = Self->FHost;
    Peer.ChainVerified = X509_verify_cert(aStoreCtx) == 1;
    Peer.VerifyError = Peer.ChainVerified ? X509_V_OK : X509_STORE_CTX_get_error(aStoreCtx);
    Peer.Cert = X509_STORE_CTX_get0_cert(aStoreCtx);
    Peer.Chain = X509_STORE_CTX_get0_untrusted(aStoreCtx);
    // The hook has the last word both ways: it may accept a chain that failed or refuse one that
    // passed.
    const bool Accepted = Self->FTls && Self->FTls->VerifyPeer ? Self->FTls->VerifyPeer(Peer) : Peer.ChainVerified;
    if (Accepted) {
      // A failed check left its code in the context, and SSL_get_verify_result would still report
      // it after the hook accepted.
      X509_STORE_CTX_set_error(aStoreCtx, X509_V_OK);
      return 1;
    }
    Self->FRefused = true;
    Self->FProblem = Peer.ChainVerified
                         ? QStringLiteral("the server's certificate was refused")
                         : QStringLiteral("the server's certificate was refused: %1")
                               .arg(QString::fromUtf8(X509_verify_cert_error_string(Peer.VerifyError)));
    // Here the context still says X509_V_OK; a failed chain keeps its own, more exact code.
    if (Peer.ChainVerified) X509_STORE_CTX_set_error(aStoreCtx, X509_V_ERR_APPLICATION_VERIFICATION);
    return 0;
  } catch (const std::exception& E) {
    qCWarning(lcNet).noquote() << "certificate verification hook failed:" << E.what();
  } catch (...) {
    qCWarning(lcNet) << "certificate verification hook failed";
  }
  Self->FRefused = true;
  Self->FProblem = QStringLiteral("the server's certificate could not be judged");
  X509_STORE_CTX_set_error(aStoreCtx, X509_V_ERR_APPLICATION_VERIFICATION);
  return 0;
}

}  // namespace net::detail
