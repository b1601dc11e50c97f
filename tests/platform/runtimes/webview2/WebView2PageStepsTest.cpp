// What a page does by itself in a scenario: a status text, audio, full screen, a
// request to close its window, frames navigating (well, cancelled, failing), its own
// navigations (well or failing) and a lost process; each event raised from the loop.
#include "platform/runtimes/webview2/WebView2Scenarios.h"

#include "platform/win/Messages.h"

#include <QFile>
#include <QJsonArray>
#include <QStringList>

namespace webview2test {
namespace {

// Checks that page steps of a scenario reach the handlers registered on a WebView2 view, and that
// the step records agree with what the handlers saw. Each test loads a scenario, creates a
// browser, adds its handlers, starts the steps and then pumps messages until the expected records
// are there. Navigation events are turned into text lines in one shared log, so that order,
// address and outcome can be compared as a single list. Scenario and handlers must be in place
// before the steps start, since the comparisons count from the first event.
template <typename Handler, typename Args = IUnknown>
using THandler = TViewEventHandler<Handler, Args>;
using TStartingHandler =
    THandler<ICoreWebView2NavigationStartingEventHandler, ICoreWebView2NavigationStartingEventArgs>;
using TCompletedHandler =
    THandler<ICoreWebView2NavigationCompletedEventHandler, ICoreWebView2NavigationCompletedEventArgs>;

class WebView2PageSteps : public WebView2Scenarios {};

// What navigation events said, in order: "event uri-or-status".
class TNavigationLog {
 public:
  // Registers four handlers that write to the same list, which keeps page and frame events in the
  // order they were raised. The handlers capture this, so the log has to stay at its address while
  // the view can still raise events.
  explicit TNavigationLog(ICoreWebView2& aView) {
    EventRegistrationToken token;
    // The event name is captured as a bare pointer; it stays valid because the callers pass string
    // literals.
    const auto starting = [this](const char* aEvent) {
      return com::MakeComObject<TStartingHandler>([this, aEvent](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* a) {
        BOOL user = 0;
        EXPECT_EQ(a->get_IsUserInitiated(&user), com::S_OK);
        // Both values go into one arg call, which replaces the placeholders in a single pass, so a
        // percent sequence inside an address is not taken for another placeholder.
        lines.append(QStringLiteral("%1 %2%3")
                         .arg(QLatin1String(aEvent), Text([&](LPWSTR* aOut) { return a->get_Uri(aOut); }),
                              user ? QStringLiteral(" by the user") : QString()));
        // The line is already written at this point, so a cancelled frame still shows its start.
        // Page navigations share this handler code but are left to run, whatever the flag says.
        if (cancelFrames && QLatin1String(aEvent) == QLatin1String("FrameStarting")) {
          EXPECT_EQ(a->put_Cancel(1), com::S_OK);
        }
        return com::S_OK;
      });
    };
    const auto completed = [this](const char* aEvent) {
      return com::MakeComObject<TCompletedHandler>([this, aEvent](ICoreWebView2*,
                                                                  ICoreWebView2NavigationCompletedEventArgs* a) {
        BOOL success = 0;
        // Starts at a value no test expects, so a getter that succeeds without writing a status
        // shows up in the line.
        COREWEBVIEW2_WEB_ERROR_STATUS error = -1;
        EXPECT_EQ(a->get_IsSuccess(&success), com::S_OK);
        EXPECT_EQ(a->get_WebErrorStatus(&error), com::S_OK);
        // A failure with status 9 on the page reads "Completed failed 9".
        lines.append(QStringLiteral("%1 %2 %3").arg(QLatin1String(aEvent), success ? "ok" : "failed").arg(error));
        return com::S_OK;
      });
    };
    // Index 0 is the page handler and index 1 the frame handler; the registrations below rely on
    // that order.
    fHandlers = {starting("Starting"), starting("FrameStarting")};
    fCompleted = {completed("Completed"), completed("FrameCompleted")};
    EXPECT_EQ(aView.add_NavigationStarting(fHandlers[0].Get(), &token), com::S_OK);
    EXPECT_EQ(aView.add_FrameNavigationStarting(fHandlers[1].Get(), &token), com::S_OK);
    EXPECT_EQ(aView.add_NavigationCompleted(fCompleted[0].Get(), &token), com::S_OK);
    EXPECT_EQ(aView.add_FrameNavigationCompleted(fCompleted[1].Get(), &token), com::S_OK);
  }

  // Grows by one line per event; a navigation that starts and ends adds two.
  QStringList lines;
  // Read when a frame starts, not at construction, so a test can set it on a finished log before
  // playing.
  bool cancelFrames = false;

 private:
  std::vector<com::TComPtr<TStartingHandler>> fHandlers;
  std::vector<com::TComPtr<TCompletedHandler>> fCompleted;
};

TEST_F(WebView2PageSteps, StatusAudioFullScreenCloseAndFramesRaiseTheirEventsFromTheLoop) {
  // The same audio state is sent twice to show that a repeat is played as a step but raises no
  // second event.
  UseScenario({Step("page", "status_bar_text", {{"text", "https://example.test/link"}}),
               Step("page", "audio", {{"playing", true}}), Step("page", "audio", {{"playing", true}}),
               Step("page", "full_screen", {{"contains", true}}), Step("page", "window_close"),
               Step("page", "navigate_frame", {{"uri", "https://example.test/frame"}, {"new_frame", true}}),
               Step("page", "navigate_frame", {{"uri", "https://example.test/gone"}, {"error", 13}}),
               Step("page", "navigate", {{"uri", "https://example.test/next"}})},
              {QJsonObject{{"url", "https://example.test/next"}, {"title", "Next"}}});
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  auto view4 = As<ICoreWebView2_4>(browser.webView);
  auto view8 = As<ICoreWebView2_8>(browser.webView);
  auto view12 = As<ICoreWebView2_12>(browser.webView);
  ASSERT_TRUE(view4 && view8 && view12);
  // Reused for each registration and overwritten every time, as no handler is removed by its
  // token.
  EventRegistrationToken token;
  auto status = com::MakeComObject<THandler<ICoreWebView2StatusBarTextChangedEventHandler>>();
  auto audio = com::MakeComObject<THandler<ICoreWebView2IsDocumentPlayingAudioChangedEventHandler>>();
  auto fullScreen = com::MakeComObject<THandler<ICoreWebView2ContainsFullScreenElementChangedEventHandler>>();
  auto close = com::MakeComObject<THandler<ICoreWebView2WindowCloseRequestedEventHandler>>();
  auto frameCreated =
      com::MakeComObject<THandler<ICoreWebView2FrameCreatedEventHandler, ICoreWebView2FrameCreatedEventArgs>>(
          [](ICoreWebView2*, ICoreWebView2FrameCreatedEventArgs* aArgs) {
            EXPECT_NE(aArgs, nullptr);
            return com::S_OK;
          });
  ASSERT_EQ(view12->add_StatusBarTextChanged(status.Get(), &token), com::S_OK);
  ASSERT_EQ(view8->add_IsDocumentPlayingAudioChanged(audio.Get(), &token), com::S_OK);
  ASSERT_EQ(browser.webView->add_ContainsFullScreenElementChanged(fullScreen.Get(), &token), com::S_OK);
  ASSERT_EQ(browser.webView->add_WindowCloseRequested(close.Get(), &token), com::S_OK);
  ASSERT_EQ(view4->add_FrameCreated(frameCreated.Get(), &token), com::S_OK);
  TNavigationLog navigations(*browser.webView.Get());
  Play(browser.webView);
  // Nothing has pumped messages since the steps were started, so a call counted here could not
  // have come from the loop.
  EXPECT_EQ(status->Calls(), 0) << "raised inside the call";

  const QJsonArray records = WaitForRecords(8);
  // Two frame navigations and one page navigation give three starts and three ends, hence six
  // lines. The record count alone does not show that the last end has been raised.
  ASSERT_TRUE(win::RunUntil([&] { return navigations.lines.size() == 6; }, kPumpMs));
  for (const QJsonValue& record : records) EXPECT_TRUE(record.toObject().value("delivered").toBool());
  EXPECT_EQ(status->Calls(), 1);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return view12->get_StatusBarText(aOut); }),
            QStringLiteral("https://example.test/link"));
  EXPECT_EQ(audio->Calls(), 1) << "raised only when it changes";
  // Index 2 is the second audio step, counted from zero.
  EXPECT_FALSE(records.at(2).toObject().value("out").toObject().value("changed").toBool());
  BOOL flag = 0;
  EXPECT_EQ(view8->get_IsDocumentPlayingAudio(&flag), com::S_OK);
  EXPECT_TRUE(flag);
  EXPECT_EQ(fullScreen->Calls(), 1);
  EXPECT_EQ(browser.webView->get_ContainsFullScreenElement(&flag), com::S_OK);
  EXPECT_TRUE(flag);
  EXPECT_EQ(close->Calls(), 1);
  EXPECT_EQ(frameCreated->Calls(), 1) << "only the new frame is made";
  // The 13 comes from the step's own error value; navigations without one end with 0.
  EXPECT_EQ(navigations.lines,
            (QStringList{QStringLiteral("FrameStarting https://example.test/frame"), QStringLiteral("FrameCompleted ok 0"),
                         QStringLiteral("FrameStarting https://example.test/gone"),
                         QStringLiteral("FrameCompleted failed 13"),
                         QStringLiteral("Starting https://example.test/next"), QStringLiteral("Completed ok 0")}))
      << navigations.lines.join(QLatin1Char('|')).toStdString();
  // The frame addresses leave the view's source alone; it follows the page navigation.
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return browser.webView->get_Source(aOut); }),
            QStringLiteral("https://example.test/next"));
  (void)browser.controller->Close();
}

// A page's own navigation that fails ends with the step's web error status (and the
// next step waits for that end); a frame navigation its handler cancels ends
// cancelled; a lost process ends the navigation in flight.
TEST_F(WebView2PageSteps, FailingCancelledAndInterruptedNavigationsEndWithTheirStatus) {
  QJsonObject failing = Step("page", "navigation_error", {{"uri", "https://example.test/down"}, {"error", 9}});
  // Holds back the frame step until the failure has ended; otherwise "FrameStarting" could come
  // before "Completed failed 9" and break the order compared below.
  failing.insert(QStringLiteral("wait"), 5000);
  UseScenario({failing,
               Step("page", "navigate_frame", {{"uri", "https://example.test/frame"}}),
               Step("page", "navigate", {{"uri", "https://example.test/next"}, {"user_initiated", true}}),
               Step("page", "process_failed", {{"kind", 1}})},
              {QJsonObject{{"url", "https://example.test/next"}, {"title", "Next"}}});
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  auto failed = com::MakeComObject<THandler<ICoreWebView2ProcessFailedEventHandler,
                                            ICoreWebView2ProcessFailedEventArgs>>(
      [](ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs* aArgs) {
        EXPECT_NE(aArgs, nullptr);
        return com::S_OK;
      });
  EventRegistrationToken token;
  ASSERT_EQ(browser.webView->add_ProcessFailed(failed.Get(), &token), com::S_OK);
  TNavigationLog navigations(*browser.webView.Get());
  // Has to be set before the steps start, as the frame handler reads it during the event.
  navigations.cancelFrames = true;
  Play(browser.webView);
  const QJsonArray records = WaitForRecords(4);
  // Does not stop the test on a timeout, so the list comparison below still prints which lines did
  // arrive.
  EXPECT_TRUE(win::RunUntil([&] { return failed->Calls() == 1 && navigations.lines.size() == 6; }, kPumpMs));
  EXPECT_TRUE(records.at(1).toObject().value("out").toObject().value("cancelled").toBool());
  // The outcome of a navigation sits under "later" in its step's record. Were it absent, the
  // object would be empty and success would read false all the same; the status check is what
  // catches that, since 0 is not 9.
  const QJsonObject ended = records.at(0).toObject().value("later").toArray().at(0).toObject();
  EXPECT_FALSE(ended.value("success").toBool());
  EXPECT_EQ(ended.value("web_error_status").toInt(), 9);
  // Status 14 appears twice for different reasons: the handler cancelled the frame, and the lost
  // process cut off the page navigation.
  EXPECT_EQ(navigations.lines,
            (QStringList{QStringLiteral("Starting https://example.test/down"), QStringLiteral("Completed failed 9"),
                         QStringLiteral("FrameStarting https://example.test/frame"),
                         QStringLiteral("FrameCompleted failed 14"),
                         QStringLiteral("Starting https://example.test/next by the user"),
                         QStringLiteral("Completed failed 14")}))
      << navigations.lines.join(QLatin1Char('|')).toStdString();
  // Neither page navigation succeeded, so the view still reports its blank start page.
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return browser.webView->get_Source(aOut); }), QStringLiteral("about:blank"));
  (void)browser.controller->Close();
}

}  // namespace
}  // namespace webview2test

namespace webview2test {
namespace {

// A step the view cannot take is recorded as not delivered and the steps go on; a file
// that is no scenario is refused; a view outside the scenario plays nothing.
TEST_F(WebView2PageSteps, UnusableStepsAreRecordedUndeliveredAndBadScenariosRefused) {
  // Called through the export itself so that the refusal can be read as a result code.
  const auto use = RuntimeExport<TQuillWebView2TestUseScenario>(kQuillWebView2TestUseScenarioName);
  const QString bad = fFolder.filePath(QStringLiteral("bad.json"));
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Well-formed JSON with an empty browser list, so the refusal is about content and not syntax.
  file.write("{\"browsers\": []}");
  // Writes out the buffered text before the runtime opens the file.
  file.close();
  EXPECT_EQ(use(Wide(bad)), com::E_INVALIDARG);
  EXPECT_EQ(use(Wide(fFolder.filePath(QStringLiteral("missing.json")))), com::E_INVALIDARG);

  // The usable step comes last, so its delivery proves that the three before it did not stop the
  // play.
  UseScenario({Step("page", "no_such_member"), Step("new_window", "requested"),
               Step("page", "navigation_error", {{"uri", "https://example.test/"}}),
               Step("page", "status_bar_text", {{"text", "still playing"}})});
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  // Creation order matters: the first view takes the declared browser, and this one falls outside
  // the scenario.
  TBrowser outside = Browser();
  ASSERT_TRUE(outside.webView);
  EXPECT_EQ(ScenarioBrowser(outside.webView), 2) << "a browser the scenario does not declare plays no steps";
  // Started ahead of the declared view, so steps played here would disturb the records checked
  // below.
  Play(outside.webView);
  Play(browser.webView);
  const QJsonArray records = WaitForRecords(4);
  // Stops the test on a wrong count, because the checks below index the records by step.
  ASSERT_EQ(records.size(), 4);
  EXPECT_FALSE(records.at(0).toObject().value("delivered").toBool()) << "no such member";
  EXPECT_FALSE(records.at(1).toObject().value("delivered").toBool()) << "a new window without an address";
  EXPECT_FALSE(records.at(2).toObject().value("delivered").toBool()) << "an error navigation without an error";
  EXPECT_TRUE(records.at(3).toObject().value("delivered").toBool());

  (void)browser.controller->Close();
  const auto play = RuntimeExport<TQuillWebView2TestPlaySteps>(kQuillWebView2TestPlayStepsName);
  // The test still holds its reference to the view, so the pointer stays valid after the
  // controller is closed.
  EXPECT_EQ(play(browser.webView.Get()), com::E_INVALIDARG) << "a closed view plays nothing";
  // A closed view reports 0, unlike the open but undeclared one, which reported 2.
  EXPECT_EQ(ScenarioBrowser(browser.webView), 0);
  (void)outside.controller->Close();
}

}  // namespace
}  // namespace webview2test
