#include "app/uQuillmereInitialization.h"

#include <stdlib.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSessionManager>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/uAppLog.h"
#include "app/uAreaHooks.h"
#include "app/uBrowserTabBody.h"
#include "app/uMainDataModule.h"
#include "app/uQuillmereMainForm.h"
#include "app/uTabPanelFactories.h"
#include "app/uWebSpeedDialPage.h"
#include "foundation/uDamagedFiles.h"
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFileNames.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uProcesses.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uStartUpSettings.h"
#include "foundation/uSystemInfo.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "html/forms/ui/uUxThemeControlFaces.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StyleManager.h"
#include "platform/win/DialogService.h"
#include "platform/win/ExitWhileRunning.h"
#include "platform/win/HandOver.h"
#include "platform/win/Messages.h"
#include "platform/win/Processes.h"
#include "platform/win/SessionEnd.h"
#include "platform/win/SingleInstance.h"
#include "platform/win/SpecialFolders.h"
#include "platform/win/Thread.h"
#include "web/chromium/render/uGlobalCEFAppEvents.h"

namespace {

// A second instance waits this long for the running one's socket, which is
// opened right after its lock, and this long for its answer: the running one
// answers once its message loop runs, which a first start (icon sets unpacked,
// databases made) may take a while to reach.
constexpr int kHandOverConnectWaitMs = 3000;
constexpr int kHandOverReplyWaitMs = 60000;
constexpr char kHandOverSocketName[] = "/handover";
// A running instance that refuses a command line is closing: its close ends within
// its watchdog (6 s) and the wait for its engine's processes; a second start waits
// that long, and a little more, before it gives up.
constexpr int kRunningInstanceEndWaitMs = 20000;
constexpr int kInstanceLockRetryMs = 100;
constexpr char kDefaultVisualStyle[] = "Onyx Blue";
// A cancelled dialog's code may open another one (an error after a wizard): the end of
// the session cancels up to this many rounds of them before it goes on regardless.
constexpr int kSessionEndModalRounds = 50;
constexpr int kSessionEndModalRoundMs = 20;

// The instance lock and the hand-over channel of the main instance.
struct TInstance {
  std::unique_ptr<win::TInstanceLock> Lock;
  std::unique_ptr<win::THandOverServer> HandOver;
};

QStringList ParametersOf(int argc, char* argv[]) {
  QStringList Parameters;
  for (int I = 1; I < argc; ++I) Parameters << QFile::decodeName(argv[I]);
  return Parameters;
}

// A window system to show windows on: Qt's platform chosen by the caller, an
// X display or a Wayland one.
bool DisplayAvailable() {
  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  if (Platform != nullptr && *Platform != '\0') return true;
  const char* X = std::getenv("DISPLAY");
  const char* Wayland = std::getenv("WAYLAND_DISPLAY");
  return (X != nullptr && *X != '\0') || (Wayland != nullptr && *Wayland != '\0');
}

// A "User Data" folder of this run in the user's temporary folder: made with a
// name nobody can guess or take first, mode 0700, so that deleting it after the
// run can only ever delete what this run put there.
QString MakePrivateUserDataFolder() {
  QString Temp = win::SystemFolders()->TempPath();
  if (Temp.isEmpty()) Temp = QDir::tempPath() + QLatin1Char('/');
  QByteArray Template = QFile::encodeName(Temp + QStringLiteral("User Data.XXXXXX"));
  if (mkdtemp(Template.data()) == nullptr) {
    qCWarning(lcApp, "start-up: no private folder for the browser data could be made");
    return {};
  }
  return QFile::decodeName(Template);
}

// Hands the parameters to the running instance; true when it took them.
bool ActivateRunningInstance(const QString& aFolder, const QStringList& aParameters) {
  const win::THandOverResult Result =
      win::SendHandOver(aFolder + QLatin1String(kHandOverSocketName), JoinCommandLine(aParameters),
                        kHandOverConnectWaitMs, kHandOverReplyWaitMs);
  if (Result == win::THandOverResult::Taken) return true;
  qCInfo(lcApp, "start-up: the running instance did not take the command line");
  return false;
}

// The lock of a running instance that refused the command line (it is closing) or
// did not answer: taken once that instance has ended, within the wait; null when it
// still runs.
std::unique_ptr<win::TInstanceLock> LockAfterRunningInstance(const QString& aFolder) {
  QElapsedTimer Waited;
  Waited.start();
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(kInstanceLockRetryMs));
    std::unique_ptr<win::TInstanceLock> Lock = win::TInstanceLock::Take(aFolder);
    if (Lock && Lock->Acquired()) return Lock;
  } while (Waited.elapsed() < kRunningInstanceEndWaitMs);
  return nullptr;
}

enum class TInstanceRole { Main, HandedOver, Busy };

// Main when this process is the main instance. Without a private folder there is
// no single-instance check (and no hand-over): the program still runs. A command
// line the running instance did not take is not lost: this start waits for that
// instance to end and runs as the program itself, or is Busy.
TInstanceRole CheckSingleInstance(TInstance& aState, const QStringList& aParameters) {
  const QString Folder = win::PrivateRuntimeFolder();
  if (Folder.isEmpty()) return TInstanceRole::Main;
  aState.Lock = win::TInstanceLock::Take(Folder);
  if (!aState.Lock) return TInstanceRole::Main;
  if (!aState.Lock->Acquired()) {
    aState.Lock.reset();
    if (ActivateRunningInstance(Folder, aParameters)) return TInstanceRole::HandedOver;
    aState.Lock = LockAfterRunningInstance(Folder);
    if (!aState.Lock) return TInstanceRole::Busy;
  }
  // Opened with the lock, so that a second start during this one's start-up
  // finds it and its command line waits for the program instead of being lost.
  aState.HandOver = win::THandOverServer::Listen(Folder + QLatin1String(kHandOverSocketName));
  return TInstanceRole::Main;
}

void ApplyVisualStyle() {
  if (!AreStylesEnabled()) return;
  const QString Folder = GetCustomStylesFolder();
  if (!Folder.isEmpty() && QFileInfo(Folder).isDir()) {
    QDirIterator Files(Folder, {QStringLiteral("*.vsf")}, QDir::Files);
    while (Files.hasNext())
      qCInfo(lcApp, "start-up: the style file %s is ignored: this build cannot load style files",
             qUtf8Printable(QFileInfo(Files.next()).fileName()));
  }
  QString Name = GetVisualStyleName().trimmed();
  if (Name.isEmpty()) Name = QLatin1String(kDefaultVisualStyle);
  // An unknown name leaves the current look.
  if (Name.compare(QLatin1String(kSystemStyleName), Qt::CaseInsensitive) != 0) (void)TrySetStyle(Name);
}

// A modal loop runs inside a window the end of the session would destroy, and its
// caller's code goes on once the loop returns: the loops are cancelled first, and the
// session ends in order once they have returned.
void EndSessionAfterModalLoops(TQuillmereMainFrm* aForm, int aRound = 0) {
  if (ModalLoopRunning() && aRound < kSessionEndModalRounds) {
    CancelModalLoops();
    QTimer::singleShot(kSessionEndModalRoundMs, qApp, [aForm, aRound] { EndSessionAfterModalLoops(aForm, aRound + 1); });
    return;
  }
  (void)aForm->Perform(WM_QUERYENDSESSION, 0, 0);
}

// Not a silent exit: the user started the program and must learn why it did not
// come up. The application object is made for the message box alone; nothing else
// of the program (no main form, no main module) starts.
void ReportRuntimeFailure(int argc, char* argv[], const QString& aWhy) {
  std::fprintf(stderr, "Quillmere: the browser runtime could not be started. %s\n",
               qUtf8Printable(QString(aWhy).replace(QLatin1String("\r\n"), QLatin1String("\n"))));
  win::InitMainThread();
  TApplication App(argc, argv);
  if (const std::shared_ptr<IDialogService> Dialogs = DialogService())
    (void)Dialogs->MessageBox(0, QStringLiteral("Error"), aWhy, TMessageBoxIcon::Error, TMessageBoxButtons::Ok);
}

// Runs after the application object has gone, which alone knows its file: the process
// itself tells it.
void RestartIfRequested() {
  if (MustRestart()) QProcess::startDetached(win::CurrentExePath(), {QStringLiteral("/w")});
}

// The message loop with the hidden main form; the application's exit code.
// aWebView2 (when there is one) starts its loader before the main form, on the
// main thread with its message loop, and frees it once the main form and every
// browser have gone.
int RunMessageLoop(TInstance& aState, int argc, char* argv[], IWebView2Runtime* aWebView2,
                   const TWebView2LoaderSettings& aWebView2Settings, bool& aAccountedFor) {
  win::InitMainThread();
  TApplication App(argc, argv);
  if (aWebView2) aWebView2->CreateGlobalWebView2Loader(aWebView2Settings);
  ApplyVisualStyle();
  // The tabbed windows hold the page family.
  SetBrowserTabFactory(std::make_shared<TBrowserTabFactory>());
  // The form controls of pages take the system style's faces; without them they
  // draw their classic ones.
  SetThemedControlFaces(std::make_shared<TUxThemeControlFaces>());
  int Result = 0;
  {
    auto MainForm = TComponent::Create<TQuillmereMainFrm>();
    App.SetMainForm(MainForm.get());
    if (aState.HandOver) aState.HandOver->Start();
    // The desktop's session manager, SIGTERM and SIGINT end the session alike: the
    // module closes everything in order, asking nothing.
    TQuillmereMainFrm* Form = MainForm.get();
    const auto EndSession = [Form] { EndSessionAfterModalLoops(Form); };
    const auto SessionWatch = win::TSessionEndWatch::Install(EndSession);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [EndSession](QSessionManager&) { EndSession(); });
    MainForm->CreateMainDataModule(TMainModuleServices::Defaults());
    if (aState.HandOver) aState.HandOver->SetReceiver([Form](const QString& aText) { return Form->HandOver(aText); });
    Result = App.Run();
    aAccountedFor = MainForm->Module() == nullptr || MainForm->Module()->StartUpAccountedFor();
    // Nothing is taken any more; a later sender finds no instance.
    aState.HandOver.reset();
    App.SetMainForm(nullptr);
  }
  if (aWebView2) aWebView2->DestroyGlobalWebView2Loader();
  return Result;
}

int RunMainInstance(int argc, char* argv[], const QStringList& aParameters) {
  TInstance Instance;
  switch (CheckSingleInstance(Instance, aParameters)) {
    case TInstanceRole::HandedOver:
      return 0;
    case TInstanceRole::Busy:
      std::fputs(
          "Quillmere: the program is running for this user and neither took the command line nor ended.\n"
          "Try again once it has ended.\n",
          stderr);
      return kExitInstanceBusy;
    case TInstanceRole::Main:
      break;
  }
  if (!DisplayAvailable()) {
    std::fputs(
        "Quillmere: no display to show windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        "Run it on a desktop, or under a virtual X server: xvfb-run -a make run\n",
        stderr);
    return kExitNoDisplay;
  }
  // A settings store found damaged from here on is kept aside and the user told.
  InstallDamagedFileNotice();
  // Engine sub-processes started from here on carry this run's marker, by which
  // a later start-up tells the ones this run leaves behind.
  MarkThisRun();
  // The engine's tables join the process-wide lookup lists before any of them is made.
  RegisterHtmlGlobalLists();
  // Every tab page finds its panel's factory, and the areas their windows,
  // before the first window opens.
  RegisterTabPanelFactories();
  RegisterWebSpeedDial();
  InstallAreaHooks();

  TQuillmereProcess Process(BrowserRuntime());
  if (!Process.CreateGlobalCEFApp(TCefProcessType::ptBrowser) || !Process.Runtime()->StartMainProcess()) {
    const QString Why = Process.Runtime() ? Process.Runtime()->LastErrorMessage()
                                          : QStringLiteral("No browser runtime is registered.");
    Process.FinalizeGlobalObjects();
    // A start while the box shows is a start of its own, not a hand-over to nobody.
    Instance.HandOver.reset();
    Instance.Lock.reset();
    ReportRuntimeFailure(argc, argv, Why);
    return kExitRuntimeFailed;
  }
  (void)TerminateOrphanProcesses(QFileInfo(QFile::decodeName(argv[0])).fileName());
  const QString TempCache = Process.Folders().TempCache;
  if (!TempCache.isEmpty() && QFileInfo::exists(TempCache)) (void)DeleteFolderTree(TempCache);
  const std::shared_ptr<IWebView2Runtime> WebView2 = WebView2Runtime();
  const TWebView2LoaderSettings WebView2Settings =
      WebView2 ? ReadWebView2LoaderSettings(Process.Folders(), GetUILanguageCode()) : TWebView2LoaderSettings();

  int Result = 0;
  bool AccountedFor = true;
  {
    // Qt ends the process with exit(1) when the X connection breaks, while the
    // runtimes' threads and ours still run: it then ends at once.
    const win::TExitWhileRunningGuard EndAtOnceOnExit;
    Result = RunMessageLoop(Instance, argc, argv, WebView2.get(), WebView2Settings, AccountedFor);
  }
  if (!AccountedFor) {
    std::fputs("Quillmere: the program ended before it showed its window.\n", stderr);
    if (Result == 0) Result = kExitNoWindow;
  }
  Process.MarkFoldersForDeletion();
  // Every worker stops before the process ends; one still running is a fault.
  if (const int Left = win::LiveThreadCount(); Left > 0) {
    std::fprintf(stderr, "Quillmere: %d thread(s) still running at exit.\n", Left);
    Result = kExitThreadsLeft;
  }
  // The lock goes before the restart, or the new instance would hand over to us.
  Instance.Lock.reset();
  Process.FinalizeGlobalObjects();
  RestartIfRequested();
  return Result;
}

}  // namespace

void InitializeProcessFlags() {
  // Portable mode looks beside the executable only (foundation/uStartUpFlags.h).
  // The error-mode flags of the other platform have nothing to set here.
  InitStartUpFlags();
}

bool PortableReadOnlyMode() { return PortableMode() && !DataFolderWritable(); }

TQuillmereProcess::~TQuillmereProcess() { DestroyGlobalCEFApp(); }

void TQuillmereProcess::PrepareFolders(TCefProcessType aProcessType) {
  // Only the main process makes the private folder; the runtime hands its path
  // to the sub-processes.
  if (PortableReadOnlyMode() && aProcessType == TCefProcessType::ptBrowser && FPrivateUserData.isEmpty())
    FPrivateUserData = MakePrivateUserDataFolder();
  FFolders = StartUpFolders(GetAppDataFolder(), PortableReadOnlyMode(), FPrivateUserData);
}

bool TQuillmereProcess::CreateGlobalCEFApp(TCefProcessType aProcessType) {
  if (!FRuntime) return false;
  {
    PrepareFolders(aProcessType);
    const TGlobalCEFAppSettings Settings = ReadGlobalCEFAppSettings(FFolders, aProcessType, NowUTC());
    if (aProcessType == TCefProcessType::ptRenderer) {
      // The render-process handlers look things up in these lists.
      CreateMimeTypeLists();
      CreateGlobalLookupLists(GetAppDataFolder());
    }
    FRuntimeCreated = FRuntime->CreateGlobalCEFApp(aProcessType, Settings);
  }
  return FRuntimeCreated;
}

void TQuillmereProcess::MarkFoldersForDeletion() {
  FDeleteUserDataAtExit = PortableReadOnlyMode();
  FDeleteTempCacheAtExit = true;
}

void TQuillmereProcess::DestroyGlobalCEFApp() {
  if (!FRuntime || !FRuntimeCreated) return;
  FRuntimeCreated = false;
  FRuntime->DestroyGlobalCEFApp();
}

void TQuillmereProcess::FinalizeGlobalObjects() {
  DestroyGlobalCEFApp();
  // Only the folder this run made, never a fixed name others could have put there.
  if (FDeleteUserDataAtExit && !FPrivateUserData.isEmpty()) (void)DeleteFolderTree(FPrivateUserData);
  if (FDeleteTempCacheAtExit) (void)DeleteFolderTree(FFolders.TempCache);
}

int RunChromiumSubProcess(const QStringList& aParameters) {
  TQuillmereProcess Process(BrowserRuntime());
  const TCefProcessType Type = ProcessTypeOfArguments(aParameters);
  if (Process.CreateGlobalCEFApp(Type)) {
    // In a sub-process it runs until the sub-process's work ends.
    (void)Process.Runtime()->StartMainProcess();
  }
  if (Type == TCefProcessType::ptRenderer) FreeGlobalLookupLists();
  Process.FinalizeGlobalObjects();
  return 0;
}

int RunQuillmere(int argc, char* argv[]) {
  InitializeProcessFlags();
  const QStringList Parameters = ParametersOf(argc, argv);
  // Every process runs on the same engines, its path starting from them.
  RegisterBrowserEngineBindings();
  // Render processes are this executable: the Chromium tab's page handlers go to
  // every process's runtime object, which calls them in render processes only.
  RegisterGlobalCEFAppEvents();
  if (IsChromiumSubProcess(Parameters)) return RunChromiumSubProcess(Parameters);
  return RunMainInstance(argc, argv, Parameters);
}
