// A page from loopback nginx loaded through the Qt WebEngine backend, until the
// runtime's UI thread has its load end. Peer: the same page in a plain QWebEngineView
// of the same process, until its load finishes. The backend's figure also gives the
// median hop of a callback from the engine's signal to the runtime thread. The same
// page again through the browser component and the program's copy of the runtime
// library (quill_cefview's window), until the component's load end, beside the plain
// view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <unistd.h>

#include "BenchProgramEnd.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "platform/vcl/Application.h"
#include "platform/win/Messages.h"
#include "platform/runtimes/engine/uRunnerThread.h"
#include "platform/runtimes/engine/uWindowResolverSlot.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtWebEngineBackend.h"
#include "support/NginxServer.h"
#include "uCefViewForm.h"
#include "uCefViewRuntime.h"

namespace {

// Counts the load ends the runtime's UI thread receives.
class TCountingRuntime final : public engine::IStepReceiver, public engine::IStepThreads {
 public:
  TCountingRuntime() : FUi(std::make_shared<engine::TRunnerThread>(QStringLiteral("ui"))) {
    if (!FUi->Start()) std::abort();
  }
  ~TCountingRuntime() override { FUi->Stop(); }
  bool Deliver(int, const engine::TScenarioStep& aStep, engine::TStepRecord&) override {
    if (aStep.Member == QLatin1String("on_load_end")) ++LoadEnds;
    return true;
  }
  bool Post(engine::TStepThread, std::function<void()> aTask, std::int64_t aDelayMs) override {
    return FUi->Post(engine::MakeTask(std::move(aTask)), aDelayMs);
  }
  std::atomic<int> LoadEnds{0};

 private:
  std::shared_ptr<engine::TRunnerThread> FUi;
};

struct TBench {
  std::unique_ptr<TApplication> Application;
  QTemporaryDir Folder;
  std::unique_ptr<TNginxServer> Server;
  QString Url;
};

TBench& Bench() {
  static TBench* bench = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtengine::OfferFlag(QStringLiteral("bench"), QStringLiteral("disable-gpu"), QString());
    qtengine::NoteRuntimeStart(QStringLiteral("bench"));
    static int argc = 1;
    static char name[] = "bench_qtwebengine";
    static char* argv[] = {name, nullptr};
    auto* made = new TBench;  // lives to the program's end
    // The program's runtime starts before the application object, as in the program.
    win::InitMainThread();
    QString error;
    TCefApplication* runtime = StartCefViewRuntime(error);
    if (runtime == nullptr) std::abort();
    made->Application = std::make_unique<TApplication>(argc, argv);
    if (!WaitForCefViewContext(*runtime, 30000)) std::abort();
    // The interleaved order may make the plain peer's view the process's first one, before
    // the backend prepared the engine (its flags, and the sandbox that a root run needs off).
    (void)qtengine::PrepareEngine(geteuid(), false);
    made->Server = std::make_unique<TNginxServer>(made->Folder.path());
    if (!made->Server->Start()) std::abort();
    QFile page(made->Server->DocumentRoot() + "/page.html");
    if (!page.open(QIODevice::WriteOnly)) std::abort();
    page.write("<!DOCTYPE html><title>bench</title><div style=\"width:200px;height:100px;background:#1f7a3c\"></div>");
    page.close();
    made->Url = made->Server->Url("/page.html");
    AtBenchProgramEnd([made] {
      (void)made->Server->Stop();
      DestroyGlobalCEFApp();
      made->Application.reset();
    });
    return made;
  }();
  return *bench;
}

void ServeUntil(const std::function<bool()>& aDone) {
  const QDeadlineTimer deadline(20000);
  while (!aDone()) {
    if (deadline.hasExpired()) std::abort();
    (void)win::ProcessMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

void BM_QtBackendLoad(benchmark::State& aState) {
  TBench& bench = Bench();
  TCountingRuntime runtime;
  engine::TWindowResolverSlot resolver;
  auto backend = std::make_shared<qtengine::TQtWebEngineBackend>(runtime, runtime, resolver);
  const int id = backend->CreateBrowserIn(bench.Url, 0);
  backend->BrowserStarted(id);
  ServeUntil([&] { return runtime.LoadEnds.load() == 1; });
  for (auto _ : aState) {
    const int before = runtime.LoadEnds.load();
    backend->CallPage(id, qtengine::TPageCall::ReloadIgnoringCache);
    ServeUntil([&] { return runtime.LoadEnds.load() > before; });
  }
  QList<qint64> hops = backend->Relay().HopsMicroseconds();
  std::sort(hops.begin(), hops.end());
  aState.counters["hop_median_us"] = hops.isEmpty() ? 0.0 : static_cast<double>(hops.at(hops.size() / 2));
  backend->BrowserClosed(id);
}
BENCHMARK(BM_QtBackendLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Reloads the page in a plain view of the engine, until each load finishes.
void ReloadInPlainView(benchmark::State& aState) {
  TBench& bench = Bench();
  QWebEngineView view;
  std::atomic<int> finished{0};
  QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) { ++finished; });
  view.resize(800, 600);
  view.show();
  view.load(QUrl(bench.Url));
  ServeUntil([&] { return finished.load() == 1; });
  for (auto _ : aState) {
    const int before = finished.load();
    view.page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    ServeUntil([&] { return finished.load() > before; });
  }
}

void BM_QtBackendLoad_Peer_QWebEngineView(benchmark::State& aState) { ReloadInPlainView(aState); }
BENCHMARK(BM_QtBackendLoad_Peer_QWebEngineView)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ChromiumComponentLoad(benchmark::State& aState) {
  TBench& bench = Bench();
  auto form = TComponent::Create<TCefViewForm>();
  TChromium& chromium = *form->Chromium();
  std::atomic<int> loadEnds{0};
  chromium.OnLoadEnd = [&loadEnds](TChromiumCore&, TCefBrowserArg, TCefFrameArg, int) { ++loadEnds; };
  form->Show();
  if (!form->Open(bench.Url)) std::abort();
  ServeUntil([&] { return loadEnds.load() == 1; });
  for (auto _ : aState) {
    const int before = loadEnds.load();
    chromium.ReloadIgnoreCache();
    ServeUntil([&] { return loadEnds.load() > before; });
  }
  form->Close();
  ServeUntil([&] { return form->BrowserGone(); });
}
BENCHMARK(BM_ChromiumComponentLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ChromiumComponentLoad_Peer_QWebEngineView(benchmark::State& aState) { ReloadInPlainView(aState); }
BENCHMARK(BM_ChromiumComponentLoad_Peer_QWebEngineView)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
