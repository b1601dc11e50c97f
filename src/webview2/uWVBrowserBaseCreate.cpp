// How a browser component comes to exist: its environment (the loader's or its own),
// then its controller, core web view, settings and print settings, each failure
// reported to the owner with its code and the text for it.
#include "webview2/uWVBrowserBase.h"

#include "webview2/uWVConstants.h"
#include "webview2/uWVCoreWebView2ControllerOptions.h"
#include "webview2/uWVCoreWebView2EnvironmentOptions.h"
#include "webview2/uWVLibFunctions.h"
#include "webview2/uWVMiscFunctions.h"

using webview2::HRESULT;
using webview2::HWND;
using webview2::ICoreWebView2Environment;

namespace {

// aWhat, then the code as 8 upper-case hexadecimal digits and the runtime's text for it.
[[nodiscard]] wvstring CreationErrorText(const char* aWhat, HRESULT aErrorCode, wvstring (*aCodeText)(HRESULT)) {
  return QString::fromLatin1(aWhat) + QStringLiteral("\r\nError code : 0x") +
         QStringLiteral("%1").arg(static_cast<std::uint32_t>(aErrorCode), 8, 16, QLatin1Char('0')).toUpper() +
         QStringLiteral("\r\n") + aCodeText(aErrorCode);
}

// The runtime reads an empty path as "none".
[[nodiscard]] webview2::LPCWSTR TextOrNil(const wvstring& aText) {
  return aText.isEmpty() ? nullptr : reinterpret_cast<webview2::LPCWSTR>(aText.utf16());
}

[[nodiscard]] ICoreWebView2Environment* LoaderEnvironment() {
  const IWVGlobalLoader* loader = GlobalWebView2Loader();
  return loader != nullptr ? loader->Environment() : nullptr;
}

}  // namespace

bool TWVBrowserBase::CreateBrowser(HWND aHandle, bool aUseDefaultEnvironment) {
  return Create(aHandle, aUseDefaultEnvironment ? LoaderEnvironment() : nullptr, false);
}

bool TWVBrowserBase::CreateBrowser(HWND aHandle, ICoreWebView2Environment* aEnvironment) {
  return Create(aHandle, aEnvironment, false);
}

bool TWVBrowserBase::CreateWindowlessBrowser(HWND aHandle, bool aUseDefaultEnvironment) {
  return Create(aHandle, aUseDefaultEnvironment ? LoaderEnvironment() : nullptr, true);
}

bool TWVBrowserBase::CreateWindowlessBrowser(HWND aHandle, ICoreWebView2Environment* aEnvironment) {
  return Create(aHandle, aEnvironment, true);
}

bool TWVBrowserBase::Create(HWND aHandle, ICoreWebView2Environment* aEnvironment, bool aWindowless) {
  const IWVGlobalLoader* loader = GlobalWebView2Loader();
  if (aHandle == 0 || loader == nullptr || !loader->Initialized() || Initialized()) return false;
  FWindowParentHandle = aHandle;
  FUseCompositionController = aWindowless;
  FUseDefaultEnvironment = aEnvironment != nullptr;
  if (aEnvironment == nullptr) return CreateOwnEnvironment();
  WrapEnvironment(aEnvironment);
  if (aWindowless && !FCoreWebView2Environment->SupportsCompositionController()) {
    FireInitializationError(kWVResultFail, QStringLiteral("The environment doesn't support a composition controller."));
    return false;
  }
  return CreateController(aWindowless);
}

void TWVBrowserBase::WrapEnvironment(ICoreWebView2Environment* aEnvironment) {
  FCoreWebView2Environment.reset();
  FCoreWebView2Environment = std::make_unique<TCoreWebView2Environment>(aEnvironment);
}

bool TWVBrowserBase::CreateOwnEnvironment() {
  // The loader's switches are not added: the component's own arguments stand alone.
  const HRESULT result = Guard(QStringLiteral("TWVBrowserBase.CreateOwnEnvironment"), kWVResultFail, [&] {
    if (CreateCoreWebView2EnvironmentWithOptions == nullptr) return kWVResultFail;
    auto handler =
        com::MakeComObject<TCoreWebView2EnvironmentCompletedHandler>(static_cast<IWVBrowserEvents*>(this));
    auto options = com::MakeComObject<TCoreWebView2EnvironmentOptions>(
        AdditionalBrowserArguments, Language, TargetCompatibleBrowserVersion, AllowSingleSignOnUsingOSPrimaryAccount,
        ExclusiveUserDataFolderAccess);
    const HRESULT answer = CreateCoreWebView2EnvironmentWithOptions(
        TextOrNil(BrowserExecPath), TextOrNil(FUserDataFolder), options.Get(), handler.Get());
    if (com::Succeeded(answer)) FOutstanding.Add(*handler.Get());
    return answer;
  });
  if (com::Failed(result)) {
    FireInitializationError(
        result, CreationErrorText("There was an error creating the browser environment. (2)", result,
                                  EnvironmentErrorText));
    return false;
  }
  return true;
}

HRESULT TWVBrowserBase::HandleEnvironmentCompleted(HRESULT aErrorCode, ICoreWebView2Environment* aEnvironment) {
  if (com::Failed(aErrorCode) || aEnvironment == nullptr) {
    FireInitializationError(aErrorCode,
                            CreationErrorText("There was an error creating the browser environment. (3)", aErrorCode,
                                              EnvironmentErrorText));
    return com::S_OK;
  }
  WrapEnvironment(aEnvironment);
  FireEnvironmentCompleted();
  (void)CreateController(FUseCompositionController);
  return com::S_OK;
}

com::TComPtr<webview2::ICoreWebView2ControllerOptions> TWVBrowserBase::ControllerOptions() {
  com::TComPtr<webview2::ICoreWebView2ControllerOptions> options;
  if (!FCoreWebView2Environment->CreateCoreWebView2ControllerOptions(options) || !options) return {};
  TCoreWebView2ControllerOptions wrapper(options.Get());
  wrapper.SetProfileName(FProfileName);
  wrapper.SetIsInPrivateModeEnabled(IsInPrivateModeEnabled);
  return options;
}

bool TWVBrowserBase::RefusePrivateWithoutOptions() {
  // Made as a normal browser, a private one would keep its history and cookies on
  // disk; the owner is told instead.
  if (!IsInPrivateModeEnabled) return false;
  FireInitializationError(kWVResultFail, QStringLiteral("The environment doesn't support private browsing."));
  return true;
}

bool TWVBrowserBase::CreateController(bool aComposition) {
  const auto options = ControllerOptions();
  if (!options) {
    if (RefusePrivateWithoutOptions()) return false;
    FProfileName.clear();
  }
  TCoreWebView2Environment& environment = *FCoreWebView2Environment;
  HRESULT result = kWVResultFail;
  bool requested = false;
  if (aComposition) {
    requested = options ? environment.CreateCoreWebView2CompositionControllerWithOptions(
                              FWindowParentHandle, options.Get(), this, result, &FOutstanding)
                        : environment.CreateCoreWebView2CompositionController(FWindowParentHandle, this, result,
                                                                              &FOutstanding);
  } else {
    requested = options ? environment.CreateCoreWebView2ControllerWithOptions(FWindowParentHandle, options.Get(),
                                                                              this, result, &FOutstanding)
                        : environment.CreateCoreWebView2Controller(FWindowParentHandle, this, result, &FOutstanding);
  }
  if (requested) return true;
  FireInitializationError(
      result, aComposition ? CreationErrorText("There was an error creating the composition controller. (3)", result,
                                               CompositionControllerErrorText)
                           : CreationErrorText("There was an error creating the controller. (4)", result,
                                               ControllerErrorText));
  return false;
}

HRESULT TWVBrowserBase::HandleControllerCompleted(HRESULT aErrorCode, webview2::ICoreWebView2Controller* aController) {
  ControllerCompleted(aErrorCode, aController);
  return com::S_OK;
}

HRESULT TWVBrowserBase::HandleCompositionControllerCompleted(
    HRESULT aErrorCode, webview2::ICoreWebView2CompositionController* aCompositionController) {
  if (com::Failed(aErrorCode) || aCompositionController == nullptr) {
    FireInitializationError(aErrorCode,
                            CreationErrorText("There was an error creating the composition controller. (2)",
                                              aErrorCode, CompositionControllerErrorText));
    return com::S_OK;
  }
  FCoreWebView2CompositionController.reset();
  FCoreWebView2CompositionController = std::make_unique<TCoreWebView2CompositionController>(aCompositionController);
  FireCompositionControllerCompleted();
  void* raw = nullptr;
  const HRESULT query = aCompositionController->QueryInterface(webview2::ICoreWebView2Controller::kIid, &raw);
  if (com::Failed(query) || raw == nullptr) {
    FireInitializationError(query, QStringLiteral("There was an error creating the controller. (3)"));
    return com::S_OK;
  }
  const auto controller =
      com::TComPtr<webview2::ICoreWebView2Controller>::Attach(static_cast<webview2::ICoreWebView2Controller*>(raw));
  ControllerCompleted(aErrorCode, controller.Get());
  return com::S_OK;
}

void TWVBrowserBase::ControllerCompleted(HRESULT aErrorCode, webview2::ICoreWebView2Controller* aController) {
  if (com::Failed(aErrorCode) || aController == nullptr) {
    FireInitializationError(
        aErrorCode,
        CreationErrorText("There was an error creating the controller. (2)", aErrorCode, ControllerErrorText));
    return;
  }
  FCoreWebView2Controller.reset();
  FCoreWebView2Controller = std::make_unique<TCoreWebView2Controller>(aController);
  FireControllerCompleted();

  const auto webView = FCoreWebView2Controller->CoreWebView2();
  if (!webView) {
    FireInitializationError(kWVResultFail, QStringLiteral("There was an error getting the browser webview."));
    return;
  }
  FCoreWebView2.reset();
  FCoreWebView2 = std::make_unique<TCoreWebView2>(webView.Get());
  const auto settings = FCoreWebView2->Settings();
  if (!settings) {
    FireInitializationError(kWVResultFail, QStringLiteral("There was an error getting the browser settings."));
    return;
  }
  FCoreWebView2Settings.reset();
  FCoreWebView2Settings = std::make_unique<TCoreWebView2Settings>(settings.Get());

  // Without print settings PrintToPdf has nothing to print with and fails.
  com::TComPtr<webview2::ICoreWebView2PrintSettings> printSettings;
  if (FCoreWebView2Environment && FCoreWebView2Environment->CreatePrintSettings(printSettings) && printSettings) {
    FCoreWebView2PrintSettings.reset();
    FCoreWebView2PrintSettings = std::make_unique<TCoreWebView2PrintSettings>(printSettings.Get());
  }
  RegisterBrowserEvents();
  FireAfterCreated();
  if (!DefaultURL.isEmpty()) (void)FCoreWebView2->Navigate(DefaultURL);
}

void TWVBrowserBase::RegisterBrowserEvents() {
  // A registration that fails leaves that event silent; nothing to tell the owner.
  // A shared environment keeps the loader's own registrations.
  if (!FUseDefaultEnvironment && FCoreWebView2Environment) (void)FCoreWebView2Environment->AddAllBrowserEvents(this);
  (void)FCoreWebView2->AddAllBrowserEvents(this);
  (void)FCoreWebView2Controller->AddAllBrowserEvents(this);
  if (FCoreWebView2CompositionController) (void)FCoreWebView2CompositionController->AddAllBrowserEvents(this);
}
