#include "web/chromium/uCEFCertErrorRecord.h"

#include "chromium/wrappers/uCEFCallbackInterfaces.h"
#include "chromium/wrappers/uCEFSslInfo.h"
#include "chromium/wrappers/uCEFTime.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "chromium/wrappers/uCEFX509CertPrincipal.h"
#include "chromium/wrappers/uCEFX509Certificate.h"
#include "web/chromium/uCEFPageHelpers.h"

namespace {

QBuffer* NewStream(const QByteArray& aBytes, std::vector<std::unique_ptr<QBuffer>>& aOwned) {
  aOwned.push_back(std::make_unique<QBuffer>());
  aOwned.back()->setData(aBytes);
  return aOwned.back().get();
}

}  // namespace

bool TCEFCertErrorRecord::Read(const TRefPtr<ICefSslInfo>& aSslInfo, TRead& aRead) {
  if (!aSslInfo) return false;
  const TRefPtr<ICefX509Certificate> Certificate = aSslInfo->GetX509Certificate();
  aRead.Der = Certificate ? CEFBinaryValueBytes(Certificate->GetDEREncoded()) : QByteArray();
  if (aRead.Der.isEmpty()) return false;
  aRead.Chain.clear();
  if (const std::size_t Count = Certificate->GetIssuerChainSize(); Count > 0) {
    TCefBinaryValueArray Issuers;
    Certificate->GetDEREncodedIssuerChain(Count, Issuers);
    for (const TRefPtr<ICefBinaryValue>& Issuer : Issuers) aRead.Chain << CEFBinaryValueBytes(Issuer);
  }
  aRead.Info.Status = static_cast<int>(aSslInfo->GetCertStatus());
  aRead.Info.Issuer = CEFPrincipalName(Certificate->GetIssuer());
  aRead.Info.Subject = CEFPrincipalName(Certificate->GetSubject());
  aRead.Info.ValidStart = CefTimeToDateTime(Certificate->GetValidStart());
  aRead.Info.ValidExpiry = CefTimeToDateTime(Certificate->GetValidExpiry());
  return true;
}

bool TCEFCertErrorRecord::Store(int aCertError, const QString& aURL, const TRead& aRead,
                                const TRefPtr<ICefCallback>& aCallback) {
  if (!aCallback || FInfo.CallBack) return false;
  Clear();
  FInfo.URL = aURL;
  FInfo.CertError = aCertError;
  FInfo.Status = aRead.Info.Status;
  FInfo.Certificate = NewStream(aRead.Der, FStreams);
  for (const QByteArray& Issuer : aRead.Chain) FInfo.CertChain << NewStream(Issuer, FStreams);
  FInfo.Issuer = aRead.Info.Issuer;
  FInfo.Subject = aRead.Info.Subject;
  FInfo.ValidStart = aRead.Info.ValidStart;
  FInfo.ValidExpiry = aRead.Info.ValidExpiry;
  // The record holds the runtime's counted callback for as long as it is set.
  auto Kept = std::make_shared<TRefPtr<ICefCallback>>(aCallback);
  FInfo.CallBack = std::shared_ptr<ICefCallback>(Kept, Kept->get());
  return true;
}

bool TCEFCertErrorRecord::Copy(TCEFCertErrorInfo& aInfo, std::vector<std::unique_ptr<QBuffer>>& aStreams) const {
  if (!FInfo.CallBack) return false;
  aInfo = FInfo;
  aInfo.CallBack.reset();
  aInfo.Certificate = FInfo.Certificate ? NewStream(FInfo.Certificate->data(), aStreams) : nullptr;
  aInfo.CertChain.clear();
  for (const QBuffer* Issuer : FInfo.CertChain) aInfo.CertChain << NewStream(Issuer->data(), aStreams);
  return true;
}

bool TCEFCertErrorRecord::Answer(bool aContinue) {
  if (!FInfo.CallBack) return false;
  if (aContinue) {
    FInfo.CallBack->Cont();
    FAccepted = true;
  } else {
    FInfo.CallBack->Cancel();
  }
  Clear();
  return true;
}

void TCEFCertErrorRecord::Clear() {
  FInfo = TCEFCertErrorInfo{};
  FStreams.clear();
}
