// The DevTools members of a browser host: a second browser with its own client, and
// the agent answering method calls and raw messages with the scenario's canned
// results, then its events, to the observers registered, for as long as their
// registration lives.
#include <gtest/gtest.h>

#include <memory>

#include "c/CefBrowserClient.h"
#include "CefRuntimeTestApp.h"
#include "CefStoreTestObjects.h"
#include "CefTestStrings.h"
#include "support/CefLedgerFixture.h"

namespace {

const char* const CStores = QUILL_SCENARIO_DIR "/stores.json";

using TClient = std::unique_ptr<quill_test_client_t, decltype(&quill_test_client_free)>;

class CefDevTools : public TCefLedgerFixture {
 protected:
  TTestApp FApp;
};

// Opens a browser for the client (in the context, whose reference it takes over); its
// host (one reference), or null.
cef_browser_host_t* OpenBrowser(const TClient& aClient, cef_request_context_t* aContext = nullptr) {
  const QString url = "https://www.example.test/";
  const cef_string_t urlView = View(url);
  cef_window_info_t window{};
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  if (cef_browser_host_create_browser(&window, quill_test_client_give(aClient.get()), &urlView, &settings, nullptr,
                                      aContext) != 1 ||
      quill_test_client_wait(aClient.get(), "on_after_created", 5000) != 1)
    return nullptr;
  cef_browser_t* browser = quill_test_client_browser(aClient.get());
  return browser != nullptr ? browser->get_host(browser) : nullptr;
}

void CloseBrowser(const TClient& aClient, cef_browser_host_t* aHost) {
  aHost->close_browser(aHost, 1);
  EXPECT_EQ(quill_test_client_wait(aClient.get(), "on_before_close", 5000), 1);
  Release(aHost);
  quill_test_client_let_browser_go(aClient.get());
}

TEST_F(CefDevTools, AMethodCallReturnsTheCannedResultWithItsIdThenTheAgentsEvent) {
  const TClient client(quill_test_client_new(0), &quill_test_client_free);
  TStoreEvents events, taking;
  TDevToolsObserver observer(events), rawTaker(taking);
  rawTaker.TakeRaw = true;
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  cef_browser_host_t* host = OpenBrowser(client);
  ASSERT_NE(host, nullptr);
  cef_registration_t* registration = host->add_dev_tools_message_observer(host, observer.Give());
  cef_registration_t* takerRegistration = host->add_dev_tools_message_observer(host, rawTaker.Give());
  ASSERT_NE(registration, nullptr);

  const QString evaluate = "Runtime.evaluate";
  const cef_string_t evaluateView = View(evaluate);
  const int id = host->execute_dev_tools_method(host, 0, &evaluateView, cef_dictionary_value_create());
  EXPECT_EQ(id, 1) << "the agent numbers calls made without an id";
  ASSERT_TRUE(events.WaitFor("event"));
  EXPECT_EQ(events.Lines(),
            QStringList({"attached", R"(message {"id":1,"result":{"result":{"type":"number","value":2}}})",
                         R"(result 1 1 {"result":{"type":"number","value":2}})",
                         R"(message {"method":"Runtime.consoleAPICalled","params":{"type":"log"}})",
                         R"(event Runtime.consoleAPICalled {"type":"log"})"}));
  // An observer that takes the raw messages gets no parsed form.
  ASSERT_TRUE(taking.WaitFor(R"(message {"method")"));
  EXPECT_EQ(taking.Lines().size(), 3);

  // A raw message keeps its id; a method the scenario does not know fails; a message
  // without an id or method is refused.
  Release(takerRegistration);
  const QByteArray raw = R"({"id": 7, "method": "Page.reload", "params": {}})";
  EXPECT_EQ(host->send_dev_tools_message(host, raw.constData(), size_t(raw.size())), 1);
  ASSERT_TRUE(events.WaitFor("result 7 0"));
  EXPECT_EQ(events.Lines().last(), R"(result 7 0 {"code":-32601,"message":"'Page.reload' wasn't found"})");
  const QByteArray noId = R"({"method": "Page.reload"})";
  EXPECT_EQ(host->send_dev_tools_message(host, noId.constData(), size_t(noId.size())), 0);
  EXPECT_EQ(host->send_dev_tools_message(host, "{", 1), 0);
  EXPECT_EQ(host->execute_dev_tools_method(host, 0, &evaluateView, nullptr), 8) << "ids go on after the caller's";

  // Once the registration goes, the observer hears nothing more.
  ASSERT_TRUE(events.WaitForCount(11)) << "call 8 answered with its event";
  Release(registration);
  const qsizetype heard = events.Lines().size();
  const QString other = "Page.enable";
  const cef_string_t otherView = View(other);
  EXPECT_EQ(host->execute_dev_tools_method(host, 20, &otherView, nullptr), 20);
  host->close_dev_tools(host);  // posted after the call: both are done once it is
  EXPECT_FALSE(events.WaitFor("detached", 200));
  EXPECT_EQ(events.Lines().size(), heard);
  EXPECT_EQ(observer.Refs.load(), 1);
  EXPECT_EQ(events.Misplaced() + taking.Misplaced(), 0);
  CloseBrowser(client, host);
}

// A scenario's bytes go to the observer as they stand, valid JSON or not, in the raw
// message and in the parsed form's buffer alike.
TEST_F(CefDevTools, TheScenariosRawBytesReachTheObserverAsTheyStand) {
  const TClient client(quill_test_client_new(0), &quill_test_client_free);
  TStoreEvents events;
  TDevToolsObserver observer(events);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(QUILL_SCENARIO_DIR "/devtools-raw.json"), 1);
  cef_browser_host_t* host = OpenBrowser(client);
  ASSERT_NE(host, nullptr);
  cef_registration_t* registration = host->add_dev_tools_message_observer(host, observer.Give());
  const QString method = "Page.broken";
  const cef_string_t methodView = View(method);
  EXPECT_EQ(host->execute_dev_tools_method(host, 3, &methodView, nullptr), 3);
  ASSERT_TRUE(events.WaitFor("event Page.fine"));
  EXPECT_EQ(events.Lines(), QStringList({"attached", R"(message {"id":3,"result":{"frameId": })",
                                         R"(result 3 1 {"frameId": )",
                                         R"(message {"method":"Page.garbled","params":[1, 2})",
                                         "event Page.garbled [1, 2",
                                         R"(message {"method":"Page.fine","params":{"ok":true}})",
                                         R"(event Page.fine {"ok":true})"}));
  Release(registration);
  CloseBrowser(client, host);
}

TEST_F(CefDevTools, ShowDevToolsOpensASecondBrowserWithItsOwnClientUntilClosed) {
  const TClient client(quill_test_client_new(0), &quill_test_client_free);
  const TClient devToolsClient(quill_test_client_new(0), &quill_test_client_free);
  TStoreEvents events;
  TDevToolsObserver observer(events);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  cef_browser_host_t* host = OpenBrowser(client);
  ASSERT_NE(host, nullptr);
  EXPECT_FALSE(host->has_dev_tools(host));
  cef_window_info_t window{};
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  host->show_dev_tools(host, &window, quill_test_client_give(devToolsClient.get()), &settings, nullptr);
  ASSERT_EQ(quill_test_client_wait(devToolsClient.get(), "on_after_created", 5000), 1);
  EXPECT_TRUE(host->has_dev_tools(host));
  cef_browser_t* devTools = quill_test_client_browser(devToolsClient.get());
  ASSERT_NE(devTools, nullptr);
  cef_browser_t* inspected = quill_test_client_browser(client.get());
  EXPECT_NE(devTools->get_identifier(devTools), inspected->get_identifier(inspected));
  cef_frame_t* frame = devTools->get_main_frame(devTools);
  EXPECT_EQ(TakeText(frame->get_url(frame)), "devtools://devtools/devtools_app.html");
  Release(frame);

  cef_registration_t* registration = host->add_dev_tools_message_observer(host, observer.Give());
  const QString evaluate = "Runtime.evaluate";
  const cef_string_t evaluateView = View(evaluate);
  EXPECT_EQ(host->execute_dev_tools_method(host, 3, &evaluateView, nullptr), 3);
  ASSERT_TRUE(events.WaitFor("event"));
  host->close_dev_tools(host);
  ASSERT_EQ(quill_test_client_wait(devToolsClient.get(), "on_before_close", 5000), 1);
  ASSERT_TRUE(events.WaitFor("detached"));
  EXPECT_FALSE(host->has_dev_tools(host));
  EXPECT_EQ(events.Lines().first(), "attached");
  EXPECT_TRUE(quill_test_client_all_on_ui(devToolsClient.get()));
  Release(registration);
  quill_test_client_let_browser_go(devToolsClient.get());
  CloseBrowser(client, host);
  EXPECT_EQ(events.Misplaced(), 0);
}

TEST_F(CefDevTools, TheHostsContextAndItsFramesRequestsWorkInTheBrowsersContext) {
  const TClient client(quill_test_client_new(0), &quill_test_client_free);
  TStoreEvents events, handlerEvents;
  TUrlRequestClient requestClient(events);
  TContextHandler handler(handlerEvents);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  cef_request_context_t* context = NewContext("", handler.Give());
  cef_browser_host_t* host = OpenBrowser(client, Referenced(context));
  ASSERT_NE(host, nullptr);
  cef_browser_t* browser = quill_test_client_browser(client.get());
  cef_request_context_t* hostContext = host->get_request_context(host);
  EXPECT_EQ(hostContext, context);
  Release(hostContext);

  cef_urlrequest_t* request = nullptr;
  RunOn(TID_UI, [&] {
    cef_frame_t* frame = browser->get_main_frame(browser);
    cef_request_t* get = cef_request_create();
    const QString address = "https://www.example.test/data.txt";
    const cef_string_t addressView = View(address);
    get->set_url(get, &addressView);
    request = frame->create_urlrequest(frame, get, requestClient.Give());
    Release(frame);
  });
  ASSERT_NE(request, nullptr);
  ASSERT_TRUE(events.WaitFor("complete"));
  EXPECT_EQ(events.Lines().last(), "complete 1 0 http 200");
  EXPECT_TRUE(handlerEvents.WaitFor("resource handler https://www.example.test/data.txt"));
  Release(request);
  Release(context);
  CloseBrowser(client, host);
}

}  // namespace
