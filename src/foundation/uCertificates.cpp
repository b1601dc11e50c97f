#include "foundation/uCertificates.h"

#include <arpa/inet.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <QByteArray>
#include <QStringList>

#include "foundation/uBrowserRecords.h"
#include "foundation/uIDN.h"

void TX509Free::operator()(X509* aCert) const { X509_free(aCert); }

void TX509StackFree::operator()(STACK_OF(X509) * aStack) const { sk_X509_pop_free(aStack, X509_free); }

namespace {

struct TX509StoreFree {
  void operator()(X509_STORE* aStore) const { X509_STORE_free(aStore); }
};
struct TX509StoreCtxFree {
  void operator()(X509_STORE_CTX* aCtx) const { X509_STORE_CTX_free(aCtx); }
};
struct TGeneralNamesFree {
  void operator()(GENERAL_NAMES* aNames) const { GENERAL_NAMES_free(aNames); }
};

// The system's roots are loaded once: the bundle holds well over a hundred
// certificates, too many to read again for every connection. An X509_STORE takes
// its own lock, so the network threads share it.
X509_STORE* TrustStore() {
  static const std::unique_ptr<X509_STORE, TX509StoreFree> Store = [] {
    std::unique_ptr<X509_STORE, TX509StoreFree> New(X509_STORE_new());
    // Without the bundle the store stays empty and every chain fails as untrusted.
    if (New) X509_STORE_set_default_paths(New.get());
    return New;
  }();
  return Store.get();
}

struct TErrorBit {
  int Error;
  quint32 Bit;
};

// How OpenSSL's verification errors read as the trust error bits. Revocation lists
// are not consulted, so the revocation rows only matter to a store that was given
// some.
constexpr TErrorBit kErrorBits[] = {
    {X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT, CERT_TRUST_IS_PARTIAL_CHAIN},
    {X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY, CERT_TRUST_IS_PARTIAL_CHAIN},
    {X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE, CERT_TRUST_IS_PARTIAL_CHAIN},
    {X509_V_ERR_UNABLE_TO_DECRYPT_CERT_SIGNATURE, CERT_TRUST_IS_NOT_SIGNATURE_VALID},
    {X509_V_ERR_UNABLE_TO_DECODE_ISSUER_PUBLIC_KEY, CERT_TRUST_IS_NOT_SIGNATURE_VALID},
    {X509_V_ERR_CERT_SIGNATURE_FAILURE, CERT_TRUST_IS_NOT_SIGNATURE_VALID},
    {X509_V_ERR_CERT_NOT_YET_VALID, CERT_TRUST_IS_NOT_TIME_VALID},
    {X509_V_ERR_CERT_HAS_EXPIRED, CERT_TRUST_IS_NOT_TIME_VALID},
    {X509_V_ERR_ERROR_IN_CERT_NOT_BEFORE_FIELD, CERT_TRUST_IS_NOT_TIME_VALID},
    {X509_V_ERR_ERROR_IN_CERT_NOT_AFTER_FIELD, CERT_TRUST_IS_NOT_TIME_VALID},
    {X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT, CERT_TRUST_IS_UNTRUSTED_ROOT},
    {X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN, CERT_TRUST_IS_UNTRUSTED_ROOT},
    {X509_V_ERR_CERT_UNTRUSTED, CERT_TRUST_IS_UNTRUSTED_ROOT},
    {X509_V_ERR_CERT_REJECTED, CERT_TRUST_IS_EXPLICIT_DISTRUST},
    {X509_V_ERR_CERT_REVOKED, CERT_TRUST_IS_REVOKED},
    {X509_V_ERR_CERT_CHAIN_TOO_LONG, CERT_TRUST_INVALID_BASIC_CONSTRAINTS},
    {X509_V_ERR_INVALID_CA, CERT_TRUST_INVALID_BASIC_CONSTRAINTS},
    {X509_V_ERR_PATH_LENGTH_EXCEEDED, CERT_TRUST_INVALID_BASIC_CONSTRAINTS},
    {X509_V_ERR_INVALID_NON_CA, CERT_TRUST_INVALID_BASIC_CONSTRAINTS},
    {X509_V_ERR_PROXY_PATH_LENGTH_EXCEEDED, CERT_TRUST_INVALID_BASIC_CONSTRAINTS},
    {X509_V_ERR_INVALID_PURPOSE, CERT_TRUST_IS_NOT_VALID_FOR_USAGE},
    {X509_V_ERR_KEYUSAGE_NO_CERTSIGN, CERT_TRUST_IS_NOT_VALID_FOR_USAGE},
    {X509_V_ERR_KEYUSAGE_NO_DIGITAL_SIGNATURE, CERT_TRUST_IS_NOT_VALID_FOR_USAGE},
    {X509_V_ERR_UNHANDLED_CRITICAL_EXTENSION, CERT_TRUST_HAS_NOT_SUPPORTED_CRITICAL_EXT},
    {X509_V_ERR_INVALID_EXTENSION, CERT_TRUST_INVALID_EXTENSION},
    {X509_V_ERR_PROXY_CERTIFICATES_NOT_ALLOWED, CERT_TRUST_INVALID_EXTENSION},
    {X509_V_ERR_UNSUPPORTED_EXTENSION_FEATURE, CERT_TRUST_INVALID_EXTENSION},
    {X509_V_ERR_UNNESTED_RESOURCE, CERT_TRUST_INVALID_EXTENSION},
    {X509_V_ERR_INVALID_POLICY_EXTENSION, CERT_TRUST_INVALID_POLICY_CONSTRAINTS},
    {X509_V_ERR_NO_EXPLICIT_POLICY, CERT_TRUST_NO_ISSUANCE_CHAIN_POLICY},
    {X509_V_ERR_PERMITTED_VIOLATION, CERT_TRUST_HAS_NOT_PERMITTED_NAME_CONSTRAINT},
    {X509_V_ERR_EXCLUDED_VIOLATION, CERT_TRUST_HAS_EXCLUDED_NAME_CONSTRAINT},
    {X509_V_ERR_SUBTREE_MINMAX, CERT_TRUST_HAS_NOT_SUPPORTED_NAME_CONSTRAINT},
    {X509_V_ERR_UNSUPPORTED_CONSTRAINT_TYPE, CERT_TRUST_HAS_NOT_SUPPORTED_NAME_CONSTRAINT},
    {X509_V_ERR_UNSUPPORTED_CONSTRAINT_SYNTAX, CERT_TRUST_HAS_NOT_SUPPORTED_NAME_CONSTRAINT},
    {X509_V_ERR_UNSUPPORTED_NAME_SYNTAX, CERT_TRUST_INVALID_NAME_CONSTRAINTS},
    {X509_V_ERR_EE_KEY_TOO_SMALL, CERT_TRUST_HAS_WEAK_SIGNATURE},
    {X509_V_ERR_CA_KEY_TOO_SMALL, CERT_TRUST_HAS_WEAK_SIGNATURE},
    {X509_V_ERR_CA_MD_TOO_WEAK, CERT_TRUST_HAS_WEAK_SIGNATURE},
    {X509_V_ERR_CRL_NOT_YET_VALID, CERT_TRUST_IS_OFFLINE_REVOCATION},
    {X509_V_ERR_CRL_HAS_EXPIRED, CERT_TRUST_IS_OFFLINE_REVOCATION},
    {X509_V_ERR_UNABLE_TO_GET_CRL, CERT_TRUST_REVOCATION_STATUS_UNKNOWN},
    {X509_V_ERR_UNABLE_TO_DECRYPT_CRL_SIGNATURE, CERT_TRUST_REVOCATION_STATUS_UNKNOWN},
    {X509_V_ERR_CRL_SIGNATURE_FAILURE, CERT_TRUST_REVOCATION_STATUS_UNKNOWN},
    {X509_V_ERR_ERROR_IN_CRL_LAST_UPDATE_FIELD, CERT_TRUST_REVOCATION_STATUS_UNKNOWN},
    {X509_V_ERR_ERROR_IN_CRL_NEXT_UPDATE_FIELD, CERT_TRUST_REVOCATION_STATUS_UNKNOWN},
    {X509_V_ERR_UNABLE_TO_GET_CRL_ISSUER, CERT_TRUST_REVOCATION_STATUS_UNKNOWN},
    {X509_V_ERR_KEYUSAGE_NO_CRL_SIGN, CERT_TRUST_REVOCATION_STATUS_UNKNOWN},
    {X509_V_ERR_UNHANDLED_CRITICAL_CRL_EXTENSION, CERT_TRUST_REVOCATION_STATUS_UNKNOWN},
    {X509_V_ERR_DIFFERENT_CRL_SCOPE, CERT_TRUST_REVOCATION_STATUS_UNKNOWN},
    {X509_V_ERR_CRL_PATH_VALIDATION_ERROR, CERT_TRUST_REVOCATION_STATUS_UNKNOWN},
};

constexpr int kAuthLevel = 2;

// An error without a row of its own still has to fail the chain, so it takes the
// bit whose text fits the most faults.
constexpr quint32 kUnlistedErrorBit = CERT_TRUST_IS_NOT_VALID_FOR_USAGE;

quint32 ErrorBit(int aError) {
  for (const TErrorBit& Row : kErrorBits) {
    if (Row.Error == aError) return Row.Bit;
  }
  return kUnlistedErrorBit;
}

// Verification goes on past every fault so that all of them are collected, as the
// chain engine reports them all at once; the caller judges the bits, never
// OpenSSL's overall answer.
int CollectVerifyError(int aOk, X509_STORE_CTX* aCtx) {
  if (aOk) return 1;
  auto* ErrorStatus = static_cast<quint32*>(X509_STORE_CTX_get_app_data(aCtx));
  *ErrorStatus |= ErrorBit(X509_STORE_CTX_get_error(aCtx));
  return 1;
}

QString AsnText(const ASN1_STRING* aString) {
  unsigned char* Utf8 = nullptr;
  const int Length = ASN1_STRING_to_UTF8(&Utf8, aString);
  if (Length < 0) return {};
  QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Utf8), Length);
  OPENSSL_free(Utf8);
  return Text;
}

QString CleanName(QString aName) {
  aName = aName.trimmed();
  StripTrailingNulls(aName);
  return aName;
}

QString SubjectEntry(const X509* aCert, int aNid) {
  const X509_NAME* Subject = X509_get_subject_name(aCert);
  const int Index = X509_NAME_get_index_by_NID(Subject, aNid, -1);
  if (Index < 0) return {};
  return CleanName(AsnText(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(Subject, Index))));
}

QString DnsNameToUnicode(const QString& aName) {
  QStringList Labels = aName.split(QLatin1Char('.'));
  for (QString& Label : Labels) {
    QString Unicode;
    if (LabelToUnicode(Label, Unicode)) Label = Unicode;
  }
  return Labels.join(QLatin1Char('.'));
}

QString FirstAltName(const GENERAL_NAMES* aNames, int aType) {
  for (int I = 0; I < sk_GENERAL_NAME_num(aNames); ++I) {
    const GENERAL_NAME* Name = sk_GENERAL_NAME_value(aNames, I);
    if (Name->type != aType) continue;
    const QString Text = CleanName(AsnText(Name->d.ia5));
    if (!Text.isEmpty()) return aType == GEN_DNS ? DnsNameToUnicode(Text) : Text;
  }
  return {};
}

bool IsAddress(const QByteArray& aHost) {
  unsigned char Address[16];
  return inet_pton(AF_INET, aHost.constData(), Address) == 1 || inet_pton(AF_INET6, aHost.constData(), Address) == 1;
}

}  // namespace

bool AddUserTrustedRoot(const X509* aCert) {
  TCertContext Copy;
  X509_STORE* Store = TrustStore();
  return Store && X509ToCertContext(aCert, Copy) && X509_STORE_add_cert(Store, Copy.get()) == 1;
}

bool X509ToCertContext(const X509* aCert, TCertContext& aContext) {
  aContext.reset();
  if (!aCert) return false;
  const int Length = i2d_X509(aCert, nullptr);
  if (Length <= 0) return false;
  QByteArray Der(Length, Qt::Uninitialized);
  auto* Out = reinterpret_cast<unsigned char*>(Der.data());
  if (i2d_X509(aCert, &Out) != Length) return false;
  auto* In = reinterpret_cast<const unsigned char*>(Der.constData());
  aContext.reset(d2i_X509(nullptr, &In, Length));
  if (aContext && In != reinterpret_cast<const unsigned char*>(Der.constData()) + Length) aContext.reset();
  return aContext != nullptr;
}

bool CreateChainStore(TCertStore& aStore, const STACK_OF(X509) * aStack) {
  aStore.reset();
  if (!aStack) return true;
  aStore.reset(sk_X509_new_null());
  if (!aStore) return false;
  for (int I = 0; I < sk_X509_num(aStack); ++I) {
    TCertContext Copy;
    if (!X509ToCertContext(sk_X509_value(aStack, I), Copy)) return false;
    if (sk_X509_push(aStore.get(), Copy.get()) <= 0) return false;
    static_cast<void>(Copy.release());
  }
  return true;
}

bool GetCertificateChainStatus(X509* aContext, STACK_OF(X509) * aAdditionalStore, quint32& aErrorStatus,
                               quint32& aInfoStatus) {
  aErrorStatus = 0;
  aInfoStatus = 0;
  X509_STORE* Store = TrustStore();
  const std::unique_ptr<X509_STORE_CTX, TX509StoreCtxFree> Ctx(X509_STORE_CTX_new());
  if (!aContext || !Store || !Ctx || X509_STORE_CTX_init(Ctx.get(), Store, aContext, aAdditionalStore) != 1) {
    return false;
  }
  quint32 ErrorStatus = 0;
  if (X509_STORE_CTX_set_purpose(Ctx.get(), X509_PURPOSE_SSL_SERVER) != 1 ||
      X509_STORE_CTX_set_app_data(Ctx.get(), &ErrorStatus) != 1) {
    return false;
  }
  // Without a level OpenSSL judges no key size and no digest, and a SHA-1 or
  // RSA-1024 chain would pass as sound; this level asks for 112 bits of security
  // (RSA of 2048 bits, no SHA-1), and what falls short carries the weak bit.
  X509_VERIFY_PARAM_set_auth_level(X509_STORE_CTX_get0_param(Ctx.get()), kAuthLevel);
  X509_STORE_CTX_set_verify_cb(Ctx.get(), CollectVerifyError);
  // With every fault let through, anything but 1 is a failure of the check itself
  // (memory, an internal error): no chain, whatever was collected.
  if (X509_verify_cert(Ctx.get()) != 1 || !X509_STORE_CTX_get0_chain(Ctx.get())) return false;
  aErrorStatus = ErrorStatus;
  if (X509_self_signed(aContext, 1) == 1) aInfoStatus = CERT_TRUST_IS_SELF_SIGNED;
  return true;
}

bool ShowCertificateManager(win::HWND) { return false; }

void StripTrailingNulls(QString& aText) {
  while (!aText.isEmpty() && aText.back() == QChar(0)) aText.chop(1);
}

bool GetCertificateDisplayName(const X509* aContext, QString& aName) {
  aName.clear();
  if (!aContext) return false;
  for (const int Nid : {NID_commonName, NID_organizationalUnitName, NID_organizationName, NID_pkcs9_emailAddress}) {
    aName = SubjectEntry(aContext, Nid);
    if (!aName.isEmpty()) return true;
  }
  const std::unique_ptr<GENERAL_NAMES, TGeneralNamesFree> AltNames(
      static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(aContext, NID_subject_alt_name, nullptr, nullptr)));
  if (AltNames) {
    aName = FirstAltName(AltNames.get(), GEN_EMAIL);
    if (aName.isEmpty()) aName = FirstAltName(AltNames.get(), GEN_DNS);
  }
  return !aName.isEmpty();
}

bool CertificateMatchesHost(X509* aContext, const QString& aHost) {
  if (!aContext) return false;
  QString Host = aHost;
  if (Host.endsWith(QLatin1Char('.'))) Host.chop(1);
  if (Host.startsWith(QLatin1Char('[')) && Host.endsWith(QLatin1Char(']'))) Host = Host.mid(1, Host.size() - 2);
  if (Host.isEmpty()) return false;
  const QByteArray Ascii = Host.toUtf8();
  // A NUL inside the host would cut the name short for inet_pton; OpenSSL refuses it.
  if (Ascii.contains('\0')) return false;
  if (IsAddress(Ascii)) return X509_check_ip_asc(aContext, Ascii.constData(), 0) == 1;
  return X509_check_host(aContext, Ascii.constData(), static_cast<size_t>(Ascii.size()),
                         X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS, nullptr) == 1;
}

bool VerifyServerCertificate(const X509* aCert, const STACK_OF(X509) * aCertStack, const QString& aHost,
                             quint32& aErrorStatus, quint32& aInfoStatus, quint32& aCustomError, bool& aVerifiedCert) {
  aErrorStatus = 0;
  aInfoStatus = 0;
  aCustomError = CERT_VERIFY_OK;
  aVerifiedCert = false;
  TCertContext Context;
  TCertStore ChainStore;
  if (!X509ToCertContext(aCert, Context)) {
    aCustomError = CERT_VERIFY_NOT_LOADED;
  } else if (!CreateChainStore(ChainStore, aCertStack)) {
    aCustomError = CERT_VERIFY_STORE_NOT_CREATED;
  } else if (GetCertificateChainStatus(Context.get(), ChainStore.get(), aErrorStatus, aInfoStatus)) {
    aVerifiedCert = true;
    if (!CertificateMatchesHost(Context.get(), aHost)) aCustomError = CERT_VERIFY_HOST_MISMATCH;
  }
  return true;
}

TCertVerdict CertificateVerdict(bool aCheckResult, const TServerInfo& aInfo) {
  if (!aCheckResult) return TCertVerdict::cvRefuse;
  // Without a chain nothing was verified: a certificate or chain that could not
  // even be read, or one the builder gave up on, leaves the user nothing to judge.
  if (!aInfo.VerifiedCert) return TCertVerdict::cvRefuse;
  const bool Clean = aInfo.CertErrorStatus == 0 && aInfo.CertCustomError == CERT_VERIFY_OK &&
                     aInfo.CertInfoStatus != CERT_TRUST_IS_SELF_SIGNED;
  return Clean ? TCertVerdict::cvAccept : TCertVerdict::cvAsk;
}
