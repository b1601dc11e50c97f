#pragma once
// The runtime's environment: what it was made with, the versions it answers and its
// three events' registrations. It belongs to the thread that made it; what it
// delivers later goes to that thread's message loop.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2Environment.h"
#include "platform/runtimes/webview2/library/uCookies.h"
#include "platform/runtimes/webview2/library/uEventRegistry.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"
#include "platform/runtimes/webview2/library/uVersionOffer.h"

#include <QMap>
#include <QString>
#include <memory>
#include <mutex>

namespace webview2::runtime {

// What the caller's options said, read once during creation.
struct TEnvironmentOptions {
  QString additionalBrowserArguments;
  QString language;
  QString targetCompatibleBrowserVersion;
  bool allowSingleSignOnUsingOSPrimaryAccount = false;
  bool exclusiveUserDataFolderAccess = false;
};

// Reads the options' getters (the second version's when offered); the texts they
// return are freed here. Unset on a failing getter.
[[nodiscard]] bool ReadEnvironmentOptions(ICoreWebView2EnvironmentOptions* aOptions, TEnvironmentOptions& aRead);

struct TEnvironmentSetup {
  std::uint64_t ownerThread = 0;
  QString browserFolder;   // empty: this library's own
  QString userDataFolder;  // as used: the caller's, or the default
  TEnvironmentOptions options;
};

class TEnvironment final : public com::TComObject<TEnvironment, ICoreWebView2Environment10> {
 public:
  explicit TEnvironment(TEnvironmentSetup aSetup);

  // A scenario step raises the environment's event of that name now; false for none.
  [[nodiscard]] bool RaiseStep(const QString& aEvent);

  // Answers the versions its offer held when it was made.
  HRESULT QueryInterface(REFIID aIid, void** aObject) override;

  HRESULT CreateCoreWebView2Controller(HWND aParentWindow,
                                       ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* aHandler) override;
  HRESULT CreateWebResourceResponse(com::IStream* aContent, std::int32_t aStatusCode, LPCWSTR aReasonPhrase,
                                    LPCWSTR aHeaders, ICoreWebView2WebResourceResponse** aResponse) override;
  HRESULT get_BrowserVersionString(LPWSTR* aVersionInfo) override;
  HRESULT add_NewBrowserVersionAvailable(ICoreWebView2NewBrowserVersionAvailableEventHandler* aHandler,
                                         EventRegistrationToken* aToken) override;
  HRESULT remove_NewBrowserVersionAvailable(EventRegistrationToken aToken) override;
  HRESULT CreateWebResourceRequest(LPCWSTR aUri, LPCWSTR aMethod, com::IStream* aPostData, LPCWSTR aHeaders,
                                   ICoreWebView2WebResourceRequest** aRequest) override;
  HRESULT CreateCoreWebView2CompositionController(
      HWND aParentWindow, ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler* aHandler) override;
  HRESULT CreateCoreWebView2PointerInfo(ICoreWebView2PointerInfo** aPointerInfo) override;
  HRESULT GetAutomationProviderForWindow(HWND aWindow, IUnknown** aProvider) override;
  HRESULT add_BrowserProcessExited(ICoreWebView2BrowserProcessExitedEventHandler* aHandler,
                                   EventRegistrationToken* aToken) override;
  HRESULT remove_BrowserProcessExited(EventRegistrationToken aToken) override;
  HRESULT CreatePrintSettings(ICoreWebView2PrintSettings** aPrintSettings) override;
  HRESULT get_UserDataFolder(LPWSTR* aValue) override;
  HRESULT add_ProcessInfosChanged(ICoreWebView2ProcessInfosChangedEventHandler* aHandler,
                                  EventRegistrationToken* aToken) override;
  HRESULT remove_ProcessInfosChanged(EventRegistrationToken aToken) override;
  HRESULT GetProcessInfos(ICoreWebView2ProcessInfoCollection** aValue) override;
  HRESULT CreateContextMenuItem(LPCWSTR aLabel, com::IStream* aIconStream, COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND aKind,
                                ICoreWebView2ContextMenuItem** aItem) override;
  HRESULT CreateCoreWebView2ControllerOptions(ICoreWebView2ControllerOptions** aOptions) override;
  HRESULT CreateCoreWebView2ControllerWithOptions(
      HWND aParentWindow, ICoreWebView2ControllerOptions* aOptions,
      ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* aHandler) override;
  HRESULT CreateCoreWebView2CompositionControllerWithOptions(
      HWND aParentWindow, ICoreWebView2ControllerOptions* aOptions,
      ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler* aHandler) override;

 private:
  // Makes a controller for the calling thread, handed to aHandler later from its loop.
  template <typename Result, typename Completed>
  HRESULT CreateController(const char* aMember, HWND aParentWindow, ICoreWebView2ControllerOptions* aOptions,
                           bool aComposition, Completed* aHandler);

  TLiveObject fLive;
  const TEnvironmentSetup fSetup;
  const TVersionOffer fVersions;
  TEventRegistry<ICoreWebView2NewBrowserVersionAvailableEventHandler> fNewBrowserVersionAvailable;
  TEventRegistry<ICoreWebView2BrowserProcessExitedEventHandler> fBrowserProcessExited;
  TEventRegistry<ICoreWebView2ProcessInfosChangedEventHandler> fProcessInfosChanged;
  std::mutex fCookieLock;  // guards fCookieJars
  // The cookies of each profile its browsers share (private browsers get their own).
  QMap<QString, std::shared_ptr<TCookieJar>> fCookieJars;
};

// The user data folder an environment uses when its creator names none: beside the
// program, "<program file name>.WebView2".
[[nodiscard]] QString DefaultUserDataFolder();

}  // namespace webview2::runtime
