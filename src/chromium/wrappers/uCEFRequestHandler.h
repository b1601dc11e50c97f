#pragma once
// The request handler: the runtime's navigation and security questions for one
// browser. The Own object answers the runtime's defaults; the Custom one forwards
// each question to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefRequestHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefRequestHandler {
 public:
  TCefRequestHandlerOwn();
  bool OnBeforeBrowse(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                      const TRefPtr<ICefRequest>& aRequest, bool aUserGesture, bool aIsRedirect) override;
  bool OnOpenUrlFromTab(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                        const QString& aTargetUrl, TCefWindowOpenDisposition aTargetDisposition,
                        bool aUserGesture) override;
  void GetResourceRequestHandler(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                 const TRefPtr<ICefRequest>& aRequest, bool aIsNavigation, bool aIsDownload,
                                 const QString& aRequestInitiator, bool& aDisableDefaultHandling,
                                 TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) override;
  bool GetAuthCredentials(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl, bool aIsProxy,
                          const QString& aHost, int aPort, const QString& aRealm, const QString& aScheme,
                          const std::shared_ptr<ICefAuthCallback>& aCallback) override;
  bool OnQuotaRequest(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl, std::int64_t aNewSize,
                      const TRefPtr<ICefCallback>& aCallback) override;
  bool OnCertificateError(const TRefPtr<ICefBrowser>& aBrowser, int aCertError, const QString& aRequestUrl,
                          const TRefPtr<ICefSslInfo>& aSslInfo, const TRefPtr<ICefCallback>& aCallback) override;
  bool OnSelectClientCertificate(const TRefPtr<ICefBrowser>& aBrowser, bool aIsProxy, const QString& aHost, int aPort,
                                 std::size_t aCertificatesCount, const TCefX509CertificateArray& aCertificates,
                                 const TRefPtr<ICefSelectClientCertificateCallback>& aCallback) override;
  void OnRenderViewReady(const TRefPtr<ICefBrowser>& aBrowser) override;
  void OnRenderProcessTerminated(const TRefPtr<ICefBrowser>& aBrowser, TCefTerminationStatus aStatus) override;
  void OnDocumentAvailableInMainFrame(const TRefPtr<ICefBrowser>& aBrowser) override;
  void RemoveReferences() override {}
};

// Forwards every question to the component's events; the Own defaults once the
// component is gone or RemoveReferences ran.
class TCustomRequestHandler : public TCefRequestHandlerOwn {
 public:
  explicit TCustomRequestHandler(TCefEventsCellRef aEvents);
  bool OnBeforeBrowse(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                      const TRefPtr<ICefRequest>& aRequest, bool aUserGesture, bool aIsRedirect) override;
  bool OnOpenUrlFromTab(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                        const QString& aTargetUrl, TCefWindowOpenDisposition aTargetDisposition,
                        bool aUserGesture) override;
  void GetResourceRequestHandler(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                 const TRefPtr<ICefRequest>& aRequest, bool aIsNavigation, bool aIsDownload,
                                 const QString& aRequestInitiator, bool& aDisableDefaultHandling,
                                 TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) override;
  bool GetAuthCredentials(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl, bool aIsProxy,
                          const QString& aHost, int aPort, const QString& aRealm, const QString& aScheme,
                          const std::shared_ptr<ICefAuthCallback>& aCallback) override;
  bool OnQuotaRequest(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl, std::int64_t aNewSize,
                      const TRefPtr<ICefCallback>& aCallback) override;
  bool OnCertificateError(const TRefPtr<ICefBrowser>& aBrowser, int aCertError, const QString& aRequestUrl,
                          const TRefPtr<ICefSslInfo>& aSslInfo, const TRefPtr<ICefCallback>& aCallback) override;
  bool OnSelectClientCertificate(const TRefPtr<ICefBrowser>& aBrowser, bool aIsProxy, const QString& aHost, int aPort,
                                 std::size_t aCertificatesCount, const TCefX509CertificateArray& aCertificates,
                                 const TRefPtr<ICefSelectClientCertificateCallback>& aCallback) override;
  void OnRenderViewReady(const TRefPtr<ICefBrowser>& aBrowser) override;
  void OnRenderProcessTerminated(const TRefPtr<ICefBrowser>& aBrowser, TCefTerminationStatus aStatus) override;
  void OnDocumentAvailableInMainFrame(const TRefPtr<ICefBrowser>& aBrowser) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};
