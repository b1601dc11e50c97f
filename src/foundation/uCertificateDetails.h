#pragma once
// What the certificate viewer shows of one certificate, read from its DER bytes.
// The bytes come from the network (a TLS peer's chain as the browser engine
// reports it), so this is the one place that parses them; anything that is not
// exactly one certificate is refused.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "foundation/uCertificates.h"

struct TCertificateDetails {
  QString DisplayName;  // as GetCertificateDisplayName gives it; empty when none
  QString Subject;      // one-line distinguished names, RFC 2253 order
  QString Issuer;
  QString SerialNumber;  // upper-case hexadecimal, byte pairs separated by ":"
  QDateTime NotBefore;   // UTC
  QDateTime NotAfter;
  QString Sha256Fingerprint;    // as the serial number
  QStringList SubjectAltNames;  // "DNS:", "IP:", "email:" or "URI:" and the value
  QString KeyAlgorithm;         // "RSA (2048 bits)", ...
  QString SignatureAlgorithm;   // "sha256WithRSAEncryption", ...
};

// The certificate in aDer as a context; false (empty context) unless the bytes are
// one whole DER certificate.
[[nodiscard]] bool DerToCertContext(const QByteArray& aDer, TCertContext& aContext);
// False, with aDetails left as it was, for bytes DerToCertContext refuses.
[[nodiscard]] bool ReadCertificateDetails(const QByteArray& aDer, TCertificateDetails& aDetails);
