#include "platform/runtimes/webview2/library/uEnvironment.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/library/uBrowserVersion.h"
#include "platform/runtimes/webview2/library/uVersionedQuery.h"

#include <QDir>
#include <QFileInfo>

namespace webview2::runtime {

using com::E_NOTIMPL;
using com::E_OUTOFMEMORY;
using com::E_POINTER;
using com::S_OK;

namespace {

// A text getter of the options: its task-allocator text taken and freed.
template <typename Getter>
[[nodiscard]] bool ReadText(Getter aGetter, QString& aText) {
  LPWSTR value = nullptr;
  const HRESULT result = aGetter(&value);
  aText = com::TakeTaskMemText(value);
  return com::Succeeded(result);
}

[[nodiscard]] HRESULT GiveText(const QString& aText, LPWSTR* aOut) {
  if (!aOut) return E_POINTER;
  *aOut = com::TaskMemText(aText);
  return *aOut ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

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
  void* raw = nullptr;
  if (com::Succeeded(aOptions->QueryInterface(ICoreWebView2EnvironmentOptions2::kIid, &raw)) && raw) {
    auto second = com::TComPtr<ICoreWebView2EnvironmentOptions2>::Attach(
        static_cast<ICoreWebView2EnvironmentOptions2*>(raw));
    BOOL exclusive = 0;
    if (com::Failed(second->get_ExclusiveUserDataFolderAccess(&exclusive))) return false;
    aRead.exclusiveUserDataFolderAccess = exclusive != 0;
  }
  return true;
}

QString DefaultUserDataFolder() {
  const QFileInfo program(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
  return QDir(program.absolutePath()).filePath(program.fileName() + QStringLiteral(".WebView2"));
}

TEnvironment::TEnvironment(TEnvironmentSetup aSetup)
    : fSetup(std::move(aSetup)), fVersions(CurrentOffer(TVersionedKind::Environment)) {}

HRESULT TEnvironment::QueryInterface(REFIID aIid, void** aObject) {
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
  return fNewBrowserVersionAvailable.Add(aHandler, aToken);
}

HRESULT TEnvironment::remove_NewBrowserVersionAvailable(EventRegistrationToken aToken) {
  return fNewBrowserVersionAvailable.Remove(aToken);
}

HRESULT TEnvironment::add_BrowserProcessExited(ICoreWebView2BrowserProcessExitedEventHandler* aHandler,
                                               EventRegistrationToken* aToken) {
  return fBrowserProcessExited.Add(aHandler, aToken);
}

HRESULT TEnvironment::remove_BrowserProcessExited(EventRegistrationToken aToken) {
  return fBrowserProcessExited.Remove(aToken);
}

HRESULT TEnvironment::add_ProcessInfosChanged(ICoreWebView2ProcessInfosChangedEventHandler* aHandler,
                                              EventRegistrationToken* aToken) {
  return fProcessInfosChanged.Add(aHandler, aToken);
}

HRESULT TEnvironment::remove_ProcessInfosChanged(EventRegistrationToken aToken) {
  return fProcessInfosChanged.Remove(aToken);
}

// The objects below are made by later parts of the runtime; until then the
// environment says it cannot make them, and hands out nothing.

HRESULT TEnvironment::CreateCoreWebView2Controller(HWND, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler*) {
  return E_NOTIMPL;
}

HRESULT TEnvironment::CreateWebResourceResponse(com::IStream*, std::int32_t, LPCWSTR, LPCWSTR,
                                                ICoreWebView2WebResourceResponse** aResponse) {
  if (!aResponse) return E_POINTER;
  *aResponse = nullptr;
  return E_NOTIMPL;
}

HRESULT TEnvironment::CreateWebResourceRequest(LPCWSTR, LPCWSTR, com::IStream*, LPCWSTR,
                                               ICoreWebView2WebResourceRequest** aRequest) {
  if (!aRequest) return E_POINTER;
  *aRequest = nullptr;
  return E_NOTIMPL;
}

HRESULT TEnvironment::CreateCoreWebView2CompositionController(
    HWND, ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler*) {
  return E_NOTIMPL;
}

HRESULT TEnvironment::CreateCoreWebView2PointerInfo(ICoreWebView2PointerInfo** aPointerInfo) {
  if (!aPointerInfo) return E_POINTER;
  *aPointerInfo = nullptr;
  return E_NOTIMPL;
}

HRESULT TEnvironment::GetAutomationProviderForWindow(HWND, IUnknown** aProvider) {
  if (!aProvider) return E_POINTER;
  *aProvider = nullptr;
  return E_NOTIMPL;
}

HRESULT TEnvironment::CreatePrintSettings(ICoreWebView2PrintSettings** aPrintSettings) {
  if (!aPrintSettings) return E_POINTER;
  *aPrintSettings = nullptr;
  return E_NOTIMPL;
}

HRESULT TEnvironment::GetProcessInfos(ICoreWebView2ProcessInfoCollection** aValue) {
  if (!aValue) return E_POINTER;
  *aValue = nullptr;
  return E_NOTIMPL;
}

HRESULT TEnvironment::CreateContextMenuItem(LPCWSTR, com::IStream*, COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND,
                                            ICoreWebView2ContextMenuItem** aItem) {
  if (!aItem) return E_POINTER;
  *aItem = nullptr;
  return E_NOTIMPL;
}

HRESULT TEnvironment::CreateCoreWebView2ControllerOptions(ICoreWebView2ControllerOptions** aOptions) {
  if (!aOptions) return E_POINTER;
  *aOptions = nullptr;
  return E_NOTIMPL;
}

HRESULT TEnvironment::CreateCoreWebView2ControllerWithOptions(
    HWND, ICoreWebView2ControllerOptions*, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler*) {
  return E_NOTIMPL;
}

HRESULT TEnvironment::CreateCoreWebView2CompositionControllerWithOptions(
    HWND, ICoreWebView2ControllerOptions*, ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler*) {
  return E_NOTIMPL;
}

}  // namespace webview2::runtime
