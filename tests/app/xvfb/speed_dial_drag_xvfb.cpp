// A speed-dial tile dragged onto another cell on a virtual X screen with
// xdotool: the program starts for real in a temporary folder, a speed dial over
// its service object is shown in a window of its own, the pointer presses on
// the first tile, moves onto the sixth cell and lets go there, and the service
// object's grid has the tile in its new cell.
// Run under xvfb-run; exit code 0 when the tile moved.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "XvfbProgram.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uSpeedDialPanel.h"
#include "app/uTabbedForm.h"
#include "platform/vcl/Application.h"
#include "service/manager/uSpeedDialCalls.h"
#include "service/manager/uManagerThreads.h"
#include "service/manager/uThreadFactories.h"

namespace {

constexpr const char* kName = "speed-dial-drag-xvfb";

QPoint ScreenCentre(const TSpeedDialPanel& aDial, int aIndex) {
  const TGDISpeedDialItem* Tile = aDial.Item(aIndex);
  return aDial.Widget()->mapToGlobal(QPoint(Tile->Left() + Tile->Width() / 2, Tile->Top() + Tile->Height() / 2));
}

QString URIAt(TDownloadManager& aManager, int aPosition) {
  QString URI, Title;
  return SpeedDialCalls(&aManager)->GetSpeedDialInfo(aPosition, URI, Title) ? URI : QString();
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir Root;
  if (!PrepareXvfbProgram(Root)) return XvfbFail(kName, "no X display (run it under xvfb-run)");
  int Arguments = 1;
  TApplication App(Arguments, argv);
  (void)argc;

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = StartXvfbProgram(*MainForm, Module);
  TDownloadManager* Manager = Module != nullptr ? Module->DownloadManager() : nullptr;
  if (Window == nullptr || Manager == nullptr) return XvfbFail(kName, "the program did not start");
  // The grid is saved through the bookmarks database thread; a new database
  // comes with tiles of its own, which make way.
  const unsigned Ready = ManagedThreadRow(TManagedThread::BookmarksDB).ReadyBit;
  QElapsedTimer Waited;
  Waited.start();
  while ((InitializedThreads(Manager) & Ready) == 0 && Waited.elapsed() < 60000) XvfbPump(50);
  for (int P = 0; P < 12; ++P) (void)SpeedDialCalls(Manager)->ClearSpeedDialInfo(P);
  for (int P = 0; P < 3; ++P)
    if (!SpeedDialCalls(Manager)->AddSpeedDialInfo(P, QStringLiteral("https://site%1.test/").arg(P),
                                                   QStringLiteral("Site %1").arg(P)))
      return XvfbFail(kName, "the tiles could not be added");

  auto DialForm = TComponent::Create<TCustomForm>();
  DialForm->SetBounds(40, 40, 800, 520);
  auto* Dial = TComponent::CreateOwned<TSpeedDialPanel>(*DialForm);
  Dial->SetParent(DialForm.get());
  Dial->SetAlign(alClient);
  Dial->SetDownloadManager(Manager);
  Dial->AfterCreation();
  DialForm->Show();
  Dial->ShowSpeedDial();
  XvfbPump(800);

  const QPoint From = ScreenCentre(*Dial, 0);
  const QPoint To = ScreenCentre(*Dial, 5);
  QStringList Steps;
  AddPointerMove(Steps, From, "0.4");
  Steps << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.3");
  for (int Step = 1; Step <= 6; ++Step) AddPointerMove(Steps, From + (To - From) * Step / 6, "0.15");
  Steps << QStringLiteral("mouseup") << QStringLiteral("1");
  int Result = RunXdotool(Steps) ? 0 : XvfbFail(kName, "xdotool failed");
  XvfbPump(400);
  if (Result == 0 && (URIAt(*Manager, 5) != QStringLiteral("https://site0.test/") ||
                      URIAt(*Manager, 0) != QStringLiteral("https://site1.test/")))
    Result = XvfbFail(kName, "the tile did not move to the sixth cell");
  if (Result == 0) std::printf("%s: the tile moved from (%d, %d) to (%d, %d)\n", kName, From.x(), From.y(), To.x(), To.y());
  DialForm.reset();
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
