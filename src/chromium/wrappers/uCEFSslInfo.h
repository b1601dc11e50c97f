#pragma once
// What the runtime knows of a connection whose certificate it did not accept.
#include "chromium/wrappers/uCEFSSLStatus.h"
#include "chromium/wrappers/uCEFX509Certificate.h"

class ICefSslInfo : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual TCefCertStatus GetCertStatus() = 0;
  [[nodiscard]] virtual TRefPtr<ICefX509Certificate> GetX509Certificate() = 0;

 protected:
  ~ICefSslInfo() = default;
};

class TCefSslInfoRef : public TCefBaseRefCountedRef, public virtual ICefSslInfo {
 public:
  explicit TCefSslInfoRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  TCefCertStatus GetCertStatus() override;
  TRefPtr<ICefX509Certificate> GetX509Certificate() override;

  [[nodiscard]] static TRefPtr<ICefSslInfo> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_sslinfo_t* S() const { return Data<cef_sslinfo_t>(); }
};
