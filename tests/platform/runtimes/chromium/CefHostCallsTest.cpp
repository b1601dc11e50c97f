// The host and frame calls the runtime records: each answers with what the scenario
// gave, through the owner's handler or callback, later and on the UI thread, and the
// record shows every call with its arguments.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "CefCallLog.h"
#include "CefHeaderMembers.h"
#include "CefPeripheryTestObjects.h"
#include "CefRuntimeTestApp.h"
#include "CefScenarioTestSupport.h"
#include "CefTestStrings.h"
#include "platform/runtimes/chromium/capi/cef_test_periphery.h"
#include "support/CefLedgerFixture.h"

namespace {

// Drives a browser's host and frames and checks the answer as well as the recorded call. The
// answers arrive on the UI thread through a client whose handlers write notes, and the test thread
// waits for those notes before it compares anything. The fixture opens the browser and waits for
// the scenario's steps first, so that later notes belong to the test's own calls. Each test closes
// the browser, waits for that to be reported, shuts the runtime down and only then counts
// references.
const char* const CHostCalls = QUILL_SCENARIO_DIR "/host-calls.json";

// A client with the handlers host calls answer through; it keeps the browser of
// on_after_created until on_before_close.
struct THostClient {
  TCefCallLog Log;
  TOwnStruct<cef_client_t> Client;
  TOwnStruct<cef_life_span_handler_t> LifeSpan;
  TOwnStruct<cef_display_handler_t> Display;
  TOwnStruct<cef_find_handler_t> Find;
  TOwnStruct<cef_print_handler_t> Print;
  TOwnStruct<cef_render_handler_t> Render;
  // Written by the handlers on the UI thread and read by the test thread, hence atomic.
  std::atomic<cef_browser_t*> Browser{nullptr};

  THostClient();
  // A count of one is the structure's own reference. This holds only once the runtime has returned
  // all it was given, so it is asked after the shutdown.
  [[nodiscard]] bool AllBack() const {
    return Client.Refs == 1 && LifeSpan.Refs == 1 && Display.Refs == 1 && Find.Refs == 1 && Print.Refs == 1 &&
           Render.Refs == 1;
  }
};

// The one client of the running test, which its handlers' members reach.
THostClient* GClient = nullptr;

THostClient::THostClient() {
  // The members are plain C function pointers, so their lambdas can capture nothing and find the
  // client through this pointer. A second client alive at the same time would take over the first
  // one's notes.
  GClient = this;
  // Each getter hands out a new reference, which the runtime has to give back.
  Client.Struct.get_life_span_handler = [](cef_client_t*) { return GClient->LifeSpan.Give(); };
  Client.Struct.get_display_handler = [](cef_client_t*) { return GClient->Display.Give(); };
  Client.Struct.get_find_handler = [](cef_client_t*) { return GClient->Find.Give(); };
  Client.Struct.get_print_handler = [](cef_client_t*) { return GClient->Print.Give(); };
  Client.Struct.get_render_handler = [](cef_client_t*) { return GClient->Render.Give(); };
  LifeSpan.Struct.on_after_created = [](cef_life_span_handler_t*, cef_browser_t* aBrowser) {
    // The reference that comes with the argument is kept instead of released. It is stored before
    // the note is written, so a test that has seen the note finds the browser here.
    GClient->Browser = aBrowser;
    GClient->Log.Note("on_after_created");
  };
  LifeSpan.Struct.on_before_close = [](cef_life_span_handler_t*, cef_browser_t* aBrowser) {
    Release(aBrowser);
    // Two references end here: the one of this call's argument, released above, and the one kept
    // since the browser was created. The exchange leaves null behind, so the kept one cannot be
    // released twice.
    Release(GClient->Browser.exchange(nullptr));
    GClient->Log.Note("on_before_close");
  };
  Display.Struct.on_title_change = [](cef_display_handler_t*, cef_browser_t* aBrowser, const cef_string_t*) {
    Release(aBrowser);
    GClient->Log.Note("on_title_change");
  };
  Find.Struct.on_find_result = [](cef_find_handler_t*, cef_browser_t* aBrowser, int aId, int aCount,
                                  const cef_rect_t* aRect, int aActive, int aFinal) {
    Release(aBrowser);
    // The note lists identifier, matches, active match, final flag and width: "on_find_result 2 3
    // 2 1 30" is request 2, standing on the second of three matches, final, 30 wide.
    GClient->Log.Note(QStringLiteral("on_find_result %1 %2 %3 %4 %5").arg(aId).arg(aCount).arg(aActive).arg(aFinal).arg(
        aRect->width));
  };
  Print.Struct.on_print_start = [](cef_print_handler_t*, cef_browser_t* aBrowser) {
    Release(aBrowser);
    GClient->Log.Note("on_print_start");
  };
  Render.Struct.get_view_rect = [](cef_render_handler_t*, cef_browser_t* aBrowser, cef_rect_t* aRect) {
    Release(aBrowser);
    *aRect = {0, 0, 4, 2};
    GClient->Log.Note("get_view_rect");
  };
  Render.Struct.on_paint = [](cef_render_handler_t*, cef_browser_t* aBrowser, cef_paint_element_type_t,
                              size_t aDirtyCount, const cef_rect_t*, const void* aBuffer, int aWidth, int aHeight) {
    Release(aBrowser);
    // The pixels are read inside the call, since the buffer is only good until it returns. The
    // first one is noted in hexadecimal.
    const auto first = *static_cast<const uint32_t*>(aBuffer);
    GClient->Log.Note(
        QStringLiteral("on_paint %1x%2 %3 %4").arg(aWidth).arg(aHeight).arg(aDirtyCount).arg(first, 0, 16));
  };
}

// The recorded call of aMember (the last one).
QJsonObject CallOf(const QString& aMember) {
  // Later calls replace earlier ones. A member that was never called gives an empty object, which
  // the checks for undo and select_all rely on.
  QJsonObject found;
  for (const QJsonValue& call : RecordedCalls())
    if (call.toObject().value("member").toString() == aMember) found = call.toObject();
  return found;
}

class CefHostCalls : public TCefLedgerFixture {
 protected:
  // Opens the scenario's browser for the client and waits for its answers.
  void OpenBrowser() {
    ASSERT_EQ(quill_cef_scenario_load(CHostCalls), 1);
    // The record starts anew here, so calls from an earlier test cannot be mistaken for this
    // browser's.
    quill_cef_forget_recorded_calls();
    cef_window_info_t window{};
    cef_browser_settings_t settings{};
    settings.size = sizeof settings;
    ASSERT_EQ(cef_browser_host_create_browser(&window, FClient.Client.Give(), nullptr, &settings, nullptr, nullptr),
              1);
    ASSERT_TRUE(FClient.Log.WaitFor("on_after_created"));
    // All seven steps have to be played before the test makes its own calls, and here all seven
    // count.
    WaitPlayed(7);
    ASSERT_EQ(quill_cef_scenario_played(1), 7);
  }

  // Both members outlive the runtime scope, which is a local of each test and ends first.
  TTestApp FApp;
  THostClient FClient;  // made before the runtime starts, so it outlives it
};

TEST_F(CefHostCalls, EachCallAnswersThroughTheOwnersHandlerWithTheScenariosAnswer) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  OpenBrowser();
  // Borrowed from the client, which holds the reference until the close is reported; the test must
  // neither release it nor use it after that.
  cef_browser_t* browser = FClient.Browser;
  cef_browser_host_t* host = browser->get_host(browser);
  ASSERT_NE(host, nullptr);

  // Find: the scenario's three matches, stepped through forward and back; a new text
  // starts again at its first match. Each request has its own identifier.
  const QString needle = "quill", other = "mere";
  const cef_string_t needleView = View(needle), otherView = View(other);
  // The active match goes 1, 2, 3 and wraps to 1; the step back wraps from 1 to 3. The last search
  // has a new text and runs backward, so it answers 3 as well.
  host->find(host, &needleView, 1, 0, 0);
  host->find(host, &needleView, 1, 0, 1);
  host->find(host, &needleView, 1, 0, 1);
  host->find(host, &needleView, 1, 0, 1);
  host->find(host, &needleView, 0, 0, 1);
  host->find(host, &otherView, 0, 0, 0);
  host->stop_finding(host, 1);
  // The sixth answer is the last one asked for, so once it is there the list can be compared as a
  // whole.
  ASSERT_TRUE(FClient.Log.WaitFor("on_find_result 6"));
  EXPECT_EQ(FClient.Log.Lines("on_find_result"),
            QStringList({"on_find_result 1 3 1 1 30", "on_find_result 2 3 2 1 30", "on_find_result 3 3 3 1 30",
                         "on_find_result 4 3 1 1 30", "on_find_result 5 3 3 1 30", "on_find_result 6 3 3 1 30"}));

  // Audio mute is kept per browser; the frame rate stays within the runtime's bounds.
  EXPECT_EQ(host->is_audio_muted(host), 0);
  host->set_audio_muted(host, 1);
  EXPECT_EQ(host->is_audio_muted(host), 1);
  EXPECT_EQ(host->get_windowless_frame_rate(host), 30);
  // 120 is above the upper bound and comes back as 60; the browser started at 30.
  host->set_windowless_frame_rate(host, 120);
  EXPECT_EQ(host->get_windowless_frame_rate(host), 60);
  EXPECT_EQ(host->is_window_rendering_disabled(host), 1) << "the scenario's answer";
  EXPECT_EQ(host->get_extension(host), nullptr);
  EXPECT_EQ(host->is_background_host(host), 0);

  // Off-screen rendering: a resize asks the view's size and paints a frame of it.
  host->was_resized(host);
  ASSERT_TRUE(FClient.Log.WaitFor("on_paint"));
  EXPECT_EQ(FClient.Log.Lines("on_paint"), QStringList({"on_paint 4x2 1 ffffffff"}));
  host->print(host);
  ASSERT_TRUE(FClient.Log.WaitFor("on_print_start"));

  // Input, IME and drag are recorded with their arguments.
  cef_key_event_t key{};
  key.type = KEYEVENT_CHAR;
  key.windows_key_code = 65;
  key.character = u'A';
  host->send_key_event(host, &key);
  const cef_mouse_event_t mouse{12, 34, 2};
  host->send_mouse_click_event(host, &mouse, MBT_RIGHT, 1, 2);
  const QString composition = "かな";
  const cef_string_t compositionView = View(composition);
  // The text is two UTF-16 units long, so the range from 0 to 2 underlines all of it, and the
  // selection from 2 to 2 puts the caret at its end.
  const cef_composition_underline_t underline{{0, 2}, 0xff000000u, 0, 1, CEF_CUS_SOLID};
  // The largest value at both ends means that there is no range to replace.
  const cef_range_t none{UINT32_MAX, UINT32_MAX}, selection{2, 2};
  host->ime_set_composition(host, &compositionView, 1, &underline, &none, &selection);
  cef_drag_data_t* drag = cef_drag_data_create();
  const QString dragged = "dragged";
  const cef_string_t draggedView = View(dragged);
  // The text is set before the data is handed over, because the call below takes over the only
  // reference; nothing is released here afterwards.
  drag->set_fragment_text(drag, &draggedView);
  host->drag_target_drag_enter(host, drag, &mouse, DRAG_OPERATION_COPY);
  host->drag_source_ended_at(host, 5, 6, DRAG_OPERATION_MOVE);
  const QString word = "Quillmere";
  const cef_string_t wordView = View(word);
  host->add_word_to_dictionary(host, &wordView);

  const QJsonObject keyCall = CallOf("send_key_event");
  EXPECT_EQ(keyCall.value("object").toString(), "cef_browser_host_t");
  EXPECT_EQ(keyCall.value("id").toInt(), browser->get_identifier(browser));
  EXPECT_EQ(keyCall.value("index").toInt(), 33) << "the member's place in the host";
  EXPECT_EQ(keyCall.value("arguments").toArray().at(0).toObject().value("windows_key_code").toInt(), 65);
  // The mouse event is recorded as an object and the remaining arguments follow in the order of
  // the call: button, the flag for the button's release, and the click count.
  EXPECT_EQ(CallOf("send_mouse_click_event").value("arguments").toArray(),
            QJsonArray({QJsonObject{{"x", 12}, {"y", 34}, {"modifiers", 2}}, int(MBT_RIGHT), 1, 2}));
  const QJsonArray ime = CallOf("ime_set_composition").value("arguments").toArray();
  EXPECT_EQ(ime.at(0).toString(), composition);
  // The underline stands at index 2, after the text and the number of underlines.
  EXPECT_EQ(ime.at(2).toObject().value("range").toObject().value("to").toInt(), 2);
  EXPECT_EQ(CallOf("drag_target_drag_enter").value("arguments").toArray().at(0).toObject(),
            QJsonObject({{"fragment_text", "dragged"}}))
      << "a drag data is recorded by its text";
  EXPECT_EQ(CallOf("add_word_to_dictionary").value("arguments").toArray(), QJsonArray({word}));
  EXPECT_EQ(CallOf("stop_finding").value("arguments").toArray(), QJsonArray({1}));

  // Frames: the text and source visitors get the scenario's texts for their frame;
  // editing and scripts are recorded with the frame's identifier.
  struct TVisitor : THandedStruct<cef_string_visitor_t> {
    // Tells the three visitors apart in the log, since they share one function.
    QString Name;
  };
  TVisitor mainText, sideText, source;
  mainText.Name = "main text", sideText.Name = "side text", source.Name = "source";
  for (TVisitor* visitor : {&mainText, &sideText, &source})
    visitor->Struct.visit = [](cef_string_visitor_t* aSelf, const cef_string_t* aText) {
      // The function gets only the C structure and finds the visitor around it to learn its name.
      GClient->Log.Note(ObjectOf<TVisitor>(aSelf)->Name + ": " + Text(*aText));
    };
  cef_frame_t* main = browser->get_main_frame(browser);
  const QString sideName = "side";
  const cef_string_t sideView = View(sideName);
  cef_frame_t* side = browser->get_frame(browser, &sideView);
  ASSERT_NE(side, nullptr);
  // Each visitor gives away one reference with the call. The runtime holds it until the text has
  // been delivered, and the counts at the end show that it came back.
  main->get_text(main, mainText.Give());
  side->get_text(side, sideText.Give());
  main->get_source(main, source.Give());
  main->undo(main);
  main->select_all(main);
  const QString code = "document.title", scriptUrl = "https://www.example.test/a.js";
  const cef_string_t codeView = View(code), scriptView = View(scriptUrl);
  main->execute_java_script(main, &codeView, &scriptView, 3);
  EXPECT_EQ(main->get_v8context(main), nullptr) << "no script context in the browser process";
  ASSERT_TRUE(FClient.Log.WaitFor("source"));
  ASSERT_TRUE(FClient.Log.WaitFor("side text"));
  EXPECT_EQ(FClient.Log.Lines("main text"), QStringList({"main text: The page’s text"}));
  EXPECT_EQ(FClient.Log.Lines("side text"), QStringList({"side text: The side frame’s text"}));
  EXPECT_EQ(FClient.Log.Lines("source"), QStringList({"source: <html></html>"}));
  const QJsonObject script = CallOf("execute_java_script");
  EXPECT_EQ(script.value("object").toString(), "cef_frame_t");
  // The identifier is compared as text: it is a 64-bit number, and JSON numbers are doubles, which
  // are exact only up to 2^53.
  EXPECT_EQ(script.value("frame").toString(), QString::number(main->get_identifier(main)));
  EXPECT_EQ(script.value("arguments").toArray(), QJsonArray({code, scriptUrl, 3}));
  EXPECT_FALSE(CallOf("undo").isEmpty());
  EXPECT_FALSE(CallOf("select_all").isEmpty());
  Release(main);
  Release(side);


  host->close_browser(host, 0);
  // The close is reported later on the UI thread. The runtime is shut down only after this note,
  // when the client has let go of its browser.
  ASSERT_TRUE(FClient.Log.WaitFor("on_before_close"));
  Release(host);
  EXPECT_TRUE(FClient.Log.AllOnUi());
  ExpectEveryMemberFired({"cef_string_visitor_t"});
  runtime.Shutdown();
  EXPECT_TRUE(FClient.AllBack());
  for (TVisitor* visitor : {&mainText, &sideText, &source}) EXPECT_EQ(visitor->Refs, 1) << visitor->Name.toStdString();
}

// The PDF, image and file-dialog callbacks, each held by the runtime until it is
// called once on the UI thread.
TEST_F(CefHostCalls, PrintToPdfWritesARealFileAndTheCallbacksGetTheScenariosAnswers) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  OpenBrowser();
  cef_browser_t* browser = FClient.Browser;
  cef_browser_host_t* host = browser->get_host(browser);

  TPdfCallback pdf(FClient.Log), refused(FClient.Log);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("page.pdf"), relative = "relative.pdf";
  const cef_string_t pathView = View(path), relativeView = View(relative);
  cef_pdf_print_settings_t a4{};
  // The sizes are in thousandths of a millimetre. Landscape swaps them, so the width is 297 mm, or
  // 297 / 25.4 * 72 = 841.89 points, and the height 210 mm, or 595.28 points.
  a4.page_width = 210000;
  a4.page_height = 297000;
  a4.landscape = 1;
  host->print_to_pdf(host, &pathView, &a4, pdf.Give());
  // A relative path is refused, but its callback is still called once, with 0.
  host->print_to_pdf(host, &relativeView, &a4, refused.Give());
  ASSERT_TRUE(FClient.Log.WaitFor("pdf 0"));
  ASSERT_TRUE(FClient.Log.WaitFor("pdf 1"));
  EXPECT_EQ(FClient.Log.Lines("pdf"), QStringList({"pdf 1 page.pdf", "pdf 0 relative.pdf"}));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-1.4\n"));
  EXPECT_TRUE(bytes.endsWith("%%EOF\n"));
  EXPECT_TRUE(bytes.contains("/MediaBox [0 0 841.89 595.28]")) << "A4, landscape";
  EXPECT_TRUE(bytes.contains("(Quillmere \\(print\\)) Tj")) << "the page's title, escaped";
  // The cross-reference table points at each object.
  const qsizetype xref = bytes.mid(bytes.lastIndexOf("startxref\n") + 10).split('\n').first().toLongLong();
  EXPECT_TRUE(bytes.mid(xref).startsWith("xref\n0 7\n"));
  const qsizetype fourth = bytes.mid(xref).split('\n').at(6).left(10).toLongLong();
  EXPECT_TRUE(bytes.mid(fourth).startsWith("4 0 obj")) << "the fourth object's offset";
  // The refused path must not have been written into the current folder either.
  EXPECT_FALSE(QFile::exists(QDir::current().filePath(relative)));

  TImageCallback image(FClient.Log);
  const QString icon = "https://www.example.test/favicon.ico";
  const cef_string_t iconView = View(icon);
  // The 8 is the largest side allowed, and the image that arrives is 8x4.
  host->download_image(host, &iconView, 1, 8, 0, image.Give());
  ASSERT_TRUE(FClient.Log.WaitFor("image"));
  EXPECT_EQ(FClient.Log.Lines("image"), QStringList({"image " + icon + " 200 8x4"})) << "no larger than asked";

  TFileDialogCallback dialog(FClient.Log);
  const QString title = "Open";
  const cef_string_t titleView = View(title);
  host->run_file_dialog(host, 1, &titleView, nullptr, nullptr, dialog.Give());
  ASSERT_TRUE(FClient.Log.WaitFor("dialog"));
  EXPECT_EQ(FClient.Log.Lines("dialog"), QStringList({"dialog /home/quill/a.txt /home/quill/b.txt"}));

  host->close_browser(host, 0);
  ASSERT_TRUE(FClient.Log.WaitFor("on_before_close"));
  // A call on a closed browser is recorded and answers nothing.
  host->download_image(host, &iconView, 1, 8, 0, image.Give());
  Release(host);
  EXPECT_TRUE(FClient.Log.AllOnUi());
  ExpectEveryMemberFired(
      {"cef_pdf_print_callback_t", "cef_run_file_dialog_callback_t", "cef_download_image_callback_t"});
  // The counts and the missing second image note are checked after the shutdown, when nothing is
  // left that could still call back or hold a reference.
  runtime.Shutdown();
  EXPECT_TRUE(FClient.AllBack());
  EXPECT_EQ(FClient.Log.Lines("image").size(), 1);
  for (auto* refs : {&pdf.Refs, &refused.Refs, &image.Refs, &dialog.Refs}) EXPECT_EQ(refs->load(), 1);
}

}  // namespace
