// A speed-dial tile dragged onto another cell on a virtual X screen with
// xdotool: the program starts for real in a temporary folder, a speed dial over
// its service object is shown in a window of its own, the pointer presses on
// the first tile, moves onto the sixth cell and lets go there, and the service
// object's grid has the tile in its new cell.
// Run under xvfb-run; exit code 0 when the tile moved.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uSpeedDialPanel.h"
#include "app/uTabbedForm.h"
#include "foundation/uStartUpFlags.h"
#include "platform/vcl/Application.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerThreads.h"

namespace {

void Pump(int aMs) {
  QElapsedTimer Timer;
  Timer.start();
  while (Timer.elapsed() < aMs) {
    win::ProcessMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

QPoint ScreenCentre(const TSpeedDialPanel& aDial, int aIndex) {
  const TGDISpeedDialItem* Tile = aDial.Item(aIndex);
  return aDial.Widget()->mapToGlobal(QPoint(Tile->Left() + Tile->Width() / 2, Tile->Top() + Tile->Height() / 2));
}

int Fail(const char* aWhy) {
  std::fprintf(stderr, "speed-dial-drag-xvfb: %s\n", aWhy);
  return 1;
}

QString URIAt(TDownloadManager& aManager, int aPosition) {
  QString URI, Title;
  return aManager.GetSpeedDialInfo(aPosition, URI, Title) ? URI : QString();
}

}  // namespace

int main(int argc, char** argv) {
  // The window must be on the X screen that xdotool drives.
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
  TTabbedForm* Window = nullptr;
  QElapsedTimer Waited;
  Waited.start();
  while (Window == nullptr && Waited.elapsed() < 60000) {
    Pump(50);
    Module->Forms().GetLastTabbedForm(Window);
  }
  TDownloadManager* Manager = Module->DownloadManager();
  if (Window == nullptr || Manager == nullptr) return Fail("the program did not start");
  // The grid is saved through the bookmarks database thread; a new database
  // comes with tiles of its own, which make way.
  const unsigned Ready = ManagedThreadRow(TManagedThread::BookmarksDB).ReadyBit;
  while ((Manager->InitializedThreads() & Ready) == 0 && Waited.elapsed() < 60000) Pump(50);
  for (int P = 0; P < 12; ++P) (void)Manager->ClearSpeedDialInfo(P);
  for (int P = 0; P < 3; ++P)
    if (!Manager->AddSpeedDialInfo(P, QStringLiteral("https://site%1.test/").arg(P), QStringLiteral("Site %1").arg(P)))
      return Fail("the tiles could not be added");

  auto DialForm = TComponent::Create<TCustomForm>();
  DialForm->SetBounds(40, 40, 800, 520);
  auto* Dial = TComponent::CreateOwned<TSpeedDialPanel>(*DialForm);
  Dial->SetParent(DialForm.get());
  Dial->SetAlign(alClient);
  Dial->SetDownloadManager(Manager);
  Dial->AfterCreation();
  DialForm->Show();
  Dial->ShowSpeedDial();
  Pump(800);

  const QPoint From = ScreenCentre(*Dial, 0);
  const QPoint To = ScreenCentre(*Dial, 5);
  // Every step waits for the program: the window system folds moves that queue
  // up into one.
  QStringList Steps;
  const auto MoveTo = [&Steps](const QPoint& aAt, const char* aPause) {
    Steps << QStringLiteral("mousemove") << QString::number(aAt.x()) << QString::number(aAt.y())
          << QStringLiteral("sleep") << QString::fromLatin1(aPause);
  };
  MoveTo(From, "0.4");
  Steps << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.3");
  for (int Step = 1; Step <= 6; ++Step) MoveTo(From + (To - From) * Step / 6, "0.15");
  Steps << QStringLiteral("mouseup") << QStringLiteral("1");
  QProcess Tool;
  Tool.start(QStringLiteral("xdotool"), Steps);
  if (!Tool.waitForStarted(5000)) return Fail("xdotool could not be started");
  QElapsedTimer Running;
  Running.start();
  while (Tool.state() != QProcess::NotRunning && Running.elapsed() < 30000) Pump(20);
  int Result = 0;
  if (Tool.exitStatus() != QProcess::NormalExit || Tool.exitCode() != 0) Result = Fail("xdotool failed");
  Pump(400);
  if (Result == 0 && (URIAt(*Manager, 5) != QStringLiteral("https://site0.test/") ||
                      URIAt(*Manager, 0) != QStringLiteral("https://site1.test/")))
    Result = Fail("the tile did not move to the sixth cell");
  if (Result == 0) std::printf("speed-dial-drag-xvfb: the tile moved from (%d, %d) to (%d, %d)\n", From.x(), From.y(), To.x(), To.y());
  DialForm.reset();
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
