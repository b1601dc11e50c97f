#pragma once
// The WebView2 browser component: it creates one browser inside a parent window
// (environment, controller or visual-hosting controller, core web view, settings,
// print settings), owns the wrappers of those runtime objects, hears every runtime
// callback through IWVBrowserEvents and raises it to its owner as a component event.
// Creation never raises: a refused call is a false result, every later failure an
// OnInitializationError with its code and text. Main thread only: the runtime calls
// back from that thread's loop, so nothing is locked.
#include <cstdint>
#include <memory>

#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2.h"
#include "webview2/uWVBrowserBaseEvents.h"
#include "webview2/uWVCoreWebView2.h"
#include "webview2/uWVCoreWebView2CompositionController.h"
#include "webview2/uWVCoreWebView2Controller.h"
#include "webview2/uWVCoreWebView2Delegates.h"
#include "webview2/uWVCoreWebView2Environment.h"
#include "webview2/uWVCoreWebView2PrintSettings.h"
#include "webview2/uWVCoreWebView2Settings.h"
#include "webview2/uWVTypes.h"

// The execution ids the component's own scripts and DevTools calls carry; an owner
// who passes one of them gets the built-in event instead of the general one.
inline constexpr std::int32_t kWVPrintScriptID = 10000;
inline constexpr std::int32_t kWVRetrieveHTMLScriptID = 10001;
inline constexpr std::int32_t kWVRetrieveTextScriptID = 10002;
inline constexpr std::int32_t kWVRefreshIgnoreCacheScriptID = 10003;
inline constexpr std::int32_t kWVRetrieveMHTMLDevToolsID = 10000;
inline constexpr std::int32_t kWVClearCacheDevToolsID = 10001;
inline constexpr std::int32_t kWVClearDataForOriginDevToolsID = 10002;
inline constexpr std::int32_t kWVOfflineDevToolsID = 10003;
inline constexpr std::int32_t kWVIgnoreCertificateErrorsDevToolsID = 10004;
inline constexpr std::int32_t kWVSimulateKeyEventDevToolsID = 10005;

// The longest profile name the component passes on.
inline constexpr qsizetype kWVMaxProfileNameLength = 64;

class TWVBrowserBase : public TWVBrowserEvents {
 public:
  TWVBrowserBase();
  // Detaches every completion still outstanding, then frees the wrappers (print
  // settings, settings, environment, core web view, controller, visual-hosting
  // controller), which removes their registrations.
  ~TWVBrowserBase() override;

  // With aUseDefaultEnvironment the loader's shared environment (none unless the
  // loader is initialised), otherwise an environment of the component's own.
  [[nodiscard]] bool CreateBrowser(webview2::HWND aHandle, bool aUseDefaultEnvironment = true);
  // False for handle 0, without an initialised loader, or once Initialized; nullptr
  // makes an environment of the component's own.
  [[nodiscard]] bool CreateBrowser(webview2::HWND aHandle, webview2::ICoreWebView2Environment* aEnvironment);
  // The same for a windowless browser, made through a visual-hosting controller.
  [[nodiscard]] bool CreateWindowlessBrowser(webview2::HWND aHandle, bool aUseDefaultEnvironment = true);
  [[nodiscard]] bool CreateWindowlessBrowser(webview2::HWND aHandle,
                                             webview2::ICoreWebView2Environment* aEnvironment);

  // The environment, core web view, settings and controller (and for a windowless
  // browser the visual-hosting controller) exist and hold their runtime objects.
  [[nodiscard]] bool Initialized() const;

  // The wrappers, nullptr until made.
  [[nodiscard]] TCoreWebView2PrintSettings* CoreWebView2PrintSettings() const {
    return FCoreWebView2PrintSettings.get();
  }
  [[nodiscard]] TCoreWebView2Settings* CoreWebView2Settings() const { return FCoreWebView2Settings.get(); }
  [[nodiscard]] TCoreWebView2Environment* CoreWebView2Environment() const { return FCoreWebView2Environment.get(); }
  [[nodiscard]] TCoreWebView2Controller* CoreWebView2Controller() const { return FCoreWebView2Controller.get(); }
  [[nodiscard]] TCoreWebView2CompositionController* CoreWebView2CompositionController() const {
    return FCoreWebView2CompositionController.get();
  }
  [[nodiscard]] TCoreWebView2* CoreWebView2() const { return FCoreWebView2.get(); }

  // The environment's folder once Initialized, the stored text before.
  [[nodiscard]] wvstring UserDataFolder() const;
  void SetUserDataFolder(const wvstring& aValue) { FUserDataFolder = aValue; }
  [[nodiscard]] wvstring ProfileName() const { return FProfileName; }
  // Keeps the characters a profile folder may hold (blank # $ ( ) + - . 0-9 @ A-Z _
  // a-z ~), at most the first 64, and no trailing dots or blanks.
  void SetProfileName(const wvstring& aValue);

  // What the window parent needs of the browser; each reads its default and does
  // nothing unless Initialized.
  [[nodiscard]] webview2::RECT Bounds() const;
  void SetBounds(const webview2::RECT& aValue);
  [[nodiscard]] bool IsVisible() const;
  void SetIsVisible(bool aValue);
  // Moves the focus into the page, as a program does.
  [[nodiscard]] bool SetFocus();

  // The delegates of this component's calls that finish later (scripts, DevTools
  // calls, cookies, printing, suspension, capture, creation): each caller hands the
  // delegate the runtime took to this list, which detaches them all when the
  // component goes, so that a late completion calls nothing.
  [[nodiscard]] TWVDelegateList& OutstandingCompletions() { return FOutstanding; }
  // The delegate the three browsing-data clearing operations finish through, kept
  // for the component's life.
  [[nodiscard]] webview2::ICoreWebView2ClearBrowsingDataCompletedHandler* ClearBrowsingDataCompletedHandler() const {
    return FClearBrowsingDataCompletedHandler.Get();
  }

  // Used only when the component makes its own environment.
  wvstring BrowserExecPath;
  wvstring AdditionalBrowserArguments;
  wvstring Language;
  wvstring TargetCompatibleBrowserVersion;
  bool AllowSingleSignOnUsingOSPrimaryAccount = false;
  bool ExclusiveUserDataFolderAccess = false;
  // Navigated to as soon as the browser exists; empty: none.
  wvstring DefaultURL;
  // The browser runs in private mode (given to the controller with the profile).
  bool IsInPrivateModeEnabled = false;

  // IWVBrowserEvents: the creation sequence.
  webview2::HRESULT HandleEnvironmentCompleted(webview2::HRESULT aErrorCode,
                                               webview2::ICoreWebView2Environment* aEnvironment) override;
  webview2::HRESULT HandleControllerCompleted(webview2::HRESULT aErrorCode,
                                              webview2::ICoreWebView2Controller* aController) override;
  webview2::HRESULT HandleCompositionControllerCompleted(
      webview2::HRESULT aErrorCode, webview2::ICoreWebView2CompositionController* aCompositionController) override;
  // IWVBrowserEvents: completions routed by their execution id.
  webview2::HRESULT HandleExecuteScriptCompleted(webview2::HRESULT aErrorCode, webview2::LPCWSTR aResultObjectAsJson,
                                                 std::int32_t aExecutionID) override;
  webview2::HRESULT HandleCallDevToolsProtocolMethodCompleted(webview2::HRESULT aErrorCode,
                                                              webview2::LPCWSTR aReturnObjectAsJson,
                                                              std::int32_t aExecutionID) override;

 private:
  // Every form of creation: refused without a handle, without an initialised loader
  // or once Initialized; then the given environment, or one of the component's own.
  [[nodiscard]] bool Create(webview2::HWND aHandle, webview2::ICoreWebView2Environment* aEnvironment,
                            bool aWindowless);
  void WrapEnvironment(webview2::ICoreWebView2Environment* aEnvironment);
  [[nodiscard]] bool CreateOwnEnvironment();
  // Asks for the controller (aComposition: the visual-hosting one), with the
  // profile's options when the environment makes them.
  [[nodiscard]] bool CreateController(bool aComposition);
  // The controller's options with the profile and private mode; nullptr when the
  // environment gives none (an older runtime).
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2ControllerOptions> ControllerOptions();
  // A private browser cannot be made without options: refused with an error.
  [[nodiscard]] bool RefusePrivateWithoutOptions();
  // Wraps the controller and what hangs off it, registers the events, then reports.
  void ControllerCompleted(webview2::HRESULT aErrorCode, webview2::ICoreWebView2Controller* aController);
  void RegisterBrowserEvents();

  std::unique_ptr<TCoreWebView2PrintSettings> FCoreWebView2PrintSettings;
  std::unique_ptr<TCoreWebView2Settings> FCoreWebView2Settings;
  std::unique_ptr<TCoreWebView2Environment> FCoreWebView2Environment;
  std::unique_ptr<TCoreWebView2Controller> FCoreWebView2Controller;
  std::unique_ptr<TCoreWebView2CompositionController> FCoreWebView2CompositionController;
  std::unique_ptr<TCoreWebView2> FCoreWebView2;
  webview2::HWND FWindowParentHandle = 0;
  // The browser runs in an environment it was given (the loader's shared one).
  bool FUseDefaultEnvironment = false;
  // A windowless browser.
  bool FUseCompositionController = false;
  wvstring FUserDataFolder;
  wvstring FProfileName;
  com::TComPtr<TCoreWebView2ClearBrowsingDataCompletedHandler> FClearBrowsingDataCompletedHandler;
  TWVDelegateList FOutstanding;
};
