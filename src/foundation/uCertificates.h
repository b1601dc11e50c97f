#pragma once
// Whether to trust the certificate a TLS server presented. The protocol clients
// hand over the server's certificate and the chain it sent (OpenSSL objects that
// stay theirs); the chain is built and verified for the TLS-server purpose against
// the system's trusted roots (ca-certificates) and the roots this user added, at a
// security level that counts SHA-1 signatures and RSA keys under 2048 bits as
// weak, and the dialled host is matched against the certificate's names. The outcome is the
// trust error and information bits of uCertTrustStatus.h and the check's own status.
//
// Host names are matched as RFC 6125 has it: a wildcard only as the whole left-most
// label and never directly above a top-level label, the subject's common name only
// when the certificate lists no DNS names, and an address host only against the
// certificate's address entries.
//
// Nothing here throws; every routine may run on several network threads at once.
#include <openssl/safestack.h>
#include <openssl/types.h>

#include <QString>
#include <memory>

#include "foundation/uCertTrustStatus.h"
#include "platform/win/WinTypes.h"

struct TX509Free {
  void operator()(X509* aCert) const;
};
// A certificate context: this module's own parsed copy of a certificate.
using TCertContext = std::unique_ptr<X509, TX509Free>;

struct TX509StackFree {
  void operator()(STACK_OF(X509) * aStack) const;
};
// The untrusted certificates a server sent, offered to the chain builder as
// possible issuers only.
using TCertStore = std::unique_ptr<STACK_OF(X509), TX509StackFree>;

// Adds a root certificate this user trusts besides the system's, for the rest of
// the process. False when it cannot be added.
[[nodiscard]] bool AddUserTrustedRoot(const X509* aCert);

// A copy of the certificate made through its DER encoding, so that a certificate
// that does not encode or parse back is caught here. False (empty context) for none.
[[nodiscard]] bool X509ToCertContext(const X509* aCert, TCertContext& aContext);
// Copies of every certificate of the stack, in stack order. No stack: true with no
// store. False at the first certificate that cannot be copied.
[[nodiscard]] bool CreateChainStore(TCertStore& aStore, const STACK_OF(X509) * aStack);
// Builds and verifies the chain of the certificate, taking issuers from the
// system's and the user's roots and from aAdditionalStore (may be null). Every
// fault found along the chain adds its error bit; the information bits say whether
// the certificate signed itself. True when a chain was built.
[[nodiscard]] bool GetCertificateChainStatus(X509* aContext, STACK_OF(X509) * aAdditionalStore, quint32& aErrorStatus,
                               quint32& aInfoStatus);

// The system's certificate manager over aParentWindow. The desktop has no such
// manager to open (its trusted roots are files the system owns), so nothing is
// shown and the answer is false.
[[nodiscard]] bool ShowCertificateManager(win::HWND aParentWindow);

// Drops NUL characters from the end of the text (certificate strings may carry them).
void StripTrailingNulls(QString& aText);
// The name to show for a certificate: the subject's common name, else its
// organisational unit, organisation or e-mail address, else the first e-mail or DNS
// name the certificate lists (DNS names in their Unicode form). False when none.
[[nodiscard]] bool GetCertificateDisplayName(const X509* aContext, QString& aName);
// True when the certificate was issued for the host (a name, or an IPv4 or IPv6
// address, bracketed or not). One trailing dot of a name is ignored; an empty host
// never matches.
bool CertificateMatchesHost(X509* aContext, const QString& aHost);

// The whole check. aCustomError is one of the CERT_VERIFY_* values; aVerifiedCert is
// true when a chain was built, and only then do the bits mean anything and was the
// host checked. The answer is true once the check ran, whatever it found: what it
// found is in the out values.
[[nodiscard]] bool VerifyServerCertificate(const X509* aCert, const STACK_OF(X509) * aCertStack, const QString& aHost,
                             quint32& aErrorStatus, quint32& aInfoStatus, quint32& aCustomError, bool& aVerifiedCert);

struct TServerInfo;

enum class TCertVerdict { cvAccept, cvAsk, cvRefuse };

// The one rule every client applies to the outcome kept in aInfo (aCheckResult is
// what VerifyServerCertificate answered). Accepted without asking only when a chain
// was built and verified with no fault, the host matched and the certificate is not
// self-signed; refused when the check failed or no chain was built (the certificate
// or the chain it came with could not be read, or the chain engine gave up);
// otherwise the user is asked (GetCertWarningText).
TCertVerdict CertificateVerdict(bool aCheckResult, const TServerInfo& aInfo);
