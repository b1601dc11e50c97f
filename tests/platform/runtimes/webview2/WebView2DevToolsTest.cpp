/*
 * Drives the DevTools side of the scripted runtime through WebView2's own COM interfaces: protocol
 * methods the loaded page answers, methods a scenario step answers instead, and protocol events
 * raised on a receiver. The tests fix what will be served, with ServePages or UseScenario, before
 * they make the browser that uses it. DevTools() returns a TTextAnswer, an HRESULT together with
 * JSON text, and ObjectOf opens that text for field checks. Completions and events come from the
 * message loop, so a test that hands over its own handler pumps with win::RunUntil before it looks
 * at the result.
 */
#include "platform/runtimes/webview2/WebView2Answers.h"

#include <QJsonDocument>

namespace webview2test {
namespace {

using TDevToolsEventHandler = TViewEventHandler<ICoreWebView2DevToolsProtocolEventReceivedEventHandler,
                                                ICoreWebView2DevToolsProtocolEventReceivedEventArgs>;

// Adds nothing to its base; it gives these tests a suite name of their own, by which gtest groups
// and filters them.
class WebView2DevTools : public WebView2Answers {};

// Text that holds no JSON object, such as "null" or "[1]", gives an empty object. A field looked
// up in it then reads as 0 or an empty string, so a malformed answer shows up as a failed
// comparison and not as a crash.
[[nodiscard]] QJsonObject ObjectOf(const TTextAnswer& aAnswer) {
  return QJsonDocument::fromJson(aAnswer.json.toUtf8()).object();
}

TEST_F(WebView2DevTools, EachOfTheNineMethodsGetsThePagesAnswerAndAnUnknownOneAFailureCode) {
  ServePages({QJsonObject{{QStringLiteral("url"), QStringLiteral("https://example.test/one")},
                          {QStringLiteral("title"), QStringLiteral("One")}},
              QJsonObject{{QStringLiteral("url"), QStringLiteral("https://example.test/two")},
                          {QStringLiteral("title"), QStringLiteral("Two")}}});
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ICoreWebView2& view = *browser.webView;
  // The order of the two loads matters below: the second page must be the current one for the
  // snapshot and the document, and both must stand in the history.
  Load(view, [&] { return view.Navigate(Wide(QStringLiteral("https://example.test/one"))); });
  Load(view, [&] { return view.Navigate(Wide(QStringLiteral("https://example.test/two"))); });

  // The commands a binding sends with the parameters it builds: success and nothing else.
  const char* const commands[][2] = {
      {"Network.clearBrowserCache", "{}"},
      {"Storage.clearDataForOrigin", "{\"origin\": \"https://example.test\", \"storageTypes\": \"local_storage\"}"},
      {"Network.emulateNetworkConditions",
       "{\"offline\": true, \"latency\": 0, \"downloadThroughput\": 0, \"uploadThroughput\": 0}"},
      {"Security.setIgnoreCertificateErrors", "{\"ignore\": false}"},
      {"Input.dispatchKeyEvent", "{\"type\": \"char\", \"commands\": [\"selectAll\"]}"},
  };
  // Each row is a method and its parameters as JSON text. The answer is compared as text, so even
  // an extra blank or field in "{}" would fail the row.
  for (const auto& [method, parameters] : commands) {
    SCOPED_TRACE(method);
    const TTextAnswer answer = DevTools(view, QLatin1String(method), QLatin1String(parameters));
    EXPECT_EQ(answer.error, com::S_OK);
    EXPECT_EQ(answer.json, QStringLiteral("{}"));
  }

  // Clearing an origin answers as the engine's page does: what the engine leaves of
  // "all" or cannot clear is an error naming it, parameters it cannot read are refused.
  const struct {
    const char* parameters;
    HRESULT error;
    // The protocol's own error number, carried in the answer's JSON beside the HRESULT. Both
    // refusals with E_INVALIDARG have -32602 here, the clearings that were understood but not
    // carried out have -32000.
    int code;
    const char* message;
  } clearings[] = {
      {"{\"origin\": \"https://example.test\", \"storageTypes\": \"all\"}", com::E_FAIL, -32000,
       "Not cleared: shader_cache: the engine's shader cache is its whole profile's, not a site's; "
       "websql: the engine cannot list a site's WebSQL databases"},
      {"{\"origin\": \"https://example.test\", \"storageTypes\": \"appcache\"}", com::E_FAIL, -32000,
       "Not cleared: appcache: the engine has no application cache"},
      {"{\"origin\": \"*\", \"storageTypes\": \"all\"}", com::E_INVALIDARG, -32602, "Invalid origin"},
      {"{\"origin\": \"https://example.test\", \"storageTypes\": \"bogus\"}", com::E_INVALIDARG, -32602,
       "Unknown storage type 'bogus'"},
  };
  // A failed call still delivers JSON, so three things are compared: the HRESULT, the code and the
  // message. The first row shows how several leftovers share one message: a single "Not cleared: "
  // in front, then one reason for each storage type, joined by "; ".
  for (const auto& clearing : clearings) {
    SCOPED_TRACE(clearing.parameters);
    const TTextAnswer answer =
        DevTools(view, QStringLiteral("Storage.clearDataForOrigin"), QLatin1String(clearing.parameters));
    EXPECT_EQ(answer.error, clearing.error);
    EXPECT_EQ(ObjectOf(answer)[QLatin1String("code")].toInt(), clearing.code);
    EXPECT_EQ(ObjectOf(answer)[QLatin1String("message")].toString(), QLatin1String(clearing.message));
  }

  // The MHTML text sits in the field "data" of the answer. Only three pieces of it are looked for,
  // so its other headers and boundaries may change freely; the address and the title are the
  // second page's, which ties the snapshot to the current document.
  const TTextAnswer snapshot =
      DevTools(view, QStringLiteral("Page.captureSnapshot"), QStringLiteral("{\"format\": \"mhtml\"}"));
  EXPECT_EQ(snapshot.error, com::S_OK);
  const QString mhtml = ObjectOf(snapshot)[QLatin1String("data")].toString();
  EXPECT_TRUE(mhtml.contains(QLatin1String("MIME-Version: 1.0"))) << mhtml.toStdString();
  EXPECT_TRUE(mhtml.contains(QLatin1String("Snapshot-Content-Location: https://example.test/two")));
  EXPECT_TRUE(mhtml.contains(QLatin1String("<title>Two</title>")));

  const QJsonObject root =
      ObjectOf(DevTools(view, QStringLiteral("DOM.getDocument")))[QLatin1String("root")].toObject();
  // The test relies on the id being positive and on nothing else about its value, because it is
  // read from this answer and passed on in the next call.
  EXPECT_GT(root[QLatin1String("nodeId")].toInt(), 0);
  EXPECT_EQ(root[QLatin1String("documentURL")], QStringLiteral("https://example.test/two"));
  // The id goes into the parameters through %1: an id of 1 would send {"nodeId": 1}. The two calls
  // therefore have to agree on what the id names.
  const TTextAnswer outer =
      DevTools(view, QStringLiteral("DOM.getOuterHTML"),
               QStringLiteral("{\"nodeId\": %1}").arg(root[QLatin1String("nodeId")].toInt()));
  EXPECT_TRUE(ObjectOf(outer)[QLatin1String("outerHTML")].toString().startsWith(QLatin1String("<html>")));

  const QJsonObject history = ObjectOf(DevTools(view, QStringLiteral("Page.getNavigationHistory")));
  // The index counts from zero, so after two loads the current entry is 1, the last of two.
  EXPECT_EQ(history[QLatin1String("currentIndex")].toInt(), 1);
  const QJsonArray entries = history[QLatin1String("entries")].toArray();
  // Fatal on purpose: the lines below index entries 0 and 1.
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0][QLatin1String("url")], QStringLiteral("https://example.test/one"));
  EXPECT_EQ(entries[1][QLatin1String("title")], QStringLiteral("Two"));

  // An unknown method fails through the same path as a bad parameter, with E_INVALIDARG, and only
  // the JSON code tells them apart: -32601 here, -32602 for the parameters above.
  const TTextAnswer unknown = DevTools(view, QStringLiteral("Page.noSuchMethod"));
  EXPECT_EQ(unknown.error, com::E_INVALIDARG);
  EXPECT_EQ(ObjectOf(unknown)[QLatin1String("code")].toInt(), -32601);

  // Refused at once: no method, parameters that are no JSON object.
  EXPECT_EQ(view.CallDevToolsProtocolMethod(Wide(QString()), Wide(QStringLiteral("{}")), nullptr), com::E_INVALIDARG);
  // "[1]" is valid JSON but an array. The refusal is the call's own return value, so no completion
  // handler is needed to learn of it.
  EXPECT_EQ(view.CallDevToolsProtocolMethod(Wide(QStringLiteral("DOM.getDocument")), Wide(QStringLiteral("[1]")),
                                            nullptr),
            com::E_INVALIDARG);

  // The windows a binding opens are no more than calls in the log.
  EXPECT_EQ(view.OpenDevToolsWindow(), com::S_OK);
  // This method belongs to a later version of the view's interface, so the view is asked for that
  // version first.
  EXPECT_EQ(As<ICoreWebView2_6>(browser.webView)->OpenTaskManagerWindow(), com::S_OK);
  QStringList opened;
  // The log is filtered by the prefix "Open" and its order is kept. Comparing the whole list shows
  // that each window was logged once, in the order of the calls, and that no other member with
  // that prefix was.
  for (const QJsonValue& call : CallLog())
    if (call[QLatin1String("member")].toString().startsWith(QLatin1String("Open")))
      opened << call[QLatin1String("member")].toString();
  EXPECT_EQ(opened, (QStringList{QStringLiteral("OpenDevToolsWindow"), QStringLiteral("OpenTaskManagerWindow")}));
}

TEST_F(WebView2DevTools, ACannedAnswerTakesThePagesPlaceAlsoForASession) {
  // Two answers, each chosen by method name. An HRESULT with its top bit set is written as the
  // positive number 2147500037, since JSON numbers are doubles; the check below casts the same 32
  // bits back to the signed type.
  UseScenario({AnswerStep("first", "devtools", "call_method",
                          {{QStringLiteral("method"), QStringLiteral("DOM.getDocument")}},
                         QJsonObject{{QStringLiteral("root"), QJsonObject{{QStringLiteral("nodeId"), 7}}}}),
              AnswerStep("first", "devtools", "call_method",
                         {{QStringLiteral("method"), QStringLiteral("Network.clearBrowserCache")},
                          {QStringLiteral("error"), static_cast<double>(0x80004005u)}})});
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  // Only the script can have supplied node id 7. The comparison is on compact JSON text, without
  // blanks.
  EXPECT_EQ(DevTools(*browser.webView, QStringLiteral("DOM.getDocument")).json,
            QStringLiteral("{\"root\":{\"nodeId\":7}}"));
  const TTextAnswer failed = DevTools(*browser.webView, QStringLiteral("Network.clearBrowserCache"));
  EXPECT_EQ(failed.error, static_cast<HRESULT>(0x80004005u));
  // A scripted error comes with the JSON text "null", unlike the page's failures in the test
  // above, which carry a code and a message.
  EXPECT_EQ(failed.json, QStringLiteral("null"));

  auto view11 = As<ICoreWebView2_11>(browser.webView);
  ASSERT_TRUE(view11);
  using TDevToolsCompleted = TTestHandler<ICoreWebView2CallDevToolsProtocolMethodCompletedHandler, HRESULT, LPCWSTR>;
  QString json;
  // The text is copied inside the call, because the pointer is only lent to the handler for its
  // duration.
  auto handler = com::MakeComObject<TDevToolsCompleted>([&](HRESULT, LPCWSTR aJson) {
    json = TextOf(aJson);
    return com::S_OK;
  });
  // The scenario names no session, yet its answer for DOM.getDocument serves this call as well,
  // and for the second time.
  EXPECT_EQ(view11->CallDevToolsProtocolMethodForSession(Wide(QStringLiteral("session-1")),
                                                         Wide(QStringLiteral("DOM.getDocument")),
                                                         Wide(QStringLiteral("{}")), handler.Get()),
            com::S_OK);
  // S_OK above says only that the call was accepted; the JSON arrives with the completion, which
  // needs the loop to run.
  EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() == 1; }, kPumpMs));
  EXPECT_EQ(json, QStringLiteral("{\"root\":{\"nodeId\":7}}"));
}

TEST_F(WebView2DevTools, ASubscribedEventArrivesOnTheReceiverOfItsNameOnceSubscribed) {
  const auto event = [](const char* aName) {
    return AnswerStep("first", "devtools", "event", {{QStringLiteral("event"), QLatin1String(aName)}});
  };
  // Two events of the subscribed name and one of a name nobody here listens to. That the count
  // below stays at two shows the third reaches neither handler.
  UseScenario({event("Network.loadingFinished"), event("Network.loadingFinished"), event("Page.frameNavigated")});
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  // A receiver stands for one event name, so the name is chosen here and the later subscription
  // needs none.
  const auto receiverOf = [&](const char* aName) {
    com::TComPtr<ICoreWebView2DevToolsProtocolEventReceiver> receiver;
    EXPECT_EQ(browser.webView->GetDevToolsProtocolEventReceiver(Wide(QLatin1String(aName)), receiver.Put()), com::S_OK);
    return receiver;
  };
  QStringList seen;
  // Each handler notes the name it was made for, so seen tells which subscription fired.
  // QLatin1String keeps the pointer and not the characters, so aName must outlive the handler, as
  // the literals passed below do.
  const auto noting = [&](const char* aName) {
    return com::MakeComObject<TDevToolsEventHandler>(
        [&seen, &browser, name = QLatin1String(aName)](ICoreWebView2* aSender,
                                                      ICoreWebView2DevToolsProtocolEventReceivedEventArgs* aArgs) {
          EXPECT_EQ(aSender, browser.webView.Get());
          EXPECT_NE(aArgs, nullptr);
          seen.append(name);
          return com::S_OK;
        });
  };
  auto finished = receiverOf("Network.loadingFinished");
  auto other = receiverOf("Network.requestWillBeSent");
  auto finishedHandler = noting("Network.loadingFinished");
  auto otherHandler = noting("Network.requestWillBeSent");
  EventRegistrationToken token;
  // The receiver that must stay silent is subscribed first, so its handler is already in place
  // when the events of the other name are raised. One token serves for all subscriptions because
  // none is removed.
  ASSERT_EQ(other->add_DevToolsProtocolEventReceived(otherHandler.Get(), &token), com::S_OK);
  ASSERT_EQ(finished->add_DevToolsProtocolEventReceived(finishedHandler.Get(), &token), com::S_OK);
  // Looked at before the loop runs: an event raised straight from the subscribing call would
  // already be in the list.
  EXPECT_TRUE(seen.isEmpty()) << "raised inside the call";
  EXPECT_TRUE(win::RunUntil([&] { return seen.size() == 2; }, kPumpMs));
  // A second subscription raises nothing again; the unsubscribed event never comes.
  auto again = noting("Network.loadingFinished");
  ASSERT_EQ(finished->add_DevToolsProtocolEventReceived(again.Get(), &token), com::S_OK);
  (void)win::ProcessMessages();
  // The third handler would note the same name, so a replay to it would make this list longer than
  // two.
  EXPECT_EQ(seen, QStringList({QStringLiteral("Network.loadingFinished"), QStringLiteral("Network.loadingFinished")}));
  EXPECT_EQ(finishedHandler->Calls(), 2);
  EXPECT_EQ(otherHandler->Calls(), 0);
}

}  // namespace
}  // namespace webview2test
