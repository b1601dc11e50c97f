#pragma once
// The process-wide loader of the WebView2 runtime. It checks the runtime's files,
// opens the runtime's loader library by absolute path, binds its four entry points,
// builds the browser command line from its properties and asks the runtime, later
// answered from the main thread's message loop, for the shared environment in
// which every WebView2 browser is made. It never raises: each step answers a
// Boolean, sets Status to wvlsError on failure and appends its texts to the error
// log. Main thread only; nothing is locked.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/uEngineSettingTypes.h"
#include "platform/runtimes/com/uModuleFile.h"
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2.h"
#include "webview2/uWVCoreWebView2Environment.h"
#include "webview2/uWVEvents.h"
#include "webview2/uWVInterfaces.h"
#include "webview2/uWVMiscFunctions.h"
#include "webview2/uWVTypes.h"

enum class TWV2LoaderStatus : std::uint8_t {
  wvlsCreated = 0,
  wvlsLoading = 1,
  wvlsLoaded = 2,
  wvlsImported = 3,
  wvlsInitialized = 4,
  wvlsError = 5,
  wvlsUnloaded = 6
};

enum class TWVState : std::uint8_t { STATE_DEFAULT = 0, STATE_ENABLED = 1, STATE_DISABLED = 2 };
enum class TWV2DebugLog : std::uint8_t { dlDisabled = 0, dlEnabled = 1, dlEnabledStdOut = 2, dlEnabledStdErr = 3 };
enum class TWV2DebugLogLevel : std::uint8_t { dllDefault = 0, dllInfo = 1, dllWarning = 2, dllError = 3, dllFatal = 4 };

// The browser's proxy switches.
struct TWVProxySettings {
  bool NoProxyServer = false;
  bool AutoDetect = false;
  wvstring ByPassList;
  wvstring PacUrl;
  wvstring Server;
};

// Where the installed runtime is recorded: the update client's key (its "pv" value
// is the version) and the uninstall lists, in the registry's user and machine hives.
inline constexpr char kWVUpdateClientKey[] =
    "SOFTWARE\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
inline constexpr char kWVUpdateClientKey32[] =
    "SOFTWARE\\WOW6432Node\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
inline constexpr char kWVUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\UnInstall";
inline constexpr char kWVUninstallKey32[] = "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// The loader library's file when LoaderDllPath is empty, inside the program's folder.
inline constexpr char kWVDefaultLoaderLibrary[] = "runtimes/webview2/libquillwebview2.so";

class TWVLoader final : public IWVGlobalLoader, public IWVLoaderEvents {
 public:
  // Sets the defaults and installs itself as the global loader while it lives.
  TWVLoader();
  TWVLoader(const TWVLoader&) = delete;
  TWVLoader& operator=(const TWVLoader&) = delete;
  // Frees the environment, then the library (Status wvlsUnloaded when one was open).
  ~TWVLoader();

  // The start sequence; true when the environment request was handed to the runtime.
  [[nodiscard]] bool StartWebView2();
  // aCompRslt := 0, then (only when Initialized) the runtime's comparison.
  [[nodiscard]] bool CompareVersions(const wvstring& aVersion1, const wvstring& aVersion2, std::int32_t& aCompRslt);
  void UpdateDeviceScaleFactor();
  void AppendErrorLog(const wvstring& aText) override;
  [[nodiscard]] bool ReRaiseExceptions() const override { return FReRaiseExceptions; }

  [[nodiscard]] bool Initialized() const override { return FStatus == TWV2LoaderStatus::wvlsInitialized; }
  [[nodiscard]] bool InitializationError() const { return FStatus == TWV2LoaderStatus::wvlsError; }
  [[nodiscard]] TWV2LoaderStatus Status() const { return FStatus; }
  [[nodiscard]] std::int64_t ErrorCode() const { return FError; }
  // Every line of the error log followed by CR LF; empty without a log.
  [[nodiscard]] wvstring ErrorMessage() const;
  [[nodiscard]] webview2::ICoreWebView2Environment* Environment() const override;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2ProcessInfoCollection> ProcessInfos() const;
  [[nodiscard]] bool SupportsCompositionController() const;
  [[nodiscard]] bool SupportsControllerOptions() const;
  // The runtime's version; empty unless Initialized.
  [[nodiscard]] wvstring AvailableBrowserVersion() const;
  // The installed runtime's version from the registry; empty when none is recorded.
  [[nodiscard]] wvstring InstalledRuntimeVersion() const;
  [[nodiscard]] wvstring CustomCommandLineSwitches() const;
  [[nodiscard]] float DeviceScaleFactor() const { return FDeviceScaleFactor; }
  [[nodiscard]] TWVProxySettings& ProxySettings() { return FProxySettings; }
  [[nodiscard]] const TWVProxySettings& ProxySettings() const { return FProxySettings; }

  // IWVLoaderEvents: the environment delegates report here.
  webview2::HRESULT HandleEnvironmentCompleted(webview2::HRESULT aErrorCode,
                                               webview2::ICoreWebView2Environment* aEnvironment) override;
  webview2::HRESULT HandleNewBrowserVersionAvailable(webview2::ICoreWebView2Environment* aSender,
                                                     webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleBrowserProcessExited(webview2::ICoreWebView2Environment* aSender,
                                               webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs) override;
  webview2::HRESULT HandleProcessInfosChanged(webview2::ICoreWebView2Environment* aSender,
                                              webview2::IUnknown* aArgs) override;

  // The properties, each the Part's field of the same name.
  wvstring BrowserExecPath;
  wvstring UserDataFolder;
  bool SetCurrentDir = true;
  bool CheckFiles = true;
  bool ShowMessageDlg = true;
  bool InitCOMLibrary = false;
  float ForcedDeviceScaleFactor = 0.0F;
  wvstring LoaderDllPath;
  bool UseInternalLoader = false;
  wvstring AdditionalBrowserArguments;
  wvstring Language;
  wvstring TargetCompatibleBrowserVersion;
  bool AllowSingleSignOnUsingOSPrimaryAccount = false;
  bool ExclusiveUserDataFolderAccess = false;
  bool EnableGPU = true;
  wvstring EnableFeatures;
  wvstring DisableFeatures;
  wvstring EnableBlinkFeatures;
  wvstring DisableBlinkFeatures;
  wvstring BlinkSettings;
  wvstring ForceFieldTrials;
  wvstring ForceFieldTrialParams;
  bool SmartScreenProtectionEnabled = true;
  bool AllowInsecureLocalhost = false;
  bool DisableWebSecurity = false;
  TWVState TouchEvents = TWVState::STATE_DEFAULT;
  bool HyperlinkAuditing = true;
  TWVAutoplayPolicy AutoplayPolicy = TWVAutoplayPolicy::appDefault;
  bool MuteAudio = false;
  wvstring DefaultEncoding;
  bool KioskPrinting = false;
  bool AllowFileAccessFromFiles = false;
  bool AllowRunningInsecureContent = false;
  bool DisableBackgroundNetworking = false;
  std::int32_t RemoteDebuggingPort = 0;
  TWV2DebugLog DebugLog = TWV2DebugLog::dlDisabled;
  TWV2DebugLogLevel DebugLogLevel = TWV2DebugLogLevel::dllDefault;
  wvstring JavaScriptFlags;
  bool DisableEdgePitchNotification = true;
  // ReRaiseExceptions is read through the global loader's interface.
  void SetReRaiseExceptions(bool aValue) { FReRaiseExceptions = aValue; }

  TLoaderNotifyEvent OnEnvironmentCreated;
  TLoaderNewBrowserVersionAvailableEvent OnNewBrowserVersionAvailable;
  TLoaderNotifyEvent OnInitializationError;
  TLoaderBrowserProcessExitedEvent OnBrowserProcessExited;
  TLoaderProcessInfosChangedEvent OnProcessInfosChanged;

  // The steps of StartWebView2 in their order, public for their tests; each
  // appends its own lines. The library goes (UnLoadWebView2Library) when the loader does.
  [[nodiscard]] bool CheckWebView2Files();
  [[nodiscard]] bool CheckBrowserExecPath();
  [[nodiscard]] bool CheckWebView2LoaderDLL();
  // The machine step of CheckWebView2LoaderDLL alone: a header that cannot be read passes.
  [[nodiscard]] bool CheckLoaderMachine(const QString& aPath);
  [[nodiscard]] bool LoadWebView2Library();
  [[nodiscard]] bool LoadLibProcedures();
  [[nodiscard]] bool CreateEnvironment();
  void UnLoadWebView2Library();
  // The loader library's absolute path: LoaderDllPath (relative to ModuleFolder), or
  // the program's own copy when it is empty.
  [[nodiscard]] QString LoaderLibraryPath() const;

  // The four parts compared in order; equal in all is at least.
  [[nodiscard]] static bool CheckDLLVersion(const QString& aPath, const com::TModuleVersion& aExpected);
  [[nodiscard]] static std::optional<com::TModuleVersion> GetFileVersion(const QString& aPath);
  [[nodiscard]] static bool SearchInstalledProgram(const QString& aName, const QString& aPublisher);

 private:
  void FireInitializationError();
  void FireEnvironmentCreated();
  void FireNewBrowserVersionAvailable(webview2::ICoreWebView2Environment* aEnvironment);
  void FireBrowserProcessExited(webview2::ICoreWebView2Environment* aEnvironment,
                                webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs);
  void FireProcessInfosChanged(webview2::ICoreWebView2Environment* aEnvironment);

  void ClearLibProcedures();
  void CheckWebView2RuntimeVersion();
  void ShowErrorMessageDlg(const wvstring& aText) const;
  // Appends the code as "Error code : 0x" with 8 upper-case hexadecimal digits.
  void AppendErrorCode(std::uint32_t aCode);
  void Fail(const QStringList& aLines, bool aShowDialog = true);

  std::unique_ptr<TCoreWebView2Environment> FCoreWebView2Environment;
  void* FLibHandle = nullptr;
  QStringList FErrorLog;
  std::int64_t FError = 0;
  TWV2LoaderStatus FStatus = TWV2LoaderStatus::wvlsCreated;
  float FDeviceScaleFactor = 1.0F;
  bool FReRaiseExceptions = false;
  TWVProxySettings FProxySettings;
  // The completion of the environment request, detached when the loader goes first.
  TWVDelegateList FOutstanding;
};
