// What the owner asks of a page beside navigation: scripts in the main frame, the
// page's source and text for the string visitors, editing commands, mute, and the
// page's own close request.
#include <QApplication>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <atomic>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uRunnerThread.h"

namespace {

TEST_F(QtBackendTest, ScriptsVisitorsAndEditingReachThePage) {
  const int id = FBackend->CreateBrowserIn(Url("/one.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  FBackend->ExecuteScript(id, QStringLiteral("document.title = 'scripted'"));
  ASSERT_TRUE(ServeUntil([&] { return FBackend->Browsers().Find(id)->Title == "scripted"; }));

  std::mutex lock;  // guards source, text and onRuntimeThread
  QString source, text;
  bool onRuntimeThread = true;
  const auto visit = [&](QString& aInto) {
    return [&](const QString& aText) {
      const std::lock_guard guard(lock);
      aInto = aText;
      onRuntimeThread = onRuntimeThread && engine::TRunnerThread::Current() != nullptr;
    };
  };
  FBackend->VisitText(id, qtengine::TPageText::Source, visit(source));
  FBackend->VisitText(id, qtengine::TPageText::Text, visit(text));
  ASSERT_TRUE(ServeUntil([&] {
    const std::lock_guard guard(lock);
    return !source.isEmpty() && !text.isEmpty();
  }));
  EXPECT_TRUE(source.contains("<p>one</p>")) << source.toStdString();
  EXPECT_EQ(text.trimmed(), "one");
  EXPECT_TRUE(onRuntimeThread);

  // Editing: an editable page, everything selected and deleted.
  // The commands and the scripts reach the page by separate ways, so the test waits
  // for the page to be editable first and repeats the commands until they ran in order.
  FBackend->ExecuteScript(
      id, QStringLiteral("document.body.contentEditable = 'true'; document.body.focus(); document.title = 'editable'"));
  ASSERT_TRUE(ServeUntil([&] { return FBackend->Browsers().Find(id)->Title == "editable"; }));
  bool emptied = false;
  for (int round = 0; round < 20 && !emptied; ++round) {
    FBackend->Edit(id, qtengine::TEditCommand::SelectAll);
    FBackend->Edit(id, qtengine::TEditCommand::Delete);
    FBackend->ExecuteScript(id, QStringLiteral("document.title = 'left:' + document.body.innerText.trim()"));
    emptied = ServeUntil([&] { return FBackend->Browsers().Find(id)->Title == "left:"; }, 500);
  }
  EXPECT_TRUE(emptied) << FBackend->Browsers().Find(id)->Title.toStdString();

  // A browser that is gone hands its visitor an empty text.
  std::atomic<bool> visited{false};
  FBackend->VisitText(id + 100, qtengine::TPageText::Text, [&](const QString& aText) { visited = aText.isEmpty(); });
  EXPECT_TRUE(ServeUntil([&] { return visited.load(); }));
}

TEST_F(QtBackendTest, MuteAndThePagesOwnCloseRequest) {
  const int id = FBackend->CreateBrowserIn(Url("/two.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  QList<int> closeRequests;
  FBackend->SetCloseRequestHandler([&](int aBrowser) { closeRequests.append(aBrowser); });
  FBackend->SetAudioMuted(id, true);
  QWebEngineView* view = nullptr;
  for (QWidget* each : QApplication::allWidgets())
    if (each->property(QUILL_WINDOW_HANDLE_PROPERTY).toULongLong() == FBackend->ViewHandle(id))
      view = qobject_cast<QWebEngineView*>(each);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(ServeUntil([&] { return view->page()->isAudioMuted(); }));
  FBackend->RequestClose(id);
  ASSERT_TRUE(ServeUntil([&] { return closeRequests.size() == 1; }));
  EXPECT_EQ(closeRequests.first(), id);
  FBackend->ExecuteScript(id, QStringLiteral("window.close()"));
  EXPECT_TRUE(ServeUntil([&] { return closeRequests.size() == 2; }));
}

}  // namespace
