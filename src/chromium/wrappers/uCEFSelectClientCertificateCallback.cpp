#include "chromium/wrappers/uCEFSelectClientCertificateCallback.h"

void TCefSelectClientCertificateCallbackRef::Select(const TRefPtr<ICefX509Certificate>& aCert) {
  S()->select(S(), CefGetData<cef_x509certificate_t>(aCert));
}

TRefPtr<ICefSelectClientCertificateCallback> TCefSelectClientCertificateCallbackRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefSelectClientCertificateCallbackRef, ICefSelectClientCertificateCallback>(
      aData);
}
