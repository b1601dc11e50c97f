#pragma once
// The event types of the loader and the browser component: one assignable callable
// per event, the component (or the loader) itself first, then the event's values.
// The runtime's objects come as the runtime handed them in, valid during the call.
#include <cstdint>
#include <functional>

#include "platform/runtimes/webview2/api/uWebView2.h"
#include "webview2/uWVTypes.h"

class TWVBrowserBase;
class TWVLoader;

namespace webview2 {
// A page's frame; only passed on.
class ICoreWebView2Frame;
}  // namespace webview2

// The loader's callbacks.
using TLoaderNotifyEvent = std::function<void(TWVLoader& Sender)>;
using TLoaderNewBrowserVersionAvailableEvent =
    std::function<void(TWVLoader& Sender, webview2::ICoreWebView2Environment* aEnvironment)>;
using TLoaderBrowserProcessExitedEvent =
    std::function<void(TWVLoader& Sender, webview2::ICoreWebView2Environment* aEnvironment,
                       webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs)>;
using TLoaderProcessInfosChangedEvent =
    std::function<void(TWVLoader& Sender, webview2::ICoreWebView2Environment* aEnvironment)>;

// The browser component's events.
template <class... TArgs>
using TWVBrowserEvent = std::function<void(TWVBrowserBase& Sender, TArgs...)>;
// An event with no values but its sender.
using TWVNotifyEvent = TWVBrowserEvent<>;
using TOnInitializationErrorEvent = TWVBrowserEvent<webview2::HRESULT, const wvstring&>;
using TOnExecuteScriptCompletedEvent = TWVBrowserEvent<webview2::HRESULT, const wvstring&, std::int32_t>;
using TOnCapturePreviewCompletedEvent = TWVBrowserEvent<webview2::HRESULT>;
using TOnNavigationStartingEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2NavigationStartingEventArgs*>;
using TOnNavigationCompletedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2NavigationCompletedEventArgs*>;
using TOnSourceChangedEvent = TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2SourceChangedEventArgs*>;
using TOnContentLoadingEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2ContentLoadingEventArgs*>;
using TOnNewWindowRequestedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2NewWindowRequestedEventArgs*>;
using TOnWebResourceRequestedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2WebResourceRequestedEventArgs*>;
using TOnScriptDialogOpeningEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2ScriptDialogOpeningEventArgs*>;
using TOnPermissionRequestedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2PermissionRequestedEventArgs*>;
using TOnProcessFailedEvent = TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2ProcessFailedEventArgs*>;
using TOnWebMessageReceivedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2WebMessageReceivedEventArgs*>;
using TOnDevToolsProtocolEventReceivedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2DevToolsProtocolEventReceivedEventArgs*,
                    const wvstring&, std::int32_t>;
using TOnMoveFocusRequestedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2Controller*, webview2::ICoreWebView2MoveFocusRequestedEventArgs*>;
using TOnAcceleratorKeyPressedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2Controller*, webview2::ICoreWebView2AcceleratorKeyPressedEventArgs*>;
using TOnBrowserProcessExitedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2Environment*, webview2::ICoreWebView2BrowserProcessExitedEventArgs*>;
using TOnWebResourceResponseReceivedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2WebResourceResponseReceivedEventArgs*>;
using TOnDOMContentLoadedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2DOMContentLoadedEventArgs*>;
using TOnWebResourceResponseViewGetContentCompletedEvent =
    TWVBrowserEvent<webview2::HRESULT, com::IStream*, std::int32_t>;
using TOnGetCookiesCompletedEvent = TWVBrowserEvent<webview2::HRESULT, webview2::ICoreWebView2CookieList*>;
using TOnTrySuspendCompletedEvent = TWVBrowserEvent<webview2::HRESULT, bool>;
using TOnFrameCreatedEvent = TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2FrameCreatedEventArgs*>;
using TOnDownloadStartingEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2DownloadStartingEventArgs*>;
using TOnClientCertificateRequestedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2ClientCertificateRequestedEventArgs*>;
using TOnPrintToPdfCompletedEvent = TWVBrowserEvent<webview2::HRESULT, bool>;
using TOnBytesReceivedChangedEvent = TWVBrowserEvent<webview2::ICoreWebView2DownloadOperation*, std::int32_t>;
using TOnEstimatedEndTimeChangedEvent = TWVBrowserEvent<webview2::ICoreWebView2DownloadOperation*, std::int32_t>;
using TOnDownloadStateChangedEvent = TWVBrowserEvent<webview2::ICoreWebView2DownloadOperation*, std::int32_t>;
using TOnFrameNameChangedEvent = TWVBrowserEvent<webview2::ICoreWebView2Frame*, std::int32_t>;
using TOnFrameDestroyedEvent = TWVBrowserEvent<webview2::ICoreWebView2Frame*, std::int32_t>;
using TOnCallDevToolsProtocolMethodCompletedEvent = TWVBrowserEvent<webview2::HRESULT, const wvstring&, std::int32_t>;
using TOnAddScriptToExecuteOnDocumentCreatedCompletedEvent = TWVBrowserEvent<webview2::HRESULT, const wvstring&>;
using TOnPrintCompletedEvent = TWVBrowserEvent<webview2::HRESULT, const wvstring&>;
using TOnRetrieveHTMLCompletedEvent = TWVBrowserEvent<bool, const wvstring&>;
using TOnRetrieveTextCompletedEvent = TWVBrowserEvent<bool, const wvstring&>;
using TOnRetrieveMHTMLCompletedEvent = TWVBrowserEvent<bool, const wvstring&>;
using TOnClearCacheCompletedEvent = TWVBrowserEvent<bool>;
using TOnClearDataForOriginCompletedEvent = TWVBrowserEvent<bool>;
using TOnOfflineCompletedEvent = TWVBrowserEvent<bool>;
using TOnIgnoreCertificateErrorsCompletedEvent = TWVBrowserEvent<bool>;
using TOnRefreshIgnoreCacheCompletedEvent = TWVBrowserEvent<webview2::HRESULT, const wvstring&>;
using TOnSimulateKeyEventCompletedEvent = TWVBrowserEvent<bool>;
using TOnIsMutedChangedEvent = TWVBrowserEvent<webview2::ICoreWebView2*>;
using TOnIsDocumentPlayingAudioChangedEvent = TWVBrowserEvent<webview2::ICoreWebView2*>;
using TOnIsDefaultDownloadDialogOpenChangedEvent = TWVBrowserEvent<webview2::ICoreWebView2*>;
using TOnProcessInfosChangedEvent = TWVBrowserEvent<webview2::ICoreWebView2Environment*>;
using TOnFrameNavigationStartingEvent =
    TWVBrowserEvent<webview2::ICoreWebView2Frame*, webview2::ICoreWebView2NavigationStartingEventArgs*, std::int32_t>;
using TOnFrameNavigationCompletedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2Frame*, webview2::ICoreWebView2NavigationCompletedEventArgs*, std::int32_t>;
using TOnFrameContentLoadingEvent =
    TWVBrowserEvent<webview2::ICoreWebView2Frame*, webview2::ICoreWebView2ContentLoadingEventArgs*, std::int32_t>;
using TOnFrameDOMContentLoadedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2Frame*, webview2::ICoreWebView2DOMContentLoadedEventArgs*, std::int32_t>;
using TOnFrameWebMessageReceivedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2Frame*, webview2::ICoreWebView2WebMessageReceivedEventArgs*, std::int32_t>;
using TOnBasicAuthenticationRequestedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2BasicAuthenticationRequestedEventArgs*>;
using TOnContextMenuRequestedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2ContextMenuRequestedEventArgs*>;
using TOnCustomItemSelectedEvent = TWVBrowserEvent<webview2::ICoreWebView2ContextMenuItem*>;
using TOnStatusBarTextChangedEvent = TWVBrowserEvent<webview2::ICoreWebView2*>;
using TOnFramePermissionRequestedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2Frame*, webview2::ICoreWebView2PermissionRequestedEventArgs*, std::int32_t>;
using TOnClearBrowsingDataCompletedEvent = TWVBrowserEvent<webview2::HRESULT>;
using TOnServerCertificateErrorActionsCompletedEvent = TWVBrowserEvent<webview2::HRESULT>;
using TOnServerCertificateErrorDetectedEvent =
    TWVBrowserEvent<webview2::ICoreWebView2*, webview2::ICoreWebView2ServerCertificateErrorDetectedEventArgs*>;
