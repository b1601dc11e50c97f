// The delegates of finished asynchronous calls, of the context menu's custom items
// and of a download operation's events.
#include "webview2/uWVCoreWebView2Delegates.h"

using namespace webview2;

#define QUILL_WV_TO_BROWSER(Class, Call) ToBrowser(#Class, [&](IWVBrowserEvents& aEvents) { return aEvents.Call; })

HRESULT TCoreWebView2CapturePreviewCompletedHandler::Invoke(HRESULT aErrorCode) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2CapturePreviewCompletedHandler, HandleCapturePreviewCompleted(aErrorCode));
}

HRESULT TCoreWebView2GetCookiesCompletedHandler::Invoke(HRESULT aErrorCode, ICoreWebView2CookieList* aResult) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2GetCookiesCompletedHandler, HandleGetCookiesCompleted(aErrorCode, aResult));
}

HRESULT TCoreWebView2TrySuspendCompletedHandler::Invoke(HRESULT aErrorCode, BOOL aResult) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2TrySuspendCompletedHandler, HandleTrySuspendCompleted(aErrorCode, aResult));
}

HRESULT TCoreWebView2PrintToPdfCompletedHandler::Invoke(HRESULT aErrorCode, BOOL aResult) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2PrintToPdfCompletedHandler, HandlePrintToPdfCompleted(aErrorCode, aResult));
}

HRESULT TCoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler::Invoke(HRESULT aErrorCode, LPCWSTR aResult) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler,
                             HandleAddScriptToExecuteOnDocumentCreatedCompleted(aErrorCode, aResult));
}

HRESULT TCoreWebView2ClearBrowsingDataCompletedHandler::Invoke(HRESULT aErrorCode) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2ClearBrowsingDataCompletedHandler,
                             HandleClearBrowsingDataCompleted(aErrorCode));
}

HRESULT TCoreWebView2ClearServerCertificateErrorActionsCompletedHandler::Invoke(HRESULT aErrorCode) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2ClearServerCertificateErrorActionsCompletedHandler,
                             HandleServerCertificateErrorActionsCompleted(aErrorCode));
}

HRESULT TCoreWebView2CustomItemSelectedEventHandler::Invoke(ICoreWebView2ContextMenuItem* aSender, IUnknown* aArgs) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2CustomItemSelectedEventHandler, HandleCustomItemSelected(aSender, aArgs));
}

// The runtime's error code and result, then the call's execution id.
HRESULT TCoreWebView2ExecuteScriptCompletedHandler::Invoke(HRESULT aErrorCode, LPCWSTR aResult) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2ExecuteScriptCompletedHandler,
                             HandleExecuteScriptCompleted(aErrorCode, aResult, FID));
}

HRESULT TCoreWebView2CallDevToolsProtocolMethodCompletedHandler::Invoke(HRESULT aErrorCode, LPCWSTR aResult) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2CallDevToolsProtocolMethodCompletedHandler,
                             HandleCallDevToolsProtocolMethodCompleted(aErrorCode, aResult, FID));
}

// The download's sender and arguments, then its id.
#define QUILL_WV_DOWNLOAD_INVOKE(Class, Method)                                    \
  HRESULT Class::Invoke(ICoreWebView2DownloadOperation* aSender, IUnknown* aArgs) { \
    return QUILL_WV_TO_BROWSER(Class, Method(aSender, aArgs, FDownloadID));        \
  }
QUILL_WV_DOWNLOAD_INVOKE(TCoreWebView2BytesReceivedChangedEventHandler, HandleBytesReceivedChanged)
QUILL_WV_DOWNLOAD_INVOKE(TCoreWebView2EstimatedEndTimeChangedEventHandler, HandleEstimatedEndTimeChanged)
QUILL_WV_DOWNLOAD_INVOKE(TCoreWebView2StateChangedEventHandler, HandleDownloadStateChanged)
