// A tab dragged between two real windows on a virtual X screen with xdotool:
// the program starts for real in a temporary folder, a second tabbed window is
// opened beside the first, the pointer presses on a tab of the first, moves
// onto the second window's strip and lets go there, and the tab has moved.
// Run under xvfb-run; exit code 0 when the tab moved.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uTabbedForm.h"
#include "foundation/uStartUpFlags.h"
#include "platform/vcl/Application.h"
#include "platform/win/Messages.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabHeader.h"
#include "ui/tabs/uTabPage.h"

namespace {

constexpr int kMailPageType = 2;
constexpr int kFtpPageType = 16;

void Pump(int aMs) {
  QElapsedTimer Timer;
  Timer.start();
  while (Timer.elapsed() < aMs) {
    win::ProcessMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

QPoint ScreenPoint(TTabbedForm& aWindow, int aPageIndex) {
  TRect Tab;
  aWindow.TabHeader()->GetTabRect(aPageIndex, Tab);
  return aWindow.TabHeader()->Widget()->mapToGlobal(QPoint((Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2));
}

int Fail(const char* aWhy) {
  std::fprintf(stderr, "tab-drag-xvfb: %s\n", aWhy);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The windows must be on the X screen that xdotool drives, whatever platform
  // the other tests render on.
  qunsetenv("QT_QPA_PLATFORM");
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return Fail("no X display (run it under xvfb-run)");
  QTemporaryDir Root;
  for (const char* Name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    const QString Folder = Root.path() + QLatin1Char('/') + QString::fromLatin1(Name);
    QDir().mkpath(Folder);
    QFile::setPermissions(Folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(Name, Folder.toLocal8Bit());
  }
  InitStartUpFlags();
  win::InitMainThread();
  int Arguments = 1;
  TApplication App(Arguments, argv);
  (void)argc;

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  MainForm->CreateMainDataModule(TMainModuleServices::Defaults());
  TMainDataModule* Module = MainForm->Module();
  TTabbedForm* A = nullptr;
  QElapsedTimer Waited;
  Waited.start();
  while (A == nullptr && Waited.elapsed() < 60000) {
    Pump(50);
    Module->Forms().GetLastTabbedForm(A);
  }
  int Result = 0;
  if (A == nullptr) {
    Result = Fail("no tabbed window appeared");
  } else {
    A->AddPageType(kMailPageType);
    A->SetBounds(0, 0, 800, 600);
    if (!Module->CreateTabbedForm(kFtpPageType)) return Fail("no second window");
    TTabbedForm* B = nullptr;
    Module->Forms().GetLastTabbedForm(B);
    B->SetBounds(850, 0, 800, 600);
    Pump(800);
    const int Before = B->VisibleTabCount();
    const QPoint From = ScreenPoint(*A, 1);
    const QPoint To = ScreenPoint(*B, 0) + QPoint(40, 0);
    // Every step waits for the program: the window system folds moves that
    // queue up into one, and the drag needs to see the pointer go each way.
    const auto MoveTo = [](QStringList& aSteps, const QPoint& aAt, const char* aPause) {
      aSteps << QStringLiteral("mousemove") << QString::number(aAt.x()) << QString::number(aAt.y())
             << QStringLiteral("sleep") << QString::fromLatin1(aPause);
    };
    QStringList Steps;
    MoveTo(Steps, From, "0.4");
    Steps << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.3");
    for (int Step = 1; Step <= 8; ++Step) MoveTo(Steps, From + QPoint(Step * 6, 0), "0.15");
    for (int Step = 1; Step <= 4; ++Step) MoveTo(Steps, From + (To - From) * Step / 4, "0.2");
    for (int Step = 1; Step <= 3; ++Step) MoveTo(Steps, To + QPoint(Step * 12, 0), "0.2");
    Steps << QStringLiteral("mouseup") << QStringLiteral("1");
    QProcess Tool;
    Tool.start(QStringLiteral("xdotool"), Steps);
    if (!Tool.waitForStarted(5000)) return Fail("xdotool could not be started");
    QElapsedTimer Running;
    Running.start();
    while (Tool.state() != QProcess::NotRunning && Running.elapsed() < 30000) Pump(20);
    if (Tool.exitStatus() != QProcess::NormalExit || Tool.exitCode() != 0) Result = Fail("xdotool failed");
    Pump(600);
    int ListIndex = -1;
    TTabPage* Moved = B->TabBody()->SearchPageID(B->TabHeader()->SelectedPageID(), ListIndex);
    if (Result == 0 && (B->VisibleTabCount() != Before + 1 || A->VisibleTabCount() != 1 || Moved == nullptr ||
                        Moved->PageType() != kMailPageType))
      Result = Fail("the tab did not move to the other window");
    if (Result == 0) std::printf("tab-drag-xvfb: the tab moved from (%d, %d) to (%d, %d)\n", From.x(), From.y(), To.x(), To.y());
  }
  // Closing asks nothing of a test: several tabs are open.
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
