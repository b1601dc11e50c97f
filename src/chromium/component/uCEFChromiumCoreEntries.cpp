// The events interface's entries: the component's own processing, then the event.
// A question's answer starts as the component's default (false unless said) and is
// what the event left in it.
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/component/uCEFStringMultimap.h"

#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFJson.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFValue.h"
#include "foundation/uChromiumTypes.h"

void TChromiumCore::FillBrowserSettings(TCefBrowserSettings& aSettings) {
  ChromiumOptionsToBrowserSettings(FOptions.get(), FFontOptions.get(), DefaultEncoding, aSettings);
}

bool TChromiumCore::DoProcessMessageReceived(TCefBrowserArg browser, TCefFrameArg frame,
                                             TCefProcessId sourceProcess, const TRefPtr<ICefProcessMessage>& message) {
  return Ask(false, OnProcessMessageReceived, browser, frame, sourceProcess, message);
}

void TChromiumCore::DoLoadingStateChange(TCefBrowserArg browser, bool isLoading, bool canGoBack, bool canGoForward) {
  Raise(OnLoadingStateChange, browser, isLoading, canGoBack, canGoForward);
}

void TChromiumCore::DoLoadStart(TCefBrowserArg browser, TCefFrameArg frame, std::uint32_t transitionType) {
  Raise(OnLoadStart, browser, frame, transitionType);
}

void TChromiumCore::DoLoadEnd(TCefBrowserArg browser, TCefFrameArg frame, int httpStatusCode) {
  Raise(OnLoadEnd, browser, frame, httpStatusCode);
}

void TChromiumCore::DoLoadError(TCefBrowserArg browser, TCefFrameArg frame, int errorCode, const QString& errorText,
                                const QString& failedUrl) {
  Raise(OnLoadError, browser, frame, errorCode, errorText, failedUrl);
}

void TChromiumCore::DoTakeFocus(TCefBrowserArg browser, bool next) { Raise(OnTakeFocus, browser, next); }

bool TChromiumCore::DoSetFocus(TCefBrowserArg browser, TCefFocusSource source) {
  return Ask(false, OnSetFocus, browser, source);
}

void TChromiumCore::DoGotFocus(TCefBrowserArg browser) { Raise(OnGotFocus, browser); }

void TChromiumCore::DoBeforeContextMenu(TCefBrowserArg browser, TCefFrameArg frame,
                                        const TRefPtr<ICefContextMenuParams>& params,
                                        const TRefPtr<ICefMenuModel>& model) {
  Raise(OnBeforeContextMenu, browser, frame, params, model);
}

bool TChromiumCore::DoRunContextMenu(TCefBrowserArg browser, TCefFrameArg frame,
                                     const TRefPtr<ICefContextMenuParams>& params,
                                     const TRefPtr<ICefMenuModel>& model,
                                     const TRefPtr<ICefRunContextMenuCallback>& callback) {
  return Ask(false, OnRunContextMenu, browser, frame, params, model, callback);
}

bool TChromiumCore::DoContextMenuCommand(TCefBrowserArg browser, TCefFrameArg frame,
                                         const TRefPtr<ICefContextMenuParams>& params, int commandId,
                                         std::uint32_t eventFlags) {
  return Ask(false, OnContextMenuCommand, browser, frame, params, commandId, eventFlags);
}

void TChromiumCore::DoContextMenuDismissed(TCefBrowserArg browser, TCefFrameArg frame) {
  Raise(OnContextMenuDismissed, browser, frame);
}

bool TChromiumCore::DoPreKeyEvent(TCefBrowserArg browser, const TCefKeyEvent* event, TCefEventHandle osEvent,
                                  bool& isKeyboardShortcut) {
  return Ask(false, OnPreKeyEvent, browser, event, osEvent, isKeyboardShortcut);
}

bool TChromiumCore::DoKeyEvent(TCefBrowserArg browser, const TCefKeyEvent* event, TCefEventHandle osEvent) {
  return Ask(false, OnKeyEvent, browser, event, osEvent);
}

void TChromiumCore::DoAddressChange(TCefBrowserArg browser, TCefFrameArg frame, const QString& url) {
  Raise(OnAddressChange, browser, frame, url);
}

void TChromiumCore::DoTitleChange(TCefBrowserArg browser, const QString& title) {
  Raise(OnTitleChange, browser, title);
}

void TChromiumCore::DoFavIconUrlChange(TCefBrowserArg browser, const QStringList& iconUrls) {
  Raise(OnFavIconUrlChange, browser, iconUrls);
}

void TChromiumCore::DoFullScreenModeChange(TCefBrowserArg browser, bool fullscreen) {
  Raise(OnFullScreenModeChange, browser, fullscreen);
}

bool TChromiumCore::DoTooltip(TCefBrowserArg browser, QString& text) { return Ask(false, OnTooltip, browser, text); }

void TChromiumCore::DoStatusMessage(TCefBrowserArg browser, const QString& value) {
  Raise(OnStatusMessage, browser, value);
}

bool TChromiumCore::DoConsoleMessage(TCefBrowserArg browser, std::uint32_t level, const QString& message,
                                     const QString& source, int line) {
  return Ask(false, OnConsoleMessage, browser, level, message, source, line);
}

bool TChromiumCore::DoAutoResize(TCefBrowserArg browser, const TCefSize* new_size) {
  return Ask(false, OnAutoResize, browser, new_size);
}

void TChromiumCore::DoLoadingProgressChange(TCefBrowserArg browser, double progress) {
  Raise(OnLoadingProgressChange, browser, progress);
}

void TChromiumCore::DoCursorChange(TCefBrowserArg browser, TCefCursorHandle cursor_, TCefCursorType cursorType,
                                   const TCefCursorInfo* customCursorInfo, bool& aResult) {
  aResult = false;
  Raise(OnCursorChange, browser, cursor_, cursorType, customCursorInfo, aResult);
}

bool TChromiumCore::DoCanDownload(TCefBrowserArg browser, const QString& url, const QString& request_method) {
  return Ask(true, OnCanDownload, browser, url, request_method);
}

void TChromiumCore::DoBeforeDownload(TCefBrowserArg browser, const TRefPtr<ICefDownloadItem>& downloadItem,
                                     const QString& suggestedName,
                                     const TRefPtr<ICefBeforeDownloadCallback>& callback) {
  Raise(OnBeforeDownload, browser, downloadItem, suggestedName, callback);
}

void TChromiumCore::DoDownloadUpdated(TCefBrowserArg browser, const TRefPtr<ICefDownloadItem>& downloadItem,
                                      const std::shared_ptr<ICefDownloadItemCallback>& callback) {
  Raise(OnDownloadUpdated, browser, downloadItem, callback);
}

bool TChromiumCore::DoJsdialog(TCefBrowserArg browser, const QString& originUrl, TCefJsDialogType dialogType,
                               const QString& messageText, const QString& defaultPromptText,
                               const TRefPtr<ICefJsDialogCallback>& callback, bool& suppressMessage) {
  // A page of a browser that is closing (or not yet listed) shows no dialog.
  if (!Initialized()) {
    suppressMessage = true;
    return false;
  }
  suppressMessage = false;
  return Ask(false, OnJsdialog, browser, originUrl, dialogType, messageText, defaultPromptText, callback,
             suppressMessage);
}

bool TChromiumCore::DoBeforeUnloadDialog(TCefBrowserArg browser, const QString& messageText, bool isReload,
                                         const TRefPtr<ICefJsDialogCallback>& callback) {
  return Ask(false, OnBeforeUnloadDialog, browser, messageText, isReload, callback);
}

void TChromiumCore::DoResetDialogState(TCefBrowserArg browser) { Raise(OnResetDialogState, browser); }

void TChromiumCore::DoDialogClosed(TCefBrowserArg browser) { Raise(OnDialogClosed, browser); }

bool TChromiumCore::DoBeforePopup(TCefBrowserArg browser, TCefFrameArg frame, const QString& targetUrl,
                                  const QString& targetFrameName, TCefWindowOpenDisposition targetDisposition,
                                  bool userGesture, const TCefPopupFeatures& popupFeatures,
                                  TCefWindowInfo& windowInfo, TRefPtr<ICefClient>& client,
                                  TCefBrowserSettings& settings, TRefPtr<ICefDictionaryValue>& extra_info,
                                  bool& noJavascriptAccess) {
  return Ask(false, OnBeforePopup, browser, frame, targetUrl, targetFrameName, targetDisposition, userGesture,
             popupFeatures, windowInfo, client, settings, extra_info, noJavascriptAccess);
}

bool TChromiumCore::DoBeforeBrowse(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                                   bool user_gesture, bool isRedirect) {
  if (FUpdatePreferences.load()) DoUpdatePreferences(browser);
  return Ask(false, OnBeforeBrowse, browser, frame, request, user_gesture, isRedirect);
}

bool TChromiumCore::DoOpenUrlFromTab(TCefBrowserArg browser, TCefFrameArg frame, const QString& targetUrl,
                                     TCefWindowOpenDisposition targetDisposition, bool userGesture) {
  return Ask(false, OnOpenUrlFromTab, browser, frame, targetUrl, targetDisposition, userGesture);
}

void TChromiumCore::DoGetResourceRequestHandler_ReqHdlr(TCefBrowserArg browser, TCefFrameArg frame,
                                                        TCefRequestArg request, bool is_navigation,
                                                        bool is_download, const QString& request_initiator,
                                                        bool& disable_default_handling,
                                                        TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) {
  if (TRefPtr<ICefResourceRequestHandler> own = ResourceRequestHandler()) aResourceRequestHandler = std::move(own);
  Raise(OnGetResourceRequestHandler_ReqHdlr, browser, frame, request, is_navigation, is_download, request_initiator,
        disable_default_handling, aResourceRequestHandler);
}

bool TChromiumCore::ProxyAnswersLogin(bool aIsProxy, const QString& aHost, int aPort,
                                      const std::shared_ptr<ICefAuthCallback>& aCallback) const {
  // The stored proxy login goes only to the proxy it was configured for: a challenge
  // that merely claims to be a proxy's is asked of the owner like any other.
  const QString server = ProxyServer();
  return aIsProxy && aCallback && ProxyType() == CEF_PROXYTYPE_FIXED_SERVERS && !server.isEmpty() &&
         aHost.compare(server, Qt::CaseInsensitive) == 0 && aPort == ProxyPort();
}

bool TChromiumCore::DoGetAuthCredentials(TCefBrowserArg browser, const QString& originUrl, bool isProxy,
                                         const QString& host, int port, const QString& realm, const QString& scheme,
                                         const std::shared_ptr<ICefAuthCallback>& callback) {
  if (ProxyAnswersLogin(isProxy, host, port, callback)) {
    callback->Cont(ProxyUsername(), ProxyPassword());
    return true;
  }
  return Ask(false, OnGetAuthCredentials, browser, originUrl, isProxy, host, port, realm, scheme, callback);
}

bool TChromiumCore::DoQuotaRequest(TCefBrowserArg browser, const QString& originUrl, std::int64_t newSize,
                                   const TRefPtr<ICefCallback>& callback) {
  return Ask(false, OnQuotaRequest, browser, originUrl, newSize, callback);
}

bool TChromiumCore::DoCertificateError(TCefBrowserArg browser, int certError, const QString& requestUrl,
                                       const TRefPtr<ICefSslInfo>& sslInfo, const TRefPtr<ICefCallback>& callback) {
  return Ask(false, OnCertificateError, browser, certError, requestUrl, sslInfo, callback);
}

bool TChromiumCore::DoSelectClientCertificate(TCefBrowserArg browser, bool isProxy, const QString& host, int port,
                                              const TCefX509CertificateArray& certificates,
                                              const TRefPtr<ICefSelectClientCertificateCallback>& callback) {
  return Ask(false, OnSelectClientCertificate, browser, isProxy, host, port, certificates.size(), certificates,
             callback);
}

void TChromiumCore::DoRenderProcessTerminated(TCefBrowserArg browser, TCefTerminationStatus status) {
  Raise(OnRenderProcessTerminated, browser, status);
}

void TChromiumCore::DoDocumentAvailableInMainFrame(TCefBrowserArg browser) {
  Raise(OnDocumentAvailableInMainFrame, browser);
}

TRefPtr<ICefStringMultimap> TChromiumCore::CreateHeaderMap() { return MakeCounted<TCefStringMultimapOwn>(); }

void TChromiumCore::AddCustomHeader(const TRefPtr<ICefRequest>& aRequest) {
  const TRefPtr<ICefStringMultimap> headers = CreateHeaderMap();
  if (!headers) return;
  aRequest->GetHeaderMap(*headers);
  const cef_string_t name = TextToCefString(FCustomHeaderName);
  const cef_string_t value = TextToCefString(FCustomHeaderValue);
  if (GCefExports.cef_string_multimap_append(headers->GetHandle(), &name, &value) != 0)
    aRequest->SetHeaderMap(*headers);
}

TCefReturnValue TChromiumCore::DoBeforeResourceLoad(TCefBrowserArg browser, TCefFrameArg frame,
                                                    TCefRequestArg request, const TRefPtr<ICefCallback>& callback) {
  if (request) {
    if (FAddCustomHeader.load()) AddCustomHeader(request);
    if (!SendReferrer())
      request->SetReferrer(QString(), static_cast<TCefReferrerPolicy>(CEF_REFERRER_POLICY_NO_REFERRER));
  }
  TCefReturnValue result = RV_CONTINUE;
  Raise(OnBeforeResourceLoad, browser, frame, request, callback, result);
  return result;
}

void TChromiumCore::DoGetResourceHandler(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                                         TRefPtr<ICefResourceHandler>& aResourceHandler) {
  aResourceHandler.reset();
  Raise(OnGetResourceHandler, browser, frame, request, aResourceHandler);
}

void TChromiumCore::DoResourceRedirect(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                                       TCefResponseArg response, QString& newUrl) {
  Raise(OnResourceRedirect, browser, frame, request, response, newUrl);
}

bool TChromiumCore::DoResourceResponse(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                                       TCefResponseArg response) {
  return Ask(false, OnResourceResponse, browser, frame, request, response);
}

TRefPtr<ICefResponseFilter> TChromiumCore::DoGetResourceResponseFilter(TCefBrowserArg browser, TCefFrameArg frame,
                                                                       TCefRequestArg request,
                                                                       TCefResponseArg response) {
  TRefPtr<ICefResponseFilter> result;
  Raise(OnGetResourceResponseFilter, browser, frame, request, response, result);
  return result;
}

void TChromiumCore::DoResourceLoadComplete(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                                           TCefResponseArg response, TCefUrlRequestStatus status,
                                           std::int64_t receivedContentLength) {
  Raise(OnResourceLoadComplete, browser, frame, request, response, status, receivedContentLength);
}

void TChromiumCore::DoProtocolExecution(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                                        bool& allowOsExecution) {
  Raise(OnProtocolExecution, browser, frame, request, allowOsExecution);
}

bool TChromiumCore::DoCanSendCookie(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                                    const cef_cookie_t* cookie) {
  return Ask(true, OnCanSendCookie, browser, frame, request, cookie);
}

bool TChromiumCore::DoCanSaveCookie(TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request,
                                    TCefResponseArg response, const cef_cookie_t* cookie) {
  return Ask(true, OnCanSaveCookie, browser, frame, request, response, cookie);
}

bool TChromiumCore::DoFileDialog(TCefBrowserArg browser, std::uint32_t mode, const QString& title,
                                 const QString& defaultFilePath, const QStringList& acceptFilters,
                                 const TRefPtr<ICefFileDialogCallback>& callback) {
  return Ask(false, OnFileDialog, browser, mode, title, defaultFilePath, acceptFilters, callback);
}

void TChromiumCore::DoGetAccessibilityHandler(TRefPtr<ICefAccessibilityHandler>& aAccessibilityHandler) {
  Raise(OnGetAccessibilityHandler, aAccessibilityHandler);
}

bool TChromiumCore::DoGetRootScreenRect(TCefBrowserArg browser, TCefRect& rect) {
  return Ask(false, OnGetRootScreenRect, browser, rect);
}

void TChromiumCore::DoGetViewRect(TCefBrowserArg browser, TCefRect& rect) { Raise(OnGetViewRect, browser, rect); }

bool TChromiumCore::DoGetScreenPoint(TCefBrowserArg browser, int viewX, int viewY, int& screenX, int& screenY) {
  return Ask(false, OnGetScreenPoint, browser, viewX, viewY, screenX, screenY);
}

bool TChromiumCore::DoGetScreenInfo(TCefBrowserArg browser, TCefScreenInfo& screenInfo) {
  return Ask(false, OnGetScreenInfo, browser, screenInfo);
}

void TChromiumCore::DoPopupShow(TCefBrowserArg browser, bool show) { Raise(OnPopupShow, browser, show); }

void TChromiumCore::DoPopupSize(TCefBrowserArg browser, const TCefRect* rect) { Raise(OnPopupSize, browser, rect); }

void TChromiumCore::DoPaint(TCefBrowserArg browser, TCefPaintElementType type_, std::size_t dirtyRectsCount,
                            const TCefRect* dirtyRects, const void* buffer, int width, int height) {
  Raise(OnPaint, browser, type_, dirtyRectsCount, dirtyRects, buffer, width, height);
}

void TChromiumCore::DoAcceleratedPaint(TCefBrowserArg browser, TCefPaintElementType type_,
                                       std::size_t dirtyRectsCount, const TCefRect* dirtyRects,
                                       void* shared_handle) {
  Raise(OnAcceleratedPaint, browser, type_, dirtyRectsCount, dirtyRects, shared_handle);
}

void TChromiumCore::DoUpdateDragCursor(TCefBrowserArg browser, std::uint32_t operation) {
  if (FDragAndDropInitialized.load()) FDragOperations.store(operation);
  Raise(OnUpdateDragCursor, browser, operation);
}

void TChromiumCore::DoScrollOffsetChanged(TCefBrowserArg browser, double x, double y) {
  Raise(OnScrollOffsetChanged, browser, x, y);
}

void TChromiumCore::DoIMECompositionRangeChanged(TCefBrowserArg browser, const TCefRange* selected_range,
                                                 std::size_t character_boundsCount,
                                                 const TCefRect* character_bounds) {
  Raise(OnIMECompositionRangeChanged, browser, selected_range, character_boundsCount, character_bounds);
}

void TChromiumCore::DoTextSelectionChanged(TCefBrowserArg browser, const QString& selected_text,
                                           const TCefRange* selected_range) {
  Raise(OnTextSelectionChanged, browser, selected_text, selected_range);
}

void TChromiumCore::DoVirtualKeyboardRequested(TCefBrowserArg browser, TCefTextInpuMode input_mode) {
  Raise(OnVirtualKeyboardRequested, browser, input_mode);
}

bool TChromiumCore::DoDragEnter(TCefBrowserArg browser, const TRefPtr<ICefDragData>& dragData, std::uint32_t mask) {
  return Ask(false, OnDragEnter, browser, dragData, mask);
}

void TChromiumCore::DoDraggableRegionsChanged(TCefBrowserArg browser, TCefFrameArg frame, std::size_t regionsCount,
                                              const TCefDraggableRegion* regions) {
  Raise(OnDraggableRegionsChanged, browser, frame, regionsCount, regions);
}

void TChromiumCore::DoFindResult(TCefBrowserArg browser, int identifier, int count, const TCefRect* selectionRect,
                                 int activeMatchOrdinal, bool finalUpdate) {
  Raise(OnFindResult, browser, identifier, count, selectionRect, activeMatchOrdinal, finalUpdate);
}

void TChromiumCore::DoRequestContextInitialized(const TRefPtr<ICefRequestContext>& request_context) {
  Raise(OnRequestContextInitialized, request_context);
}

void TChromiumCore::DoGetResourceRequestHandler_ReqCtxHdlr(
    TCefBrowserArg browser, TCefFrameArg frame, TCefRequestArg request, bool is_navigation, bool is_download,
    const QString& request_initiator, bool& disable_default_handling,
    TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) {
  if (TRefPtr<ICefResourceRequestHandler> own = ResourceRequestHandler()) aResourceRequestHandler = std::move(own);
  Raise(OnGetResourceRequestHandler_ReqCtxHdlr, browser, frame, request, is_navigation, is_download,
        request_initiator, disable_default_handling, aResourceRequestHandler);
}

void TChromiumCore::DoSinks(const TCefMediaSinkArray& sinks) { Raise(OnSinks, sinks); }

void TChromiumCore::DoRoutes(const TCefMediaRouteArray& routes) { Raise(OnRoutes, routes); }

void TChromiumCore::DoRouteStateChanged(const TRefPtr<ICefMediaRoute>& route, TCefMediaRouteConnectionState state) {
  Raise(OnRouteStateChanged, route, state);
}

void TChromiumCore::DoRouteMessageReceived(const TRefPtr<ICefMediaRoute>& route, const QString& message_) {
  Raise(OnRouteMessageReceived, route, message_);
}

void TChromiumCore::DoGetAudioParameters(TCefBrowserArg browser, TCefAudioParameters& params, bool& aResult) {
  Raise(OnGetAudioParameters, browser, params, aResult);
}

void TChromiumCore::DoAudioStreamStarted(TCefBrowserArg browser, const TCefAudioParameters& params, int channels) {
  Raise(OnAudioStreamStarted, browser, params, channels);
}

void TChromiumCore::DoAudioStreamPacket(TCefBrowserArg browser, const float** data, int frames, std::int64_t pts) {
  Raise(OnAudioStreamPacket, browser, data, frames, pts);
}

void TChromiumCore::DoAudioStreamStopped(TCefBrowserArg browser) { Raise(OnAudioStreamStopped, browser); }

void TChromiumCore::DoAudioStreamError(TCefBrowserArg browser, const QString& message_) {
  Raise(OnAudioStreamError, browser, message_);
}

// The DevTools entries: the raw event, when assigned, gets the runtime's bytes as
// they came and wins over the parsed one, which gets a null value for bytes that are
// not JSON.
void TChromiumCore::DoDevToolsMessage(TCefBrowserArg browser, const void* message, std::size_t messageSize,
                                      bool& aHandled) {
  if (OnDevToolsRawMessage)
    OnDevToolsRawMessage(*this, browser, message, messageSize, aHandled);
  else if (OnDevToolsMessage)
    OnDevToolsMessage(*this, browser, TCEFJson::Parse(message, messageSize), aHandled);
}

void TChromiumCore::DoDevToolsMethodResult(TCefBrowserArg browser, int message_id, bool success, const void* result,
                                           std::size_t resultSize) {
  if (OnDevToolsMethodRawResult)
    OnDevToolsMethodRawResult(*this, browser, message_id, success, result, resultSize);
  else if (OnDevToolsMethodResult)
    OnDevToolsMethodResult(*this, browser, message_id, success, TCEFJson::Parse(result, resultSize));
}

void TChromiumCore::DoDevToolsEvent(TCefBrowserArg browser, const QString& method, const void* params,
                                    std::size_t paramsSize) {
  if (OnDevToolsRawEvent)
    OnDevToolsRawEvent(*this, browser, method, params, paramsSize);
  else if (OnDevToolsEvent)
    OnDevToolsEvent(*this, browser, method, TCEFJson::Parse(params, paramsSize));
}

void TChromiumCore::DoDevToolsAgentAttached(TCefBrowserArg browser) { Raise(OnDevToolsAgentAttached, browser); }

void TChromiumCore::DoDevToolsAgentDetached(TCefBrowserArg browser) { Raise(OnDevToolsAgentDetached, browser); }

void TChromiumCore::DoExtensionLoadFailed(int result) { Raise(OnExtensionLoadFailed, result); }

void TChromiumCore::DoExtensionLoaded(TCefExtensionArg extension) { Raise(OnExtensionLoaded, extension); }

void TChromiumCore::DoExtensionUnloaded(TCefExtensionArg extension) { Raise(OnExtensionUnloaded, extension); }

bool TChromiumCore::DoExtensionBeforeBackgroundBrowser(TCefExtensionArg extension, const QString& url,
                                                       TRefPtr<ICefClient>& client, TCefBrowserSettings& settings) {
  return Ask(false, OnExtensionBeforeBackgroundBrowser, extension, url, client, settings);
}

bool TChromiumCore::DoExtensionBeforeBrowser(TCefExtensionArg extension, TCefBrowserArg browser,
                                             TCefBrowserArg active_browser, int index, const QString& url,
                                             bool active, TCefWindowInfo& windowInfo, TRefPtr<ICefClient>& client,
                                             TCefBrowserSettings& settings) {
  return Ask(false, OnExtensionBeforeBrowser, extension, browser, active_browser, index, url, active, windowInfo,
             client, settings);
}

void TChromiumCore::DoExtensionGetActiveBrowser(TCefExtensionArg extension, TCefBrowserArg browser,
                                                bool include_incognito, TRefPtr<ICefBrowser>& aRsltBrowser) {
  aRsltBrowser.reset();
  Raise(OnExtensionGetActiveBrowser, extension, browser, include_incognito, aRsltBrowser);
}

bool TChromiumCore::DoExtensionCanAccessBrowser(TCefExtensionArg extension, TCefBrowserArg browser,
                                                bool include_incognito, TCefBrowserArg target_browser) {
  return Ask(false, OnExtensionCanAccessBrowser, extension, browser, include_incognito, target_browser);
}

bool TChromiumCore::DoExtensionGetExtensionResource(TCefExtensionArg extension, TCefBrowserArg browser,
                                                    const QString& file_,
                                                    const TRefPtr<ICefGetExtensionResourceCallback>& callback) {
  return Ask(false, OnExtensionGetExtensionResource, extension, browser, file_, callback);
}

void TChromiumCore::DoPrintStart(TCefBrowserArg browser) { Raise(FOnPrintStart, browser); }

void TChromiumCore::DoPrintSettings(TCefBrowserArg browser, const TRefPtr<ICefPrintSettings>& settings,
                                    bool getDefaults) {
  Raise(FOnPrintSettings, browser, settings, getDefaults);
}

bool TChromiumCore::DoPrintDialog(TCefBrowserArg browser, bool hasSelection,
                                  const TRefPtr<ICefPrintDialogCallback>& callback) {
  return Ask(false, FOnPrintDialog, browser, hasSelection, callback);
}

bool TChromiumCore::DoPrintJob(TCefBrowserArg browser, const QString& documentName, const QString& PDFFilePath,
                               const TRefPtr<ICefPrintJobCallback>& callback) {
  return Ask(false, FOnPrintJob, browser, documentName, PDFFilePath, callback);
}

void TChromiumCore::DoPrintReset(TCefBrowserArg browser) { Raise(FOnPrintReset, browser); }

TCefSize TChromiumCore::DoGetPDFPaperSize(TCefBrowserArg browser, int deviceUnitsPerInch) {
  TCefSize result{};
  Raise(FOnGetPDFPaperSize, browser, deviceUnitsPerInch, result);
  return result;
}

void TChromiumCore::DoFrameCreated(TCefBrowserArg browser, TCefFrameArg frame) {
  Raise(OnFrameCreated, browser, frame);
}

void TChromiumCore::DoFrameAttached(TCefBrowserArg browser, TCefFrameArg frame, bool reattached) {
  Raise(OnFrameAttached, browser, frame, reattached);
}

void TChromiumCore::DoFrameDetached(TCefBrowserArg browser, TCefFrameArg frame) {
  Raise(OnFrameDetached, browser, frame);
}

void TChromiumCore::DoMainFrameChanged(TCefBrowserArg browser, TCefFrameArg old_frame, TCefFrameArg new_frame) {
  Raise(OnMainFrameChanged, browser, old_frame, new_frame);
}

bool TChromiumCore::DoChromeCommand(TCefBrowserArg browser, int command_id, TCefWindowOpenDisposition disposition) {
  return Ask(false, OnChromeCommand, browser, command_id, disposition);
}

void TChromiumCore::DoCookiesDeleted(int numDeleted) { Raise(OnCookiesDeleted, numDeleted); }

void TChromiumCore::DoPdfPrintFinished(bool aResultOK) { Raise(OnPdfPrintFinished, aResultOK); }

void TChromiumCore::DoTextResultAvailable(const QString& aText) { Raise(OnTextResultAvailable, aText); }

void TChromiumCore::DoResolvedHostAvailable(int result, const QStringList& resolvedIps) {
  Raise(OnResolvedHostAvailable, result, resolvedIps);
}

bool TChromiumCore::DoNavigationVisitorResultAvailable(const TRefPtr<ICefNavigationEntry>& entry, bool current,
                                                       int index, int total) {
  return Ask(false, OnNavigationVisitorResultAvailable, entry, current, index, total);
}

void TChromiumCore::DoDownloadImageFinished(const QString& imageUrl, int httpStatusCode,
                                            const TRefPtr<ICefImage>& image) {
  Raise(OnDownloadImageFinished, imageUrl, httpStatusCode, image);
}

void TChromiumCore::DoCookiesFlushed() { Raise(OnCookiesFlushed); }

void TChromiumCore::DoCertificateExceptionsCleared() { Raise(OnCertificateExceptionsCleared); }

void TChromiumCore::DoHttpAuthCredentialsCleared() { Raise(OnHttpAuthCredentialsCleared); }

void TChromiumCore::DoAllConnectionsClosed() { Raise(OnAllConnectionsClosed); }

void TChromiumCore::DoExecuteTaskOnCefThread(std::uint32_t aTaskID) { Raise(OnExecuteTaskOnCefThread, aTaskID); }

void TChromiumCore::DoCookiesVisited(const TCookie& aCookie, int count, int total, int aID, bool& aDeleteCookie,
                                     bool& aResult) {
  Raise(OnCookiesVisited, aCookie, count, total, aID, aDeleteCookie, aResult);
}

void TChromiumCore::DoCookieVisitorDestroyed(int aID) { Raise(OnCookieVisitorDestroyed, aID); }

void TChromiumCore::DoCookieSet(bool aSuccess, int aID) { Raise(OnCookieSet, aSuccess, aID); }

void TChromiumCore::DoMediaRouteCreateFinished(int result, const QString& error,
                                               const TRefPtr<ICefMediaRoute>& route) {
  Raise(OnMediaRouteCreateFinished, result, error, route);
}

void TChromiumCore::DoMediaSinkDeviceInfo(const QString& ip_address, int port, const QString& model_name) {
  Raise(OnMediaSinkDeviceInfo, ip_address, port, model_name);
}

void TChromiumCore::DoBrowserNavigation(TCefBrowserNavigation aTask) {
  if (!Initialized()) return;
  const TRefPtr<ICefBrowser> browser = Browser();
  if (!browser) return;
  switch (aTask) {
    case TCefBrowserNavigation::bnBack:
      if (browser->CanGoBack()) browser->GoBack();
      break;
    case TCefBrowserNavigation::bnForward:
      if (browser->CanGoForward()) browser->GoForward();
      break;
    case TCefBrowserNavigation::bnReload:
      browser->Reload();
      break;
    case TCefBrowserNavigation::bnReloadIgnoreCache:
      browser->ReloadIgnoreCache();
      break;
    case TCefBrowserNavigation::bnStopLoad:
      browser->StopLoad();
      break;
  }
}
