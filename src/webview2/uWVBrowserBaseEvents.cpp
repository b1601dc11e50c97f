#include "webview2/uWVBrowserBaseEvents.h"

#include <utility>

#include "webview2/uWVBrowserBase.h"

using namespace webview2;

namespace {

// The id of a frame or a resource whose callback carries none: no delegate of this
// binding keeps one.
constexpr std::int32_t kNoID = 0;

// A text the runtime lends for the call, as the component's own copy.
[[nodiscard]] wvstring CopiedText(LPCWSTR aText) {
  return aText ? QString::fromUtf16(reinterpret_cast<const char16_t*>(aText)) : wvstring();
}

}  // namespace

TWVBrowserEvents::~TWVBrowserEvents() {
  // A listener's notification may remove others: each is taken out before it runs.
  while (!FFreeNotifications.empty()) {
    std::function<void()> notify = std::move(FFreeNotifications.begin()->second);
    FFreeNotifications.erase(FFreeNotifications.begin());
    if (notify) notify();
  }
  DestroyMenuItemHandler();
}

TWVBrowserBase& TWVBrowserEvents::Self() { return static_cast<TWVBrowserBase&>(*this); }

ICoreWebView2CustomItemSelectedEventHandler* TWVBrowserEvents::CustomItemSelectedEventHandler() {
  if (!FMenuItemHandler) FMenuItemHandler = com::MakeComObject<TCoreWebView2CustomItemSelectedEventHandler>(this);
  return FMenuItemHandler.Get();
}

void TWVBrowserEvents::DestroyMenuItemHandler() noexcept {
  if (!FMenuItemHandler) return;
  FMenuItemHandler->Detach();
  FMenuItemHandler.Reset();
}

void TWVBrowserEvents::FreeNotification(const void* aKey, std::function<void()> aNotify) {
  FFreeNotifications[aKey] = std::move(aNotify);
}

void TWVBrowserEvents::RemoveFreeNotification(const void* aKey) { FFreeNotifications.erase(aKey); }

void TWVBrowserEvents::FireInitializationError(webview2::HRESULT aErrorCode, const wvstring& aErrorMessage) {
  if (OnInitializationError) OnInitializationError(Self(), aErrorCode, aErrorMessage);
}

void TWVBrowserEvents::FireEnvironmentCompleted() {
  if (OnEnvironmentCompleted) OnEnvironmentCompleted(Self());
}

void TWVBrowserEvents::FireControllerCompleted() {
  if (OnControllerCompleted) OnControllerCompleted(Self());
}

void TWVBrowserEvents::FireAfterCreated() {
  if (OnAfterCreated) OnAfterCreated(Self());
}

void TWVBrowserEvents::FireExecuteScriptCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson,
                                                  std::int32_t aExecutionID) {
  if (OnExecuteScriptCompleted) OnExecuteScriptCompleted(Self(), aErrorCode, aResultObjectAsJson, aExecutionID);
}

void TWVBrowserEvents::FireCapturePreviewCompleted(webview2::HRESULT aErrorCode) {
  if (OnCapturePreviewCompleted) OnCapturePreviewCompleted(Self(), aErrorCode);
}

void TWVBrowserEvents::FireNavigationStarting(webview2::ICoreWebView2* aWebView,
                                              webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
  if (OnNavigationStarting) OnNavigationStarting(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireNavigationCompleted(webview2::ICoreWebView2* aWebView,
                                               webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) {
  if (OnNavigationCompleted) OnNavigationCompleted(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireFrameNavigationStarting(webview2::ICoreWebView2* aWebView,
                                                   webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
  if (OnFrameNavigationStarting) OnFrameNavigationStarting(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireFrameNavigationCompleted(webview2::ICoreWebView2* aWebView,
                                                    webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) {
  if (OnFrameNavigationCompleted) OnFrameNavigationCompleted(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireSourceChanged(webview2::ICoreWebView2* aWebView,
                                         webview2::ICoreWebView2SourceChangedEventArgs* aArgs) {
  if (OnSourceChanged) OnSourceChanged(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireHistoryChanged() {
  if (OnHistoryChanged) OnHistoryChanged(Self());
}

void TWVBrowserEvents::FireContentLoading(webview2::ICoreWebView2* aWebView,
                                          webview2::ICoreWebView2ContentLoadingEventArgs* aArgs) {
  if (OnContentLoading) OnContentLoading(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireDocumentTitleChanged() {
  if (OnDocumentTitleChanged) OnDocumentTitleChanged(Self());
}

void TWVBrowserEvents::FireNewWindowRequested(webview2::ICoreWebView2* aWebView,
                                              webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
  if (OnNewWindowRequested) OnNewWindowRequested(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireWebResourceRequested(webview2::ICoreWebView2* aWebView,
                                                webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs) {
  if (OnWebResourceRequested) OnWebResourceRequested(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireScriptDialogOpening(webview2::ICoreWebView2* aWebView,
                                               webview2::ICoreWebView2ScriptDialogOpeningEventArgs* aArgs) {
  if (OnScriptDialogOpening) OnScriptDialogOpening(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FirePermissionRequested(webview2::ICoreWebView2* aWebView,
                                               webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs) {
  if (OnPermissionRequested) OnPermissionRequested(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireProcessFailed(webview2::ICoreWebView2* aWebView,
                                         webview2::ICoreWebView2ProcessFailedEventArgs* aArgs) {
  if (OnProcessFailed) OnProcessFailed(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireWebMessageReceived(webview2::ICoreWebView2* aWebView,
                                              webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs) {
  if (OnWebMessageReceived) OnWebMessageReceived(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireContainsFullScreenElementChanged() {
  if (OnContainsFullScreenElementChanged) OnContainsFullScreenElementChanged(Self());
}

void TWVBrowserEvents::FireWindowCloseRequested() {
  if (OnWindowCloseRequested) OnWindowCloseRequested(Self());
}

void TWVBrowserEvents::FireDevToolsProtocolEventReceived(
    webview2::ICoreWebView2* aWebView, webview2::ICoreWebView2DevToolsProtocolEventReceivedEventArgs* aArgs,
    const wvstring& aEventName, std::int32_t aEventID) {
  if (OnDevToolsProtocolEventReceived) OnDevToolsProtocolEventReceived(Self(), aWebView, aArgs, aEventName, aEventID);
}

void TWVBrowserEvents::FireZoomFactorChanged() {
  if (OnZoomFactorChanged) OnZoomFactorChanged(Self());
}

void TWVBrowserEvents::FireMoveFocusRequested(webview2::ICoreWebView2Controller* aController,
                                              webview2::ICoreWebView2MoveFocusRequestedEventArgs* aArgs) {
  if (OnMoveFocusRequested) OnMoveFocusRequested(Self(), aController, aArgs);
}

void TWVBrowserEvents::FireAcceleratorKeyPressed(webview2::ICoreWebView2Controller* aController,
                                                 webview2::ICoreWebView2AcceleratorKeyPressedEventArgs* aArgs) {
  if (OnAcceleratorKeyPressed) OnAcceleratorKeyPressed(Self(), aController, aArgs);
}

void TWVBrowserEvents::FireGotFocus() {
  if (OnGotFocus) OnGotFocus(Self());
}

void TWVBrowserEvents::FireLostFocus() {
  if (OnLostFocus) OnLostFocus(Self());
}

void TWVBrowserEvents::FireCompositionControllerCompleted() {
  if (OnCompositionControllerCompleted) OnCompositionControllerCompleted(Self());
}

void TWVBrowserEvents::FireCursorChanged() {
  if (OnCursorChanged) OnCursorChanged(Self());
}

void TWVBrowserEvents::FireBrowserProcessExited(webview2::ICoreWebView2Environment* aEnvironment,
                                                webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs) {
  if (OnBrowserProcessExited) OnBrowserProcessExited(Self(), aEnvironment, aArgs);
}

void TWVBrowserEvents::FireRasterizationScaleChanged() {
  if (OnRasterizationScaleChanged) OnRasterizationScaleChanged(Self());
}

void TWVBrowserEvents::FireWebResourceResponseReceived(
    webview2::ICoreWebView2* aWebView, webview2::ICoreWebView2WebResourceResponseReceivedEventArgs* aArgs) {
  if (OnWebResourceResponseReceived) OnWebResourceResponseReceived(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireDOMContentLoaded(webview2::ICoreWebView2* aWebView,
                                            webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs) {
  if (OnDOMContentLoaded) OnDOMContentLoaded(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireWebResourceResponseViewGetContentCompleted(webview2::HRESULT aErrorCode,
                                                                      com::IStream* aContents,
                                                                      std::int32_t aResourceID) {
  if (OnWebResourceResponseViewGetContentCompleted)
    OnWebResourceResponseViewGetContentCompleted(Self(), aErrorCode, aContents, aResourceID);
}

void TWVBrowserEvents::FireGetCookiesCompleted(webview2::HRESULT aResult,
                                               webview2::ICoreWebView2CookieList* aCookieList) {
  if (OnGetCookiesCompleted) OnGetCookiesCompleted(Self(), aResult, aCookieList);
}

void TWVBrowserEvents::FireTrySuspendCompleted(webview2::HRESULT aErrorCode, bool aIsSuccessful) {
  if (OnTrySuspendCompleted) OnTrySuspendCompleted(Self(), aErrorCode, aIsSuccessful);
}

void TWVBrowserEvents::FireFrameCreated(webview2::ICoreWebView2* aWebView,
                                        webview2::ICoreWebView2FrameCreatedEventArgs* aArgs) {
  if (OnFrameCreated) OnFrameCreated(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireDownloadStarting(webview2::ICoreWebView2* aWebView,
                                            webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) {
  if (OnDownloadStarting) OnDownloadStarting(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireClientCertificateRequested(
    webview2::ICoreWebView2* aWebView, webview2::ICoreWebView2ClientCertificateRequestedEventArgs* aArgs) {
  if (OnClientCertificateRequested) OnClientCertificateRequested(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FirePrintToPdfCompleted(webview2::HRESULT aErrorCode, bool aIsSuccessful) {
  if (OnPrintToPdfCompleted) OnPrintToPdfCompleted(Self(), aErrorCode, aIsSuccessful);
}

void TWVBrowserEvents::FireBytesReceivedChanged(webview2::ICoreWebView2DownloadOperation* aDownloadOperation,
                                                std::int32_t aDownloadID) {
  if (OnBytesReceivedChanged) OnBytesReceivedChanged(Self(), aDownloadOperation, aDownloadID);
}

void TWVBrowserEvents::FireEstimatedEndTimeChanged(webview2::ICoreWebView2DownloadOperation* aDownloadOperation,
                                                   std::int32_t aDownloadID) {
  if (OnEstimatedEndTimeChanged) OnEstimatedEndTimeChanged(Self(), aDownloadOperation, aDownloadID);
}

void TWVBrowserEvents::FireDownloadStateChanged(webview2::ICoreWebView2DownloadOperation* aDownloadOperation,
                                                std::int32_t aDownloadID) {
  if (OnDownloadStateChanged) OnDownloadStateChanged(Self(), aDownloadOperation, aDownloadID);
}

void TWVBrowserEvents::FireFrameNameChanged(webview2::ICoreWebView2Frame* aFrame, std::int32_t aFrameID) {
  if (OnFrameNameChanged) OnFrameNameChanged(Self(), aFrame, aFrameID);
}

void TWVBrowserEvents::FireFrameDestroyed(webview2::ICoreWebView2Frame* aFrame, std::int32_t aFrameID) {
  if (OnFrameDestroyed) OnFrameDestroyed(Self(), aFrame, aFrameID);
}

void TWVBrowserEvents::FireCallDevToolsProtocolMethodCompleted(webview2::HRESULT aErrorCode,
                                                               const wvstring& aReturnObjectAsJson,
                                                               std::int32_t aExecutionID) {
  if (OnCallDevToolsProtocolMethodCompleted)
    OnCallDevToolsProtocolMethodCompleted(Self(), aErrorCode, aReturnObjectAsJson, aExecutionID);
}

void TWVBrowserEvents::FireAddScriptToExecuteOnDocumentCreatedCompleted(webview2::HRESULT aErrorCode,
                                                                        const wvstring& aID) {
  if (OnAddScriptToExecuteOnDocumentCreatedCompleted)
    OnAddScriptToExecuteOnDocumentCreatedCompleted(Self(), aErrorCode, aID);
}

void TWVBrowserEvents::FirePrintCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson) {
  if (OnPrintCompleted) OnPrintCompleted(Self(), aErrorCode, aResultObjectAsJson);
}

void TWVBrowserEvents::FireClearCacheCompleted(bool aResult) {
  if (OnClearCacheCompleted) OnClearCacheCompleted(Self(), aResult);
}

void TWVBrowserEvents::FireClearDataForOriginCompleted(bool aResult) {
  if (OnClearDataForOriginCompleted) OnClearDataForOriginCompleted(Self(), aResult);
}

void TWVBrowserEvents::FireOfflineCompleted(bool aResult) {
  if (OnOfflineCompleted) OnOfflineCompleted(Self(), aResult);
}

void TWVBrowserEvents::FireIgnoreCertificateErrorsCompleted(bool aResult) {
  if (OnIgnoreCertificateErrorsCompleted) OnIgnoreCertificateErrorsCompleted(Self(), aResult);
}

void TWVBrowserEvents::FireRefreshIgnoreCacheCompleted(webview2::HRESULT aErrorCode,
                                                       const wvstring& aResultObjectAsJson) {
  if (OnRefreshIgnoreCacheCompleted) OnRefreshIgnoreCacheCompleted(Self(), aErrorCode, aResultObjectAsJson);
}

void TWVBrowserEvents::FireSimulateKeyEventCompleted(bool aResult) {
  if (OnSimulateKeyEventCompleted) OnSimulateKeyEventCompleted(Self(), aResult);
}

void TWVBrowserEvents::FireIsMutedChanged(webview2::ICoreWebView2* aWebView) {
  if (OnIsMutedChanged) OnIsMutedChanged(Self(), aWebView);
}

void TWVBrowserEvents::FireIsDocumentPlayingAudioChanged(webview2::ICoreWebView2* aWebView) {
  if (OnIsDocumentPlayingAudioChanged) OnIsDocumentPlayingAudioChanged(Self(), aWebView);
}

void TWVBrowserEvents::FireIsDefaultDownloadDialogOpenChanged(webview2::ICoreWebView2* aWebView) {
  if (OnIsDefaultDownloadDialogOpenChanged) OnIsDefaultDownloadDialogOpenChanged(Self(), aWebView);
}

void TWVBrowserEvents::FireProcessInfosChanged(webview2::ICoreWebView2Environment* aEnvironment) {
  if (OnProcessInfosChanged) OnProcessInfosChanged(Self(), aEnvironment);
}

void TWVBrowserEvents::FireFrameNavigationStarting2(webview2::ICoreWebView2Frame* aFrame,
                                                    webview2::ICoreWebView2NavigationStartingEventArgs* aArgs,
                                                    std::int32_t aFrameID) {
  if (OnFrameNavigationStarting2) OnFrameNavigationStarting2(Self(), aFrame, aArgs, aFrameID);
}

void TWVBrowserEvents::FireFrameNavigationCompleted2(webview2::ICoreWebView2Frame* aFrame,
                                                     webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs,
                                                     std::int32_t aFrameID) {
  if (OnFrameNavigationCompleted2) OnFrameNavigationCompleted2(Self(), aFrame, aArgs, aFrameID);
}

void TWVBrowserEvents::FireFrameContentLoading(webview2::ICoreWebView2Frame* aFrame,
                                               webview2::ICoreWebView2ContentLoadingEventArgs* aArgs,
                                               std::int32_t aFrameID) {
  if (OnFrameContentLoading) OnFrameContentLoading(Self(), aFrame, aArgs, aFrameID);
}

void TWVBrowserEvents::FireFrameDOMContentLoaded(webview2::ICoreWebView2Frame* aFrame,
                                                 webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs,
                                                 std::int32_t aFrameID) {
  if (OnFrameDOMContentLoaded) OnFrameDOMContentLoaded(Self(), aFrame, aArgs, aFrameID);
}

void TWVBrowserEvents::FireFrameWebMessageReceived(webview2::ICoreWebView2Frame* aFrame,
                                                   webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs,
                                                   std::int32_t aFrameID) {
  if (OnFrameWebMessageReceived) OnFrameWebMessageReceived(Self(), aFrame, aArgs, aFrameID);
}

void TWVBrowserEvents::FireBasicAuthenticationRequested(
    webview2::ICoreWebView2* aWebView, webview2::ICoreWebView2BasicAuthenticationRequestedEventArgs* aArgs) {
  if (OnBasicAuthenticationRequested) OnBasicAuthenticationRequested(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireContextMenuRequested(webview2::ICoreWebView2* aWebView,
                                                webview2::ICoreWebView2ContextMenuRequestedEventArgs* aArgs) {
  if (OnContextMenuRequested) OnContextMenuRequested(Self(), aWebView, aArgs);
}

void TWVBrowserEvents::FireCustomItemSelected(webview2::ICoreWebView2ContextMenuItem* aMenuItem) {
  if (OnCustomItemSelected) OnCustomItemSelected(Self(), aMenuItem);
}

void TWVBrowserEvents::FireStatusBarTextChanged(webview2::ICoreWebView2* aWebView) {
  if (OnStatusBarTextChanged) OnStatusBarTextChanged(Self(), aWebView);
}

void TWVBrowserEvents::FireFramePermissionRequested(webview2::ICoreWebView2Frame* aFrame,
                                                    webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs,
                                                    std::int32_t aFrameID) {
  if (OnFramePermissionRequested) OnFramePermissionRequested(Self(), aFrame, aArgs, aFrameID);
}

void TWVBrowserEvents::FireClearBrowsingDataCompleted(webview2::HRESULT aErrorCode) {
  if (OnClearBrowsingDataCompleted) OnClearBrowsingDataCompleted(Self(), aErrorCode);
}

void TWVBrowserEvents::FireServerCertificateErrorActionsCompleted(webview2::HRESULT aErrorCode) {
  if (OnServerCertificateErrorActionsCompleted) OnServerCertificateErrorActionsCompleted(Self(), aErrorCode);
}

void TWVBrowserEvents::FireServerCertificateErrorDetected(
    webview2::ICoreWebView2* aWebView, webview2::ICoreWebView2ServerCertificateErrorDetectedEventArgs* aArgs) {
  if (OnServerCertificateErrorDetected) OnServerCertificateErrorDetected(Self(), aWebView, aArgs);
}

HRESULT TWVBrowserEvents::HandleCapturePreviewCompleted(HRESULT aErrorCode) {
  FireCapturePreviewCompleted(aErrorCode);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleNavigationStarting(ICoreWebView2* aSender,
                                                   ICoreWebView2NavigationStartingEventArgs* aArgs) {
  // The child-window watch would look here; this runtime makes no such windows.
  FIsNavigating = true;
  FireNavigationStarting(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleNavigationCompleted(ICoreWebView2* aSender,
                                                    ICoreWebView2NavigationCompletedEventArgs* aArgs) {
  FIsNavigating = false;
  FireNavigationCompleted(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleSourceChanged(ICoreWebView2* aSender, ICoreWebView2SourceChangedEventArgs* aArgs) {
  FireSourceChanged(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleHistoryChanged(ICoreWebView2* aSender, IUnknown* aArgs) {
  (void)aSender;
  (void)aArgs;
  FireHistoryChanged();
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleContentLoading(ICoreWebView2* aSender, ICoreWebView2ContentLoadingEventArgs* aArgs) {
  FireContentLoading(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleDocumentTitleChanged(ICoreWebView2* aSender, IUnknown* aArgs) {
  (void)aSender;
  (void)aArgs;
  FireDocumentTitleChanged();
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleNewWindowRequested(ICoreWebView2* aSender,
                                                   ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
  FireNewWindowRequested(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleFrameNavigationStarting(ICoreWebView2* aSender,
                                                        ICoreWebView2NavigationStartingEventArgs* aArgs) {
  FireFrameNavigationStarting(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleFrameNavigationCompleted(ICoreWebView2* aSender,
                                                         ICoreWebView2NavigationCompletedEventArgs* aArgs) {
  FireFrameNavigationCompleted(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleWebResourceRequested(ICoreWebView2* aSender,
                                                     ICoreWebView2WebResourceRequestedEventArgs* aArgs) {
  FireWebResourceRequested(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleScriptDialogOpening(ICoreWebView2* aSender,
                                                    ICoreWebView2ScriptDialogOpeningEventArgs* aArgs) {
  FireScriptDialogOpening(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandlePermissionRequested(ICoreWebView2* aSender,
                                                    ICoreWebView2PermissionRequestedEventArgs* aArgs) {
  FirePermissionRequested(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleProcessFailed(ICoreWebView2* aSender, ICoreWebView2ProcessFailedEventArgs* aArgs) {
  FireProcessFailed(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleWebMessageReceived(ICoreWebView2* aSender,
                                                   ICoreWebView2WebMessageReceivedEventArgs* aArgs) {
  FireWebMessageReceived(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleContainsFullScreenElementChanged(ICoreWebView2* aSender, IUnknown* aArgs) {
  (void)aSender;
  (void)aArgs;
  FireContainsFullScreenElementChanged();
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleWindowCloseRequested(ICoreWebView2* aSender, IUnknown* aArgs) {
  (void)aSender;
  (void)aArgs;
  FireWindowCloseRequested();
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleZoomFactorChanged(ICoreWebView2Controller* aSender, IUnknown* aArgs) {
  (void)aSender;
  (void)aArgs;
  FireZoomFactorChanged();
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleMoveFocusRequested(ICoreWebView2Controller* aSender,
                                                   ICoreWebView2MoveFocusRequestedEventArgs* aArgs) {
  FireMoveFocusRequested(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleAcceleratorKeyPressed(ICoreWebView2Controller* aSender,
                                                      ICoreWebView2AcceleratorKeyPressedEventArgs* aArgs) {
  FireAcceleratorKeyPressed(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleGotFocus(ICoreWebView2Controller* aSender, IUnknown* aArgs) {
  (void)aSender;
  (void)aArgs;
  FireGotFocus();
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleLostFocus(ICoreWebView2Controller* aSender, IUnknown* aArgs) {
  (void)aSender;
  (void)aArgs;
  FireLostFocus();
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleDevToolsProtocolEventReceived(
    ICoreWebView2* aSender, ICoreWebView2DevToolsProtocolEventReceivedEventArgs* aArgs, const wvstring& aEventName,
    std::int32_t aEventID) {
  FireDevToolsProtocolEventReceived(aSender, aArgs, aEventName, aEventID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleCursorChanged(ICoreWebView2CompositionController* aSender, IUnknown* aArgs) {
  (void)aSender;
  (void)aArgs;
  FireCursorChanged();
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleBrowserProcessExited(ICoreWebView2Environment* aSender,
                                                     ICoreWebView2BrowserProcessExitedEventArgs* aArgs) {
  FireBrowserProcessExited(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleRasterizationScaleChanged(ICoreWebView2Controller* aSender, IUnknown* aArgs) {
  (void)aSender;
  (void)aArgs;
  FireRasterizationScaleChanged();
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleWebResourceResponseReceived(ICoreWebView2* aSender,
                                                            ICoreWebView2WebResourceResponseReceivedEventArgs* aArgs) {
  FireWebResourceResponseReceived(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleDOMContentLoaded(ICoreWebView2* aSender,
                                                 ICoreWebView2DOMContentLoadedEventArgs* aArgs) {
  FireDOMContentLoaded(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleWebResourceResponseViewGetContentCompleted(HRESULT aErrorCode, com::IStream* aContent) {
  FireWebResourceResponseViewGetContentCompleted(aErrorCode, aContent, kNoID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleGetCookiesCompleted(HRESULT aErrorCode, ICoreWebView2CookieList* aCookieList) {
  FireGetCookiesCompleted(aErrorCode, aCookieList);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleTrySuspendCompleted(HRESULT aErrorCode, BOOL aIsSuccessful) {
  FireTrySuspendCompleted(aErrorCode, aIsSuccessful != 0);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleFrameCreated(ICoreWebView2* aSender, ICoreWebView2FrameCreatedEventArgs* aArgs) {
  FireFrameCreated(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleDownloadStarting(ICoreWebView2* aSender,
                                                 ICoreWebView2DownloadStartingEventArgs* aArgs) {
  FireDownloadStarting(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleClientCertificateRequested(ICoreWebView2* aSender,
                                                           ICoreWebView2ClientCertificateRequestedEventArgs* aArgs) {
  FireClientCertificateRequested(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandlePrintToPdfCompleted(HRESULT aErrorCode, BOOL aIsSuccessful) {
  FirePrintToPdfCompleted(aErrorCode, aIsSuccessful != 0);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleBytesReceivedChanged(ICoreWebView2DownloadOperation* aSender, IUnknown* aArgs,
                                                     std::int32_t aDownloadID) {
  (void)aArgs;
  FireBytesReceivedChanged(aSender, aDownloadID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleEstimatedEndTimeChanged(ICoreWebView2DownloadOperation* aSender, IUnknown* aArgs,
                                                        std::int32_t aDownloadID) {
  (void)aArgs;
  FireEstimatedEndTimeChanged(aSender, aDownloadID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleDownloadStateChanged(ICoreWebView2DownloadOperation* aSender, IUnknown* aArgs,
                                                     std::int32_t aDownloadID) {
  (void)aArgs;
  FireDownloadStateChanged(aSender, aDownloadID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleFrameNameChanged(ICoreWebView2Frame* aSender, IUnknown* aArgs) {
  (void)aArgs;
  FireFrameNameChanged(aSender, kNoID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleFrameDestroyed(ICoreWebView2Frame* aSender, IUnknown* aArgs) {
  (void)aArgs;
  FireFrameDestroyed(aSender, kNoID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleAddScriptToExecuteOnDocumentCreatedCompleted(HRESULT aErrorCode, LPCWSTR aID) {
  FireAddScriptToExecuteOnDocumentCreatedCompleted(aErrorCode, CopiedText(aID));
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleIsMutedChanged(ICoreWebView2* aSender, IUnknown* aArgs) {
  (void)aArgs;
  FireIsMutedChanged(aSender);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleIsDocumentPlayingAudioChanged(ICoreWebView2* aSender, IUnknown* aArgs) {
  (void)aArgs;
  FireIsDocumentPlayingAudioChanged(aSender);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleIsDefaultDownloadDialogOpenChanged(ICoreWebView2* aSender, IUnknown* aArgs) {
  (void)aArgs;
  FireIsDefaultDownloadDialogOpenChanged(aSender);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleProcessInfosChanged(ICoreWebView2Environment* aSender, IUnknown* aArgs) {
  (void)aArgs;
  FireProcessInfosChanged(aSender);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleFrameNavigationStarting2(ICoreWebView2Frame* aSender,
                                                         ICoreWebView2NavigationStartingEventArgs* aArgs) {
  FireFrameNavigationStarting2(aSender, aArgs, kNoID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleFrameNavigationCompleted2(ICoreWebView2Frame* aSender,
                                                          ICoreWebView2NavigationCompletedEventArgs* aArgs) {
  FireFrameNavigationCompleted2(aSender, aArgs, kNoID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleFrameContentLoading(ICoreWebView2Frame* aSender,
                                                    ICoreWebView2ContentLoadingEventArgs* aArgs) {
  FireFrameContentLoading(aSender, aArgs, kNoID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleFrameDOMContentLoaded(ICoreWebView2Frame* aSender,
                                                      ICoreWebView2DOMContentLoadedEventArgs* aArgs) {
  FireFrameDOMContentLoaded(aSender, aArgs, kNoID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleFrameWebMessageReceived(ICoreWebView2Frame* aSender,
                                                        ICoreWebView2WebMessageReceivedEventArgs* aArgs) {
  FireFrameWebMessageReceived(aSender, aArgs, kNoID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleBasicAuthenticationRequested(
    ICoreWebView2* aSender, ICoreWebView2BasicAuthenticationRequestedEventArgs* aArgs) {
  FireBasicAuthenticationRequested(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleContextMenuRequested(ICoreWebView2* aSender,
                                                     ICoreWebView2ContextMenuRequestedEventArgs* aArgs) {
  // The entries of the menu before are gone: their handler must not reach us.
  DestroyMenuItemHandler();
  FireContextMenuRequested(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleCustomItemSelected(ICoreWebView2ContextMenuItem* aSender, IUnknown* aArgs) {
  (void)aArgs;
  FireCustomItemSelected(aSender);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleStatusBarTextChanged(ICoreWebView2* aSender, IUnknown* aArgs) {
  (void)aArgs;
  FireStatusBarTextChanged(aSender);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleFramePermissionRequested(ICoreWebView2Frame* aSender,
                                                         ICoreWebView2PermissionRequestedEventArgs* aArgs) {
  FireFramePermissionRequested(aSender, aArgs, kNoID);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleClearBrowsingDataCompleted(HRESULT aErrorCode) {
  FireClearBrowsingDataCompleted(aErrorCode);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleServerCertificateErrorActionsCompleted(HRESULT aErrorCode) {
  FireServerCertificateErrorActionsCompleted(aErrorCode);
  return com::S_OK;
}

HRESULT TWVBrowserEvents::HandleServerCertificateErrorDetected(
    ICoreWebView2* aSender, ICoreWebView2ServerCertificateErrorDetectedEventArgs* aArgs) {
  FireServerCertificateErrorDetected(aSender, aArgs);
  return com::S_OK;
}
