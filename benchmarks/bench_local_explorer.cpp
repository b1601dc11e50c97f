// The local explorer must show a large folder at once: a folder of 10,000 files
// listed by its worker thread and shown in its tree and file list (the visible
// rows painted), beside a plain QDir listing of the same folder.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "ftp/ui/uFileEnumerator.h"
#include "ftp/ui/uLocalDirectoryExplorer.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ListControls.h"
#include "platform/win/Messages.h"
#include "ui/controls/uListBoxEx.h"

namespace {

// Times repeated refreshes of one folder in an explorer control on a shown form, against QDir
// reading the same files. Both benchmarks share one temporary folder, filled on first use and kept
// until the process ends. The explorer works asynchronously, so its benchmark pumps the Qt event
// loop until an update has been counted and the status is idle again. The platform name is set
// during static initialisation, before App() builds the application object.
[[maybe_unused]] const bool kOffscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
constexpr int kFileCount = 10000;

TApplication& App() {
  // Static, so the arguments stay valid as long as the application object, which is released from
  // its unique_ptr and never deleted.
  static int Argc = 1;
  static char Name[] = "bench_local_explorer";
  static char* Argv[] = {Name, nullptr};
  static TApplication* const Made = [] {
    win::InitMainThread();
    return std::make_unique<TApplication>(Argc, Argv).release();
  }();
  return *Made;
}

struct TFolder {
  QTemporaryDir Temp;
  bool Ready = true;
  TFolder() {
    for (int I = 0; I < kFileCount && Ready; ++I) {
      QFile File(Temp.filePath(QStringLiteral("file%1.dat").arg(I, 5, 10, QLatin1Char('0'))));
      Ready = File.open(QIODevice::WriteOnly) && File.write("x") == 1;
    }
  }
};

TFolder& Folder() {
  static TFolder Made;
  return Made;
}

// Tests the condition before the clock, so one that already holds returns without handling events.
// After 60 seconds it gives up with false.
bool RunUntil(const std::function<bool()>& aDone) {
  QElapsedTimer Timer;
  Timer.start();
  while (!aDone()) {
    if (Timer.elapsed() > 60000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

void BM_ListLocalFolder(benchmark::State& aState) {
  App();
  if (!Folder().Ready) {
    aState.SkipWithError("the folder could not be made");
    return;
  }
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 500, 700);
  auto* Explorer = TComponent::CreateOwned<TLocalDirectoryExplorer>(*Form);
  Explorer->SetParent(Form.get());
  Explorer->SetBounds(0, 0, 500, 700);
  const QString Path = Folder().Temp.path() + QLatin1Char('/');
  Explorer->SetDriveSource([Path] { return QList<TLocalDrive>{{QStringLiteral("Bench"), Path}}; });
  Explorer->AfterCreation();
  Form->Show();
  if (!RunUntil([&] { return Explorer->Status() == EXPLORER_STATUS_IDLE; })) {
    aState.SkipWithError("the worker did not start");
    return;
  }
  int Shown = 0;
  Explorer->OnUpdated = [&](TObject*) { ++Shown; };
  Explorer->SelectFolder(LOCAL_DRIVE_ID_BASE + 1);
  for (auto _ : aState) {
    // After an earlier round the status is idle already, so idleness alone would not prove that
    // this refresh ran: with Before at 4, the wait needs Shown to reach 5 as well.
    const int Before = Shown;
    Explorer->RefreshChildren(NO_NODE_ID);
    if (!RunUntil([&] { return Shown > Before && Explorer->Status() == EXPLORER_STATUS_IDLE; })) {
      aState.SkipWithError("the listing did not end");
      break;
    }
    Explorer->FilesEn()->List()->Repaint();
  }
  if (Explorer->FilesEn()->ListCount() != kFileCount) aState.SkipWithError("not every file was shown");
  aState.SetItemsProcessed(aState.iterations() * kFileCount);
}
// Real time is measured because the listing runs on a worker thread, whose work the main thread's
// CPU time would miss.
BENCHMARK(BM_ListLocalFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListLocalFolder_Peer_QDir(benchmark::State& aState) {
  if (!Folder().Ready) {
    aState.SkipWithError("the folder could not be made");
    return;
  }
  for (auto _ : aState) {
    const QFileInfoList Entries =
        QDir(Folder().Temp.path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    qint64 Total = 0;
    // Reading size and time makes QDir's side fetch each file's metadata too, not just its name.
    for (const QFileInfo& Entry : Entries) Total += Entry.size() + Entry.lastModified().toSecsSinceEpoch();
    benchmark::DoNotOptimize(Total);
  }
  aState.SetItemsProcessed(aState.iterations() * kFileCount);
}
BENCHMARK(BM_ListLocalFolder_Peer_QDir)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
