/*
 * Starts the program on an X display, keeps it responsive while a test waits, and drives it with
 * xdotool. PrepareXvfbProgram comes before the application object and the main form are made,
 * because it changes the environment they start in. The waiting here goes through XvfbPump, which
 * serves both message queues on the calling thread, so the program goes on working during a wait.
 */
#include "XvfbProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QWidget>
#include <cstdio>

#include "app/uAreaHooks.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uTabPanelFactories.h"
#include "app/uTabbedForm.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/Messages.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "support/TestChild.h"
#include "support/app/ScriptedChromiumEngines.h"

void XvfbPump(int aMs) {
  QElapsedTimer Timer;
  Timer.start();
  while (Timer.elapsed() < aMs) {
    win::ProcessMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

// The condition is tested before the first pump and once more at the end, so aDone must bear
// repeated calls, and one that comes true in the last pump still counts.
bool XvfbWaitFor(const std::function<bool()>& aDone, int aMs) {
  QElapsedTimer Waited;
  Waited.start();
  while (!aDone() && Waited.elapsed() < aMs) XvfbPump(30);
  return aDone();
}

QImage XvfbGrab(QWidget& aWidget) {
  QWidget* Window = aWidget.window();
  return Window->screen()->grabWindow(Window->winId()).toImage();
}

int XvfbFail(const char* aProgram, const char* aWhy) {
  std::fprintf(stderr, "%s: %s\n", aProgram, aWhy);
  return 1;
}

bool PrepareXvfbProgram(const QTemporaryDir& aRoot) {
  // Whatever platform the other tests render on.
  qunsetenv("QT_QPA_PLATFORM");
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  for (const char* Name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    const QString Folder = aRoot.path() + QLatin1Char('/') + QString::fromLatin1(Name);
    QDir().mkpath(Folder);
    // The runtime folder is expected to be open to its owner alone, so all four get that mode.
    QFile::setPermissions(Folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(Name, Folder.toLocal8Bit());
  }
  InitStartUpFlags();
  win::InitMainThread();
  return true;
}

void InstallXvfbAreaPanels() {
  RegisterTabPanelFactories();
  InstallAreaHooks();
}

TMainModuleServices XvfbServices() {
  TMainModuleServices Services = TMainModuleServices::Defaults();
  Services.Engines = MakeScriptedChromiumEngines(Services.Engines);
  return Services;
}

TTabbedForm* StartXvfbProgram(TMainDataModuleForm& aMainForm, TMainDataModule*& aModule) {
  aMainForm.CreateMainDataModule(XvfbServices());
  // The module is handed out before the wait, so the caller has it even when no window appears.
  aModule = aMainForm.Module();
  TTabbedForm* Window = nullptr;
  QElapsedTimer Waited;
  Waited.start();
  while (Window == nullptr && Waited.elapsed() < 60000) {
    XvfbPump(50);
    aModule->Forms().GetLastTabbedForm(Window);
  }
  return Window;
}

// aWindow may be set although the result is nullptr, as when the service does not reach status 0
// in time.
TDownloadManager* StartXvfbService(TMainDataModuleForm& aMainForm, TTabbedForm*& aWindow) {
  TMainDataModule* Module = nullptr;
  aWindow = StartXvfbProgram(aMainForm, Module);
  TDownloadManager* Manager = Module != nullptr ? Module->DownloadManager() : nullptr;
  if (aWindow == nullptr || Manager == nullptr) return nullptr;
  if (!XvfbWaitFor([&] { return DocumentPanelCalls(Manager)->Status() == 0; }, 60000)) return nullptr;
  aWindow->SetWindowState(wsMinimized);
  XvfbPump(300);
  return Manager;
}

void AddPointerMove(QStringList& aSteps, const QPoint& aAt, const char* aPause) {
  aSteps << QStringLiteral("mousemove") << QString::number(aAt.x()) << QString::number(aAt.y())
         << QStringLiteral("sleep") << QString::fromLatin1(aPause);
}

bool RunXdotool(const QStringList& aSteps) {
  // posix_spawn, not QProcess: the thread sanitizer loses this thread's syncs across
  // QProcess's vfork-style start and then drops its findings.
  TChildProcess Tool;
  if (!Tool.Start(QStringLiteral("/usr/bin/xdotool"), aSteps)) return false;
  QElapsedTimer Running;
  Running.start();
  int ExitCode = -1;
  // The program serves its own events while the tool drives the pointer and keys.
  while (Tool.Pid() > 0 && Running.elapsed() < 30000) {
    // Wait(0) only polls, which leaves time to pump between two looks.
    ExitCode = Tool.Wait(0);
    if (Tool.Pid() > 0) XvfbPump(20);
  }
  // A tool still running after 30 seconds counts as failed, as does a nonzero exit code.
  return Tool.Pid() <= 0 && ExitCode == 0;
}
