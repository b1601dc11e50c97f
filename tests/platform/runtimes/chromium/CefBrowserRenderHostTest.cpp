// The render host of each browser: started with the browser, told of it with its
// extra information, given the main frame's page snapshot at creation and at each
// load, messages both ways with the browser and its main frame, and told when the
// browser goes (after which it ends).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CefRecordingClient.h"
#include "CefRuntimeTestApp.h"
#include "CefTestStrings.h"
#include "support/CefLedgerFixture.h"

namespace {

const char* const CRenderHost = QUILL_SCENARIO_DIR "/render-host.json";

class CefBrowserRenderHost : public TCefLedgerFixture {
 protected:
  TTestApp FApp;
  TRecordingClient FClient;
};

void SendToRenderer(cef_frame_t* aFrame, const QString& aName, const QString& aText = QString()) {
  const cef_string_t name = View(aName);
  cef_process_message_t* message = cef_process_message_create(&name);
  if (!aText.isNull()) {
    cef_list_value_t* arguments = message->get_argument_list(message);
    const cef_string_t text = View(aText);
    arguments->set_string(arguments, 0, &text);
    Release(arguments);
  }
  aFrame->send_process_message(aFrame, PID_RENDERER, message);
}

bool WaitFired(const char* aName) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (quill_cef_scenario_callback_fired(aName) == 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST_F(CefBrowserRenderHost, TheBrowsersHostIsToldOfItGetsItsPagesAndTradesMessagesWithItsFrame) {
  {
    TRuntimeScope runtime(FApp);
    ASSERT_TRUE(runtime.Started());
    ASSERT_EQ(quill_cef_scenario_load(CRenderHost), 1);
    cef_dictionary_value_t* extra = cef_dictionary_value_create();
    const QString key = "purpose", value = "tab";
    const cef_string_t keyView = View(key), valueView = View(value);
    extra->set_string(extra, &keyView, &valueView);
    cef_browser_t* browser = CreateRecordedBrowser(FClient, "https://www.example.test/", nullptr, extra);
    ASSERT_NE(browser, nullptr);
    const int id = browser->get_identifier(browser);

    // on_browser_created came with the browser and its extra information.
    ASSERT_TRUE(FClient.Wait("message BrowserCreated", 10000));
    const QString created = QString("message BrowserCreated %1 main renderer %1 0 tab same").arg(id);
    EXPECT_TRUE(FClient.Calls().contains(created)) << FClient.Calls().join('\n').toStdString();

    // Both ways: the frame's message reaches the host, its answer the client.
    cef_frame_t* main = browser->get_main_frame(browser);
    SendToRenderer(main, "Echo", "Grüße");
    EXPECT_TRUE(FClient.Wait(QString("message EchoReply %1 main renderer Grüße").arg(id), 5000));
    // The host holds the main frame's page from the creation on.
    SendToRenderer(main, "Text");
    EXPECT_TRUE(FClient.Wait(QString("message Text %1 main renderer HelloMarkup").arg(id), 5000));
    // A load sends the next page's snapshot.
    const QString next = "https://www.example.test/next.html";
    const cef_string_t nextView = View(next);
    const qsizetype from = FClient.Calls().size();
    main->load_url(main, &nextView);
    ASSERT_TRUE(FClient.Wait("on_loading_state_change 0", 5000, from));
    SendToRenderer(main, "Text");
    EXPECT_TRUE(FClient.Wait(QString("message Text %1 main renderer Next pageNoMarkup").arg(id), 5000));
    EXPECT_TRUE(WaitFired("cef_render_process_handler_t.on_browser_created"));
    EXPECT_TRUE(WaitFired("cef_client_t.on_process_message_received"));
    // The host's render-process handler saw the browser made and not yet gone.
    const qsizetype asked = FClient.Calls().size();
    SendToRenderer(main, "Events");
    ASSERT_TRUE(FClient.Wait("message Events", 5000, asked));
    const QString events = FClient.Calls().mid(asked).filter("message Events").first();
    EXPECT_TRUE(events.contains("browser_created")) << events.toStdString();
    EXPECT_FALSE(events.contains("browser_destroyed")) << events.toStdString();

    cef_browser_host_t* host = browser->get_host(browser);
    host->close_browser(host, 0);
    ASSERT_TRUE(FClient.Wait("on_before_close", 5000));
    // The host hears of it, and says so before it ends.
    EXPECT_TRUE(WaitFired("cef_render_process_handler_t.on_browser_destroyed"));
    SendToRenderer(main, "Echo", "late");  // the browser went: nothing is sent
    Release(main);
    Release(host);
    Release(browser);
    FClient.LetBrowserGo();
  }
  EXPECT_EQ(FClient.Refs.load(), 1);
}

TEST_F(CefBrowserRenderHost, ABrowserOfNoRenderHostDropsItsFramesMessages) {
  {
    TRuntimeScope runtime(FApp);
    ASSERT_TRUE(runtime.Started());
    cef_browser_t* browser = CreateRecordedBrowser(FClient, "https://www.example.test/");
    ASSERT_NE(browser, nullptr);
    cef_frame_t* main = browser->get_main_frame(browser);
    SendToRenderer(main, "Echo", "nobody");
    SendToRenderer(main, "Echo");
    main->send_process_message(main, PID_BROWSER, nullptr);
    EXPECT_FALSE(FClient.Wait("message", 200));
    Release(main);
    Release(browser);
    FClient.LetBrowserGo();
  }
  EXPECT_EQ(FClient.Refs.load(), 1);
  EXPECT_EQ(quill_cef_ledger_outstanding("cef_process_message_t"), 0) << "every message was given back";
}

}  // namespace
