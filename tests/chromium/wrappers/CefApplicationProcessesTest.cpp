// The runtime object in real processes: the browser process's command line as the
// runtime keeps it after the rewrite, and a renderer of this executable started by
// the runtime, which runs its sub-process to the end.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/uCEFCommandLine.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFProcessStatistics.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "support/TestChild.h"

namespace {

constexpr const char* CRendererResultSwitch = "--quill-app-renderer";

// A browser process as the program starts it: the start-up's values, the runtime
// from its folder. It prints the switches and plain arguments the runtime keeps,
// then what the ledger holds once the object is gone.
const TRegisterTestChild GBrowserChild("cef-app-browser", [](const QStringList& aArgs) {
  QTemporaryDir cache;
  TGlobalCEFAppSettings startUp;
  const QString mode = aArgs.value(0);
  if (mode != QLatin1String("without-cache")) startUp.Cache = cache.path();
  if (mode == QLatin1String("merge")) {
    startUp.EnableFeatures = QStringLiteral("A,B");
    startUp.CustomCommandLines << QStringLiteral("--enable-gpu-rasterization") << QStringLiteral("--quill-custom");
  }
  TCefApplication* app = CreateGlobalCEFApp();
  ApplyGlobalCEFAppSettings(*app, startUp);
  PrepareForTest(*app);
  if (!app->StartMainProcess()) {
    std::printf("not started: %s\n", qPrintable(app->LastErrorMessage()));
    DestroyGlobalCEFApp();
    return 1;
  }
  {
    const TRefPtr<ICefCommandLine> line = TCefCommandLineRef::Global();
    QStringList keys;
    QStringList values;
    (void)line->GetSwitches(&keys, &values);
    for (qsizetype i = 0; i < keys.size(); ++i)
      std::printf("switch %s=%s\n", qPrintable(keys[i]), qPrintable(values.value(i)));
    QStringList arguments;
    line->GetArguments(&arguments);
    for (const QString& argument : arguments) std::printf("argument %s\n", qPrintable(argument));
  }
  DestroyGlobalCEFApp();
  auto* outstanding = reinterpret_cast<decltype(&quill_cef_ledger_outstanding)>(
      ScriptedCefExport("quill_cef_ledger_outstanding"));
  std::printf("outstanding %lld\n", outstanding != nullptr ? static_cast<long long>(outstanding(nullptr)) : -1LL);
  return 0;
});

TEST(CefApplicationProcesses, TheBrowserProcessKeepsExactlyTheStartUpSwitches) {
  const QStringList common{"switch quill-child=",
                           "switch enable-media-stream=1",
                           "switch no-pings=",
                           "switch enable-fast-unload="};
  const QStringList safeBrowsing{"switch disable-client-side-phishing-detection=",
                                 "switch safebrowsing-disable-auto-update=",
                                 "switch safebrowsing-disable-download-protection=",
                                 "switch disable-background-networking=",
                                 "switch enable-print-preview=",
                                 "outstanding 0"};
  struct TCase {
    const char* Mode;
    QStringList Expected;
  };
  const std::vector<TCase> cases{
      {"with-cache", common + safeBrowsing},
      {"without-cache", common + QStringList{"switch disable-gpu-shader-disk-cache="} + safeBrowsing},
      // Present switches keep their place: the features merge into theirs, a custom
      // switch that is present only takes its value, a new one comes last; an empty
      // type is the browser process's.
      {"merge",
       QStringList{"switch quill-child=", "switch type=", "switch enable-features=C,A,B",
                   "switch enable-gpu-rasterization="} +
           common.mid(1) + safeBrowsing.mid(0, 5) + QStringList{"switch quill-custom=", "outstanding 0"}},
  };
  const std::map<QString, QStringList> extraArguments{
      {"merge", {"--type=", "--enable-features=C", "--enable-gpu-rasterization=old"}}};
  for (const TCase& row : cases) {
    SCOPED_TRACE(row.Mode);
    TChildProcess child;
    QStringList arguments{row.Mode, QStringLiteral("plain-word")};
    if (const auto extra = extraArguments.find(row.Mode); extra != extraArguments.end()) arguments << extra->second;
    ASSERT_TRUE(child.StartTestChild(QStringLiteral("cef-app-browser"), arguments));
    QByteArray output;
    QByteArray errors;
    ASSERT_TRUE(child.ReadToEnd(output, errors, 30000));
    EXPECT_EQ(child.Wait(10000), 0);
    // No "argument" line: the plain words of the command line did not survive.
    EXPECT_EQ(QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts), row.Expected);
  }
}

// The renderer side: the runtime object of a sub-process started by the runtime. It
// writes what StartMainProcess answered once the sub-process has ended.
std::optional<int> RunRendererChild(const QString& aResultFile) {
  TCefApplication* app = CreateGlobalCEFApp();
  PrepareForTest(*app);
  const bool started = app->StartMainProcess();
  QSaveFile result(aResultFile);
  const QString text = QStringLiteral("started %1, type %2, status %3")
                           .arg(started ? "true" : "false")
                           .arg(static_cast<int>(app->ProcessType()))
                           .arg(static_cast<int>(app->Status()));
  DestroyGlobalCEFApp();
  if (!result.open(QIODevice::WriteOnly) || result.write(text.toUtf8()) < 0 || !result.commit()) return 3;
  return 0;
}

// A client that takes nothing from the render host.
class TQuietClient : public TCefBaseRefCountedOwn {
 public:
  TQuietClient() : TCefBaseRefCountedOwn(sizeof(cef_client_t)) {}
  [[nodiscard]] cef_client_t* Give() { return reinterpret_cast<cef_client_t*>(Wrap()); }
};

class CefApplicationRenderer : public TCefApplicationFixture {};

TEST_F(CefApplicationRenderer, ARendererOfThisExecutableRunsItsSubProcessToTheEndAndAnswersFalse) {
  QTemporaryDir folder;
  const QString resultFile = folder.filePath(QStringLiteral("renderer.txt"));
  auto app = std::make_unique<TCefApplication>();
  PrepareForTest(*app);
  // The rewrite hands the switch on to every sub-process of the runtime.
  app->AddCustomCommandLine(QLatin1String(CRendererResultSwitch), resultFile);
  ASSERT_TRUE(app->StartMainProcess()) << app->LastErrorMessage().toStdString();
  EXPECT_EQ(app->ChildProcessesCount(), 0);
  EXPECT_GT(app->TotalSystemMemory(), 0U);
  EXPECT_LE(app->AvailableSystemMemory(), app->TotalSystemMemory());
  EXPECT_LE(app->SystemMemoryLoad(), 100U);
  const std::uint64_t alone = app->UsedMemory();
  EXPECT_GT(alone, 0U);

  auto* open = reinterpret_cast<decltype(&quill_cef_render_host_open)>(ScriptedCefExport("quill_cef_render_host_open"));
  ASSERT_NE(open, nullptr);
  auto client = MakeCounted<TQuietClient>();
  ASSERT_GT(open(client->Give()), 0);
  EXPECT_TRUE(WaitUntil([&] { return app->ChildProcessesCount() == 1; })) << "the renderer is not counted";
  EXPECT_FALSE(QFileInfo::exists(resultFile)) << "the renderer's StartMainProcess returned while its host ran";

  app.reset();  // the shut-down closes the render host
  ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(resultFile); })) << "the renderer did not end";
  QFile result(resultFile);
  ASSERT_TRUE(result.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(result.readAll()),
            QStringLiteral("started false, type %1, status %2")
                .arg(static_cast<int>(TCefProcessType::ptRenderer))
                .arg(static_cast<int>(TCefAplicationStatus::asLoaded)));
  EXPECT_TRUE(WaitUntil([] { return ChildProcessesCount() == 0; }));
}

}  // namespace

std::optional<int> RunApplicationSubProcess(int argc, char** argv) {
  const QByteArray prefix = QByteArray(CRendererResultSwitch) + '=';
  for (int i = 1; i < argc; ++i) {
    const QByteArray argument(argv[i]);
    if (argument.startsWith(prefix)) return RunRendererChild(QString::fromLocal8Bit(argument.mid(prefix.size())));
  }
  return std::nullopt;
}
