/*
 * Runs real pages in a browser form against a local web server and records the component's events
 * for the tests to check. One runtime serves the whole program, one server and folder the whole
 * suite, and each test gets its own form and recorder. Event handlers append to the recorder under
 * its lock, from whatever thread raises them, while the test on the main thread polls it through
 * ServeUntil. That polling also serves the message queues, so a test must wait through it rather
 * than block.
 */
#include "CefQtEngineFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "support/EngineTestPages.h"
#include "uCefViewRuntime.h"

namespace {

// The program's one runtime, started before the application object and shut down
// after the last test.
class TRuntimeEnvironment final : public testing::Environment {
 public:
  // A fatal failure here makes gtest skip the tests, so none runs without a ready context.
  void SetUp() override {
    QString error;
    TCefApplication* runtime = StartCefViewRuntime(error);
    ASSERT_NE(runtime, nullptr) << error.toStdString();
    (void)EnsureApplication();
    ASSERT_TRUE(WaitForCefViewContext(*runtime, 30000)) << "the runtime's context did not become ready";
  }
  void TearDown() override { DestroyGlobalCEFApp(); }
};

// Registered during static initialization, ahead of the test run. The variable exists only to make
// that call happen, hence the unused mark.
[[maybe_unused]] testing::Environment* const GEnvironment =
    testing::AddGlobalTestEnvironment(new TRuntimeEnvironment);  // gtest owns it

}  // namespace

void TComponentEvents::Add(const QString& aName, const QString& aDetail) {
  // Asked in the caller's thread, before anything else, because the answer is about the thread
  // that raised the event.
  const bool onUi = CefCurrentlyOn(TID_UI);
  const std::lock_guard lock(FLock);
  FEvents.append({aName, aDetail, onUi});
}

// A list of its own, copied under the lock: a copy sharing the recorded list's buffer
// would be read here while the runtime's threads append to it.
QList<TComponentEvent> TComponentEvents::All() const {
  const std::lock_guard lock(FLock);
  return QList<TComponentEvent>(FEvents.cbegin(), FEvents.cend());
}

// Keeps the recorded order and gives an empty list for an event not seen yet, so check before
// taking first() or last().
QList<TComponentEvent> TComponentEvents::Of(const QString& aName) const {
  QList<TComponentEvent> found;
  const std::lock_guard lock(FLock);
  for (const TComponentEvent& each : FEvents)
    if (each.Name == aName) found.append(each);
  return found;
}

// The condition is tested before the clock, so one that already holds succeeds at once and one met
// during the last round still counts. A condition that is never true makes this a plain wait that
// keeps serving: with aMs at 100 it returns false after a little over 100 ms.
bool ServeUntil(const std::function<bool()>& aDone, int aMs) {
  QElapsedTimer waited;
  waited.start();
  while (!aDone()) {
    if (waited.elapsed() > aMs) return false;
    (void)win::ProcessMessages();
    // Takes the events that are pending, for about 10 ms at most, so a busy queue cannot hold up
    // the next look at the condition.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Static, so the tests of the suite share one server. The server works inside the folder and has
// to be stopped before the folder goes.
std::unique_ptr<QTemporaryDir> CefQtEngineTest::FFolder;
std::unique_ptr<TNginxServer> CefQtEngineTest::FServer;

void CefQtEngineTest::SetUpTestSuite() {
  FFolder = std::make_unique<QTemporaryDir>();
  FServer = std::make_unique<TNginxServer>(FFolder->path());
  ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
  ASSERT_TRUE(WriteEngineTestPages(FServer->DocumentRoot(), {"one", "two", "blocked"}));
}

void CefQtEngineTest::TearDownTestSuite() {
  // gtest calls this even when the suite's setup failed, so the server may be missing.
  if (FServer) {
    EXPECT_TRUE(FServer->Stop());
  }
  FServer.reset();
  FFolder.reset();
}

// The handlers hold shared pointers instead of the fixture, so an event that comes late still has
// a live recorder to write to.
void CefQtEngineTest::SetUp() {
  FEvents = std::make_shared<TComponentEvents>();
  FCancel = std::make_shared<QString>();
  FForm = TComponent::Create<TCefViewForm>();
  TChromium& chromium = *FForm->Chromium();
  // The events the form shows are passed on to it after they are written down.
  const auto events = FEvents;
  chromium.OnAfterCreated = [events](TChromiumCore&, TCefBrowserArg) { events->Add("after-created", {}); };
  chromium.OnLoadingStateChange = [events](TChromiumCore&, TCefBrowserArg, bool aLoading, bool, bool) {
    events->Add("loading-state", aLoading ? "loading" : "done");
  };
  chromium.OnLoadStart = [events](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, std::uint32_t) {
    // The detail is empty when no frame is given.
    events->Add("load-start", aFrame != nullptr ? aFrame->GetUrl() : QString());
  };
  chromium.OnAddressChange = [events](TChromiumCore&, TCefBrowserArg, TCefFrameArg, const QString& aURL) {
    events->Add("address", aURL);
  };
  // The form's own handler is copied into the capture before the assignment replaces it. It may be
  // empty, hence the check before the call. Load-end and load-error are chained the same way.
  chromium.OnTitleChange = [events, shown = chromium.OnTitleChange](TChromiumCore& aSender, TCefBrowserArg aBrowser,
                                                                    const QString& aTitle) {
    events->Add("title", aTitle);
    if (shown) shown(aSender, aBrowser, aTitle);
  };
  chromium.OnLoadEnd = [events, shown = chromium.OnLoadEnd](TChromiumCore& aSender, TCefBrowserArg aBrowser,
                                                            TCefFrameArg aFrame, int aStatus) {
    events->Add("load-end", QString::number(aStatus));
    if (shown) shown(aSender, aBrowser, aFrame, aStatus);
  };
  chromium.OnLoadError = [events, shown = chromium.OnLoadError](TChromiumCore& aSender, TCefBrowserArg aBrowser,
                                                                TCefFrameArg aFrame, int aCode, const QString& aText,
                                                                const QString& aURL) {
    events->Add("load-error", QString::number(aCode) + u' ' + aURL);
    if (shown) shown(aSender, aBrowser, aFrame, aCode, aText, aURL);
  };
  // Cancels each navigation whose address contains the test's text: "blocked" stops /blocked.html
  // and lets /two.html through. An empty text must be ruled out first, since every string contains
  // it. The lock is needed because the test changes the text while the runtime may be asking.
  chromium.OnBeforeBrowse = [events, cancel = FCancel, lock = FCancelLock](
                                TChromiumCore&, TCefBrowserArg, TCefFrameArg, TCefRequestArg aRequest, bool, bool,
                                bool& aResult) {
    const QString url = aRequest != nullptr ? aRequest->GetUrl() : QString();
    events->Add("before-browse", url);
    const std::lock_guard guard(*lock);
    aResult = !cancel->isEmpty() && url.contains(*cancel);
  };
  // Shown last, so that the handlers are in place before a browser can raise its first event.
  FForm->Show();
}

void CefQtEngineTest::TearDown() {
  // With a browser open, the form is closed and served until the browser is gone; only then is it
  // destroyed. Without one there is nothing to wait for.
  if (FForm->Chromium()->BrowserCount() > 0) {
    FForm->Close();
    EXPECT_TRUE(ServeUntil([&] { return FForm->BrowserGone(); })) << "the browser was not let go";
  }
  FForm.reset();
  // Let the engine finish with the page of the window that went.
  (void)ServeUntil([] { return false; }, 100);
}

bool CefQtEngineTest::OpenAndWait(const QString& aURL) { return FForm->Open(aURL) && AwaitLoads(1); }

// Counts finished and failed loads since the test began, not since the last call. A second
// navigation therefore waits for 2, and OpenAndWait suits only the first page.
bool CefQtEngineTest::AwaitLoads(qsizetype aCount) {
  return ServeUntil([&] { return FEvents->CountOf("load-end") + FEvents->CountOf("load-error") >= aCount; });
}

// Looks at the latest title alone, so it returns at once if the page before already had the same
// one.
bool CefQtEngineTest::AwaitTitle(const QString& aTitle) {
  return ServeUntil([&] {
    const QList<TComponentEvent> titles = FEvents->Of("title");
    return !titles.isEmpty() && titles.last().Detail == aTitle;
  });
}

// Applies to navigations asked about from now on; an empty text lets all of them through again.
void CefQtEngineTest::CancelNavigationsTo(const QString& aText) {
  const std::lock_guard guard(*FCancelLock);
  *FCancel = aText;
}
