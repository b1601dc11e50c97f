/*
 * Declares the binary contract through which the WebView2 runtime reports page activity: pure
 * virtual COM interfaces with no code of their own. Control runs from the runtime into a handler
 * the application supplies, which receives the sender and an arguments object and reads what it
 * needs through that object's getters. Asynchronous calls come back the same way, with an HRESULT
 * ahead of any result. The order of the virtual methods fixes their vtable slots, so moving,
 * dropping or inserting one makes callers reach the wrong function. The interface numbers 57 to
 * 100 are each used once here and must stay with their types.
 */
#pragma once
// What the core web view raises and completes: the handlers of its 28 events (the
// frame navigation events share the page's handlers) and of its asynchronous calls,
// the arguments of a navigation's start and end, and the DevTools event receiver.
// Arguments whose members nothing reads are the base interface only.
#include "platform/runtimes/webview2/api/uWebView2EventArgs.h"
#include "platform/runtimes/webview2/api/uWebView2Handler.h"
#include "platform/runtimes/webview2/api/uWebView2Later.h"
#include "platform/runtimes/webview2/api/uWebView2PageEventArgs.h"

namespace webview2 {

using COREWEBVIEW2_WEB_ERROR_STATUS = std::int32_t;
// The status type is a plain integer and the names cover part of its range (1 to 4 and 6 to 11
// have none here), so a switch over it needs a default branch. Zero means an unknown error, not
// success.
inline constexpr COREWEBVIEW2_WEB_ERROR_STATUS COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN = 0;
inline constexpr COREWEBVIEW2_WEB_ERROR_STATUS COREWEBVIEW2_WEB_ERROR_STATUS_CERTIFICATE_IS_INVALID = 5;
inline constexpr COREWEBVIEW2_WEB_ERROR_STATUS COREWEBVIEW2_WEB_ERROR_STATUS_CANNOT_CONNECT = 12;
inline constexpr COREWEBVIEW2_WEB_ERROR_STATUS COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED = 13;
inline constexpr COREWEBVIEW2_WEB_ERROR_STATUS COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED = 14;
inline constexpr COREWEBVIEW2_WEB_ERROR_STATUS COREWEBVIEW2_WEB_ERROR_STATUS_REDIRECT_FAILED = 15;
inline constexpr COREWEBVIEW2_WEB_ERROR_STATUS COREWEBVIEW2_WEB_ERROR_STATUS_UNEXPECTED_ERROR = 16;

// Declared so that get_RequestHeaders has a type to return. Through this type a holder can use the
// IUnknown methods alone: keep, release or query the object.
class ICoreWebView2HttpRequestHeaders : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(67);

 protected:
  // Protected and not virtual in these interfaces: a delete through an interface pointer does not
  // compile, since lifetime belongs to AddRef and Release, and no destructor entry is added to the
  // vtable, which would shift the methods after it.
  ~ICoreWebView2HttpRequestHeaders() = default;
};

// IUnknown takes slots 0 to 2, so get_Uri is slot 3, put_Cancel slot 8 and get_NavigationId slot
// 9. A getter that nobody calls still has to be declared to hold its place.
class ICoreWebView2NavigationStartingEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(60);
  // The text is allocated for the caller, who frees it with CoTaskMemFree.
  virtual HRESULT get_Uri(LPWSTR* aUri) = 0;
  virtual HRESULT get_IsUserInitiated(BOOL* aIsUserInitiated) = 0;
  virtual HRESULT get_IsRedirected(BOOL* aIsRedirected) = 0;
  // As with other COM getters, the returned pointer carries a reference that the caller must
  // release.
  virtual HRESULT get_RequestHeaders(ICoreWebView2HttpRequestHeaders** aRequestHeaders) = 0;
  virtual HRESULT get_Cancel(BOOL* aCancel) = 0;
  // Read by the runtime once the handlers have run: true ends the navigation.
  virtual HRESULT put_Cancel(BOOL aCancel) = 0;
  // Matches a start with its end: the completed arguments report the same id. A server redirect
  // raises the starting event again under the same id, so one id can be seen starting more than
  // once.
  virtual HRESULT get_NavigationId(std::uint64_t* aNavigationId) = 0;

 protected:
  ~ICoreWebView2NavigationStartingEventArgs() = default;
};

// Its two methods follow the inherited ones in slots 10 and 11. Reach it by QueryInterface with
// this kIid, not by a cast: a runtime that predates it has nothing in those slots.
class ICoreWebView2NavigationStartingEventArgs2 : public ICoreWebView2NavigationStartingEventArgs {
 public:
  static constexpr com::IID kIid = InterfaceId(61);
  virtual HRESULT get_AdditionalAllowedFrameAncestors(LPWSTR* aValue) = 0;
  virtual HRESULT put_AdditionalAllowedFrameAncestors(LPCWSTR aValue) = 0;

 protected:
  ~ICoreWebView2NavigationStartingEventArgs2() = default;
};

class ICoreWebView2NavigationCompletedEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(62);
  virtual HRESULT get_IsSuccess(BOOL* aIsSuccess) = 0;
  // Worth reading once get_IsSuccess has given false; the value alone does not tell success from
  // failure.
  virtual HRESULT get_WebErrorStatus(COREWEBVIEW2_WEB_ERROR_STATUS* aWebErrorStatus) = 0;
  virtual HRESULT get_NavigationId(std::uint64_t* aNavigationId) = 0;

 protected:
  ~ICoreWebView2NavigationCompletedEventArgs() = default;
};

class ICoreWebView2NavigationCompletedEventArgs2 : public ICoreWebView2NavigationCompletedEventArgs {
 public:
  static constexpr com::IID kIid = InterfaceId(63);
  // Says what the server answered, which the web error status does not: a missing page gives 404
  // here. It is 0 when no HTTP response was involved, for example when the host name could not be
  // resolved.
  virtual HRESULT get_HttpStatusCode(std::int32_t* aHttpStatusCode) = 0;

 protected:
  ~ICoreWebView2NavigationCompletedEventArgs2() = default;
};

// Has no methods beyond IUnknown. To read a member from it, declare the runtime's methods in their
// published order up to the one needed, since a method declared out of order would call a
// different slot.
class ICoreWebView2ContentLoadingEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(64);

 protected:
  ~ICoreWebView2ContentLoadingEventArgs() = default;
};

class ICoreWebView2SourceChangedEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(65);

 protected:
  ~ICoreWebView2SourceChangedEventArgs() = default;
};

class ICoreWebView2DOMContentLoadedEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(66);

 protected:
  ~ICoreWebView2DOMContentLoadedEventArgs() = default;
};

class ICoreWebView2DevToolsProtocolEventReceivedEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(59);

 protected:
  ~ICoreWebView2DevToolsProtocolEventReceivedEventArgs() = default;
};

// The handlers of the core web view's events, each called with the view as sender.
#define QUILL_WEBVIEW2_VIEW_EVENT(Name, Number, Args)                                \
  class ICoreWebView2##Name##EventHandler : public THandlerShape<Number, ICoreWebView2*, Args*> { \
   protected:                                                                         \
    ~ICoreWebView2##Name##EventHandler() = default;                                   \
  };
// Each line makes one handler class: this one expands to
// ICoreWebView2NavigationStartingEventHandler, derived from THandlerShape<68, ICoreWebView2*,
// ICoreWebView2NavigationStartingEventArgs*>. Where the arguments type is IUnknown the event
// carries no data, and the handler asks the sender for the new state. The last line, number 58,
// belongs to the DevTools receiver below but still has the view as its sender.
QUILL_WEBVIEW2_VIEW_EVENT(NavigationStarting, 68, ICoreWebView2NavigationStartingEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(ContentLoading, 69, ICoreWebView2ContentLoadingEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(SourceChanged, 70, ICoreWebView2SourceChangedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(HistoryChanged, 71, IUnknown)
QUILL_WEBVIEW2_VIEW_EVENT(NavigationCompleted, 72, ICoreWebView2NavigationCompletedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(ScriptDialogOpening, 73, ICoreWebView2ScriptDialogOpeningEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(PermissionRequested, 74, ICoreWebView2PermissionRequestedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(ProcessFailed, 75, ICoreWebView2ProcessFailedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(WebMessageReceived, 76, ICoreWebView2WebMessageReceivedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(NewWindowRequested, 77, ICoreWebView2NewWindowRequestedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(DocumentTitleChanged, 78, IUnknown)
QUILL_WEBVIEW2_VIEW_EVENT(ContainsFullScreenElementChanged, 79, IUnknown)
QUILL_WEBVIEW2_VIEW_EVENT(WebResourceRequested, 80, ICoreWebView2WebResourceRequestedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(WindowCloseRequested, 81, IUnknown)
QUILL_WEBVIEW2_VIEW_EVENT(WebResourceResponseReceived, 82, ICoreWebView2WebResourceResponseReceivedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(DOMContentLoaded, 83, ICoreWebView2DOMContentLoadedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(FrameCreated, 84, ICoreWebView2FrameCreatedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(DownloadStarting, 85, ICoreWebView2DownloadStartingEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(ClientCertificateRequested, 86, ICoreWebView2ClientCertificateRequestedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(IsMutedChanged, 87, IUnknown)
QUILL_WEBVIEW2_VIEW_EVENT(IsDocumentPlayingAudioChanged, 88, IUnknown)
QUILL_WEBVIEW2_VIEW_EVENT(IsDefaultDownloadDialogOpenChanged, 89, IUnknown)
QUILL_WEBVIEW2_VIEW_EVENT(BasicAuthenticationRequested, 90, ICoreWebView2BasicAuthenticationRequestedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(ContextMenuRequested, 91, ICoreWebView2ContextMenuRequestedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(StatusBarTextChanged, 92, IUnknown)
QUILL_WEBVIEW2_VIEW_EVENT(ServerCertificateErrorDetected, 93, ICoreWebView2ServerCertificateErrorDetectedEventArgs)
QUILL_WEBVIEW2_VIEW_EVENT(DevToolsProtocolEventReceived, 58, ICoreWebView2DevToolsProtocolEventReceivedEventArgs)
#undef QUILL_WEBVIEW2_VIEW_EVENT

// The handlers of the core web view's asynchronous calls, each called once, later.
class ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler : public THandlerShape<94, HRESULT, LPCWSTR> {
 protected:
  ~ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler() = default;
};
// The text is the script's result as JSON, so a string arrives with its quotes and a number such
// as 2 arrives as the text 2. It belongs to the runtime and is good for the length of the call; a
// handler that needs it later copies it.
class ICoreWebView2ExecuteScriptCompletedHandler : public THandlerShape<95, HRESULT, LPCWSTR> {
 protected:
  ~ICoreWebView2ExecuteScriptCompletedHandler() = default;
};
// Carries a status and no data, because the image is written to the stream that was passed to the
// capture call. The stream's content is ready once this arrives with success.
class ICoreWebView2CapturePreviewCompletedHandler : public THandlerShape<96, HRESULT> {
 protected:
  ~ICoreWebView2CapturePreviewCompletedHandler() = default;
};
class ICoreWebView2CallDevToolsProtocolMethodCompletedHandler : public THandlerShape<97, HRESULT, LPCWSTR> {
 protected:
  ~ICoreWebView2CallDevToolsProtocolMethodCompletedHandler() = default;
};
// Two separate answers: the HRESULT tells whether the call itself worked, the BOOL whether the
// view was in fact suspended. Success with FALSE is possible, so check both.
class ICoreWebView2TrySuspendCompletedHandler : public THandlerShape<98, HRESULT, BOOL> {
 protected:
  ~ICoreWebView2TrySuspendCompletedHandler() = default;
};
// As with suspending, the BOOL reports the outcome and has to be checked besides the HRESULT.
class ICoreWebView2PrintToPdfCompletedHandler : public THandlerShape<99, HRESULT, BOOL> {
 protected:
  ~ICoreWebView2PrintToPdfCompletedHandler() = default;
};
class ICoreWebView2ClearServerCertificateErrorActionsCompletedHandler : public THandlerShape<100, HRESULT> {
 protected:
  ~ICoreWebView2ClearServerCertificateErrorActionsCompletedHandler() = default;
};

// Raises one DevTools event, named when the receiver was asked for, to its handlers.
class ICoreWebView2DevToolsProtocolEventReceiver : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(57);
  // Keep the token written to aToken: it is what remove_DevToolsProtocolEventReceived takes to
  // identify this registration.
  virtual HRESULT add_DevToolsProtocolEventReceived(ICoreWebView2DevToolsProtocolEventReceivedEventHandler* aHandler,
                                                    EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_DevToolsProtocolEventReceived(EventRegistrationToken aToken) = 0;

 protected:
  ~ICoreWebView2DevToolsProtocolEventReceiver() = default;
};

}  // namespace webview2
