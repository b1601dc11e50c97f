// A step's JSON arguments as the owner receives them: a request with its headers,
// context-menu parameters and a menu it changes, a download item and its callback, a
// key event with an out-flag, a screen record it fills, a process message and the
// certificate fixtures the test registered; what the owner leaves in them, and the
// certificate it chooses, come back in the record.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

#include "CefRuntimeTestApp.h"
#include "CefTestObjects.h"
#include "CefTestStrings.h"
#include "support/CefLedgerFixture.h"
#include "support/TestCertificates.h"
#include "support/chromium/ChosenCertificate.h"

namespace {

// Each member notes what it read; getters hand out the client's parts.
struct TArgumentsClient {
  // Given to the runtime when the browser is created. Like the six handlers below, it is handed
  // out with one more reference per Give, and its count must be back at 1 when the test ends.
  TOwnStruct<cef_client_t> Client;
  TOwnStruct<cef_life_span_handler_t> LifeSpan;
  TOwnStruct<cef_request_handler_t> Request;
  TOwnStruct<cef_context_menu_handler_t> Menu;
  TOwnStruct<cef_download_handler_t> Download;
  TOwnStruct<cef_keyboard_handler_t> Keyboard;
  TOwnStruct<cef_render_handler_t> Render;
  std::mutex Lock;  // guards Notes and Browser
  QStringList Notes;
  // The reference on_after_created received and did not give back. The test takes it out under
  // Lock at the end, closes the browser through it and releases it.
  cef_browser_t* Browser = nullptr;

  // Called from the runtime's callbacks while the test polls Notes, hence the lock. It takes Lock
  // itself and std::mutex is not recursive, so a caller that already holds Lock must not call it.
  void Note(const QString& aNote) {
    const std::lock_guard lock(Lock);
    Notes << aNote;
  }
};

// The callbacks are plain C function pointers made from lambdas without captures, so they reach
// the client through this pointer. It has to be set before the browser is created and stay set
// until the runtime has shut down.
TArgumentsClient* GClient = nullptr;

// In CEF's C interface a counted structure passed to a callback, or returned by a getter, brings
// one reference that the receiver must release. Null is accepted because a frame, a body element
// or a certificate may be absent.
void GiveBack(auto* aStruct) {
  if (aStruct != nullptr) aStruct->base.release(&aStruct->base);
}

// Reads the certificate without releasing it; just the principal fetched here is given back. The
// callers keep their reference, which lets the selection handler list the certificates first and
// choose one afterwards.
QString SubjectOf(cef_x509certificate_t* aCertificate) {
  if (aCertificate == nullptr) return QStringLiteral("(none)");
  cef_x509cert_principal_t* subject = aCertificate->get_subject(aCertificate);
  const QString name = TakeText(subject->get_common_name(subject));
  GiveBack(subject);
  return name;
}

// The bytes of a request's body ("(none)" without one).
QString PostBody(cef_request_t* aRequest) {
  cef_post_data_t* post = aRequest->get_post_data(aRequest);
  if (post == nullptr) return QStringLiteral("(none)");
  // The count works both ways: it goes in as the room in the array, one element, and comes back as
  // the number of elements written.
  size_t count = 1;
  cef_post_data_element_t* element = nullptr;
  post->get_elements(post, &count, &element);
  QByteArray bytes;
  // If no element came back the text stays empty, which differs from the "(none)" of a request
  // with no body at all.
  if (count == 1 && element != nullptr) {
    bytes.resize(static_cast<qsizetype>(element->get_bytes_count(element)));
    // get_bytes returns how many bytes it really copied, so the buffer sized from the announced
    // count is cut to that.
    bytes.truncate(static_cast<qsizetype>(element->get_bytes(element, static_cast<size_t>(bytes.size()), bytes.data())));
  }
  GiveBack(element);
  GiveBack(post);
  return QString::fromLatin1(bytes);
}

// Fills the function tables of the client and its handlers. The test calls it before creating the
// browser, since the runtime asks for the handlers through these getters from then on.
void Install(TArgumentsClient& aClient) {
  aClient.Client.Struct.get_life_span_handler = [](cef_client_t*) { return GClient->LifeSpan.Give(); };
  aClient.Client.Struct.get_request_handler = [](cef_client_t*) { return GClient->Request.Give(); };
  aClient.Client.Struct.get_context_menu_handler = [](cef_client_t*) { return GClient->Menu.Give(); };
  aClient.Client.Struct.get_download_handler = [](cef_client_t*) { return GClient->Download.Give(); };
  aClient.Client.Struct.get_keyboard_handler = [](cef_client_t*) { return GClient->Keyboard.Give(); };
  aClient.Client.Struct.get_render_handler = [](cef_client_t*) { return GClient->Render.Give(); };
  // Keeps the browser's reference instead of giving it back, and adds no note, so the expected
  // notes begin with the first scripted step. It locks by hand because Browser is shared with the
  // test's thread.
  aClient.LifeSpan.Struct.on_after_created = [](cef_life_span_handler_t*, cef_browser_t* aBrowser) {
    const std::lock_guard lock(GClient->Lock);
    GClient->Browser = aBrowser;
  };
  aClient.LifeSpan.Struct.on_before_close = [](cef_life_span_handler_t*, cef_browser_t* aBrowser) {
    // Released before the note: the test goes on to shut the runtime down as soon as it sees
    // "on_before_close", and by then this reference must be gone.
    GiveBack(aBrowser);
    GClient->Note("on_before_close");
  };
  aClient.Request.Struct.on_before_browse = [](cef_request_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                               cef_request_t* aRequest, int aGesture, int) {
    const QString accept = QStringLiteral("Accept");
    const cef_string_t acceptView = View(accept);
    // Taken before the referrer is changed below, so the note holds the request as it arrived,
    // with the /from referrer and policy 2, while the record shows what the handler left behind.
    GClient->Note(QStringList{"on_before_browse", TakeText(aRequest->get_method(aRequest)),
                              TakeText(aRequest->get_url(aRequest)),
                              TakeText(aRequest->get_header_by_name(aRequest, &acceptView)), QString::number(aGesture),
                              aFrame != nullptr && aFrame->is_main(aFrame) ? "main" : "?",
                              TakeText(aRequest->get_referrer_url(aRequest)),
                              QString::number(aRequest->get_referrer_policy(aRequest)), PostBody(aRequest)}
                      .join(' '));
    // The owner sends no referrer: what it left comes back in the record.
    const cef_string_t none{};
    aRequest->set_referrer(aRequest, &none, REFERRER_POLICY_NO_REFERRER);
    GiveBack(aRequest);
    GiveBack(aFrame);
    GiveBack(aBrowser);
    // A nonzero answer cancels the navigation.
    return 1;
  };
  aClient.Menu.Struct.on_before_context_menu = [](cef_context_menu_handler_t*, cef_browser_t* aBrowser,
                                                  cef_frame_t* aFrame, cef_context_menu_params_t* aParams,
                                                  cef_menu_model_t* aModel) {
    // The list belongs to this handler: the runtime fills it and it is freed below. For two
    // suggestions the note ends in "1 2", the call's answer followed by the size of the list.
    cef_string_list_t words = cef_string_list_alloc();
    const int suggested = aParams->get_dictionary_suggestions(aParams, words);
    GClient->Note(QStringList{"on_before_context_menu", QString::number(aParams->get_xcoord(aParams)),
                              TakeText(aParams->get_link_url(aParams)), QString::number(suggested),
                              QString::number(cef_string_list_size(words))}
                      .join(' '));
    cef_string_list_free(words);
    // Goes in after the item the scenario's menu already holds, so the record lists 100 "Back" and
    // then 200 "Inspect".
    const QString label = QStringLiteral("Inspect");
    const cef_string_t labelView = View(label);
    (void)aModel->add_item(aModel, 200, &labelView);
    // Every counted argument is given back through its base, which has the same type in all four
    // structures. The frame's base is taken only when there is a frame, as it may be null.
    for (auto* each : {&aParams->base, &aModel->base, aFrame != nullptr ? &aFrame->base : nullptr,
                       &aBrowser->base})
      if (each != nullptr) each->release(each);
  };
  aClient.Download.Struct.on_before_download = [](cef_download_handler_t*, cef_browser_t* aBrowser,
                                                  cef_download_item_t* aItem, const cef_string_t* aName,
                                                  cef_before_download_callback_t* aCallback) {
    // The suggested name is a plain string that still belongs to the caller, so it is read but not
    // released, unlike the item and the callback.
    GClient->Note(QStringList{"on_before_download", QString::number(aItem->get_id(aItem)),
                              TakeText(aItem->get_url(aItem)), QString::number(aItem->get_total_bytes(aItem)),
                              Text(*aName)}
                      .join(' '));
    const QString path = QStringLiteral("/tmp/quill/f.zip");
    const cef_string_t pathView = View(path);
    // Continues the download to this path with no dialog (0). The call is made before the
    // callback's reference is released, and the record lists it under "later" with both arguments.
    aCallback->cont(aCallback, &pathView, 0);
    GiveBack(aCallback);
    GiveBack(aItem);
    GiveBack(aBrowser);
  };
  aClient.Keyboard.Struct.on_pre_key_event = [](cef_keyboard_handler_t*, cef_browser_t* aBrowser,
                                                const cef_key_event_t* aEvent, cef_event_handle_t aOsEvent,
                                                int* aShortcut) {
    // The event is a plain structure without a reference count, so there is nothing to release for
    // it. The key code and the character are separate values: 65 names the key, "a" is the text it
    // gives.
    GClient->Note(QStringList{"on_pre_key_event", QString::number(aEvent->windows_key_code),
                              QString(QChar(aEvent->character)), aOsEvent == nullptr ? "no-os-event" : "?"}
                      .join(' '));
    *aShortcut = 1;
    GiveBack(aBrowser);
    // Answering 0 leaves the event unhandled here; together with the out-flag set to 1 it tells
    // the runtime that the key will be handled later as a shortcut.
    return 0;
  };
  aClient.Render.Struct.get_screen_info = [](cef_render_handler_t*, cef_browser_t* aBrowser,
                                             cef_screen_info_t* aInfo) {
    // Noted before the write below: the owner reads the scenario's depth of 24, and the record
    // then shows the 32 it put in its place.
    GClient->Note(QStringLiteral("get_screen_info %1").arg(aInfo->depth));
    aInfo->depth = 32;
    aInfo->device_scale_factor = 2;
    GiveBack(aBrowser);
    // Tells the runtime that the structure was filled in and is to be used.
    return 1;
  };
  aClient.Request.Struct.on_certificate_error = [](cef_request_handler_t*, cef_browser_t* aBrowser,
                                                   cef_errorcode_t aError, const cef_string_t* aUrl,
                                                   cef_sslinfo_t* aInfo, cef_callback_t* aCallback) {
    // The getter returns a reference of its own, separate from that of the SSL info, so both are
    // released below.
    cef_x509certificate_t* certificate = aInfo->get_x509certificate(aInfo);
    GClient->Note(QStringList{"on_certificate_error", QString::number(int(aError)), Text(*aUrl),
                              QString::number(int(aInfo->get_cert_status(aInfo))), SubjectOf(certificate)}
                      .join(' '));
    GiveBack(certificate);
    // Answers within the call itself, which lets the request go on despite the error; the 1
    // returned below says that the handler dealt with it.
    aCallback->cont(aCallback);
    GiveBack(aCallback);
    GiveBack(aInfo);
    GiveBack(aBrowser);
    return 1;
  };
  // Chooses the second certificate offered.
  aClient.Request.Struct.on_select_client_certificate =
      [](cef_request_handler_t*, cef_browser_t* aBrowser, int, const cef_string_t* aHost, int aPort, size_t aCount,
         cef_x509certificate_t* const* aCertificates, cef_select_client_certificate_callback_t* aCallback) {
        QStringList note{"on_select_client_certificate", Text(*aHost), QString::number(aPort),
                         QString::number(aCount)};
        for (size_t i = 0; i < aCount; ++i) note << SubjectOf(aCertificates[i]);
        GClient->Note(note.join(' '));
        // With fewer than two certificates nothing is chosen, and select gets null.
        cef_x509certificate_t* chosen = aCount > 1 ? aCertificates[1] : nullptr;
        // select takes over one reference and the loop below releases one for each certificate
        // offered. Without this extra reference the chosen certificate would be released once too
        // often.
        if (chosen != nullptr) chosen->base.add_ref(&chosen->base);
        aCallback->select(aCallback, chosen);
        for (size_t i = 0; i < aCount; ++i) GiveBack(aCertificates[i]);
        GiveBack(aCallback);
        GiveBack(aBrowser);
        return 1;
      };
  aClient.Client.Struct.on_process_message_received = [](cef_client_t*, cef_browser_t* aBrowser,
                                                         cef_frame_t* aFrame, cef_process_id_t aSource,
                                                         cef_process_message_t* aMessage) {
    // The arguments are read by position and type: a text at 0, a number at 1 and a boolean at 2,
    // noted as "text 7 1". The list has its own reference besides the message's.
    cef_list_value_t* list = aMessage->get_argument_list(aMessage);
    GClient->Note(QStringList{"on_process_message_received", QString::number(int(aSource)),
                              TakeText(aMessage->get_name(aMessage)), TakeText(list->get_string(list, 0)),
                              QString::number(list->get_int(list, 1)), QString::number(list->get_bool(list, 2))}
                      .join(' '));
    GiveBack(list);
    GiveBack(aMessage);
    GiveBack(aFrame);
    GiveBack(aBrowser);
    return 1;
  };
}

class CefStepArguments : public TCefLedgerFixture {
 protected:
  TTestApp FApp;
};

// Creates a browser, lets the runtime play the eight steps, then checks two sides: the notes show
// what the client read, the record shows what it left or answered. Closing the browser and
// counting references comes last.
TEST_F(CefStepArguments, TheOwnerGetsTheStepsArgumentsAndWhatItLeavesInThemIsRecorded) {
  // Declared before the runtime scope, so if an assertion leaves the test early the scope is
  // destroyed first and the client's structures outlive it.
  TArgumentsClient client;
  GClient = &client;
  Install(client);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  // The certificate fixtures the steps name: a site's and one for another name.
  const QTemporaryDir folder;
  TTestCertificateSet certificates;
  ASSERT_TRUE(WriteTestCertificateSet(folder.path(), "www.example.test", certificates));
  // The names registered here are the ones the scenario refers to, so both fixtures must be in
  // place before the browser is created and its steps play.
  ASSERT_EQ(quill_cef_certificate_fixture("site", certificates.Good.CertFile.toUtf8().constData()), 1);
  ASSERT_EQ(quill_cef_certificate_fixture("elsewhere", certificates.WrongHost.CertFile.toUtf8().constData()), 1);
  ASSERT_EQ(quill_cef_scenario_load(QUILL_SCENARIO_DIR "/arguments.json"), 1);
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  cef_window_info_t window{};
  ASSERT_EQ(cef_browser_host_create_browser(&window, client.Client.Give(), nullptr, &settings, nullptr, nullptr), 1);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Polls until all eight steps have played or five seconds have passed. The loop ends the same
  // way in both cases; the assertion after it tells them apart.
  while (quill_cef_scenario_played(0) < 8 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_EQ(quill_cef_scenario_played(1), 8);
  {
    // Held just for this block. on_before_close takes the same lock to add its note, so the lock
    // must be free again before the test waits for the close.
    const std::lock_guard lock(client.Lock);
    EXPECT_EQ(client.Notes,
              QStringList({"on_before_browse POST https://www.example.test/next text/html 1 main "
                           "https://www.example.test/from 2 user=a+b&pass=%C3%A9",
                           "on_before_context_menu 12 https://www.example.test/l 1 2",
                           "on_before_download 7 https://www.example.test/f.zip 1000 f.zip",
                           "on_pre_key_event 65 a no-os-event", "get_screen_info 24",
                           "on_process_message_received 1 quill.ping text 7 1",
                           "on_certificate_error -202 https://www.example.test/ 1 www.example.test",
                           "on_select_client_certificate www.example.test 443 2 www.example.test elsewhere.invalid"}));
  }
  char* text = quill_cef_scenario_record();
  const QJsonArray record = QJsonDocument::fromJson(text).array();
  // The record's text was allocated by the library and goes back to it through its own function,
  // once the JSON has been parsed.
  quill_cef_ledger_free_text(text);
  ASSERT_EQ(record.size(), 8);
  // What the owner left in a step's arguments. A missing key gives an empty object and not a
  // crash, so a wrong record shows up as a failed comparison.
  const auto out = [&](int aStep) { return record.at(aStep).toObject().value("out").toObject(); };
  EXPECT_EQ(out(0).value("request").toObject().value("url").toString(), "https://www.example.test/next");
  EXPECT_EQ(out(0).value("request").toObject().value("referrer_url").toString(), "");
  EXPECT_EQ(out(0).value("request").toObject().value("referrer_policy").toInt(), REFERRER_POLICY_NO_REFERRER);
  EXPECT_EQ(out(1).value("model").toObject().value("items").toArray(),
            QJsonArray({QJsonObject{{"command_id", 100}, {"label", "Back"}},
                        QJsonObject{{"command_id", 200}, {"label", "Inspect"}}}))
      << "the menu as the owner left it";
  // Calls made on a callback are recorded under "later", apart from the "out" values that the
  // handler wrote into its arguments.
  EXPECT_EQ(record.at(2).toObject().value("later").toArray(),
            QJsonArray({QJsonObject{{"callback", "callback"},
                                    {"call", "cont"},
                                    {"download_path", "/tmp/quill/f.zip"},
                                    {"show_dialog", 0}}}));
  EXPECT_EQ(out(3).value("is_keyboard_shortcut").toInt(), 1);
  EXPECT_EQ(out(4).value("screen_info").toObject().value("depth").toInt(), 32);
  EXPECT_EQ(out(4).value("screen_info").toObject().value("device_scale_factor").toDouble(), 2.0);
  EXPECT_EQ(record.at(6).toObject().value("later").toArray(),
            QJsonArray({QJsonObject{{"callback", "callback"}, {"call", "cont"}}}));
  // The subject identifies the choice: "elsewhere.invalid" is the second certificate offered,
  // where the first has the site's own name.
  EXPECT_EQ(WithoutChosenDer(record.at(7).toObject().value("later").toArray()),
            QJsonArray({QJsonObject{{"callback", "callback"},
                                    {"call", "select"},
                                    {"certificate", true},
                                    {"subject", "elsewhere.invalid"}}}))
      << "the chosen certificate";

  cef_browser_t* browser = nullptr;
  {
    const std::lock_guard lock(client.Lock);
    // Moves the kept reference out under the lock and leaves null behind, so it has one holder,
    // which releases it below.
    browser = std::exchange(client.Browser, nullptr);
  }
  ASSERT_NE(browser, nullptr);
  cef_browser_host_t* host = browser->get_host(browser);
  // The 1 forces the close, so no page can hold it up.
  host->close_browser(host, 1);
  GiveBack(host);
  GiveBack(browser);
  const auto closing = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < closing) {
    {
      // Taken anew on each pass and dropped before the sleep, so the callback can get in to add
      // its note.
      const std::lock_guard lock(client.Lock);
      if (client.Notes.contains("on_before_close")) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The references are counted after this, because the runtime may hold handlers until it has shut
  // down. GClient too is cleared only now, when no callback needs it.
  runtime.Shutdown();
  GClient = nullptr;
  // The 1 that remains is the test's own reference. A higher count would mean that the runtime
  // kept one, a lower count that it released too many.
  for (const int refs : {client.Client.Refs.load(), client.Request.Refs.load(), client.Menu.Refs.load(),
                         client.Download.Refs.load(), client.Keyboard.Refs.load(), client.Render.Refs.load(),
                         client.LifeSpan.Refs.load()})
    EXPECT_EQ(refs, 1) << "the runtime gave back every reference";
}

}  // namespace
