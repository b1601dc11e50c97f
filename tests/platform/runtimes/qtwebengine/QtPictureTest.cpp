// A real page drawn by the engine in a window on a virtual X screen: the test program
// runs itself as a child under xvfb-run, which loads the page, waits for its load end
// and title, and grabs the window; the block's colour is where the page puts it.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include "QtBackendFixture.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "support/TestChild.h"
#include "support/EngineTestPages.h"
#include "support/windows/TestWindowResolver.h"

namespace {

// Loads argument 1 in a window of its own and saves a grab of it to argument 2.
const TRegisterTestChild GPictureChild("qtengine-picture", [](const QStringList& aArgs) {
  qunsetenv("QT_QPA_PLATFORM");
  qtengine::NoteRuntimeStart(QStringLiteral("child"));
  int argc = 1;
  char name[] = "qtengine-picture";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  TRecordingRuntime runtime;
  engine::TWindowResolverSlot resolver;
  resolver.Install(&TestWindowResolver());
  auto backend = std::make_shared<qtengine::TQtWebEngineBackend>(runtime, runtime, resolver);
  const int id = backend->CreateBrowserIn(aArgs.value(0), 0);
  backend->BrowserStarted(id);
  const bool loaded = ServeUntil([&] {
    const QList<TDeliveredCall> ends = runtime.CallsOf("load.on_load_end");
    return !ends.isEmpty() && ends.first().Arguments.value("httpStatusCode").toInt() == 200 &&
           backend->Browsers().Find(id)->Title == QLatin1String("Quill Block");
  });
  if (!loaded) return 3;
  QWidget* container = nullptr;
  for (QWidget* each : QApplication::topLevelWidgets())
    if (each->isVisible()) container = each;
  if (container == nullptr) return 4;
  // The engine draws a moment after the load ends: wait for the block to show.
  QImage picture;
  (void)ServeUntil([&] {
    picture = container->screen()->grabWindow(container->winId()).toImage();
    return picture.pixelColor(140, 90) == QColor(0x1f, 0x7a, 0x3c);
  }, 10000);
  if (!picture.save(aArgs.value(1))) return 5;
  backend->BrowserClosed(id);
  backend.reset();
  (void)ServeUntil([] { return false; }, 200);
  return 0;
});

TEST_F(QtBackendTest, ThePageIsDrawnInAWindowOnAVirtualScreen) {
  QTemporaryDir folder;
  const QString path = folder.filePath("page.png");
  TChildProcess child;
  ASSERT_TRUE(child.Start(QStringLiteral("/usr/bin/xvfb-run"),
                          {"-a", "-s", "-screen 0 1280x800x24", TestProgramPath(), "--quill-child", "qtengine-picture",
                           Url("/block.html"), path}));
  ASSERT_EQ(child.Wait(60000), 0);
  ExpectBlockPagePicture(QImage(path));
}

}  // namespace
