/*
 * Turns X.509 certificates into plain Qt data by way of OpenSSL. A PEM file and a list of DER
 * elements each have an entry point, which checks sizes, parses the certificates into owning
 * pointers and passes them to DataOf. That takes names, serial and validity from the first
 * certificate and encodes the others as the issuer chain. Both entry points clear the caller's
 * data first, and DataOf fills it only on success, so a failed read leaves it empty.
 */
#include "platform/runtimes/engine/uCertificateFixture.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <QFile>
#include <QTimeZone>
#include <ctime>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct TBioFree {
  void operator()(BIO* aBio) const { BIO_free(aBio); }
};
struct TX509Free {
  void operator()(X509* aCert) const { X509_free(aCert); }
};
using TX509 = std::unique_ptr<X509, TX509Free>;

// Collects each value a name holds for one attribute, in the name's order, as an attribute such as
// the organisation may occur several times.
QStringList Entries(const X509_NAME* aName, int aNid) {
  QStringList entries;
  // Starting at -1 makes the search include entry 0; passing i goes on behind the last hit, and a
  // negative result ends the loop.
  for (int i = X509_NAME_get_index_by_NID(aName, aNid, -1); i >= 0; i = X509_NAME_get_index_by_NID(aName, aNid, i)) {
    unsigned char* text = nullptr;
    // OpenSSL allocates the text, which therefore has to be freed here. On failure the length is
    // negative and the entry is skipped.
    const int length = ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(aName, i)));
    if (length >= 0) entries << QString::fromUtf8(reinterpret_cast<const char*>(text), length);
    OPENSSL_free(text);
  }
  return entries;
}

// For an attribute the name lacks, value(0) gives an empty string, where first() would need a
// non-empty list. With no common name, organisations "A" and "B" give the display name "A".
TCertificatePrincipal PrincipalOf(const X509_NAME* aName) {
  TCertificatePrincipal principal;
  principal.CommonName = Entries(aName, NID_commonName).value(0);
  principal.Locality = Entries(aName, NID_localityName).value(0);
  principal.State = Entries(aName, NID_stateOrProvinceName).value(0);
  principal.Country = Entries(aName, NID_countryName).value(0);
  principal.StreetAddresses = Entries(aName, NID_streetAddress);
  principal.Organizations = Entries(aName, NID_organizationName);
  principal.OrganizationUnits = Entries(aName, NID_organizationalUnitName);
  principal.DomainComponents = Entries(aName, NID_domainComponent);
  principal.DisplayName = !principal.CommonName.isEmpty()     ? principal.CommonName
                          : !principal.Organizations.isEmpty() ? principal.Organizations.first()
                                                               : principal.OrganizationUnits.value(0);
  return principal;
}

// A missing or unreadable time gives an invalid QDateTime, which DataOf checks for.
QDateTime TimeOf(const ASN1_TIME* aTime) {
  std::tm parts{};
  if (aTime == nullptr || ASN1_TIME_to_tm(aTime, &parts) != 1) return {};
  // timegm reads the parts as UTC; mktime would shift them by the machine's time zone.
  return QDateTime::fromSecsSinceEpoch(qint64(timegm(&parts)), QTimeZone::utc());
}

QByteArray DerOf(X509* aCert) {
  unsigned char* bytes = nullptr;
  // With bytes null, i2d_X509 allocates the buffer itself. It is copied into the array and then
  // freed.
  const int length = i2d_X509(aCert, &bytes);
  QByteArray der = length > 0 ? QByteArray(reinterpret_cast<const char*>(bytes), length) : QByteArray();
  OPENSSL_free(bytes);
  return der;
}

QByteArray PemOf(X509* aCert) {
  const std::unique_ptr<BIO, TBioFree> out(BIO_new(BIO_s_mem()));
  if (!out || PEM_write_bio_X509(out.get(), aCert) != 1) return {};
  char* bytes = nullptr;
  // The bytes still belong to the BIO, so the return has to copy them before it is freed.
  const long length = BIO_get_mem_data(out.get(), &bytes);
  return QByteArray(bytes, qsizetype(length));
}

// Gives the number's magnitude without sign or padding: 128 becomes the single byte 0x80, and zero
// an empty array.
QByteArray SerialOf(X509* aCert) {
  const std::unique_ptr<BIGNUM, decltype(&BN_free)> number(ASN1_INTEGER_to_BN(X509_get0_serialNumber(aCert), nullptr),
                                                           &BN_free);
  if (!number) return {};
  QByteArray serial(BN_num_bytes(number.get()), '\0');
  BN_bn2bin(number.get(), reinterpret_cast<unsigned char*>(serial.data()));
  return serial;
}

// What the runtime's certificate objects hand out of a chain (the leaf first); false
// when a certificate cannot be encoded again or lacks its validity.
bool DataOf(const std::vector<TX509>& aCerts, TCertificateData& aData) {
  X509* leaf = aCerts.front().get();
  TCertificateData data;
  data.Subject = PrincipalOf(X509_get_subject_name(leaf));
  data.Issuer = PrincipalOf(X509_get_issuer_name(leaf));
  data.Serial = SerialOf(leaf);
  data.ValidStart = TimeOf(X509_get0_notBefore(leaf));
  data.ValidExpiry = TimeOf(X509_get0_notAfter(leaf));
  data.Der = DerOf(leaf);
  data.Pem = PemOf(leaf);
  for (std::size_t i = 1; i < aCerts.size(); ++i) {
    data.ChainDer.append(DerOf(aCerts[i].get()));
    data.ChainPem.append(PemOf(aCerts[i].get()));
  }
  // An empty encoding or an invalid date marks a failed helper call, since the helpers report no
  // error of their own.
  if (data.Der.isEmpty() || data.Pem.isEmpty() || !data.ValidStart.isValid() || !data.ValidExpiry.isValid())
    return false;
  aData = std::move(data);
  return true;
}

}  // namespace

bool ReadCertificateChain(const QString& aPath, TCertificateData& aData, QString& aError) {
  aData = {};
  QFile file(aPath);
  if (!file.open(QIODevice::ReadOnly)) {
    aError = QStringLiteral("%1: cannot be read: %2").arg(aPath, file.errorString());
    return false;
  }
  // Asking for one byte past the bound tells a file of exactly 1048576 bytes, which passes, from a
  // longer one, without reading the rest of it.
  const QByteArray pem = file.read(CMaxCertificateFileBytes + 1);
  if (pem.size() > CMaxCertificateFileBytes) {
    aError = QStringLiteral("%1: larger than %2 bytes").arg(aPath).arg(CMaxCertificateFileBytes);
    return false;
  }
  // The BIO reads straight from pem's memory without copying it, so pem has to outlive it.
  const std::unique_ptr<BIO, TBioFree> in(BIO_new_mem_buf(pem.constData(), int(pem.size())));
  std::vector<TX509> certs;
  while (X509* cert = PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr)) certs.emplace_back(cert);
  ERR_clear_error();  // the end of the file is reported as an error
  if (certs.empty()) {
    aError = QStringLiteral("%1: holds no PEM certificate").arg(aPath);
    return false;
  }
  if (!DataOf(certs, aData)) {
    aError = QStringLiteral("%1: a certificate cannot be encoded again").arg(aPath);
    return false;
  }
  return true;
}

bool ReadDerChain(const QList<QByteArray>& aChain, TCertificateData& aData) {
  aData = {};
  if (aChain.isEmpty() || aChain.size() > CMaxDerChainCertificates) return false;
  qsizetype total = 0;
  std::vector<TX509> certs;
  for (const QByteArray& der : aChain) {
    total += der.size();
    // Sizes are checked before OpenSSL sees the bytes. Four elements of 65536 bytes reach the
    // total of 262144 exactly; one more byte refuses the chain.
    if (der.isEmpty() || der.size() > CMaxDerCertificateBytes || total > CMaxDerChainBytes) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    const unsigned char* end = bytes;
    // d2i_X509 moves end past what it parsed, which is what the check below compares with the
    // element's size.
    TX509 cert(d2i_X509(nullptr, &end, long(der.size())));
    // Trailing bytes after the certificate make the element unparsable too.
    if (!cert || end != bytes + der.size()) {
      ERR_clear_error();
      return false;
    }
    certs.push_back(std::move(cert));
  }
  return DataOf(certs, aData);
}

}  // namespace engine
