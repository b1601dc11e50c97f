// Real pages through the backend: the life-span, load and display events the runtime
// raises, each on its UI thread, and the navigation calls.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWebEngineView>
#include <cmath>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uRunnerThread.h"
#include "platform/win/RuntimeWindows.h"
#include "support/LoopbackServer.h"
#include "support/windows/TestWindowResolver.h"

namespace {

// Folds a run of equal progress calls into one, since their number varies with the load. Only
// neighbours are folded: progress, title, progress stays three entries.
QStringList MembersOf(const QList<TDeliveredCall>& aCalls) {
  QStringList members;
  for (const TDeliveredCall& each : aCalls)
    if (!members.isEmpty() && members.last() == each.Member && each.Member.endsWith("progress_change")) continue;
    else members.append(each.Member);
  return members;
}

// The calls are copied once, after the load and the title are both in, and every order check works
// on that copy.
TEST_F(QtBackendTest, APageRaisesLoadAndDisplayEventsInOrderOnTheUiThread) {
  const int id = FBackend->CreateBrowserIn(Url("/block.html"), 0);
  ASSERT_GT(id, 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  ASSERT_TRUE(ServeUntil([&] { return FBackend->Browsers().Find(id)->Title == "Quill Block"; }));
  // Views share their OpenGL contexts: set before the application object, in force now.
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
  const QList<TDeliveredCall> calls = FRuntime->Calls();
  // Only the requests' hook asks on the IO thread.
  for (const TDeliveredCall& each : calls) {
    // The two tests must be exact opposites: a request call is on the IO thread and not on the UI
    // thread, and any other call the reverse.
    const bool io = each.Member.startsWith("resource_request.");
    EXPECT_TRUE(each.OnUiThread != io && each.OnIoThread == io) << each.Member.toStdString();
  }
  QList<TDeliveredCall> pageCalls;
  // Requests arrive from the IO thread, so their place among the UI thread's calls can change from
  // run to run and is left out of the order.
  for (const TDeliveredCall& each : calls)
    if (!each.Member.startsWith("resource_request.")) pageCalls.append(each);
  const QStringList members = MembersOf(pageCalls);
  // indexOf gives the first occurrence, or -1 for a member not called. Once the first event is
  // known to be there, each comparison also fails if its right-hand member is missing, so one
  // check for presence is enough.
  const auto at = [&](const char* aMember) { return members.indexOf(QString::fromLatin1(aMember)); };
  ASSERT_GE(at("load.on_loading_state_change"), 0) << members.join(' ').toStdString();
  EXPECT_LT(at("load.on_loading_state_change"), at("load.on_load_start"));
  EXPECT_LT(at("load.on_load_start"), at("display.on_address_change"));
  EXPECT_LT(at("display.on_address_change"), at("display.on_title_change"));
  EXPECT_LT(at("display.on_title_change"), at("load.on_load_end"));
  EXPECT_EQ(FRuntime->CallsOf("load.on_load_end").first().Arguments.value("httpStatusCode").toInt(), 200);
  EXPECT_EQ(FRuntime->CallsOf("display.on_address_change").last().Arguments.value("url").toString(),
            Url("/block.html"));
  // The owner learns of the render widget once, when the engine has made it.
  EXPECT_EQ(FRuntime->CallsOf("request.on_render_view_ready").size(), 1);
  // What the runtime reads comes from the mirror, kept from the signals.
  const auto data = FBackend->Browsers().Find(id);
  EXPECT_FALSE(data->Loading);
  EXPECT_EQ(data->Frames.first().Url, Url("/block.html"));
  ASSERT_EQ(data->History.size(), 1);
  EXPECT_EQ(data->History.first().Url, Url("/block.html"));
}

// A 404 is still an answer with a page and ends in on_load_end with its status. A refused
// connection has no HTTP status and must end in on_load_error.
TEST_F(QtBackendTest, AMissingPageEndsWith404AndAClosedPortWithALoadError) {
  const int id = FBackend->CreateBrowserIn(Url("/missing.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  ASSERT_EQ(FRuntime->CallsOf("load.on_load_end").size(), 1);
  EXPECT_EQ(FRuntime->CallsOf("load.on_load_end").first().Arguments.value("httpStatusCode").toInt(), 404);

  const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(PickFreePort());
  FBackend->LoadUrl(id, closed);
  // The count runs from the start of the test and takes ends and errors together: the 404's end is
  // the first, so 2 waits for the next.
  ASSERT_TRUE(AwaitLoads(2));
  const QList<TDeliveredCall> errors = FRuntime->CallsOf("load.on_load_error");
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.first().Arguments.value("errorCode").toInt(), -102);  // the connection was refused
  EXPECT_EQ(errors.first().Arguments.value("failedUrl").toString(), closed);
  EXPECT_FALSE(errors.first().Arguments.value("errorText").toString().isEmpty());
}

TEST_F(QtBackendTest, BeforeBrowseCancelKeepsThePageAndHistoryReachesTheRightEntries) {
  const int id = FBackend->CreateBrowserIn(Url("/one.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  FBackend->LoadUrl(id, Url("/two.html"));
  ASSERT_TRUE(AwaitLoads(2));
  // Navigation is asynchronous, so the title in the mirror is waited for and not read at once.
  const auto titleIs = [&](const char* aTitle) {
    return ServeUntil([&] { return FBackend->Browsers().Find(id)->Title == QLatin1String(aTitle); });
  };
  ASSERT_TRUE(titleIs("two"));

  // From here the runtime answers on_before_browse with cancel for any address that contains this
  // text; it stays in force while the test goes through the history.
  FRuntime->CancelNavigationsTo("blocked");
  FBackend->LoadUrl(id, Url("/blocked.html"));
  ASSERT_TRUE(ServeUntil([&] { return !FRuntime->CallsOf("request.on_before_browse").isEmpty() &&
                                      FRuntime->CallsOf("request.on_before_browse").last().Arguments.value("request")
                                          .toObject().value("url").toString().contains("blocked"); }));
  (void)ServeUntil([] { return false; }, 300);
  // The 300 ms served above give a navigation that was not cancelled time to show itself in the
  // mirror.
  EXPECT_EQ(FBackend->Browsers().Find(id)->Frames.first().Url, Url("/two.html"));
  EXPECT_EQ(FBackend->Browsers().Find(id)->Title, "two");

  // The history must be just one and two. Had the blocked page become an entry, going back would
  // land on two and the wait for "one" would fail.
  FBackend->CallPage(id, qtengine::TPageCall::GoBack);
  ASSERT_TRUE(titleIs("one"));
  // Waited for by itself, as the history state may reach the mirror after the title.
  EXPECT_TRUE(ServeUntil([&] { return FBackend->Browsers().Find(id)->CanGoForward; }));
  EXPECT_EQ(FBackend->Browsers().Find(id)->Current, 0);
  FBackend->CallPage(id, qtengine::TPageCall::GoForward);
  ASSERT_TRUE(titleIs("two"));
  // Counted before the reload and waited one past it: a reload keeps the title "two", so the title
  // can't tell when it is done.
  const qsizetype loads = FRuntime->CallsOf("load.on_load_end").size();
  FBackend->CallPage(id, qtengine::TPageCall::ReloadIgnoringCache);
  ASSERT_TRUE(AwaitLoads(static_cast<int>(loads) + 1));
  EXPECT_EQ(FBackend->Browsers().Find(id)->Frames.first().Url, Url("/two.html"));
  // A reload adds no entry, so the position stays at 1, the second of the two.
  EXPECT_EQ(FBackend->Browsers().Find(id)->Current, 1);
}

// The runtime's UI thread sleeps 1500 ms over the answer while the main thread waits for it, still
// serving events. Closing the browser must end that wait early.
TEST_F(QtBackendTest, AClosedBrowserEndsTheMainThreadsWaitForItsNavigationAnswer) {
  const int id = FBackend->CreateBrowserIn(Url("/one.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  FRuntime->AnswerSlowlyFor("two", 1500);
  QElapsedTimer clock;
  bool closed = false;
  // Runs inside the nested wait; the outer loop below sees the flag only once the
  // wait is over.
  QTimer::singleShot(200, [&] {
    FBackend->BrowserClosed(id);
    closed = true;
  });
  clock.start();
  FBackend->LoadUrl(id, Url("/two.html"));
  ASSERT_TRUE(ServeUntil([&] { return closed; }, 5000));
  // The close comes at about 200 ms and the answer not before 1500 ms, so 1200 ms tells the two
  // apart and leaves room for a slow machine.
  EXPECT_LT(clock.elapsed(), 1200) << "the wait went on for the answer";
  EXPECT_FALSE(FBackend->Browsers().Find(id));
  // The answer that comes after the close reaches nothing.
  EXPECT_TRUE(ServeUntil([&] { return !FRuntime->CallsOf("request.on_before_browse").isEmpty(); }, 3000));
  (void)ServeUntil([] { return false; }, 1500);
  // Checked after a further 1500 ms, so that an answer still on its way has come in and is seen to
  // make no view again.
  EXPECT_EQ(FBackend->ViewHandle(id), 0u);
}

TEST_F(QtBackendTest, ZoomAndTheWindowsTheWindowLayerFinds) {
  const int id = FBackend->CreateBrowserIn(Url("/one.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  // 150 %: level log(1.5)/log(1.2); past the engine's range it stops at 500 %.
  FBackend->SetZoomLevel(id, std::log(1.5) / std::log(1.2));
  // The scale is 1.2 to the power of the level, so 150 % is level 2.22 or so. The mirror is read
  // back as a scale to compare it with the percentage.
  EXPECT_NEAR(std::pow(1.2, FBackend->Browsers().Find(id)->ZoomLevel), 1.5, 1e-9);
  // Level 40 would be a scale of about 1470. The mirror must hold the limited level, about 8.83,
  // and not the one asked for.
  FBackend->SetZoomLevel(id, 40);
  EXPECT_NEAR(std::pow(1.2, FBackend->Browsers().Find(id)->ZoomLevel), 5.0, 1e-9);

  const win::HWND view = win::FindChildWindow(0, 0, QStringLiteral("Chrome_WidgetWin_0"), QString());
  ASSERT_NE(view, 0u);
  // The search by class name and the backend must agree on one window; the page's inner window is
  // then looked for beneath it by class and title.
  EXPECT_EQ(view, FBackend->ViewHandle(id));
  EXPECT_NE(win::FindChildWindow(view, 0, QStringLiteral("Chrome_RenderWidgetHostHWND"),
                                 QStringLiteral("Chrome Legacy Window")),
            0u);
}

}  // namespace
