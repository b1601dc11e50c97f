// A page's request for a new window, raised by a scenario step: it is held until every
// deferral the owner took is complete, the view the owner hands in is reported and
// then shows the address asked for.
#include "platform/runtimes/webview2/WebView2Scenarios.h"

#include "platform/win/Messages.h"

#include <QJsonArray>

namespace webview2test {
namespace {

using TNewWindowHandler =
    TViewEventHandler<ICoreWebView2NewWindowRequestedEventHandler, ICoreWebView2NewWindowRequestedEventArgs>;

class WebView2NewWindowSteps : public WebView2Scenarios {};

// Follows one request from being raised, through a handler that takes two deferrals, to the answer
// after the second is completed. At each stage the scenario's records are checked for what must
// not have happened yet.
TEST_F(WebView2NewWindowSteps, ARequestWaitsForBothDeferralsAndReportsTheViewHandedIn) {
  const QString popup = QStringLiteral("https://example.test/popup");
  QJsonObject request = Step("new_window", "requested",
                             {{"uri", popup},
                              {"name", "help"},
                              {"user_initiated", true},
                              {"features", QJsonObject{{"left", 10}, {"top", 20}, {"width", 640}, {"height", 480},
                                                       {"toolbar", false}}}});
  request.insert(QStringLiteral("wait"), 5000);
  // The status bar step is there to show the holding back: its record may not appear until the
  // window request before it has been answered.
  UseScenario({request, Step("page", "status_bar_text", {{"text", "after the window"}})},
              {QJsonObject{{"url", popup}, {"title", "Help"}}}, 2);
  TBrowser first = Browser();
  ASSERT_TRUE(first.webView);
  EXPECT_EQ(ScenarioBrowser(first.webView), 1);

  // Declared outside the handler, because the owner answers long after the handler has returned.
  com::TComPtr<ICoreWebView2NewWindowRequestedEventArgs> held;
  com::TComPtr<ICoreWebView2Deferral> deferrals[2];
  auto handler = com::MakeComObject<TNewWindowHandler>(
      [&](ICoreWebView2* aSender, ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
        EXPECT_EQ(aSender, first.webView.Get());
        // The arguments are normally used only during the event. This reference keeps them usable
        // for put_NewWindow and put_Handled later.
        held = com::TComPtr<ICoreWebView2NewWindowRequestedEventArgs>::Retain(aArgs);
        EXPECT_EQ(Text([&](LPWSTR* aOut) { return aArgs->get_Uri(aOut); }), popup);
        BOOL flag = 0;
        EXPECT_EQ(aArgs->get_IsUserInitiated(&flag), com::S_OK);
        EXPECT_TRUE(flag);
        auto second = held.As<ICoreWebView2NewWindowRequestedEventArgs2>();
        EXPECT_TRUE(second);
        if (second) {
          EXPECT_EQ(Text([&](LPWSTR* aOut) { return second->get_Name(aOut); }), QStringLiteral("help"));
        }
        com::TComPtr<ICoreWebView2WindowFeatures> features;
        EXPECT_EQ(aArgs->get_WindowFeatures(features.Put()), com::S_OK);
        std::uint32_t left = 0, width = 0;
        EXPECT_EQ(features->get_Left(&left), com::S_OK);
        EXPECT_EQ(features->get_Width(&width), com::S_OK);
        EXPECT_EQ(left, 10u);
        EXPECT_EQ(width, 640u);
        EXPECT_EQ(features->get_ShouldDisplayToolbar(&flag), com::S_OK);
        EXPECT_FALSE(flag);
        // The request said nothing about a menu bar, and the answer is then to show it. The flag
        // was left false by the toolbar, so a true here must come from this getter.
        EXPECT_EQ(features->get_ShouldDisplayMenuBar(&flag), com::S_OK);
        EXPECT_TRUE(flag);
        // Each call gives a deferral of its own, and the request stays open until both are
        // complete.
        EXPECT_EQ(aArgs->GetDeferral(deferrals[0].Put()), com::S_OK);
        EXPECT_EQ(aArgs->GetDeferral(deferrals[1].Put()), com::S_OK);
        return com::S_OK;
      });
  EventRegistrationToken token;
  ASSERT_EQ(first.webView->add_NewWindowRequested(handler.Get(), &token), com::S_OK);
  Play(first.webView);
  EXPECT_EQ(handler->Calls(), 0) << "raised inside the call";
  ASSERT_TRUE(win::RunUntil([&] { return handler->Calls() == 1; }, kPumpMs));

  // One record means that the request was delivered but the step after it was not played. Its two
  // open deferrals are the ones the handler took.
  QJsonArray records = WaitForRecords(1);
  EXPECT_TRUE(records.at(0).toObject().value("delivered").toBool());
  EXPECT_EQ(records.at(0).toObject().value("out").toObject().value("open_deferrals").toInt(), 2);

  // One deferral complete: the request is still held, and so is the next step.
  ASSERT_EQ(deferrals[0]->Complete(), com::S_OK);
  // A deferral counts once. Completing the same one again is refused, so it cannot stand in for
  // the other, and one deferral stays open.
  EXPECT_EQ(deferrals[0]->Complete(), com::kInvalidState);
  (void)win::ProcessMessages();
  // Messages were pumped just before, so an answer or a next step that was wrongly let go would
  // have shown up by now.
  records = Record();
  ASSERT_EQ(records.size(), 1);
  EXPECT_TRUE(records.at(0).toObject().value("later").toArray().isEmpty());

  TBrowser second = Browser();
  ASSERT_TRUE(second.webView);
  EXPECT_EQ(ScenarioBrowser(second.webView), 2);
  // The view and the handled flag have to be set before the last Complete, because that call ends
  // the time in which the owner can answer.
  ASSERT_EQ(held->put_NewWindow(second.webView.Get()), com::S_OK);
  ASSERT_EQ(held->put_Handled(1), com::S_OK);
  ASSERT_EQ(deferrals[1]->Complete(), com::S_OK);
  EXPECT_TRUE(Record().at(0).toObject().value("later").toArray().isEmpty()) << "answered inside Complete";

  records = WaitForRecords(2);
  // The answer is added to the request's own record, under later, and does not make a new record.
  const QJsonObject answer = records.at(0).toObject().value("later").toArray().at(0).toObject();
  EXPECT_EQ(answer.value("call").toString(), QStringLiteral("answered"));
  EXPECT_TRUE(answer.value("handled").toBool());
  // The view is reported by its browser's number in the scenario, the same 2 that ScenarioBrowser
  // gave above.
  EXPECT_EQ(answer.value("new_window").toInt(), 2);
  EXPECT_FALSE(answer.value("runtime_window").toBool());
  EXPECT_FALSE(records.at(0).toObject().value("unanswered").toBool());
  EXPECT_EQ(records.at(1).toObject().value("member").toString(), QStringLiteral("status_bar_text"));

  // The view handed in goes to the address the page asked for.
  EXPECT_TRUE(win::RunUntil(
      [&] { return Text([&](LPWSTR* aOut) { return second.webView->get_Source(aOut); }) == popup; }, kPumpMs));
  EXPECT_EQ(CallsTo(QStringLiteral("GetDeferral")).size(), 2);
  // Complete was called three times, twice on the first deferral and once on the second. The
  // refused repeat is not in the log, which leaves 2.
  EXPECT_EQ(CallsTo(QStringLiteral("Complete")).size(), 2) << "each completion is logged";
  const QJsonArray given = CallsTo(QStringLiteral("put_NewWindow"));
  ASSERT_EQ(given.size(), 1);
  EXPECT_TRUE(given.at(0).toObject().value("arguments").toObject().value("given").toBool());
  EXPECT_EQ(CallsTo(QStringLiteral("put_Handled")).size(), 1);
  held.Reset();
  deferrals[0].Reset();
  deferrals[1].Reset();
  (void)first.controller->Close();
  (void)second.controller->Close();
}

// Without a deferral the answer is final when the handlers return; a request nobody
// takes is left to the runtime's own window.
TEST_F(WebView2NewWindowSteps, AnAnswerWithoutDeferralIsFinalAtOnceAndAnUntakenRequestIsTheRuntimes) {
  // Both requests go to the same handler, which tells them apart by the end of their address and
  // takes only the first.
  UseScenario({Step("new_window", "requested", {{"uri", "https://example.test/a"}}),
               Step("new_window", "requested", {{"uri", "https://example.test/b"}})});
  TBrowser first = Browser();
  ASSERT_TRUE(first.webView);
  auto handler = com::MakeComObject<TNewWindowHandler>(
      [&](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
        const QString uri = Text([&](LPWSTR* aOut) { return aArgs->get_Uri(aOut); });
        if (uri.endsWith(QLatin1String("/a"))) {
          EXPECT_EQ(aArgs->put_Handled(1), com::S_OK);
        }
        return com::S_OK;
      });
  EventRegistrationToken token;
  ASSERT_EQ(first.webView->add_NewWindowRequested(handler.Get(), &token), com::S_OK);
  Play(first.webView);
  const QJsonArray records = WaitForRecords(2, true);
  ASSERT_EQ(records.size(), 2);
  const QJsonObject handled = records.at(0).toObject().value("later").toArray().at(0).toObject();
  EXPECT_TRUE(handled.value("handled").toBool());
  // Handled without a view: 0 says that none was handed in, and the runtime opens no window of its
  // own either. The page's request simply comes to nothing.
  EXPECT_EQ(handled.value("new_window").toInt(), 0);
  EXPECT_FALSE(handled.value("runtime_window").toBool());
  const QJsonObject untaken = records.at(1).toObject().value("later").toArray().at(0).toObject();
  EXPECT_FALSE(untaken.value("handled").toBool());
  EXPECT_TRUE(untaken.value("runtime_window").toBool());
  (void)first.controller->Close();
}

}  // namespace
}  // namespace webview2test
