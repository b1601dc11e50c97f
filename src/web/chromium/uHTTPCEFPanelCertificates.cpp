// The visible page's server certificate, kept for the lock and the server
// information view. The lock shows only for a status without any error bit (a
// status with only information bits, above the low sixteen, is a clean one) and
// when the user did not let the address through despite a certificate error.
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"
#include "chromium/wrappers/uCEFSSLStatus.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "chromium/wrappers/uCEFX509Certificate.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"

bool THTTPCEFPanel::SecureCertStatus(std::uint32_t aStatus) {
  return SecureCEFCertStatus(aStatus);
}

bool THTTPCEFPanel::CaptureServerCertificate(const TRefPtr<ICefNavigationEntry>& aEntry) {
  const TRefPtr<ICefSSLStatus> Status = aEntry && aEntry->IsValid() ? aEntry->GetSSLStatus() : nullptr;
  QByteArray Bytes;
  if (Status && SecureCertStatus(static_cast<std::uint32_t>(Status->GetCertStatus())))
    Bytes = CEFCertificateDerBytes(Status->GetX509Certificate());
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock) return false;
  if (Bytes.isEmpty() || FCertErrors.Accepted()) {
    FCertificate.reset();
    return false;
  }
  FCertificate = std::make_unique<QByteArray>(std::move(Bytes));
  return true;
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
