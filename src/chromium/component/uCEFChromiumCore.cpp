// Construction, browser creation, the browser list and the close protocol.
#include "chromium/component/uCEFChromiumCore.h"

#include <exception>

#include "chromium/component/uCEFBrowserViewComponent.h"
#include "chromium/component/uCEFDragAndDropMgr.h"
#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "chromium/wrappers/uCEFRequestContextHandler.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "platform/win/Messages.h"

namespace {

constexpr std::size_t CBrowserSettingsSize = 288;
static_assert(sizeof(TCefBrowserSettings) == CBrowserSettingsSize);
constexpr int CWindowlessFrameRate = 30;

}  // namespace

void ResetBrowserSettings(TCefBrowserSettings& aSettings) {
  aSettings = TCefBrowserSettings{};
  aSettings.size = CBrowserSettingsSize;
  aSettings.windowless_frame_rate = CWindowlessFrameRate;
}

TChromiumCore::TChromiumCore()
    : FOptions(std::make_unique<TChromiumOptions>()),
      FFontOptions(std::make_unique<TChromiumFontOptions>()),
      FPDFPrintOptions(std::make_unique<TPDFPrintOptions>()),
      FEventsCell(MakeCefEventsCell(this)) {
  ResetBrowserSettings(FBrowserSettings);
  ResetBrowserSettings(FDevBrowserSettings);
  CreateWindowWithWndProc();
  CreateReqContextHandler();
}

TChromiumCore::~TChromiumCore() {
  try {
    ShutdownDragAndDrop();
    DestroyAllHandlersAndObservers();
    RestoreCompWndProcs();
    if (FCompHandle != 0) (void)win::DestroyWindow(FCompHandle);
    FCompHandle = 0;
    const std::lock_guard lock(FBrowsersCS);
    FBrowsers.FreeAndClearAllItems();
  } catch (const std::exception& error) {
    (void)ReportBindingException("TChromiumCore.Destroy", error);
  }
}

// --- Construction steps ------------------------------------------------------

void TChromiumCore::CreateWindowWithWndProc() {
  FCompHandle = win::CreateMessageWindow(
      [this](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) { return MessageWndProc(aMsg, aWParam, aLParam); });
}

void TChromiumCore::CreateReqContextHandler() {
  const std::lock_guard lock(FHandlersCS);
  FReqContextHandler = MakeCounted<TCustomRequestContextHandler>(FEventsCell);
}

win::LRESULT TChromiumCore::MessageWndProc(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM) {
  switch (aMsg) {
    case COMPWND_PREFS_SAVED:
      DoPrefsAvailable(aWParam != 0);
      return 0;
    case COMPWND_START_DRAGGING:
      DelayedStartDragging();
      return 0;
    default:
      return 0;  // the default procedure of a message window answers 0
  }
}

bool TChromiumCore::PostCompMessage(std::uint32_t aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return FCompHandle != 0 && win::PostMessage(FCompHandle, aMsg, aWParam, aLParam);
}

void TChromiumCore::DoPrefsAvailable(bool aResultOK) {
  if (OnPrefsAvailable) OnPrefsAvailable(*this, aResultOK);
}

// --- Properties ----------------------------------------------------------------

void TChromiumCore::SetMultiBrowserMode(bool aValue) {
  if (!Initialized()) FMultiBrowserMode.store(aValue);
}

QString TChromiumCore::DefaultUrl() const {
  const std::lock_guard lock(FDefaultUrlCS);
  return FDefaultUrl;
}

void TChromiumCore::SetDefaultUrl(const QString& aValue) {
  const QString url = aValue.trimmed();
  const std::lock_guard lock(FDefaultUrlCS);
  FDefaultUrl = url.isEmpty() ? QStringLiteral("about:blank") : url;
}

void TChromiumCore::SetCustomHeaderName(const QString& aValue) {
  FCustomHeaderName = aValue;
  FAddCustomHeader.store(!FCustomHeaderName.isEmpty() && !FCustomHeaderValue.isEmpty());
}

void TChromiumCore::SetCustomHeaderValue(const QString& aValue) {
  FCustomHeaderValue = aValue;
  FAddCustomHeader.store(!FCustomHeaderName.isEmpty() && !FCustomHeaderValue.isEmpty());
}

// --- The client and the browser ------------------------------------------------

TCefEventsCellRef TChromiumCore::EventsCell() const {
  const std::lock_guard lock(FHandlersCS);
  return FEventsCell;
}

bool TChromiumCore::CreateClientHandler(bool aIsOSR) {
  return CefGuarded("TChromiumCore.CreateClientHandler", false, [&] {
    TCefEventsCellRef cell;
    {
      const std::lock_guard lock(FHandlersCS);
      if (FHandler) return false;
      // The cell of the last browser's handlers was cleared with them; the new
      // client and its handlers get a fresh one.
      if (FEventsCell->IsCleared()) FEventsCell = MakeCefEventsCell(this);
      cell = FEventsCell;
    }
    FIsOSR.store(aIsOSR);
    // Made outside the lock: the client asks the component's MustCreate questions.
    TRefPtr<ICefClient> client = MakeCounted<TCustomClientHandler>(cell, false);
    const std::lock_guard lock(FHandlersCS);
    FHandler = std::move(client);
    return true;
  });
}

bool TChromiumCore::CreateClientHandler(TRefPtr<ICefClient>& aClient, bool aIsOSR) {
  if (!CreateClientHandler(aIsOSR)) return false;
  RunOptionalCreators();
  aClient = CefClient();
  return true;
}

void TChromiumCore::RunOptionalCreators() {
  CreateResourceRequestHandler();
  CreateMediaObserver();
  CreateDevToolsMessageObserver();
  CreateExtensionHandler();
}

bool TChromiumCore::CreateBrowser(TCefWindowHandle aParentHandle, const TCefWindowRect& aParentRect,
                                  const QString& aWindowName, const TRefPtr<ICefRequestContext>& aContext,
                                  const TRefPtr<ICefDictionaryValue>& aExtraInfo, bool aForceAsPopup) {
  return CefGuarded("TChromiumCore.CreateBrowser", false, [&] {
    TCefApplicationCore* app = GlobalCEFApp();
    if (BrowserId() != 0 || app == nullptr || !app->GlobalContextInitialized()) return false;
    if (!CreateClientHandler(aParentHandle == 0)) return false;
    FillBrowserSettings(FBrowserSettings);
    FWindowName = aWindowName;
    if (aForceAsPopup)
      InitWindowInfoAsPopUp(FWindowInfo, aParentHandle, FWindowName);
    else
      InitializeWindowInfo(aParentHandle, aParentRect, FWindowName);
    RunOptionalCreators();
    return DoCreateBrowser(aContext, aExtraInfo);
  });
}

void TChromiumCore::InitializeWindowInfo(TCefWindowHandle aParentHandle, const TCefWindowRect& aParentRect,
                                         const QString& aWindowName) {
  if (aParentHandle == 0)
    InitWindowInfoAsWindowless(FWindowInfo, GetParentFormHandle(), aWindowName);
  else
    InitWindowInfoAsChild(FWindowInfo, aParentHandle, aParentRect, aWindowName, DefaultWindowInfoExStyle);
}

bool TChromiumCore::DoCreateBrowser(const TRefPtr<ICefRequestContext>& aContext,
                                    const TRefPtr<ICefDictionaryValue>& aExtraInfo) {
  const TRefPtr<ICefRequestContext> context = OwnSharedContext(aContext);
  const TRefPtr<ICefClient> client = CefClient();
  const QString url = DefaultUrl();
  const cef_string_t address = TextToCefString(url);
  auto* clientData = CefGetData<cef_client_t>(client);
  auto* extraData = CefGetData<cef_dictionary_value_t>(aExtraInfo);
  auto* contextData = CefGetData<cef_request_context_t>(context);
  if (GlobalCEFApp()->MultiThreadedMessageLoop)
    return GCefExports.cef_browser_host_create_browser(&FWindowInfo, clientData, &address, &FBrowserSettings,
                                                       extraData, contextData) != 0;
  // The browser joins the list through DoAfterCreated; this reference goes at once.
  const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(GCefExports.cef_browser_host_create_browser_sync(
      &FWindowInfo, clientData, &address, &FBrowserSettings, extraData, contextData));
  return static_cast<bool>(browser);
}

TRefPtr<ICefRequestContext> TChromiumCore::OwnSharedContext(const TRefPtr<ICefRequestContext>& aContext) const {
  // The browser always gets a context of its own that shares storage with the
  // given (or global) one, so that the component's request-context events fire.
  const TRefPtr<ICefRequestContext> base = aContext ? aContext : TCefRequestContextRef::Global();
  return TCefRequestContextRef::Shared(base, ReqContextHandler());
}

bool TChromiumCore::CreateBrowser(const QString& aURL, TCEFBrowserViewComponent* aBrowserViewComp,
                                  const TRefPtr<ICefRequestContext>& aContext,
                                  const TRefPtr<ICefDictionaryValue>& aExtraInfo) {
  return CefGuarded("TChromiumCore.CreateBrowser", false, [&] {
    TCefApplicationCore* app = GlobalCEFApp();
    if (BrowserId() != 0 || aBrowserViewComp == nullptr || app == nullptr || !app->GlobalContextInitialized())
      return false;
    if (!CreateClientHandler(false)) return false;
    FillBrowserSettings(FBrowserSettings);
    RunOptionalCreators();
    return aBrowserViewComp->CreateBrowserView(CefClient(), aURL, FBrowserSettings, aExtraInfo,
                                               OwnSharedContext(aContext));
  });
}

bool TChromiumCore::ShareRequestContext(TRefPtr<ICefRequestContext>& aContext,
                                        const TRefPtr<ICefRequestContextHandler>& aHandler) {
  aContext.reset();
  const TRefPtr<ICefBrowser> browser = Browser();
  if (!Initialized() || !browser) return false;
  const TRefPtr<ICefBrowserHost> host = browser->GetHost();
  const TRefPtr<ICefRequestContext> current = host ? host->GetRequestContext() : TRefPtr<ICefRequestContext>();
  if (!current) return false;
  aContext = TCefRequestContextRef::Shared(current, aHandler);
  return static_cast<bool>(aContext);
}

// --- The list --------------------------------------------------------------------

TRefPtr<ICefBrowser> TChromiumCore::Browser() const {
  const std::lock_guard lock(FBrowsersCS);
  return FMultiBrowserMode.load() ? FBrowsers.GetBrowser(FBrowserId) : FBrowsers.FirstBrowser();
}

int TChromiumCore::BrowserCount() const {
  const std::lock_guard lock(FBrowsersCS);
  return FBrowsers.Count();
}

int TChromiumCore::BrowserId() const {
  const std::lock_guard lock(FBrowsersCS);
  return FBrowserId;
}

bool TChromiumCore::Initialized() const {
  const std::lock_guard lock(FBrowsersCS);
  return FBrowserId != 0 && FBrowsers.GetBrowserIsValid(FBrowserId);
}

TRefPtr<ICefBrowser> TChromiumCore::GetBrowserById(int aID) const {
  const std::lock_guard lock(FBrowsersCS);
  return FBrowsers.GetBrowser(aID);
}

int TChromiumCore::GetBrowserIdByIndex(int aIndex) const {
  const std::lock_guard lock(FBrowsersCS);
  return FBrowsers.IDAt(aIndex);
}

bool TChromiumCore::HasClientHandler() const { return static_cast<bool>(CefClient()); }

TRefPtr<ICefClient> TChromiumCore::CefClient() const {
  const std::lock_guard lock(FHandlersCS);
  return FHandler;
}

TRefPtr<ICefRequestContextHandler> TChromiumCore::ReqContextHandler() const {
  const std::lock_guard lock(FHandlersCS);
  return FReqContextHandler;
}

TRefPtr<ICefResourceRequestHandler> TChromiumCore::ResourceRequestHandler() const {
  const std::lock_guard lock(FHandlersCS);
  return FResourceRequestHandler;
}

TRefPtr<ICefExtensionHandler> TChromiumCore::ExtensionHandler() const {
  const std::lock_guard lock(FHandlersCS);
  return FExtensionHandler;
}

// --- Closing -------------------------------------------------------------------------

void TChromiumCore::CloseBrowser(bool aForceClose) {
  if (!Initialized()) return;
  if (const TRefPtr<ICefBrowser> browser = Browser())
    if (const TRefPtr<ICefBrowserHost> host = browser->GetHost()) host->CloseBrowser(aForceClose);
}

bool TChromiumCore::TryCloseBrowser() {
  if (!Initialized()) return true;
  const TRefPtr<ICefBrowser> browser = Browser();
  const TRefPtr<ICefBrowserHost> host = browser ? browser->GetHost() : TRefPtr<ICefBrowserHost>();
  return !host || host->TryCloseBrowser();
}

void TChromiumCore::CloseAllBrowsers() {
  const std::lock_guard lock(FBrowsersCS);
  FBrowsers.CloseAllBrowsers();
}

void TChromiumCore::DoAfterCreated(TCefBrowserArg browser) {
  {
    const std::lock_guard lock(FBrowsersCS);
    if (FBrowsers.AddBrowser(browser) && FBrowserId == 0) FBrowserId = browser->GetIdentifier();
  }
  DoUpdatePreferences(browser);
  RegisterObservers(browser);
  if (OnAfterCreated) OnAfterCreated(*this, browser);
}

bool TChromiumCore::DoClose(TCefBrowserArg browser) {
  const int id = browser ? browser->GetIdentifier() : 0;
  TCefCloseBrowserAction action = TCefCloseBrowserAction::cbaClose;
  if (OnClose) OnClose(*this, browser, action);
  if (action == TCefCloseBrowserAction::cbaCancel) return true;
  {
    const std::lock_guard lock(FBrowsersCS);
    FBrowsers.SetBrowserIsClosing(id, true);
  }
  return action == TCefCloseBrowserAction::cbaDelay;
}

void TChromiumCore::DoBeforeClose(TCefBrowserArg browser) {
  bool last = false;
  {
    const std::lock_guard lock(FBrowsersCS);
    if (FBrowsers.RemoveBrowser(browser) && browser->GetIdentifier() == FBrowserId) FBrowserId = FBrowsers.FirstID();
    last = FBrowsers.Count() == 0;
  }
  if (last) DestroyAllHandlersAndObservers();
  if (OnBeforeClose) OnBeforeClose(*this, browser);
}
