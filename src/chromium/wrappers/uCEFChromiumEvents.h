#pragma once
// The browser component's events interface: every handler, observer, callback and
// task of the binding forwards the runtime's call to one of its operations, on the
// runtime thread that made the call. The component implements it; its counting
// (entries 0 to 2) is the component's own and never frees it, so the binding holds
// it through an events cell (uCEFEventsCell.h), not a reference. The operations
// stand in their slot order, 3 to 157.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"

class ICefBrowser;
class ICefFrame;
class ICefProcessMessage;
class ICefContextMenuParams;
class ICefMenuModel;
class ICefRunContextMenuCallback;
class ICefDownloadItem;
class ICefBeforeDownloadCallback;
class ICefClient;
class ICefDictionaryValue;
class ICefRequest;
class ICefResponse;
class ICefResourceRequestHandler;
class ICefSslInfo;
class ICefX509Certificate;
class ICefSelectClientCertificateCallback;
class ICefResourceHandler;
class ICefResponseFilter;
class ICefFileDialogCallback;
class ICefAccessibilityHandler;
class ICefDragData;
class ICefRequestContext;
class ICefMediaSink;
class ICefMediaRoute;
class ICefValue;
class ICefExtension;
class ICefGetExtensionResourceCallback;
class ICefPrintSettings;
class ICefPrintDialogCallback;
class ICefPrintJobCallback;
class ICefNavigationEntry;
class ICefImage;

// The history commands a navigation task carries.
enum class TCefBrowserNavigation : std::uint8_t { bnBack, bnForward, bnReload, bnReloadIgnoreCache, bnStopLoad };

using TCefX509CertificateArray = std::vector<TRefPtr<ICefX509Certificate>>;
using TCefMediaSinkArray = std::vector<TRefPtr<ICefMediaSink>>;
using TCefMediaRouteArray = std::vector<TRefPtr<ICefMediaRoute>>;

class IChromiumEvents {
 public:
  // 3
  virtual void FillBrowserSettings(TCefBrowserSettings& aSettings) = 0;
  // 4: client handler
  virtual bool DoProcessMessageReceived(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                        TCefProcessId sourceProcess, const TRefPtr<ICefProcessMessage>& message) = 0;
  // 5-8: load handler
  virtual void DoLoadingStateChange(const TRefPtr<ICefBrowser>& browser, bool isLoading, bool canGoBack,
                                    bool canGoForward) = 0;
  virtual void DoLoadStart(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                           std::uint32_t transitionType) = 0;
  virtual void DoLoadEnd(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                         int httpStatusCode) = 0;
  virtual void DoLoadError(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame, int errorCode,
                           const QString& errorText, const QString& failedUrl) = 0;
  // 9-11: focus handler
  virtual void DoTakeFocus(const TRefPtr<ICefBrowser>& browser, bool next) = 0;
  virtual bool DoSetFocus(const TRefPtr<ICefBrowser>& browser, TCefFocusSource source) = 0;
  virtual void DoGotFocus(const TRefPtr<ICefBrowser>& browser) = 0;
  // 12-15: context menu handler
  virtual void DoBeforeContextMenu(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                   const TRefPtr<ICefContextMenuParams>& params,
                                   const TRefPtr<ICefMenuModel>& model) = 0;
  virtual bool DoRunContextMenu(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                const TRefPtr<ICefContextMenuParams>& params, const TRefPtr<ICefMenuModel>& model,
                                const TRefPtr<ICefRunContextMenuCallback>& callback) = 0;
  virtual bool DoContextMenuCommand(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                    const TRefPtr<ICefContextMenuParams>& params, int commandId,
                                    std::uint32_t eventFlags) = 0;
  virtual void DoContextMenuDismissed(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame) = 0;
  // 16-17: keyboard handler
  virtual bool DoPreKeyEvent(const TRefPtr<ICefBrowser>& browser, const TCefKeyEvent* event,
                             TCefEventHandle osEvent, bool& isKeyboardShortcut) = 0;
  virtual bool DoKeyEvent(const TRefPtr<ICefBrowser>& browser, const TCefKeyEvent* event,
                          TCefEventHandle osEvent) = 0;
  // 18-27: display handler
  virtual void DoAddressChange(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                               const QString& url) = 0;
  virtual void DoTitleChange(const TRefPtr<ICefBrowser>& browser, const QString& title) = 0;
  virtual void DoFavIconUrlChange(const TRefPtr<ICefBrowser>& browser, const QStringList& iconUrls) = 0;
  virtual void DoFullScreenModeChange(const TRefPtr<ICefBrowser>& browser, bool fullscreen) = 0;
  virtual bool DoTooltip(const TRefPtr<ICefBrowser>& browser, QString& text) = 0;
  virtual void DoStatusMessage(const TRefPtr<ICefBrowser>& browser, const QString& value) = 0;
  virtual bool DoConsoleMessage(const TRefPtr<ICefBrowser>& browser, std::uint32_t level, const QString& message,
                                const QString& source, int line) = 0;
  virtual bool DoAutoResize(const TRefPtr<ICefBrowser>& browser, const TCefSize* new_size) = 0;
  virtual void DoLoadingProgressChange(const TRefPtr<ICefBrowser>& browser, double progress) = 0;
  virtual void DoCursorChange(const TRefPtr<ICefBrowser>& browser, TCefCursorHandle cursor_,
                              TCefCursorType cursorType, const TCefCursorInfo* customCursorInfo,
                              bool& aResult) = 0;
  // 28-30: download handler
  virtual bool DoCanDownload(const TRefPtr<ICefBrowser>& browser, const QString& url,
                             const QString& request_method) = 0;
  virtual void DoBeforeDownload(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefDownloadItem>& downloadItem,
                                const QString& suggestedName,
                                const TRefPtr<ICefBeforeDownloadCallback>& callback) = 0;
  // The kept download callback is held the way the download list holds it.
  virtual void DoDownloadUpdated(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefDownloadItem>& downloadItem,
                                 const std::shared_ptr<ICefDownloadItemCallback>& callback) = 0;
  // 31-34: script dialog handler
  virtual bool DoJsdialog(const TRefPtr<ICefBrowser>& browser, const QString& originUrl,
                          TCefJsDialogType dialogType, const QString& messageText,
                          const QString& defaultPromptText, const TRefPtr<ICefJsDialogCallback>& callback,
                          bool& suppressMessage) = 0;
  virtual bool DoBeforeUnloadDialog(const TRefPtr<ICefBrowser>& browser, const QString& messageText, bool isReload,
                                    const TRefPtr<ICefJsDialogCallback>& callback) = 0;
  virtual void DoResetDialogState(const TRefPtr<ICefBrowser>& browser) = 0;
  virtual void DoDialogClosed(const TRefPtr<ICefBrowser>& browser) = 0;
  // 35-38: life span handler
  virtual bool DoBeforePopup(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                             const QString& targetUrl, const QString& targetFrameName,
                             TCefWindowOpenDisposition targetDisposition, bool userGesture,
                             const TCefPopupFeatures& popupFeatures, TCefWindowInfo& windowInfo,
                             TRefPtr<ICefClient>& client, TCefBrowserSettings& settings,
                             TRefPtr<ICefDictionaryValue>& extra_info, bool& noJavascriptAccess) = 0;
  virtual void DoAfterCreated(const TRefPtr<ICefBrowser>& browser) = 0;
  virtual void DoBeforeClose(const TRefPtr<ICefBrowser>& browser) = 0;
  virtual bool DoClose(const TRefPtr<ICefBrowser>& browser) = 0;
  // 39-48: request handler
  virtual bool DoBeforeBrowse(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                              const TRefPtr<ICefRequest>& request, bool user_gesture, bool isRedirect) = 0;
  virtual bool DoOpenUrlFromTab(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                const QString& targetUrl, TCefWindowOpenDisposition targetDisposition,
                                bool userGesture) = 0;
  virtual void DoGetResourceRequestHandler_ReqHdlr(const TRefPtr<ICefBrowser>& browser,
                                                   const TRefPtr<ICefFrame>& frame,
                                                   const TRefPtr<ICefRequest>& request, bool is_navigation,
                                                   bool is_download, const QString& request_initiator,
                                                   bool& disable_default_handling,
                                                   TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) = 0;
  // The kept authentication callback is held the way the login queue holds it.
  virtual bool DoGetAuthCredentials(const TRefPtr<ICefBrowser>& browser, const QString& originUrl, bool isProxy,
                                    const QString& host, int port, const QString& realm, const QString& scheme,
                                    const std::shared_ptr<ICefAuthCallback>& callback) = 0;
  virtual bool DoQuotaRequest(const TRefPtr<ICefBrowser>& browser, const QString& originUrl, std::int64_t newSize,
                              const TRefPtr<ICefCallback>& callback) = 0;
  virtual bool DoCertificateError(const TRefPtr<ICefBrowser>& browser, int certError, const QString& requestUrl,
                                  const TRefPtr<ICefSslInfo>& sslInfo, const TRefPtr<ICefCallback>& callback) = 0;
  virtual bool DoSelectClientCertificate(const TRefPtr<ICefBrowser>& browser, bool isProxy, const QString& host,
                                         int port, const TCefX509CertificateArray& certificates,
                                         const TRefPtr<ICefSelectClientCertificateCallback>& callback) = 0;
  virtual void DoRenderViewReady(const TRefPtr<ICefBrowser>& browser) = 0;
  virtual void DoRenderProcessTerminated(const TRefPtr<ICefBrowser>& browser, TCefTerminationStatus status) = 0;
  virtual void DoDocumentAvailableInMainFrame(const TRefPtr<ICefBrowser>& browser) = 0;
  // 49-55: resource request handler
  virtual TCefReturnValue DoBeforeResourceLoad(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                               const TRefPtr<ICefRequest>& request,
                                               const TRefPtr<ICefCallback>& callback) = 0;
  virtual void DoGetResourceHandler(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                    const TRefPtr<ICefRequest>& request,
                                    TRefPtr<ICefResourceHandler>& aResourceHandler) = 0;
  virtual void DoResourceRedirect(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                  const TRefPtr<ICefRequest>& request, const TRefPtr<ICefResponse>& response,
                                  QString& newUrl) = 0;
  virtual bool DoResourceResponse(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                  const TRefPtr<ICefRequest>& request, const TRefPtr<ICefResponse>& response) = 0;
  virtual TRefPtr<ICefResponseFilter> DoGetResourceResponseFilter(const TRefPtr<ICefBrowser>& browser,
                                                                  const TRefPtr<ICefFrame>& frame,
                                                                  const TRefPtr<ICefRequest>& request,
                                                                  const TRefPtr<ICefResponse>& response) = 0;
  virtual void DoResourceLoadComplete(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                      const TRefPtr<ICefRequest>& request, const TRefPtr<ICefResponse>& response,
                                      TCefUrlRequestStatus status, std::int64_t receivedContentLength) = 0;
  virtual void DoProtocolExecution(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                   const TRefPtr<ICefRequest>& request, bool& allowOsExecution) = 0;
  // 56-57: cookie access filter
  virtual bool DoCanSendCookie(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                               const TRefPtr<ICefRequest>& request, const cef_cookie_t* cookie) = 0;
  virtual bool DoCanSaveCookie(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                               const TRefPtr<ICefRequest>& request, const TRefPtr<ICefResponse>& response,
                               const cef_cookie_t* cookie) = 0;
  // 58: dialog handler
  virtual bool DoFileDialog(const TRefPtr<ICefBrowser>& browser, std::uint32_t mode, const QString& title,
                            const QString& defaultFilePath, const QStringList& acceptFilters,
                            const TRefPtr<ICefFileDialogCallback>& callback) = 0;
  // 59-73: render handler (windowless browsers)
  virtual void DoGetAccessibilityHandler(TRefPtr<ICefAccessibilityHandler>& aAccessibilityHandler) = 0;
  virtual bool DoGetRootScreenRect(const TRefPtr<ICefBrowser>& browser, TCefRect& rect) = 0;
  virtual void DoGetViewRect(const TRefPtr<ICefBrowser>& browser, TCefRect& rect) = 0;
  virtual bool DoGetScreenPoint(const TRefPtr<ICefBrowser>& browser, int viewX, int viewY, int& screenX,
                                int& screenY) = 0;
  virtual bool DoGetScreenInfo(const TRefPtr<ICefBrowser>& browser, TCefScreenInfo& screenInfo) = 0;
  virtual void DoPopupShow(const TRefPtr<ICefBrowser>& browser, bool show) = 0;
  virtual void DoPopupSize(const TRefPtr<ICefBrowser>& browser, const TCefRect* rect) = 0;
  virtual void DoPaint(const TRefPtr<ICefBrowser>& browser, TCefPaintElementType type_, std::size_t dirtyRectsCount,
                       const TCefRect* dirtyRects, const void* buffer, int width, int height) = 0;
  virtual void DoAcceleratedPaint(const TRefPtr<ICefBrowser>& browser, TCefPaintElementType type_,
                                  std::size_t dirtyRectsCount, const TCefRect* dirtyRects, void* shared_handle) = 0;
  virtual bool DoStartDragging(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefDragData>& dragData,
                               std::uint32_t allowedOps, int x, int y) = 0;
  virtual void DoUpdateDragCursor(const TRefPtr<ICefBrowser>& browser, std::uint32_t operation) = 0;
  virtual void DoScrollOffsetChanged(const TRefPtr<ICefBrowser>& browser, double x, double y) = 0;
  virtual void DoIMECompositionRangeChanged(const TRefPtr<ICefBrowser>& browser, const TCefRange* selected_range,
                                            std::size_t character_boundsCount,
                                            const TCefRect* character_bounds) = 0;
  virtual void DoTextSelectionChanged(const TRefPtr<ICefBrowser>& browser, const QString& selected_text,
                                      const TCefRange* selected_range) = 0;
  virtual void DoVirtualKeyboardRequested(const TRefPtr<ICefBrowser>& browser, TCefTextInpuMode input_mode) = 0;
  // 74-75: drag handler
  virtual bool DoDragEnter(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefDragData>& dragData,
                           std::uint32_t mask) = 0;
  virtual void DoDraggableRegionsChanged(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                         std::size_t regionsCount, const TCefDraggableRegion* regions) = 0;
  // 76: find handler
  virtual void DoFindResult(const TRefPtr<ICefBrowser>& browser, int identifier, int count,
                            const TCefRect* selectionRect, int activeMatchOrdinal, bool finalUpdate) = 0;
  // 77-78: request context handler
  virtual void DoRequestContextInitialized(const TRefPtr<ICefRequestContext>& request_context) = 0;
  virtual void DoGetResourceRequestHandler_ReqCtxHdlr(
      const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame, const TRefPtr<ICefRequest>& request,
      bool is_navigation, bool is_download, const QString& request_initiator, bool& disable_default_handling,
      TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) = 0;
  // 79-82: media observer
  virtual void DoSinks(const TCefMediaSinkArray& sinks) = 0;
  virtual void DoRoutes(const TCefMediaRouteArray& routes) = 0;
  virtual void DoRouteStateChanged(const TRefPtr<ICefMediaRoute>& route, TCefMediaRouteConnectionState state) = 0;
  virtual void DoRouteMessageReceived(const TRefPtr<ICefMediaRoute>& route, const QString& message_) = 0;
  // 83-87: audio handler
  virtual void DoGetAudioParameters(const TRefPtr<ICefBrowser>& browser, TCefAudioParameters& params,
                                    bool& aResult) = 0;
  virtual void DoAudioStreamStarted(const TRefPtr<ICefBrowser>& browser, const TCefAudioParameters& params,
                                    int channels) = 0;
  virtual void DoAudioStreamPacket(const TRefPtr<ICefBrowser>& browser, const float** data, int frames,
                                   std::int64_t pts) = 0;
  virtual void DoAudioStreamStopped(const TRefPtr<ICefBrowser>& browser) = 0;
  virtual void DoAudioStreamError(const TRefPtr<ICefBrowser>& browser, const QString& message_) = 0;
  // 88-92: DevTools message observer; messages arrive as the runtime's JSON bytes.
  virtual void DoDevToolsMessage(const TRefPtr<ICefBrowser>& browser, const void* message, std::size_t messageSize,
                                 bool& aHandled) = 0;
  virtual void DoDevToolsMethodResult(const TRefPtr<ICefBrowser>& browser, int message_id, bool success,
                                      const void* result, std::size_t resultSize) = 0;
  virtual void DoDevToolsEvent(const TRefPtr<ICefBrowser>& browser, const QString& method, const void* params,
                               std::size_t paramsSize) = 0;
  virtual void DoDevToolsAgentAttached(const TRefPtr<ICefBrowser>& browser) = 0;
  virtual void DoDevToolsAgentDetached(const TRefPtr<ICefBrowser>& browser) = 0;
  // 93-100: extension handler
  virtual void DoExtensionLoadFailed(int result) = 0;
  virtual void DoExtensionLoaded(const TRefPtr<ICefExtension>& extension) = 0;
  virtual void DoExtensionUnloaded(const TRefPtr<ICefExtension>& extension) = 0;
  virtual bool DoExtensionBeforeBackgroundBrowser(const TRefPtr<ICefExtension>& extension, const QString& url,
                                                  TRefPtr<ICefClient>& client, TCefBrowserSettings& settings) = 0;
  virtual bool DoExtensionBeforeBrowser(const TRefPtr<ICefExtension>& extension, const TRefPtr<ICefBrowser>& browser,
                                        const TRefPtr<ICefBrowser>& active_browser, int index, const QString& url,
                                        bool active, TCefWindowInfo& windowInfo, TRefPtr<ICefClient>& client,
                                        TCefBrowserSettings& settings) = 0;
  virtual void DoExtensionGetActiveBrowser(const TRefPtr<ICefExtension>& extension,
                                           const TRefPtr<ICefBrowser>& browser, bool include_incognito,
                                           TRefPtr<ICefBrowser>& aRsltBrowser) = 0;
  virtual bool DoExtensionCanAccessBrowser(const TRefPtr<ICefExtension>& extension,
                                           const TRefPtr<ICefBrowser>& browser, bool include_incognito,
                                           const TRefPtr<ICefBrowser>& target_browser) = 0;
  virtual bool DoExtensionGetExtensionResource(const TRefPtr<ICefExtension>& extension,
                                               const TRefPtr<ICefBrowser>& browser, const QString& file_,
                                               const TRefPtr<ICefGetExtensionResourceCallback>& callback) = 0;
  // 101-106: print handler
  virtual void DoPrintStart(const TRefPtr<ICefBrowser>& browser) = 0;
  virtual void DoPrintSettings(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefPrintSettings>& settings,
                               bool getDefaults) = 0;
  virtual bool DoPrintDialog(const TRefPtr<ICefBrowser>& browser, bool hasSelection,
                             const TRefPtr<ICefPrintDialogCallback>& callback) = 0;
  virtual bool DoPrintJob(const TRefPtr<ICefBrowser>& browser, const QString& documentName,
                          const QString& PDFFilePath, const TRefPtr<ICefPrintJobCallback>& callback) = 0;
  virtual void DoPrintReset(const TRefPtr<ICefBrowser>& browser) = 0;
  virtual TCefSize DoGetPDFPaperSize(const TRefPtr<ICefBrowser>& browser, int deviceUnitsPerInch) = 0;
  // 107-110: frame handler
  virtual void DoFrameCreated(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame) = 0;
  virtual void DoFrameAttached(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                               bool reattached) = 0;
  virtual void DoFrameDetached(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame) = 0;
  virtual void DoMainFrameChanged(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& old_frame,
                                  const TRefPtr<ICefFrame>& new_frame) = 0;
  // 111: command handler
  virtual bool DoChromeCommand(const TRefPtr<ICefBrowser>& browser, int command_id,
                               TCefWindowOpenDisposition disposition) = 0;
  // 112-137: results of the component's own commands
  virtual void DoCookiesDeleted(int numDeleted) = 0;
  virtual void DoPdfPrintFinished(bool aResultOK) = 0;
  virtual void DoTextResultAvailable(const QString& aText) = 0;
  virtual void DoUpdatePreferences(const TRefPtr<ICefBrowser>& browser) = 0;
  virtual void DoUpdateOwnPreferences() = 0;
  virtual void DoSavePreferences() = 0;
  virtual void DoResolvedHostAvailable(int result, const QStringList& resolvedIps) = 0;
  virtual bool DoNavigationVisitorResultAvailable(const TRefPtr<ICefNavigationEntry>& entry, bool current,
                                                  int index, int total) = 0;
  virtual void DoDownloadImageFinished(const QString& imageUrl, int httpStatusCode,
                                       const TRefPtr<ICefImage>& image) = 0;
  virtual void DoCookiesFlushed() = 0;
  virtual void DoCertificateExceptionsCleared() = 0;
  virtual void DoHttpAuthCredentialsCleared() = 0;
  virtual void DoAllConnectionsClosed() = 0;
  virtual void DoExecuteTaskOnCefThread(std::uint32_t aTaskID) = 0;
  // The cookie's fields as the visitor read them; aDeleteCookie and the result come
  // from the runtime's defaults and are passed through.
  virtual void DoCookiesVisited(const TCookie& aCookie, int count, int total, int aID, bool& aDeleteCookie,
                                bool& aResult) = 0;
  virtual void DoCookieVisitorDestroyed(int aID) = 0;
  virtual void DoCookieSet(bool aSuccess, int aID) = 0;
  virtual void DoUpdateZoomStep(bool aInc) = 0;
  virtual void DoUpdateZoomPct(bool aInc) = 0;
  virtual void DoSetZoomLevel(double aValue) = 0;
  virtual void DoSetZoomPct(double aValue) = 0;
  virtual void DoSetZoomStep(std::uint8_t aValue) = 0;
  virtual void DoReadZoom() = 0;
  virtual void DoMediaRouteCreateFinished(int result, const QString& error, const TRefPtr<ICefMediaRoute>& route) = 0;
  virtual void DoMediaSinkDeviceInfo(const QString& ip_address, int port, const QString& model_name) = 0;
  virtual void DoBrowserNavigation(TCefBrowserNavigation aTask) = 0;
  // 138-157: which handlers the handler layer makes
  virtual bool MustCreateAudioHandler() = 0;
  virtual bool MustCreateCommandHandler() = 0;
  virtual bool MustCreateLoadHandler() = 0;
  virtual bool MustCreateFocusHandler() = 0;
  virtual bool MustCreateContextMenuHandler() = 0;
  virtual bool MustCreateDialogHandler() = 0;
  virtual bool MustCreateKeyboardHandler() = 0;
  virtual bool MustCreateDisplayHandler() = 0;
  virtual bool MustCreateDownloadHandler() = 0;
  virtual bool MustCreateJsDialogHandler() = 0;
  virtual bool MustCreateLifeSpanHandler() = 0;
  virtual bool MustCreateRenderHandler() = 0;
  virtual bool MustCreateRequestHandler() = 0;
  virtual bool MustCreateDragHandler() = 0;
  virtual bool MustCreateFindHandler() = 0;
  virtual bool MustCreateResourceRequestHandler() = 0;
  virtual bool MustCreateCookieAccessFilter() = 0;
  virtual bool MustCreateMediaObserver() = 0;
  virtual bool MustCreatePrintHandler() = 0;
  virtual bool MustCreateFrameHandler() = 0;

 protected:
  ~IChromiumEvents() = default;
};
