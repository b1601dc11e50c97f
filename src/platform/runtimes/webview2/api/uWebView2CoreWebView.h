/*
 * Declares the page side of the browser as a single chain of pure interfaces, each version
 * deriving from the one before, so a pointer to version 14 also serves as any earlier one. A host
 * starts from ICoreWebView2 and uses QueryInterface to learn whether a later version is there.
 * Work that takes time returns at once and reports through a completion handler given with the
 * call, while things that happen in the page reach handlers registered with add calls and dropped
 * by token. The order of the virtual methods is the binary contract, so it must not change.
 */
#pragma once
// The core web view (versions 1 to 14): the browser's page, its navigation,
// scripts, DevTools calls, downloads, audio and its 28 events. The handler and
// argument interfaces it names come with the parts of the runtime that raise them.
#include "platform/runtimes/com/uComStream.h"
#include "platform/runtimes/webview2/api/uWebView2Cookies.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"
#include "platform/runtimes/webview2/api/uWebView2Later.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

namespace webview2 {

// Used only as a pointer, by get_Environment in version 2, so the name is enough here; code that
// calls into the environment needs its full definition.
class ICoreWebView2Environment;
// A script host object, passed by reference and never looked into by the runtime here.
struct VARIANT;

// The binding hands these values to the runtime unchanged.
using COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT = std::int32_t;
using COREWEBVIEW2_HOST_RESOURCE_ACCESS_KIND = std::int32_t;
using COREWEBVIEW2_DEFAULT_DOWNLOAD_DIALOG_CORNER_ALIGNMENT = std::int32_t;

// The 58 methods here take slots 3 to 60 of the method table, behind IUnknown's three. Inserting,
// removing or reordering one would make existing callers reach the wrong method, which is why
// additions go into the numbered interfaces below.
class ICoreWebView2 : public IUnknown {
 public:
  // The versions hold the numbers 28 to 41 in a row, version 1 with 28 and version 14 with 41.
  // QueryInterface depends on each being different.
  static constexpr com::IID kIid = InterfaceId(28);
  // As usual in COM, a returned interface carries a reference that the caller releases.
  virtual HRESULT get_Settings(ICoreWebView2Settings** aSettings) = 0;
  // The text is allocated for the caller, who frees it with the task allocator.
  virtual HRESULT get_Source(LPWSTR* aUri) = 0;
  // A successful return means only that the navigation was accepted. Whether the page loaded is
  // told later, through NavigationCompleted, so that handler should be registered before this
  // call.
  virtual HRESULT Navigate(LPCWSTR aUri) = 0;
  // Takes the HTML itself, not an address.
  virtual HRESULT NavigateToString(LPCWSTR aHtmlContent) = 0;
  // The pattern for the events in these interfaces: add stores the handler and writes a token, and
  // remove takes only that token. A host that loses the token cannot unregister the handler, and a
  // token belongs to the event whose add call made it.
  virtual HRESULT add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_NavigationStarting(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_ContentLoading(ICoreWebView2ContentLoadingEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_ContentLoading(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_SourceChanged(ICoreWebView2SourceChangedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_SourceChanged(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_HistoryChanged(ICoreWebView2HistoryChangedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_HistoryChanged(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_NavigationCompleted(ICoreWebView2NavigationCompletedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_NavigationCompleted(EventRegistrationToken aToken) = 0;
  // Frame navigations reuse the handler types of the page's own navigations. One handler object
  // can therefore serve both events, but it needs a registration, and so a token, for each.
  virtual HRESULT add_FrameNavigationStarting(ICoreWebView2NavigationStartingEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_FrameNavigationStarting(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_FrameNavigationCompleted(ICoreWebView2NavigationCompletedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_FrameNavigationCompleted(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_ScriptDialogOpening(ICoreWebView2ScriptDialogOpeningEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_ScriptDialogOpening(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_PermissionRequested(ICoreWebView2PermissionRequestedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_PermissionRequested(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_ProcessFailed(ICoreWebView2ProcessFailedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_ProcessFailed(EventRegistrationToken aToken) = 0;
  // The script's id arrives in the completion handler, not here. Keep it, because
  // RemoveScriptToExecuteOnDocumentCreated accepts nothing else. The script applies to documents
  // created afterwards; ExecuteScript is the call for the present one.
  virtual HRESULT AddScriptToExecuteOnDocumentCreated(LPCWSTR aJavaScript,
      ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* aHandler) = 0;
  virtual HRESULT RemoveScriptToExecuteOnDocumentCreated(LPCWSTR aId) = 0;
  // The result comes to the handler as JSON text, so a script that yields the string hello
  // delivers it with its quotation marks, and the host has to decode it.
  virtual HRESULT ExecuteScript(LPCWSTR aJavaScript, ICoreWebView2ExecuteScriptCompletedHandler* aHandler) = 0;
  // The image is written to the caller's stream while the capture runs, so the stream is ready to
  // read only when the handler has been called.
  virtual HRESULT CapturePreview(COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT aImageFormat, com::IStream* aImageStream,
      ICoreWebView2CapturePreviewCompletedHandler* aHandler) = 0;
  virtual HRESULT Reload() = 0;
  // The text must be valid JSON and reaches the page as the value it describes: {"a":1} arrives as
  // an object. Through PostWebMessageAsString the same seven characters arrive as a plain string.
  virtual HRESULT PostWebMessageAsJson(LPCWSTR aWebMessageAsJson) = 0;
  virtual HRESULT PostWebMessageAsString(LPCWSTR aWebMessageAsString) = 0;
  virtual HRESULT add_WebMessageReceived(ICoreWebView2WebMessageReceivedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_WebMessageReceived(EventRegistrationToken aToken) = 0;
  // Both the parameters and the answer are JSON text. The answer goes to the handler, so calls
  // that depend on each other should be chained from there.
  virtual HRESULT CallDevToolsProtocolMethod(LPCWSTR aMethodName, LPCWSTR aParametersAsJson,
      ICoreWebView2CallDevToolsProtocolMethodCompletedHandler* aHandler) = 0;
  virtual HRESULT get_BrowserProcessId(std::uint32_t* aValue) = 0;
  // Going back or forward changes both answers, so a host showing such buttons reads them again
  // when HistoryChanged is raised.
  virtual HRESULT get_CanGoBack(BOOL* aCanGoBack) = 0;
  virtual HRESULT get_CanGoForward(BOOL* aCanGoForward) = 0;
  virtual HRESULT GoBack() = 0;
  virtual HRESULT GoForward() = 0;
  // Subscribing takes two steps: this gives a receiver for one named protocol event, and the
  // handler is then added to that receiver. The token therefore belongs to the receiver, not to
  // this interface.
  virtual HRESULT GetDevToolsProtocolEventReceiver(LPCWSTR aEventName,
      ICoreWebView2DevToolsProtocolEventReceiver** aReceiver) = 0;
  virtual HRESULT Stop() = 0;
  virtual HRESULT add_NewWindowRequested(ICoreWebView2NewWindowRequestedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_NewWindowRequested(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_DocumentTitleChanged(ICoreWebView2DocumentTitleChangedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_DocumentTitleChanged(EventRegistrationToken aToken) = 0;
  virtual HRESULT get_DocumentTitle(LPWSTR* aTitle) = 0;
  // The name is the key by which RemoveHostObjectFromScript finds the object again. VARIANT is
  // only declared in this header, so a caller must bring its full definition to build one.
  virtual HRESULT AddHostObjectToScript(LPCWSTR aName, VARIANT* aObject) = 0;
  virtual HRESULT RemoveHostObjectFromScript(LPCWSTR aName) = 0;
  virtual HRESULT OpenDevToolsWindow() = 0;
  virtual HRESULT add_ContainsFullScreenElementChanged(
      ICoreWebView2ContainsFullScreenElementChangedEventHandler* aHandler, EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_ContainsFullScreenElementChanged(EventRegistrationToken aToken) = 0;
  virtual HRESULT get_ContainsFullScreenElement(BOOL* aContainsFullScreenElement) = 0;
  virtual HRESULT add_WebResourceRequested(ICoreWebView2WebResourceRequestedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_WebResourceRequested(EventRegistrationToken aToken) = 0;
  // Adding a WebResourceRequested handler is not enough: the event is raised only for requests
  // that match a filter. A filter is a pair of address pattern and resource context, and removing
  // it takes the same pair.
  virtual HRESULT AddWebResourceRequestedFilter(LPCWSTR aUri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT aResourceContext) = 0;
  virtual HRESULT RemoveWebResourceRequestedFilter(LPCWSTR aUri,
      COREWEBVIEW2_WEB_RESOURCE_CONTEXT aResourceContext) = 0;
  // The page only asks to be closed; closing the window is left to the host.
  virtual HRESULT add_WindowCloseRequested(ICoreWebView2WindowCloseRequestedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_WindowCloseRequested(EventRegistrationToken aToken) = 0;

 protected:
  // Protected and not virtual: callers let go through Release, and the destructor takes no slot.
  // Made virtual, it would push version 2 and everything after it out of place.
  ~ICoreWebView2() = default;
};

// Begins at slot 61, right behind version 1, and adds seven methods up to slot 67.
class ICoreWebView2_2 : public ICoreWebView2 {
 public:
  static constexpr com::IID kIid = InterfaceId(29);
  // Tells of a response that has come in, whereas WebResourceRequested in version 1 is raised
  // before the request goes out and lets the host answer it. No filter call goes with this one.
  virtual HRESULT add_WebResourceResponseReceived(ICoreWebView2WebResourceResponseReceivedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_WebResourceResponseReceived(EventRegistrationToken aToken) = 0;
  // For a navigation that needs more than an address, such as its own method, headers or body.
  virtual HRESULT NavigateWithWebResourceRequest(ICoreWebView2WebResourceRequest* aRequest) = 0;
  virtual HRESULT add_DOMContentLoaded(ICoreWebView2DOMContentLoadedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_DOMContentLoaded(EventRegistrationToken aToken) = 0;
  // The cookies belong to the browser profile, so changes made through this manager can be seen by
  // other views on the same profile.
  virtual HRESULT get_CookieManager(ICoreWebView2CookieManager** aCookieManager) = 0;
  virtual HRESULT get_Environment(ICoreWebView2Environment** aEnvironment) = 0;

 protected:
  ~ICoreWebView2_2() = default;
};

class ICoreWebView2_3 : public ICoreWebView2_2 {
 public:
  static constexpr com::IID kIid = InterfaceId(30);
  // Suspending is an attempt that can be turned down, so the handler's result has to be checked.
  virtual HRESULT TrySuspend(ICoreWebView2TrySuspendCompletedHandler* aHandler) = 0;
  virtual HRESULT Resume() = 0;
  virtual HRESULT get_IsSuspended(BOOL* aIsSuspended) = 0;
  // Serves a folder under a made-up host name: with app.test mapped to a folder, a request for
  // index.html on app.test reads that file from the folder. The access kind settles what pages of
  // other origins may do with it. ClearVirtualHostNameToFolderMapping undoes the mapping by the
  // host name alone.
  virtual HRESULT SetVirtualHostNameToFolderMapping(LPCWSTR aHostName, LPCWSTR aFolderPath,
      COREWEBVIEW2_HOST_RESOURCE_ACCESS_KIND aAccessKind) = 0;
  virtual HRESULT ClearVirtualHostNameToFolderMapping(LPCWSTR aHostName) = 0;

 protected:
  ~ICoreWebView2_3() = default;
};

class ICoreWebView2_4 : public ICoreWebView2_3 {
 public:
  static constexpr com::IID kIid = InterfaceId(31);
  virtual HRESULT add_FrameCreated(ICoreWebView2FrameCreatedEventHandler* aHandler, EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_FrameCreated(EventRegistrationToken aToken) = 0;
  // Raised as a download begins, which is the host's chance to step in before the browser carries
  // on with its own handling.
  virtual HRESULT add_DownloadStarting(ICoreWebView2DownloadStartingEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_DownloadStarting(EventRegistrationToken aToken) = 0;

 protected:
  ~ICoreWebView2_4() = default;
};

class ICoreWebView2_5 : public ICoreWebView2_4 {
 public:
  static constexpr com::IID kIid = InterfaceId(32);
  virtual HRESULT add_ClientCertificateRequested(ICoreWebView2ClientCertificateRequestedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_ClientCertificateRequested(EventRegistrationToken aToken) = 0;

 protected:
  ~ICoreWebView2_5() = default;
};

class ICoreWebView2_6 : public ICoreWebView2_5 {
 public:
  static constexpr com::IID kIid = InterfaceId(33);
  virtual HRESULT OpenTaskManagerWindow() = 0;

 protected:
  ~ICoreWebView2_6() = default;
};

class ICoreWebView2_7 : public ICoreWebView2_6 {
 public:
  static constexpr com::IID kIid = InterfaceId(34);
  // The document goes to the file at the given path, and the handler says when it is finished; do
  // not open the file before that.
  virtual HRESULT PrintToPdf(LPCWSTR aResultFilePath, ICoreWebView2PrintSettings* aPrintSettings,
      ICoreWebView2PrintToPdfCompletedHandler* aHandler) = 0;

 protected:
  ~ICoreWebView2_7() = default;
};

class ICoreWebView2_8 : public ICoreWebView2_7 {
 public:
  static constexpr com::IID kIid = InterfaceId(35);
  virtual HRESULT add_IsMutedChanged(ICoreWebView2IsMutedChangedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_IsMutedChanged(EventRegistrationToken aToken) = 0;
  // Muting is the host's choice and can be set. IsDocumentPlayingAudio below has only a getter,
  // since it reports what the page does; the two are separate states with separate events.
  virtual HRESULT get_IsMuted(BOOL* aValue) = 0;
  virtual HRESULT put_IsMuted(BOOL aValue) = 0;
  virtual HRESULT add_IsDocumentPlayingAudioChanged(ICoreWebView2IsDocumentPlayingAudioChangedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_IsDocumentPlayingAudioChanged(EventRegistrationToken aToken) = 0;
  virtual HRESULT get_IsDocumentPlayingAudio(BOOL* aValue) = 0;

 protected:
  ~ICoreWebView2_8() = default;
};

class ICoreWebView2_9 : public ICoreWebView2_8 {
 public:
  static constexpr com::IID kIid = InterfaceId(36);
  // The dialog can also be opened or closed by the user, so a host that tracks its state should
  // listen here and not count its own Open and Close calls.
  virtual HRESULT add_IsDefaultDownloadDialogOpenChanged(
      ICoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler* aHandler, EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_IsDefaultDownloadDialogOpenChanged(EventRegistrationToken aToken) = 0;
  virtual HRESULT get_IsDefaultDownloadDialogOpen(BOOL* aValue) = 0;
  virtual HRESULT OpenDefaultDownloadDialog() = 0;
  virtual HRESULT CloseDefaultDownloadDialog() = 0;
  virtual HRESULT get_DefaultDownloadDialogCornerAlignment(
      COREWEBVIEW2_DEFAULT_DOWNLOAD_DIALOG_CORNER_ALIGNMENT* aValue) = 0;
  virtual HRESULT put_DefaultDownloadDialogCornerAlignment(
      COREWEBVIEW2_DEFAULT_DOWNLOAD_DIALOG_CORNER_ALIGNMENT aValue) = 0;
  // The margin is measured from the corner chosen by the alignment above, so the same POINT puts
  // the dialog elsewhere once the alignment changes.
  virtual HRESULT get_DefaultDownloadDialogMargin(POINT* aValue) = 0;
  virtual HRESULT put_DefaultDownloadDialogMargin(POINT aValue) = 0;

 protected:
  ~ICoreWebView2_9() = default;
};

class ICoreWebView2_10 : public ICoreWebView2_9 {
 public:
  static constexpr com::IID kIid = InterfaceId(37);
  virtual HRESULT add_BasicAuthenticationRequested(ICoreWebView2BasicAuthenticationRequestedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_BasicAuthenticationRequested(EventRegistrationToken aToken) = 0;

 protected:
  ~ICoreWebView2_10() = default;
};

class ICoreWebView2_11 : public ICoreWebView2_10 {
 public:
  static constexpr com::IID kIid = InterfaceId(38);
  // Does what CallDevToolsProtocolMethod does, but for the target that aSessionId names. It is a
  // method of its own because adding a parameter to the version 1 method would break its callers;
  // the completion handler type is shared.
  virtual HRESULT CallDevToolsProtocolMethodForSession(LPCWSTR aSessionId, LPCWSTR aMethodName,
      LPCWSTR aParametersAsJson, ICoreWebView2CallDevToolsProtocolMethodCompletedHandler* aHandler) = 0;
  virtual HRESULT add_ContextMenuRequested(ICoreWebView2ContextMenuRequestedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_ContextMenuRequested(EventRegistrationToken aToken) = 0;

 protected:
  ~ICoreWebView2_11() = default;
};

class ICoreWebView2_12 : public ICoreWebView2_11 {
 public:
  static constexpr com::IID kIid = InterfaceId(39);
  virtual HRESULT add_StatusBarTextChanged(ICoreWebView2StatusBarTextChangedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_StatusBarTextChanged(EventRegistrationToken aToken) = 0;
  // The current text is kept for reading at any time, so a host that registers late can fetch it
  // here instead of waiting for the next change.
  virtual HRESULT get_StatusBarText(LPWSTR* aValue) = 0;

 protected:
  ~ICoreWebView2_12() = default;
};

class ICoreWebView2_13 : public ICoreWebView2_12 {
 public:
  static constexpr com::IID kIid = InterfaceId(40);
  // A single method in slot 105, yet an interface of its own: version 12 has to keep its shape for
  // callers that already use it.
  virtual HRESULT get_Profile(ICoreWebView2Profile** aValue) = 0;

 protected:
  ~ICoreWebView2_13() = default;
};

class ICoreWebView2_14 : public ICoreWebView2_13 {
 public:
  static constexpr com::IID kIid = InterfaceId(41);
  virtual HRESULT add_ServerCertificateErrorDetected(ICoreWebView2ServerCertificateErrorDetectedEventHandler* aHandler,
      EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_ServerCertificateErrorDetected(EventRegistrationToken aToken) = 0;
  // Drops the decisions remembered from earlier ServerCertificateErrorDetected events, so the same
  // certificate error can raise the event again. It finishes through the handler, so wait for that
  // before navigating again.
  virtual HRESULT ClearServerCertificateErrorActions(
      ICoreWebView2ClearServerCertificateErrorActionsCompletedHandler* aHandler) = 0;

 protected:
  ~ICoreWebView2_14() = default;
};

}  // namespace webview2
