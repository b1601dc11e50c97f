// The Chromium popup window's client-certificate request: the runtime's UI
// thread keeps the offered certificates with their callback, the main thread
// lets the user choose over this window and answers. The chooser works on a
// copy, so no lock is held while it is open.
#include "chromium/component/uCEFCertSelectionInfo.h"
#include "service/manager/uNamedMutexGuard.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

bool TPopUpBrowserCEFFrm::StoreCertSelection(const QString& aHost, int aPort, bool aProxy,
                                             const TCefX509CertificateArray& aCertArray,
                                             const TRefPtr<ICefSelectClientCertificateCallback>& aCallBack) {
  {
    TNamedMutexGuard Guard(BrowserInfoLock());
    if (!Guard.Owned() || !FCertSelectionInfo ||
        !FCertSelectionInfo->CopyFromSelectionInfo(aHost, aPort, aProxy, aCertArray, aCallBack))
      return false;
  }
  return SendCompMessage(CEF_SELECT_CLIENT_CERT, 0, 0);
}

bool TPopUpBrowserCEFFrm::CopyCertSelection(QString& aHost, QStringList& aNames, QStringList& aIssuers,
                                            QStringList& aValidities) {
  TNamedMutexGuard Guard(BrowserInfoLock());
  if (!Guard.Owned() || !FCertSelectionInfo || !FCertSelectionInfo->CallBack()) return false;
  aHost = FCertSelectionInfo->Host();
  return FCertSelectionInfo->CopyToStringLists(&aNames, &aIssuers, &aValidities);
}

bool TPopUpBrowserCEFFrm::SelectClientCertificate(int aIndex) {
  TNamedMutexGuard Guard(BrowserInfoLock());
  return Guard.Owned() && FCertSelectionInfo && FCertSelectionInfo->Select(aIndex);
}

bool TPopUpBrowserCEFFrm::CancelClientCertificate() {
  TNamedMutexGuard Guard(BrowserInfoLock());
  return Guard.Owned() && FCertSelectionInfo && FCertSelectionInfo->Select();
}

void TPopUpBrowserCEFFrm::ClearCertSelection() {
  TNamedMutexGuard Guard(BrowserInfoLock());
  if (Guard.Owned() && FCertSelectionInfo) FCertSelectionInfo->Clear();
}

void TPopUpBrowserCEFFrm::SelectClientCertMsg() { CEFChooseClientCertificate(*this, this); }

void TPopUpBrowserCEFFrm::WebBrowserSelectClientCertificate(
    const QString& aHost, int aPort, bool aIsProxy, const TCefX509CertificateArray& aCertificates,
    const TRefPtr<ICefSelectClientCertificateCallback>& aCallback, bool& aHandled) {
  aHandled = !aCertificates.empty() && StoreCertSelection(aHost, aPort, aIsProxy, aCertificates, aCallback);
}
