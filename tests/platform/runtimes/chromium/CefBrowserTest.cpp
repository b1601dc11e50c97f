// Browsers made through the runtime's creation exports, played by a scenario, and
// closed in the runtime's order; every callback on the UI thread, every reference
// given back.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <memory>

#include "c/CefBrowserClient.h"
#include "CefRuntimeTestApp.h"
#include "CefStoreTestObjects.h"
#include "CefTestStrings.h"
#include "support/CefLedgerFixture.h"

namespace {

// Each scenario scripts the callbacks that the runtime plays to a browser. The paths are joined
// from adjacent literals, so QUILL_SCENARIO_DIR has to be defined as a quoted string.
const char* const CCreateLoadClose = QUILL_SCENARIO_DIR "/create-load-close.json";
const char* const CDisplay = QUILL_SCENARIO_DIR "/display.json";
const char* const CKeptCallbacks = QUILL_SCENARIO_DIR "/kept-callbacks.json";
const char* const CPopup = QUILL_SCENARIO_DIR "/popup.json";

using TClient = std::unique_ptr<quill_test_client_t, decltype(&quill_test_client_free)>;

// The deleter frees the client when the pointer leaves scope. A test therefore declares it before
// the runtime scope, because locals are destroyed in reverse order and the runtime may still hold
// references to the client.
TClient NewClient(int aDoCloseAnswer = 0) {
  return TClient(quill_test_client_new(aDoCloseAnswer), &quill_test_client_free);
}

bool WaitFor(const TClient& aClient, const char* aCall) {
  // Gives up after 5000 ms and then answers false, so callers wrap it in ASSERT_TRUE rather than
  // go on without the callback.
  return quill_test_client_wait(aClient.get(), aCall, 5000) == 1;
}

QStringList Calls(const TClient& aClient) {
  // The log arrives as one text with a call per line and is limited by this buffer; a test with a
  // much longer log needs a larger one.
  char text[4096];
  quill_test_client_calls(aClient.get(), text, sizeof text);
  return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Waits until aCount steps were played (each is recorded once its member returned).
void WaitPlayed(int aCount) {
  // A callback can reach the client before its step is recorded, so counts and records are read
  // only after this wait. Running into the deadline is not reported here: the caller's own check
  // of the count then fails.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (quill_cef_scenario_played(0) < aCount && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
}

QJsonArray Record() {
  char* text = quill_cef_scenario_record();
  const QJsonArray record = QJsonDocument::fromJson(text).array();
  // The text belongs to the caller and goes back through the ledger's own function, after the JSON
  // has been parsed out of it.
  quill_cef_ledger_free_text(text);
  return record;
}

// Makes a browser for the client through the asynchronous export.
bool Create(const TClient& aClient) {
  // Answers only whether the request was accepted. The browser itself arrives later with
  // on_after_created, so callers wait for a callback before they use it.
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  cef_window_info_t window{};
  return cef_browser_host_create_browser(&window, quill_test_client_give(aClient.get()), nullptr, &settings, nullptr,
                                         nullptr) == 1;
}

// Closes the client's browser and waits for on_before_close.
void CloseAndWait(const TClient& aClient) {
  // A failed ASSERT in this helper leaves only the helper, not the test that called it.
  cef_browser_t* browser = quill_test_client_browser(aClient.get());
  ASSERT_NE(browser, nullptr);
  cef_browser_host_t* host = browser->get_host(browser);
  ASSERT_NE(host, nullptr);
  // The 1 forces the close. The host's reference is given back right after the request, and the
  // client's browser only once on_before_close has been seen.
  host->close_browser(host, 1);
  host->base.release(&host->base);
  ASSERT_TRUE(quill_test_client_wait(aClient.get(), "on_before_close", 5000));
  quill_test_client_let_browser_go(aClient.get());
}

class CefBrowser : public TCefLedgerFixture {
 protected:
  TTestApp FApp;
};

// Runs aBody on the UI thread and waits for it.
void OnUi(std::function<void()> aBody) { RunOn(TID_UI, std::move(aBody)); }

TEST_F(CefBrowser, CreateLoadAPageTitledTAndCloseReachTheClientInOrderOnTheUiThread) {
  // Made first, it outlives the runtime even when a check fails.
  const TClient client = NewClient();
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  // The scenario has to be loaded before the browser is made, as loading is refused while one is
  // open.
  ASSERT_EQ(quill_cef_scenario_load(CCreateLoadClose), 1);
  const QString url = "https://www.example.test/";
  const cef_string_t urlView = View(url);
  cef_window_info_t window{};
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  ASSERT_EQ(cef_browser_host_create_browser(&window, quill_test_client_give(client.get()), &urlView, &settings,
                                            nullptr, nullptr),
            1);
  ASSERT_TRUE(WaitFor(client, "on_load_end"));

  cef_browser_t* browser = quill_test_client_browser(client.get());
  ASSERT_NE(browser, nullptr);
  EXPECT_GT(browser->get_identifier(browser), 0);
  EXPECT_TRUE(browser->is_valid(browser));
  // Still loading although on_load_end was seen: the script never sends on_loading_state_change 0,
  // as the list of calls below shows.
  EXPECT_TRUE(browser->is_loading(browser));
  EXPECT_FALSE(browser->is_popup(browser));
  // The main frame shows the address the scenario moved it to; the declared
  // sub-frame is its child.
  cef_frame_t* main = browser->get_main_frame(browser);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->is_main(main));
  EXPECT_EQ(TakeText(main->get_url(main)), QStringLiteral("https://www.example.test/quill.html"));
  EXPECT_EQ(browser->get_frame_count(browser), 2u);
  const QString sideName = "side";
  const cef_string_t sideView = View(sideName);
  cef_frame_t* side = browser->get_frame(browser, &sideView);
  ASSERT_NE(side, nullptr);
  EXPECT_FALSE(side->is_main(side));
  EXPECT_EQ(TakeText(side->get_name(side)), sideName);
  cef_frame_t* parent = side->get_parent(side);
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->get_identifier(parent), main->get_identifier(main));
  cef_browser_t* owner = side->get_browser(side);
  EXPECT_TRUE(browser->is_same(browser, owner));  // is_same takes over owner's reference
  // In and out value: it goes in as the room in ids, 4, and comes back as the number of frames, 2.
  // The main frame's identifier comes first.
  size_t count = 4;
  int64_t ids[4] = {};
  browser->get_frame_identifiers(browser, &count, ids);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(ids[0], main->get_identifier(main));
  // The reference to owner is missing here because is_same has already consumed it; releasing it
  // again would give back one too many.
  for (cef_frame_t* frame : {main, side, parent}) frame->base.release(&frame->base);

  cef_browser_host_t* host = browser->get_host(browser);
  ASSERT_NE(host, nullptr);
  cef_client_t* hostClient = host->get_client(host);
  EXPECT_EQ(hostClient, quill_test_client_give(client.get()));
  // Two releases for two references: get_client handed out one, and quill_test_client_give in the
  // comparison above added another.
  hostClient->base.release(&hostClient->base);
  hostClient->base.release(&hostClient->base);
  // An unforced close, which asks the client through do_close first. This client answers 0, so the
  // close goes on by itself to on_before_close.
  host->close_browser(host, 0);
  ASSERT_TRUE(WaitFor(client, "on_before_close"));
  EXPECT_FALSE(browser->is_valid(browser));
  // The host reference taken earlier stays held through the close and is given back on its own
  // below.
  EXPECT_EQ(browser->get_host(browser), nullptr) << "a closed browser's host is gone";
  host->base.release(&host->base);
  quill_test_client_let_browser_go(client.get());

  // The whole list is compared, so an extra, missing or reordered callback fails. The address and
  // title come from the script, not from the URL passed at creation.
  EXPECT_EQ(Calls(client),
            QStringList({"on_after_created", "on_loading_state_change 1", "on_load_start main",
                         "on_address_change https://www.example.test/quill.html", "on_title_change Quillmere’s page",
                         "on_load_end 200", "do_close", "on_before_close"}));
  EXPECT_TRUE(quill_test_client_all_on_ui(client.get()));
  // The five steps are the loading change, load start, address, title and load end. The callbacks
  // for creating and closing come from the browser's life and are not counted.
  WaitPlayed(5);
  // With 0 the function counts every step played, with 1 only those that went as the script asked.
  EXPECT_EQ(quill_cef_scenario_played(1), 5);
  EXPECT_EQ(quill_cef_ledger_outstanding("cef_browser_t"), 0);
  // Shut down explicitly instead of leaving it to the scope's end, since the runtime must have let
  // go of the client before its references are counted.
  runtime.Shutdown();
  EXPECT_EQ(quill_test_client_foreign_refs(client.get()), 0) << "the runtime gave the client back";
}

TEST_F(CefBrowser, TryCloseAnswersFalseUntilTheOwnerWhoClosesItsWindowAsksAgain) {
  // Made first, it outlives the runtime even when a check fails.
  const TClient client = NewClient(1);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CCreateLoadClose), 1);
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  cef_window_info_t window{};
  cef_browser_t* browser = nullptr;
  // Off the UI thread the synchronous creation is refused; the client comes back.
  EXPECT_EQ(cef_browser_host_create_browser_sync(&window, quill_test_client_give(client.get()), nullptr, &settings,
                                                 nullptr, nullptr),
            nullptr);
  // Even a refused creation takes over the reference it was given, so it has to come back for the
  // count to be 0.
  EXPECT_EQ(quill_test_client_foreign_refs(client.get()), 0);
  // The synchronous call returns a browser reference of its own, besides the one the client keeps
  // from on_after_created. That is why the test ends with both a release and let_browser_go.
  OnUi([&] {
    browser = cef_browser_host_create_browser_sync(&window, quill_test_client_give(client.get()), nullptr, &settings,
                                                   nullptr, nullptr);
  });
  ASSERT_NE(browser, nullptr);
  ASSERT_TRUE(WaitFor(client, "on_after_created"));
  cef_browser_host_t* host = browser->get_host(browser);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->try_close_browser(host), 0) << "off the UI thread";
  // Starting at -1 keeps an answer that was never written from passing for a real 0 or 1.
  int first = -1, second = -1, third = -1;
  // The first request asks the client through do_close and answers 0, because this client says
  // that it closes the window itself. The second stands for that owner closing its window and lets
  // the browser go. The third comes after on_before_close and finds nothing left to close.
  OnUi([&] { first = host->try_close_browser(host); });
  ASSERT_TRUE(WaitFor(client, "do_close"));
  OnUi([&] { second = host->try_close_browser(host); });
  ASSERT_TRUE(WaitFor(client, "on_before_close"));
  OnUi([&] { third = host->try_close_browser(host); });
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1) << "the owner closes its window: the browser goes with it";
  EXPECT_EQ(third, 1);
  const QStringList calls = Calls(client);
  // Three requests lead to only one do_close: neither the second nor the third asks the client
  // again.
  EXPECT_EQ(calls.count("do_close"), 1);
  EXPECT_EQ(calls.count("on_before_close"), 1);
  EXPECT_EQ(calls.last(), "on_before_close");
  EXPECT_TRUE(quill_test_client_all_on_ui(client.get()));
  host->base.release(&host->base);
  browser->base.release(&browser->base);
  quill_test_client_let_browser_go(client.get());
  runtime.Shutdown();
  EXPECT_EQ(quill_test_client_foreign_refs(client.get()), 0);
}

TEST_F(CefBrowser, ABrowserLeftOpenAtShutdownIsLetGoAndABadScenarioIsRefused) {
  // Made first, it outlives the runtime even when a check fails.
  const TClient client = NewClient();
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  // A missing file and a null path are both answered with 0, and the valid scenario can still be
  // loaded afterwards.
  EXPECT_EQ(quill_cef_scenario_load("/nonexistent/scenario.json"), 0);
  EXPECT_EQ(quill_cef_scenario_load(nullptr), 0);
  ASSERT_EQ(quill_cef_scenario_load(CCreateLoadClose), 1);
  cef_browser_settings_t settings{};
  cef_window_info_t window{};
  ASSERT_EQ(cef_browser_host_create_browser(&window, quill_test_client_give(client.get()), nullptr, &settings,
                                            nullptr, nullptr),
            1);
  ASSERT_TRUE(WaitFor(client, "on_after_created"));
  EXPECT_EQ(quill_cef_scenario_load(CCreateLoadClose), 0) << "a browser is open";
  // The client's own browser reference goes back before the shutdown; the browser is still open,
  // as no close was requested.
  quill_test_client_let_browser_go(client.get());
  runtime.Shutdown();
  EXPECT_EQ(quill_test_client_foreign_refs(client.get()), 0);
  // Shutdown drops the open browser without playing the close sequence, so a client cannot count
  // on on_before_close here.
  EXPECT_FALSE(Calls(client).contains("on_before_close"));
}

TEST_F(CefBrowser, DisplayStepsReachTheClientsHandlerAndItsAnswersAreChecked) {
  const TClient client = NewClient();
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CDisplay), 1);
  cef_browser_settings_t settings{};
  cef_window_info_t window{};
  ASSERT_EQ(cef_browser_host_create_browser(&window, quill_test_client_give(client.get()), nullptr, &settings,
                                            nullptr, nullptr),
            1);
  // The console message is the last step of the script, so once it is noted the earlier display
  // callbacks are in the log too.
  ASSERT_TRUE(WaitFor(client, "on_console_message"));
  EXPECT_EQ(Calls(client), QStringList({"on_after_created", "on_status_message Ready", "on_tooltip A tip",
                                        "on_tooltip Asked to refuse", "on_console_message Uncaught TypeError"}));
  EXPECT_TRUE(quill_test_client_all_on_ui(client.get()));
  // Five steps played; the second tooltip's answer is not the one asked for and the
  // client has no cursor member.
  WaitPlayed(5);
  EXPECT_EQ(quill_cef_scenario_played(0), 5);
  // The three that match are the status message, the first tooltip and the console message.
  EXPECT_EQ(quill_cef_scenario_played(1), 3);
  char* text = quill_cef_scenario_record();
  ASSERT_NE(text, nullptr);
  const QJsonArray record = QJsonDocument::fromJson(text).array();
  quill_cef_ledger_free_text(text);
  ASSERT_EQ(record.size(), 5);
  // Records keep the order of the script: 0 status, 1 first tooltip, 2 refused tooltip, 3 cursor,
  // 4 console message.
  const QJsonObject tip = record.at(1).toObject(), refused = record.at(2).toObject(), cursor = record.at(3).toObject();
  EXPECT_EQ(tip.value("member").toString(), "on_tooltip");
  EXPECT_EQ(tip.value("answer").toInt(), 1);
  // The out values hold what the handler wrote back through its parameters, here the tooltip text
  // that the client put in place of "A tip".
  EXPECT_EQ(tip.value("out").toObject().value("text").toString(), "the client's tip");
  EXPECT_TRUE(tip.value("matched").toBool());
  EXPECT_FALSE(refused.value("matched").toBool());
  // An undelivered step is still recorded and counted as played, though it leaves no entry in the
  // client's log.
  EXPECT_FALSE(cursor.value("delivered").toBool());
  EXPECT_TRUE(record.at(0).toObject().value("answer").isNull()) << "on_status_message answers nothing";
  quill_test_client_let_browser_go(client.get());
  runtime.Shutdown();
  EXPECT_EQ(quill_test_client_foreign_refs(client.get()), 0);
}

TEST_F(CefBrowser, KeptCallbacksAnsweredLaterFromTheTestThreadAreRecordedAndLetTheWaitingStepsGoOn) {
  const TClient client = NewClient();
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CKeptCallbacks), 1);
  ASSERT_TRUE(Create(client));

  // The auth challenge (on the IO thread) is held by the client; nothing goes on
  // until the test thread answers it.
  ASSERT_TRUE(WaitFor(client, "get_auth_credentials Members"));
  // Taking the callback hands its reference to the test, which answers it and then releases it.
  // The same pattern serves the alert and the certificate below.
  cef_auth_callback_t* auth = quill_test_client_take_auth(client.get());
  ASSERT_NE(auth, nullptr);
  // That something does not happen cannot be waited for, so the pause gives a step that wrongly
  // went ahead time to show up in the log.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(Calls(client).contains("on_jsdialog Hello")) << "the next step waits for the answer";
  const QString user = "quill", password = "s3cret";
  const cef_string_t userView = View(user), passwordView = View(password);
  auth->cont(auth, &userView, &passwordView);
  auth->base.release(&auth->base);

  // The alert is answered later too: the title change after it waits for that.
  ASSERT_TRUE(WaitFor(client, "on_jsdialog Hello"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(Calls(client).contains("on_title_change After the alert"));
  cef_jsdialog_callback_t* alert = quill_test_client_take_alert(client.get());
  ASSERT_NE(alert, nullptr);
  // An alert has no input field, so its answer carries an empty text beside the success flag 1.
  const QString none;
  const cef_string_t noneView = View(none);
  alert->cont(alert, 1, &noneView);
  alert->base.release(&alert->base);
  ASSERT_TRUE(WaitFor(client, "on_title_change After the alert"));

  // A certificate error answered with cancel fails the load with the scripted error.
  ASSERT_TRUE(WaitFor(client, "on_certificate_error -202 1"));
  cef_callback_t* certificate = quill_test_client_take_certificate(client.get());
  ASSERT_NE(certificate, nullptr);
  certificate->cancel(certificate);
  certificate->base.release(&certificate->base);
  ASSERT_TRUE(WaitFor(client, "on_load_error -202"));

  // An alert never answered holds the steps back only for its wait.
  ASSERT_TRUE(WaitFor(client, "on_status_message Done"));
  const QStringList calls = Calls(client);
  // If the second alert were missing, indexOf would give -1 and the comparison would fail, so this
  // checks its presence as well as the order.
  EXPECT_LT(calls.indexOf("on_load_error -202"), calls.indexOf("on_jsdialog Never answered"));
  EXPECT_TRUE(quill_test_client_all_on_ui(client.get()) == 0) << "the auth challenge came on the IO thread";

  // The six steps by index: 0 auth challenge, 1 first alert, 2 title change, 3 certificate error,
  // 4 unanswered alert, 5 final status message.
  WaitPlayed(6);
  const QJsonArray record = Record();
  ASSERT_EQ(record.size(), 6);
  // Collects the answers given through a kept callback after the handler itself had returned. A
  // step answered once has one entry, and step 4 has none.
  const auto later = [&](int aStep) { return record.at(aStep).toObject().value("later").toArray(); };
  ASSERT_EQ(later(0).size(), 1);
  EXPECT_EQ(later(0).at(0).toObject(),
            QJsonObject({{"callback", "callback"}, {"call", "cont"}, {"username", user}, {"password", password}}));
  ASSERT_EQ(later(1).size(), 1);
  EXPECT_EQ(later(1).at(0).toObject().value("success").toInt(), 1);
  ASSERT_EQ(later(3).size(), 1);
  EXPECT_EQ(later(3).at(0).toObject().value("call").toString(), "cancel");
  EXPECT_TRUE(later(4).isEmpty());
  EXPECT_TRUE(record.at(4).toObject().value("unanswered").toBool());
  for (int step : {0, 1, 3}) EXPECT_FALSE(record.at(step).toObject().value("unanswered").toBool()) << step;
  // All six count as matched, so a step left unanswered past its wait does not count as a failed
  // one.
  EXPECT_EQ(quill_cef_scenario_played(1), 6);

  CloseAndWait(client);
  runtime.Shutdown();
  EXPECT_EQ(quill_test_client_foreign_refs(client.get()), 0);
}

TEST_F(CefBrowser, APopupGetsTheClientAndExtraInformationTheOpenersHandlerPutInTheSlots) {
  const TClient opener = NewClient(), popup = NewClient();
  // Tells the opener which client its on_before_popup handler puts in the slot. It is set before
  // the runtime starts, so it is in place when the popup step plays.
  quill_test_client_set_popup_client(opener.get(), popup.get());
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CPopup), 1);
  ASSERT_TRUE(Create(opener));
  ASSERT_TRUE(WaitFor(opener, "on_before_popup https://www.example.test/popup.html"));
  ASSERT_TRUE(WaitFor(popup, "on_title_change The popup"));
  // The popup's callbacks go to its own client alone, and the list is exact: nothing meant for the
  // opener may turn up here.
  EXPECT_EQ(Calls(popup), QStringList({"on_after_created", "on_title_change The popup"}));

  cef_browser_t* made = quill_test_client_browser(popup.get());
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->is_popup(made));
  cef_browser_t* first = quill_test_client_browser(opener.get());
  EXPECT_FALSE(first->is_popup(first));
  cef_browser_host_t* host = made->get_host(made);
  cef_client_t* client = host->get_client(host);
  EXPECT_EQ(client, quill_test_client_give(popup.get())) << "the replaced client";
  // As in the first test, one reference came from get_client and one from the give in the
  // comparison.
  client->base.release(&client->base);
  client->base.release(&client->base);
  host->base.release(&host->base);
  // The runtime holds the extra information while the popup lives.
  EXPECT_EQ(quill_cef_ledger_outstanding("cef_dictionary_value_t"), 1);

  WaitPlayed(2);
  // Step 0 is the popup request and step 1 the popup's title change, so the slots the handler
  // filled are found in the first record.
  const QJsonObject step = Record().at(0).toObject();
  EXPECT_TRUE(step.value("matched").toBool());
  const QJsonObject out = step.value("out").toObject();
  EXPECT_TRUE(out.value("client_replaced").toBool());
  EXPECT_EQ(out.value("extra_info").toArray(), QJsonArray({"opener"}));
  // The record names the popup by the browser identifier it was given, which ties the scripted
  // step to the browser that the second client received.
  EXPECT_EQ(out.value("popup").toInt(), made->get_identifier(made));

  // The popup is closed first, while the opener is still open, so the dictionary's return can be
  // traced to the popup alone.
  CloseAndWait(popup);
  EXPECT_EQ(quill_cef_ledger_outstanding("cef_dictionary_value_t"), 0) << "given back with the popup";
  CloseAndWait(opener);
  runtime.Shutdown();
  // The opener's reference in the slot went back when its handler replaced it; the
  // popup's client, taken over by the runtime, went back with the popup.
  EXPECT_EQ(quill_test_client_foreign_refs(opener.get()), 0);
  EXPECT_EQ(quill_test_client_foreign_refs(popup.get()), 0);
}

}  // namespace
