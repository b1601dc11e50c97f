/*
 * Implements the environment object: it reads the host's options, creates controllers and the
 * small objects a host hands back to the runtime, and raises the environment's events on request.
 * The four public controller methods all go through the CreateController template, which checks
 * the window and options, chooses the profile folder and cookie jar, builds the controller and
 * posts it to the handler. Controllers with the same profile name share one jar from a map guarded
 * by a lock, unless they are private. The Create methods for plain objects answer directly through
 * their out pointer, with no loop involved.
 */
#include "platform/runtimes/webview2/library/uEnvironment.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/api/uWebView2OtherEventArgs.h"
#include "platform/runtimes/webview2/library/uBrowserVersion.h"
#include "platform/runtimes/webview2/library/uCallbackNotes.h"
#include "platform/runtimes/webview2/library/uContextMenu.h"
#include "platform/runtimes/webview2/library/uController.h"
#include "platform/runtimes/webview2/library/uControllerOptions.h"
#include "platform/runtimes/webview2/library/uFailureSteps.h"
#include "platform/runtimes/webview2/library/uHostWindows.h"
#include "platform/runtimes/webview2/library/uNavigationArgs.h"
#include "platform/runtimes/webview2/library/uPrintSettings.h"
#include "platform/runtimes/webview2/library/uProfileCookies.h"
#include "platform/runtimes/webview2/library/uValues.h"
#include "platform/runtimes/webview2/library/uVersionedQuery.h"
#include "platform/runtimes/webview2/library/uWebResource.h"

#include <QDir>
#include <QFileInfo>

namespace webview2::runtime {

using com::E_OUTOFMEMORY;
using com::E_POINTER;
using com::S_OK;

namespace {

// A text getter of the options: its task-allocator text taken and freed.
template <typename Getter>
[[nodiscard]] bool ReadText(Getter aGetter, QString& aText) {
  // The text is taken before the result is judged, so a getter that sets a text and then reports
  // failure does not leak it.
  LPWSTR value = nullptr;
  const HRESULT result = aGetter(&value);
  aText = com::TakeTaskMemText(value);
  return com::Succeeded(result);
}

}  // namespace

// Starts from the defaults, which are the full answer when the host passes no options. False means
// a getter failed; aRead may then be partly filled and should not be used.
bool ReadEnvironmentOptions(ICoreWebView2EnvironmentOptions* aOptions, TEnvironmentOptions& aRead) {
  aRead = {};
  if (!aOptions) return true;
  BOOL allow = 0;
  if (!ReadText([&](LPWSTR* aOut) { return aOptions->get_AdditionalBrowserArguments(aOut); },
                aRead.additionalBrowserArguments) ||
      !ReadText([&](LPWSTR* aOut) { return aOptions->get_Language(aOut); }, aRead.language) ||
      !ReadText([&](LPWSTR* aOut) { return aOptions->get_TargetCompatibleBrowserVersion(aOut); },
                aRead.targetCompatibleBrowserVersion) ||
      com::Failed(aOptions->get_AllowSingleSignOnUsingOSPrimaryAccount(&allow)))
    return false;
  aRead.allowSingleSignOnUsingOSPrimaryAccount = allow != 0;
  // The second options interface is optional: an object without it keeps the default for exclusive
  // access and the read still succeeds. Once the interface is there, a failing getter fails the
  // whole read.
  void* raw = nullptr;
  if (com::Succeeded(aOptions->QueryInterface(ICoreWebView2EnvironmentOptions2::kIid, &raw)) && raw) {
    // QueryInterface has already added a reference, so Attach takes it over; Retain would add a
    // second one that nobody releases.
    auto second = com::TComPtr<ICoreWebView2EnvironmentOptions2>::Attach(
        static_cast<ICoreWebView2EnvironmentOptions2*>(raw));
    BOOL exclusive = 0;
    if (com::Failed(second->get_ExclusiveUserDataFolderAccess(&exclusive))) return false;
    aRead.exclusiveUserDataFolderAccess = exclusive != 0;
  }
  return true;
}

// Used by CreateEnvironment when the host names no folder. The folder sits beside the running
// program and carries its file name: for /opt/app/viewer it is /opt/app/viewer.WebView2.
QString DefaultUserDataFolder() {
  const QFileInfo program(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
  return QDir(program.absolutePath()).filePath(program.fileName() + QStringLiteral(".WebView2"));
}

TEnvironment::TEnvironment(TEnvironmentSetup aSetup)
    : fSetup(std::move(aSetup)), fVersions(CurrentOffer(TVersionedKind::Environment)) {}

HRESULT TEnvironment::QueryInterface(REFIID aIid, void** aObject) {
  // An interface has to stand in this list to be answered here, and fVersions, set in the
  // constructor, takes part in the choice. A newly implemented environment interface must be added
  // to the list as well as to the class.
  return QueryVersioned<ICoreWebView2Environment, ICoreWebView2Environment2, ICoreWebView2Environment3,
                        ICoreWebView2Environment4, ICoreWebView2Environment5, ICoreWebView2Environment6,
                        ICoreWebView2Environment7, ICoreWebView2Environment8, ICoreWebView2Environment9,
                        ICoreWebView2Environment10>(this, fVersions, aIid, aObject);
}

HRESULT TEnvironment::get_BrowserVersionString(LPWSTR* aVersionInfo) {
  if (!aVersionInfo) return E_POINTER;
  *aVersionInfo = nullptr;
  // The folder was checked when the environment was made; a marker gone since
  // leaves the version the environment started with unknown.
  const auto version = RuntimeVersionIn(fSetup.browserFolder);
  if (!version) return com::kFileNotFound;
  return GiveText(*version, aVersionInfo);
}

HRESULT TEnvironment::get_UserDataFolder(LPWSTR* aValue) { return GiveText(fSetup.userDataFolder, aValue); }

HRESULT TEnvironment::add_NewBrowserVersionAvailable(ICoreWebView2NewBrowserVersionAvailableEventHandler* aHandler,
                                                     EventRegistrationToken* aToken) {
  // The handler joins the list that RaiseStep raises for "new_browser_version_available"; the
  // token is what the matching remove call needs.
  return RegisterHandler(false, fNewBrowserVersionAvailable, "ICoreWebView2Environment",
                         "add_NewBrowserVersionAvailable", aHandler, aToken);
}

HRESULT TEnvironment::remove_NewBrowserVersionAvailable(EventRegistrationToken aToken) {
  return UnregisterHandler(fNewBrowserVersionAvailable, "ICoreWebView2Environment",
                           "remove_NewBrowserVersionAvailable", aToken);
}

HRESULT TEnvironment::add_BrowserProcessExited(ICoreWebView2BrowserProcessExitedEventHandler* aHandler,
                                               EventRegistrationToken* aToken) {
  // Raised by RaiseStep for "browser_process_exited", the one event of the three that comes with
  // an arguments object.
  return RegisterHandler(false, fBrowserProcessExited, "ICoreWebView2Environment", "add_BrowserProcessExited", aHandler,
                         aToken);
}

HRESULT TEnvironment::remove_BrowserProcessExited(EventRegistrationToken aToken) {
  return UnregisterHandler(fBrowserProcessExited, "ICoreWebView2Environment", "remove_BrowserProcessExited", aToken);
}

HRESULT TEnvironment::add_ProcessInfosChanged(ICoreWebView2ProcessInfosChangedEventHandler* aHandler,
                                              EventRegistrationToken* aToken) {
  // Raised by RaiseStep for "process_infos_changed", with null arguments.
  return RegisterHandler(false, fProcessInfosChanged, "ICoreWebView2Environment", "add_ProcessInfosChanged", aHandler,
                         aToken);
}

HRESULT TEnvironment::remove_ProcessInfosChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fProcessInfosChanged, "ICoreWebView2Environment", "remove_ProcessInfosChanged", aToken);
}

namespace {

constexpr char kObject[] = "ICoreWebView2Environment";
constexpr char kDefaultProfile[] = "Default";

// The profile the options name (the default one without options); unset when a getter
// fails or the name is none a folder may have.
[[nodiscard]] bool ReadControllerOptions(ICoreWebView2ControllerOptions* aOptions, TProfileSetup& aProfile) {
  // Set first, so that both missing options and an empty name end with the default profile.
  aProfile.name = QLatin1String(kDefaultProfile);
  if (!aOptions) return true;
  LPWSTR name = nullptr;
  const HRESULT named = aOptions->get_ProfileName(&name);
  const QString text = com::TakeTaskMemText(name);
  BOOL inPrivate = 0;
  // IsProfileName judges the text as the host gave it, before the fallback below, so an empty name
  // has to pass it to become "Default". The name turns into a folder under the user data folder,
  // which is why it is checked before any path is built.
  if (com::Failed(named) || com::Failed(aOptions->get_IsInPrivateModeEnabled(&inPrivate)) || !IsProfileName(text))
    return false;
  if (!text.isEmpty()) aProfile.name = text;
  aProfile.inPrivate = inPrivate != 0;
  return true;
}

}  // namespace

// The shared path of the four controller methods. Result is the interface the handler receives,
// aMember the name written to the call record, and aComposition marks the setup and picks the
// failure site. Problems with the arguments, window or loop are returned at once without calling
// the handler; failures after that are posted to it, and this call then returns S_OK.
template <typename Result, typename Completed>
HRESULT TEnvironment::CreateController(const char* aMember, HWND aParentWindow,
                                       ICoreWebView2ControllerOptions* aOptions, bool aComposition,
                                       Completed* aHandler) {
  if (!aHandler) return E_POINTER;
  // The browser goes inside the host's window behind the handle, found only through
  // the resolver the host installed.
  void* parentWidget = nullptr;
  if (const HRESULT resolved = ResolveParentWindow(aParentWindow, &parentWidget); com::Failed(resolved))
    return resolved;
  // The handler can be reached only through this thread's loop, so without a loop or a thread id
  // the creation stops before anything is built.
  com::IMessageLoops* loops = MessageLoops();
  const std::uint64_t owner = loops ? loops->CurrentThread() : 0;
  if (owner == 0) return com::E_FAIL;
  TControllerSetup setup;
  setup.ownerThread = owner;
  setup.parentWindow = aParentWindow;
  setup.parentWidget = parentWidget;
  setup.composition = aComposition;
  // The setup holds a reference to this environment, so the environment cannot go away while the
  // setup's holder still needs it.
  setup.environment = com::TComPtr<ICoreWebView2Environment>::Retain(this);
  setup.profile.ownerThread = owner;
  if (!ReadControllerOptions(aOptions, setup.profile)) return com::E_INVALIDARG;
  // With the user data folder /srv/data and the profile Work, the path is
  // /srv/data/EBWebView/Work.
  setup.profile.path = QDir(fSetup.userDataFolder).filePath(QStringLiteral("EBWebView/") + setup.profile.name);
  if (setup.profile.inPrivate) {
    // A private controller gets a fresh jar that is not entered in fCookieJars, so two private
    // controllers with the same profile name do not see each other's cookies.
    setup.cookies = std::make_shared<TCookieJar>();
  } else {
    // Lookup and opening happen under one lock. Otherwise two threads creating controllers for the
    // same new profile could each open a jar, and the two would drift apart.
    const std::lock_guard guard(fCookieLock);
    // The first use of a name inserts an empty pointer, which the next line fills; later
    // controllers with that name find the jar there and share it.
    auto& jar = fCookieJars[setup.profile.name];
    if (!jar) jar = OpenProfileCookies(setup.profile.path);
    setup.cookies = jar;
  }
  // The profile and the controller point at the same jar, so a change made through one is seen by
  // the other.
  setup.profile.cookies = setup.cookies;
  // Recorded while setup is still whole; it is moved into the controller further down.
  RecordCall(kObject, aMember,
             {{QStringLiteral("parentWindow"), static_cast<qint64>(aParentWindow)},
              {QStringLiteral("profileName"), setup.profile.name},
              {QStringLiteral("inPrivate"), setup.profile.inPrivate}});

  // The host may release its own reference as soon as this call returns, so the posted tasks carry
  // this one.
  auto handler = com::TComPtr<Completed>::Retain(aHandler);
  if (const auto failure =
          TakeFailure(aComposition ? TFailureSite::CompositionController : TFailureSite::Controller)) {
    // The creation fails later, from the loop, as a real one would.
    return loops->Post(owner, [handler, code = *failure] { (void)CallHandler(*handler, code, nullptr); }) ? S_OK
                                                                                                   : com::E_FAIL;
  }
  auto controller = com::MakeComObject<TController>(std::move(setup));
  // The controller exists but its page could not be made. It is closed here, and the handler gets
  // the failure code with a null controller instead of an object without a page.
  if (const HRESULT failure = controller->PageFailure(); com::Failed(failure)) {
    (void)controller->Close();
    return loops->Post(owner, [handler, failure] { (void)CallHandler(*handler, failure, nullptr); }) ? S_OK
                                                                                                   : com::E_FAIL;
  }
  // Like the environment, the controller reaches its handler later, from the loop.
  const bool posted = loops->Post(owner, [handler, controller] {
    (void)CallHandler(*handler, S_OK, static_cast<Result*>(controller.Get()));
  });
  // If the loop refuses the task, the handler will not be called, and E_FAIL is the one sign the
  // host gets.
  return posted ? S_OK : com::E_FAIL;
}

HRESULT TEnvironment::CreateCoreWebView2Controller(
    HWND aParentWindow, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* aHandler) {
  // Without options the controller uses the profile "Default" and is not private.
  return CreateController<ICoreWebView2Controller>("CreateCoreWebView2Controller", aParentWindow, nullptr, false,
                                                   aHandler);
}

HRESULT TEnvironment::CreateCoreWebView2CompositionController(
    HWND aParentWindow, ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler* aHandler) {
  // The null options give the same default profile as the plain controller; true selects the
  // composition failure site and the handler receives the composition interface.
  return CreateController<ICoreWebView2CompositionController>("CreateCoreWebView2CompositionController",
                                                              aParentWindow, nullptr, true, aHandler);
}

HRESULT TEnvironment::CreateCoreWebView2ControllerWithOptions(
    HWND aParentWindow, ICoreWebView2ControllerOptions* aOptions,
    ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* aHandler) {
  // The options are read during the call, so changes the host makes to them afterwards do not
  // reach this controller's profile name or private mode.
  return CreateController<ICoreWebView2Controller>("CreateCoreWebView2ControllerWithOptions", aParentWindow,
                                                   aOptions, false, aHandler);
}

HRESULT TEnvironment::CreateCoreWebView2CompositionControllerWithOptions(
    HWND aParentWindow, ICoreWebView2ControllerOptions* aOptions,
    ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler* aHandler) {
  // Joins both variations: the profile comes from the options and the handler receives the
  // composition interface.
  return CreateController<ICoreWebView2CompositionController>("CreateCoreWebView2CompositionControllerWithOptions",
                                                              aParentWindow, aOptions, true, aHandler);
}

HRESULT TEnvironment::CreatePrintSettings(ICoreWebView2PrintSettings** aPrintSettings) {
  // The out pointer is the one way to hand the object over. Detach gives its reference to the
  // caller, who must release it.
  if (!aPrintSettings) return E_POINTER;
  *aPrintSettings = com::MakeComObject<TPrintSettings>().Detach();
  return S_OK;
}

HRESULT TEnvironment::CreateCoreWebView2ControllerOptions(ICoreWebView2ControllerOptions** aOptions) {
  if (!aOptions) return E_POINTER;
  *aOptions = com::MakeComObject<TControllerOptions>().Detach();
  return S_OK;
}

HRESULT TEnvironment::CreateWebResourceResponse(com::IStream* aContent, std::int32_t aStatusCode,
                                                LPCWSTR aReasonPhrase, LPCWSTR aHeaders,
                                                ICoreWebView2WebResourceResponse** aResponse) {
  if (!aResponse) return E_POINTER;
  *aResponse = nullptr;
  // The data keeps its own reference to the stream, so the host may release its reference after
  // the call.
  TResponseData data{aStatusCode, TextOf(aReasonPhrase), TextOf(aHeaders),
                     com::TComPtr<com::IStream>::Retain(aContent)};
  // Checked before the record and the object are made, so a refused response leaves the out
  // pointer null and no entry.
  if (!IsServableResponse(data)) return com::E_INVALIDARG;
  // Has to come before the move below, which empties data.reasonPhrase.
  RecordCall(kObject, "CreateWebResourceResponse",
             {{QStringLiteral("statusCode"), aStatusCode}, {QStringLiteral("reasonPhrase"), data.reasonPhrase}});
  *aResponse = com::MakeComObject<TWebResourceResponse>(std::move(data)).Detach();
  return S_OK;
}

HRESULT TEnvironment::CreateWebResourceRequest(LPCWSTR aUri, LPCWSTR aMethod, com::IStream* aPostData,
                                               LPCWSTR aHeaders, ICoreWebView2WebResourceRequest** aRequest) {
  if (!aRequest) return E_POINTER;
  *aRequest = nullptr;
  TRequestData data{TextOf(aUri), TextOf(aMethod), TextOf(aHeaders), com::TComPtr<com::IStream>::Retain(aPostData)};
  // The address and method are required; headers and post data are passed on without a check here.
  if (data.uri.isEmpty() || data.method.isEmpty()) return com::E_INVALIDARG;
  // Recorded before data is moved into the request, for the same reason as in
  // CreateWebResourceResponse.
  RecordCall(kObject, "CreateWebResourceRequest",
             {{QStringLiteral("uri"), data.uri}, {QStringLiteral("method"), data.method}});
  *aRequest = com::MakeComObject<TWebResourceRequest>(std::move(data)).Detach();
  return S_OK;
}

// Pointer infos, process lists and automation providers are handed on by the
// binding, never looked into: objects of their interface with nothing in them.

HRESULT TEnvironment::CreateCoreWebView2PointerInfo(ICoreWebView2PointerInfo** aPointerInfo) {
  if (!aPointerInfo) return E_POINTER;
  *aPointerInfo = com::MakeComObject<TOpaqueArgs<ICoreWebView2PointerInfo>>().Detach();
  return S_OK;
}

HRESULT TEnvironment::GetAutomationProviderForWindow(HWND aWindow, IUnknown** aProvider) {
  if (!aProvider) return E_POINTER;
  *aProvider = nullptr;
  void* widget = nullptr;
  // The window is resolved just to find out whether the handle is known. A failure is returned as
  // it is, with the provider left null; the widget itself is not used.
  if (const HRESULT resolved = ResolveParentWindow(aWindow, &widget); com::Failed(resolved)) return resolved;
  *aProvider = com::MakeComObject<TOpaqueArgs<IUnknown>>().Detach();
  return S_OK;
}

HRESULT TEnvironment::GetProcessInfos(ICoreWebView2ProcessInfoCollection** aValue) {
  if (!aValue) return E_POINTER;
  *aValue = com::MakeComObject<TOpaqueArgs<ICoreWebView2ProcessInfoCollection>>().Detach();
  return S_OK;
}

HRESULT TEnvironment::CreateContextMenuItem(LPCWSTR aLabel, com::IStream* aIconStream,
                                            COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND aKind,
                                            ICoreWebView2ContextMenuItem** aItem) {
  if (!aItem) return E_POINTER;
  *aItem = nullptr;
  // A range check, which relies on the kinds being numbered without gaps from COMMAND to SUBMENU.
  // A kind added after SUBMENU would be refused until the upper bound moves.
  if (aKind < COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND || aKind > COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SUBMENU)
    return com::E_INVALIDARG;
  TMenuItemData data;
  // Each item made here has the same name, so the command id is what tells them apart.
  data.name = QStringLiteral("custom");
  data.label = TextOf(aLabel);
  // Drawn after the kind has been checked, so a refused call uses up no id.
  data.commandId = NextCustomCommandId();
  data.icon = com::TComPtr<com::IStream>::Retain(aIconStream);
  data.kind = aKind;
  RecordCall(kObject, "CreateContextMenuItem",
             {{QStringLiteral("label"), data.label}, {QStringLiteral("kind"), aKind},
              {QStringLiteral("commandId"), data.commandId}});
  *aItem = com::MakeComObject<TContextMenuItem>(std::move(data)).Detach();
  return S_OK;
}

// Raises the event a step names. True means the name is known, even if no handler is registered or
// a handler returns a failure, since the handlers' results are dropped.
bool TEnvironment::RaiseStep(const QString& aEvent) {
  if (aEvent == QLatin1String("browser_process_exited")) {
    // One arguments object serves all handlers of this raise, and the local reference keeps it
    // alive until Raise returns.
    const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2BrowserProcessExitedEventArgs>>();
    fBrowserProcessExited.Raise(
        [&](ICoreWebView2BrowserProcessExitedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  } else if (aEvent == QLatin1String("new_browser_version_available")) {
    fNewBrowserVersionAvailable.Raise(
        [&](ICoreWebView2NewBrowserVersionAvailableEventHandler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
  } else if (aEvent == QLatin1String("process_infos_changed")) {
    fProcessInfosChanged.Raise(
        [&](ICoreWebView2ProcessInfosChangedEventHandler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
  } else {
    // An unknown name raises nothing, and the caller learns of it from the result.
    return false;
  }
  return true;
}

}  // namespace webview2::runtime
