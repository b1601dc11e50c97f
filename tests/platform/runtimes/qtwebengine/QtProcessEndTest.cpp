// A program that browsed, closed its browser and ended leaves no process behind: the
// engine's helpers end with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>

#include <unistd.h>

#include "QtBackendFixture.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "support/ProcessTree.h"
#include "support/TestChild.h"
#include "support/windows/TestWindowResolver.h"

namespace {

// Browses a page, closes the browser, prints the processes it had meanwhile and ends.
const TRegisterTestChild GBrowsingChild("qtengine-browse", [](const QStringList&) {
  // Set before QApplication is built, which picks its platform plugin then. Offscreen needs no
  // display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qtengine::OfferFlag(QStringLiteral("child"), QStringLiteral("disable-gpu"), QString());
  qtengine::NoteRuntimeStart(QStringLiteral("child"));
  int argc = 1;
  // QApplication keeps references to argc and argv, so they are locals that outlive it.
  char name[] = "qtengine-browse";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  // Declared outside the block, because the list is printed after the backend is gone.
  QList<int> helpers;
  {
    TRecordingRuntime runtime;
    engine::TWindowResolverSlot resolver;
    resolver.Install(&TestWindowResolver());
    auto backend = std::make_shared<qtengine::TQtWebEngineBackend>(runtime, runtime, resolver);
    const int id = backend->CreateBrowserIn(QStringLiteral("data:text/html,<title>ended</title>"), 0);
    backend->BrowserStarted(id);
    // Any exit code other than 0 fails the parent's check.
    if (!ServeUntil([&] { return backend->Browsers().Find(id)->Title == QLatin1String("ended"); })) return 3;
    // Listed while the browser is open; after the close some helpers might already have ended and
    // would be missed.
    helpers = DescendantProcesses(static_cast<int>(getpid()));
    backend->BrowserClosed(id);
    backend.reset();
    (void)ServeUntil([] { return false; }, 200);
  }
  QStringList pids;
  for (const int pid : helpers) pids.append(QString::number(pid));
  printf("%s\n", qPrintable(pids.join(u' ')));
  // Standard output to a pipe is buffered, and the parent waits for this line.
  fflush(stdout);
  return 0;
});

// The child names its helpers, ends with code 0, and only then are those processes looked for.
TEST(QtProcessEnd, ClosingTheBrowserAndEndingLeavesNoProcessBehind) {
  TChildProcess child;
  ASSERT_TRUE(child.StartTestChild(QStringLiteral("qtengine-browse"), {}));
  const QByteArray line = child.ReadLine(30000);
  ASSERT_EQ(child.Wait(30000), 0);
  QList<int> helpers;
  // An empty line splits into one empty piece, which reads as 0 and is dropped, so the list stays
  // empty and the next check fails.
  for (const QByteArray& pid : line.split(' '))
    if (pid.toInt() > 0) helpers.append(pid.toInt());
  ASSERT_FALSE(helpers.isEmpty()) << "the engine ran no helper process";
  // Helpers may end a little after the program: up to 50 rounds of 100 ms give them about 5
  // seconds, less once none is alive.
  for (int round = 0; round < 50 && std::any_of(helpers.cbegin(), helpers.cend(), ProcessAlive); ++round)
    QThread::msleep(100);
  for (const int pid : helpers) EXPECT_FALSE(ProcessAlive(pid)) << "process " << pid << " outlived the program";
}

}  // namespace
