// The visible page's server certificate, kept for the lock and the server
// information view. The lock shows only for a secure connection whose status has
// no error bit (a status with only information bits, above the low sixteen, is a
// clean one) and when the user did not let the address through despite a
// certificate error. The bar has no broken lock: such a page shows none.
#include <QUrl>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"
#include "chromium/wrappers/uCEFSSLStatus.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "chromium/wrappers/uCEFX509Certificate.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

// The certificate's requests count down from the top of the DevTools ids while the
// captures count up from 1, so that neither takes the other's answer.
constexpr int kFirstCertificateMethodID = 2147483646;
constexpr int kLastCertificateMethodID = 1073741824;

}  // namespace

bool THTTPCEFPanel::SecureCertStatus(std::uint32_t aStatus) {
  return SecureCEFCertStatus(aStatus);
}

bool THTTPCEFPanel::CaptureServerCertificate(const TRefPtr<ICefNavigationEntry>& aEntry) {
  const bool Verified = VerifiedCEFConnection(aEntry);
  // The engine may verify a page without handing out its certificate: the lock
  // still shows, and the certificate is asked for when the user wants to see it.
  QByteArray Bytes;
  if (Verified) Bytes = CEFCertificateDerBytes(aEntry->GetSSLStatus()->GetX509Certificate());
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock) return false;
  const bool Shown = Verified && !FCertErrors.Accepted();
  if (Shown && !Bytes.isEmpty())
    FCertificate = std::make_unique<QByteArray>(std::move(Bytes));
  else
    FCertificate.reset();
  return Shown;
}

bool THTTPCEFPanel::CopyServerCertificate(QByteArray& aBytes) {
  aBytes.clear();
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || !FCertificate || FCertificate->isEmpty()) return false;
  aBytes = *FCertificate;
  return true;
}

void THTTPCEFPanel::UpdateLockFromBrowser(const TRefPtr<ICefBrowser>& aBrowser) {
  const TRefPtr<ICefBrowserHost> Host = aBrowser ? aBrowser->GetHost() : nullptr;
  if (!Host) return;
  PendingTaskLock(CaptureServerCertificate(Host->GetVisibleNavigationEntry()));
}

void THTTPCEFPanel::RequestPageCertificate() {
  if (FWebBrowser == nullptr) return;
  const QUrl Page(CurrentURI());
  const QString Origin =
      Page.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
  const TRefPtr<ICefDictionaryValue> Params = TCefDictionaryValueRef::New();
  if (!Params || !Params->SetString(QStringLiteral("origin"), Origin)) return;
  int ID = 0;
  {
    TCSGuard Guard(FDevToolsMethodCS.get());
    if (!Guard) return;
    FCertificateMethodID = FCertificateMethodID <= kLastCertificateMethodID ? kFirstCertificateMethodID
                                                                             : FCertificateMethodID - 1;
    FCertificateAsked = true;
    ID = FCertificateMethodID;
  }
  // Called without the section: the answer, which takes it, may come on any thread.
  if (FWebBrowser->ExecuteDevToolsMethod(ID, QStringLiteral("Network.getCertificate"), Params) == 0)
    qCWarning(lcWebChromium).noquote() << "the certificate of" << Origin << "could not be asked for";
}

bool THTTPCEFPanel::TakePageCertificateAnswer(int aMessageID, bool aSuccess, const TRefPtr<ICefValue>& aResult) {
  {
    TCSGuard Guard(FDevToolsMethodCS.get());
    if (!Guard || !FCertificateAsked || aMessageID != FCertificateMethodID) return false;
    FCertificateAsked = false;
  }
  const TRefPtr<ICefDictionaryValue> Result =
      aResult && aResult->GetType() == VTYPE_DICTIONARY ? aResult->GetDictionary() : nullptr;
  QByteArray Leaf;
  QString Error;
  if (aSuccess && Result && Result->GetType(QStringLiteral("tableNames")) == VTYPE_LIST) {
    const TRefPtr<ICefListValue> Chain = Result->GetList(QStringLiteral("tableNames"));
    if (Chain && Chain->GetSize() > 0) Leaf = QByteArray::fromBase64(Chain->GetString(0).toLatin1());
  } else if (Result && Result->GetType(QStringLiteral("message")) == VTYPE_STRING) {
    Error = Result->GetString(QStringLiteral("message"));
  }
  if (Leaf.isEmpty() && Error.isEmpty()) Error = QStringLiteral("The server's answer held no certificate");
  const QString Host = QUrl(CurrentURI()).host();
  HandToMainThread([this, Leaf, Error, Host] {
    if (Leaf.isEmpty()) {
      qCWarning(lcWebChromium).noquote() << "no certificate of" << Host << "to show:" << Error;
      ShowWarningMsg(Host, QStringLiteral("The certificate of %1 cannot be shown.\n%2").arg(Host, Error));
      return;
    }
    qCInfo(lcWebChromium).noquote() << "the certificate of" << Host << "as the program's own connection saw it";
    ShowCertificateDialog(Leaf, QStringLiteral("The certificate of %1 as the program's own connection saw it (the "
                                               "web engine verified the page's certificate but does not show it)")
                                    .arg(Host));
  });
  return true;
}
