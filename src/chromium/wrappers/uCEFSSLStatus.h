#pragma once
// The SSL status of a navigation entry's connection, as the runtime reports it.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFX509Certificate.h"
#include "platform/runtimes/chromium/capi/cef_request_context.h"

using TCefCertStatus = cef_cert_status_t;
using TCefSSLVersion = cef_ssl_version_t;
using TCefSSLContentStatus = cef_ssl_content_status_t;

class ICefSSLStatus : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsSecureConnection() = 0;
  [[nodiscard]] virtual TCefCertStatus GetCertStatus() = 0;
  [[nodiscard]] virtual TCefSSLVersion GetSSLVersion() = 0;
  [[nodiscard]] virtual TCefSSLContentStatus GetContentStatus() = 0;
  [[nodiscard]] virtual TRefPtr<ICefX509Certificate> GetX509Certificate() = 0;

 protected:
  ~ICefSSLStatus() = default;
};

class TCefSSLStatusRef : public TCefBaseRefCountedRef, public virtual ICefSSLStatus {
 public:
  explicit TCefSSLStatusRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsSecureConnection() override;
  TCefCertStatus GetCertStatus() override;
  TCefSSLVersion GetSSLVersion() override;
  TCefSSLContentStatus GetContentStatus() override;
  TRefPtr<ICefX509Certificate> GetX509Certificate() override;

  [[nodiscard]] static TRefPtr<ICefSSLStatus> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_sslstatus_t* S() const { return Data<cef_sslstatus_t>(); }
};
