// The runtime object's life: construction from this process's arguments, loading
// and binding the library, starting the browser process or running a sub-process,
// and the shut-down.
#include "chromium/wrappers/uCEFApplicationCore.h"

#include <dlfcn.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "chromium/wrappers/uCEFApp.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFileFunctions.h"
#include "chromium/wrappers/uCEFFileVersion.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "chromium/wrappers/uCEFLibraryLoader.h"
#include "chromium/wrappers/uCEFLog.h"
#include "chromium/wrappers/uCEFLogging.h"
#include "chromium/wrappers/uCEFProcessStatistics.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFWindowResolver.h"
#include "platform/win/DialogService.h"
#include "platform/win/Processes.h"

namespace {

std::atomic<TCefApplicationCore*> GGlobalCEFApp{nullptr};

// The system's codes for a library that is missing and for a file that is none.
constexpr std::uint32_t CErrorModNotFound = 0x7E;
constexpr std::uint32_t CErrorBadExeFormat = 0xC1;

const QString CCrLf = QStringLiteral("\r\n");

QString UnsupportedVersionText() {
  return QStringLiteral("Unsupported CEF version !") + CCrLf + CCrLf +
         QStringLiteral("Use only the CEF binaries specified in the Morrowkit Readme.md file at ");
}

// The platform's own text for the error the code stands for.
QString LoadErrorText(std::uint32_t aCode) { return qt_error_string(aCode == CErrorModNotFound ? ENOENT : ENOEXEC); }

QString WithoutTrailingDelimiter(QString aPath) {
  while (aPath.size() > 1 && aPath.endsWith(QLatin1Char('/'))) aPath.chop(1);
  return aPath;
}

// The absolute form of an existing folder; empty for any other path.
QString ExistingFolder(const QString& aPath) {
  const QString absolute = WithoutTrailingDelimiter(MakeAbsolutePath(aPath));
  return !absolute.isEmpty() && QFileInfo(absolute).isDir() ? absolute : QString();
}

// With SetCurrentDir, the executable's folder is current while the runtime's files
// are checked and loaded.
class TExecutableFolderCurrent {
 public:
  explicit TExecutableFolderCurrent(bool aSwitch) {
    if (!aSwitch) return;
    FPrevious = QDir::currentPath();
    if (!QDir::setCurrent(GetModulePath())) FPrevious.clear();
  }
  TExecutableFolderCurrent(const TExecutableFolderCurrent&) = delete;
  TExecutableFolderCurrent& operator=(const TExecutableFolderCurrent&) = delete;
  ~TExecutableFolderCurrent() {
    if (!FPrevious.isEmpty()) (void)QDir::setCurrent(FPrevious);
  }

 private:
  QString FPrevious;
};

}  // namespace

TCefApplicationCore* GlobalCEFApp() { return GGlobalCEFApp.load(std::memory_order_acquire); }

namespace {

QList<QByteArray> OwnArguments() {
  QList<QByteArray> arguments;
  if (!win::ProcessCommandLine(win::GetCurrentProcessId(), arguments)) arguments.clear();
  return arguments;
}

}  // namespace

// The runtime's main arguments are this process's own: a sub-process finds its
// channel and its type in them.
TCefApplicationCore::TCefApplicationCore() : TCefApplicationCore(OwnArguments()) {}

TCefApplicationCore::TCefApplicationCore(QList<QByteArray> aArguments) : FArguments(std::move(aArguments)) {
  TCefApplicationCore* none = nullptr;
  (void)GGlobalCEFApp.compare_exchange_strong(none, this, std::memory_order_acq_rel);
  UpdateDeviceScaleFactor();
  QStringList arguments;
  for (qsizetype i = 1; i < FArguments.size(); ++i) arguments << QString::fromLocal8Bit(FArguments[i]);
  FProcessType = ParseProcessType(arguments);
  for (QByteArray& argument : FArguments) FArgv.push_back(argument.data());
  FArgv.push_back(nullptr);
}

TCefApplicationCore::~TCefApplicationCore() { ReleaseRuntime(); }

void TCefApplicationCore::ReleaseRuntime() noexcept {
  try {
    if (FLibLoaded) ClearSchemeHandlerFactories();
    TCefApplicationCore* self = this;
    (void)GGlobalCEFApp.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    if (FProcessType == TCefProcessType::ptBrowser) ShutDown();
    StopDirectoryDeleter();
    FreeLibcefLibrary();
  } catch (const std::exception& error) {
    qCWarning(lcChromium) << "TCefApplicationCore destruction:" << error.what();
  }
}

// --- Paths -----------------------------------------------------------------

void TCefApplicationCore::SetCache(const QString& aPath) {
  FCache = MakeAbsolutePath(aPath);
  FSwitches.DisableGPUCache = FCache.isEmpty();
}

void TCefApplicationCore::SetRootCache(const QString& aPath) { FRootCache = MakeAbsolutePath(aPath); }

void TCefApplicationCore::SetUserDataPath(const QString& aPath) { FUserDataPath = MakeAbsolutePath(aPath); }

void TCefApplicationCore::SetBrowserSubprocessPath(const QString& aPath) {
  FBrowserSubprocessPath = MakeAbsolutePath(aPath);
}

void TCefApplicationCore::SetFrameworkDirPath(const QString& aPath) { FFrameworkDirPath = ExistingFolder(aPath); }

void TCefApplicationCore::SetResourcesDirPath(const QString& aPath) { FResourcesDirPath = ExistingFolder(aPath); }

void TCefApplicationCore::SetLocalesDirPath(const QString& aPath) { FLocalesDirPath = ExistingFolder(aPath); }

QString TCefApplicationCore::ResourcesDirPath() const {
  if (!FResourcesDirPath.isEmpty()) return FResourcesDirPath;
  if (!FFrameworkDirPath.isEmpty() && QFileInfo(FFrameworkDirPath + QStringLiteral("/cef.pak")).isFile())
    return FFrameworkDirPath;
  return {};
}

QString TCefApplicationCore::LocalesDirPath() const {
  if (!FLocalesDirPath.isEmpty()) return FLocalesDirPath;
  const QString folder = FFrameworkDirPath + QStringLiteral("/locales");
  if (!FFrameworkDirPath.isEmpty() && QFileInfo(folder + QStringLiteral("/en-US.pak")).isFile()) return folder;
  return {};
}

QString TCefApplicationCore::LibCefPath() const {
  // Never a bare name: the loader's search path must not choose the runtime.
  const QString folder = FFrameworkDirPath.isEmpty() ? GetModulePath() : FFrameworkDirPath + QLatin1Char('/');
  return folder + QLatin1String(LIBCEF_DLL);
}

// --- Switch properties -----------------------------------------------------

void TCefApplicationCore::SetCommandLineSettings(const TCefCommandLineSettings& aSettings) {
  FSwitches = aSettings;
  if (FSwitches.KioskPrinting) FSwitches.EnablePrintPreview = true;
  FSwitches.DisableGPUCache = FCache.isEmpty();
}

void TCefApplicationCore::SetKioskPrinting(bool aKioskPrinting) {
  FSwitches.KioskPrinting = aKioskPrinting;
  if (aKioskPrinting) FSwitches.EnablePrintPreview = true;
}

void TCefApplicationCore::AddCustomCommandLine(const QString& aSwitch, const QString& aValue) {
  FSwitches.AddCustomCommandLine(aSwitch, aValue);
}

bool TCefApplicationCore::ReRaiseExceptions() const { return CefReRaiseExceptions(); }

void TCefApplicationCore::SetReRaiseExceptions(bool aReRaise) { SetCefReRaiseExceptions(aReRaise); }

// --- State -----------------------------------------------------------------

bool TCefApplicationCore::LibLoaded() const { return FLibLoaded; }

bool TCefApplicationCore::GlobalContextInitialized() const {
  return FGlobalContextInitialized.load(std::memory_order_acquire) || !GetMustCreateBrowserProcessHandler();
}

QString TCefApplicationCore::ChromeVersion() const {
  return QStringLiteral("%1.%2.%3.%4").arg(ChromeMajorVer()).arg(ChromeMinorVer()).arg(ChromeRelease()).arg(ChromeBuild());
}

void TCefApplicationCore::SetOsmodalLoop(bool aLoop) {
  if (FStatus == TCefAplicationStatus::asInitialized) GCefExports.cef_set_osmodal_loop(aLoop ? 1 : 0);
}

QString TCefApplicationCore::ApiHash(int aEntry) const {
  if (!FLibLoaded) return {};
  const char* hash = GCefExports.cef_api_hash(aEntry);
  return hash != nullptr ? QString::fromLatin1(hash) : QString();
}

QString TCefApplicationCore::ApiHashUniversal() const { return ApiHash(1); }

QString TCefApplicationCore::ApiHashPlatform() const { return ApiHash(0); }

QString TCefApplicationCore::ApiHashCommit() const { return ApiHash(2); }

std::int32_t TCefApplicationCore::ChildProcessesCount() const { return ::ChildProcessesCount(FBrowserSubprocessPath); }

std::uint64_t TCefApplicationCore::UsedMemory() const { return ::UsedMemory(FBrowserSubprocessPath); }

std::uint64_t TCefApplicationCore::TotalSystemMemory() const { return ::TotalSystemMemory(); }

std::uint64_t TCefApplicationCore::AvailableSystemMemory() const { return ::AvailableSystemMemory(); }

std::uint32_t TCefApplicationCore::SystemMemoryLoad() const { return ::SystemMemoryLoad(); }

void TCefApplicationCore::UpdateDeviceScaleFactor() {
  // The window layer knows the screen's DPI; a forced factor wins over it.
  FDeviceScaleFactor = FSwitches.ForcedDeviceScaleFactor != 0.0F ? FSwitches.ForcedDeviceScaleFactor
                                                                 : static_cast<float>(GetDeviceScaleFactor());
}

// --- Message loop ----------------------------------------------------------

void TCefApplicationCore::DoMessageLoopWork() {
  if (FLibLoaded && !MultiThreadedMessageLoop && ExternalMessagePump) GCefExports.cef_do_message_loop_work();
}

void TCefApplicationCore::RunMessageLoop() {
  if (FLibLoaded && !MultiThreadedMessageLoop && !ExternalMessagePump) GCefExports.cef_run_message_loop();
}

void TCefApplicationCore::QuitMessageLoop() {
  if (FLibLoaded && !MultiThreadedMessageLoop && !ExternalMessagePump) GCefExports.cef_quit_message_loop();
}

// --- Starting --------------------------------------------------------------

bool TCefApplicationCore::StartMainProcess() {
  if (FStatus != TCefAplicationStatus::asLoading) return false;
  if (!FSwitches.SingleProcess && !FBrowserSubprocessPath.isEmpty()) return MultiExeProcessing();
  return SingleExeProcessing();
}

bool TCefApplicationCore::MultiExeProcessing() {
  return CefGuarded("TCefApplicationCore.MultiExeProcessing", false, [&] {
    if (FProcessType != TCefProcessType::ptBrowser) return false;
    if (!CheckCEFLibrary() || !LoadRuntimeLibrary()) return false;
    const TRefPtr<TCustomCefApp> app = MakeCounted<TCustomCefApp>(this);
    if (InitializeLibrary(app.get())) return true;
    app->RemoveReferences();
    return false;
  });
}

bool TCefApplicationCore::SingleExeProcessing() {
  return CefGuarded("TCefApplicationCore.SingleExeProcessing", false, [&] {
    if (!CheckCEFLibrary() || !LoadRuntimeLibrary()) return false;
    if (FProcessType != TCefProcessType::ptBrowser) DestroyAppObjects();
    const TRefPtr<TCustomCefApp> app = MakeCounted<TCustomCefApp>(this);
    if (ExecuteProcess(app.get()) >= 0) {
      // A sub-process whose work has ended.
      app->RemoveReferences();
      return false;
    }
    if (InitializeLibrary(app.get())) return true;
    app->RemoveReferences();
    return false;
  });
}

bool TCefApplicationCore::StartSubProcess() {
  return CefGuarded("TCefApplicationCore.StartSubProcess", false, [&] {
    if (FSwitches.SingleProcess || FProcessType == TCefProcessType::ptBrowser) return false;
    if (!LoadRuntimeLibrary()) return false;
    const TRefPtr<TCustomCefApp> app = MakeCounted<TCustomCefApp>(this);
    if (ExecuteProcess(app.get()) >= 0) return true;
    app->RemoveReferences();
    return false;
  });
}

cef_main_args_t TCefApplicationCore::MainArgs() {
  return {static_cast<int>(FArgv.size()) - 1, FArgv.data()};
}

int TCefApplicationCore::ExecuteProcess(TCustomCefApp* aApp) {
  if (aApp == nullptr) return -1;
  bool returned = false;
  const int result = CefGuarded("TCefApplicationCore.ExecuteProcess", -1, [&] {
    const cef_main_args_t args = MainArgs();
    const int code = GCefExports.cef_execute_process(&args, aApp->Give(), WindowsSandboxInfo);
    returned = true;
    return code;
  });
  if (!returned) FStatus = TCefAplicationStatus::asErrorExecutingProcess;
  return result;
}

bool TCefApplicationCore::InitializeLibrary(TCustomCefApp* aApp) {
  FStatus = TCefAplicationStatus::asErrorInitializingLibrary;
  if (aApp == nullptr) return false;
  const bool initialized = CefGuarded("TCefApplicationCore.InitializeLibrary", false, [&] {
    DeleteCacheAndCookies();
    TCefSettings settings{};
    FillSettingsRecord(settings);
    const cef_main_args_t args = MainArgs();
    return GCefExports.cef_initialize(&args, &settings, aApp->Give(), WindowsSandboxInfo) != 0;
  });
  if (initialized) FStatus = TCefAplicationStatus::asInitialized;
  return initialized;
}

void TCefApplicationCore::DeleteCacheAndCookies() {
  if (DeleteCache)
    FDeleter = RenameAndDeleteDir(FCache, !DeleteCookies);
  else if (DeleteCookies)
    DeleteCookieFiles(FCache);
}

void TCefApplicationCore::FillSettingsRecord(TCefSettings& aSettings) {
  FResourcesDir = ResourcesDirPath();
  FLocalesDir = LocalesDirPath();
  aSettings = TCefSettings{};
  aSettings.size = sizeof(TCefSettings);
  aSettings.no_sandbox = NoSandbox ? 1 : 0;
  aSettings.browser_subprocess_path = TextToCefString(FBrowserSubprocessPath);
  aSettings.framework_dir_path = TextToCefString(FFrameworkDirPath);
  aSettings.main_bundle_path = TextToCefString(MainBundlePath);
  aSettings.chrome_runtime = ChromeRuntime ? 1 : 0;
  aSettings.multi_threaded_message_loop = MultiThreadedMessageLoop ? 1 : 0;
  aSettings.external_message_pump = ExternalMessagePump ? 1 : 0;
  aSettings.windowless_rendering_enabled = WindowlessRenderingEnabled ? 1 : 0;
  aSettings.command_line_args_disabled = CommandLineArgsDisabled ? 1 : 0;
  aSettings.cache_path = TextToCefString(FCache);
  aSettings.root_cache_path = TextToCefString(FRootCache);
  aSettings.user_data_path = TextToCefString(FUserDataPath);
  aSettings.persist_session_cookies = PersistSessionCookies ? 1 : 0;
  aSettings.persist_user_preferences = PersistUserPreferences ? 1 : 0;
  aSettings.user_agent = TextToCefString(UserAgent);
  aSettings.user_agent_product = TextToCefString(UserAgentProduct);
  aSettings.locale = TextToCefString(Locale);
  aSettings.log_file = TextToCefString(LogFile);
  aSettings.log_severity = static_cast<cef_log_severity_t>(LogSeverity);
  aSettings.javascript_flags = TextToCefString(JavaScriptFlags);
  aSettings.resources_dir_path = TextToCefString(FResourcesDir);
  aSettings.locales_dir_path = TextToCefString(FLocalesDir);
  aSettings.pack_loading_disabled = PackLoadingDisabled ? 1 : 0;
  aSettings.remote_debugging_port = RemoteDebuggingPort;
  aSettings.uncaught_exception_stack_size = UncaughtExceptionStackSize;
  aSettings.background_color = BackgroundColor;
  aSettings.accept_language_list = TextToCefString(AcceptLanguageList);
  aSettings.cookieable_schemes_list = TextToCefString(CookieableSchemesList);
  aSettings.cookieable_schemes_exclude_defaults = CookieableSchemesExcludeDefaults ? 1 : 0;
}

// --- Checks and loading ----------------------------------------------------

bool TCefApplicationCore::CheckCEFLibrary() {
  if (!CheckCEFFiles || FProcessType != TCefProcessType::ptBrowser) return true;
  const TExecutableFolderCurrent current(SetCurrentDir);
  return CheckRuntimeFiles() && CheckRuntimeVersion();
}

bool TCefApplicationCore::CheckRuntimeFiles() {
  QString missing;
  // Every check runs, so that the list names everything that is missing.
  const bool subprocess = CheckSubprocessPath(FBrowserSubprocessPath, missing);
  const bool dlls = CheckDLLs(FFrameworkDirPath, missing);
  const bool resources = CheckResources(ResourcesDirPath(), missing);
  const bool locales = CheckLocales(LocalesDirPath(), missing, LocalesRequired);
  FMissingLibFiles = missing;
  if (subprocess && dlls && resources && locales) return true;
  FStatus = TCefAplicationStatus::asErrorMissingFiles;
  FLastErrorMessage = QStringLiteral("CEF binaries missing !");
  const QString list = missing.trimmed();
  if (!list.isEmpty()) FLastErrorMessage += CCrLf + CCrLf + QStringLiteral("The missing files are :") + CCrLf + list;
  ShowErrorMessage(FLastErrorMessage);
  return false;
}

bool TCefApplicationCore::CheckRuntimeVersion() {
  const QString library = LibCefPath();
  const QString name = QLatin1String(LIBCEF_DLL);
  TFileVersionInfo version;
  const bool read = GetDLLVersion(library, version);
  if (!read || FileVersionToText(version) != QLatin1String(CEF_SUPPORTED_VERSION)) {
    FStatus = TCefAplicationStatus::asErrorDLLVersion;
    FLastErrorMessage = UnsupportedVersionText() + QLatin1String(CEF_BINDING_DOCS_URL);
    if (read)
      FLastErrorMessage += CCrLf + CCrLf + QStringLiteral("Expected ") + name + QStringLiteral(" version : ") +
                           QLatin1String(CEF_SUPPORTED_VERSION) + CCrLf + QStringLiteral("Found ") + name +
                           QStringLiteral(" version : ") + FileVersionToText(version);
    ShowErrorMessage(FLastErrorMessage);
    return false;
  }
  std::uint16_t machine = 0;
  if (!GetDLLHeaderMachine(library, machine)) return true;
  QString error;
  if (machine == 0x014C) {
    if (!RunningUnderWow64())
      error = QStringLiteral("Wrong CEF binaries !") + CCrLf + CCrLf +
              QStringLiteral("Use the 32 bit CEF binaries with 32 bits applications only.");
  } else if (machine == 0x8664) {
    if (RunningUnderWow64())
      error = QStringLiteral("Wrong CEF binaries !") + CCrLf + CCrLf +
              QStringLiteral("Use the 64 bit CEF binaries with 64 bits applications only.");
  } else {
    error = QStringLiteral("Unknown CEF binaries !") + CCrLf + CCrLf +
            QStringLiteral("Use only the CEF binaries specified in the Morrowkit Readme.md file at ") +
            QLatin1String(CEF_BINDING_DOCS_URL);
  }
  if (error.isEmpty()) return true;
  FStatus = TCefAplicationStatus::asErrorDLLVersion;
  FLastErrorMessage = error;
  ShowErrorMessage(FLastErrorMessage);
  return false;
}

bool TCefApplicationCore::LoadRuntimeLibrary() {
  if (FStatus != TCefAplicationStatus::asLoading || FLibLoaded || CefLibLoaded() || FLibHandle != nullptr) {
    FStatus = TCefAplicationStatus::asErrorLoadingLibrary;
    FLastErrorMessage = QStringLiteral("GlobalCEFApp can only be initialized once per process.");
    ShowErrorMessage(FLastErrorMessage);
    return false;
  }
  const TExecutableFolderCurrent current(SetCurrentDir);
  const QString path = LibCefPath();
  const TCefLibraryLoad load = LoadCefRuntimeLibrary(path);
  if (load.Handle == nullptr) {
    const std::uint32_t code = QFileInfo::exists(path) ? CErrorBadExeFormat : CErrorModNotFound;
    FStatus = TCefAplicationStatus::asErrorLoadingLibrary;
    FLastErrorMessage = QStringLiteral("Error loading ") + QLatin1String(LIBCEF_DLL) + CCrLf + CCrLf +
                        QStringLiteral("Error code : 0x") +
                        QStringLiteral("%1").arg(code, 8, 16, QLatin1Char('0')).toUpper() + CCrLf +
                        LoadErrorText(code);
    qCWarning(lcChromium).noquote() << FLastErrorMessage << "-" << load.Error;
    ShowErrorMessage(FLastErrorMessage);
    return false;
  }
  FLibHandle = load.Handle;
  // The window resolver is in place before any start function of the runtime runs.
  if (load.Status != TCefAplicationStatus::asLoaded || !InstallCefWindowResolver(FLibHandle)) {
    if (load.Status != TCefAplicationStatus::asLoaded)
      qCWarning(lcChromium) << "the runtime library lacks an export of group" << load.FailedGroup;
    else
      qCWarning(lcChromium) << "the runtime library takes no window resolver";
    FStatus = TCefAplicationStatus::asErrorDLLVersion;
    FLastErrorMessage = UnsupportedVersionText() + CCrLf + QLatin1String(CEF_BINDING_DOCS_URL);
    ShowErrorMessage(FLastErrorMessage);
    return false;
  }
  FStatus = TCefAplicationStatus::asLoaded;
  FLibLoaded = true;
  SetCefLibLoaded(true);
  if (LogProcessInfo) LogWithProcessInfo(QStringLiteral("Process started"), 0, FProcessType);
  if (EnableHighDPISupport) GCefExports.cef_enable_highdpi_support();
  return true;
}

void TCefApplicationCore::ShowErrorMessage(const QString& aError) {
  if (ShowMessageDlg) {
    if (const auto dialogs = DialogService())
      (void)dialogs->MessageBox(0, QStringLiteral("Error"), aError, TMessageBoxIcon::Error, TMessageBoxButtons::Ok);
  }
  if (MissingBinariesException) throw std::runtime_error(aError.toStdString());
}

// --- Stopping --------------------------------------------------------------

// The runtime must not start its shut-down while a deletion of its old cache still
// runs beside it, and a thread left running at exit is a fault.
void TCefApplicationCore::StopDirectoryDeleter() {
  if (!FDeleter) return;
  FDeleter->Terminate();
  FDeleter.reset();  // joins
}

void TCefApplicationCore::ClearSchemeHandlerFactories() {
  CefGuarded("TCefApplicationCore.ClearSchemeHandlerFactories", 0,
             [] { return GCefExports.cef_clear_scheme_handler_factories(); });
}

void TCefApplicationCore::ShutDown() {
  if (FStatus != TCefAplicationStatus::asInitialized) return;
  StopDirectoryDeleter();
  FStatus = TCefAplicationStatus::asShuttingDown;
  CefGuarded("TCefApplicationCore.ShutDown", 0, [] {
    GCefExports.cef_shutdown();
    return 0;
  });
}

void TCefApplicationCore::FreeLibcefLibrary() {
  CefGuarded("TCefApplicationCore.FreeLibcefLibrary", 0, [&] {
    if (FLibHandle != nullptr) {
      if (FLibLoaded) UninstallCefWindowResolver(FLibHandle);
      if (MustFreeLibrary) (void)dlclose(FLibHandle);
    }
    return 0;
  });
  FLibHandle = nullptr;
  if (std::exchange(FLibLoaded, false)) SetCefLibLoaded(false);
  FStatus = TCefAplicationStatus::asUnloaded;
}
