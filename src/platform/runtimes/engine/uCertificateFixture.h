#pragma once
// Certificates a scenario names: a PEM file holding a certificate and then its issuers
// (as a server presents them), read into what the runtime's certificate objects hand
// out: the subject and issuer principals, the serial number, the validity, the DER and
// PEM forms and the issuer chain.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace engine {

struct TCertificatePrincipal {
  QString DisplayName;  // the common name, else the first organisation or unit
  QString CommonName;
  QString Locality;
  QString State;
  QString Country;
  QStringList StreetAddresses;
  QStringList Organizations;
  QStringList OrganizationUnits;
  QStringList DomainComponents;
};

struct TCertificateData {
  TCertificatePrincipal Subject;
  TCertificatePrincipal Issuer;
  QByteArray Serial;  // big-endian, as encoded
  QDateTime ValidStart;
  QDateTime ValidExpiry;
  QByteArray Der;
  QByteArray Pem;
  QList<QByteArray> ChainDer;  // the issuers, nearest first
  QList<QByteArray> ChainPem;
};

// A chain file is refused past this size rather than read.
constexpr qint64 CMaxCertificateFileBytes = 1 << 20;

// Bounds of a DER chain from the network: longer chains, larger elements or more
// bytes in all read as empty.
constexpr qsizetype CMaxDerChainCertificates = 16;
constexpr qsizetype CMaxDerCertificateBytes = 64 * 1024;
constexpr qsizetype CMaxDerChainBytes = 256 * 1024;

// Reads a chain of DER certificates (the leaf first, then its issuers); false, with
// aData empty, when the chain is empty, past the bounds, or any element does not
// parse as exactly one certificate.
[[nodiscard]] bool ReadDerChain(const QList<QByteArray>& aChain, TCertificateData& aData);

// Reads the file; false with the fault (unreadable, too large, no certificate, a
// certificate that does not parse).
[[nodiscard]] bool ReadCertificateChain(const QString& aPath, TCertificateData& aData, QString& aError);

}  // namespace engine
