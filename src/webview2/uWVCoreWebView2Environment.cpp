#include "webview2/uWVCoreWebView2Environment.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "webview2/uWVMiscFunctions.h"

#include <utility>

namespace {

// Runs one operation's body, reported as "TCoreWebView2Environment.aMethod error : ...";
// an exception makes the operation fail.
template <typename Body>
bool Guarded(const char* aMethod, Body&& aBody) noexcept {
  return Guard(QStringLiteral("TCoreWebView2Environment.") + QLatin1StringView(aMethod), false,
               std::forward<Body>(aBody));
}

// Asks aSource for the version I into aField, logging a refusal.
template <typename I>
bool AskVersion(com::IUnknown* aSource, com::TComPtr<I>& aField) {
  void* raw = nullptr;
  if (!QueryInterfaceLogged(aSource, I::kIid, &raw)) return false;
  aField = com::TComPtr<I>::Attach(static_cast<I*>(raw));
  return true;
}

webview2::LPCWSTR Wide(const wvstring& aText) { return reinterpret_cast<webview2::LPCWSTR>(aText.utf16()); }

// Registers a fresh Delegate over aOwner for one event of aSource through its aAdd;
// false when the version is missing, there is no owner or this wrapper registered
// already (aToken not 0). The runtime fills aToken; a refused delegate is freed when
// this returns (the local reference is its last).
template <typename Delegate, typename Source, typename Owner, typename Handler>
bool AddEvent(Source* aSource, Owner* aOwner, EventRegistrationToken& aToken, TWVDelegateList& aList,
              webview2::HRESULT (Source::*aAdd)(Handler*, EventRegistrationToken*)) {
  if (!aSource || !aOwner || aToken.value != 0) return false;
  return Guarded("AddEvent", [&] {
    auto delegate = com::MakeComObject<Delegate>(aOwner);
    if (com::Failed((aSource->*aAdd)(delegate.Get(), &aToken))) {
      aToken = {};
      return false;
    }
    aList.Add(*delegate);
    return true;
  });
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
  if (!FBaseIntf) return;
  (void)Guarded("Create", [&] {
    // The first version not offered ends the chain: later ones stay unasked.
    auto* base = FBaseIntf.Get();
    return AskVersion(base, FBaseIntf2) && AskVersion(base, FBaseIntf3) && AskVersion(base, FBaseIntf4) &&
           AskVersion(base, FBaseIntf5) && AskVersion(base, FBaseIntf6) && AskVersion(base, FBaseIntf7) &&
           AskVersion(base, FBaseIntf8) && AskVersion(base, FBaseIntf9) && AskVersion(base, FBaseIntf10);
  });
}

TCoreWebView2Environment::~TCoreWebView2Environment() {
  RemoveAllEvents();
  FEventDelegates.DetachAll();
}

void TCoreWebView2Environment::RemoveAllEvents() {
  (void)Guarded("RemoveAllEvents", [&] {
    if (FBaseIntf && FNewBrowserVersionAvailableEventToken.value != 0) {
      (void)FBaseIntf->remove_NewBrowserVersionAvailable(FNewBrowserVersionAvailableEventToken);
    }
    if (FBaseIntf5 && FBrowserProcessExitedEventToken.value != 0) {
      (void)FBaseIntf5->remove_BrowserProcessExited(FBrowserProcessExitedEventToken);
    }
    if (FBaseIntf8 && FProcessInfosChangedEventToken.value != 0) {
      (void)FBaseIntf8->remove_ProcessInfosChanged(FProcessInfosChangedEventToken);
    }
    return true;
  });
  FNewBrowserVersionAvailableEventToken = {};
  FBrowserProcessExitedEventToken = {};
  FProcessInfosChangedEventToken = {};
}

bool TCoreWebView2Environment::AddAllLoaderEvents(IWVLoaderEvents* aLoaderEvents) {
  using namespace webview2;
  return AddEvent<TCoreWebView2NewBrowserVersionAvailableEventHandler>(
             FBaseIntf.Get(), aLoaderEvents, FNewBrowserVersionAvailableEventToken, FEventDelegates,
             &ICoreWebView2Environment::add_NewBrowserVersionAvailable) &&
         AddEvent<TCoreWebView2BrowserProcessExitedEventHandler>(
             FBaseIntf5.Get(), aLoaderEvents, FBrowserProcessExitedEventToken, FEventDelegates,
             &ICoreWebView2Environment5::add_BrowserProcessExited) &&
         AddEvent<TCoreWebView2ProcessInfosChangedEventHandler>(FBaseIntf8.Get(), aLoaderEvents,
                                                                FProcessInfosChangedEventToken, FEventDelegates,
                                                                &ICoreWebView2Environment8::add_ProcessInfosChanged);
}

bool TCoreWebView2Environment::AddAllBrowserEvents(IWVBrowserEvents* aBrowserEvents) {
  using namespace webview2;
  return AddEvent<TCoreWebView2BrowserProcessExitedEventHandler>(
             FBaseIntf5.Get(), aBrowserEvents, FBrowserProcessExitedEventToken, FEventDelegates,
             &ICoreWebView2Environment5::add_BrowserProcessExited) &&
         AddEvent<TCoreWebView2ProcessInfosChangedEventHandler>(FBaseIntf8.Get(), aBrowserEvents,
                                                                FProcessInfosChangedEventToken, FEventDelegates,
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
    return com::Succeeded(FBaseIntf->CreateWebResourceResponse(aContent, aStatusCode, Wide(aReasonPhrase),
                                                               Wide(aHeaders), aResponse.Put()));
  });
}

bool TCoreWebView2Environment::CreateWebResourceRequest(
    const wvstring& aURI, const wvstring& aMethod, com::IStream* aPostData, const wvstring& aHeaders,
    com::TComPtr<webview2::ICoreWebView2WebResourceRequest>& aRequest) {
  aRequest.Reset();
  if (!FBaseIntf2) return false;
  return Guarded("CreateWebResourceRequest", [&] {
    return com::Succeeded(
        FBaseIntf2->CreateWebResourceRequest(Wide(aURI), Wide(aMethod), aPostData, Wide(aHeaders), aRequest.Put()));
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
    return com::Succeeded(FBaseIntf9->CreateContextMenuItem(Wide(aLabel), aIconStream, aKind, aMenuItem.Put())) &&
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
