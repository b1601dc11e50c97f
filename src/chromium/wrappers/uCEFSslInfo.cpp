#include "chromium/wrappers/uCEFSslInfo.h"

TCefCertStatus TCefSslInfoRef::GetCertStatus() { return S()->get_cert_status(S()); }

TRefPtr<ICefX509Certificate> TCefSslInfoRef::GetX509Certificate() {
  return TCEFX509CertificateRef::UnWrap(S()->get_x509certificate(S()));
}

TRefPtr<ICefSslInfo> TCefSslInfoRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefSslInfoRef, ICefSslInfo>(aData);
}
