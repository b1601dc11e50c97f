// The page settings the program hands the engine as switches when it starts, each
// through the runtime's allow-list into an engine of its own, as the engine then
// behaves: the dark mode it draws, the scroll animation its pages start with and the
// parallel requests of a download.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

#include "QtBackendFixture.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"
#include "support/EngineTestPages.h"
#include "support/TestChild.h"
#include "support/TimeBudget.h"

namespace {

const QColor kBlockGreen(0x1f, 0x7a, 0x3c);

// An engine started with the arguments that begin with "--" as the program's runtime
// hands its switches over (through the allow-list; ends with 5 when one is dropped),
// doing what the first other argument says with the page or file of the second:
//   picture <url> <png>      shows the page in a window and saves a grab of it once
//                            the block is drawn;
//   scrolling <url>          prints whether the page's scrolling is animated;
//   download <url> <folder>  saves the download into the folder and ends after a
//                            moment, whatever came by then.
const TRegisterTestChild GSwitchedChild("qtengine-switched", [](const QStringList& aArgs) {
  QStringList switches, rest;
  for (const QString& arg : aArgs) (arg.startsWith(QLatin1String("--")) ? switches : rest) << arg;
  const qtengine::TEngineSwitches engineSwitches = qtengine::EngineSwitches(qtengine::SwitchesOf(switches));
  if (!engineSwitches.Dropped.isEmpty()) return 5;
  qtengine::OfferSwitches(QStringLiteral("chromium"), engineSwitches);
  qtengine::NoteRuntimeStart(QStringLiteral("chromium"));
  (void)qtengine::PrepareEngine(geteuid(), true);
  const QString mode = rest.value(0);
  const QUrl url(rest.value(1));
  if (mode == QLatin1String("picture"))
    qunsetenv("QT_QPA_PLATFORM");
  else
    qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "qtengine-switched";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  QWebEngineProfile profile;
  if (mode == QLatin1String("scrolling")) {
    const QWebEnginePage page(&profile);
    printf("%d\n", page.settings()->testAttribute(QWebEngineSettings::ScrollAnimatorEnabled) ? 1 : 0);
    fflush(stdout);
    return 0;
  }
  if (mode == QLatin1String("download")) {
    QObject::connect(&profile, &QWebEngineProfile::downloadRequested, [&](QWebEngineDownloadRequest* aDownload) {
      aDownload->setDownloadDirectory(rest.value(2));
      aDownload->accept();
      QTimer::singleShot(1500 * kSanitizerTimeFactor, &application, &QCoreApplication::quit);
    });
    QWebEnginePage page(&profile);
    page.load(url);
    QTimer::singleShot(30000, &application, [] { QCoreApplication::exit(3); });
    return application.exec();
  }
  QWebEngineView view;
  view.setPage(new QWebEnginePage(&profile, &view));
  view.resize(800, 600);
  view.show();
  bool loaded = false;
  QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool aOk) { loaded = aOk; });
  view.load(url);
  if (!ServeUntil([&] { return loaded; })) return 3;
  QImage picture;
  // The engine draws a moment after the load ends: wait for the block to show.
  (void)ServeUntil(
      [&] {
        picture = view.screen()->grabWindow(view.winId()).toImage();
        return picture.pixelColor(140, 90) == kBlockGreen;
      },
      10000);
  return picture.save(rest.value(2)) ? 0 : 4;
});

class QtEngineStartSwitchesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    FFolder = std::make_unique<QTemporaryDir>();
    FServer = std::make_unique<TNginxServer>(FFolder->path());
    FServer->EnableAccessLog();
    ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
    ASSERT_TRUE(WriteEngineTestPages(FServer->DocumentRoot(), {}));
    // Big enough for the engine to split it (it makes no part below about 1.3 MB).
    ASSERT_TRUE(WriteEngineTestFile(FServer->DocumentRoot() + "/parts.bin", QByteArray(4 * 1024 * 1024, 'q')));
  }
  static void TearDownTestSuite() {
    FServer.reset();
    FFolder.reset();
  }

  // What the child printed for aArgs, or why it printed nothing; with aOnScreen under
  // an X server of its own.
  static QString RunChild(const QStringList& aArgs, bool aOnScreen = false) {
    TChildProcess child;
    QStringList arguments{TestProgramPath(), QStringLiteral("--quill-child"), QStringLiteral("qtengine-switched")};
    arguments += aArgs;
    if (aOnScreen) arguments = QStringList{"-a", "-s", "-screen 0 1280x800x24"} + arguments;
    const QString program = aOnScreen ? QStringLiteral("/usr/bin/xvfb-run") : arguments.takeFirst();
    if (!child.Start(program, arguments)) return QStringLiteral("not started");
    QByteArray output, errors;
    (void)child.ReadToEnd(output, errors, 60000);
    const int code = child.Wait(10000);
    if (code != 0) return QStringLiteral("ended with %1: %2").arg(code).arg(QString::fromUtf8(output));
    return QString::fromUtf8(output).trimmed();
  }

  static std::unique_ptr<QTemporaryDir> FFolder;
  static std::unique_ptr<TNginxServer> FServer;
};

std::unique_ptr<QTemporaryDir> QtEngineStartSwitchesTest::FFolder;
std::unique_ptr<TNginxServer> QtEngineStartSwitchesTest::FServer;

// The engine darkens a light page: its white background, while the block keeps its
// colour.
TEST_F(QtEngineStartSwitchesTest, TheDarkModeAskedDrawsALightPageDark) {
  const struct {
    const char* Switch;
    bool Dark;
  } kCases[] = {{"--lang=en-US", false}, {"--blink-settings=forceDarkModeEnabled", true}};
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.Switch);
    QTemporaryDir folder;
    const QString path = folder.filePath("page.png");
    ASSERT_EQ(RunChild({Case.Switch, "picture", FServer->Url("/block.html"), path}, true), QString());
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(140, 90), kBlockGreen);
    EXPECT_EQ(picture.pixelColor(20, 20).lightness() < 64, Case.Dark)
        << picture.pixelColor(20, 20).name().toStdString();
  }
}

// Animated scrolling is off in this engine unless it starts with it on.
TEST_F(QtEngineStartSwitchesTest, ThePagesScrollAnimatedOnlyWhenTheEngineStartsSo) {
  const struct {
    const char* Switch;
    const char* Animated;
  } kCases[] = {{"--enable-smooth-scrolling", "1"}, {"--disable-smooth-scrolling", "0"}, {"--lang=en-US", "0"}};
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.Switch);
    EXPECT_EQ(RunChild({Case.Switch, "scrolling", "about:blank"}), QString::fromLatin1(Case.Animated));
  }
}

// A download the server sends slowly, in ranges asked side by side only when the
// engine has the feature on.
TEST_F(QtEngineStartSwitchesTest, ADownloadComesInParallelPartsOnlyWithTheFeature) {
  const struct {
    const char* Switch;
    bool Parts;
  } kCases[] = {{"--enable-features=ParallelDownloading", true}, {"--lang=en-US", false}};
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.Switch);
    QTemporaryDir folder;
    const qsizetype before = FServer->AccessLogLines().size();
    ASSERT_EQ(RunChild({Case.Switch, "download", FServer->Url("/slow/parts.bin"), folder.path()}), QString());
    // The server logs each request as its connection closes, the child's end at last.
    ASSERT_TRUE(FServer->AwaitAccessLog([&](const QStringList& aLines) {
      return !aLines.mid(before).filter(QLatin1String("GET /slow/parts.bin HTTP/1.1 200")).isEmpty();
    }));
    const QStringList requests = FServer->AccessLogLines().mid(before).filter(QLatin1String("GET /slow/parts.bin "));
    EXPECT_EQ(!requests.filter(QLatin1String(" 206")).isEmpty(), Case.Parts) << requests.join('\n').toStdString();
  }
}

}  // namespace
