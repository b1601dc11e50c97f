// Every operation of the view wrappers calls the runtime function at its place in the
// object's structure, with the object first and its arguments converted: Booleans as
// 1 and 0, texts as strings, records by address, views and images as their
// structures with one reference the runtime may keep. The scripted copy records each
// call with its index, its arguments and the references it kept.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chromium/component/CefViewsTestSupport.h"
#include "chromium/component/uCEFBrowserView.h"
#include "chromium/component/uCEFButton.h"
#include "chromium/component/uCEFLabelButton.h"
#include "chromium/component/uCEFMenuButton.h"
#include "chromium/component/uCEFPanel.h"
#include "chromium/component/uCEFScrollView.h"
#include "chromium/component/uCEFTextfield.h"
#include "chromium/component/uCEFView.h"
#include "chromium/component/uCEFWindow.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFClient.h"
#include "chromium/wrappers/uCEFImage.h"

namespace {

// Describes, row by row, which runtime function each wrapper operation has to reach, and compares
// that with what the scripted copy recorded. A row pairs the operation with the arguments and kept
// references expected of it, and a table ties rows to one object and to the place where its
// functions begin. The single test creates one object of each kind, runs the tables through Check
// and then looks at reference counts. Rows run in order on shared objects, so many of them rely on
// what an earlier row set.
struct TForward {
  // The defaults let a row leave out what does not apply: two items for a call without arguments,
  // three with arguments, four when the runtime also keeps a reference.
  TForward(const char* aMember, std::function<void()> aCall, QJsonArray aArguments = {}, int aKept = 0)
      : Member(aMember), Call(std::move(aCall)), Arguments(std::move(aArguments)), Kept(aKept) {}
  // Points at a string literal in the table and is not owned.
  const char* Member;
  std::function<void()> Call;
  QJsonArray Arguments;  // as recorded
  int Kept;              // references the runtime kept
};

// One interface's rows, in the order of its structure's own functions, which begin
// at First in the whole structure.
struct TForwardTable {
  // The name under which the copy records the object. It is the structure the object was created
  // as, even if the rows call it through a base interface.
  QString Structure;
  int Object = 0;
  // A derived structure begins with the functions of its base, so its own start after them: 0 for
  // a view, 50 for what directly extends a view, 62 for a window, which extends a panel of twelve.
  int First = 0;
  // The order is part of the check, because the expected index goes up by one with every row.
  // Moving or leaving out a row breaks all that follow.
  std::vector<TForward> Rows;
};

QJsonObject Rect(int aX, int aY, int aWidth, int aHeight) {
  return {{"x", aX}, {"y", aY}, {"width", aWidth}, {"height", aHeight}};
}
QJsonObject Size(int aWidth, int aHeight) { return {{"width", aWidth}, {"height", aHeight}}; }
QJsonObject Point(int aX, int aY) { return {{"x", aX}, {"y", aY}}; }
// A view argument is recorded by the id of the object, so a row can tell which view arrived and
// not merely that one did.
QJsonObject ViewArg(int aId) { return {{"view", aId}}; }

// Arrays are compared as compact text, so a failure prints both lists in readable form. The order
// in which an object's fields were written does not matter, as QJsonObject sorts its keys.
std::string Text(const QJsonArray& aArray) {
  return QJsonDocument(aArray).toJson(QJsonDocument::Compact).toStdString();
}

// Lies above the range of a signed 32-bit integer, so the rows convert it to qint64: 0xFF102030
// has to appear as 4279246896 and not as a negative number.
constexpr TCefColor CColour = 0xFF102030u;

class CefViewsForwarding : public TCefViewsFixture {
 protected:
  // Runs each row on the UI thread and checks what the runtime recorded of it.
  void Check(const TForwardTable& aTable) {
    // Counts along with the rows: with First at 62, show is expected at 62, hide at 63 and
    // center_window at 64.
    int index = aTable.First;
    for (const TForward& row : aTable.Rows) {
      // Adds structure and member to every failure below, which would otherwise point at the same
      // few lines for any row.
      SCOPED_TRACE(QStringLiteral("%1.%2").arg(aTable.Structure, QLatin1String(row.Member)).toStdString());
      // Done for each row, so the list holds only what this one operation caused.
      ForgetScriptedRecordedCalls();
      // The row's function may hold expectations of its own about the returned value; the record
      // of the call is examined afterwards.
      OnUi(row.Call);
      QJsonArray own;
      // An operation may lead to calls on other objects. The row for get_content_view, for
      // example, also compares the result with the menu button, and that is_same call belongs to
      // another id and is skipped.
      for (const QJsonValue& call : ViewsCalls())
        if (call["id"].toInt() == aTable.Object && call["object"] == aTable.Structure) own.append(call);
      // Exactly one call must have reached the object. The ASSERT ends the table here, since
      // without that call there is nothing to compare.
      ASSERT_EQ(own.size(), 1) << Text(own);
      const QJsonObject call = own.first().toObject();
      EXPECT_EQ(call["member"].toString().toStdString(), row.Member);
      EXPECT_EQ(call["index"].toInt(), index);
      EXPECT_EQ(Text(call["arguments"].toArray()), Text(row.Arguments));
      // A mere argument, as in is_same, leaves 0 references behind, while adding a child view
      // leaves 1.
      EXPECT_EQ(call["kept"].toInt(), row.Kept);
      ++index;
    }
  }
};

TEST_F(CefViewsForwarding, EveryViewOperationCallsItsFunctionWithItsArguments) {
  // The delegates and the client are kept in variables of the test, so they live as long as the
  // objects made with them.
  const auto windowDelegate = MakeCounted<TSilentWindowDelegate>();
  const auto panelDelegate = MakeCounted<TSilentPanelDelegate>();
  const auto buttonDelegate = MakeCounted<TSilentButtonDelegate>();
  const auto menuDelegate = MakeCounted<TSilentMenuButtonDelegate>();
  const auto scrollDelegate = MakeCounted<TSilentPlainViewDelegate>();
  const auto fieldDelegate = MakeCounted<TSilentTextfieldDelegate>();
  const auto browserDelegate = MakeCounted<TSilentBrowserViewDelegate>();
  const auto client = MakeCounted<TCefClientOwn>();
  TRefPtr<ICefWindow> window;
  TRefPtr<ICefPanel> panel;
  TRefPtr<ICefLabelButton> label;
  TRefPtr<ICefMenuButton> menu;
  TRefPtr<ICefScrollView> scroll;
  TRefPtr<ICefTextfield> field;
  TRefPtr<ICefBrowserView> browserView;
  TRefPtr<ICefImage> image;
  // The objects are made in one task on the UI thread, but the pointers live outside, because the
  // tables use them in many later tasks.
  OnUi([&] {
    window = TCefWindowRef::CreateTopLevel(windowDelegate);
    panel = TCefPanelRef::CreatePanel(panelDelegate);
    label = TCefLabelButtonRef::CreateLabelButton(buttonDelegate, QStringLiteral("OK"));
    menu = TCefMenuButtonRef::CreateMenuButton(menuDelegate, QStringLiteral("Menu"));
    scroll = TCefScrollViewRef::CreateScrollView(scrollDelegate);
    field = TCefTextfieldRef::CreateTextField(fieldDelegate);
    TCefBrowserSettings settings{};
    // The runtime reads the size field to recognise the layout of the settings, so it has to be
    // set before the call.
    settings.size = sizeof settings;
    browserView = TCefBrowserViewRef::CreateBrowserView(client, QStringLiteral("https://views.test/"), settings,
                                                        nullptr, nullptr, browserDelegate);
    image = TCefImageRef::New();
  });
  ASSERT_TRUE(window && panel && label && menu && scroll && field && browserView && image);
  // Looks up the recorded id of each object by the function that made it. This is done before the
  // first Check, which forgets the recorded calls.
  const int windowId = MadeBy("cef_window_create_top_level"), panelId = MadeBy("cef_panel_create");
  const int labelId = MadeBy("cef_label_button_create"), menuId = MadeBy("cef_menu_button_create");
  const int scrollId = MadeBy("cef_scroll_view_create"), fieldId = MadeBy("cef_textfield_create");
  const int browserViewId = MadeBy("cef_browser_view_create");
  // The browser comes some time after its view, and the row for get_browser expects it to be
  // there, so the test waits for it first.
  ASSERT_TRUE(PumpUntil([&] {
    bool created = false;
    (void)RunOnCefUi([&] { created = browserView->GetBrowser() != nullptr; });
    return created;
  }));

  // The view's fifty, on a plain view over the text field.
  TRefPtr<ICefView> view;
  // Wraps the text field's structure once more as a plain view. The base operations are thereby
  // tested through TCefViewRef, while the record still names the text field.
  OnUi([&] { view = TCefViewRef::UnWrap(field->Wrap()); });
  const TRefPtr<ICefView> other = label;
  // Shared by the conversion rows and changed by them. The view was placed at 5, 6 before, so
  // converting 3, 4 to the screen gives 8, 10, which is what the next row must pass; converting
  // back restores 3, 4 for the rows after it.
  TCefPoint point{3, 4};
  // Several rows read back what an earlier one wrote: the lookup by id finds the view because
  // set_id gave it 7, the bounds on the screen still have height 40 because set_size comes later,
  // and the size then reads 60. The checks for visible and enabled depend on their setters in the
  // same way.
  Check({"cef_textfield_t",
         fieldId,
         0,
         {{"as_browser_view", [&] { EXPECT_FALSE(view->AsBrowserView()); }},
          {"as_button", [&] { EXPECT_FALSE(view->AsButton()); }},
          {"as_panel", [&] { EXPECT_FALSE(view->AsPanel()); }},
          {"as_scroll_view", [&] { EXPECT_FALSE(view->AsScrollView()); }},
          {"as_textfield", [&] { EXPECT_TRUE(view->AsTextfield()); }},
          {"get_type_string", [&] { EXPECT_EQ(view->GetTypeString(), "Textfield"); }},
          {"to_string", [&] { EXPECT_FALSE(view->ToStringEx(true).isEmpty()); }, {1}},
          {"is_valid", [&] { EXPECT_TRUE(view->IsValid()); }},
          {"is_attached", [&] { EXPECT_FALSE(view->IsAttached()); }},
          {"is_same", [&] { EXPECT_FALSE(view->IsSame(other)); }, {ViewArg(labelId)}},
          {"get_delegate", [&] { EXPECT_TRUE(view->GetDelegate()); }},
          {"get_window", [&] { EXPECT_FALSE(view->GetWindow()); }},
          {"get_id", [&] { EXPECT_EQ(view->GetID(), 0); }},
          {"set_id", [&] { view->SetID(7); }, {7}},
          {"get_group_id", [&] { EXPECT_EQ(view->GetGroupID(), 0); }},
          {"set_group_id", [&] { view->SetGroupID(3); }, {3}},
          {"get_parent_view", [&] { EXPECT_FALSE(view->GetParentView()); }},
          {"get_view_for_id", [&] { EXPECT_TRUE(view->GetViewForID(7)); }, {7}},
          {"set_bounds", [&] { view->SetBounds({1, 2, 30, 40}); }, {Rect(1, 2, 30, 40)}},
          {"get_bounds", [&] { EXPECT_EQ(view->GetBounds().width, 30); }},
          {"get_bounds_in_screen", [&] { EXPECT_EQ(view->GetBoundsInScreen().height, 40); }},
          {"set_size", [&] { view->SetSize({50, 60}); }, {Size(50, 60)}},
          {"get_size", [&] { EXPECT_EQ(view->GetSize().height, 60); }},
          {"set_position", [&] { view->SetPosition({5, 6}); }, {Point(5, 6)}},
          {"get_position", [&] { EXPECT_EQ(view->GetPosition().y, 6); }},
          {"set_insets", [&] { view->SetInsets({1, 2, 3, 4}); }, {QJsonObject{{"top", 1}, {"left", 2},
                                                                           {"bottom", 3}, {"right", 4}}}},
          {"get_insets", [&] { EXPECT_EQ(view->GetInsets().right, 4); }},
          {"get_preferred_size", [&] { (void)view->GetPreferredSize(); }},
          {"size_to_preferred_size", [&] { view->SizeToPreferredSize(); }},
          {"get_minimum_size", [&] { (void)view->GetMinimumSize(); }},
          {"get_maximum_size", [&] { (void)view->GetMaximumSize(); }},
          {"get_height_for_width", [&] { (void)view->GetHeightForWidth(100); }, {100}},
          {"invalidate_layout", [&] { view->InvalidateLayout(); }},
          {"set_visible", [&] { view->SetVisible(false); }, {0}},
          {"is_visible", [&] { EXPECT_FALSE(view->IsVisible()); }},
          {"is_drawn", [&] { EXPECT_FALSE(view->IsDrawn()); }},
          {"set_enabled", [&] { view->SetEnabled(true); }, {1}},
          {"is_enabled", [&] { EXPECT_TRUE(view->IsEnabled()); }},
          {"set_focusable", [&] { view->SetFocusable(true); }, {1}},
          {"is_focusable", [&] { EXPECT_TRUE(view->IsFocusable()); }},
          {"is_accessibility_focusable", [&] { EXPECT_TRUE(view->IsAccessibilityFocusable()); }},
          {"request_focus", [&] { view->RequestFocus(); }},
          {"set_background_color", [&] { view->SetBackgroundColor(CColour); }, {qint64(CColour)}},
          {"get_background_color", [&] { EXPECT_EQ(view->GetBackgroundColor(), CColour); }},
          {"convert_point_to_screen", [&] { EXPECT_TRUE(view->ConvertPointToScreen(point)); }, {Point(3, 4)}},
          {"convert_point_from_screen", [&] { EXPECT_TRUE(view->ConvertPointFromScreen(point)); }, {Point(8, 10)}},
          {"convert_point_to_window", [&] { EXPECT_TRUE(view->ConvertPointToWindow(point)); }, {Point(3, 4)}},
          {"convert_point_from_window", [&] { EXPECT_TRUE(view->ConvertPointFromWindow(point)); }, {Point(3, 4)}},
          {"convert_point_to_view", [&] { EXPECT_FALSE(view->ConvertPointToView(other, point)); },
           {ViewArg(labelId), Point(3, 4)}},
          {"convert_point_from_view", [&] { EXPECT_FALSE(view->ConvertPointFromView(nullptr, point)); },
           {QJsonValue(), Point(3, 4)}}}});

  // A browser view adds three functions to the fifty of a view, so they are found at 50 to 52.
  Check({"cef_browser_view_t",
         browserViewId,
         50,
         {{"get_browser", [&] { EXPECT_TRUE(browserView->GetBrowser()); }},
          {"get_chrome_toolbar", [&] { EXPECT_FALSE(browserView->GetChromeToolbar()); }},
          {"set_prefer_accelerators", [&] { browserView->SetPreferAccelerators(true); }, {1}}}});

  // The same label seen through its base interface, so the button functions are tested on an
  // object that is more than a button.
  const TRefPtr<ICefButton> button = label;
  // Six button functions, 50 to 55. States are recorded as their numbers, so pressed appears as 2
  // here, and hovered and normal as 1 and 0 in the next table.
  Check({"cef_label_button_t",
         labelId,
         50,
         {{"as_label_button", [&] { EXPECT_TRUE(button->AsLabelButton()); }},
          {"set_state", [&] { button->SetState(CEF_BUTTON_STATE_PRESSED); }, {2}},
          {"get_state", [&] { EXPECT_EQ(button->GetState(), CEF_BUTTON_STATE_PRESSED); }},
          {"set_ink_drop_enabled", [&] { button->SetInkDropEnabled(true); }, {1}},
          {"set_tooltip_text", [&] { button->SetTooltipText(QStringLiteral("Tip")); }, {"Tip"}},
          {"set_accessible_name", [&] { button->SetAccessibleName(QStringLiteral("Go")); }, {"Go"}}}});
  // Continues on the same object where the button functions ended: 50 and 6 make 56. Setting an
  // image is the one row that leaves a reference with the runtime, and reading it back has to give
  // the same image structure.
  Check({"cef_label_button_t",
         labelId,
         56,
         {{"as_menu_button", [&] { EXPECT_FALSE(label->AsMenuButton()); }},
          {"set_text", [&] { label->SetText(QStringLiteral("Cancel")); }, {"Cancel"}},
          {"get_text", [&] { EXPECT_EQ(label->GetText(), "Cancel"); }},
          {"set_image", [&] { label->SetImage(CEF_BUTTON_STATE_HOVERED, image); }, {1, "counted"}, 1},
          {"get_image", [&] { EXPECT_TRUE(label->GetImage(CEF_BUTTON_STATE_HOVERED)->SameAs(image.get())); }, {1}},
          {"set_text_color", [&] { label->SetTextColor(CEF_BUTTON_STATE_NORMAL, CColour); }, {0, qint64(CColour)}},
          {"set_enabled_text_colors", [&] { label->SetEnabledTextColors(CColour); }, {qint64(CColour)}},
          {"set_font_list", [&] { label->SetFontList(QStringLiteral("Sans, 12px")); }, {"Sans, 12px"}},
          {"set_horizontal_alignment", [&] { label->SetHorizontalAlignment(CEF_HORIZONTAL_ALIGNMENT_RIGHT); }, {2}},
          {"set_minimum_size", [&] { label->SetMinimumSize({10, 20}); }, {Size(10, 20)}},
          {"set_maximum_size", [&] { label->SetMaximumSize({100, 200}); }, {Size(100, 200)}}}});
  // The label button's eleven functions end at 66, so the menu button's begin at 67. The missing
  // menu model has to arrive as null, with the point and the anchor still at their places behind
  // it.
  Check({"cef_menu_button_t",
         menuId,
         67,
         {{"show_menu", [&] { menu->ShowMenu(nullptr, {9, 8}, CEF_MENU_ANCHOR_BOTTOMCENTER); },
           {QJsonValue(), Point(9, 8), 2}},
          {"trigger_menu", [&] { menu->TriggerMenu(); }}}});

  // Passed by address and recorded only as "settings", so the row shows that the structure
  // arrived, not which values it held.
  TCefBoxLayoutSettings box{};
  box.horizontal = 1;
  // The rows for children build on each other: the label is added, the field is put before it at
  // 0, moved to 1 and removed, then everything is removed. That is why the count is 0 and no child
  // is found at the end. Only the two adding rows leave a reference with the runtime.
  Check({"cef_panel_t",
         panelId,
         50,
         {{"as_window", [&] { EXPECT_FALSE(panel->AsWindow()); }},
          {"set_to_fill_layout", [&] { EXPECT_TRUE(panel->SetToFillLayout()); }},
          {"set_to_box_layout", [&] { EXPECT_TRUE(panel->SetToBoxLayout(box)); }, {"settings"}},
          {"get_layout", [&] { EXPECT_TRUE(panel->GetLayout()); }},
          {"layout", [&] { panel->Layout(); }},
          {"add_child_view", [&] { panel->AddChildView(label); }, {ViewArg(labelId)}, 1},
          {"add_child_view_at", [&] { panel->AddChildViewAt(field, 0); }, {ViewArg(fieldId), 0}, 1},
          {"reorder_child_view", [&] { panel->ReorderChildView(field, 1); }, {ViewArg(fieldId), 1}},
          {"remove_child_view", [&] { panel->RemoveChildView(field); }, {ViewArg(fieldId)}},
          {"remove_all_child_views", [&] { panel->RemoveAllChildViews(); }},
          {"get_child_view_count", [&] { EXPECT_EQ(panel->GetChildViewCount(), 0u); }},
          {"get_child_view_at", [&] { EXPECT_FALSE(panel->GetChildViewAt(0)); }, {0}}}});

  // One region with its bounds and a draggable flag of 1; the row passes the count and the array,
  // and the record shows both.
  TCefDraggableRegion regions[1]{{{1, 2, 3, 4}, 1}};
  // Declared outside the table so the controller returned by its row outlives that task and can be
  // released on the UI thread at the end.
  TRefPtr<ICefOverlayController> overlay;
  // The window's functions follow the panel's twelve, so they begin at 50 and 12, which is 62. The
  // state rows depend on their order: after restore and set_fullscreen the window is neither
  // maximized nor minimized but is fullscreen. The first icon is a real image and leaves a
  // reference, while the application icon is null, leaves none and reads back as null.
  Check({"cef_window_t",
         windowId,
         62,
         {{"show", [&] { window->Show(); }},
          {"hide", [&] { window->Hide(); }},
          {"center_window", [&] { window->CenterWindow({640, 480}); }, {Size(640, 480)}},
          {"close", [&] { window->Close(); }},
          {"is_closed", [&] { EXPECT_TRUE(window->IsClosed()); }},
          {"activate", [&] { window->Activate(); }},
          {"deactivate", [&] { window->Deactivate(); }},
          {"is_active", [&] { EXPECT_FALSE(window->IsActive()); }},
          {"bring_to_top", [&] { window->BringToTop(); }},
          {"set_always_on_top", [&] { window->SetAlwaysOnTop(true); }, {1}},
          {"is_always_on_top", [&] { EXPECT_TRUE(window->IsAlwaysOnTop()); }},
          {"maximize", [&] { window->Maximize(); }},
          {"minimize", [&] { window->Minimize(); }},
          {"restore", [&] { window->Restore(); }},
          {"set_fullscreen", [&] { window->SetFullscreen(true); }, {1}},
          {"is_maximized", [&] { EXPECT_FALSE(window->IsMaximized()); }},
          {"is_minimized", [&] { EXPECT_FALSE(window->IsMinimized()); }},
          {"is_fullscreen", [&] { EXPECT_TRUE(window->IsFullscreen()); }},
          {"set_title", [&] { window->SetTitle(QStringLiteral("Quillmere")); }, {"Quillmere"}},
          {"get_title", [&] { EXPECT_EQ(window->GetTitle(), "Quillmere"); }},
          {"set_window_icon", [&] { window->SetWindowIcon(image); }, {"counted"}, 1},
          {"get_window_icon", [&] { EXPECT_TRUE(window->GetWindowIcon()); }},
          {"set_window_app_icon", [&] { window->SetWindowAppIcon(nullptr); }, {QJsonValue()}},
          {"get_window_app_icon", [&] { EXPECT_FALSE(window->GetWindowAppIcon()); }},
          {"add_overlay_view", [&] { overlay = window->AddOverlayView(scroll, CEF_DOCKING_MODE_TOP_RIGHT); },
           {ViewArg(scrollId), 2}, 1},
          {"show_menu", [&] { window->ShowMenu(nullptr, {1, 1}, CEF_MENU_ANCHOR_TOPLEFT); },
           {QJsonValue(), Point(1, 1), 0}},
          {"cancel_menu", [&] { window->CancelMenu(); }},
          {"get_display", [&] { EXPECT_TRUE(window->GetDisplay()); }},
          {"get_client_area_bounds_in_screen", [&] { (void)window->GetClientAreaBoundsInScreen(); }},
          {"set_draggable_regions", [&] { window->SetDraggableRegions(1, regions); },
           {1, QJsonObject{{"bounds", Rect(1, 2, 3, 4)}, {"draggable", 1}}}},
          {"get_window_handle", [&] { (void)window->GetWindowHandle(); }},
          {"send_key_press", [&] { window->SendKeyPress(65, 4); }, {65, 4}},
          {"send_mouse_move", [&] { window->SendMouseMove(10, 20); }, {10, 20}},
          {"send_mouse_events", [&] { window->SendMouseEvents(MBT_RIGHT, true, false); }, {2, 1, 0}},
          {"set_accelerator", [&] { window->SetAccelerator(5, 66, true, false, true); }, {5, 66, 1, 0, 1}},
          {"remove_accelerator", [&] { window->RemoveAccelerator(5); }, {5}},
          {"remove_all_accelerators", [&] { window->RemoveAllAccelerators(); }}}});
  EXPECT_TRUE(overlay);

  // The menu button becomes the content, so the runtime keeps one reference to it. The geometry
  // rows ignore the returned values, because only the call itself is under test.
  Check({"cef_scroll_view_t",
         scrollId,
         50,
         {{"set_content_view", [&] { scroll->SetContentView(menu); }, {ViewArg(menuId)}, 1},
          {"get_content_view", [&] { EXPECT_TRUE(scroll->GetContentView()->IsSame(menu)); }},
          {"get_visible_content_rect", [&] { (void)scroll->GetVisibleContentRect(); }},
          {"has_horizontal_scrollbar", [&] { (void)scroll->HasHorizontalScrollbar(); }},
          {"get_horizontal_scrollbar_height", [&] { (void)scroll->GetHorizontalScrollbarHeight(); }},
          {"has_vertical_scrollbar", [&] { (void)scroll->HasVerticalScrollbar(); }},
          {"get_vertical_scrollbar_width", [&] { (void)scroll->GetVerticalScrollbarWidth(); }}}});

  // Covers "world" in "Hello world": from 6 up to, but not including, 11. Selecting it leaves the
  // cursor at the end of the range, which is why the cursor position is expected at 11.
  const TCefRange range{6, 11};
  // Uses the object of the first table again, now for its own functions from 50 on. The text is
  // still empty when it is first read, and a colour, once set, has to be read back by the row that
  // follows. The commands and the style are recorded as their numbers, such as 2 for copying and 4
  // for underlining.
  Check({"cef_textfield_t",
         fieldId,
         50,
         {{"set_password_input", [&] { field->SetPasswordInput(true); }, {1}},
          {"is_password_input", [&] { EXPECT_TRUE(field->IsPasswordInput()); }},
          {"set_read_only", [&] { field->SetReadOnly(false); }, {0}},
          {"is_read_only", [&] { EXPECT_FALSE(field->IsReadOnly()); }},
          {"get_text", [&] { EXPECT_EQ(field->GetText(), ""); }},
          {"set_text", [&] { field->SetText(QStringLiteral("Hello")); }, {"Hello"}},
          {"append_text", [&] { field->AppendText(QStringLiteral(" world")); }, {" world"}},
          {"insert_or_replace_text", [&] { field->InsertOrReplaceText(QStringLiteral("!")); }, {"!"}},
          {"has_selection", [&] { EXPECT_FALSE(field->HasSelection()); }},
          {"get_selected_text", [&] { EXPECT_EQ(field->GetSelectedText(), ""); }},
          {"select_all", [&] { field->SelectAll(true); }, {1}},
          {"clear_selection", [&] { field->ClearSelection(); }},
          {"get_selected_range", [&] { (void)field->GetSelectedRange(); }},
          {"select_range", [&] { field->SelectRange(range); }, {QJsonObject{{"from", 6}, {"to", 11}}}},
          {"get_cursor_position", [&] { EXPECT_EQ(field->GetCursorPosition(), 11u); }},
          {"set_text_color", [&] { field->SetTextColor(CColour); }, {qint64(CColour)}},
          {"get_text_color", [&] { EXPECT_EQ(field->GetTextColor(), CColour); }},
          {"set_selection_text_color", [&] { field->SetSelectionTextColor(CColour); }, {qint64(CColour)}},
          {"get_selection_text_color", [&] { EXPECT_EQ(field->GetSelectionTextColor(), CColour); }},
          {"set_selection_background_color", [&] { field->SetSelectionBackgroundColor(1); }, {1}},
          {"get_selection_background_color", [&] { EXPECT_EQ(field->GetSelectionBackgroundColor(), 1u); }},
          {"set_font_list", [&] { field->SetFontList(QStringLiteral("Mono")); }, {"Mono"}},
          {"apply_text_color", [&] { field->ApplyTextColor(CColour, range); },
           {qint64(CColour), QJsonObject{{"from", 6}, {"to", 11}}}},
          {"apply_text_style", [&] { field->ApplyTextStyle(CEF_TEXT_STYLE_UNDERLINE, true, range); },
           {4, 1, QJsonObject{{"from", 6}, {"to", 11}}}},
          {"is_command_enabled", [&] { (void)field->IsCommandEnabled(CEF_TFC_COPY); }, {2}},
          {"execute_command", [&] { field->ExecuteCommand(CEF_TFC_SELECT_ALL); }, {6}},
          {"clear_edit_history", [&] { field->ClearEditHistory(); }},
          {"set_placeholder_text", [&] { field->SetPlaceholderText(QStringLiteral("Search")); }, {"Search"}},
          {"get_placeholder_text", [&] { EXPECT_EQ(field->GetPlaceholderText(), "Search"); }},
          {"set_placeholder_text_color", [&] { field->SetPlaceholderTextColor(CColour); }, {qint64(CColour)}},
          {"set_accessible_name", [&] { field->SetAccessibleName(QStringLiteral("Query")); }, {"Query"}}}});

  // A view handed to the runtime is held there too, and still answers through the
  // caller's own wrapper.
  // The delegates hear of changes in tasks of the UI thread that hold the view for a
  // while: each check runs after those that came before it.
  OnUi([&] { EXPECT_TRUE(label->HasOneRef()); });
  // HasOneRef speaks of the structure, not of the smart pointers: label, other and button share
  // one wrapper, which accounts for a single reference.
  OnUi([&] { panel->AddChildView(label); });
  OnUi([&] {
    EXPECT_TRUE(label->IsAttached());
    EXPECT_FALSE(label->HasOneRef()) << "the panel holds the label's structure too";
  });
  // Removing the child makes the panel give its reference back, and the check waits for the next
  // task, so that a delegate notification still holding the view can finish first.
  OnUi([&] { panel->RemoveAllChildViews(); });
  OnUi([&] { EXPECT_TRUE(label->HasOneRef()); });

  TRefPtr<ICefBrowser> browser;
  OnUi([&] {
    // Taken before the browser view is released, because it is needed to close the browser
    // afterwards.
    browser = browserView->GetBrowser();
    // The pointers are cleared in a UI task, since leaving them to the end of the test would
    // release the views on the test's thread.
    overlay = nullptr;
    view = nullptr;
    window = nullptr;
    panel = nullptr;
    label = nullptr;
    menu = nullptr;
    scroll = nullptr;
    field = nullptr;
    browserView = nullptr;
    image = nullptr;
  });
  // The browser outlives its view here, so it has to be closed explicitly before the test ends.
  ASSERT_TRUE(CloseScriptedBrowser(browser));
}

}  // namespace
