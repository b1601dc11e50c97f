// quill_cefview on a virtual X screen: it shows a loopback page through the browser
// component and the program's copy of the runtime library, reports its load end with
// 200 and its title, grabs its window, where the page's block and image are, and
// closes; the browser's and the tool's processes all end with it.
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

#include "CefQtEngineFixture.h"
#include "support/EngineTestPages.h"
#include "support/ProcessTree.h"
#include "support/TestChild.h"

namespace {

TEST_F(CefQtEngineTest, QuillCefviewShowsALoopbackPageOnAVirtualScreenAndLeavesNoProcessBehind) {
  QTemporaryDir folder;
  const QString path = folder.filePath("cefview.png");
  TChildProcess child;
  // Its own X screen, not the tests' offscreen platform.
  ASSERT_TRUE(child.Start(QStringLiteral("/usr/bin/env"),
                          {"-u", "QT_QPA_PLATFORM", "/usr/bin/xvfb-run", "-a", "-s", "-screen 0 1280x800x24",
                           QStringLiteral(QUILL_CEFVIEW), "--grab", path, Url("/block.html")}));
  QStringList lines;
  QList<int> processes;
  QStringList names;
  bool loaded = false;
  bool titled = false;
  while (!lines.contains(QStringLiteral("closed"))) {
    const QByteArray line = child.ReadLine(60000);
    if (line.isEmpty()) break;
    lines.append(QString::fromUtf8(line));
    loaded = loaded || line == "load-end 200 " + Url("/block.html").toUtf8();
    titled = titled || line == "title Quill Block";
    // While the page is shown: the tool, the virtual screen and the engine's helpers.
    if (loaded && titled && processes.isEmpty()) {
      processes = DescendantProcesses(child.Pid());
      for (const int pid : processes) names.append(ProcessName(pid));
    }
  }
  EXPECT_EQ(child.Wait(30000), 0) << lines.join(" | ").toStdString();
  ASSERT_TRUE(loaded && titled) << lines.join(" | ").toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("grabbed ") + path)) << lines.join(" | ").toStdString();

  ExpectBlockPagePicture(QImage(path));

  EXPECT_TRUE(names.contains(QStringLiteral("quill_cefview"))) << names.join(' ').toStdString();
  EXPECT_TRUE(names.contains(QStringLiteral("QtWebEngineProc"))) << names.join(' ').toStdString();
  for (int round = 0; round < 50 && std::any_of(processes.cbegin(), processes.cend(), ProcessAlive); ++round)
    QThread::msleep(100);
  for (const int pid : processes)
    EXPECT_FALSE(ProcessAlive(pid)) << "process " << pid << " (" << ProcessName(pid).toStdString()
                                    << ") outlived the tool";
}

}  // namespace
