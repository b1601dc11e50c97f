#include "QtBackendFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <chrono>
#include <thread>

#include "support/EngineTestPages.h"
#include "support/windows/TestWindowResolver.h"

TRecordingRuntime::TRecordingRuntime()
    : FUi(std::make_shared<engine::TRunnerThread>(QStringLiteral("ui"))),
      FIo(std::make_shared<engine::TRunnerThread>(QStringLiteral("io"))) {
  EXPECT_TRUE(FUi->Start());
  EXPECT_TRUE(FIo->Start());
}

TRecordingRuntime::~TRecordingRuntime() {
  FUi->Stop();
  FIo->Stop();
}

bool TRecordingRuntime::Deliver(int, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) {
  TDeliveredCall call{aStep.Family + u'.' + aStep.Member, aStep.Arguments, FUi->BelongsToCurrentThread(),
                      FIo->BelongsToCurrentThread()};
  std::unique_lock lock(FLock);
  if (aStep.Member == QLatin1String("on_before_browse")) {
    const QString url = aStep.Arguments.value("request").toObject().value("url").toString();
    aRecord.Answer = !FCancel.isEmpty() && url.contains(FCancel) ? 1 : 0;
    if (!FSlow.isEmpty() && url.contains(FSlow)) {
      const int ms = FSlowMs;
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      lock.lock();
    }
  }
  FCalls.append(std::move(call));
  return true;
}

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

QList<TDeliveredCall> TRecordingRuntime::Calls() const {
  const std::lock_guard lock(FLock);
  return FCalls;
}

QList<TDeliveredCall> TRecordingRuntime::CallsOf(const QString& aMember) const {
  QList<TDeliveredCall> found;
  for (const TDeliveredCall& each : Calls())
    if (each.Member == aMember) found.append(each);
  return found;
}

void TRecordingRuntime::Clear() {
  const std::lock_guard lock(FLock);
  FCalls.clear();
}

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
  FServer.reset();
  FFolder.reset();
}

void QtBackendTest::SetUp() {
  FRuntime = std::make_unique<TRecordingRuntime>();
  FResolver.Install(&TestWindowResolver());
  FBackend = std::make_shared<qtengine::TQtWebEngineBackend>(*FRuntime, *FRuntime, FResolver);
}

void QtBackendTest::TearDown() {
  for (const int id : FBackend->Browsers().Ids()) FBackend->BrowserClosed(id);
  FBackend.reset();
  // The windows go with the backend; let the engine finish with their pages.
  (void)ServeUntil([] { return false; }, 100);
  FRuntime.reset();
  ForgetRegisteredWindows();
}

bool QtBackendTest::AwaitLoads(int aCount) {
  return ServeUntil([&] {
    return FRuntime->CallsOf("load.on_load_end").size() + FRuntime->CallsOf("load.on_load_error").size() >= aCount;
  });
}
