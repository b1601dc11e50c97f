// What the runtime keeps for the tests of a browser's owner: each creation as the
// program asked for it (settings record, window information, request context), and
// late callbacks that reach the client after its browser closed.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <chrono>
#include <thread>

#include "CefRecordingClient.h"
#include "CefRuntimeTestApp.h"
#include "CefScenarioTestSupport.h"
#include "CefStoreTestObjects.h"
#include "CefTestStrings.h"
#include "support/CefLedgerFixture.h"

namespace {

class CefCreationRecord : public TCefLedgerFixture {
 protected:
  TTestApp FApp;
};

// The recorded creations, in order.
QJsonArray Creations() {
  QJsonArray creations;
  for (const QJsonValue& call : RecordedCalls())
    if (call.toObject().value("object").toString() == "exports") creations.append(call);
  return creations;
}

void CloseRecorded(TRecordingClient& aClient, cef_browser_t* aBrowser) {
  cef_browser_host_t* host = aBrowser->get_host(aBrowser);
  host->close_browser(host, 1);
  EXPECT_TRUE(aClient.Wait("on_before_close", 5000));
  Release(host);
  Release(aBrowser);
  aClient.LetBrowserGo();
}

TEST_F(CefCreationRecord, EachCreationKeepsItsSettingsWindowInformationAndContext) {
  TRecordingClient client;
  TStoreEvents events;
  TContextHandler handler(events);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  quill_cef_forget_recorded_calls();

  const QString family = "Quill Serif";
  const QString languages = "de-CH,fr";
  const QString encoding = "ISO-8859-1";
  const QString name = "offscreen";
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  settings.windowless_frame_rate = 30;
  settings.standard_font_family = View(family);
  settings.default_encoding = View(encoding);
  settings.accept_language_list = View(languages);
  settings.javascript = STATE_DISABLED;
  settings.webgl = STATE_ENABLED;
  settings.minimum_font_size = 9;
  settings.background_color = 0xFF102030u;
  cef_window_info_t window{};
  window.windowless_rendering_enabled = 1;
  window.ex_style = 0x08000000u;
  window.style = 0x40000000u;
  window.bounds = {1, 2, 300, 200};
  window.window_name = View(name);
  cef_request_context_t* context = NewContext("", handler.Give());
  ASSERT_NE(context, nullptr);
  const QString url = "https://www.example.test/";
  const cef_string_t urlView = View(url);
  ASSERT_EQ(cef_browser_host_create_browser(&window, client.Give(), &urlView, &settings, nullptr, context), 1);
  ASSERT_TRUE(client.Wait("on_after_created", 5000));
  CloseRecorded(client, client.Browser());

  // The synchronous export, on the UI thread, with no settings and no context.
  TRecordingClient second;
  OnUi([&] {
    cef_window_info_t none{};
    cef_browser_t* made = cef_browser_host_create_browser_sync(&none, second.Give(), &urlView, nullptr, nullptr,
                                                               nullptr);
    Release(made);
  });
  ASSERT_TRUE(second.Wait("on_after_created", 5000));
  CloseRecorded(second, second.Browser());

  const QJsonArray creations = Creations();
  ASSERT_EQ(creations.size(), 2);
  const QJsonObject first = creations.at(0).toObject();
  EXPECT_EQ(first.value("member").toString(), "cef_browser_host_create_browser");
  const QJsonObject arguments = first.value("arguments").toObject();
  EXPECT_EQ(arguments.value("url").toString(), url);
  const QJsonObject recorded = arguments.value("settings").toObject();
  EXPECT_EQ(recorded.value("size").toInt(), 288);
  EXPECT_EQ(recorded.value("windowless_frame_rate").toInt(), 30);
  EXPECT_EQ(recorded.value("standard_font_family").toString(), family);
  EXPECT_EQ(recorded.value("fixed_font_family").toString(), "");
  EXPECT_EQ(recorded.value("default_encoding").toString(), encoding);
  EXPECT_EQ(recorded.value("accept_language_list").toString(), languages);
  EXPECT_EQ(recorded.value("javascript").toInt(), STATE_DISABLED);
  EXPECT_EQ(recorded.value("webgl").toInt(), STATE_ENABLED);
  EXPECT_EQ(recorded.value("local_storage").toInt(), STATE_DEFAULT);
  EXPECT_EQ(recorded.value("minimum_font_size").toInt(), 9);
  EXPECT_EQ(recorded.value("background_color").toInteger(), 0xFF102030);
  EXPECT_EQ(recorded.size(), 28) << "every member of the record";
  const QJsonObject info = arguments.value("window_info").toObject();
  EXPECT_EQ(info.value("windowless_rendering_enabled").toInt(), 1);
  EXPECT_EQ(info.value("ex_style").toInteger(), 0x08000000);
  EXPECT_EQ(info.value("style").toInteger(), 0x40000000);
  EXPECT_EQ(info.value("parent_window").toInteger(), 0);
  EXPECT_EQ(info.value("window_name").toString(), name);
  EXPECT_EQ(info.value("bounds").toObject(), QJsonObject({{"x", 1}, {"y", 2}, {"width", 300}, {"height", 200}}));
  EXPECT_TRUE(arguments.value("request_context").toBool());
  EXPECT_FALSE(arguments.value("request_context_global").toBool());
  EXPECT_TRUE(arguments.value("request_context_handler").toBool());

  const QJsonObject sync = creations.at(1).toObject();
  EXPECT_EQ(sync.value("member").toString(), "cef_browser_host_create_browser_sync");
  EXPECT_TRUE(sync.value("arguments").toObject().value("settings").isNull());
  EXPECT_FALSE(sync.value("arguments").toObject().value("request_context").toBool());
  EXPECT_FALSE(sync.value("arguments").toObject().contains("request_context_handler"));
}

// A callback under way when the browser closes still reaches the client: after
// on_before_close, on its thread, and the client's reference goes back afterwards.
TEST_F(CefCreationRecord, ALateCallbackReachesTheClientAfterItsBrowserClosed) {
  TRecordingClient client;
  {
    TRuntimeScope runtime(FApp);
    ASSERT_TRUE(runtime.Started());
    cef_browser_t* browser = CreateRecordedBrowser(client, "https://www.example.test/");
    ASSERT_NE(browser, nullptr);
    const int id = browser->get_identifier(browser);
    const int done = quill_cef_late_calls_done();
    const char* late = R"({"family": "display", "member": "on_title_change", "thread": "UI",
                           "arguments": {"title": "late"}})";
    ASSERT_EQ(quill_cef_fire_late(id, late, 300), 1);
    CloseRecorded(client, browser);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (quill_cef_late_calls_done() == done && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(quill_cef_late_calls_done(), done + 1);
    const QStringList calls = client.Calls();
    ASSERT_TRUE(calls.contains("on_title_change late"));
    EXPECT_GT(calls.indexOf("on_title_change late"), calls.indexOf(QRegularExpression("^on_before_close.*")));

    // Refused: no thread of that name, no member, a delay out of bounds, a browser of no client.
    for (const char* bad : {R"({"family": "display", "member": "on_title_change", "thread": "GPU"})",
                            R"({"family": "display", "thread": "UI"})", "not json"})
      EXPECT_EQ(quill_cef_fire_late(id, bad, 0), 0) << bad;
    EXPECT_EQ(quill_cef_fire_late(id, late, -1), 0);
    EXPECT_EQ(quill_cef_fire_late(id, late, 60001), 0);
    EXPECT_EQ(quill_cef_fire_late(id, late, 0), 0) << "the closed browser has no client any more";
  }
  EXPECT_EQ(client.Refs.load(), 1) << "the late call gave the client back";
}

}  // namespace
