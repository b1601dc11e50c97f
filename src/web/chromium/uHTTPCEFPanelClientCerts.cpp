// A server's request for a client certificate: the runtime's thread keeps the
// candidates with the callback; the main thread shows the certificate chooser
// without holding the browser-info mutex, then selects one or none and clears
// the request in every case.
#include "chromium/component/uCEFCertSelectionInfo.h"
#include "platform/vcl/Forms.h"
#include "web/chromium/uHTTPCEFPanel.h"

bool THTTPCEFPanel::StoreCertSelection(const QString& aHost, int aPort, bool aProxy,
                                       const TCefX509CertificateArray& aCertArray,
                                       const TRefPtr<ICefSelectClientCertificateCallback>& aCallBack) {
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || !FCertSelectionInfo ||
        !FCertSelectionInfo->CopyFromSelectionInfo(aHost, aPort, aProxy, aCertArray, aCallBack))
      return false;
  }
  return PostToSelf(CEF_SELECT_CLIENT_CERT);
}

bool THTTPCEFPanel::CopyCertSelection(QString& aHost, QStringList& aNames, QStringList& aIssuers,
                                      QStringList& aValidities) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || !FCertSelectionInfo || !FCertSelectionInfo->CallBack()) return false;
  aHost = FCertSelectionInfo->Host();
  return FCertSelectionInfo->CopyToStringLists(&aNames, &aIssuers, &aValidities);
}

bool THTTPCEFPanel::SelectClientCertificate(int aIndex) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && FCertSelectionInfo && FCertSelectionInfo->Select(aIndex);
}

bool THTTPCEFPanel::CancelClientCertificate() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && FCertSelectionInfo && FCertSelectionInfo->Select();
}

void THTTPCEFPanel::ClearCertSelection() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock && FCertSelectionInfo) FCertSelectionInfo->Clear();
}

void THTTPCEFPanel::SelectClientCertMsg() { CEFChooseClientCertificate(*this, GetParentForm(this)); }
