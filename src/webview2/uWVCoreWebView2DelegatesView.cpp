// The delegates of the core web view's events.
#include "webview2/uWVCoreWebView2Delegates.h"

using namespace webview2;

#define QUILL_WV_TO_BROWSER(Class, Call) ToBrowser(#Class, [&](IWVBrowserEvents& aEvents) { return aEvents.Call; })

// Sender and arguments, unchanged.
#define QUILL_WV_VIEW_INVOKE(Class, Args, Method)                                  \
  HRESULT Class::Invoke(ICoreWebView2* aSender, Args* aArgs) {                    \
    return QUILL_WV_TO_BROWSER(Class, Method(aSender, aArgs));                    \
  }
QUILL_WV_VIEW_INVOKE(TCoreWebView2ContainsFullScreenElementChangedEventHandler,
                     IUnknown, HandleContainsFullScreenElementChanged)
QUILL_WV_VIEW_INVOKE(TCoreWebView2ContentLoadingEventHandler,
                     ICoreWebView2ContentLoadingEventArgs, HandleContentLoading)
QUILL_WV_VIEW_INVOKE(TCoreWebView2DocumentTitleChangedEventHandler, IUnknown, HandleDocumentTitleChanged)
QUILL_WV_VIEW_INVOKE(TCoreWebView2FrameNavigationCompletedEventHandler,
                     ICoreWebView2NavigationCompletedEventArgs, HandleFrameNavigationCompleted)
QUILL_WV_VIEW_INVOKE(TCoreWebView2FrameNavigationStartingEventHandler,
                     ICoreWebView2NavigationStartingEventArgs, HandleFrameNavigationStarting)
QUILL_WV_VIEW_INVOKE(TCoreWebView2HistoryChangedEventHandler, IUnknown, HandleHistoryChanged)
QUILL_WV_VIEW_INVOKE(TCoreWebView2NavigationCompletedEventHandler,
                     ICoreWebView2NavigationCompletedEventArgs, HandleNavigationCompleted)
QUILL_WV_VIEW_INVOKE(TCoreWebView2NavigationStartingEventHandler,
                     ICoreWebView2NavigationStartingEventArgs, HandleNavigationStarting)
QUILL_WV_VIEW_INVOKE(TCoreWebView2NewWindowRequestedEventHandler,
                     ICoreWebView2NewWindowRequestedEventArgs, HandleNewWindowRequested)
QUILL_WV_VIEW_INVOKE(TCoreWebView2PermissionRequestedEventHandler,
                     ICoreWebView2PermissionRequestedEventArgs, HandlePermissionRequested)
QUILL_WV_VIEW_INVOKE(TCoreWebView2ProcessFailedEventHandler, ICoreWebView2ProcessFailedEventArgs, HandleProcessFailed)
QUILL_WV_VIEW_INVOKE(TCoreWebView2ScriptDialogOpeningEventHandler,
                     ICoreWebView2ScriptDialogOpeningEventArgs, HandleScriptDialogOpening)
QUILL_WV_VIEW_INVOKE(TCoreWebView2SourceChangedEventHandler, ICoreWebView2SourceChangedEventArgs, HandleSourceChanged)
QUILL_WV_VIEW_INVOKE(TCoreWebView2WebMessageReceivedEventHandler,
                     ICoreWebView2WebMessageReceivedEventArgs, HandleWebMessageReceived)
QUILL_WV_VIEW_INVOKE(TCoreWebView2WebResourceRequestedEventHandler,
                     ICoreWebView2WebResourceRequestedEventArgs, HandleWebResourceRequested)
QUILL_WV_VIEW_INVOKE(TCoreWebView2WindowCloseRequestedEventHandler, IUnknown, HandleWindowCloseRequested)
QUILL_WV_VIEW_INVOKE(TCoreWebView2WebResourceResponseReceivedEventHandler,
                     ICoreWebView2WebResourceResponseReceivedEventArgs, HandleWebResourceResponseReceived)
QUILL_WV_VIEW_INVOKE(TCoreWebView2DOMContentLoadedEventHandler,
                     ICoreWebView2DOMContentLoadedEventArgs, HandleDOMContentLoaded)
QUILL_WV_VIEW_INVOKE(TCoreWebView2FrameCreatedEventHandler, ICoreWebView2FrameCreatedEventArgs, HandleFrameCreated)
QUILL_WV_VIEW_INVOKE(TCoreWebView2DownloadStartingEventHandler,
                     ICoreWebView2DownloadStartingEventArgs, HandleDownloadStarting)
QUILL_WV_VIEW_INVOKE(TCoreWebView2ClientCertificateRequestedEventHandler,
                     ICoreWebView2ClientCertificateRequestedEventArgs, HandleClientCertificateRequested)
QUILL_WV_VIEW_INVOKE(TCoreWebView2IsMutedChangedEventHandler, IUnknown, HandleIsMutedChanged)
QUILL_WV_VIEW_INVOKE(TCoreWebView2IsDocumentPlayingAudioChangedEventHandler,
                     IUnknown, HandleIsDocumentPlayingAudioChanged)
QUILL_WV_VIEW_INVOKE(TCoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler,
                     IUnknown, HandleIsDefaultDownloadDialogOpenChanged)
QUILL_WV_VIEW_INVOKE(TCoreWebView2BasicAuthenticationRequestedEventHandler,
                     ICoreWebView2BasicAuthenticationRequestedEventArgs, HandleBasicAuthenticationRequested)
QUILL_WV_VIEW_INVOKE(TCoreWebView2ContextMenuRequestedEventHandler,
                     ICoreWebView2ContextMenuRequestedEventArgs, HandleContextMenuRequested)
QUILL_WV_VIEW_INVOKE(TCoreWebView2StatusBarTextChangedEventHandler, IUnknown, HandleStatusBarTextChanged)
QUILL_WV_VIEW_INVOKE(TCoreWebView2ServerCertificateErrorDetectedEventHandler,
                     ICoreWebView2ServerCertificateErrorDetectedEventArgs, HandleServerCertificateErrorDetected)

// Then the event's name and the subscriber's id.
HRESULT TCoreWebView2DevToolsProtocolEventReceivedEventHandler::Invoke(
    ICoreWebView2* aSender, ICoreWebView2DevToolsProtocolEventReceivedEventArgs* aArgs) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2DevToolsProtocolEventReceivedEventHandler,
                             HandleDevToolsProtocolEventReceived(aSender, aArgs, FEventName, FEventID));
}
