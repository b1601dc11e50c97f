#include "webview2/uWVCoreWebView2.h"

using webview2::ICoreWebView2;
using webview2::ICoreWebView2_2;
using webview2::ICoreWebView2_3;
using webview2::ICoreWebView2_6;
using webview2::ICoreWebView2_7;
using webview2::ICoreWebView2_8;
using webview2::ICoreWebView2_9;
using webview2::ICoreWebView2_11;
using webview2::ICoreWebView2_12;
using webview2::ICoreWebView2_13;
using webview2::ICoreWebView2_14;
using webview2::ICoreWebView2DevToolsProtocolEventReceiver;
using wvcall::Text;

namespace {

constexpr char kRemoveAllEvents[] = "TCoreWebView2.RemoveAllEvents";
constexpr char kUnsubscribe[] = "TCoreWebView2.UnsubscribeAllDevToolsProtocolEvents";

}  // namespace

TCoreWebView2::TCoreWebView2(ICoreWebView2* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2>::Retain(aBaseIntf)) {
  wvcall::AskVersions("TCoreWebView2.Create", FBaseIntf, FBaseIntf2, FBaseIntf3, FBaseIntf4, FBaseIntf5, FBaseIntf6,
                      FBaseIntf7, FBaseIntf8, FBaseIntf9, FBaseIntf10, FBaseIntf11, FBaseIntf12, FBaseIntf13,
                      FBaseIntf14);
}

TCoreWebView2::~TCoreWebView2() {
  RemoveAllEvents();
  FEventDelegates.DetachAll();
}

// One row per event: the version field that carries it, and its add and remove.
#define QUILL_WV_VIEW_EVENT(Field, Interface, Event)                                                          \
  wvcall::EventStep<TCoreWebView2, TCoreWebView2##Event##EventHandler, &TCoreWebView2::Field,                 \
                    &TCoreWebView2::F##Event##Token, &webview2::Interface::add_##Event,                       \
                    &webview2::Interface::remove_##Event>()

std::span<const wvcall::TEventStep<TCoreWebView2>> TCoreWebView2::EventSteps() {
  // In the order of their versions: a runtime lacking one version leaves every event
  // from that version on unregistered.
  static constexpr wvcall::TEventStep<TCoreWebView2> kSteps[] = {
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, NavigationStarting),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, NavigationCompleted),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, SourceChanged),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, HistoryChanged),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, ContentLoading),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, DocumentTitleChanged),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, NewWindowRequested),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, FrameNavigationStarting),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, FrameNavigationCompleted),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, WebResourceRequested),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, ScriptDialogOpening),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, PermissionRequested),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, ProcessFailed),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, WebMessageReceived),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, ContainsFullScreenElementChanged),
      QUILL_WV_VIEW_EVENT(FBaseIntf, ICoreWebView2, WindowCloseRequested),
      QUILL_WV_VIEW_EVENT(FBaseIntf2, ICoreWebView2_2, WebResourceResponseReceived),
      QUILL_WV_VIEW_EVENT(FBaseIntf2, ICoreWebView2_2, DOMContentLoaded),
      QUILL_WV_VIEW_EVENT(FBaseIntf4, ICoreWebView2_4, FrameCreated),
      QUILL_WV_VIEW_EVENT(FBaseIntf4, ICoreWebView2_4, DownloadStarting),
      QUILL_WV_VIEW_EVENT(FBaseIntf5, ICoreWebView2_5, ClientCertificateRequested),
      QUILL_WV_VIEW_EVENT(FBaseIntf8, ICoreWebView2_8, IsMutedChanged),
      QUILL_WV_VIEW_EVENT(FBaseIntf8, ICoreWebView2_8, IsDocumentPlayingAudioChanged),
      QUILL_WV_VIEW_EVENT(FBaseIntf9, ICoreWebView2_9, IsDefaultDownloadDialogOpenChanged),
      QUILL_WV_VIEW_EVENT(FBaseIntf10, ICoreWebView2_10, BasicAuthenticationRequested),
      QUILL_WV_VIEW_EVENT(FBaseIntf11, ICoreWebView2_11, ContextMenuRequested),
      QUILL_WV_VIEW_EVENT(FBaseIntf12, ICoreWebView2_12, StatusBarTextChanged),
      QUILL_WV_VIEW_EVENT(FBaseIntf14, ICoreWebView2_14, ServerCertificateErrorDetected),
  };
  return kSteps;
}

#undef QUILL_WV_VIEW_EVENT

bool TCoreWebView2::AddAllBrowserEvents(IWVBrowserEvents* aBrowserEvents) {
  return wvcall::AddEvents("TCoreWebView2.AddAllBrowserEvents", *this, EventSteps(), aBrowserEvents, FEventDelegates);
}

void TCoreWebView2::RemoveAllEvents() {
  wvcall::RemoveEvents(kRemoveAllEvents, *this, EventSteps());
  UnsubscribeAllDevToolsProtocolEvents();
}

bool TCoreWebView2::SubscribeToDevToolsProtocolEvent(const wvstring& aEventName, std::int32_t aEventID,
                                                     IWVBrowserEvents* aBrowserEvents) {
  static constexpr char kWhere[] = "TCoreWebView2.SubscribeToDevToolsProtocolEvent";
  // Without anybody to hear it a subscription would only keep the name from a real one.
  if (!aBrowserEvents || FDevToolsEventNames.contains(aEventName, Qt::CaseInsensitive)) return false;
  com::TComPtr<ICoreWebView2DevToolsProtocolEventReceiver> receiver;
  if (!wvcall::Call(kWhere, FBaseIntf, &ICoreWebView2::GetDevToolsProtocolEventReceiver, Text(aEventName),
                    receiver.Put()))
    return false;
  const auto delegate =
      com::MakeComObject<TCoreWebView2DevToolsProtocolEventReceivedEventHandler>(aBrowserEvents, aEventName, aEventID);
  EventRegistrationToken token{};
  if (!wvcall::Call(kWhere, receiver, &ICoreWebView2DevToolsProtocolEventReceiver::add_DevToolsProtocolEventReceived,
                    delegate.Get(), &token))
    return false;
  FEventDelegates.Add(*delegate);
  FDevToolsEventNames.append(aEventName);
  FDevToolsEventTokens.push_back(token);
  return true;
}

void TCoreWebView2::UnsubscribeAllDevToolsProtocolEvents() {
  // The newest subscription goes first.
  for (auto index = FDevToolsEventNames.size(); index-- > 0;) {
    com::TComPtr<ICoreWebView2DevToolsProtocolEventReceiver> receiver;
    if (wvcall::Call(kUnsubscribe, FBaseIntf, &ICoreWebView2::GetDevToolsProtocolEventReceiver,
                     Text(FDevToolsEventNames.at(index)), receiver.Put())) {
      (void)wvcall::Call(kUnsubscribe, receiver,
                         &ICoreWebView2DevToolsProtocolEventReceiver::remove_DevToolsProtocolEventReceived,
                         FDevToolsEventTokens.at(static_cast<std::size_t>(index)));
    }
  }
  FDevToolsEventNames.clear();
  FDevToolsEventTokens.clear();
}

com::TComPtr<webview2::ICoreWebView2Settings> TCoreWebView2::Settings() const {
  return wvcall::ReadIntf("TCoreWebView2.Settings", FBaseIntf2, &ICoreWebView2::get_Settings);
}

std::uint32_t TCoreWebView2::BrowserProcessID() const {
  return wvcall::Read("TCoreWebView2.BrowserProcessID", FBaseIntf, &ICoreWebView2::get_BrowserProcessId);
}

bool TCoreWebView2::CanGoBack() const {
  return wvcall::ReadBool("TCoreWebView2.CanGoBack", FBaseIntf, &ICoreWebView2::get_CanGoBack);
}

bool TCoreWebView2::CanGoForward() const {
  return wvcall::ReadBool("TCoreWebView2.CanGoForward", FBaseIntf, &ICoreWebView2::get_CanGoForward);
}

bool TCoreWebView2::ContainsFullScreenElement() const {
  return wvcall::ReadBool("TCoreWebView2.ContainsFullScreenElement", FBaseIntf,
                          &ICoreWebView2::get_ContainsFullScreenElement);
}

wvstring TCoreWebView2::DocumentTitle() const {
  return wvcall::ReadText("TCoreWebView2.DocumentTitle", FBaseIntf, &ICoreWebView2::get_DocumentTitle);
}

wvstring TCoreWebView2::Source() const {
  return wvcall::ReadText("TCoreWebView2.Source", FBaseIntf, &ICoreWebView2::get_Source);
}

com::TComPtr<webview2::ICoreWebView2CookieManager> TCoreWebView2::CookieManager() const {
  return wvcall::ReadIntf("TCoreWebView2.CookieManager", FBaseIntf2, &ICoreWebView2_2::get_CookieManager);
}

com::TComPtr<webview2::ICoreWebView2Environment> TCoreWebView2::Environment() const {
  return wvcall::ReadIntf("TCoreWebView2.Environment", FBaseIntf2, &ICoreWebView2_2::get_Environment);
}

bool TCoreWebView2::IsSuspended() const {
  return wvcall::ReadBool("TCoreWebView2.IsSuspended", FBaseIntf3, &ICoreWebView2_3::get_IsSuspended);
}

bool TCoreWebView2::IsMuted() const {
  return wvcall::ReadBool("TCoreWebView2.IsMuted", FBaseIntf8, &ICoreWebView2_8::get_IsMuted);
}

void TCoreWebView2::SetIsMuted(bool aValue) {
  wvcall::WriteBool("TCoreWebView2.IsMuted", FBaseIntf8, &ICoreWebView2_8::put_IsMuted, aValue);
}

bool TCoreWebView2::IsDocumentPlayingAudio() const {
  return wvcall::ReadBool("TCoreWebView2.IsDocumentPlayingAudio", FBaseIntf8,
                          &ICoreWebView2_8::get_IsDocumentPlayingAudio);
}

bool TCoreWebView2::IsDefaultDownloadDialogOpen() const {
  return wvcall::ReadBool("TCoreWebView2.IsDefaultDownloadDialogOpen", FBaseIntf9,
                          &ICoreWebView2_9::get_IsDefaultDownloadDialogOpen);
}

TWVDefaultDownloadDialogCornerAlignment TCoreWebView2::DefaultDownloadDialogCornerAlignment() const {
  return wvcall::Read("TCoreWebView2.DefaultDownloadDialogCornerAlignment", FBaseIntf9,
                      &ICoreWebView2_9::get_DefaultDownloadDialogCornerAlignment);
}

void TCoreWebView2::SetDefaultDownloadDialogCornerAlignment(TWVDefaultDownloadDialogCornerAlignment aValue) {
  wvcall::Write("TCoreWebView2.DefaultDownloadDialogCornerAlignment", FBaseIntf9,
                &ICoreWebView2_9::put_DefaultDownloadDialogCornerAlignment, aValue);
}

webview2::POINT TCoreWebView2::DefaultDownloadDialogMargin() const {
  return wvcall::Read("TCoreWebView2.DefaultDownloadDialogMargin", FBaseIntf9,
                      &ICoreWebView2_9::get_DefaultDownloadDialogMargin);
}

void TCoreWebView2::SetDefaultDownloadDialogMargin(webview2::POINT aValue) {
  wvcall::Write("TCoreWebView2.DefaultDownloadDialogMargin", FBaseIntf9,
                &ICoreWebView2_9::put_DefaultDownloadDialogMargin, aValue);
}

wvstring TCoreWebView2::StatusBarText() const {
  return wvcall::ReadText("TCoreWebView2.StatusBarText", FBaseIntf12, &ICoreWebView2_12::get_StatusBarText);
}

com::TComPtr<webview2::ICoreWebView2Profile> TCoreWebView2::Profile() const {
  return wvcall::ReadIntf("TCoreWebView2.Profile", FBaseIntf13, &ICoreWebView2_13::get_Profile);
}

bool TCoreWebView2::AddWebResourceRequestedFilter(const wvstring& aURI, TWVWebResourceContext aResourceContext) {
  return wvcall::Call("TCoreWebView2.AddWebResourceRequestedFilter", FBaseIntf,
                      &ICoreWebView2::AddWebResourceRequestedFilter, Text(aURI),
                      static_cast<webview2::COREWEBVIEW2_WEB_RESOURCE_CONTEXT>(aResourceContext));
}

bool TCoreWebView2::RemoveWebResourceRequestedFilter(const wvstring& aURI, TWVWebResourceContext aResourceContext) {
  return wvcall::Call("TCoreWebView2.RemoveWebResourceRequestedFilter", FBaseIntf,
                      &ICoreWebView2::RemoveWebResourceRequestedFilter, Text(aURI),
                      static_cast<webview2::COREWEBVIEW2_WEB_RESOURCE_CONTEXT>(aResourceContext));
}

bool TCoreWebView2::CapturePreview(TWVCapturePreviewImageFormat aImageFormat, com::IStream* aImageStream,
                                   IWVBrowserEvents* aBrowserEvents, TWVDelegateList* aOutstanding) {
  return wvcall::CallCompleted("TCoreWebView2.CapturePreview", FBaseIntf,
                               com::MakeComObject<TCoreWebView2CapturePreviewCompletedHandler>(aBrowserEvents),
                               aOutstanding, &ICoreWebView2::CapturePreview, aImageFormat, aImageStream);
}

bool TCoreWebView2::ExecuteScript(const wvstring& aJavaScript, std::int32_t aExecutionID,
                                  IWVBrowserEvents* aBrowserEvents, TWVDelegateList* aOutstanding) {
  if (aJavaScript.isEmpty()) return false;
  return wvcall::CallCompleted(
      "TCoreWebView2.ExecuteScript", FBaseIntf,
      com::MakeComObject<TCoreWebView2ExecuteScriptCompletedHandler>(aBrowserEvents, aExecutionID), aOutstanding,
      &ICoreWebView2::ExecuteScript, Text(aJavaScript));
}

bool TCoreWebView2::GoBack() {
  return CanGoBack() && wvcall::Call("TCoreWebView2.GoBack", FBaseIntf, &ICoreWebView2::GoBack);
}

bool TCoreWebView2::GoForward() {
  return CanGoForward() && wvcall::Call("TCoreWebView2.GoForward", FBaseIntf, &ICoreWebView2::GoForward);
}

bool TCoreWebView2::Navigate(const wvstring& aURI) {
  return wvcall::Call("TCoreWebView2.Navigate", FBaseIntf, &ICoreWebView2::Navigate, Text(aURI));
}

bool TCoreWebView2::NavigateToString(const wvstring& aHTMLContent) {
  return wvcall::Call("TCoreWebView2.NavigateToString", FBaseIntf, &ICoreWebView2::NavigateToString,
                      Text(aHTMLContent));
}

bool TCoreWebView2::NavigateWithWebResourceRequest(webview2::ICoreWebView2WebResourceRequest* aRequest) {
  return wvcall::Call("TCoreWebView2.NavigateWithWebResourceRequest", FBaseIntf2,
                      &ICoreWebView2_2::NavigateWithWebResourceRequest, aRequest);
}

bool TCoreWebView2::Reload() { return wvcall::Call("TCoreWebView2.Reload", FBaseIntf, &ICoreWebView2::Reload); }

bool TCoreWebView2::Stop() { return wvcall::Call("TCoreWebView2.Stop", FBaseIntf, &ICoreWebView2::Stop); }

bool TCoreWebView2::TrySuspend(webview2::ICoreWebView2TrySuspendCompletedHandler* aHandler) {
  return wvcall::Call("TCoreWebView2.TrySuspend", FBaseIntf3, &ICoreWebView2_3::TrySuspend, aHandler);
}

bool TCoreWebView2::Resume() { return wvcall::Call("TCoreWebView2.Resume", FBaseIntf3, &ICoreWebView2_3::Resume); }

bool TCoreWebView2::SetVirtualHostNameToFolderMapping(const wvstring& aHostName, const wvstring& aFolderPath,
                                                      TWVHostResourceAcccessKind aAccessKind) {
  return wvcall::Call("TCoreWebView2.SetVirtualHostNameToFolderMapping", FBaseIntf3,
                      &ICoreWebView2_3::SetVirtualHostNameToFolderMapping, Text(aHostName), Text(aFolderPath),
                      aAccessKind);
}

bool TCoreWebView2::ClearVirtualHostNameToFolderMapping(const wvstring& aHostName) {
  return wvcall::Call("TCoreWebView2.ClearVirtualHostNameToFolderMapping", FBaseIntf3,
                      &ICoreWebView2_3::ClearVirtualHostNameToFolderMapping, Text(aHostName));
}

bool TCoreWebView2::OpenTaskManagerWindow() {
  return wvcall::Call("TCoreWebView2.OpenTaskManagerWindow", FBaseIntf6, &ICoreWebView2_6::OpenTaskManagerWindow);
}

bool TCoreWebView2::PrintToPdf(const wvstring& aResultFilePath, webview2::ICoreWebView2PrintSettings* aPrintSettings,
                               webview2::ICoreWebView2PrintToPdfCompletedHandler* aHandler) {
  if (aResultFilePath.isEmpty() || !aPrintSettings || !aHandler) return false;
  return wvcall::Call("TCoreWebView2.PrintToPdf", FBaseIntf7, &ICoreWebView2_7::PrintToPdf, Text(aResultFilePath),
                      aPrintSettings, aHandler);
}

bool TCoreWebView2::OpenDevToolsWindow() {
  return wvcall::Call("TCoreWebView2.OpenDevToolsWindow", FBaseIntf, &ICoreWebView2::OpenDevToolsWindow);
}

bool TCoreWebView2::PostWebMessageAsJson(const wvstring& aWebMessageAsJson) {
  return wvcall::Call("TCoreWebView2.PostWebMessageAsJson", FBaseIntf, &ICoreWebView2::PostWebMessageAsJson,
                      Text(aWebMessageAsJson));
}

bool TCoreWebView2::PostWebMessageAsString(const wvstring& aWebMessageAsString) {
  return wvcall::Call("TCoreWebView2.PostWebMessageAsString", FBaseIntf, &ICoreWebView2::PostWebMessageAsString,
                      Text(aWebMessageAsString));
}

bool TCoreWebView2::CallDevToolsProtocolMethod(const wvstring& aMethodName, const wvstring& aParametersAsJson,
                                               std::int32_t aExecutionID, IWVBrowserEvents* aBrowserEvents,
                                               TWVDelegateList* aOutstanding) {
  return wvcall::CallCompleted(
      "TCoreWebView2.CallDevToolsProtocolMethod", FBaseIntf,
      com::MakeComObject<TCoreWebView2CallDevToolsProtocolMethodCompletedHandler>(aBrowserEvents, aExecutionID),
      aOutstanding, &ICoreWebView2::CallDevToolsProtocolMethod, Text(aMethodName), Text(aParametersAsJson));
}

bool TCoreWebView2::CallDevToolsProtocolMethodForSession(const wvstring& aSessionId, const wvstring& aMethodName,
                                                         const wvstring& aParametersAsJson, std::int32_t aExecutionID,
                                                         IWVBrowserEvents* aBrowserEvents,
                                                         TWVDelegateList* aOutstanding) {
  return wvcall::CallCompleted(
      "TCoreWebView2.CallDevToolsProtocolMethodForSession", FBaseIntf11,
      com::MakeComObject<TCoreWebView2CallDevToolsProtocolMethodCompletedHandler>(aBrowserEvents, aExecutionID),
      aOutstanding, &ICoreWebView2_11::CallDevToolsProtocolMethodForSession, Text(aSessionId), Text(aMethodName),
      Text(aParametersAsJson));
}

bool TCoreWebView2::AddHostObjectToScript(const wvstring& aName, webview2::VARIANT* aObject) {
  return wvcall::Call("TCoreWebView2.AddHostObjectToScript", FBaseIntf, &ICoreWebView2::AddHostObjectToScript,
                      Text(aName), aObject);
}

bool TCoreWebView2::RemoveHostObjectFromScript(const wvstring& aName) {
  return wvcall::Call("TCoreWebView2.RemoveHostObjectFromScript", FBaseIntf,
                      &ICoreWebView2::RemoveHostObjectFromScript, Text(aName));
}

bool TCoreWebView2::AddScriptToExecuteOnDocumentCreated(const wvstring& aJavaScript,
                                                        IWVBrowserEvents* aBrowserEvents,
                                                        TWVDelegateList* aOutstanding) {
  return wvcall::CallCompleted(
      "TCoreWebView2.AddScriptToExecuteOnDocumentCreated", FBaseIntf,
      com::MakeComObject<TCoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler>(aBrowserEvents),
      aOutstanding, &ICoreWebView2::AddScriptToExecuteOnDocumentCreated, Text(aJavaScript));
}

bool TCoreWebView2::RemoveScriptToExecuteOnDocumentCreated(const wvstring& aID) {
  return wvcall::Call("TCoreWebView2.RemoveScriptToExecuteOnDocumentCreated", FBaseIntf,
                      &ICoreWebView2::RemoveScriptToExecuteOnDocumentCreated, Text(aID));
}

bool TCoreWebView2::OpenDefaultDownloadDialog() {
  return wvcall::Call("TCoreWebView2.OpenDefaultDownloadDialog", FBaseIntf9,
                      &ICoreWebView2_9::OpenDefaultDownloadDialog);
}

bool TCoreWebView2::CloseDefaultDownloadDialog() {
  return wvcall::Call("TCoreWebView2.CloseDefaultDownloadDialog", FBaseIntf9,
                      &ICoreWebView2_9::CloseDefaultDownloadDialog);
}

bool TCoreWebView2::ClearServerCertificateErrorActions(IWVBrowserEvents* aBrowserEvents,
                                                       TWVDelegateList* aOutstanding) {
  return wvcall::CallCompleted(
      "TCoreWebView2.ClearServerCertificateErrorActions", FBaseIntf14,
      com::MakeComObject<TCoreWebView2ClearServerCertificateErrorActionsCompletedHandler>(aBrowserEvents),
      aOutstanding, &ICoreWebView2_14::ClearServerCertificateErrorActions);
}
