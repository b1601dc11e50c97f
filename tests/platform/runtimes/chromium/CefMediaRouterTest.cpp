// The media router fake: the scenario's sinks, sources from URNs, routes made and
// ended, each observer told on the UI thread until its registration goes.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CefCallLog.h"
#include "CefHeaderMembers.h"
#include "CefPeripheryTestObjects.h"
#include "CefRuntimeTestApp.h"
#include "CefScenarioTestSupport.h"
#include "CefTestStrings.h"
#include "c/CefBrowserClient.h"
#include "platform/runtimes/chromium/capi/cef_test_periphery.h"
#include "support/CefLedgerFixture.h"

namespace {

const char* const CMedia = QUILL_SCENARIO_DIR "/media.json";

TCefCallLog* GLog = nullptr;

QString Take(cef_string_userfree_t aText) { return TakeText(aText); }

using TClient = std::unique_ptr<quill_test_client_t, decltype(&quill_test_client_free)>;

class CefMediaRouter : public TCefLedgerFixture {
 protected:
  void SetUp() override { GLog = &FLog; }
  // Opens the scenario's next browser; its steps play at once.
  void OpenBrowser(const TClient& aClient) {
    cef_window_info_t window{};
    cef_browser_settings_t settings{};
    settings.size = sizeof settings;
    ASSERT_EQ(cef_browser_host_create_browser(&window, quill_test_client_give(aClient.get()), nullptr, &settings,
                                              nullptr, nullptr),
              1);
    ASSERT_EQ(quill_test_client_wait(aClient.get(), "on_after_created", 5000), 1);
  }
  void CloseBrowser(const TClient& aClient) {
    cef_browser_t* browser = quill_test_client_browser(aClient.get());
    cef_browser_host_t* host = browser->get_host(browser);
    host->close_browser(host, 1);
    Release(host);
    ASSERT_EQ(quill_test_client_wait(aClient.get(), "on_before_close", 5000), 1);
    quill_test_client_let_browser_go(aClient.get());
  }

  TCefCallLog FLog;
  TMediaObserver FObserver{FLog};
  TTestApp FApp;
};

TEST_F(CefMediaRouter, SinksRoutesAndMessagesReachTheObserverUntilItsRegistrationGoes) {
  const TClient first(quill_test_client_new(0), &quill_test_client_free);
  const TClient second(quill_test_client_new(0), &quill_test_client_free);
  TOwnStruct<cef_completion_callback_t> ready;
  ready.Struct.on_complete = [](cef_completion_callback_t*) { GLog->Note("on_complete"); };
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CMedia), 1);
  quill_cef_forget_recorded_calls();

  cef_media_router_t* router = cef_media_router_get_global(ready.Give());
  ASSERT_NE(router, nullptr);
  ASSERT_TRUE(FLog.WaitFor("on_complete"));
  cef_registration_t* registration = router->add_observer(router, FObserver.Give());
  ASSERT_NE(registration, nullptr);
  const QString castUrn = "cast:4F8B3483?clientId=1", dialUrn = "dial:Quill", webUrn = "https://www.example.test/";
  const cef_string_t castView = View(castUrn), dialView = View(dialUrn), webView = View(webUrn);
  cef_media_source_t* cast = router->get_source(router, &castView);
  cef_media_source_t* dial = router->get_source(router, &dialView);
  ASSERT_NE(cast, nullptr);
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(router->get_source(router, &webView), nullptr) << "neither a cast nor a DIAL URN";
  EXPECT_EQ(Take(cast->get_id(cast)), castUrn);
  EXPECT_TRUE(cast->is_cast_source(cast));
  EXPECT_FALSE(cast->is_dial_source(cast));
  EXPECT_TRUE(dial->is_dial_source(dial));

  OpenBrowser(first);
  ASSERT_TRUE(FLog.WaitFor("on_sinks"));
  EXPECT_EQ(FLog.Lines("on_sinks"), QStringList({"on_sinks Living room, Kitchen"}));
  cef_media_sink_t* screen = FObserver.Sink(0);
  cef_media_sink_t* tv = FObserver.Sink(1);
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(tv, nullptr);
  EXPECT_EQ(Take(screen->get_id(screen)), "sink-cast");
  EXPECT_EQ(Take(screen->get_description(screen)), "A cast screen");
  EXPECT_TRUE(screen->is_cast_sink(screen));
  EXPECT_TRUE(tv->is_dial_sink(tv));
  EXPECT_TRUE(screen->is_compatible_with(screen, Ref(cast)));
  EXPECT_FALSE(screen->is_compatible_with(screen, Ref(dial)));
  EXPECT_TRUE(tv->is_compatible_with(tv, Ref(dial)));

  TDeviceInfoCallback info(FLog);
  screen->get_device_info(screen, info.Give());
  ASSERT_TRUE(FLog.WaitFor("device"));
  EXPECT_EQ(FLog.Lines("device"), QStringList({"device 192.0.2.7:8009 Screen 4"}));

  // A route to a compatible sink is made and told; an incompatible one fails with its
  // error and no route.
  TRouteCreateCallback made(FLog), failed(FLog);
  router->create_route(router, Ref(cast), Ref(screen), made.Give());
  ASSERT_TRUE(FLog.WaitFor("created 1"));
  ASSERT_TRUE(FLog.WaitFor("on_routes route-1"));
  router->create_route(router, Ref(dial), Ref(screen), failed.Give());
  ASSERT_TRUE(FLog.WaitFor("created 0"));
  EXPECT_EQ(FLog.Lines("created"), QStringList({"created 1 1 ", "created 0 0 the sink cannot show the source"}));
  EXPECT_EQ(FLog.Lines("on_route_state_changed"), QStringList({"on_route_state_changed route-1 2"}));
  cef_media_route_t* route = made.Route;
  ASSERT_NE(route, nullptr);
  cef_media_sink_t* routeSink = route->get_sink(route);
  EXPECT_EQ(Take(routeSink->get_name(routeSink)), "Living room");
  Release(routeSink);
  cef_media_source_t* routeSource = route->get_source(route);
  EXPECT_EQ(Take(routeSource->get_id(routeSource)), castUrn);
  Release(routeSource);
  const QByteArray ping = "ping";
  route->send_route_message(route, ping.constData(), size_t(ping.size()));

  // The second browser's steps: a message on the route, a state change, and a message
  // for a route that does not exist (not delivered).
  OpenBrowser(second);
  ASSERT_TRUE(FLog.WaitFor("on_route_state_changed route-1 3"));
  EXPECT_EQ(FLog.Lines("on_route_message_received"), QStringList({"on_route_message_received pong"}));
  route->terminate(route);
  ASSERT_TRUE(FLog.WaitFor("on_route_state_changed route-1 4"));
  ASSERT_TRUE(FLog.WaitFor("on_routes", 2));
  EXPECT_EQ(FLog.Lines("on_routes"), QStringList({"on_routes route-1", "on_routes "}));

  // Once the registration goes, the observer is let go (when the calls under way
  // ended) and hears nothing more.
  Release(registration);
  const qsizetype heard = FLog.Lines().size();
  router->notify_current_sinks(router);
  router->notify_current_routes(router);

  const QJsonArray calls = RecordedCalls();
  QJsonObject message;
  QStringList routerMembers;
  for (const QJsonValue& each : calls) {
    const QJsonObject call = each.toObject();
    if (call.value("object") == "cef_media_router_t") routerMembers.append(call.value("member").toString());
    if (call.value("member") == "send_route_message") message = call;
  }
  EXPECT_EQ(routerMembers, QStringList({"add_observer", "get_source", "get_source", "get_source", "create_route",
                                        "create_route", "notify_current_sinks", "notify_current_routes"}));
  EXPECT_EQ(message.value("object").toString(), "cef_media_route_t");
  EXPECT_EQ(message.value("index").toInt(), 3);
  EXPECT_EQ(message.value("arguments").toArray(), QJsonArray({"bytes", 4}));
  EXPECT_EQ(quill_cef_scenario_played(1), 3) << "the message for an unknown route is not delivered";

  for (auto* each : {screen, tv}) Release(each);
  FObserver.LetSinksGo();
  Release(route);
  Release(cast);
  Release(dial);
  Release(router);
  CloseBrowser(first);
  CloseBrowser(second);
  EXPECT_EQ(FLog.Lines().size(), heard);
  EXPECT_EQ(FObserver.Refs, 1);
  EXPECT_TRUE(FLog.AllOnUi());
  ExpectEveryMemberFired(
      {"cef_media_observer_t", "cef_media_route_create_callback_t", "cef_media_sink_device_info_callback_t"});
  runtime.Shutdown();
  for (auto* refs : {&ready.Refs, &info.Refs, &made.Refs, &failed.Refs, &FObserver.Refs}) EXPECT_EQ(refs->load(), 1);
}

}  // namespace
