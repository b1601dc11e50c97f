#pragma once
// The binding's side of the runtime in the tests: counted handlers that record their
// calls, environment options, and the scripted library opened by absolute path.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/api/uWebView2.h"
#include "platform/runtimes/webview2/api/uWebView2Test.h"

#include <QString>
#include <functional>

namespace webview2test {

using namespace webview2;

// A handler of one interface whose Invoke takes Args: counts calls and references.
template <typename Interface, typename... Args>
class TTestHandler final : public com::TComObject<TTestHandler<Interface, Args...>, Interface> {
 public:
  using TInvoke = std::function<HRESULT(Args...)>;
  explicit TTestHandler(TInvoke aInvoke = {}) : fInvoke(std::move(aInvoke)) {}

  HRESULT Invoke(Args... aArgs) override {
    ++fCalls;
    return fInvoke ? fInvoke(aArgs...) : com::S_OK;
  }

  [[nodiscard]] int Calls() const { return fCalls; }

 private:
  TInvoke fInvoke;
  int fCalls = 0;
};

using TEnvironmentCompleted =
    TTestHandler<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler, HRESULT, ICoreWebView2Environment*>;
using TNewBrowserVersionHandler =
    TTestHandler<ICoreWebView2NewBrowserVersionAvailableEventHandler, ICoreWebView2Environment*, IUnknown*>;
using TBrowserProcessExitedHandler = TTestHandler<ICoreWebView2BrowserProcessExitedEventHandler,
                                                  ICoreWebView2Environment*, ICoreWebView2BrowserProcessExitedEventArgs*>;
using TProcessInfosChangedHandler =
    TTestHandler<ICoreWebView2ProcessInfosChangedEventHandler, ICoreWebView2Environment*, IUnknown*>;

using TControllerCompleted =
    TTestHandler<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler, HRESULT, ICoreWebView2Controller*>;
using TCompositionControllerCompleted =
    TTestHandler<ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler, HRESULT,
                 ICoreWebView2CompositionController*>;
// A handler of one of the core web view's events (Args: its arguments' interface).
template <typename Handler, typename Args>
using TViewEventHandler = TTestHandler<Handler, ICoreWebView2*, Args*>;
using TFocusHandler = TTestHandler<ICoreWebView2FocusChangedEventHandler, ICoreWebView2Controller*, IUnknown*>;
using TZoomHandler = TTestHandler<ICoreWebView2ZoomFactorChangedEventHandler, ICoreWebView2Controller*, IUnknown*>;
using TClearBrowsingDataCompleted = TTestHandler<ICoreWebView2ClearBrowsingDataCompletedHandler, HRESULT>;

// Environment options as a binding implements them: texts given as fresh
// task-allocator copies (nullptr for empty), and a count of the getters read.
class TTestEnvironmentOptions final : public com::TComObject<TTestEnvironmentOptions, ICoreWebView2EnvironmentOptions,
                                                                   ICoreWebView2EnvironmentOptions2> {
 public:
  QString arguments;
  QString language;
  QString targetVersion;
  bool singleSignOn = false;
  bool exclusive = false;
  bool failLanguage = false;  // get_Language fails
  int gettersRead = 0;

  HRESULT get_AdditionalBrowserArguments(LPWSTR* aValue) override { return GiveText(arguments, aValue); }
  HRESULT put_AdditionalBrowserArguments(LPCWSTR aValue) override { return TakeText(aValue, arguments); }
  HRESULT get_Language(LPWSTR* aValue) override;
  HRESULT put_Language(LPCWSTR aValue) override { return TakeText(aValue, language); }
  HRESULT get_TargetCompatibleBrowserVersion(LPWSTR* aValue) override { return GiveText(targetVersion, aValue); }
  HRESULT put_TargetCompatibleBrowserVersion(LPCWSTR aValue) override { return TakeText(aValue, targetVersion); }
  HRESULT get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* aAllow) override { return GiveFlag(singleSignOn, aAllow); }
  HRESULT put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL aAllow) override;
  HRESULT get_ExclusiveUserDataFolderAccess(BOOL* aValue) override { return GiveFlag(exclusive, aValue); }
  HRESULT put_ExclusiveUserDataFolderAccess(BOOL aValue) override;

 private:
  HRESULT GiveText(const QString& aText, LPWSTR* aValue);
  static HRESULT TakeText(LPCWSTR aValue, QString& aText);
  HRESULT GiveFlag(bool aFlag, BOOL* aValue);
};

// The scripted runtime library, opened once by absolute path and bound by name.
struct TRuntimeLibrary {
  TCreateCoreWebView2EnvironmentWithOptions createWithOptions = nullptr;
  TCreateCoreWebView2Environment create = nullptr;
  TGetAvailableCoreWebView2BrowserVersionString availableVersion = nullptr;
  TCompareBrowserVersions compareVersions = nullptr;
  TQuillWebView2SetMessageLoops setMessageLoops = nullptr;
  TQuillWebView2TestOfferVersions offerVersions = nullptr;
  TQuillWebView2TestResetVersions resetVersions = nullptr;
  TQuillWebView2TestLiveObjects liveObjects = nullptr;
  TQuillWebView2TestCallLog callLog = nullptr;
  TQuillWebView2TestClearCallLog clearCallLog = nullptr;
  TQuillWebView2TestServePages servePages = nullptr;
  TQuillWebView2TestFollowLink followLink = nullptr;
  TQuillWebView2TestParentWidget parentWidget = nullptr;
  TQuillWebView2SetWindowResolver setWindowResolver = nullptr;
  QString error;  // dlopen's or dlsym's complaint when something is missing

  [[nodiscard]] bool Bound() const;
};

[[nodiscard]] QString LibraryPath();
// The runtime folder: the library's own.
[[nodiscard]] QString RuntimeFolder();
[[nodiscard]] const TRuntimeLibrary& Runtime();

// The zero-terminated UTF-16 form of a text, for arguments.
[[nodiscard]] inline LPCWSTR Wide(const QString& aText) { return reinterpret_cast<LPCWSTR>(aText.utf16()); }

}  // namespace webview2test
