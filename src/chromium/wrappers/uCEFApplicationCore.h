#pragma once
// The one runtime object of every process (GlobalCEFApp): it loads and binds the
// runtime library, starts it as the browser process or runs this process as one of
// its sub-processes, hands it the settings record and the command-line switches,
// relays its process-level callbacks to the events the program assigns, and shuts
// it down. Created, configured and destroyed on the main thread; the relays run on
// the runtime's threads while the properties no longer change.
#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chromium/wrappers/uCEFCacheMaintenance.h"
#include "chromium/wrappers/uCEFCommandLineSwitches.h"
#include "chromium/wrappers/uCEFTypes.h"

class ICefBrowser;
class ICefFrame;
class ICefClient;
class ICefDictionaryValue;
class ICefProcessMessage;
class ICefv8Context;
class ICefV8Exception;
class ICefV8StackTrace;
class ICefDomNode;
class TCefSchemeRegistrarRef;
class TCustomCefApp;

// The binding's runtime version, and the Chromium version it comes with.
inline constexpr const char* CEF_SUPPORTED_VERSION = "103.0.9.0";
inline constexpr std::uint16_t CEF_CHROMEELF_VERSION_MAJOR = 103;
inline constexpr std::uint16_t CEF_CHROMEELF_VERSION_MINOR = 0;
inline constexpr std::uint16_t CEF_CHROMEELF_VERSION_RELEASE = 5060;
inline constexpr std::uint16_t CEF_CHROMEELF_VERSION_BUILD = 114;
// The runtime library's file name inside the framework folder.
inline constexpr const char* LIBCEF_DLL = "libquillcef.so";
// Where the version messages send the user: our own documentation folder.
inline constexpr const char* CEF_BINDING_DOCS_URL = "docs/";

class TCefApplicationCore {
 public:
  // Over this process's own arguments, which decide the process type and are the
  // runtime's main arguments.
  TCefApplicationCore();
  // Over the given arguments, program first.
  explicit TCefApplicationCore(QList<QByteArray> aArguments);
  TCefApplicationCore(const TCefApplicationCore&) = delete;
  TCefApplicationCore& operator=(const TCefApplicationCore&) = delete;
  virtual ~TCefApplicationCore();

  // --- Properties copied into the runtime's settings record ---
  bool NoSandbox = true;
  QString MainBundlePath;
  bool ChromeRuntime = false;
  bool MultiThreadedMessageLoop = true;
  bool ExternalMessagePump = false;
  bool WindowlessRenderingEnabled = false;
  bool CommandLineArgsDisabled = false;
  bool PersistSessionCookies = false;
  bool PersistUserPreferences = false;
  QString UserAgent;
  QString UserAgentProduct;
  QString Locale;
  QString LogFile;
  std::uint32_t LogSeverity = LOGSEVERITY_DISABLE;
  QString JavaScriptFlags;
  bool PackLoadingDisabled = false;
  int RemoteDebuggingPort = 0;
  int UncaughtExceptionStackSize = 0;
  std::uint32_t BackgroundColor = 0;  // ARGB
  QString AcceptLanguageList;
  QString CookieableSchemesList;
  bool CookieableSchemesExcludeDefaults = false;

  // Absolute paths (the folders need not exist).
  [[nodiscard]] const QString& Cache() const { return FCache; }
  void SetCache(const QString& aPath);  // an empty cache also turns the GPU shader cache off
  [[nodiscard]] const QString& RootCache() const { return FRootCache; }
  void SetRootCache(const QString& aPath);
  [[nodiscard]] const QString& UserDataPath() const { return FUserDataPath; }
  void SetUserDataPath(const QString& aPath);
  [[nodiscard]] const QString& BrowserSubprocessPath() const { return FBrowserSubprocessPath; }
  void SetBrowserSubprocessPath(const QString& aPath);
  // Absolute, and only when the folder exists (else empty).
  [[nodiscard]] const QString& FrameworkDirPath() const { return FFrameworkDirPath; }
  void SetFrameworkDirPath(const QString& aPath);
  // The property when set; else the framework folder's own when it holds them.
  [[nodiscard]] QString ResourcesDirPath() const;
  void SetResourcesDirPath(const QString& aPath);
  [[nodiscard]] QString LocalesDirPath() const;
  void SetLocalesDirPath(const QString& aPath);
  // The framework folder's runtime library; the executable's folder's without one.
  [[nodiscard]] QString LibCefPath() const;

  // --- Properties that reach the runtime as command-line switches ---
  [[nodiscard]] const TCefCommandLineSettings& CommandLineSettings() const { return FSwitches; }
  // Takes the whole set; kiosk printing brings print preview with it, and the GPU
  // shader cache stays tied to the cache folder.
  void SetCommandLineSettings(const TCefCommandLineSettings& aSettings);
  void SetKioskPrinting(bool aKioskPrinting);
  void AddCustomCommandLine(const QString& aSwitch, const QString& aValue = {});

  // --- Control ---
  void* WindowsSandboxInfo = nullptr;
  bool EnableHighDPISupport = false;
  bool DeleteCache = false;
  bool DeleteCookies = false;
  bool CheckCEFFiles = true;
  bool ShowMessageDlg = true;
  bool MissingBinariesException = false;
  bool SetCurrentDir = false;
  bool LogProcessInfo = false;
  QString LocalesRequired;  // comma-separated
  bool MustFreeLibrary = false;
  bool MustCreateResourceBundleHandler = false;
  bool MustCreateBrowserProcessHandler = true;
  bool MustCreateRenderProcessHandler = true;
  bool MustCreateLoadHandler = false;
  // The binding's routines report what they catch and, with this, throw it again.
  [[nodiscard]] bool ReRaiseExceptions() const;
  void SetReRaiseExceptions(bool aReRaise);

  // --- State ---
  [[nodiscard]] TCefAplicationStatus Status() const { return FStatus; }
  [[nodiscard]] bool LibLoaded() const;
  [[nodiscard]] TCefProcessType ProcessType() const { return FProcessType; }
  [[nodiscard]] bool GlobalContextInitialized() const;
  [[nodiscard]] std::uint16_t ChromeMajorVer() const { return CEF_CHROMEELF_VERSION_MAJOR; }
  [[nodiscard]] std::uint16_t ChromeMinorVer() const { return CEF_CHROMEELF_VERSION_MINOR; }
  [[nodiscard]] std::uint16_t ChromeRelease() const { return CEF_CHROMEELF_VERSION_RELEASE; }
  [[nodiscard]] std::uint16_t ChromeBuild() const { return CEF_CHROMEELF_VERSION_BUILD; }
  [[nodiscard]] QString ChromeVersion() const;
  [[nodiscard]] QString LibCefVersion() const { return QString::fromLatin1(CEF_SUPPORTED_VERSION); }
  [[nodiscard]] float DeviceScaleFactor() const { return FDeviceScaleFactor; }
  [[nodiscard]] const QString& MissingLibFiles() const { return FMissingLibFiles; }
  [[nodiscard]] const QString& LastErrorMessage() const { return FLastErrorMessage; }
  // Tells the runtime a modal loop starts or ends; only while it runs.
  void SetOsmodalLoop(bool aLoop);
  // cef_api_hash with 1, 0 and 2; empty before loading.
  [[nodiscard]] QString ApiHashUniversal() const;
  [[nodiscard]] QString ApiHashPlatform() const;
  [[nodiscard]] QString ApiHashCommit() const;
  // The runtime's child processes and the machine's memory.
  [[nodiscard]] std::int32_t ChildProcessesCount() const;
  [[nodiscard]] std::uint64_t UsedMemory() const;
  [[nodiscard]] std::uint64_t TotalSystemMemory() const;
  [[nodiscard]] std::uint64_t AvailableSystemMemory() const;
  [[nodiscard]] std::uint32_t SystemMemoryLoad() const;

  // --- Events, raised on the runtime thread that calls the relay ---
  std::function<void(TCefSchemeRegistrarRef& aRegistrar)> OnRegCustomSchemes;
  std::function<void()> OnContextInitialized;
  std::function<void(const TRefPtr<ICefCommandLine>& aCommandLine)> OnBeforeChildProcessLaunch;
  std::function<void(std::int64_t aDelayMs)> OnScheduleMessagePumpWork;
  std::function<void(TRefPtr<ICefClient>& aClient)> OnGetDefaultClient;
  std::function<void(int aStringId, QString& aStringVal, bool& aResult)> OnGetLocalizedString;
  std::function<void(int aResourceId, void*& aData, std::size_t& aDataSize, bool& aResult)> OnGetDataResource;
  std::function<void(int aResourceId, int aScaleFactor, void*& aData, std::size_t& aDataSize, bool& aResult)>
      OnGetDataResourceForScale;
  std::function<void()> OnWebKitInitialized;
  std::function<void(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDictionaryValue>& aExtraInfo)>
      OnBrowserCreated;
  std::function<void(const TRefPtr<ICefBrowser>& aBrowser)> OnBrowserDestroyed;
  std::function<void(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     const TRefPtr<ICefv8Context>& aContext)>
      OnContextCreated;
  std::function<void(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     const TRefPtr<ICefv8Context>& aContext)>
      OnContextReleased;
  std::function<void(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     const TRefPtr<ICefv8Context>& aContext, const TRefPtr<ICefV8Exception>& aException,
                     const TRefPtr<ICefV8StackTrace>& aStackTrace)>
      OnUncaughtException;
  std::function<void(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     const TRefPtr<ICefDomNode>& aNode)>
      OnFocusedNodeChanged;
  std::function<void(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     TCefProcessId aSourceProcess, const TRefPtr<ICefProcessMessage>& aMessage, bool& aHandled)>
      OnProcessMessageReceived;
  std::function<void(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading, bool aCanGoBack, bool aCanGoForward)>
      OnLoadingStateChange;
  std::function<void(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     cef_transition_type_t aTransitionType)>
      OnLoadStart;
  std::function<void(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, int aHttpStatusCode)>
      OnLoadEnd;
  std::function<void(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     cef_errorcode_t aErrorCode, const QString& aErrorText, const QString& aFailedUrl)>
      OnLoadError;

  // --- Starting and stopping ---
  // The browser process: loads, binds and initialises the runtime (false when it
  // cannot; Status and LastErrorMessage say why). A sub-process: runs it until it
  // ends and answers false. Only once: any status but asLoading refuses.
  [[nodiscard]] bool StartMainProcess();
  // For a separate sub-process executable: runs the sub-process; false in the
  // browser process and in single-process mode.
  [[nodiscard]] bool StartSubProcess();
  // The optional file and version checks (browser process only).
  [[nodiscard]] bool CheckCEFLibrary();
  void DoMessageLoopWork();
  void RunMessageLoop();
  void QuitMessageLoop();

  // --- Handler predicates, read by the application handler ---
  [[nodiscard]] virtual bool GetMustCreateResourceBundleHandler() const;
  [[nodiscard]] virtual bool GetMustCreateBrowserProcessHandler() const;
  [[nodiscard]] virtual bool GetMustCreateRenderProcessHandler() const;
  [[nodiscard]] virtual bool GetMustCreateLoadHandler() const;

  // Opens the runtime library, binds its exports and installs the window resolver;
  // a process does this once.
  [[nodiscard]] virtual bool LoadRuntimeLibrary();
  // What a sub-process drops before the runtime takes it over.
  virtual void DestroyAppObjects() {}
  [[nodiscard]] virtual bool CheckRuntimeFiles();
  [[nodiscard]] virtual bool CheckRuntimeVersion();
  virtual void ShowErrorMessage(const QString& aError);
  // Adds this object's switches to the list the runtime offers.
  virtual void AppendCommandLineSwitches(TCefSwitchList& aSwitches);
  virtual void UpdateDeviceScaleFactor();

  // Shuts the runtime down: only in asInitialized.
  void ShutDown();
 protected:
  // What destruction does first: the runtime shut down (its threads ended) and its
  // library let go; again, nothing. A derived class calls it from its destructor, so
  // that no runtime thread calls a member of ours while the object's type changes.
  void ReleaseRuntime() noexcept;

 public:
  // Unloads the library (with MustFreeLibrary) and leaves the object asUnloaded.
  void FreeLibcefLibrary();

  // --- Relays: the application handler and the process handlers call these ---
  void Internal_OnBeforeCommandLineProcessing(const QString& aProcessType, const TRefPtr<ICefCommandLine>& aCommandLine);
  void Internal_OnRegisterCustomSchemes(TCefSchemeRegistrarRef& aRegistrar);
  virtual void Internal_OnContextInitialized();
  void Internal_OnBeforeChildProcessLaunch(const TRefPtr<ICefCommandLine>& aCommandLine);
  void Internal_OnScheduleMessagePumpWork(std::int64_t aDelayMs);
  void Internal_GetDefaultClient(TRefPtr<ICefClient>& aClient);
  [[nodiscard]] bool Internal_GetLocalizedString(int aStringId, QString& aStringVal);
  [[nodiscard]] bool Internal_GetDataResource(int aResourceId, void*& aData, std::size_t& aDataSize);
  [[nodiscard]] bool Internal_GetDataResourceForScale(int aResourceId, int aScaleFactor, void*& aData,
                                                      std::size_t& aDataSize);
  void Internal_OnWebKitInitialized();
  void Internal_OnBrowserCreated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDictionaryValue>& aExtraInfo);
  void Internal_OnBrowserDestroyed(const TRefPtr<ICefBrowser>& aBrowser);
  void Internal_OnContextCreated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                 const TRefPtr<ICefv8Context>& aContext);
  void Internal_OnContextReleased(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                  const TRefPtr<ICefv8Context>& aContext);
  void Internal_OnUncaughtException(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                    const TRefPtr<ICefv8Context>& aContext, const TRefPtr<ICefV8Exception>& aException,
                                    const TRefPtr<ICefV8StackTrace>& aStackTrace);
  void Internal_OnFocusedNodeChanged(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                     const TRefPtr<ICefDomNode>& aNode);
  void Internal_OnProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                         TCefProcessId aSourceProcess, const TRefPtr<ICefProcessMessage>& aMessage,
                                         bool& aHandled);
  void Internal_OnLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading, bool aCanGoBack,
                                     bool aCanGoForward);
  void Internal_OnLoadStart(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                            cef_transition_type_t aTransitionType);
  void Internal_OnLoadEnd(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, int aHttpStatusCode);
  void Internal_OnLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                            cef_errorcode_t aErrorCode, const QString& aErrorText, const QString& aFailedUrl);

 private:
  [[nodiscard]] bool MultiExeProcessing();
  [[nodiscard]] bool SingleExeProcessing();
  // cef_execute_process: -1 for the browser process (or no handler, or a failure),
  // else the ended sub-process's code.
  [[nodiscard]] int ExecuteProcess(TCustomCefApp* aApp);
  [[nodiscard]] bool InitializeLibrary(TCustomCefApp* aApp);
  // The start-up clearing of the cache and cookies that DeleteCache and
  // DeleteCookies ask for.
  void DeleteCacheAndCookies();
  // The record's texts are views over this object's texts (FResourcesDir and
  // FLocalesDir hold the two computed ones) and live until cef_initialize returns.
  void FillSettingsRecord(TCefSettings& aSettings);
  void ClearSchemeHandlerFactories();
  void StopDirectoryDeleter();
  [[nodiscard]] QString ApiHash(int aEntry) const;
  [[nodiscard]] cef_main_args_t MainArgs();

  QString FCache, FRootCache, FUserDataPath, FBrowserSubprocessPath;
  QString FFrameworkDirPath, FResourcesDirPath, FLocalesDirPath;
  QString FResourcesDir, FLocalesDir;  // what the last settings record viewed
  TCefCommandLineSettings FSwitches;
  TCefAplicationStatus FStatus = TCefAplicationStatus::asLoading;
  TCefProcessType FProcessType = TCefProcessType::ptBrowser;
  std::atomic<bool> FGlobalContextInitialized{false};
  float FDeviceScaleFactor = 1.0F;
  QString FMissingLibFiles;
  QString FLastErrorMessage;
  void* FLibHandle = nullptr;
  bool FLibLoaded = false;  // this object bound the library
  // This process's own arguments, program first, as the runtime's main arguments.
  QList<QByteArray> FArguments;
  std::vector<char*> FArgv;
  // The background deletion of a moved-aside cache, joined before shut-down.
  std::unique_ptr<TCEFDirectoryDeleterThread> FDeleter;
};

// The process's runtime object; null while there is none.
[[nodiscard]] TCefApplicationCore* GlobalCEFApp();
