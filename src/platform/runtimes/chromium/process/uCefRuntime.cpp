// Start-up and shut-down of the runtime in the browser process, and the entry of
// every sub-process.
#include "platform/runtimes/chromium/process/uCefRuntime.h"

#include <mutex>
#include <optional>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefPeripherySteps.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefCommandLine.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/chromium/process/uRenderHostLinks.h"
#include "platform/runtimes/chromium/renderhost/uRenderHost.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"
#include "platform/win/ProcessType.h"

namespace cef {
namespace {

// How long cef_shutdown lets the render hosts end by themselves.
constexpr int CRenderHostEndMs = 3000;

struct TRuntimeState {
  bool Running = false;
  TRecordedSettings Settings;
  cef_app_t* App = nullptr;                                 // one reference of ours
  cef_browser_process_handler_t* BrowserHandler = nullptr;  // one reference of ours
  QList<QPair<QString, int>> CustomSchemes;
  bool OsModalLoop = false;
  bool HighDpiSupport = false;
  int ContextInitializedCount = 0;
  bool ResolverAtInitialize = false;  // the program's window resolver was in place
};

std::mutex GStateLock;  // guards GState; never held while the program's code runs
TRuntimeState GState;

void ReleaseBase(cef_base_ref_counted_t* aBase) {
  if (aBase != nullptr) aBase->release(aBase);
}

struct TSchemeRegistrar {
  cef_scheme_registrar_t FStruct{};
  QList<QPair<QString, int>> FSchemes;

  static int CEF_CALLBACK AddCustomScheme(cef_scheme_registrar_t* aSelf, const cef_string_t* aName, int aOptions) {
    const QString name = ToQString(aName).toLower();
    if (name.isEmpty()) return 0;
    reinterpret_cast<TSchemeRegistrar*>(aSelf)->FSchemes.append({name, aOptions});
    return 1;
  }
};

// Rewrites the command line on the UI thread: the app sees it as the browser
// process's (empty process type); what it leaves is the global command line.
void RewriteCommandLine(cef_app_t* aApp, bool aArgumentsDisabled) {
  QStringList words = GlobalCommandLineWords();
  if (aArgumentsDisabled) words = words.mid(0, 1);
  cef_command_line_t* line = NewCommandLine(words);
  if (aApp != nullptr && aApp->on_before_command_line_processing != nullptr) {
    const cef_string_t empty{};
    aApp->on_before_command_line_processing(aApp, &empty, WithReference(line));
  }
  SetGlobalCommandLineWords(CommandLineWords(line));
  ReleaseBase(&line->base);
}

void DeliverContextInitialized() {
  cef_browser_process_handler_t* handler = nullptr;
  {
    const std::lock_guard lock(GStateLock);
    if (!GState.Running) return;
    ++GState.ContextInitializedCount;
    handler = WithReference(GState.BrowserHandler);
  }
  if (handler == nullptr) return;
  if (handler->on_context_initialized != nullptr) handler->on_context_initialized(handler);
  ReleaseBase(&handler->base);
}

// The arguments of the main-arguments record, the program's path left out.
QStringList ArgumentsOf(const cef_main_args_t* aArgs) {
  QStringList arguments;
  if (aArgs == nullptr || aArgs->argv == nullptr) return arguments;
  for (int i = 1; i < aArgs->argc; ++i) {
    if (aArgs->argv[i] != nullptr) arguments << QString::fromLocal8Bit(aArgs->argv[i]);
  }
  return arguments;
}

}  // namespace

QList<QPair<QString, int>> AskCustomSchemes(cef_app_t* aApp) {
  if (aApp == nullptr || aApp->on_register_custom_schemes == nullptr) return {};
  TSchemeRegistrar registrar;
  registrar.FStruct.base.size = sizeof(registrar.FStruct);
  registrar.FStruct.add_custom_scheme = &TSchemeRegistrar::AddCustomScheme;
  aApp->on_register_custom_schemes(aApp, &registrar.FStruct);
  return registrar.FSchemes;
}

QStringList AskBeforeChildProcessLaunch(const QStringList& aWords) {
  cef_browser_process_handler_t* handler = nullptr;
  {
    const std::lock_guard lock(GStateLock);
    handler = WithReference(GState.BrowserHandler);
  }
  if (handler == nullptr) return aWords;
  cef_command_line_t* line = NewCommandLine(aWords);
  if (handler->on_before_child_process_launch != nullptr)
    handler->on_before_child_process_launch(handler, WithReference(line));
  const QStringList words = CommandLineWords(line);
  ReleaseBase(&line->base);
  ReleaseBase(&handler->base);
  return words;
}

TRecordedSettings CurrentSettings() {
  const std::lock_guard lock(GStateLock);
  return GState.Settings;
}

bool RuntimeRunning() {
  const std::lock_guard lock(GStateLock);
  return GState.Running;
}

}  // namespace cef

using namespace cef;

CEF_EXPORT int cef_execute_process(const cef_main_args_t* args, cef_app_t* application, void*) {
  TAdopted app(application);
  const QStringList arguments = ArgumentsOf(args);
  switch (win::ProcessTypeOfArguments(arguments)) {
    case win::TCefProcessType::ptBrowser:
      return -1;
    case win::TCefProcessType::ptRenderer:
      return RunRenderHost(arguments, app.get());
    default:
      // No GPU, utility, zygote, broker or crash-handler process runs here: such a
      // process has nothing to do and ends.
      return 0;
  }
}

CEF_EXPORT int cef_initialize(const cef_main_args_t*, const cef_settings_t* settings, cef_app_t* application,
                              void*) {
  TAdopted app(application);
  if (settings == nullptr || settings->size != sizeof(cef_settings_t)) {
    qCWarning(lcRuntimeChromium) << "cef_initialize: no settings record of" << sizeof(cef_settings_t) << "bytes";
    return 0;
  }
  {
    const std::lock_guard lock(GStateLock);
    if (GState.Running) {
      qCWarning(lcRuntimeChromium) << "cef_initialize: the runtime already runs";
      return 0;
    }
  }
  const bool resolver = WindowResolverInstalled();
  const TRecordedSettings recorded = RecordSettings(*settings);
  if (recorded.MultiThreadedMessageLoop == 0) {
    qCWarning(lcRuntimeChromium) << "cef_initialize: the runtime's threads are always its own";
  }
  if (!StartRuntimeThreads({TID_UI, TID_IO, TID_FILE_BACKGROUND, TID_FILE_USER_VISIBLE, TID_FILE_USER_BLOCKING,
                            TID_PROCESS_LAUNCHER})) {
    return 0;
  }
  cef_app_t* const theApp = app.get();
  QList<QPair<QString, int>> schemes;
  cef_browser_process_handler_t* handler = nullptr;
  const bool asked = engine::RunAndWait(*RuntimeThread(TID_UI), [&] {
    RewriteCommandLine(theApp, recorded.CommandLineArgsDisabled != 0);
    schemes = AskCustomSchemes(theApp);
    if (theApp != nullptr && theApp->get_browser_process_handler != nullptr)
      handler = theApp->get_browser_process_handler(theApp);
  });
  // The engine under the browsers starts with what the program's switches made of the
  // command line.
  if (!asked || !StartBackend({GlobalCommandLineWords(), recorded.NoSandbox != 0, recorded.UserAgent})) {
    ReleaseBase(handler != nullptr ? &handler->base : nullptr);
    StopRuntimeThreads();
    return 0;
  }
  {
    const std::lock_guard lock(GStateLock);
    GState.Running = true;
    GState.Settings = recorded;
    GState.App = app.Take();
    GState.BrowserHandler = handler;
    GState.CustomSchemes = schemes;
    GState.ContextInitializedCount = 0;
    GState.ResolverAtInitialize = resolver;
  }
  // Delivered once the call has returned, as every callback is, and once the engine
  // takes browsers (the program may start the runtime before its event loop exists).
  Backend()->WhenReady([] { (void)PostToThread(TID_UI, &DeliverContextInitialized); });
  return 1;
}

CEF_EXPORT void cef_shutdown(void) {
  if (CurrentlyOn(TID_UI) || CurrentlyOn(TID_IO)) {
    qCWarning(lcRuntimeChromium) << "cef_shutdown called on a runtime thread";
    return;
  }
  cef_app_t* app = nullptr;
  cef_browser_process_handler_t* handler = nullptr;
  {
    const std::lock_guard lock(GStateLock);
    if (!GState.Running) return;
    GState.Running = false;
    app = std::exchange(GState.App, nullptr);
    handler = std::exchange(GState.BrowserHandler, nullptr);
  }
  CloseRenderHosts(CRenderHostEndMs);
  StopRuntimeThreads();
  DropAllBrowsers();
  Backend()->RuntimeStopped();
  ForgetPeriphery();
  DropAllStores();
  ReleaseBase(handler != nullptr ? &handler->base : nullptr);
  ReleaseBase(app != nullptr ? &app->base : nullptr);
  ResetGlobalCommandLineWords();
}

// The program always runs the runtime's multi-threaded message loop: there is no
// loop of the caller's to run, pump or quit.
CEF_EXPORT void cef_do_message_loop_work(void) {}
CEF_EXPORT void cef_run_message_loop(void) {}
CEF_EXPORT void cef_quit_message_loop(void) {}

CEF_EXPORT void cef_set_osmodal_loop(int osModalLoop) {
  const std::lock_guard lock(GStateLock);
  GState.OsModalLoop = osModalLoop != 0;
}

CEF_EXPORT void cef_enable_highdpi_support(void) {
  const std::lock_guard lock(GStateLock);
  GState.HighDpiSupport = true;
}

CEF_EXPORT int quill_cef_recorded_settings(cef_settings_t* settings) {
  if (settings == nullptr) return 0;
  const std::lock_guard lock(GStateLock);
  if (GState.Settings.Size == 0) return 0;
  FillSettings(GState.Settings, *settings);
  return 1;
}

CEF_EXPORT int quill_cef_recorded_state(const char* name) {
  if (name == nullptr) return -1;
  const std::lock_guard lock(GStateLock);
  const QByteArray key(name);
  if (key == "osmodal_loop") return GState.OsModalLoop ? 1 : 0;
  if (key == "highdpi_support") return GState.HighDpiSupport ? 1 : 0;
  if (key == "context_initialized") return GState.ContextInitializedCount;
  if (key == "custom_schemes") return static_cast<int>(GState.CustomSchemes.size());
  if (key == "window_resolver") return GState.ResolverAtInitialize ? 1 : 0;
  return -1;
}
