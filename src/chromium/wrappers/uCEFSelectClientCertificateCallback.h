#pragma once
// The runtime's callback through which the chosen client certificate (or none) is
// given, now or later and from any thread.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFX509Certificate.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class ICefSelectClientCertificateCallback : public virtual ICefBaseRefCounted {
 public:
  // A null certificate presents none.
  virtual void Select(const TRefPtr<ICefX509Certificate>& aCert) = 0;

 protected:
  ~ICefSelectClientCertificateCallback() = default;
};

class TCefSelectClientCertificateCallbackRef : public TCefBaseRefCountedRef,
                                               public virtual ICefSelectClientCertificateCallback {
 public:
  explicit TCefSelectClientCertificateCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void Select(const TRefPtr<ICefX509Certificate>& aCert) override;

  [[nodiscard]] static TRefPtr<ICefSelectClientCertificateCallback> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_select_client_certificate_callback_t* S() const {
    return Data<cef_select_client_certificate_callback_t>();
  }
};
