#pragma once
// The WebView2 browser component: it creates one browser inside a parent window
// (environment, controller or visual-hosting controller, core web view, settings,
// print settings), owns the wrappers of those runtime objects, hears every runtime
// callback through IWVBrowserEvents and raises it to its owner as a component event.
// Creation never raises: a refused call is a false result, every later failure an
// OnInitializationError with its code and text. Main thread only: the runtime calls
// back from that thread's loop, so nothing is locked.
#include <array>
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
#include "webview2/uWVCoreWebView2Profile.h"
#include "webview2/uWVCoreWebView2Settings.h"
#include "webview2/uWVMiscFunctions.h"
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

// The storage kinds ClearDataForOrigin clears; cdstAll and any other value clear all.
enum TWVClearDataStorageTypes : std::uint8_t {
  cdstAppCache,
  cdstCookies,
  cdstFileSystems,
  cdstIndexeddb,
  cdstLocalStorage,
  cdstShaderCache,
  cdstWebsql,
  cdstServiceWorkers,
  cdstCacheStorage,
  cdstAll
};

// The kinds of key event SimulateKeyEvent sends.
enum TWV2KeyEventType : std::uint8_t { ketKeyDown, ketKeyUp, ketRawKeyDown, ketChar };

// The zoom percentages IncZoomStep and DecZoomStep walk through, and the step that
// says the zoom lies between two of them.
inline constexpr std::array<double, 16> kWVZoomSteps = {25,  33,  50,  67,  75,  90,  100, 110,
                                                        125, 150, 175, 200, 250, 300, 400, 500};
inline constexpr std::uint8_t kWVZoomStepDefault = 6;
inline constexpr std::uint8_t kWVZoomStepBetween = 16;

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

  // ---- What the owner does with the browser once it exists. Every member first
  // tests Initialized: before it operations answer false or nullptr, reads their
  // defaults (DefaultBackgroundColor clNone), and writes are lost, not kept for later.
 public:
  // Page operations, forwarded to the core web view.
  [[nodiscard]] bool GoBack();
  [[nodiscard]] bool GoForward();
  [[nodiscard]] bool Refresh();
  [[nodiscard]] bool Stop();
  [[nodiscard]] bool Navigate(const wvstring& aURI);
  [[nodiscard]] bool NavigateToString(const wvstring& aHTMLContent);
  [[nodiscard]] bool NavigateWithWebResourceRequest(webview2::ICoreWebView2WebResourceRequest* aRequest);
  [[nodiscard]] bool ExecuteScript(const wvstring& aJavaScript, std::int32_t aExecutionID = 0);
  [[nodiscard]] bool CapturePreview(TWVCapturePreviewImageFormat aImageFormat, com::IStream* aImageStream);
  [[nodiscard]] bool AddWebResourceRequestedFilter(const wvstring& aURI, TWVWebResourceContext aResourceContext);
  [[nodiscard]] bool RemoveWebResourceRequestedFilter(const wvstring& aURI, TWVWebResourceContext aResourceContext);
  [[nodiscard]] bool SubscribeToDevToolsProtocolEvent(const wvstring& aEventName, std::int32_t aEventID = 0);
  [[nodiscard]] bool CallDevToolsProtocolMethod(const wvstring& aMethodName, const wvstring& aParametersAsJson,
                                                std::int32_t aExecutionID = 0);
  [[nodiscard]] bool CallDevToolsProtocolMethodForSession(const wvstring& aSessionId, const wvstring& aMethodName,
                                                          const wvstring& aParametersAsJson,
                                                          std::int32_t aExecutionID = 0);
  [[nodiscard]] bool PostWebMessageAsJson(const wvstring& aWebMessageAsJson);
  [[nodiscard]] bool PostWebMessageAsString(const wvstring& aWebMessageAsString);
  [[nodiscard]] bool AddHostObjectToScript(const wvstring& aName, webview2::VARIANT* aObject);
  [[nodiscard]] bool RemoveHostObjectFromScript(const wvstring& aName);
  [[nodiscard]] bool AddScriptToExecuteOnDocumentCreated(const wvstring& aJavaScript);
  [[nodiscard]] bool RemoveScriptToExecuteOnDocumentCreated(const wvstring& aID);
  [[nodiscard]] bool OpenDevToolsWindow();
  [[nodiscard]] bool OpenTaskManagerWindow();
  [[nodiscard]] bool OpenDefaultDownloadDialog();
  [[nodiscard]] bool CloseDefaultDownloadDialog();
  [[nodiscard]] bool TrySuspend();
  [[nodiscard]] bool Resume();
  [[nodiscard]] bool SetVirtualHostNameToFolderMapping(const wvstring& aHostName, const wvstring& aFolderPath,
                                                       TWVHostResourceAcccessKind aAccessKind);
  [[nodiscard]] bool ClearVirtualHostNameToFolderMapping(const wvstring& aHostName);
  // Also needs print settings (a runtime that makes them).
  [[nodiscard]] bool PrintToPdf(const wvstring& aResultFilePath);
  void ToggleMuteState();

  // Operations built from a script or a DevTools call; completions come as their own
  // events, chosen by the fixed execution ids above.
  [[nodiscard]] bool Print();
  [[nodiscard]] bool RetrieveHTML();
  [[nodiscard]] bool RetrieveText();
  [[nodiscard]] bool RefreshIgnoreCache();
  [[nodiscard]] bool RetrieveMHTML();
  [[nodiscard]] bool ClearCache();
  [[nodiscard]] bool ClearDataForOrigin(const wvstring& aOrigin, TWVClearDataStorageTypes aStorageTypes);
  [[nodiscard]] bool SimulateEditingCommand(TWV2EditingCommand aEditingCommand);
  [[nodiscard]] virtual bool SimulateKeyEvent(TWV2KeyEventType type_, std::int32_t modifiers,
                                              std::int32_t windowsVirtualKeyCode, std::int32_t nativeVirtualKeyCode,
                                              std::int32_t timestamp, std::int32_t location, bool autoRepeat,
                                              bool isKeypad, bool isSystemKey, const wvstring& text,
                                              const wvstring& unmodifiedtext, const wvstring& keyIdentifier,
                                              const wvstring& code, const wvstring& key);
  [[nodiscard]] virtual bool KeyboardShortcutSearch();
  [[nodiscard]] virtual bool KeyboardShortcutRefreshIgnoreCache();
  // The last value written, also before Initialized (the call then fails unheard).
  [[nodiscard]] bool Offline() const { return FOffline; }
  void SetOffline(bool aValue);
  [[nodiscard]] bool IgnoreCertificateErrors() const { return FIgnoreCertificateErrors; }
  void SetIgnoreCertificateErrors(bool aValue);

  // Cookies, each through a cookie manager made for the call.
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Cookie> CreateCookie(const wvstring& aName, const wvstring& aValue,
                                                                         const wvstring& aDomain,
                                                                         const wvstring& aPath);
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Cookie> CopyCookie(webview2::ICoreWebView2Cookie* aCookie);
  // The list arrives in OnGetCookiesCompleted.
  [[nodiscard]] bool GetCookies(const wvstring& aURI = {});
  [[nodiscard]] bool AddOrUpdateCookie(webview2::ICoreWebView2Cookie* aCookie);
  [[nodiscard]] bool DeleteCookie(webview2::ICoreWebView2Cookie* aCookie);
  [[nodiscard]] bool DeleteCookies(const wvstring& aName, const wvstring& aURI);
  [[nodiscard]] bool DeleteCookiesWithDomainAndPath(const wvstring& aName, const wvstring& aDomain,
                                                    const wvstring& aPath);
  [[nodiscard]] bool DeleteAllCookies();
  // Browsing data, through a profile made for the call; completion raises
  // OnClearBrowsingDataCompleted.
  [[nodiscard]] bool ClearBrowsingData(TWVBrowsingDataKinds aDataKinds);
  [[nodiscard]] bool ClearBrowsingDataInTimeRange(TWVBrowsingDataKinds aDataKinds, double aStartTime,
                                                  double aEndTime);
  [[nodiscard]] bool ClearBrowsingDataAll();

  // Settings.
  [[nodiscard]] bool ScriptEnabled() const;
  void SetScriptEnabled(bool aValue);
  [[nodiscard]] bool WebMessageEnabled() const;
  void SetWebMessageEnabled(bool aValue);
  [[nodiscard]] bool DefaultScriptDialogsEnabled() const;
  void SetDefaultScriptDialogsEnabled(bool aValue);
  [[nodiscard]] bool StatusBarEnabled() const;
  void SetStatusBarEnabled(bool aValue);
  [[nodiscard]] bool DevToolsEnabled() const;
  void SetDevToolsEnabled(bool aValue);
  [[nodiscard]] bool DefaultContextMenusEnabled() const;
  void SetDefaultContextMenusEnabled(bool aValue);
  [[nodiscard]] bool AreHostObjectsAllowed() const;
  void SetAreHostObjectsAllowed(bool aValue);
  [[nodiscard]] bool ZoomControlEnabled() const;
  void SetZoomControlEnabled(bool aValue);
  [[nodiscard]] bool BuiltInErrorPageEnabled() const;
  void SetBuiltInErrorPageEnabled(bool aValue);
  [[nodiscard]] wvstring UserAgent() const;
  void SetUserAgent(const wvstring& aValue);
  [[nodiscard]] bool AreBrowserAcceleratorKeysEnabled() const;
  void SetAreBrowserAcceleratorKeysEnabled(bool aValue);
  [[nodiscard]] bool IsPasswordAutosaveEnabled() const;
  void SetIsPasswordAutosaveEnabled(bool aValue);
  [[nodiscard]] bool IsGeneralAutofillEnabled() const;
  void SetIsGeneralAutofillEnabled(bool aValue);
  [[nodiscard]] bool IsPinchZoomEnabled() const;
  void SetIsPinchZoomEnabled(bool aValue);
  [[nodiscard]] bool IsSwipeNavigationEnabled() const;
  void SetIsSwipeNavigationEnabled(bool aValue);
  [[nodiscard]] TWVPDFToolbarItems HiddenPdfToolbarItems() const;
  void SetHiddenPdfToolbarItems(TWVPDFToolbarItems aValue);

  // Controller (Bounds, IsVisible and SetFocus are above).
  [[nodiscard]] webview2::HWND ParentWindow() const;
  // Moves the browser under another window.
  void SetParentWindow(webview2::HWND aValue);
  [[nodiscard]] double ZoomFactor() const;
  void SetZoomFactor(double aValue);
  [[nodiscard]] TColor DefaultBackgroundColor() const;
  void SetDefaultBackgroundColor(TColor aValue);
  [[nodiscard]] TWVBoundsMode BoundsMode() const;
  void SetBoundsMode(TWVBoundsMode aValue);
  [[nodiscard]] double RasterizationScale() const;
  void SetRasterizationScale(double aValue);
  [[nodiscard]] bool ShouldDetectMonitorScaleChanges() const;
  void SetShouldDetectMonitorScaleChanges(bool aValue);
  [[nodiscard]] bool AllowExternalDrop() const;
  void SetAllowExternalDrop(bool aValue);
  [[nodiscard]] bool FocusNext();
  [[nodiscard]] bool FocusPrevious();
  [[nodiscard]] bool SetBoundsAndZoomFactor(const webview2::RECT& aBounds, double aZoomFactor);
  [[nodiscard]] bool NotifyParentWindowPositionChanged();

  // Core web view.
  [[nodiscard]] std::uint32_t BrowserProcessID() const;
  [[nodiscard]] bool CanGoBack() const;
  [[nodiscard]] bool CanGoForward() const;
  [[nodiscard]] bool ContainsFullScreenElement() const;
  [[nodiscard]] wvstring DocumentTitle() const;
  [[nodiscard]] wvstring Source() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2CookieManager> CookieManager() const;
  [[nodiscard]] bool IsSuspended() const;
  [[nodiscard]] bool IsDocumentPlayingAudio() const;
  [[nodiscard]] bool IsDefaultDownloadDialogOpen() const;
  [[nodiscard]] wvstring StatusBarText() const;
  [[nodiscard]] bool IsMuted() const;
  void SetIsMuted(bool aValue);
  [[nodiscard]] TWVDefaultDownloadDialogCornerAlignment DefaultDownloadDialogCornerAlignment() const;
  void SetDefaultDownloadDialogCornerAlignment(TWVDefaultDownloadDialogCornerAlignment aValue);
  [[nodiscard]] webview2::POINT DefaultDownloadDialogMargin() const;
  void SetDefaultDownloadDialogMargin(webview2::POINT aValue);

  // Environment.
  [[nodiscard]] wvstring BrowserVersionInfo() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2ProcessInfoCollection> ProcessInfos() const;

  // Visual-hosting controller: only a windowless browser has one.
  [[nodiscard]] com::TComPtr<com::IUnknown> RootVisualTarget() const;
  void SetRootVisualTarget(com::IUnknown* aValue);
  [[nodiscard]] webview2::HCURSOR Cursor() const;
  [[nodiscard]] std::uint32_t SystemCursorID() const;
  [[nodiscard]] com::TComPtr<com::IUnknown> AutomationProvider() const;
  [[nodiscard]] bool SendMouseInput(TWVMouseEventKind aEventKind, TWVMouseEventVirtualKeys aVirtualKeys,
                                    std::uint32_t aMouseData, webview2::POINT aPoint);
  [[nodiscard]] bool SendPointerInput(TWVPointerEventKind aEventKind, webview2::ICoreWebView2PointerInfo* aPointerInfo);

  // Zoom in the fixed steps of kWVZoomSteps.
  [[nodiscard]] double ZoomPct() const;
  // 25 to 500 only; the step becomes the one of that percentage, or "between".
  void SetZoomPct(double aValue);
  [[nodiscard]] std::uint8_t ZoomStep() const { return FZoomStep; }
  void SetZoomStep(std::uint8_t aValue);
  void IncZoomStep();
  void DecZoomStep();
  void ResetZoom() { SetZoomStep(kWVZoomStepDefault); }

  // The six operations that move the form the browser sits on.
  virtual void MoveFormTo(int x, int y) = 0;
  virtual void MoveFormBy(int x, int y) = 0;
  virtual void ResizeFormWidthTo(int x) = 0;
  virtual void ResizeFormHeightTo(int y) = 0;
  virtual void SetFormLeftTo(int x) = 0;
  virtual void SetFormTopTo(int y) = 0;

 private:
  // A windowless browser whose visual-hosting controller exists.
  [[nodiscard]] bool CompositionReady() const { return Initialized() && FUseCompositionController; }
  // Moves one zoom step up (aUp) or down, from the stored step or, between steps,
  // from the interval the current percentage lies in.
  void StepZoom(bool aUp);

  std::uint8_t FZoomStep = kWVZoomStepDefault;
  bool FOffline = false;
  bool FIgnoreCertificateErrors = false;
};
