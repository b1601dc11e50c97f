#include "chromium/wrappers/uCEFSSLStatus.h"

bool TCefSSLStatusRef::IsSecureConnection() { return S()->is_secure_connection(S()) != 0; }

TCefCertStatus TCefSSLStatusRef::GetCertStatus() { return S()->get_cert_status(S()); }

TCefSSLVersion TCefSSLStatusRef::GetSSLVersion() { return S()->get_sslversion(S()); }

TCefSSLContentStatus TCefSSLStatusRef::GetContentStatus() { return S()->get_content_status(S()); }

TRefPtr<ICefX509Certificate> TCefSSLStatusRef::GetX509Certificate() {
  return TCEFX509CertificateRef::UnWrap(S()->get_x509certificate(S()));
}

TRefPtr<ICefSSLStatus> TCefSSLStatusRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefSSLStatusRef, ICefSSLStatus>(aData);
}
