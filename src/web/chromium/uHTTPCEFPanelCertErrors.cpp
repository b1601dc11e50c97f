// A page's certificate error, kept from the runtime's thread with its callback
// and asked on the main thread in the certificate error dialog. The dialog works
// on a copy: the browser-info mutex is held only to copy and to answer, so the
// runtime's threads (and every other tab's events on them) never wait for the
// user. One error waits at a time; another arriving meanwhile is refused.
#include <QBuffer>
#include <memory>
#include <vector>

#include "chromium/wrappers/uCEFCallbackInterfaces.h"
#include "chromium/wrappers/uCEFSslInfo.h"
#include "chromium/wrappers/uCEFTime.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "chromium/wrappers/uCEFX509CertPrincipal.h"
#include "chromium/wrappers/uCEFX509Certificate.h"
#include "platform/vcl/Forms.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uCertErrorFrm.h"

namespace {

// A stream of the record owned by the record's holder.
QBuffer* NewStream(const QByteArray& aBytes, std::vector<std::unique_ptr<QBuffer>>& aOwned) {
  aOwned.push_back(std::make_unique<QBuffer>());
  aOwned.back()->setData(aBytes);
  return aOwned.back().get();
}

}  // namespace

bool THTTPCEFPanel::StoreCertErrorInfo(int aCertError, const QString& aRequestUrl,
                                       const TRefPtr<ICefSslInfo>& aSslInfo, const TRefPtr<ICefCallback>& aCallback) {
  if (!aSslInfo || !aCallback) return false;
  const TRefPtr<ICefX509Certificate> Certificate = aSslInfo->GetX509Certificate();
  const QByteArray Der = Certificate ? CEFBinaryValueBytes(Certificate->GetDEREncoded()) : QByteArray();
  if (Der.isEmpty()) return false;
  QList<QByteArray> Chain;
  if (const std::size_t Count = Certificate->GetIssuerChainSize(); Count > 0) {
    TCefBinaryValueArray Issuers;
    Certificate->GetDEREncodedIssuerChain(Count, Issuers);
    for (const TRefPtr<ICefBinaryValue>& Issuer : Issuers) Chain << CEFBinaryValueBytes(Issuer);
  }
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || FCertErrorInfo.CallBack) return false;
    ClearCertErrorInfo();
    FCertErrorInfo.URL = aRequestUrl;
    FCertErrorInfo.CertError = aCertError;
    FCertErrorInfo.Status = static_cast<int>(aSslInfo->GetCertStatus());
    FCertErrorInfo.Certificate = NewStream(Der, FCertErrorStreams);
    for (const QByteArray& Issuer : Chain) FCertErrorInfo.CertChain << NewStream(Issuer, FCertErrorStreams);
    FCertErrorInfo.Issuer = CEFPrincipalName(Certificate->GetIssuer());
    FCertErrorInfo.Subject = CEFPrincipalName(Certificate->GetSubject());
    FCertErrorInfo.ValidStart = CefTimeToDateTime(Certificate->GetValidStart());
    FCertErrorInfo.ValidExpiry = CefTimeToDateTime(Certificate->GetValidExpiry());
    auto Kept = std::make_shared<TRefPtr<ICefCallback>>(aCallback);
    FCertErrorInfo.CallBack = std::shared_ptr<ICefCallback>(Kept, Kept->get());
  }
  if (PostToSelf(CEF_CERTIFICATE_ERROR)) return true;
  // Nobody would ask: the caller answers the runtime itself.
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) ClearCertErrorInfo();
  return false;
}

void THTTPCEFPanel::ClearCertErrorInfo() {
  FCertErrorInfo = TCEFCertErrorInfo{};
  FCertErrorStreams.clear();
}

void THTTPCEFPanel::CertificateErrorMsg() {
  TCEFCertErrorInfo Copy;
  std::vector<std::unique_ptr<QBuffer>> CopyStreams;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || !FCertErrorInfo.CallBack) return;
    Copy = FCertErrorInfo;
    Copy.CallBack.reset();
    Copy.Certificate = FCertErrorInfo.Certificate ? NewStream(FCertErrorInfo.Certificate->data(), CopyStreams)
                                                  : nullptr;
    Copy.CertChain.clear();
    for (const QBuffer* Issuer : FCertErrorInfo.CertChain) Copy.CertChain << NewStream(Issuer->data(), CopyStreams);
  }
  TCertErrorFrmViewer Viewer;
  const bool Accepted = Viewer.Execute(GetParentForm(this), Copy);
  (void)AnswerCertError(Accepted);
}

bool THTTPCEFPanel::AnswerCertError(bool aContinue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || !FCertErrorInfo.CallBack) return false;
  if (aContinue) {
    FCertErrorInfo.CallBack->Cont();
    FCertErrorAccepted = true;
  } else
    FCertErrorInfo.CallBack->Cancel();
  ClearCertErrorInfo();
  return true;
}

