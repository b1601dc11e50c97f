#include "chromium/wrappers/uCEFX509Certificate.h"

#include <algorithm>

#include "chromium/wrappers/uCEFBinaryValue.h"
#include "chromium/wrappers/uCEFExceptions.h"

TRefPtr<ICefX509CertPrincipal> TCEFX509CertificateRef::GetSubject() {
  return TCefX509CertPrincipalRef::UnWrap(S()->get_subject(S()));
}

TRefPtr<ICefX509CertPrincipal> TCEFX509CertificateRef::GetIssuer() {
  return TCefX509CertPrincipalRef::UnWrap(S()->get_issuer(S()));
}

TRefPtr<ICefBinaryValue> TCEFX509CertificateRef::GetSerialNumber() {
  return TCefBinaryValueRef::UnWrap(S()->get_serial_number(S()));
}

TCefTime TCEFX509CertificateRef::GetValidStart() { return S()->get_valid_start(S()); }

TCefTime TCEFX509CertificateRef::GetValidExpiry() { return S()->get_valid_expiry(S()); }

TRefPtr<ICefBinaryValue> TCEFX509CertificateRef::GetDEREncoded() {
  return TCefBinaryValueRef::UnWrap(S()->get_derencoded(S()));
}

TRefPtr<ICefBinaryValue> TCEFX509CertificateRef::GetPEMEncoded() {
  return TCefBinaryValueRef::UnWrap(S()->get_pemencoded(S()));
}

std::size_t TCEFX509CertificateRef::GetIssuerChainSize() { return S()->get_issuer_chain_size(S()); }

void TCEFX509CertificateRef::GetDEREncodedIssuerChain(std::size_t aChainCount, TCefBinaryValueArray& aChain) {
  ReadChain("TCEFX509CertificateRef.GetDEREncodedIssuerChain", S()->get_derencoded_issuer_chain, aChainCount, aChain);
}

void TCEFX509CertificateRef::GetPEMEncodedIssuerChain(std::size_t aChainCount, TCefBinaryValueArray& aChain) {
  ReadChain("TCEFX509CertificateRef.GetPEMEncodedIssuerChain", S()->get_pemencoded_issuer_chain, aChainCount, aChain);
}

void TCEFX509CertificateRef::ReadChain(const char* aWhere, TChainMember aMember, std::size_t aChainCount,
                                       TCefBinaryValueArray& aChain) {
  if (aChainCount == 0) return;
  CefGuarded(aWhere, [&] {
    std::vector<cef_binary_value_t*> pointers(aChainCount, nullptr);
    std::size_t written = aChainCount;
    aMember(S(), &written, pointers.data());
    // A runtime that claims more than it had room for cannot make us read past
    // the pointers we gave it.
    written = std::min(written, aChainCount);
    if (written == 0) return;
    TCefBinaryValueArray chain;
    chain.reserve(written);
    for (std::size_t i = 0; i < written; ++i) chain.push_back(TCefBinaryValueRef::UnWrap(pointers[i]));
    aChain = std::move(chain);
  });
}

TRefPtr<ICefX509Certificate> TCEFX509CertificateRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCEFX509CertificateRef, ICefX509Certificate>(aData);
}
