// The page operations the owner calls, and the ones the component builds itself from
// a script or a DevTools call with their fixed execution ids. Parameter texts are put
// together piece by piece so that the runtime sees exactly the JSON it expects; every
// outside text in them goes through EscapeJsonText.
#include "webview2/uWVBrowserBase.h"

#include <initializer_list>

namespace {

[[nodiscard]] wvstring BoolText(bool aValue) { return aValue ? QStringLiteral("true") : QStringLiteral("false"); }

[[nodiscard]] wvstring StorageTypeName(TWVClearDataStorageTypes aStorageTypes) {
  switch (aStorageTypes) {
    case cdstAppCache: return QStringLiteral("appcache");
    case cdstCookies: return QStringLiteral("cookies");
    case cdstFileSystems: return QStringLiteral("file_systems");
    case cdstIndexeddb: return QStringLiteral("indexeddb");
    case cdstLocalStorage: return QStringLiteral("local_storage");
    case cdstShaderCache: return QStringLiteral("shader_cache");
    case cdstWebsql: return QStringLiteral("websql");
    case cdstServiceWorkers: return QStringLiteral("service_workers");
    case cdstCacheStorage: return QStringLiteral("cache_storage");
    default: return QStringLiteral("all");
  }
}

[[nodiscard]] wvstring KeyEventTypeName(TWV2KeyEventType aType) {
  switch (aType) {
    case ketKeyDown: return QStringLiteral("keyDown");
    case ketKeyUp: return QStringLiteral("keyUp");
    case ketRawKeyDown: return QStringLiteral("rawKeyDown");
    case ketChar: return QStringLiteral("char");
  }
  return QStringLiteral("char");
}

void AddNumber(wvstring& aJson, const char* aName, std::int32_t aValue) {
  if (aValue != 0) aJson += QStringLiteral(", \"%1\": %2").arg(QLatin1String(aName)).arg(aValue);
}

void AddText(wvstring& aJson, const char* aName, const wvstring& aValue) {
  if (!aValue.isEmpty()) aJson += QStringLiteral(", \"%1\": \"").arg(QLatin1String(aName)) + EscapeJsonText(aValue) + u'"';
}

void AddFlag(wvstring& aJson, const char* aName, bool aValue) {
  if (aValue) aJson += QStringLiteral(", \"%1\": true").arg(QLatin1String(aName));
}

// One key press of a shortcut: everything but type, modifiers and the two key codes
// left out.
struct TShortcutKey {
  TWV2KeyEventType type;
  std::int32_t modifiers;
  std::int32_t windowsKey;
  std::uint32_t nativeKey;
};

}  // namespace

bool TWVBrowserBase::GoBack() { return Initialized() && FCoreWebView2->GoBack(); }
bool TWVBrowserBase::GoForward() { return Initialized() && FCoreWebView2->GoForward(); }
bool TWVBrowserBase::Refresh() { return Initialized() && FCoreWebView2->Reload(); }
bool TWVBrowserBase::Stop() { return Initialized() && FCoreWebView2->Stop(); }
bool TWVBrowserBase::Navigate(const wvstring& aURI) { return Initialized() && FCoreWebView2->Navigate(aURI); }

bool TWVBrowserBase::NavigateToString(const wvstring& aHTMLContent) {
  // Our own copy: the owner may change its text while the runtime reads it.
  const wvstring content(aHTMLContent.data(), aHTMLContent.size());
  return Initialized() && FCoreWebView2->NavigateToString(content);
}

bool TWVBrowserBase::NavigateWithWebResourceRequest(webview2::ICoreWebView2WebResourceRequest* aRequest) {
  return Initialized() && FCoreWebView2->NavigateWithWebResourceRequest(aRequest);
}

bool TWVBrowserBase::ExecuteScript(const wvstring& aJavaScript, std::int32_t aExecutionID) {
  return Initialized() && FCoreWebView2->ExecuteScript(aJavaScript, aExecutionID, this, &FOutstanding);
}

bool TWVBrowserBase::CapturePreview(TWVCapturePreviewImageFormat aImageFormat, com::IStream* aImageStream) {
  return Initialized() && FCoreWebView2->CapturePreview(aImageFormat, aImageStream, this, &FOutstanding);
}

bool TWVBrowserBase::AddWebResourceRequestedFilter(const wvstring& aURI, TWVWebResourceContext aResourceContext) {
  return Initialized() && FCoreWebView2->AddWebResourceRequestedFilter(aURI, aResourceContext);
}

bool TWVBrowserBase::RemoveWebResourceRequestedFilter(const wvstring& aURI, TWVWebResourceContext aResourceContext) {
  return Initialized() && FCoreWebView2->RemoveWebResourceRequestedFilter(aURI, aResourceContext);
}

bool TWVBrowserBase::SubscribeToDevToolsProtocolEvent(const wvstring& aEventName, std::int32_t aEventID) {
  return Initialized() && FCoreWebView2->SubscribeToDevToolsProtocolEvent(aEventName, aEventID, this);
}

bool TWVBrowserBase::CallDevToolsProtocolMethod(const wvstring& aMethodName, const wvstring& aParametersAsJson,
                                                std::int32_t aExecutionID) {
  return Initialized() &&
         FCoreWebView2->CallDevToolsProtocolMethod(aMethodName, aParametersAsJson, aExecutionID, this, &FOutstanding);
}

bool TWVBrowserBase::CallDevToolsProtocolMethodForSession(const wvstring& aSessionId, const wvstring& aMethodName,
                                                          const wvstring& aParametersAsJson,
                                                          std::int32_t aExecutionID) {
  return Initialized() && FCoreWebView2->CallDevToolsProtocolMethodForSession(aSessionId, aMethodName,
                                                                              aParametersAsJson, aExecutionID, this,
                                                                              &FOutstanding);
}

bool TWVBrowserBase::PostWebMessageAsJson(const wvstring& aWebMessageAsJson) {
  return Initialized() && FCoreWebView2->PostWebMessageAsJson(aWebMessageAsJson);
}

bool TWVBrowserBase::PostWebMessageAsString(const wvstring& aWebMessageAsString) {
  return Initialized() && FCoreWebView2->PostWebMessageAsString(aWebMessageAsString);
}

bool TWVBrowserBase::AddHostObjectToScript(const wvstring& aName, webview2::VARIANT* aObject) {
  return Initialized() && FCoreWebView2->AddHostObjectToScript(aName, aObject);
}

bool TWVBrowserBase::RemoveHostObjectFromScript(const wvstring& aName) {
  return Initialized() && FCoreWebView2->RemoveHostObjectFromScript(aName);
}

bool TWVBrowserBase::AddScriptToExecuteOnDocumentCreated(const wvstring& aJavaScript) {
  return Initialized() && FCoreWebView2->AddScriptToExecuteOnDocumentCreated(aJavaScript, this, &FOutstanding);
}

bool TWVBrowserBase::RemoveScriptToExecuteOnDocumentCreated(const wvstring& aID) {
  return Initialized() && FCoreWebView2->RemoveScriptToExecuteOnDocumentCreated(aID);
}

bool TWVBrowserBase::OpenDevToolsWindow() { return Initialized() && FCoreWebView2->OpenDevToolsWindow(); }
bool TWVBrowserBase::OpenTaskManagerWindow() { return Initialized() && FCoreWebView2->OpenTaskManagerWindow(); }
bool TWVBrowserBase::OpenDefaultDownloadDialog() { return Initialized() && FCoreWebView2->OpenDefaultDownloadDialog(); }

bool TWVBrowserBase::CloseDefaultDownloadDialog() {
  return Initialized() && FCoreWebView2->CloseDefaultDownloadDialog();
}

bool TWVBrowserBase::TrySuspend() {
  if (!Initialized()) return false;
  const auto handler = com::MakeComObject<TCoreWebView2TrySuspendCompletedHandler>(static_cast<IWVBrowserEvents*>(this));
  if (!FCoreWebView2->TrySuspend(handler.Get())) return false;
  FOutstanding.Add(*handler.Get());
  return true;
}

bool TWVBrowserBase::Resume() { return Initialized() && FCoreWebView2->Resume(); }

bool TWVBrowserBase::SetVirtualHostNameToFolderMapping(const wvstring& aHostName, const wvstring& aFolderPath,
                                                       TWVHostResourceAcccessKind aAccessKind) {
  return Initialized() && FCoreWebView2->SetVirtualHostNameToFolderMapping(aHostName, aFolderPath, aAccessKind);
}

bool TWVBrowserBase::ClearVirtualHostNameToFolderMapping(const wvstring& aHostName) {
  return Initialized() && FCoreWebView2->ClearVirtualHostNameToFolderMapping(aHostName);
}

bool TWVBrowserBase::PrintToPdf(const wvstring& aResultFilePath) {
  if (!Initialized() || !FCoreWebView2PrintSettings || !FCoreWebView2PrintSettings->Initialized()) return false;
  const auto handler = com::MakeComObject<TCoreWebView2PrintToPdfCompletedHandler>(static_cast<IWVBrowserEvents*>(this));
  if (!FCoreWebView2->PrintToPdf(aResultFilePath, FCoreWebView2PrintSettings->BaseIntf(), handler.Get())) return false;
  FOutstanding.Add(*handler.Get());
  return true;
}

void TWVBrowserBase::ToggleMuteState() {
  if (Initialized()) FCoreWebView2->SetIsMuted(!FCoreWebView2->IsMuted());
}

bool TWVBrowserBase::Print() { return ExecuteScript(QStringLiteral("window.print();"), kWVPrintScriptID); }

bool TWVBrowserBase::RetrieveHTML() {
  return ExecuteScript(QStringLiteral("encodeURI(document.documentElement.outerHTML);"), kWVRetrieveHTMLScriptID);
}

bool TWVBrowserBase::RetrieveText() {
  return ExecuteScript(QStringLiteral("encodeURI(document.body.textContent);"), kWVRetrieveTextScriptID);
}

bool TWVBrowserBase::RefreshIgnoreCache() {
  return ExecuteScript(QStringLiteral("location.reload(true);"), kWVRefreshIgnoreCacheScriptID);
}

bool TWVBrowserBase::RetrieveMHTML() {
  return CallDevToolsProtocolMethod(QStringLiteral("Page.captureSnapshot"), QStringLiteral("{\"format\": \"mhtml\"}"),
                               kWVRetrieveMHTMLDevToolsID);
}

bool TWVBrowserBase::ClearCache() {
  return CallDevToolsProtocolMethod(QStringLiteral("Network.clearBrowserCache"), QStringLiteral("{}"),
                               kWVClearCacheDevToolsID);
}

bool TWVBrowserBase::ClearDataForOrigin(const wvstring& aOrigin, TWVClearDataStorageTypes aStorageTypes) {
  // The origin comes from the page: escaped, so that a quote in it cannot change the call.
  const wvstring parameters = QStringLiteral("{\"origin\": \"") + EscapeJsonText(aOrigin) +
                              QStringLiteral("\", \"storageTypes\": \"") + StorageTypeName(aStorageTypes) +
                              QStringLiteral("\"}");
  return CallDevToolsProtocolMethod(QStringLiteral("Storage.clearDataForOrigin"), parameters,
                               kWVClearDataForOriginDevToolsID);
}

void TWVBrowserBase::SetOffline(bool aValue) {
  if (aValue == FOffline) return;
  FOffline = aValue;
  const wvstring parameters = QStringLiteral("{\"offline\": ") + BoolText(aValue) +
                              QStringLiteral(", \"latency\": 0, \"downloadThroughput\": 0, \"uploadThroughput\": 0}");
  (void)CallDevToolsProtocolMethod(QStringLiteral("Network.emulateNetworkConditions"), parameters, kWVOfflineDevToolsID);
}

void TWVBrowserBase::SetIgnoreCertificateErrors(bool aValue) {
  if (aValue == FIgnoreCertificateErrors) return;
  FIgnoreCertificateErrors = aValue;
  const wvstring parameters = QStringLiteral("{\"ignore\": ") + BoolText(aValue) + u'}';
  (void)CallDevToolsProtocolMethod(QStringLiteral("Security.setIgnoreCertificateErrors"), parameters,
                              kWVIgnoreCertificateErrorsDevToolsID);
}

bool TWVBrowserBase::SimulateEditingCommand(TWV2EditingCommand aEditingCommand) {
  const wvstring parameters = QStringLiteral("{\"type\": \"char\", \"commands\": [\"") +
                              EditingCommandName(aEditingCommand) + QStringLiteral("\"]}");
  return CallDevToolsProtocolMethod(QStringLiteral("Input.dispatchKeyEvent"), parameters, kWVSimulateKeyEventDevToolsID);
}

bool TWVBrowserBase::SimulateKeyEvent(TWV2KeyEventType type_, std::int32_t modifiers,
                                      std::int32_t windowsVirtualKeyCode, std::int32_t nativeVirtualKeyCode,
                                      std::int32_t timestamp, std::int32_t location, bool autoRepeat, bool isKeypad,
                                      bool isSystemKey, const wvstring& text, const wvstring& unmodifiedtext,
                                      const wvstring& keyIdentifier, const wvstring& code, const wvstring& key) {
  wvstring parameters = QStringLiteral("{\"type\": \"") + KeyEventTypeName(type_) + u'"';
  AddNumber(parameters, "modifiers", modifiers);
  AddNumber(parameters, "timestamp", timestamp);
  AddText(parameters, "text", text);
  AddText(parameters, "unmodifiedText", unmodifiedtext);
  AddText(parameters, "keyIdentifier", keyIdentifier);
  AddText(parameters, "code", code);
  AddText(parameters, "key", key);
  AddNumber(parameters, "windowsVirtualKeyCode", windowsVirtualKeyCode);
  AddNumber(parameters, "nativeVirtualKeyCode", nativeVirtualKeyCode);
  AddFlag(parameters, "autoRepeat", autoRepeat);
  AddFlag(parameters, "isKeypad", isKeypad);
  AddFlag(parameters, "isSystemKey", isSystemKey);
  AddNumber(parameters, "location", location);
  parameters += u'}';
  return CallDevToolsProtocolMethod(QStringLiteral("Input.dispatchKeyEvent"), parameters, kWVSimulateKeyEventDevToolsID);
}

namespace {

// Sends the keys in order, each only when the one before was accepted.
[[nodiscard]] bool SendShortcut(TWVBrowserBase& aBrowser, std::initializer_list<TShortcutKey> aKeys) {
  for (const TShortcutKey& key : aKeys) {
    // The native codes are 32-bit patterns; the runtime reads them as signed numbers.
    if (!aBrowser.SimulateKeyEvent(key.type, key.modifiers, key.windowsKey, static_cast<std::int32_t>(key.nativeKey),
                                   0, 0, false, false, false, {}, {}, {}, {}, {}))
      return false;
  }
  return true;
}

}  // namespace

bool TWVBrowserBase::KeyboardShortcutSearch() {
  return SendShortcut(*this, {{ketRawKeyDown, 256, 114, 0x3D0001u}, {ketKeyUp, 256, 114, 0xC03D0001u}});
}

bool TWVBrowserBase::KeyboardShortcutRefreshIgnoreCache() {
  return SendShortcut(*this, {{ketRawKeyDown, 1282, 16, 2752513u},
                              {ketRawKeyDown, 258, 116, 4128769u},
                              {ketKeyUp, 258, 116, 0xC03F0001u},
                              {ketKeyUp, 256, 16, 0xC02A0001u}});
}
