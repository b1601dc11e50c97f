// Quillmere's entry. Until the process entry with its single instance lands,
// it makes the application, the hidden main form and the main module directly
// and runs the message loop; the module shows the loader and then the first
// tabbed window.
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "foundation/uDamagedFiles.h"
#include "foundation/uProcesses.h"
#include "foundation/uStartUpFlags.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "platform/vcl/Application.h"
#include "platform/win/Messages.h"
#include "platform/win/Thread.h"

namespace {

// Exit codes besides 0.
constexpr int kNoDisplay = 2;
constexpr int kThreadsLeft = 3;

// A window system to show windows on: Qt's platform chosen by the caller, an
// X display or a Wayland one.
bool DisplayAvailable() {
  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  if (Platform != nullptr && *Platform != '\0') return true;
  const char* X = std::getenv("DISPLAY");
  const char* Wayland = std::getenv("WAYLAND_DISPLAY");
  return (X != nullptr && *X != '\0') || (Wayland != nullptr && *Wayland != '\0');
}

}  // namespace

int main(int argc, char* argv[]) {
  // Portable or installed decides where everything else looks, so it comes first.
  InitStartUpFlags();
  if (!DisplayAvailable()) {
    std::fputs(
        "Quillmere: no display to show windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        "Run it on a desktop, or under a virtual X server: xvfb-run -a make run\n",
        stderr);
    return kNoDisplay;
  }
  // A settings store found damaged from here on is kept aside and the user told.
  InstallDamagedFileNotice();
  // Engine sub-processes started from here on carry this run's marker, by which
  // a later start-up tells the ones this run leaves behind.
  MarkThisRun();
  // The engine's tables join the process-wide lookup lists before any of them is made.
  RegisterHtmlGlobalLists();

  win::InitMainThread();
  TApplication App(argc, argv);
  int Result = 0;
  {
    auto MainForm = TComponent::Create<TMainDataModuleForm>();
    App.SetMainForm(MainForm.get());
    MainForm->CreateMainDataModule(TMainModuleServices::Defaults());
    Result = App.Run();
    App.SetMainForm(nullptr);
  }
  // Every worker stops before the process ends; one still running is a fault.
  if (const int Left = win::LiveThreadCount(); Left > 0) {
    std::fprintf(stderr, "Quillmere: %d thread(s) still running at exit.\n", Left);
    return kThreadsLeft;
  }
  if (MustRestart()) QProcess::startDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("/w")});
  return Result;
}
