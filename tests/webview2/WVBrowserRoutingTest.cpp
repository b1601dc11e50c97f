// The completions of scripts and DevTools calls reach the event their execution id
// names, through the scripted runtime; and a component freed while its calls are
// still out is never called back.
#include "webview2/WVBrowserFixture.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/WebView2TestExports.h"
#include "platform/win/Messages.h"
#include "webview2/uWVCoreWebView2CookieManager.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace webview2test {
namespace {

// Joins the values with a comma and a space: Line("OnX", {"a", "b"}) gives "OnX(a, b)".
QString Line(const char* aEvent, const QStringList& aValues) {
  return QLatin1String(aEvent) + u'(' + aValues.join(QStringLiteral(", ")) + u')';
}
// Eight lower-case hex digits, padded with zeros: S_OK is 00000000. The cast to unsigned keeps a
// failure code, which is negative, from being written with a minus sign.
QString Code(webview2::HRESULT aCode) {
  return QStringLiteral("%1").arg(static_cast<std::uint32_t>(aCode), 8, 16, QLatin1Char('0'));
}
QString Flag(bool aValue) { return aValue ? QStringLiteral("true") : QStringLiteral("false"); }

// A scenario step that answers one script, recognised by its text, with aAnswer; the runtime hands
// the answer back as JSON, so a string arrives in quotes.
QJsonObject ScriptAnswer(const QString& aScript, const QJsonValue& aAnswer) {
  QJsonObject step = Step("script", "execute_script", {{QStringLiteral("script"), aScript}});
  step.insert(QStringLiteral("answer"), aAnswer);
  return step;
}

class WVBrowserRouting : public WVBrowserFixture {
 protected:
  // Every completion event the component raises, heard as one line.
  void HearCompletions(TWVBrowser& aBrowser) {
    // Four makers, one for each event signature. The handlers they return run long after the maker
    // has returned, so they hold the event name by value; it is a literal and stays valid.
    const auto text = [this](const char* aEvent) {
      return [this, aEvent](TWVBrowserBase&, webview2::HRESULT aCode, const wvstring& aJson) {
        fHeard.events << Line(aEvent, {Code(aCode), aJson});
      };
    };
    // For events that deliver a success flag and text already decoded, in contrast to the code and
    // raw JSON above.
    const auto decoded = [this](const char* aEvent) {
      return [this, aEvent](TWVBrowserBase&, bool aResult, const wvstring& aText) {
        fHeard.events << Line(aEvent, {Flag(aResult), aText});
      };
    };
    const auto result = [this](const char* aEvent) {
      return [this, aEvent](TWVBrowserBase&, bool aResult) { fHeard.events << Line(aEvent, {Flag(aResult)}); };
    };
    // The general events also report the execution id, which is how an owner tells its own calls
    // apart.
    const auto general = [this](const char* aEvent) {
      return [this, aEvent](TWVBrowserBase&, webview2::HRESULT aCode, const wvstring& aJson, std::int32_t aID) {
        fHeard.events << Line(aEvent, {Code(aCode), aJson, QString::number(aID)});
      };
    };
    // Every event is assigned, so a completion routed to the wrong one is heard under that name
    // and fails the comparison.
    aBrowser.OnPrintCompleted = text("OnPrintCompleted");
    aBrowser.OnRefreshIgnoreCacheCompleted = text("OnRefreshIgnoreCacheCompleted");
    aBrowser.OnRetrieveHTMLCompleted = decoded("OnRetrieveHTMLCompleted");
    aBrowser.OnRetrieveTextCompleted = decoded("OnRetrieveTextCompleted");
    aBrowser.OnRetrieveMHTMLCompleted = decoded("OnRetrieveMHTMLCompleted");
    aBrowser.OnClearCacheCompleted = result("OnClearCacheCompleted");
    aBrowser.OnClearDataForOriginCompleted = result("OnClearDataForOriginCompleted");
    aBrowser.OnOfflineCompleted = result("OnOfflineCompleted");
    aBrowser.OnIgnoreCertificateErrorsCompleted = result("OnIgnoreCertificateErrorsCompleted");
    aBrowser.OnSimulateKeyEventCompleted = result("OnSimulateKeyEventCompleted");
    aBrowser.OnExecuteScriptCompleted = general("OnExecuteScriptCompleted");
    aBrowser.OnCallDevToolsProtocolMethodCompleted = general("OnCallDevToolsProtocolMethodCompleted");
  }

  // The one event the completion of a call started by aStart raised.
  [[nodiscard]] QStringList HeardAfter(const std::function<bool()>& aStart) {
    // Lines of the previous call are dropped first, since the wait below ends at the first line it
    // finds.
    fHeard.events.clear();
    EXPECT_TRUE(aStart());
    // The completion has to come from the loop; a line present already would mean the owner was
    // called before its own call had returned.
    EXPECT_TRUE(fHeard.events.isEmpty()) << "answered inside the call";
    // After the first event the loop is run once more, so a second event raised for the same call
    // would also be in the returned list.
    EXPECT_TRUE(win::RunUntil([&] { return !fHeard.events.isEmpty(); }, kPumpMs));
    (void)win::ProcessMessages();
    return fHeard.events;
  }

  // Names of the callbacks the runtime has invoked since they were last forgotten, for telling a
  // late answer that arrived unheard from one that never came.
  [[nodiscard]] static QStringList CallbacksFired() {
    const auto fired =
        RuntimeExport<webview2::TQuillWebView2TestCallbacksFired>(webview2::kQuillWebView2TestCallbacksFiredName);
    // Without the export, or when it fails, the list is empty, so a wait for a name times out and
    // the test fails in the normal way.
    if (fired == nullptr) return {};
    webview2::LPWSTR json = nullptr;
    if (com::Failed(fired(&json))) return {};
    QStringList names;
    // The runtime hands over a JSON array in task memory, and TakeTaskMemText takes charge of that
    // memory while turning it into text.
    for (const auto& name : QJsonDocument::fromJson(com::TakeTaskMemText(json).toUtf8()).array())
      names << name.toString();
    return names;
  }
  static void ForgetCallbacksFired() {
    if (const auto forget = RuntimeExport<webview2::TQuillWebView2TestForgetCallbacksFired>(
            webview2::kQuillWebView2TestForgetCallbacksFiredName))
      forget();
  }
};

TEST_F(WVBrowserRouting, ScriptCompletionsReachTheEventTheirExecutionIdNames) {
  // Ids 10000 to 10003 have events of their own. 9999 and 10004 lie just outside that range on
  // either side and, like 7, reach the general event with their id. The print and refresh events
  // pass on the raw JSON with its quotes, while the HTML and text events pass the decoded string.
  struct TCase {
    std::int32_t id;
    QString heard;
  } const cases[] = {
      {10000, Line("OnPrintCompleted", {Code(0), QStringLiteral("\"r10000\"")})},
      {10001, Line("OnRetrieveHTMLCompleted", {Flag(true), QStringLiteral("r10001")})},
      {10002, Line("OnRetrieveTextCompleted", {Flag(true), QStringLiteral("r10002")})},
      {10003, Line("OnRefreshIgnoreCacheCompleted", {Code(0), QStringLiteral("\"r10003\"")})},
      {10004, Line("OnExecuteScriptCompleted", {Code(0), QStringLiteral("\"r10004\""), QStringLiteral("10004")})},
      {9999, Line("OnExecuteScriptCompleted", {Code(0), QStringLiteral("\"r9999\""), QStringLiteral("9999")})},
      {7, Line("OnExecuteScriptCompleted", {Code(0), QStringLiteral("\"r7\""), QStringLiteral("7")})},
  };
  // Each case has its own script text and its own answer, so an answer delivered for the wrong
  // call would show in the line heard.
  QJsonArray steps;
  for (const TCase& c : cases)
    steps << ScriptAnswer(QStringLiteral("owner(%1)").arg(c.id), QStringLiteral("r%1").arg(c.id));
  // The scenario is in place before the browser is created, so the runtime knows the answers when
  // the scripts run.
  UseScenario(steps);
  CreateBrowser();
  HearCompletions(*fBrowser);
  // An owner's own script with a reserved id gets the built-in event.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.id);
    // Calls the core view directly, because the id must be chosen here. The component is still
    // passed as the receiver of events, together with its list of outstanding completions, so the
    // answer takes the usual route.
    EXPECT_EQ(HeardAfter([&] {
                return fBrowser->CoreWebView2()->ExecuteScript(QStringLiteral("owner(%1)").arg(c.id), c.id,
                                                               fBrowser.get(), &fBrowser->OutstandingCompletions());
              }),
              QStringList(c.heard));
  }
}

TEST_F(WVBrowserRouting, DevToolsCompletionsReachTheEventTheirExecutionIdNamesWithSuccessAsBit31Clear) {
  ServePages({QJsonObject{{QStringLiteral("url"), QStringLiteral("https://example.test/")},
                          {QStringLiteral("title"), QStringLiteral("Example")}}});
  CreateBrowser();
  HearCompletions(*fBrowser);
  ASSERT_TRUE(fBrowser->CoreWebView2()->Navigate(QStringLiteral("https://example.test/")));
  // The DevTools calls need a loaded page, and the title turning into the served one shows that
  // the navigation has arrived.
  ASSERT_TRUE(win::RunUntil([&] { return fBrowser->CoreWebView2()->DocumentTitle() == u"Example"; }, kPumpMs));

  // DevTools ids are numbered apart from script ids: 10001 means the cache here but the HTML in
  // the script test. The last two cases reuse ids with a method the runtime refuses, to show that
  // the id alone picks the event and the code only sets its flag.
  struct TCase {
    std::int32_t id;
    const char* method;
    const char* event;
    bool result;
  } const cases[] = {
      {10001, "Network.clearBrowserCache", "OnClearCacheCompleted", true},
      {10002, "Storage.clearDataForOrigin", "OnClearDataForOriginCompleted", true},
      {10003, "Network.emulateNetworkConditions", "OnOfflineCompleted", true},
      {10004, "Security.setIgnoreCertificateErrors", "OnIgnoreCertificateErrorsCompleted", true},
      {10005, "Input.dispatchKeyEvent", "OnSimulateKeyEventCompleted", true},
      // The runtime refuses a method it does not know: bit 31 set.
      {10001, "Unknown.method", "OnClearCacheCompleted", false},
      {10005, "Unknown.method", "OnSimulateKeyEventCompleted", false},
  };
  const auto call = [&](const char* aMethod, std::int32_t aID) {
    // The method and id are parameters of the outer lambda, which has returned by the time this
    // one runs, so they are copied; only longer-lived things are held by reference.
    return [&, aMethod, aID] {
      // An origin to clear is the one method that needs its parameters to succeed.
      const QString parameters =
          QLatin1String(aMethod) == QLatin1String("Storage.clearDataForOrigin")
              ? QStringLiteral(R"({"origin": "https://example.test", "storageTypes": "cookies"})")
              : QStringLiteral("{}");
      return fBrowser->CoreWebView2()->CallDevToolsProtocolMethod(QLatin1String(aMethod), parameters, aID,
                                                                  fBrowser.get(), &fBrowser->OutstandingCompletions());
    };
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.method);
    EXPECT_EQ(HeardAfter(call(c.method, c.id)), QStringList(Line(c.event, {Flag(c.result)})));
  }
  // The snapshot's text is not fixed, so only the event, its success flag and the header of the
  // MHTML format are checked.
  const QStringList snapshot = HeardAfter(call("Page.captureSnapshot", 10000));
  ASSERT_EQ(snapshot.size(), 1);
  EXPECT_TRUE(snapshot.first().startsWith(QStringLiteral("OnRetrieveMHTMLCompleted(true, "))) << snapshot.first().toStdString();
  EXPECT_TRUE(snapshot.first().contains(QStringLiteral("MIME-Version: 1.0")));
  // On failure the event still comes, with false and an empty text, so the line heard is
  // "OnRetrieveMHTMLCompleted(false, )".
  EXPECT_EQ(HeardAfter(call("Unknown.method", 10000)), QStringList(Line("OnRetrieveMHTMLCompleted", {Flag(false), {}})));

  // 10006 is the first id after the last one with its own event, and 42 is an ordinary one; both
  // reach the general event.
  for (const std::int32_t id : {10006, 42}) {
    const QStringList general = HeardAfter(call("Network.clearBrowserCache", id));
    EXPECT_EQ(general, QStringList(Line("OnCallDevToolsProtocolMethodCompleted",
                                        {Code(0), QStringLiteral("{}"), QString::number(id)})));
  }
}

// A component freed with its calls still out: every delegate it handed out is cut
// off, the runtime's late answer of the cookie read reaches nobody, and neither do
// the answers a closing view drops, should a runtime still deliver them (under the
// address sanitizer, a touch of the freed component would end the run).
TEST_F(WVBrowserRouting, CompletionsArrivingAfterTheComponentWentCallNothing) {
  CreateBrowser();
  TWVBrowser& browser = *fBrowser;
  // One counter for all five kinds of completion; it is a local of the test, so a handler that did
  // run late could still count here.
  int raised = 0;
  browser.OnExecuteScriptCompleted = [&](TWVBrowserBase&, webview2::HRESULT, const wvstring&, std::int32_t) { ++raised; };
  browser.OnCallDevToolsProtocolMethodCompleted = [&](TWVBrowserBase&, webview2::HRESULT, const wvstring&,
                                                      std::int32_t) { ++raised; };
  browser.OnGetCookiesCompleted = [&](TWVBrowserBase&, webview2::HRESULT, webview2::ICoreWebView2CookieList*) {
    ++raised;
  };
  browser.OnPrintToPdfCompleted = [&](TWVBrowserBase&, webview2::HRESULT, bool) { ++raised; };
  browser.OnTrySuspendCompleted = [&](TWVBrowserBase&, webview2::HRESULT, bool) { ++raised; };
  TCoreWebView2& view = *browser.CoreWebView2();
  TWVDelegateList& outstanding = browser.OutstandingCompletions();
  // The delegates report to the component through this interface. The pointer dangles once the
  // component is freed, which is why the delegates have to be cut off from it.
  IWVBrowserEvents* const events = &browser;

  // Made here as the component's operations make them, so that the test can answer
  // them once more itself.
  const auto script = com::MakeComObject<TCoreWebView2ExecuteScriptCompletedHandler>(events, 7);
  // Goes through the runtime's own interface with a delegate made here, since the test must keep
  // hold of that delegate after the component is gone.
  ASSERT_EQ(view.BaseIntf()->ExecuteScript(Wide(QStringLiteral("1 + 1")), script.Get()), com::S_OK);
  // Registers the delegate with the component, as its own operations do. This list is what lets
  // the component cut off its delegates when it is freed; an unregistered one would keep the old
  // pointer.
  outstanding.Add(*script.Get());
  const auto devTools = com::MakeComObject<TCoreWebView2CallDevToolsProtocolMethodCompletedHandler>(events, 42);
  ASSERT_EQ(view.BaseIntf()->CallDevToolsProtocolMethod(Wide(QStringLiteral("Network.clearBrowserCache")),
                                                        Wide(QStringLiteral("{}")), devTools.Get()),
            com::S_OK);
  outstanding.Add(*devTools.Get());
  TCoreWebView2CookieManager cookies(view.CookieManager().Get());
  const auto cookiesRead = com::MakeComObject<TCoreWebView2GetCookiesCompletedHandler>(events);
  ASSERT_TRUE(cookies.GetCookies(QStringLiteral("https://example.test/"), cookiesRead.Get()));
  outstanding.Add(*cookiesRead.Get());
  const auto printed = com::MakeComObject<TCoreWebView2PrintToPdfCompletedHandler>(events);
  // Printing needs the settings object, which is used without a further check in the next call.
  ASSERT_NE(browser.CoreWebView2PrintSettings(), nullptr);
  ASSERT_TRUE(view.PrintToPdf(fData.filePath(QStringLiteral("page.pdf")),
                              browser.CoreWebView2PrintSettings()->BaseIntf(), printed.Get()));
  outstanding.Add(*printed.Get());
  // WebView2 suspends only a view that is not visible, so the browser is hidden before the
  // attempt.
  browser.SetIsVisible(false);
  const auto suspended = com::MakeComObject<TCoreWebView2TrySuspendCompletedHandler>(events);
  ASSERT_TRUE(view.TrySuspend(suspended.Get()));
  outstanding.Add(*suspended.Get());
  // The loop has not run since the first of these calls, so none has been answered and all five
  // are still listed.
  EXPECT_EQ(outstanding.Outstanding(), 5);
  // Forgotten just before the component goes, so that a name found later belongs to an answer that
  // came after it was freed.
  ForgetCallbacksFired();

  // From here browser, view, outstanding and events refer to freed objects and must not be used.
  // The delegates live on through the pointers held here, and so does the cookie manager's
  // wrapper.
  fBrowser.reset();
  for (const TWVDelegate* delegate :
       {static_cast<TWVDelegate*>(script.Get()), static_cast<TWVDelegate*>(devTools.Get()),
        static_cast<TWVDelegate*>(cookiesRead.Get()), static_cast<TWVDelegate*>(printed.Get()),
        static_cast<TWVDelegate*>(suspended.Get())})
    EXPECT_FALSE(delegate->Attached());
  // The cookie manager outlives the view and answers later, from the loop.
  EXPECT_TRUE(win::RunUntil(
      [&] { return CallbacksFired().contains(QStringLiteral("ICoreWebView2GetCookiesCompletedHandler.Invoke")); },
      kPumpMs))
      << CallbacksFired().join(u'\n').toStdString();
  (void)win::ProcessMessages();
  // A delegate that has been cut off returns E_FAIL without calling anyone. These four are invoked
  // by hand because the closing view drops their answers; the cookie read was answered by the
  // runtime itself.
  EXPECT_EQ(script->Invoke(com::S_OK, Wide(QStringLiteral("2"))), com::E_FAIL);
  EXPECT_EQ(devTools->Invoke(com::S_OK, Wide(QStringLiteral("{}"))), com::E_FAIL);
  EXPECT_EQ(printed->Invoke(com::S_OK, 1), com::E_FAIL);
  EXPECT_EQ(suspended->Invoke(com::S_OK, 1), com::E_FAIL);
  // Covers both the runtime's late cookie answer and the four calls made by hand: none of them
  // reached a handler.
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace webview2test
