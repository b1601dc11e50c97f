// The component's thin host operations on a scripted browser: choosing a browser in
// multi-browser mode, input, drag target and source, composition and spelling
// reaching the host with their arguments, DevTools, URL requests in a frame, the
// media router and extensions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <climits>
#include <mutex>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFDragData.h"
#include "chromium/wrappers/uCEFExtension.h"
#include "chromium/wrappers/uCEFMediaRouter.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "support/chromium/TestUrlRequestClient.h"

namespace {

class CefComponentHostOperations : public TCefComponentFixture {
 protected:
  // The base fixture comes first because it starts the runtime; the scenario is then in place
  // before a test creates its browser.
  void SetUp() override {
    TCefComponentFixture::SetUp();
    ASSERT_TRUE(LoadComponentScenario("page-commands.json"));
  }
};

// A call that was never recorded gives an empty array, and reading past the end of a QJsonArray
// gives an undefined value, so a missing call fails the comparison instead of stopping the
// program.
QJsonArray ArgumentsOf(const QString& aMember) {
  return ScriptedRecordedCall(aMember).value(QStringLiteral("arguments")).toArray();
}

// Goes through both modes with a component each. With the mode off even the component's own
// browser is refused; with it on, selection follows the browser list and an identifier outside it
// changes nothing.
TEST_F(CefComponentHostOperations, ABrowserIsSelectedOnlyInMultiBrowserModeAndOnlyWhenTheListHasIt) {
  TChromiumCore single;
  ASSERT_TRUE(CreateAndWait(single));
  const int only = single.BrowserId();
  EXPECT_EQ(single.IndexOfBrowserID(only), 0);
  // The identifier plus 1000 stands for a browser the component has never had, and -1 is the
  // answer for it.
  EXPECT_EQ(single.IndexOfBrowserID(only + 1000), -1);
  EXPECT_FALSE(single.SelectBrowser(only)) << "multi-browser mode is off";
  EXPECT_EQ(single.BrowserId(), only);
  EXPECT_TRUE(CloseAndWait(single));
  EXPECT_EQ(single.IndexOfBrowserID(only), -1) << "no list entries left";

  TChromiumCore multi;
  multi.SetMultiBrowserMode(true);
  ASSERT_TRUE(CreateAndWait(multi));
  const int first = multi.BrowserId();
  // Opened with the component's client but not by the component, which therefore learns of it only
  // through its handlers.
  const TRefPtr<ICefBrowser> second = OpenScriptedBrowser(multi.CefClient(), true);
  ASSERT_TRUE(second);
  // The list grows when the runtime reports the browser on its own thread, so the index is asked
  // for only after the count reached 2.
  ASSERT_TRUE(PumpUntil([&] { return multi.BrowserCount() == 2; }));
  // Browsers are listed in the order they came: the first has index 0, this one 1.
  EXPECT_EQ(multi.IndexOfBrowserID(second->GetIdentifier()), 1);
  EXPECT_TRUE(multi.SelectBrowser(second->GetIdentifier()));
  EXPECT_EQ(multi.BrowserId(), second->GetIdentifier());
  EXPECT_FALSE(multi.SelectBrowser(second->GetIdentifier() + 1000));
  EXPECT_EQ(multi.BrowserId(), second->GetIdentifier()) << "an unknown identifier keeps the selection";
  EXPECT_TRUE(multi.SelectBrowser(first));
  EXPECT_EQ(multi.Browser()->GetIdentifier(), first);
  // Closes both browsers: the wait ends only when the count is back to 0.
  EXPECT_TRUE(CloseAndWait(multi));
}

// Runs one batch of calls twice, before and after the browser exists. The first time nothing may
// reach the host; the second time each call has to arrive once, in order, and most of them are
// then checked for their arguments.
TEST_F(CefComponentHostOperations, InputDragImeAndSpellingReachTheHostWithTheirArguments) {
  TChromiumCore core;
  TCefKeyEvent key{};
  key.type = KEYEVENT_CHAR;
  key.windows_key_code = 65;
  key.character = u'A';
  // Position 12, 34 with modifiers 2, three different numbers, so that swapped fields would show.
  const TCefMouseEvent mouse{12, 34, 2};
  TCefTouchEvent touch{};
  touch.id = 3;
  touch.x = 5;
  touch.y = 6;
  // Both ends at the largest value stand for no range, so no existing text is to be replaced.
  const TCefRange none{UINT32_MAX, UINT32_MAX};
  const TCefRange selection{2, 2};
  // One underline from 0 to 2, which covers the two characters of the composition below.
  const std::vector<TCefCompositionUnderline> underlines{{{0, 2}, 0xff000000u, 0, 1, CEF_CUS_SOLID}};
  const TRefPtr<ICefDragData> drag = TCefDragDataRef::New();
  ASSERT_TRUE(drag);
  // The order of these calls is the order of the expected list further down; a call added or moved
  // here has to be added or moved there too.
  const auto everything = [&] {
    core.SendKeyEvent(&key);
    core.SendMouseClickEvent(&mouse, MBT_RIGHT, true, 2);
    core.SendMouseMoveEvent(&mouse, true);
    core.SendMouseWheelEvent(&mouse, 3, -120);
    core.SendTouchEvent(&touch);
    core.WasResized();
    core.WasHidden(true);
    core.NotifyScreenInfoChanged();
    core.NotifyMoveOrResizeStarted();
    core.SendExternalBeginFrame();
    core.SendCaptureLostEvent();
    core.SetAccessibilityState(TCefState::STATE_ENABLED);
    core.Invalidate(PET_POPUP);
    core.IMESetComposition(QStringLiteral("かな"), underlines, &none, &selection);
    core.IMECommitText(QStringLiteral("仮名"), &none, 1);
    core.IMEFinishComposingText(true);
    core.IMECancelComposition();
    core.DragTargetDragEnter(drag, &mouse, DRAG_OPERATION_COPY);
    core.DragTargetDragOver(&mouse, DRAG_OPERATION_MOVE);
    core.DragTargetDragLeave();
    core.DragTargetDrop(&mouse);
    core.DragSourceEndedAt(7, 8, DRAG_OPERATION_LINK);
    core.DragSourceSystemDragEnded();
    core.ReplaceMisspelling(QStringLiteral("Quillmere"));
    core.AddWordToDictionary(QStringLiteral("Quillmeer"));
  };

  // Empties the record, so that anything found afterwards comes from this batch.
  ForgetScriptedRecordedCalls();
  everything();
  EXPECT_TRUE(ScriptedRecordedMembers(QStringLiteral("cef_browser_host_t")).isEmpty()) << "not initialised";

  ASSERT_TRUE(CreateAndWait(core));
  // Creating the browser makes host calls of its own, which must not mix with the batch.
  ForgetScriptedRecordedCalls();
  everything();
  const QStringList expected{"send_key_event",
                             "send_mouse_click_event",
                             "send_mouse_move_event",
                             "send_mouse_wheel_event",
                             "send_touch_event",
                             "was_resized",
                             "was_hidden",
                             "notify_screen_info_changed",
                             "notify_move_or_resize_started",
                             "send_external_begin_frame",
                             "send_capture_lost_event",
                             "set_accessibility_state",
                             "invalidate",
                             "ime_set_composition",
                             "ime_commit_text",
                             "ime_finish_composing_text",
                             "ime_cancel_composition",
                             "drag_target_drag_enter",
                             "drag_target_drag_over",
                             "drag_target_drag_leave",
                             "drag_target_drop",
                             "drag_source_ended_at",
                             "drag_source_system_drag_ended",
                             "replace_misspelling",
                             "add_word_to_dictionary"};
  // The record holds the members in the order they were called. Removing only names outside the
  // expected list keeps the check strict: a missing, repeated or swapped call still makes the two
  // lists differ.
  QStringList host = ScriptedRecordedMembers(QStringLiteral("cef_browser_host_t"));
  // The host's own questions (the frame rate for a resize, say) may come between.
  host.removeIf([&](const QString& aMember) { return !expected.contains(aMember); });
  EXPECT_EQ(host, expected);

  // The recorded form of the mouse event above, shared by the mouse and drag checks.
  const QJsonObject at{{"x", 12}, {"y", 34}, {"modifiers", 2}};
  EXPECT_EQ(ArgumentsOf("send_key_event").at(0).toObject().value("windows_key_code").toInt(), 65);
  // Flags are recorded as integers: the true passed for the third argument arrives as 1, followed
  // by the click count 2.
  EXPECT_EQ(ArgumentsOf("send_mouse_click_event"), QJsonArray({at, int(MBT_RIGHT), 1, 2}));
  EXPECT_EQ(ArgumentsOf("send_mouse_move_event"), QJsonArray({at, 1}));
  // The two deltas keep their order and sign: 3 across, then 120 down as a negative number.
  EXPECT_EQ(ArgumentsOf("send_mouse_wheel_event"), QJsonArray({at, 3, -120}));
  EXPECT_EQ(ArgumentsOf("send_touch_event").at(0).toObject().value("id").toInt(), 3);
  EXPECT_EQ(ArgumentsOf("was_hidden"), QJsonArray({1}));
  EXPECT_EQ(ArgumentsOf("set_accessibility_state"), QJsonArray({int(TCefState::STATE_ENABLED)}));
  EXPECT_EQ(ArgumentsOf("invalidate"), QJsonArray({int(PET_POPUP)})) << "a windowless browser repaints the part";
  const QJsonArray composition = ArgumentsOf("ime_set_composition");
  EXPECT_EQ(composition.at(0).toString(), QStringLiteral("かな"));
  // The underline comes third, after the text and the number of underlines, as in the C function.
  EXPECT_EQ(composition.at(2).toObject().value("range").toObject().value("to").toInt(), 2);
  EXPECT_EQ(ArgumentsOf("ime_commit_text").at(0).toString(), QStringLiteral("仮名"));
  // The last argument is the cursor position relative to the text, passed as 1.
  EXPECT_EQ(ArgumentsOf("ime_commit_text").last().toInt(), 1);
  EXPECT_EQ(ArgumentsOf("ime_finish_composing_text"), QJsonArray({1}));
  // The drag data is argument 0, so the mouse event is at 1 and the allowed operations at 2.
  EXPECT_EQ(ArgumentsOf("drag_target_drag_enter").at(1).toObject(), at);
  EXPECT_EQ(ArgumentsOf("drag_target_drag_enter").at(2).toInt(), int(DRAG_OPERATION_COPY));
  EXPECT_EQ(ArgumentsOf("drag_target_drag_over"), QJsonArray({at, int(DRAG_OPERATION_MOVE)}));
  EXPECT_EQ(ArgumentsOf("drag_target_drop"), QJsonArray({at}));
  EXPECT_EQ(ArgumentsOf("drag_source_ended_at"), QJsonArray({7, 8, int(DRAG_OPERATION_LINK)}));
  EXPECT_EQ(ArgumentsOf("replace_misspelling"), QJsonArray({"Quillmere"}));
  EXPECT_EQ(ArgumentsOf("add_word_to_dictionary"), QJsonArray({"Quillmeer"}));
  EXPECT_TRUE(CloseAndWait(core));
}

// Follows DevTools from a component without a browser, where every request is turned down, through
// opening at different points to closing. INT_MIN in either coordinate means that no element is to
// be inspected.
TEST_F(CefComponentHostOperations, DevToolsInspectAnElementUnlessACoordinateIsTheSmallestInteger) {
  TChromiumCore core;
  core.ShowDevTools(TPoint{1, 2}, nullptr);
  EXPECT_FALSE(ScriptedRecordedCall(QStringLiteral("show_dev_tools")).contains("arguments")) << "not initialised";
  // 0 is the answer for a method that was not sent; a sent one gives a positive number, as checked
  // below.
  EXPECT_EQ(core.ExecuteDevToolsMethod(1, QStringLiteral("Network.clearBrowserCache"), {}), 0);
  EXPECT_FALSE(core.SendDevToolsMessage(QStringLiteral(R"({"id":1,"method":"Page.reload"})")));
  EXPECT_FALSE(core.AddDevToolsMessageObserver({}));
  ASSERT_TRUE(CreateAndWait(core));

  // A point given to ShowDevTools and the point the host should receive for it.
  struct TRow {
    TPoint At;
    QJsonValue Inspected;
  };
  // A default QJsonValue is JSON null, recorded when no point is passed on. 10, 20 goes through
  // unchanged, INT_MIN on either side turns the whole point into null, and 0, 0 is a real
  // position, not a missing one.
  const TRow rows[] = {{{10, 20}, QJsonObject{{"x", 10}, {"y", 20}}},
                       {{INT_MIN, 20}, QJsonValue()},
                       {{10, INT_MIN}, QJsonValue()},
                       {{0, 0}, QJsonObject{{"x", 0}, {"y", 0}}}};
  for (const TRow& row : rows) {
    // Cleared for each row, so that the call read next belongs to this row's point.
    ForgetScriptedRecordedCalls();
    core.ShowDevTools(row.At, nullptr);
    // The record holds the window description, the browser settings and the inspected point, in
    // that order.
    const QJsonArray arguments = ArgumentsOf("show_dev_tools");
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments.at(2), row.Inspected) << row.At.X << "," << row.At.Y;
    const QJsonObject window = arguments.at(0).toObject();
    EXPECT_EQ(window.value("window_name").toString(), QStringLiteral("DevTools"));
    // Compared as 64-bit numbers, because a window style with its top bit set does not fit a
    // signed int.
    EXPECT_EQ(window.value("style").toInteger(), qint64(CEF_POPUP_WINDOW_STYLE));
    EXPECT_EQ(arguments.at(1).toObject().value("windowless_frame_rate").toInt(), 30);
  }
  // DevTools open on the runtime's side, so the component knows of them only some time after
  // ShowDevTools returned.
  ASSERT_TRUE(PumpUntil([&] { return core.HasDevTools(); }));
  // Message id 0 leaves the numbering to the runtime, so the test can only ask for a positive
  // result.
  EXPECT_GT(core.ExecuteDevToolsMethod(0, QStringLiteral("Network.clearBrowserCache"), {}), 0);
  core.CloseDevTools(0);
  // Closing is reported later as well; the browser itself is closed once the component has seen
  // DevTools go.
  EXPECT_TRUE(PumpUntil([&] { return !core.HasDevTools(); }));
  EXPECT_TRUE(CloseAndWait(core));
}

// A frame can be chosen by nothing, by name or by identifier. An unknown name or identifier gives
// no request at all and does not fall back to the main frame, while an empty name does mean the
// main frame.
TEST_F(CefComponentHostOperations, AUrlRequestGoesToTheChosenFrameAndNowhereForAnUnknownOne) {
  TChromiumCore core;
  const TRefPtr<ICefRequest> request = TCefRequestRef::New();
  request->SetUrl(QStringLiteral("https://www.example.test/data.txt"));
  auto client = MakeCounted<TTestUrlRequestClient>();
  // URL requests start on a thread of the runtime's.
  const auto createOnUi = [&](const TRefPtr<ICefUrlrequestClient>& aClient, const TCefFrameChoice& aFrame) {
    TRefPtr<ICefUrlRequest> made;
    // RunOnCefUi returns after the task has run, so capturing locals by reference works and made
    // is set before it is returned. A null result thus means that the component refused.
    EXPECT_TRUE(RunOnCefUi([&] { made = core.CreateUrlRequest(request, aClient, aFrame); }));
    return made;
  };
  EXPECT_FALSE(createOnUi(client, {})) << "not initialised";
  ASSERT_TRUE(CreateAndWait(core));
  EXPECT_FALSE(createOnUi(client, QStringLiteral("no such frame")));
  // The same refusal by identifier: the 64-bit type picks that form of the choice.
  EXPECT_FALSE(createOnUi(client, std::int64_t{0x7fff0000}));
  const TRefPtr<ICefUrlRequest> started = createOnUi(client, QString());
  ASSERT_TRUE(started) << "an empty name is the main frame";
  EXPECT_TRUE(client->WaitForComplete());
  (void)client->TakeFirstRequest();
  // A client of its own, so that the end of the first request cannot be taken for the end of this
  // one.
  auto side = MakeCounted<TTestUrlRequestClient>();
  // A frame name the scenario's page has, unlike "no such frame" above.
  EXPECT_TRUE(createOnUi(side, QStringLiteral("side")));
  EXPECT_TRUE(side->WaitForComplete());
  (void)side->TakeFirstRequest();
  EXPECT_TRUE(CloseAndWait(core));
}

// Without a browser the component has no router to ask, so the calls leave no trace and the
// getters answer nothing. With one, the calls reach the router and the result of CreateRoute comes
// back later through OnMediaRouteCreateFinished.
TEST_F(CefComponentHostOperations, TheMediaRouterIsAskedOnlyWithABrowserAndARouteComesBackAsItsEvent) {
  TChromiumCore core;
  std::mutex lock;  // guards routed
  QStringList routed;
  core.OnMediaRouteCreateFinished = [&](TChromiumCore&, int aResult, const QString& aError,
                                        const TRefPtr<ICefMediaRoute>&) {
    // The event is raised on a thread of the runtime's while the test thread reads the list.
    const std::lock_guard guard(lock);
    routed << QStringLiteral("%1 %2").arg(aResult).arg(aError);
  };
  ForgetScriptedRecordedCalls();
  core.NotifyCurrentSinks();
  core.NotifyCurrentRoutes();
  EXPECT_FALSE(core.GetSource(QStringLiteral("cast:0F5096E8")));
  EXPECT_FALSE(core.AddObserver({}));
  EXPECT_TRUE(ScriptedRecordedMembers(QStringLiteral("cef_media_router_t")).isEmpty()) << "no browser, no router";

  ASSERT_TRUE(CreateAndWait(core));
  ForgetScriptedRecordedCalls();
  core.NotifyCurrentSinks();
  core.NotifyCurrentRoutes();
  const TRefPtr<ICefMediaSource> source = core.GetSource(QStringLiteral("cast:0F5096E8?clientId=1"));
  EXPECT_TRUE(source);
  // No sink is given, yet an outcome is still reported; the test counts outcomes and does not look
  // at the result itself.
  core.CreateRoute(source, {});
  // Only presence is checked, so other router calls may stand among these four and their order is
  // free.
  const QStringList members = ScriptedRecordedMembers(QStringLiteral("cef_media_router_t"));
  for (const char* member : {"notify_current_sinks", "notify_current_routes", "get_source", "create_route"})
    EXPECT_TRUE(members.contains(QLatin1String(member))) << member;
  // Needs no message pump: the event adds to the list directly on the runtime's thread.
  ASSERT_TRUE(WaitUntil([&] {
    const std::lock_guard guard(lock);
    return !routed.isEmpty();
  }));
  {
    // The lock is held for this block only, so a handler on another thread is not kept waiting
    // while the browser closes below.
    const std::lock_guard guard(lock);
    EXPECT_EQ(routed.size(), 1) << "one outcome for one route";
  }
  EXPECT_TRUE(CloseAndWait(core));
}

// Loads an extension while there is no browser yet, then shows that a second load is refused once
// there is one, though the first extension can still be found, listed and fetched by its
// identifier.
TEST_F(CefComponentHostOperations, AnExtensionLoadsBeforeTheBrowserAndNotAfter) {
  // Declared before the component, so the folder is removed only after the component is gone.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile manifest(QDir(folder.path()).filePath(QStringLiteral("manifest.json")));
  ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
  ASSERT_GT(manifest.write(R"({"name": "Reader", "version": "1.0"})"), 0);
  // Closing writes out what QFile still buffers, so the manifest is complete on disk before the
  // runtime reads it.
  manifest.close();

  TChromiumCore core;
  std::mutex lock;  // guards loaded
  QStringList loaded;
  core.OnExtensionLoaded = [&](TChromiumCore&, TCefExtensionArg aExtension) {
    const std::lock_guard guard(lock);
    // Only the identifier is kept, which is all the later lookups need.
    loaded << aExtension->GetIdentifier();
  };
  EXPECT_FALSE(core.HasExtension(QStringLiteral("none"))) << "not initialised";
  ASSERT_TRUE(core.LoadExtension(folder.path()));
  // LoadExtension only starts the loading; the identifier is known when the event arrives.
  ASSERT_TRUE(WaitUntil([&] {
    const std::lock_guard guard(lock);
    return !loaded.isEmpty();
  })) << "the component's own handler heard of it";
  QString id;
  {
    const std::lock_guard guard(lock);
    // Copied out under the lock, so that the checks below can use it without taking the lock
    // again.
    id = loaded.first();
  }

  ASSERT_TRUE(CreateAndWait(core));
  ForgetScriptedRecordedCalls();
  EXPECT_FALSE(core.LoadExtension(folder.path())) << "the browser exists";
  // The refusal comes from the component itself: the request context was not even asked.
  EXPECT_TRUE(ScriptedRecordedMembers(QStringLiteral("cef_request_context_t")).filter("load_extension").isEmpty());
  EXPECT_TRUE(core.HasExtension(id));
  QStringList ids;
  // Without a list to fill the answer is false, even though an extension is loaded.
  EXPECT_FALSE(core.GetExtensions(nullptr));
  EXPECT_TRUE(core.GetExtensions(&ids));
  EXPECT_TRUE(ids.contains(id));
  const TRefPtr<ICefExtension> extension = core.GetExtension(id);
  ASSERT_TRUE(extension);
  EXPECT_EQ(extension->GetIdentifier(), id);
  // Has the form of an extension identifier, 32 letters from a to p, but belongs to none that was
  // loaded, so the lookup itself has to fail.
  EXPECT_FALSE(core.GetExtension(QStringLiteral("abcdefghijklmnopabcdefghijklmnop")));
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace
