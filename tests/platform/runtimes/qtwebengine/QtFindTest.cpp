// Find on a real page with its count of matches, the page printed to PDF, and its
// DevTools window opened and closed.
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uRunnerThread.h"

namespace {

class QtFindTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    WritePage("/fruit.html", "<!DOCTYPE html><title>fruit</title><p>Apple pear apple</p><p>plum APPLE</p>");
  }
};

TEST_F(QtFindTest, FindCountsTheMatchesAndThePagePrintsToAPdfFile) {
  const int id = FBackend->CreateBrowserIn(Url("/fruit.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));

  struct TCase {
    engine::TFindRequest Request;
    int Count;
    int Active;
  };
  const TCase cases[] = {
      {{"apple", true, false, false}, 3, 1},
      {{"apple", true, false, true}, 3, 2},
      {{"apple", true, true, false}, 1, 1},
      {{"cherry", true, false, false}, 0, 0},
  };
  for (const TCase& each : cases) {
    std::mutex lock;  // guards found
    std::optional<std::pair<int, int>> found;
    bool onUi = false;
    ASSERT_TRUE(FBackend->Find(id, each.Request, [&](int aCount, int aActive) {
      const std::lock_guard guard(lock);
      found = std::pair(aCount, aActive);
      onUi = engine::TRunnerThread::Current() != nullptr;
    }));
    ASSERT_TRUE(ServeUntil([&] {
      const std::lock_guard guard(lock);
      return found.has_value();
    })) << each.Request.Text.toStdString();
    EXPECT_EQ(found->first, each.Count) << each.Request.Text.toStdString();
    EXPECT_EQ(found->second, each.Active) << each.Request.Text.toStdString();
    EXPECT_TRUE(onUi);
  }
  EXPECT_TRUE(FBackend->StopFinding(id));

  QTemporaryDir folder;
  const QString path = folder.filePath("page.pdf");
  std::atomic<int> written{-1};
  ASSERT_TRUE(FBackend->PrintToPdf(id, path, {210, 297, false}, [&](bool aWritten) { written = aWritten ? 1 : 0; }));
  ASSERT_TRUE(ServeUntil([&] { return written.load() >= 0; }));
  EXPECT_EQ(written.load(), 1);
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(4) == "%PDF");

  // A folder that does not exist gets nothing, and says so.
  written = -1;
  ASSERT_TRUE(FBackend->PrintToPdf(id, folder.filePath("none/page.pdf"), {}, [&](bool aWritten) {
    written = aWritten ? 1 : 0;
  }));
  ASSERT_TRUE(ServeUntil([&] { return written.load() >= 0; }));
  EXPECT_EQ(written.load(), 0);
}

TEST_F(QtFindTest, TheDevToolsWindowOpensOnThePageAndCloses) {
  const int id = FBackend->CreateBrowserIn(Url("/fruit.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  const int devTools = FBackend->CreateBrowserIn(QStringLiteral("devtools://devtools/devtools_app.html"), 0);
  FBackend->BrowserStarted(devTools);
  ASSERT_TRUE(FBackend->AttachDevTools(devTools, id));
  // The DevTools front end names the page it inspects in its title.
  EXPECT_TRUE(ServeUntil([&] { return FBackend->Browsers().Find(devTools)->Title.startsWith("DevTools"); }))
      << FBackend->Browsers().Find(devTools)->Title.toStdString();
  FBackend->BrowserClosed(devTools);
  (void)ServeUntil([] { return false; }, 200);
  // The page goes on without them.
  FBackend->CallPage(id, engine::TPageCall::Reload);
  EXPECT_TRUE(AwaitLoads(2));
}

}  // namespace
