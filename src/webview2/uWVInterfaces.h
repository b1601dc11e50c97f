#pragma once
// The two callback interfaces through which the runtime's events and completions
// reach the binding: the delegates hold one of them (weakly) and call one method.
// The loader implements IWVLoaderEvents, the browser component IWVBrowserEvents.
// Every method gets the runtime's arguments unchanged, then what the calling
// delegate keeps (an execution id, a DevTools event name and id, a download id),
// and answers S_OK; the order of the methods is fixed.
#include <cstdint>

#include "platform/runtimes/webview2/api/uWebView2.h"
#include "webview2/uWVTypes.h"

namespace webview2 {
// A frame of a page; its events reach the component without a delegate of ours.
class ICoreWebView2Frame;
}  // namespace webview2

class IWVLoaderEvents {
 public:
  virtual webview2::HRESULT HandleEnvironmentCompleted(webview2::HRESULT aErrorCode,
      webview2::ICoreWebView2Environment* aEnvironment) = 0;
  virtual webview2::HRESULT HandleNewBrowserVersionAvailable(webview2::ICoreWebView2Environment* aSender,
      webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleBrowserProcessExited(webview2::ICoreWebView2Environment* aSender,
      webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleProcessInfosChanged(webview2::ICoreWebView2Environment* aSender,
      webview2::IUnknown* aArgs) = 0;

 protected:
  ~IWVLoaderEvents() = default;
};

class IWVBrowserEvents {
 public:
  virtual webview2::HRESULT HandleEnvironmentCompleted(webview2::HRESULT aErrorCode,
      webview2::ICoreWebView2Environment* aEnvironment) = 0;
  virtual webview2::HRESULT HandleControllerCompleted(webview2::HRESULT aErrorCode,
      webview2::ICoreWebView2Controller* aController) = 0;
  virtual webview2::HRESULT HandleExecuteScriptCompleted(webview2::HRESULT aErrorCode,
      webview2::LPCWSTR aResultObjectAsJson, std::int32_t aExecutionID) = 0;
  virtual webview2::HRESULT HandleCapturePreviewCompleted(webview2::HRESULT aErrorCode) = 0;
  virtual webview2::HRESULT HandleNavigationStarting(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleNavigationCompleted(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleSourceChanged(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2SourceChangedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleHistoryChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleContentLoading(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ContentLoadingEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleDocumentTitleChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleNewWindowRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleFrameNavigationStarting(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleFrameNavigationCompleted(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleWebResourceRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleScriptDialogOpening(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ScriptDialogOpeningEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandlePermissionRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleProcessFailed(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ProcessFailedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleWebMessageReceived(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleContainsFullScreenElementChanged(webview2::ICoreWebView2* aSender,
      webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleWindowCloseRequested(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleZoomFactorChanged(webview2::ICoreWebView2Controller* aSender,
      webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleMoveFocusRequested(webview2::ICoreWebView2Controller* aSender,
      webview2::ICoreWebView2MoveFocusRequestedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleAcceleratorKeyPressed(webview2::ICoreWebView2Controller* aSender,
      webview2::ICoreWebView2AcceleratorKeyPressedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleGotFocus(webview2::ICoreWebView2Controller* aSender, webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleLostFocus(webview2::ICoreWebView2Controller* aSender, webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleDevToolsProtocolEventReceived(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2DevToolsProtocolEventReceivedEventArgs* aArgs, const wvstring& aEventName,
      std::int32_t aEventID) = 0;
  virtual webview2::HRESULT HandleCompositionControllerCompleted(webview2::HRESULT aErrorCode,
      webview2::ICoreWebView2CompositionController* aCompositionController) = 0;
  virtual webview2::HRESULT HandleCursorChanged(webview2::ICoreWebView2CompositionController* aSender,
      webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleBrowserProcessExited(webview2::ICoreWebView2Environment* aSender,
      webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleRasterizationScaleChanged(webview2::ICoreWebView2Controller* aSender,
      webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleWebResourceResponseReceived(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2WebResourceResponseReceivedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleDOMContentLoaded(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleWebResourceResponseViewGetContentCompleted(webview2::HRESULT aErrorCode,
      com::IStream* aContent) = 0;
  virtual webview2::HRESULT HandleGetCookiesCompleted(webview2::HRESULT aErrorCode,
      webview2::ICoreWebView2CookieList* aCookieList) = 0;
  virtual webview2::HRESULT HandleTrySuspendCompleted(webview2::HRESULT aErrorCode, webview2::BOOL aIsSuccessful) = 0;
  virtual webview2::HRESULT HandleFrameCreated(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2FrameCreatedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleDownloadStarting(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleClientCertificateRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ClientCertificateRequestedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandlePrintToPdfCompleted(webview2::HRESULT aErrorCode, webview2::BOOL aIsSuccessful) = 0;
  virtual webview2::HRESULT HandleBytesReceivedChanged(webview2::ICoreWebView2DownloadOperation* aSender,
      webview2::IUnknown* aArgs, std::int32_t aDownloadID) = 0;
  virtual webview2::HRESULT HandleEstimatedEndTimeChanged(webview2::ICoreWebView2DownloadOperation* aSender,
      webview2::IUnknown* aArgs, std::int32_t aDownloadID) = 0;
  virtual webview2::HRESULT HandleDownloadStateChanged(webview2::ICoreWebView2DownloadOperation* aSender,
      webview2::IUnknown* aArgs, std::int32_t aDownloadID) = 0;
  virtual webview2::HRESULT HandleFrameNameChanged(webview2::ICoreWebView2Frame* aSender,
      webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleFrameDestroyed(webview2::ICoreWebView2Frame* aSender, webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleCallDevToolsProtocolMethodCompleted(webview2::HRESULT aErrorCode,
      webview2::LPCWSTR aReturnObjectAsJson, std::int32_t aExecutionID) = 0;
  virtual webview2::HRESULT HandleAddScriptToExecuteOnDocumentCreatedCompleted(webview2::HRESULT aErrorCode,
      webview2::LPCWSTR aID) = 0;
  virtual webview2::HRESULT HandleIsMutedChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleIsDocumentPlayingAudioChanged(webview2::ICoreWebView2* aSender,
      webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleIsDefaultDownloadDialogOpenChanged(webview2::ICoreWebView2* aSender,
      webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleProcessInfosChanged(webview2::ICoreWebView2Environment* aSender,
      webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleFrameNavigationStarting2(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleFrameNavigationCompleted2(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleFrameContentLoading(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2ContentLoadingEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleFrameDOMContentLoaded(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleFrameWebMessageReceived(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleBasicAuthenticationRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2BasicAuthenticationRequestedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleContextMenuRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ContextMenuRequestedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleCustomItemSelected(webview2::ICoreWebView2ContextMenuItem* aSender,
      webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleStatusBarTextChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) = 0;
  virtual webview2::HRESULT HandleFramePermissionRequested(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs) = 0;
  virtual webview2::HRESULT HandleClearBrowsingDataCompleted(webview2::HRESULT aErrorCode) = 0;
  virtual webview2::HRESULT HandleServerCertificateErrorActionsCompleted(webview2::HRESULT aErrorCode) = 0;
  virtual webview2::HRESULT HandleServerCertificateErrorDetected(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ServerCertificateErrorDetectedEventArgs* aArgs) = 0;

 protected:
  ~IWVBrowserEvents() = default;
};
