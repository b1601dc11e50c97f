// Find on a real page with its count of matches, the page printed to PDF, its
// DevTools window opened and closed, and its picture and MHTML snapshot as the
// DevTools methods answer them.
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uContextBackend.h"
#include "platform/runtimes/engine/uRunnerThread.h"

namespace {

// Drives a real backend through searching, printing, DevTools and page capture on small pages
// served by the fixture. Each test creates a browser, reports it as started and waits for its
// first load, because the later requests need a loaded page. Results arrive through callbacks, in
// part on a runner thread, so the tests keep serving events with ServeUntil until a result is
// there and guard what they share with a mutex or an atomic. Call wraps that pattern for DevTools
// methods and turns it into a plain return value.
class QtFindTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    // Holds "apple" three times if case is ignored and once in lower case only; the find cases
    // below rely on these counts.
    WritePage("/fruit.html", "<!DOCTYPE html><title>fruit</title><p>Apple pear apple</p><p>plum APPLE</p>");
    WritePage("/green.html",
              "<!DOCTYPE html><title>green</title><style>html,body{margin:0;height:100%;background:#20c040}</style>"
              "<p>Snapshot of a green page</p>");
  }

  // On failure Result carries the error object, with its code, in place of the method's data. OnUi
  // records whether the callback ran on a runner thread.
  struct TAnswer {
    bool Success = false;
    QJsonObject Result;
    bool OnUi = false;
  };
  // A DevTools method's answer, awaited.
  [[nodiscard]] std::optional<TAnswer> Call(int aBrowser, const QString& aMethod, const QJsonObject& aParams = {}) {
    struct TAwaited {
      std::mutex Lock;  // guards Answer, which the answer sets from its own thread
      std::optional<TAnswer> Answer;
    };
    // Shared with the callback, since an answer may still arrive after the wait has given up and
    // this method has returned.
    const auto answer = std::make_shared<TAwaited>();
    FBackend->Contexts()->CallDevToolsMethod(aBrowser, aMethod, aParams,
                                             [answer](bool aSuccess, const QJsonObject& aResult) {
                                               const std::lock_guard lock(answer->Lock);
                                               answer->Answer = TAnswer{aSuccess, aResult,
                                                                        engine::TRunnerThread::Current() != nullptr};
                                             });
    (void)ServeUntil([&] {
      const std::lock_guard lock(answer->Lock);
      return answer->Answer.has_value();
    });
    // Empty if no answer came in time, which callers can tell from an answer that reports failure.
    const std::lock_guard lock(answer->Lock);
    return answer->Answer;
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
  // The order matters: the second row continues the search of the first, so the active match moves
  // from 1 to 2. The third row respects case and finds only the lower-case "apple". Active matches
  // count from 1, and 0 goes with no match at all.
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
    // The callback writes to locals of this round, so the round waits for it before it reads them
    // or ends.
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
  // Three states: -1 while no answer has come, 0 for a failed print and 1 for a written file.
  std::atomic<int> written{-1};
  ASSERT_TRUE(FBackend->PrintToPdf(id, path, {210, 297, false}, [&](bool aWritten) { written = aWritten ? 1 : 0; }));
  ASSERT_TRUE(ServeUntil([&] { return written.load() >= 0; }));
  EXPECT_EQ(written.load(), 1);
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // A PDF file starts with these four bytes, so an empty file or one of another kind fails here.
  EXPECT_TRUE(pdf.read(4) == "%PDF");

  // A folder that does not exist gets nothing, and says so.
  written = -1;
  // The request itself is still accepted and returns true; the failure arrives only through the
  // callback. The reset to -1 keeps the wait below from ending at once on the earlier 1.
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
  // As the runtime does: the DevTools browser is attached before its page is made.
  const int devTools = FBackend->CreateBrowser(QStringLiteral("devtools://devtools/devtools_app.html"), 0);
  ASSERT_TRUE(FBackend->AttachDevTools(devTools, id));
  FBackend->ShowPage(devTools, 0, [] {});
  FBackend->BrowserStarted(devTools);
  // The DevTools front end names the page it inspects in its title.
  EXPECT_TRUE(ServeUntil([&] { return FBackend->Browsers().Find(devTools)->Title.startsWith("DevTools"); }))
      << FBackend->Browsers().Find(devTools)->Title.toStdString();
  // Only the DevTools browser is closed. The wait after it can never be satisfied, so it serves
  // events for its full 200 milliseconds and gives the closing time to take effect before the page
  // is used again.
  FBackend->BrowserClosed(devTools);
  (void)ServeUntil([] { return false; }, 200);
  // The page goes on without them.
  FBackend->CallPage(id, engine::TPageCall::Reload);
  EXPECT_TRUE(AwaitLoads(2));
}

TEST_F(QtFindTest, ThePageIsCapturedAsAPictureAndAsAnMhtmlSnapshotThroughItsDevToolsMethods) {
  const int id = FBackend->CreateBrowserIn(Url("/green.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));

  const std::optional<TAnswer> picture = Call(id, "Page.captureScreenshot");
  ASSERT_TRUE(picture.has_value());
  ASSERT_TRUE(picture->Success) << QJsonDocument(picture->Result).toJson().toStdString();
  EXPECT_TRUE(picture->OnUi);
  // The picture arrives as base64 text. Data that is not a PNG gives a null image, whose size is 0
  // by 0, so the size check catches that too.
  const QImage image =
      QImage::fromData(QByteArray::fromBase64(picture->Result.value("data").toString().toLatin1()), "PNG");
  EXPECT_EQ(image.size(), QSize(800, 600));

  const std::optional<TAnswer> snapshot = Call(id, "Page.captureSnapshot", {{"format", "mhtml"}});
  ASSERT_TRUE(snapshot.has_value());
  ASSERT_TRUE(snapshot->Success) << QJsonDocument(snapshot->Result).toJson().toStdString();
  EXPECT_TRUE(snapshot->OnUi);
  // Unlike the picture, the snapshot is plain text and is searched without decoding.
  const QString mhtml = snapshot->Result.value("data").toString();
  EXPECT_TRUE(mhtml.contains("MIME-Version: 1.0")) << mhtml.left(300).toStdString();
  EXPECT_TRUE(mhtml.contains("Snapshot of a green page"));
  EXPECT_TRUE(mhtml.contains(Url("/green.html")));
  // The engine's save is no download of the page's: the owner hears of none.
  EXPECT_TRUE(FRuntime->CallsOf("download.can_download").isEmpty());
  EXPECT_TRUE(FRuntime->CallsOf("download.on_before_download").isEmpty());

  struct TRefused {
    int Browser;
    const char* Method;
    QJsonObject Params;
    int Code;
  };
  // Each method is refused once for a format it does not offer and once for a browser id that this
  // test never created. The code tells the two apart: -32602 is JSON-RPC's code for invalid
  // parameters, and -32000 stands here for the unknown browser.
  const TRefused refused[] = {
      {id, "Page.captureScreenshot", {{"format", "tiff"}}, -32602},
      {id, "Page.captureSnapshot", {{"format", "pdf"}}, -32602},
      {id + 100, "Page.captureScreenshot", {}, -32000},
      {id + 100, "Page.captureSnapshot", {}, -32000},
  };
  for (const TRefused& each : refused) {
    const std::optional<TAnswer> answer = Call(each.Browser, each.Method, each.Params);
    // A refused call must still be answered, or its caller would wait for nothing.
    ASSERT_TRUE(answer.has_value()) << each.Method;
    EXPECT_FALSE(answer->Success) << each.Method;
    // A missing code reads as 0, which matches none of the expected values.
    EXPECT_EQ(answer->Result.value("code").toInt(), each.Code) << each.Method;
  }
}

}  // namespace
