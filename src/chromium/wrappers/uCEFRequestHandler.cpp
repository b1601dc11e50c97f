#include "chromium/wrappers/uCEFRequestHandler.h"

#include "chromium/wrappers/uCEFAuthCallback.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFCallback.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFResourceRequestHandlerInterfaces.h"
#include "chromium/wrappers/uCEFSelectClientCertificateCallback.h"
#include "chromium/wrappers/uCEFSslInfo.h"
#include "chromium/wrappers/uCEFStrings.h"

// Every static function wraps its arguments before it looks for its object, so
// the references that came with them go back even for a structure that is not ours.
namespace {

[[nodiscard]] TCefRequestHandlerOwn* HandlerOf(cef_request_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefRequestHandlerOwn>(aSelf);
}

int CEF_CALLBACK cef_request_handler_on_before_browse(cef_request_handler_t* aSelf, cef_browser_t* aBrowser,
                                                      cef_frame_t* aFrame, cef_request_t* aRequest,
                                                      int aUserGesture, int aIsRedirect) {
  return CefCallbackBoundary("cef_request_handler_on_before_browse", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefRequest> request = TCefRequestRef::UnWrap(aRequest);
    TCefRequestHandlerOwn* handler = HandlerOf(aSelf);
    if (handler == nullptr) return 0;
    return handler->OnBeforeBrowse(browser, frame, request, aUserGesture != 0, aIsRedirect != 0) ? 1 : 0;
  });
}

int CEF_CALLBACK cef_request_handler_on_open_urlfrom_tab(cef_request_handler_t* aSelf, cef_browser_t* aBrowser,
                                                         cef_frame_t* aFrame, const cef_string_t* aTargetUrl,
                                                         cef_window_open_disposition_t aTargetDisposition,
                                                         int aUserGesture) {
  return CefCallbackBoundary("cef_request_handler_on_open_urlfrom_tab", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    TCefRequestHandlerOwn* handler = HandlerOf(aSelf);
    if (handler == nullptr) return 0;
    return handler->OnOpenUrlFromTab(browser, frame, CefStringToText(aTargetUrl), aTargetDisposition,
                                     aUserGesture != 0)
               ? 1
               : 0;
  });
}

cef_resource_request_handler_t* CEF_CALLBACK cef_request_handler_get_resource_request_handler(
    cef_request_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_request_t* aRequest,
    int aIsNavigation, int aIsDownload, const cef_string_t* aRequestInitiator, int* aDisableDefaultHandling) {
  return CefCallbackBoundary(
      "cef_request_handler_get_resource_request_handler", static_cast<cef_resource_request_handler_t*>(nullptr),
      [&]() -> cef_resource_request_handler_t* {
        const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
        const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
        const TRefPtr<ICefRequest> request = TCefRequestRef::UnWrap(aRequest);
        TCefRequestHandlerOwn* handler = HandlerOf(aSelf);
        if (handler == nullptr) return nullptr;
        bool disableDefaultHandling = aDisableDefaultHandling != nullptr && *aDisableDefaultHandling != 0;
        TRefPtr<ICefResourceRequestHandler> resourceHandler;
        handler->GetResourceRequestHandler(browser, frame, request, aIsNavigation != 0, aIsDownload != 0,
                                           CefStringToText(aRequestInitiator), disableDefaultHandling,
                                           resourceHandler);
        if (aDisableDefaultHandling != nullptr) *aDisableDefaultHandling = disableDefaultHandling ? 1 : 0;
        return CefGetData<cef_resource_request_handler_t>(resourceHandler);
      });
}

int CEF_CALLBACK cef_request_handler_get_auth_credentials(cef_request_handler_t* aSelf, cef_browser_t* aBrowser,
                                                          const cef_string_t* aOriginUrl, int aIsProxy,
                                                          const cef_string_t* aHost, int aPort,
                                                          const cef_string_t* aRealm, const cef_string_t* aScheme,
                                                          cef_auth_callback_t* aCallback) {
  return CefCallbackBoundary("cef_request_handler_get_auth_credentials", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const std::shared_ptr<ICefAuthCallback> callback =
        CefSharedFromRef<ICefAuthCallback>(TCefAuthCallbackRef::UnWrap(aCallback));
    TCefRequestHandlerOwn* handler = HandlerOf(aSelf);
    if (handler == nullptr) return 0;
    return handler->GetAuthCredentials(browser, CefStringToText(aOriginUrl), aIsProxy != 0, CefStringToText(aHost),
                                       aPort, CefStringToText(aRealm), CefStringToText(aScheme), callback)
               ? 1
               : 0;
  });
}

int CEF_CALLBACK cef_request_handler_on_quota_request(cef_request_handler_t* aSelf, cef_browser_t* aBrowser,
                                                      const cef_string_t* aOriginUrl, int64_t aNewSize,
                                                      cef_callback_t* aCallback) {
  return CefCallbackBoundary("cef_request_handler_on_quota_request", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefCallback> callback = TCefCallbackRef::UnWrap(aCallback);
    TCefRequestHandlerOwn* handler = HandlerOf(aSelf);
    if (handler == nullptr) return 0;
    return handler->OnQuotaRequest(browser, CefStringToText(aOriginUrl), aNewSize, callback) ? 1 : 0;
  });
}

int CEF_CALLBACK cef_request_handler_on_certificate_error(cef_request_handler_t* aSelf, cef_browser_t* aBrowser,
                                                          cef_errorcode_t aCertError, const cef_string_t* aRequestUrl,
                                                          cef_sslinfo_t* aSslInfo, cef_callback_t* aCallback) {
  return CefCallbackBoundary("cef_request_handler_on_certificate_error", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefSslInfo> sslInfo = TCefSslInfoRef::UnWrap(aSslInfo);
    const TRefPtr<ICefCallback> callback = TCefCallbackRef::UnWrap(aCallback);
    TCefRequestHandlerOwn* handler = HandlerOf(aSelf);
    if (handler == nullptr) return 0;
    return handler->OnCertificateError(browser, static_cast<int>(aCertError), CefStringToText(aRequestUrl), sslInfo,
                                       callback)
               ? 1
               : 0;
  });
}

int CEF_CALLBACK cef_request_handler_on_select_client_certificate(
    cef_request_handler_t* aSelf, cef_browser_t* aBrowser, int aIsProxy, const cef_string_t* aHost, int aPort,
    size_t aCertificatesCount, cef_x509certificate_t* const* aCertificates,
    cef_select_client_certificate_callback_t* aCallback) {
  int result = 0;
  CefCallbackBoundary("uCEFRequestHandler.cef_request_handler_on_select_client_certificate", [&] {
    // The handler is not asked without certificates; the browser's and the
    // callback's references still go back.
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefSelectClientCertificateCallback> callback =
        TCefSelectClientCertificateCallbackRef::UnWrap(aCallback);
    if (aCertificatesCount == 0 || aCertificates == nullptr) return;
    // Each wrapper takes over its pointer's reference; the array gives them all
    // back when it goes, whether the handler returned or raised.
    TCefX509CertificateArray certificates;
    certificates.reserve(aCertificatesCount);
    for (size_t i = 0; i < aCertificatesCount; ++i)
      certificates.push_back(TCEFX509CertificateRef::UnWrap(aCertificates[i]));
    TCefRequestHandlerOwn* handler = HandlerOf(aSelf);
    if (handler == nullptr) return;
    result = handler->OnSelectClientCertificate(browser, aIsProxy != 0, CefStringToText(aHost), aPort,
                                                aCertificatesCount, certificates, callback)
                 ? 1
                 : 0;
  });
  return result;
}

void CEF_CALLBACK cef_request_handler_on_render_view_ready(cef_request_handler_t* aSelf, cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_request_handler_on_render_view_ready", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (TCefRequestHandlerOwn* handler = HandlerOf(aSelf)) handler->OnRenderViewReady(browser);
  });
}

void CEF_CALLBACK cef_request_handler_on_render_process_terminated(cef_request_handler_t* aSelf,
                                                                   cef_browser_t* aBrowser,
                                                                   cef_termination_status_t aStatus) {
  CefCallbackBoundary("cef_request_handler_on_render_process_terminated", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (TCefRequestHandlerOwn* handler = HandlerOf(aSelf)) handler->OnRenderProcessTerminated(browser, aStatus);
  });
}

void CEF_CALLBACK cef_request_handler_on_document_available_in_main_frame(cef_request_handler_t* aSelf,
                                                                          cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_request_handler_on_document_available_in_main_frame", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (TCefRequestHandlerOwn* handler = HandlerOf(aSelf)) handler->OnDocumentAvailableInMainFrame(browser);
  });
}

}  // namespace

TCefRequestHandlerOwn::TCefRequestHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_request_handler_t)) {
  auto* data = Data<cef_request_handler_t>();
  data->on_before_browse = cef_request_handler_on_before_browse;
  data->on_open_urlfrom_tab = cef_request_handler_on_open_urlfrom_tab;
  data->get_resource_request_handler = cef_request_handler_get_resource_request_handler;
  data->get_auth_credentials = cef_request_handler_get_auth_credentials;
  data->on_quota_request = cef_request_handler_on_quota_request;
  data->on_certificate_error = cef_request_handler_on_certificate_error;
  data->on_select_client_certificate = cef_request_handler_on_select_client_certificate;
  data->on_render_view_ready = cef_request_handler_on_render_view_ready;
  data->on_render_process_terminated = cef_request_handler_on_render_process_terminated;
  data->on_document_available_in_main_frame = cef_request_handler_on_document_available_in_main_frame;
}

bool TCefRequestHandlerOwn::OnBeforeBrowse(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                           const TRefPtr<ICefRequest>&, bool, bool) {
  return false;
}

bool TCefRequestHandlerOwn::OnOpenUrlFromTab(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, const QString&,
                                             TCefWindowOpenDisposition, bool) {
  return false;
}

void TCefRequestHandlerOwn::GetResourceRequestHandler(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                                      const TRefPtr<ICefRequest>&, bool, bool, const QString&, bool&,
                                                      TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) {
  aResourceRequestHandler.reset();
}

bool TCefRequestHandlerOwn::GetAuthCredentials(const TRefPtr<ICefBrowser>&, const QString&, bool, const QString&, int,
                                               const QString&, const QString&,
                                               const std::shared_ptr<ICefAuthCallback>&) {
  return false;
}

bool TCefRequestHandlerOwn::OnQuotaRequest(const TRefPtr<ICefBrowser>&, const QString&, std::int64_t,
                                           const TRefPtr<ICefCallback>&) {
  return false;
}

bool TCefRequestHandlerOwn::OnCertificateError(const TRefPtr<ICefBrowser>&, int, const QString&,
                                               const TRefPtr<ICefSslInfo>&, const TRefPtr<ICefCallback>&) {
  return false;
}

bool TCefRequestHandlerOwn::OnSelectClientCertificate(const TRefPtr<ICefBrowser>&, bool, const QString&, int,
                                                      std::size_t, const TCefX509CertificateArray&,
                                                      const TRefPtr<ICefSelectClientCertificateCallback>&) {
  return false;
}

void TCefRequestHandlerOwn::OnRenderViewReady(const TRefPtr<ICefBrowser>&) {}

void TCefRequestHandlerOwn::OnRenderProcessTerminated(const TRefPtr<ICefBrowser>&, TCefTerminationStatus) {}

void TCefRequestHandlerOwn::OnDocumentAvailableInMainFrame(const TRefPtr<ICefBrowser>&) {}

TCustomRequestHandler::TCustomRequestHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

bool TCustomRequestHandler::OnBeforeBrowse(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                           const TRefPtr<ICefRequest>& aRequest, bool aUserGesture,
                                           bool aIsRedirect) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoBeforeBrowse(aBrowser, aFrame, aRequest, aUserGesture, aIsRedirect);
  });
}

bool TCustomRequestHandler::OnOpenUrlFromTab(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                             const QString& aTargetUrl, TCefWindowOpenDisposition aTargetDisposition,
                                             bool aUserGesture) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoOpenUrlFromTab(aBrowser, aFrame, aTargetUrl, aTargetDisposition, aUserGesture);
  });
}

void TCustomRequestHandler::GetResourceRequestHandler(const TRefPtr<ICefBrowser>& aBrowser,
                                                      const TRefPtr<ICefFrame>& aFrame,
                                                      const TRefPtr<ICefRequest>& aRequest, bool aIsNavigation,
                                                      bool aIsDownload, const QString& aRequestInitiator,
                                                      bool& aDisableDefaultHandling,
                                                      TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) {
  aResourceRequestHandler.reset();
  FEvents.Forward([&](IChromiumEvents& aEvents) {
    aEvents.DoGetResourceRequestHandler_ReqHdlr(aBrowser, aFrame, aRequest, aIsNavigation, aIsDownload,
                                                aRequestInitiator, aDisableDefaultHandling, aResourceRequestHandler);
  });
}

bool TCustomRequestHandler::GetAuthCredentials(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl,
                                               bool aIsProxy, const QString& aHost, int aPort, const QString& aRealm,
                                               const QString& aScheme,
                                               const std::shared_ptr<ICefAuthCallback>& aCallback) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoGetAuthCredentials(aBrowser, aOriginUrl, aIsProxy, aHost, aPort, aRealm, aScheme, aCallback);
  });
}

bool TCustomRequestHandler::OnQuotaRequest(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl,
                                           std::int64_t aNewSize, const TRefPtr<ICefCallback>& aCallback) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoQuotaRequest(aBrowser, aOriginUrl, aNewSize, aCallback);
  });
}

bool TCustomRequestHandler::OnCertificateError(const TRefPtr<ICefBrowser>& aBrowser, int aCertError,
                                               const QString& aRequestUrl, const TRefPtr<ICefSslInfo>& aSslInfo,
                                               const TRefPtr<ICefCallback>& aCallback) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoCertificateError(aBrowser, aCertError, aRequestUrl, aSslInfo, aCallback);
  });
}

bool TCustomRequestHandler::OnSelectClientCertificate(const TRefPtr<ICefBrowser>& aBrowser, bool aIsProxy,
                                                      const QString& aHost, int aPort, std::size_t,
                                                      const TCefX509CertificateArray& aCertificates,
                                                      const TRefPtr<ICefSelectClientCertificateCallback>& aCallback) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoSelectClientCertificate(aBrowser, aIsProxy, aHost, aPort, aCertificates, aCallback);
  });
}

void TCustomRequestHandler::OnRenderViewReady(const TRefPtr<ICefBrowser>& aBrowser) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoRenderViewReady(aBrowser); });
}

void TCustomRequestHandler::OnRenderProcessTerminated(const TRefPtr<ICefBrowser>& aBrowser,
                                                      TCefTerminationStatus aStatus) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoRenderProcessTerminated(aBrowser, aStatus); });
}

void TCustomRequestHandler::OnDocumentAvailableInMainFrame(const TRefPtr<ICefBrowser>& aBrowser) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoDocumentAvailableInMainFrame(aBrowser); });
}
