#pragma once
// An X.509 certificate the runtime hands over: its names, serial, validity, its
// DER and PEM encodings and those of the issuers above it.
#include <cstddef>
#include <vector>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "chromium/wrappers/uCEFX509CertPrincipal.h"

using TCefBinaryValueArray = std::vector<TRefPtr<ICefBinaryValue>>;

class ICefX509Certificate : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual TRefPtr<ICefX509CertPrincipal> GetSubject() = 0;
  [[nodiscard]] virtual TRefPtr<ICefX509CertPrincipal> GetIssuer() = 0;
  [[nodiscard]] virtual TRefPtr<ICefBinaryValue> GetSerialNumber() = 0;
  [[nodiscard]] virtual TCefTime GetValidStart() = 0;
  [[nodiscard]] virtual TCefTime GetValidExpiry() = 0;
  [[nodiscard]] virtual TRefPtr<ICefBinaryValue> GetDEREncoded() = 0;
  [[nodiscard]] virtual TRefPtr<ICefBinaryValue> GetPEMEncoded() = 0;
  [[nodiscard]] virtual std::size_t GetIssuerChainSize() = 0;
  // Asks for up to aChainCount issuers (normally GetIssuerChainSize) and sets
  // aChain to the ones the runtime wrote; aChain stays as it was when none is
  // asked for or none comes back.
  virtual void GetDEREncodedIssuerChain(std::size_t aChainCount, TCefBinaryValueArray& aChain) = 0;
  virtual void GetPEMEncodedIssuerChain(std::size_t aChainCount, TCefBinaryValueArray& aChain) = 0;

 protected:
  ~ICefX509Certificate() = default;
};

class TCEFX509CertificateRef : public TCefBaseRefCountedRef, public virtual ICefX509Certificate {
 public:
  explicit TCEFX509CertificateRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  TRefPtr<ICefX509CertPrincipal> GetSubject() override;
  TRefPtr<ICefX509CertPrincipal> GetIssuer() override;
  TRefPtr<ICefBinaryValue> GetSerialNumber() override;
  TCefTime GetValidStart() override;
  TCefTime GetValidExpiry() override;
  TRefPtr<ICefBinaryValue> GetDEREncoded() override;
  TRefPtr<ICefBinaryValue> GetPEMEncoded() override;
  std::size_t GetIssuerChainSize() override;
  void GetDEREncodedIssuerChain(std::size_t aChainCount, TCefBinaryValueArray& aChain) override;
  void GetPEMEncodedIssuerChain(std::size_t aChainCount, TCefBinaryValueArray& aChain) override;

  [[nodiscard]] static TRefPtr<ICefX509Certificate> UnWrap(void* aData);

 private:
  using TChainMember = void(CEF_CALLBACK*)(cef_x509certificate_t*, std::size_t*, cef_binary_value_t**);
  void ReadChain(const char* aWhere, TChainMember aMember, std::size_t aChainCount, TCefBinaryValueArray& aChain);
  [[nodiscard]] cef_x509certificate_t* S() const { return Data<cef_x509certificate_t>(); }
};
