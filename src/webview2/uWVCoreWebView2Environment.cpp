#include "webview2/uWVCoreWebView2Environment.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "webview2/uWVMiscFunctions.h"
#include "webview2/uWVWrapperCalls.h"

#include <utility>

namespace {

// Runs one operation's body, reported as "TCoreWebView2Environment.aMethod error : ...";
// an exception makes the operation fail.
template <typename Body>
bool Guarded(const char* aMethod, Body&& aBody) noexcept {
  return Guard(QStringLiteral("TCoreWebView2Environment.") + QLatin1StringView(aMethod), false,
               std::forward<Body>(aBody));
}

// Starts one controller creation through aStart with a fresh completion delegate.
template <typename Delegate, typename Start>
bool StartCreation(IWVBrowserEvents* aBrowserEvents, webview2::HRESULT& aResult, TWVDelegateList* aOutstanding,
                   Start&& aStart) {
  auto delegate = com::MakeComObject<Delegate>(aBrowserEvents);
  aResult = aStart(delegate.Get());
  if (com::Failed(aResult)) return false;
  if (aOutstanding) aOutstanding->Add(*delegate);
  return true;
}

}  // namespace

TCoreWebView2Environment::TCoreWebView2Environment(webview2::ICoreWebView2Environment* aBaseIntf)
    : FBaseIntf(com::TComPtr<webview2::ICoreWebView2Environment>::Retain(aBaseIntf)) {
  // The first version not offered ends the chain: later ones stay unasked.
  wvcall::AskVersions("TCoreWebView2Environment.Create", FBaseIntf, FBaseIntf2, FBaseIntf3, FBaseIntf4, FBaseIntf5,
                      FBaseIntf6, FBaseIntf7, FBaseIntf8, FBaseIntf9, FBaseIntf10);
}

TCoreWebView2Environment::~TCoreWebView2Environment() {
  RemoveAllEvents();
  FEventDelegates.DetachAll();
}

void TCoreWebView2Environment::RemoveAllEvents() {
  using namespace webview2;
  constexpr const char* kWhere = "TCoreWebView2Environment.RemoveAllEvents";
  wvcall::RemoveEvent(kWhere, FBaseIntf, FNewBrowserVersionAvailableEventToken,
                      &ICoreWebView2Environment::remove_NewBrowserVersionAvailable);
  wvcall::RemoveEvent(kWhere, FBaseIntf5, FBrowserProcessExitedEventToken,
                      &ICoreWebView2Environment5::remove_BrowserProcessExited);
  wvcall::RemoveEvent(kWhere, FBaseIntf8, FProcessInfosChangedEventToken,
                      &ICoreWebView2Environment8::remove_ProcessInfosChanged);
}

bool TCoreWebView2Environment::AddAllLoaderEvents(IWVLoaderEvents* aLoaderEvents) {
  using namespace webview2;
  constexpr const char* kWhere = "TCoreWebView2Environment.AddEvent";
  return wvcall::AddEvent<TCoreWebView2NewBrowserVersionAvailableEventHandler>(
             kWhere, FBaseIntf, aLoaderEvents, FNewBrowserVersionAvailableEventToken, FEventDelegates,
             &ICoreWebView2Environment::add_NewBrowserVersionAvailable) &&
         wvcall::AddEvent<TCoreWebView2BrowserProcessExitedEventHandler>(
             kWhere, FBaseIntf5, aLoaderEvents, FBrowserProcessExitedEventToken, FEventDelegates,
             &ICoreWebView2Environment5::add_BrowserProcessExited) &&
         wvcall::AddEvent<TCoreWebView2ProcessInfosChangedEventHandler>(
             kWhere, FBaseIntf8, aLoaderEvents, FProcessInfosChangedEventToken, FEventDelegates,
             &ICoreWebView2Environment8::add_ProcessInfosChanged);
}

bool TCoreWebView2Environment::AddAllBrowserEvents(IWVBrowserEvents* aBrowserEvents) {
  using namespace webview2;
  constexpr const char* kWhere = "TCoreWebView2Environment.AddEvent";
  return wvcall::AddEvent<TCoreWebView2BrowserProcessExitedEventHandler>(
             kWhere, FBaseIntf5, aBrowserEvents, FBrowserProcessExitedEventToken, FEventDelegates,
             &ICoreWebView2Environment5::add_BrowserProcessExited) &&
         wvcall::AddEvent<TCoreWebView2ProcessInfosChangedEventHandler>(
             kWhere, FBaseIntf8, aBrowserEvents, FProcessInfosChangedEventToken, FEventDelegates,
             &ICoreWebView2Environment8::add_ProcessInfosChanged);
}

bool TCoreWebView2Environment::CreateCoreWebView2Controller(webview2::HWND aParentWindow,
                                                            IWVBrowserEvents* aBrowserEvents,
                                                            webview2::HRESULT& aResult,
                                                            TWVDelegateList* aOutstanding) {
  aResult = com::E_FAIL;
  if (!FBaseIntf || !aBrowserEvents) return false;
  return Guarded("CreateCoreWebView2Controller", [&] {
    return StartCreation<TCoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
        aBrowserEvents, aResult, aOutstanding,
        [&](auto* aHandler) { return FBaseIntf->CreateCoreWebView2Controller(aParentWindow, aHandler); });
  });
}

bool TCoreWebView2Environment::CreateCoreWebView2CompositionController(webview2::HWND aParentWindow,
                                                                       IWVBrowserEvents* aBrowserEvents,
                                                                       webview2::HRESULT& aResult,
                                                                       TWVDelegateList* aOutstanding) {
  aResult = com::E_FAIL;
  if (!FBaseIntf3 || !aBrowserEvents) return false;
  return Guarded("CreateCoreWebView2CompositionController", [&] {
    return StartCreation<TCoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler>(
        aBrowserEvents, aResult, aOutstanding,
        [&](auto* aHandler) { return FBaseIntf3->CreateCoreWebView2CompositionController(aParentWindow, aHandler); });
  });
}

bool TCoreWebView2Environment::CreateCoreWebView2ControllerWithOptions(
    webview2::HWND aParentWindow, webview2::ICoreWebView2ControllerOptions* aOptions,
    IWVBrowserEvents* aBrowserEvents, webview2::HRESULT& aResult, TWVDelegateList* aOutstanding) {
  aResult = com::E_FAIL;
  if (!FBaseIntf10 || !aBrowserEvents) return false;
  return Guarded("CreateCoreWebView2ControllerWithOptions", [&] {
    return StartCreation<TCoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
        aBrowserEvents, aResult, aOutstanding, [&](auto* aHandler) {
          return FBaseIntf10->CreateCoreWebView2ControllerWithOptions(aParentWindow, aOptions, aHandler);
        });
  });
}

bool TCoreWebView2Environment::CreateCoreWebView2CompositionControllerWithOptions(
    webview2::HWND aParentWindow, webview2::ICoreWebView2ControllerOptions* aOptions,
    IWVBrowserEvents* aBrowserEvents, webview2::HRESULT& aResult, TWVDelegateList* aOutstanding) {
  aResult = com::E_FAIL;
  if (!FBaseIntf10 || !aBrowserEvents) return false;
  return Guarded("CreateCoreWebView2CompositionControllerWithOptions", [&] {
    return StartCreation<TCoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler>(
        aBrowserEvents, aResult, aOutstanding, [&](auto* aHandler) {
          return FBaseIntf10->CreateCoreWebView2CompositionControllerWithOptions(aParentWindow, aOptions, aHandler);
        });
  });
}

bool TCoreWebView2Environment::CreateWebResourceResponse(
    com::IStream* aContent, std::int32_t aStatusCode, const wvstring& aReasonPhrase, const wvstring& aHeaders,
    com::TComPtr<webview2::ICoreWebView2WebResourceResponse>& aResponse) {
  if (!FBaseIntf) return false;
  return Guarded("CreateWebResourceResponse", [&] {
    return com::Succeeded(FBaseIntf->CreateWebResourceResponse(aContent, aStatusCode, wvcall::Text(aReasonPhrase),
                                                               wvcall::Text(aHeaders), aResponse.Put()));
  });
}

bool TCoreWebView2Environment::CreateWebResourceRequest(
    const wvstring& aURI, const wvstring& aMethod, com::IStream* aPostData, const wvstring& aHeaders,
    com::TComPtr<webview2::ICoreWebView2WebResourceRequest>& aRequest) {
  aRequest.Reset();
  if (!FBaseIntf2) return false;
  return Guarded("CreateWebResourceRequest", [&] {
    return com::Succeeded(
        FBaseIntf2->CreateWebResourceRequest(wvcall::Text(aURI), wvcall::Text(aMethod), aPostData, wvcall::Text(aHeaders), aRequest.Put()));
  });
}

bool TCoreWebView2Environment::CreateCoreWebView2PointerInfo(
    com::TComPtr<webview2::ICoreWebView2PointerInfo>& aPointerInfo) {
  if (!FBaseIntf3) return false;
  return Guarded("CreateCoreWebView2PointerInfo",
                 [&] { return com::Succeeded(FBaseIntf3->CreateCoreWebView2PointerInfo(aPointerInfo.Put())); });
}

bool TCoreWebView2Environment::GetAutomationProviderForWindow(webview2::HWND aHandle,
                                                              com::TComPtr<com::IUnknown>& aProvider) {
  aProvider.Reset();
  if (!FBaseIntf4) return false;
  return Guarded("GetAutomationProviderForWindow", [&] {
    return com::Succeeded(FBaseIntf4->GetAutomationProviderForWindow(aHandle, aProvider.Put()));
  });
}

bool TCoreWebView2Environment::CreatePrintSettings(com::TComPtr<webview2::ICoreWebView2PrintSettings>& aPrintSettings) {
  aPrintSettings.Reset();
  if (!FBaseIntf6) return false;
  return Guarded("CreatePrintSettings", [&] {
    return com::Succeeded(FBaseIntf6->CreatePrintSettings(aPrintSettings.Put())) && aPrintSettings;
  });
}

bool TCoreWebView2Environment::CreateContextMenuItem(const wvstring& aLabel, com::IStream* aIconStream,
                                                     TWVMenuItemKind aKind,
                                                     com::TComPtr<webview2::ICoreWebView2ContextMenuItem>& aMenuItem) {
  aMenuItem.Reset();
  if (!FBaseIntf9) return false;
  return Guarded("CreateContextMenuItem", [&] {
    return com::Succeeded(FBaseIntf9->CreateContextMenuItem(wvcall::Text(aLabel), aIconStream, aKind, aMenuItem.Put())) &&
           aMenuItem;
  });
}

bool TCoreWebView2Environment::CreateCoreWebView2ControllerOptions(
    com::TComPtr<webview2::ICoreWebView2ControllerOptions>& aOptions) {
  aOptions.Reset();
  if (!FBaseIntf10) return false;
  return Guarded("CreateCoreWebView2ControllerOptions", [&] {
    return com::Succeeded(FBaseIntf10->CreateCoreWebView2ControllerOptions(aOptions.Put())) && aOptions;
  });
}

wvstring TCoreWebView2Environment::BrowserVersionInfo() const {
  wvstring text;
  if (!FBaseIntf) return text;
  (void)Guarded("BrowserVersionInfo", [&] {
    webview2::LPWSTR value = nullptr;
    if (com::Failed(FBaseIntf->get_BrowserVersionString(&value))) return false;
    text = com::TakeTaskMemText(value);
    return true;
  });
  return text;
}

wvstring TCoreWebView2Environment::UserDataFolder() const {
  wvstring text;
  if (!FBaseIntf7) return text;
  (void)Guarded("UserDataFolder", [&] {
    webview2::LPWSTR value = nullptr;
    if (com::Failed(FBaseIntf7->get_UserDataFolder(&value))) return false;
    text = com::TakeTaskMemText(value);
    return true;
  });
  return text;
}

com::TComPtr<webview2::ICoreWebView2ProcessInfoCollection> TCoreWebView2Environment::ProcessInfos() const {
  com::TComPtr<webview2::ICoreWebView2ProcessInfoCollection> infos;
  if (!FBaseIntf8) return infos;
  if (!Guarded("ProcessInfos", [&] { return com::Succeeded(FBaseIntf8->GetProcessInfos(infos.Put())); })) {
    infos.Reset();
  }
  return infos;
}
