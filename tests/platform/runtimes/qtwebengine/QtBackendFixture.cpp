/*
 * Runs the Qt WebEngine backend on pages from a local nginx server and records the calls it
 * delivers. The backend posts its tasks through the recorder to a UI or an IO thread, where
 * Deliver notes the thread and answers by the rules a test has set. Tests change those rules from
 * the main thread, so one lock guards rules and calls. The main thread also serves the engine, so
 * waits go through ServeUntil, which keeps its events running. Server and folder last for the
 * suite; recorder and backend are made anew for each test.
 */
#include "QtBackendFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QApplication>
#include <QMouseEvent>
#include <QWebEngineView>
#include <chrono>
#include <mutex>
#include <thread>

#include "support/EngineTestPages.h"
#include "support/TimeBudget.h"
#include "support/windows/TestWindowResolver.h"

TRecordingRuntime::TRecordingRuntime()
    : FUi(std::make_shared<engine::TRunnerThread>(QStringLiteral("ui"))),
      FIo(std::make_shared<engine::TRunnerThread>(QStringLiteral("io"))) {
  EXPECT_TRUE(FUi->Start());
  EXPECT_TRUE(FIo->Start());
}

// The threads stop while the members still exist, because a task on them may be inside Deliver.
TRecordingRuntime::~TRecordingRuntime() {
  FUi->Stop();
  FIo->Stop();
}

// Later rules win over earlier ones: the member's handler runs first, a held question then sets
// the answer to 1, and for on_before_browse the cancel rule sets it last, to 1 or 0.
bool TRecordingRuntime::Deliver(int, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) {
  TDeliveredCall call{aStep.Family + u'.' + aStep.Member, aStep.Arguments, FUi->BelongsToCurrentThread(),
                      FIo->BelongsToCurrentThread(), aRecord.Index};
  std::unique_lock lock(FLock);
  if (const TStepHandler handler = FHandlers.value(call.Member)) {
    // The handler runs without the lock, so it can use the recorder itself and does not hold up
    // the other thread.
    lock.unlock();
    handler(aStep, aRecord);
    lock.lock();
  }
  const bool held = FHeld.contains(call.Member);
  if (held) aRecord.Answer = 1;
  if (aStep.Member == QLatin1String("on_before_browse")) {
    const QString url = aStep.Arguments.value("request").toObject().value("url").toString();
    // An empty text is contained in every string, so without the isEmpty test an unset rule would
    // cancel every navigation.
    aRecord.Answer = !FCancel.isEmpty() && url.contains(FCancel) ? 1 : 0;
    if (!FSlow.isEmpty() && url.contains(FSlow)) {
      // Copied while locked, since the sleep runs unlocked and a test may change the rule
      // meanwhile.
      const int ms = FSlowMs;
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      lock.lock();
    }
  }
  // Added only after the handler and the slow wait, so a call seen in the list already has its
  // answer set.
  FCalls.append(call);
  std::function<void(const TDeliveredCall&)> onHeld;
  if (held) onHeld = FOnHeld;
  lock.unlock();
  if (onHeld) onHeld(call);
  return true;
}

// Whatever is not the UI thread goes to the IO thread.
bool TRecordingRuntime::Post(engine::TStepThread aThread, std::function<void()> aTask, std::int64_t aDelayMs) {
  return (aThread == engine::TStepThread::UI ? FUi : FIo)->Post(engine::MakeTask(std::move(aTask)), aDelayMs);
}

void TRecordingRuntime::CancelNavigationsTo(const QString& aText) {
  const std::lock_guard lock(FLock);
  FCancel = aText;
}

void TRecordingRuntime::AnswerSlowlyFor(const QString& aText, int aMs) {
  const std::lock_guard lock(FLock);
  FSlow = aText;
  FSlowMs = aMs;
}

// Replaces the earlier list and callback. The callback runs on the delivering thread, after the
// call is recorded and the lock released.
void TRecordingRuntime::HoldQuestions(const QStringList& aMembers,
                                      std::function<void(const TDeliveredCall&)> aOnHeld) {
  const std::lock_guard lock(FLock);
  FHeld = aMembers;
  FOnHeld = std::move(aOnHeld);
}

// The key is family and member joined by a dot, such as "load.on_load_end".
void TRecordingRuntime::OnDeliver(const QString& aMember, TStepHandler aHandler) {
  const std::lock_guard lock(FLock);
  FHandlers.insert(aMember, std::move(aHandler));
}

QList<TDeliveredCall> TRecordingRuntime::Calls() const {
  const std::lock_guard lock(FLock);
  // A copy of its own, made under the lock: a shared one would be copied by whoever
  // first changes it, while the runtime's threads append to the list.
  QList<TDeliveredCall> calls = FCalls;
  calls.detach();
  return calls;
}

QList<TDeliveredCall> TRecordingRuntime::CallsOf(const QString& aMember) const {
  QList<TDeliveredCall> found;
  for (const TDeliveredCall& each : Calls())
    if (each.Member == aMember) found.append(each);
  return found;
}

// The rules and handlers stay; only the calls go, so AwaitLoads counts from zero again.
void TRecordingRuntime::Clear() {
  const std::lock_guard lock(FLock);
  FCalls.clear();
}

// The condition is tested before the deadline, so one that already holds succeeds even with no
// time left. A condition that is always false turns this into a pause that still serves events.
bool ServeUntil(const std::function<bool()>& aDone, int aMs) {
  const QDeadlineTimer deadline(aMs);
  while (!aDone()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

std::unique_ptr<QTemporaryDir> QtBackendTest::FFolder;
std::unique_ptr<TNginxServer> QtBackendTest::FServer;

void QtBackendTest::SetUpTestSuite() {
  FFolder = std::make_unique<QTemporaryDir>();
  FServer = std::make_unique<TNginxServer>(FFolder->path());
  ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
  ASSERT_TRUE(WriteEngineTestPages(FServer->DocumentRoot(), {"one", "two", "three", "blocked"}));
}

void QtBackendTest::TearDownTestSuite() {
  if (FServer) {
    EXPECT_TRUE(FServer->Stop());
  }
  // The server goes before the folder it runs in.
  FServer.reset();
  FFolder.reset();
}

void QtBackendTest::SetUp() {
  FRuntime = std::make_unique<TRecordingRuntime>();
  FResolver.Install(&TestWindowResolver());
  FBackend = std::make_shared<qtengine::TQtWebEngineBackend>(*FRuntime, *FRuntime, FResolver);
}

// The backend holds references to the runtime, so the runtime is released last, after the engine
// has had its 100 ms.
void QtBackendTest::TearDown() {
  for (const int id : FBackend->Browsers().Ids()) FBackend->BrowserClosed(id);
  FBackend.reset();
  // The windows go with the backend; let the engine finish with their pages.
  (void)ServeUntil([] { return false; }, 100);
  FRuntime.reset();
  ForgetRegisteredWindows();
}

// The text may arrive on another thread, hence the lock. A page without text waits out the full
// time and gives an empty string.
QString QtBackendTest::PageText(int aBrowser) {
  std::mutex lock;  // guards text
  QString text;
  FBackend->VisitText(aBrowser, qtengine::TPageText::Text, [&](const QString& aText) {
    const std::lock_guard guard(lock);
    text = aText;
  });
  (void)ServeUntil([&] {
    const std::lock_guard guard(lock);
    return !text.isEmpty();
  });
  const std::lock_guard guard(lock);
  return text;
}

bool QtBackendTest::AwaitLoads(int aCount) {
  return ServeUntil([&] {
    return FRuntime->CallsOf("load.on_load_end").size() + FRuntime->CallsOf("load.on_load_error").size() >= aCount;
  });
}

bool QtBackendTest::ClickPageUntil(const std::function<bool()>& aDone, Qt::MouseButton aButton) {
  QWebEngineView* view = nullptr;
  for (QWidget* each : QApplication::allWidgets())
    if (auto* found = qobject_cast<QWebEngineView*>(each)) view = found;
  // The engine makes the widget that takes the input some time after the view, so it is waited
  // for; a click sent to the view itself would miss the page.
  if (view == nullptr || !ServeUntil([&] { return view->focusProxy() != nullptr; })) return false;
  QWidget* render = view->focusProxy();
  for (int round = 0; round < 20; ++round) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // The last but one argument is the buttons still down after the event, so a release carries
      // none.
      QMouseEvent click(type, QPointF(50, 50), render->mapToGlobal(QPointF(50, 50)), aButton,
                        type == QEvent::MouseButtonPress ? aButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(render, &click);
    }
    // A click is sent again only when the last one had its time to land: a second
    // one on a slow machine would count twice.
    if (ServeUntil(aDone, 500 * kSanitizerTimeFactor)) return true;
  }
  return false;
}

// aName is joined to the root as it is, so it begins with a slash, as in "/one.html".
void QtBackendTest::WritePage(const QString& aName, const QByteArray& aHtml) {
  ASSERT_TRUE(WriteEngineTestFile(FServer->DocumentRoot() + aName, aHtml));
}

// The context is entered between making the browser and showing its page, so that it is already in
// the browser's data when ShowPage runs.
int QtBackendTest::Open(int aContext, const QString& aUrl) {
  const int id = FBackend->CreateBrowser(aUrl, 0);
  (void)FBackend->Browsers().Change(id, [&](engine::TBrowserData& aData) { aData.RequestContext = aContext; });
  FBackend->ShowPage(id, 0, [] {});
  FBackend->BrowserStarted(id);
  return id;
}
