/*
 * Reads one DER certificate into the strings and dates a viewer shows. ReadCertificateDetails gets
 * its certificate from DerToCertContext, fills a local record through the helpers above and moves
 * it to the caller at the end, so refused input leaves the caller's record untouched. A missing or
 * unreadable field stays empty and the reading goes on. Pointers from the get0 calls belong to the
 * certificate and hold only while Cert lives.
 */
#include "foundation/uCertificateDetails.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

struct TBioFree {
  void operator()(BIO* aBio) const { BIO_free(aBio); }
};
struct TGeneralNamesFree {
  void operator()(GENERAL_NAMES* aNames) const { GENERAL_NAMES_free(aNames); }
};

// The bytes 0x0A 0xFF become "0A:FF"; a length of 0 gives an empty text.
QString Hex(const unsigned char* aBytes, int aLength) {
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(aBytes), aLength).toHex(':').toUpper());
}

QString NameText(const X509_NAME* aName) {
  if (aName == nullptr) return {};
  const std::unique_ptr<BIO, TBioFree> Bio(BIO_new(BIO_s_mem()));
  // The RFC 2253 flags would escape bytes above 0x7F as a backslash and two hex digits; with that
  // flag cleared the name stays plain UTF-8, as fromUtf8 below expects.
  if (!Bio || X509_NAME_print_ex(Bio.get(), aName, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) < 0) return {};
  char* Data = nullptr;
  const long Length = BIO_get_mem_data(Bio.get(), &Data);
  return Length > 0 ? QString::fromUtf8(Data, static_cast<qsizetype>(Length)) : QString();
}

QDateTime TimeOf(const ASN1_TIME* aTime) {
  struct tm Parts = {};
  // OpenSSL takes a null time for the current one, so null has to be turned away before the call.
  if (aTime == nullptr || ASN1_TIME_to_tm(aTime, &Parts) != 1) return {};
  // The parts count years from 1900 and months from 0: 124 and 0 are January 2024.
  return QDateTime(QDate(Parts.tm_year + 1900, Parts.tm_mon + 1, Parts.tm_mday),
                   QTime(Parts.tm_hour, Parts.tm_min, Parts.tm_sec), Qt::UTC);
}

QString Ia5Text(const ASN1_IA5STRING* aText) {
  if (aText == nullptr) return {};
  return QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(aText)), ASN1_STRING_length(aText));
}

QStringList AltNames(const X509* aCert) {
  QStringList Result;
  const std::unique_ptr<GENERAL_NAMES, TGeneralNamesFree> Names(
      static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(aCert, NID_subject_alt_name, nullptr, nullptr)));
  // Null covers a certificate without the extension as well as one whose extension cannot be
  // decoded.
  if (!Names) return Result;
  for (int I = 0; I < sk_GENERAL_NAME_num(Names.get()); ++I) {
    const GENERAL_NAME* Name = sk_GENERAL_NAME_value(Names.get(), I);
    switch (Name->type) {
      case GEN_DNS: Result << QStringLiteral("DNS:") + Ia5Text(Name->d.dNSName); break;
      case GEN_EMAIL: Result << QStringLiteral("email:") + Ia5Text(Name->d.rfc822Name); break;
      case GEN_URI: Result << QStringLiteral("URI:") + Ia5Text(Name->d.uniformResourceIdentifier); break;
      case GEN_IPADD: {
        const ASN1_OCTET_STRING* Address = Name->d.iPAddress;
        const unsigned char* Bytes = ASN1_STRING_get0_data(Address);
        const int Length = ASN1_STRING_length(Address);
        QString Text;
        if (Length == 4) {
          Text = QStringLiteral("%1.%2.%3.%4").arg(Bytes[0]).arg(Bytes[1]).arg(Bytes[2]).arg(Bytes[3]);
        } else {
          Text = Hex(Bytes, Length);
        }
        Result << QStringLiteral("IP:") + Text;
        break;
      }
      default: break;
    }
  }
  return Result;
}

QString KeyText(const X509* aCert) {
  const EVP_PKEY* Key = X509_get0_pubkey(aCert);
  if (Key == nullptr) return {};
  const char* Name = EVP_PKEY_get0_type_name(Key);
  return QStringLiteral("%1 (%2 bits)").arg(QLatin1String(Name ? Name : "unknown")).arg(EVP_PKEY_get_bits(Key));
}

}  // namespace

bool DerToCertContext(const QByteArray& aDer, TCertContext& aContext) {
  aContext.reset();
  if (aDer.isEmpty()) return false;
  const auto* Bytes = reinterpret_cast<const unsigned char*>(aDer.constData());
  // d2i_X509 moves the pointer past what it read, so a second one keeps the start: a 900-byte
  // certificate in 902 bytes leaves Cursor two short of the end.
  const unsigned char* Cursor = Bytes;
  TCertContext Cert(d2i_X509(nullptr, &Cursor, static_cast<long>(aDer.size())));
  // Bytes after the certificate mean the stream is not what it claims to be.
  if (!Cert || Cursor != Bytes + aDer.size()) return false;
  aContext = std::move(Cert);
  return true;
}

bool ReadCertificateDetails(const QByteArray& aDer, TCertificateDetails& aDetails) {
  TCertContext Cert;
  if (!DerToCertContext(aDer, Cert)) return false;
  TCertificateDetails Details;
  (void)GetCertificateDisplayName(Cert.get(), Details.DisplayName);
  Details.Subject = NameText(X509_get_subject_name(Cert.get()));
  Details.Issuer = NameText(X509_get_issuer_name(Cert.get()));
  if (const ASN1_INTEGER* Serial = X509_get0_serialNumber(Cert.get()))
    Details.SerialNumber = Hex(ASN1_STRING_get0_data(Serial), ASN1_STRING_length(Serial));
  Details.NotBefore = TimeOf(X509_get0_notBefore(Cert.get()));
  Details.NotAfter = TimeOf(X509_get0_notAfter(Cert.get()));
  // Room for the longest digest; SHA-256 fills 32 bytes, which Hex turns into 95 characters.
  unsigned char Digest[EVP_MAX_MD_SIZE];
  unsigned int DigestLength = 0;
  if (X509_digest(Cert.get(), EVP_sha256(), Digest, &DigestLength) == 1)
    Details.Sha256Fingerprint = Hex(Digest, static_cast<int>(DigestLength));
  Details.SubjectAltNames = AltNames(Cert.get());
  Details.KeyAlgorithm = KeyText(Cert.get());
  const char* Signature = OBJ_nid2ln(X509_get_signature_nid(Cert.get()));
  Details.SignatureAlgorithm = QLatin1String(Signature ? Signature : "unknown");
  aDetails = std::move(Details);
  return true;
}
