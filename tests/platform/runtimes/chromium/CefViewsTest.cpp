// The Views objects as recording fakes: what the program sets is answered back, the
// tree of views holds its children, the owner's delegates hear what the runtime would
// tell them, and every call is recorded with its member index, arguments and the
// references kept.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <thread>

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

// Exercises the Views objects in two ways: the first test builds a window, panel, button and text
// field by hand and calls their members, the second lets a scenario from this file play on a
// browser view and its window. Views are created and called on the UI thread through OnUi, the
// delegates write notes into FLog, and the calls are recorded as JSON for the test body to read
// afterwards. The test's references to the views have to go before Shutdown, after which each
// delegate's count must be back at 1.
const char* const CViews = QUILL_SCENARIO_DIR "/views.json";

// Goes through the whole record without stopping, so the latest matching call wins and hides
// earlier ones. Without a match the object is empty, and reads from it give zeros and empty
// arrays.
QJsonObject LastCall(const QString& aObject, const QString& aMember) {
  QJsonObject found;
  for (const QJsonValue& each : RecordedCalls())
    if (each["object"] == aObject && each["member"] == aMember) found = each.toObject();
  return found;
}

class CefViews : public TCefLedgerFixture {
 protected:
  // The test framework builds a new fixture for each test, so notes from one test cannot satisfy
  // the other.
  TCefCallLog FLog;
  TTestApp FApp;
};

TEST_F(CefViews, TheTreeOfViewsKeepsWhatIsSetAndTellsTheDelegates) {
  TDelegate<cef_window_delegate_t> windowDelegate("window", FLog);
  TDelegate<cef_panel_delegate_t> panelDelegate("panel", FLog);
  TDelegate<cef_button_delegate_t> buttonDelegate("button", FLog);
  TDelegate<cef_textfield_delegate_t> fieldDelegate("field", FLog);
  // The size this delegate answers when asked; the preferred size checks on the button further
  // down rest on it.
  buttonDelegate.Preferred = {80, 24};
  // Declared after the delegates so that it is destroyed before them, also when a failed ASSERT
  // leaves the test early.
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  // Drops what was recorded so far, so LastCall below finds only calls made from here on.
  quill_cef_forget_recorded_calls();
  // The test body does not run on the UI thread, so creation is refused. The reference handed in
  // must come back all the same, hence the count of 1.
  EXPECT_EQ(cef_panel_create(panelDelegate.Give()), nullptr) << "off the UI thread";
  EXPECT_EQ(panelDelegate.Refs, 1);

  cef_window_t* window = nullptr;
  cef_panel_t* panel = nullptr;
  cef_label_button_t* button = nullptr;
  cef_textfield_t* field = nullptr;
  const QString ok = "OK", cancel = "Cancel";
  const cef_string_t okView = View(ok), cancelView = View(cancel);
  // The lambda writes to the test's locals, which are read right after it, so this relies on OnUi
  // returning only once the lambda has run.
  OnUi([&] {
    window = cef_window_create_top_level(windowDelegate.Give());
    panel = cef_panel_create(panelDelegate.Give());
    button = cef_label_button_create(buttonDelegate.Give(), &okView);
    field = cef_textfield_create(fieldDelegate.Give());
  });
  // Checked out here because an ASSERT inside the lambda would leave only the lambda and let the
  // test go on with null views.
  ASSERT_TRUE(window && panel && button && field);
  // Each kind holds the one it extends as its base: a window is a panel and a label button is a
  // button, both two steps from the view, while panel and text field are one step away. These
  // pointers are further names for the same objects and carry no references of their own.
  cef_view_t* windowView = &window->base.base;
  cef_view_t* panelView = &panel->base;
  cef_view_t* buttonView = &button->base.base;
  cef_view_t* fieldView = &field->base;

  OnUi([&] {
    // Kinds: each view answers its own kind and those it extends.
    EXPECT_EQ(TypeOf(windowView), "Window");
    EXPECT_EQ(TypeOf(buttonView), "LabelButton");
    cef_panel_t* asPanel = windowView->as_panel(windowView);
    ASSERT_NE(asPanel, nullptr);
    EXPECT_TRUE(windowView->is_same(windowView, &asPanel->base));  // takes over asPanel's reference
    EXPECT_EQ(panelView->as_textfield(panelView), nullptr);
    cef_window_t* notAWindow = panel->as_window(panel);
    EXPECT_EQ(notAWindow, nullptr);
    cef_button_t* asButton = buttonView->as_button(buttonView);
    ASSERT_NE(asButton, nullptr);
    // Casting up to the button and down again gives the same pointer, but each cast hands out a
    // reference, so both are dropped.
    cef_label_button_t* label = asButton->as_label_button(asButton);
    EXPECT_EQ(label, button);
    Drop(label);
    Drop(asButton);
    EXPECT_EQ(button->as_menu_button(button), nullptr);
    EXPECT_EQ(TakeText(button->get_text(button)), ok);
    button->set_text(button, &cancelView);
    EXPECT_EQ(TakeText(button->get_text(button)), cancel);

    // The tree: each view added is kept by its parent; the delegates hear of it.
    window->base.add_child_view(&window->base, Ref(panelView));
    // Ref supplies the reference the parent takes over, so the test keeps its own until the end.
    panel->add_child_view(panel, Ref(buttonView));
    // Index 0 puts the field in front of the button added before it, which is why the first child
    // read below is the field.
    panel->add_child_view_at(panel, Ref(fieldView), 0);
    EXPECT_EQ(panel->get_child_view_count(panel), 2u);
    cef_view_t* first = panel->get_child_view_at(panel, 0);
    EXPECT_TRUE(first->is_same(first, Ref(fieldView)));
    Drop(first);
    cef_window_t* ownWindow = buttonView->get_window(buttonView);
    ASSERT_NE(ownWindow, nullptr);
    EXPECT_TRUE(windowView->is_same(windowView, &ownWindow->base.base));
    EXPECT_TRUE(buttonView->is_attached(buttonView));
    buttonView->set_id(buttonView, 7);
    // The button is a child of the panel, not of the window, so the search has to go down more
    // than one level. The is_same below takes over the reference found here.
    cef_view_t* found = windowView->get_view_for_id(windowView, 7);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(buttonView->is_same(buttonView, found));

    // Bounds, positions on the screen and in the window, and sizes asked of the
    // delegate first.
    const cef_rect_t windowBounds{100, 50, 800, 600}, panelBounds{10, 20, 300, 200};
    windowView->set_bounds(windowView, &windowBounds);
    panelView->set_bounds(panelView, &panelBounds);
    const cef_point_t buttonAt{5, 5};
    buttonView->set_position(buttonView, &buttonAt);
    // Positions add up along the parents: 100 + 10 + 5 = 115 across and 50 + 20 + 5 = 75 down.
    const cef_rect_t inScreen = buttonView->get_bounds_in_screen(buttonView);
    EXPECT_EQ(inScreen.x, 115);
    EXPECT_EQ(inScreen.y, 75);
    cef_point_t point{1, 1};
    // The point is relative to the button and is changed in place, so 1,1 becomes 116,76 and has
    // to be set again before the next conversion.
    EXPECT_TRUE(buttonView->convert_point_to_screen(buttonView, &point));
    EXPECT_EQ(point.x, 116);
    EXPECT_EQ(point.y, 76);
    point = {1, 1};
    // Leaves out the window's own position on the screen: 10 + 5 + 1 = 16.
    EXPECT_TRUE(buttonView->convert_point_to_window(buttonView, &point));
    EXPECT_EQ(point.x, 16);
    const cef_size_t preferred = buttonView->get_preferred_size(buttonView);
    EXPECT_EQ(preferred.width, 80);
    EXPECT_EQ(preferred.height, 24);
    // Until now the button had only a position; its layout note below still says 0x0. This call
    // gives it the 80x24 its delegate prefers.
    buttonView->size_to_preferred_size(buttonView);
    EXPECT_EQ(buttonView->get_size(buttonView).width, 80);
    // Without an answer from the delegate, the size set through set_bounds stands in.
    EXPECT_EQ(panelView->get_preferred_size(panelView).width, 300) << "the delegate answered nothing";
    EXPECT_EQ(buttonView->get_height_for_width(buttonView, 100), 50);

    // Visibility: a window shows nothing until shown.
    EXPECT_FALSE(windowView->is_visible(windowView));
    // Being drawn depends on the window too: the same button answers yes as soon as the window is
    // shown, with nothing changed on the button.
    EXPECT_FALSE(buttonView->is_drawn(buttonView));
    window->show(window);
    EXPECT_TRUE(buttonView->is_drawn(buttonView));
    window->maximize(window);
    EXPECT_TRUE(window->is_maximized(window));
    window->restore(window);
    EXPECT_FALSE(window->is_maximized(window));
    const QString title = "Quillmere";
    const cef_string_t titleView = View(title);
    window->set_title(window, &titleView);
    EXPECT_EQ(TakeText(window->get_title(window)), title);

    // Focus moves: the view that had it hears it go.
    fieldView->request_focus(fieldView);
    // Taking the focus from the field produces its on_blur note; the order of that note after
    // on_focus is checked at the end.
    buttonView->request_focus(buttonView);

    // Text fields: selection, replacement and the edit commands.
    const QString hello = "Hello world", there = "there";
    const cef_string_t helloView = View(hello), thereView = View(there);
    field->set_text(field, &helloView);
    // The end is exclusive: 6 to 11 covers the five letters of "world". Replacing them leaves 11
    // characters, no selection, and the cursor at 11.
    const cef_range_t world{6, 11};
    field->select_range(field, &world);
    EXPECT_EQ(TakeText(field->get_selected_text(field)), "world");
    EXPECT_TRUE(field->is_command_enabled(field, CEF_TFC_CUT));
    field->insert_or_replace_text(field, &thereView);
    EXPECT_EQ(TakeText(field->get_text(field)), "Hello there");
    EXPECT_FALSE(field->has_selection(field));
    EXPECT_EQ(field->get_cursor_position(field), 11u);
    field->execute_command(field, CEF_TFC_SELECT_ALL);
    EXPECT_TRUE(field->has_selection(field));
    field->set_password_input(field, 1);
    EXPECT_TRUE(field->is_password_input(field));

    // Layouts, images and overlays are kept by the object they were set on.
    cef_box_layout_t* box = panel->set_to_box_layout(panel, nullptr);
    ASSERT_NE(box, nullptr);
    cef_layout_t* layout = panel->get_layout(panel);
    EXPECT_NE(layout->as_box_layout(layout), nullptr);
    Drop(box);  // the one as_box_layout gave
    EXPECT_EQ(layout->as_fill_layout(layout), nullptr);
    EXPECT_TRUE(layout->is_valid(layout));
    box->set_flex_for_view(box, Ref(buttonView), 2);
    Drop(layout);
    Drop(box);
    cef_image_t* image = cef_image_create();
    button->set_image(button, CEF_BUTTON_STATE_HOVERED, image);  // the runtime keeps the reference
    cef_image_t* back = button->get_image(button, CEF_BUTTON_STATE_HOVERED);
    EXPECT_EQ(back, image);
    Drop(back);
    // Images are kept per state, so setting the hovered one leaves the pressed one null.
    EXPECT_EQ(button->get_image(button, CEF_BUTTON_STATE_PRESSED), nullptr);
    cef_panel_t* overlaid = cef_panel_create(nullptr);
    // The panel's reference goes over with this call, so overlaid is never dropped here;
    // get_contents_view further down gives a separate one.
    cef_overlay_controller_t* overlay = window->add_overlay_view(window, &overlaid->base, CEF_DOCKING_MODE_TOP_RIGHT);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->get_docking_mode(overlay), CEF_DOCKING_MODE_TOP_RIGHT);
    cef_window_t* overlayWindow = overlay->get_window(overlay);
    EXPECT_TRUE(windowView->is_same(windowView, &overlayWindow->base.base));
    cef_view_t* contents = overlay->get_contents_view(overlay);
    EXPECT_EQ(TypeOf(contents), "Panel");
    Drop(contents);
    // Destroying ends the overlay but not the controller, which can still be asked whether it is
    // valid until its reference is dropped.
    overlay->destroy(overlay);
    EXPECT_FALSE(overlay->is_valid(overlay));
    Drop(overlay);
    cef_display_t* display = window->get_display(window);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->get_bounds(display).width, 1920);
    EXPECT_EQ(display->get_device_scale_factor(display), 1.0f);
    Drop(display);
    EXPECT_EQ(cef_display_get_count(), 1u);

    // What replaces something kept lets the old one go (a view among them).
    cef_scroll_view_t* scroll = cef_scroll_view_create(nullptr);
    cef_panel_t* before = cef_panel_create(nullptr);
    cef_panel_t* after = cef_panel_create(nullptr);
    scroll->set_content_view(scroll, &before->base);
    // Both panels were handed over, so the test drops neither. Replacing the first is what has to
    // let it go.
    scroll->set_content_view(scroll, &after->base);
    cef_view_t* content = scroll->get_content_view(scroll);
    EXPECT_EQ(content, &after->base);
    Drop(content);
    // Replaces the box layout, which was given a reference to the button through
    // set_flex_for_view. If that were not let go, the button would outlive the test's own
    // reference.
    Drop(panel->set_to_fill_layout(panel));
    Drop(&scroll->base);

    // Takes the button out of the tree, which gives the two notes ending in 0 that are expected
    // below.
    panel->remove_child_view(panel, Ref(buttonView));
  });
  // The delegates' notes come after the calls, on the UI thread.
  ASSERT_TRUE(FLog.WaitFor("panel on_child_view_changed 0"));
  // The note just waited for comes from the removal, the last step on the UI thread, so the notes
  // of the earlier steps are expected in this copy as well.
  const QStringList notes = FLog.Lines();
  for (const char* note :
       {"panel on_parent_view_changed 1 Window", "window on_child_view_changed 1 Panel", "panel on_window_changed 1",
        "button on_parent_view_changed 1 Panel", "panel on_child_view_changed 1 LabelButton",
        "button on_window_changed 1", "panel on_layout_changed 10,20 300x200", "button on_layout_changed 5,5 0x0",
        "button get_preferred_size", "field on_focus", "field on_blur", "button on_focus",
        "button on_window_changed 0", "panel on_child_view_changed 0 LabelButton"})
    EXPECT_TRUE(notes.contains(note)) << note;
  // The loop above only asks whether each note is there; this is the one check on order.
  EXPECT_LT(notes.indexOf("field on_focus"), notes.indexOf("field on_blur"));
  EXPECT_TRUE(FLog.AllOnUi());

  // The record: the creation exports, each member with its index and arguments, and
  // the references the runtime kept.
  const QJsonObject made = LastCall("export", "cef_label_button_create");
  EXPECT_EQ(made["arguments"].toArray(), QJsonArray({"counted", ok}));
  // Finds the button's call, not the field's or the panel's: the field went in through
  // add_child_view_at, and the call on the window is recorded under the window's kind.
  const QJsonObject added = LastCall("cef_panel_t", "add_child_view");
  // Indexes count from zero, so the view's members take 0 to 49 and the sixth after them is 50 +
  // 5.
  EXPECT_EQ(added["index"].toInt(), 55) << "the sixth member after the view's fifty";
  EXPECT_EQ(added["kept"].toInt(), 1);
  // Ties the two records together: the view passed here carries the number that the record of the
  // button's creation gave it.
  EXPECT_EQ(added["arguments"].toArray().at(0)["view"].toInt(), made["id"].toInt());
  EXPECT_EQ(LastCall("cef_label_button_t", "set_image")["kept"].toInt(), 1);
  EXPECT_EQ(LastCall("cef_view_t", "set_bounds").isEmpty(), true) << "recorded under the object's own kind";
  EXPECT_EQ(LastCall("cef_window_t", "set_bounds")["arguments"].toArray().at(0)["width"].toInt(), 800);
  EXPECT_TRUE(LastCall("cef_panel_t", "remove_child_view")["arguments"].toArray().at(0).isObject());

  // These are the references the creation calls returned. They go before Shutdown so that the
  // delegate counts can return to 1.
  for (cef_view_t* view : {buttonView, fieldView, panelView, windowView}) Drop(view);
  runtime.Shutdown();
  EXPECT_EQ(windowDelegate.Refs, 1);
  EXPECT_EQ(panelDelegate.Refs, 1);
  EXPECT_EQ(buttonDelegate.Refs, 1);
  EXPECT_EQ(fieldDelegate.Refs, 1);
}

TEST_F(CefViews, ABrowserViewMakesItsBrowserAndScenarioStepsReachTheDelegates) {
  // Declared first and so destroyed last, after the runtime scope and the delegates.
  const std::unique_ptr<quill_test_client_t, decltype(&quill_test_client_free)> client(quill_test_client_new(0),
                                                                                       &quill_test_client_free);
  TDelegate<cef_window_delegate_t> windowDelegate("window", FLog);
  TDelegate<cef_textfield_delegate_t> fieldDelegate("field", FLog);
  TBrowserViewDelegate viewDelegate(FLog);
  // The first scenario step asks for this size; its recorded answer is compared with 640 by 480
  // below.
  windowDelegate.Preferred = {640, 480};
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CViews), 1);
  TScenarioViews views;
  ASSERT_TRUE(views.Make(quill_test_client_give(client.get()), windowDelegate.Give(), fieldDelegate.Give(),
                         viewDelegate.Give()));
  cef_browser_view_t* view = views.View;
  ASSERT_EQ(quill_test_client_wait(client.get(), "on_after_created", 5000), 1);
  ASSERT_TRUE(FLog.WaitFor("on_browser_created 1"));
  WaitPlayed(15);
  EXPECT_EQ(quill_cef_scenario_played(0), 15);
  // All 15 steps play, but the one naming view 99 finds no such view and is missing from this
  // count.
  EXPECT_EQ(quill_cef_scenario_played(1), 14) << "no view 99";
  for (const QString& note : CScenarioViewsNotes) EXPECT_TRUE(FLog.Lines().contains(note)) << note.toStdString();
  const QJsonArray record = ScenarioRecord();
  ASSERT_EQ(record.size(), 15);
  EXPECT_EQ(record.at(0)["answer"].toObject(), QJsonObject({{"width", 640}, {"height", 480}}));
  EXPECT_EQ(record.at(3)["answer"].toInt(), 150);

  // Not dropped in this test: the client holds the browser until quill_test_client_let_browser_go.
  cef_browser_t* browser = quill_test_client_browser(client.get());
  OnUi([&] {
    cef_browser_t* own = view->get_browser(view);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->get_identifier(own), browser->get_identifier(browser));
    Drop(own);
    // The lookup takes over a browser reference, hence Ref, and returns the same view with one
    // more reference to drop.
    cef_browser_view_t* again = cef_browser_view_get_for_browser(Ref(browser));
    EXPECT_EQ(again, view);
    Drop(again);
    EXPECT_EQ(TypeOf(&view->base), "BrowserView");
  });
  cef_browser_host_t* host = browser->get_host(browser);
  // The 1 forces the close, so the page cannot hold it up. The browser is let go only after
  // on_before_close has been seen.
  host->close_browser(host, 1);
  Drop(host);
  ASSERT_EQ(quill_test_client_wait(client.get(), "on_before_close", 5000), 1);
  quill_test_client_let_browser_go(client.get());
  EXPECT_TRUE(FLog.AllOnUi());
  // Stands after the close so that calls made to the delegates while the browser goes away count
  // as well.
  ExpectEveryMemberFired({"cef_view_delegate_t", "cef_browser_view_delegate_t", "cef_button_delegate_t",
                          "cef_menu_button_delegate_t", "cef_panel_delegate_t", "cef_textfield_delegate_t",
                          "cef_window_delegate_t"});
  // The order matters: the views' references go first, then the runtime stops, and only then do
  // the counts of the client and the delegates say whether anything was kept.
  views.LetGo();
  runtime.Shutdown();
  EXPECT_EQ(quill_test_client_foreign_refs(client.get()), 0);
  // The delegates differ in type but their counters do not, so the loop runs over pointers to the
  // counters.
  for (auto* refs : {&windowDelegate.Refs, &fieldDelegate.Refs, &viewDelegate.Refs}) EXPECT_EQ(refs->load(), 1);
}

}  // namespace
