// The layout, display and overlay-controller wrappers against the scripted copy's
// recording Views objects: each operation calls the member of its place with its
// arguments converted, and the display look-ups answer the copy's displays.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <atomic>
#include <utility>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFBoxLayout.h"
#include "chromium/component/uCEFDisplay.h"
#include "chromium/component/uCEFFillLayout.h"
#include "chromium/component/uCEFOverlayController.h"
#include "chromium/component/uCEFView.h"
#include "chromium/component/uCEFWindow.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFLibFunctions.h"

namespace {

// Makes real windows and views in the scripted copy, calls each wrapper on them, and then compares
// the log of member calls the copy recorded. The log is shared, so a test forgets it after its
// set-up and before the calls it wants to count. Views and displays exist on the runtime's UI
// thread only, which is why the bodies run inside RunOnCefUi. One test swaps entries of the global
// export table to make the copy report counts it otherwise would not.
class CefLayoutsDisplays : public TCefComponentFixture {};

// The recorded calls on one kind of structure, as "member/index", oldest first.
QStringList CallsOn(const QString& aStructure) {
  QStringList calls;
  for (const QJsonValue& each : ScriptedRecordedCalls())
    if (each["object"] == aStructure)
      calls << QStringLiteral("%1/%2").arg(each["member"].toString()).arg(each["index"].toInt());
  return calls;
}

// The whole log is walked and the last match stays, whatever structure it was made on. A member
// never called gives an empty object, whose arguments read as an empty array.
QJsonObject LastCallOf(const QString& aMember) {
  QJsonObject found;
  for (const QJsonValue& each : ScriptedRecordedCalls())
    if (each["member"] == aMember) found = each.toObject();
  return found;
}

// A top-level window of the scripted copy with a text field in it, made on the
// runtime's UI thread (the copy makes views there only).
struct TWindowWithField {
  TRefPtr<ICefView> Window;
  TRefPtr<ICefView> Field;
  // A plain pointer beside the wrapper, for calls the tests make directly on the structure. It may
  // be used only while Window holds the object.
  cef_window_t* RawWindow = nullptr;

  TWindowWithField() {
    RawWindow = GCefExports.cef_window_create_top_level(nullptr);
    auto* field = GCefExports.cef_textfield_create(nullptr);
    // Leaves both wrappers empty, so a test has to check them before it uses RawWindow or Panel.
    if (RawWindow == nullptr || field == nullptr) return;
    Window = TCefViewRef::UnWrap(RawWindow);
    Field = TCefViewRef::UnWrap(field);
    RawWindow->base.add_child_view(&RawWindow->base, CefGetData<cef_view_t>(Field));
  }
  // A window's structure begins with that of a panel, so the address of its base can be passed
  // wherever a panel is expected.
  [[nodiscard]] cef_panel_t* Panel() const { return &RawWindow->base; }
};

TEST_F(CefLayoutsDisplays, EveryLayoutOperationCallsItsMemberWithItsArguments) {
  // An ASSERT that fails inside the lambda leaves only the lambda; the failure still counts for
  // the test.
  ASSERT_TRUE(RunOnCefUi([] {
    TWindowWithField views;
    ASSERT_TRUE(views.Window && views.Field);
    const TCefBoxLayoutSettings settings{};
    const TRefPtr<ICefBoxLayout> box =
        TCefBoxLayoutRef::UnWrap(views.Panel()->set_to_box_layout(views.Panel(), &settings));
    ASSERT_TRUE(box);
    // Drops what building the window and setting the layout recorded, so the list below starts
    // with the wrapper's own calls.
    ForgetScriptedRecordedCalls();
    EXPECT_TRUE(box->AsBoxLayout());
    EXPECT_FALSE(box->AsFillLayout());
    EXPECT_TRUE(box->IsValid());
    box->SetFlexForView(views.Field, 3);
    // Read now, because the call with an empty view below records the same member again and
    // LastCallOf would then find that one.
    const QJsonObject flex = LastCallOf(QStringLiteral("set_flex_for_view"));
    box->ClearFlexForView(views.Field);
    box->SetFlexForView({}, 1);
    // The number is the member's place in its structure. A wrapper calling a neighbouring entry
    // would show here even if its result happened to look right.
    EXPECT_EQ(CallsOn(QStringLiteral("cef_box_layout_t")),
              QStringList({"as_box_layout/0", "as_fill_layout/1", "is_valid/2", "set_flex_for_view/3",
                           "clear_flex_for_view/4", "set_flex_for_view/3"}));
    const QJsonArray arguments = flex["arguments"].toArray();
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_TRUE(arguments.at(0).toObject().contains(QLatin1String("view"))) << "the field's structure went";
    EXPECT_EQ(arguments.at(1).toInt(), 3);
    // The call with an empty view is still made, and null goes through as null.
    EXPECT_TRUE(LastCallOf(QStringLiteral("set_flex_for_view"))["arguments"].toArray().at(0).isNull());
    EXPECT_TRUE(views.Field->IsValid()) << "the wrapper kept its own reference";

    const TRefPtr<ICefFillLayout> fill = TCefFillLayoutRef::UnWrap(views.Panel()->set_to_fill_layout(views.Panel()));
    ASSERT_TRUE(fill);
    EXPECT_FALSE(fill->AsBoxLayout()) << "a fill layout is no box layout";
    EXPECT_TRUE(fill->AsFillLayout());
    // get_layout answers the general kind, and the cast through AsFillLayout finds the panel's
    // present layout, the one set last.
    const TRefPtr<ICefLayout> layout = TCefLayoutRef::UnWrap(views.Panel()->get_layout(views.Panel()));
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->AsFillLayout());
    EXPECT_FALSE(TCefLayoutRef::UnWrap(nullptr)) << "no wrapper over null";
  }));
}

// Covers the members of one display first, then the class functions that find displays without
// having one.
TEST_F(CefLayoutsDisplays, EveryDisplayOperationCallsItsMemberAndTheClassFunctionsAnswerTheDisplays) {
  ASSERT_TRUE(RunOnCefUi([] {
    TWindowWithField views;
    ASSERT_TRUE(views.Window);
    const TRefPtr<ICefDisplay> display = TCefDisplayRef::UnWrap(views.RawWindow->get_display(views.RawWindow));
    ASSERT_TRUE(display);
    ForgetScriptedRecordedCalls();
    EXPECT_EQ(display->GetID(), 1);
    EXPECT_FLOAT_EQ(display->GetDeviceScaleFactor(), 1.0f);
    TCefPoint point{10, 20};
    // The scale factor is 1, so the way to pixels and back leaves 10 as it was; the recorded list
    // proves that both conversions were called.
    display->ConvertPointToPixels(point);
    display->ConvertPointFromPixels(point);
    EXPECT_EQ(point.x, 10);
    EXPECT_EQ(display->GetBounds().width, 1920);
    EXPECT_EQ(display->GetWorkArea().height, 1040);
    EXPECT_EQ(display->GetRotation(), 0);
    EXPECT_EQ(CallsOn(QStringLiteral("cef_display_t")),
              QStringList({"get_id/0", "get_device_scale_factor/1", "convert_point_to_pixels/2",
                           "convert_point_from_pixels/3", "get_bounds/4", "get_work_area/5", "get_rotation/6"}));

    // The copy has a single display, so all three ways of looking must arrive at the same one,
    // 1080 high.
    for (const TRefPtr<ICefDisplay>& each :
         {TCefDisplayRef::Primary(), TCefDisplayRef::NearestPoint({5, 5}, true),
          TCefDisplayRef::MatchingBounds({0, 0, 100, 100}, false)}) {
      ASSERT_TRUE(each);
      EXPECT_EQ(each->GetBounds().height, 1080);
    }
    EXPECT_EQ(TCefDisplayRef::GetCount(), 1u);
    TCefDisplayArray all;
    EXPECT_TRUE(TCefDisplayRef::GetAlls(all));
    ASSERT_EQ(all.size(), 1);
    ASSERT_TRUE(all.first());
    EXPECT_EQ(all.first()->GetID(), 1);
  }));
  EXPECT_FALSE(TCefDisplayRef::Primary()) << "the copy gives no display off the UI thread";
}

// The display exports of the binding's table, replaced for one test by counts the
// copy never reports, and put back after it.
class TDisplayExports {
 public:
  // The exchange stores the old entry and puts the new one in its place in one go. Entries are
  // plain function pointers, so a replacement lambda cannot capture and has to report through
  // globals.
  TDisplayExports(std::size_t (*aCount)(), void (*aAlls)(std::size_t*, cef_display_t**))
      : FCount(std::exchange(GCefExports.cef_display_get_count, aCount)),
        FAlls(std::exchange(GCefExports.cef_display_get_alls, aAlls)) {}
  // Runs also when a failed ASSERT leaves the scope early, so no later test meets the replaced
  // entries in the global table.
  ~TDisplayExports() {
    GCefExports.cef_display_get_count = FCount;
    GCefExports.cef_display_get_alls = FAlls;
  }
  // A copy would put the entries back a second time, possibly over a replacement made in between.
  TDisplayExports(const TDisplayExports&) = delete;
  TDisplayExports& operator=(const TDisplayExports&) = delete;

 private:
  std::size_t (*FCount)();
  void (*FAlls)(std::size_t*, cef_display_t**);
};

// Globals, because the replaced exports are functions without captures; atomic, so that they can
// be written and read on different threads.
std::atomic<int> GAllsCalls{0};
std::atomic<bool> GBufferZeroed{false};

// Covers the two cases the copy itself never gives: no displays at all, and fewer filled in than
// were counted.
TEST_F(CefLayoutsDisplays, GetAllsAnswersFalseWithoutDisplaysAndTakesTheCountTheRuntimeLeft) {
  ASSERT_TRUE(RunOnCefUi([] {
    GAllsCalls = 0;
    // Starts with one entry, so that an array wrongly cleared on failure would be seen.
    TCefDisplayArray all{TCefDisplayRef::Primary()};
    ASSERT_TRUE(all.first());
    {
      // Lives only to the end of this block, after which the copy's own exports answer again.
      const TDisplayExports none([]() -> std::size_t { return 0; },
                                 [](std::size_t*, cef_display_t**) { ++GAllsCalls; });
      EXPECT_FALSE(TCefDisplayRef::GetAlls(all));
    }
    EXPECT_EQ(GAllsCalls.load(), 0) << "nothing asked for no displays";
    ASSERT_EQ(all.size(), 1) << "the array it was given is untouched";
    EXPECT_TRUE(all.first());

    {
      // Two counted, one filled in: the runtime lowers the count to 1.
      const TDisplayExports lowered([]() -> std::size_t { return 2; },
                                    [](std::size_t* aCount, cef_display_t** aDisplays) {
                                      ++GAllsCalls;
                                      // Checked before anything is written: the caller must pass
                                      // the count it was told and a buffer of nulls, so that slots
                                      // left unfilled are not taken for displays.
                                      GBufferZeroed = *aCount == 2 && aDisplays[0] == nullptr && aDisplays[1] == nullptr;
                                      // This export is not replaced, so the one slot filled holds
                                      // a real display.
                                      aDisplays[0] = GCefExports.cef_display_get_primary();
                                      *aCount = 1;
                                    });
      // Brings the array to two entries. A result of one therefore shows that it was replaced and
      // cut to the lowered count, neither appended to nor left at two.
      all.append(TCefDisplayRef::Primary());
      EXPECT_TRUE(TCefDisplayRef::GetAlls(all));
    }
    EXPECT_EQ(GAllsCalls.load(), 1);
    EXPECT_TRUE(GBufferZeroed.load());
    ASSERT_EQ(all.size(), 1);
    ASSERT_TRUE(all.first());
    EXPECT_EQ(all.first()->GetBounds().width, 1920);
  }));
}

// Goes through the overlay's members in one run, with each setter followed by its getter, so that
// the value read back has made the way there and back.
TEST_F(CefLayoutsDisplays, EveryOverlayOperationCallsItsMemberAndTheContentsComeAsAPlainView) {
  ASSERT_TRUE(RunOnCefUi([] {
    TWindowWithField views;
    ASSERT_TRUE(views.Window);
    const TRefPtr<ICefView> docked = TCefViewRef::UnWrap(GCefExports.cef_textfield_create(nullptr));
    ASSERT_TRUE(docked);
    const TRefPtr<ICefOverlayController> overlay = TCefOverlayControllerRef::UnWrap(views.RawWindow->add_overlay_view(
        views.RawWindow, CefGetData<cef_view_t>(docked), CEF_DOCKING_MODE_BOTTOM_RIGHT));
    ASSERT_TRUE(overlay);
    ForgetScriptedRecordedCalls();
    EXPECT_TRUE(overlay->IsValid());
    EXPECT_FALSE(overlay->IsSame({}));
    EXPECT_TRUE(LastCallOf(QStringLiteral("is_same"))["arguments"].toArray().at(0).isNull()) << "null went as null";
    // Fetched while the overlay still exists; both are looked at only after it has been destroyed,
    // to show that they outlive it.
    const TRefPtr<ICefView> contents = overlay->GetContentsView();
    const TRefPtr<ICefWindow> window = overlay->GetWindow();
    EXPECT_EQ(overlay->GetDockingMode(), CEF_DOCKING_MODE_BOTTOM_RIGHT);
    overlay->SetBounds({1, 2, 30, 40});
    EXPECT_EQ(overlay->GetBounds().width, 30);
    (void)overlay->GetBoundsInScreen();
    overlay->SetSize({50, 60});
    EXPECT_EQ(overlay->GetSize().height, 60);
    overlay->SetPosition({7, 8});
    EXPECT_EQ(overlay->GetPosition().x, 7);
    overlay->SetInsets({1, 2, 3, 4});
    // The four numbers are top, left, bottom and right, which makes 3 the bottom.
    EXPECT_EQ(overlay->GetInsets().bottom, 3);
    overlay->SizeToPreferredSize();
    overlay->SetVisible(false);
    EXPECT_FALSE(overlay->IsVisible());
    (void)overlay->IsDrawn();
    overlay->DestroyOverlay();
    // Listed in the order of the calls, with destroy at place 5 coming last. The IsValid at the
    // end of the test is made after this comparison and is not in it.
    EXPECT_EQ(CallsOn(QStringLiteral("cef_overlay_controller_t")),
              QStringList({"is_valid/0",       "is_same/1",      "get_contents_view/2",   "get_window/3",
                           "get_docking_mode/4", "set_bounds/6",  "get_bounds/7",          "get_bounds_in_screen/8",
                           "set_size/9",       "get_size/10",    "set_position/11",       "get_position/12",
                           "set_insets/13",    "get_insets/14",  "size_to_preferred_size/15", "set_visible/16",
                           "is_visible/17",    "is_drawn/18",    "destroy/5"}));
    // A bool crosses the interface as an int, so false is recorded as 0.
    EXPECT_EQ(LastCallOf(QStringLiteral("set_visible"))["arguments"].toArray().at(0).toInt(), 0);

    ASSERT_TRUE(contents);
    // The object behind is a text field, but its wrapper is the general view class. Callers have
    // to go through AsTextfield and cannot cast the wrapper itself.
    EXPECT_EQ(dynamic_cast<ICefTextfield*>(contents.get()), nullptr) << "a plain view wrapper";
    EXPECT_EQ(contents->GetTypeString(), QLatin1String("Textfield"));
    EXPECT_TRUE(contents->AsTextfield());
    EXPECT_FALSE(contents->AsBrowserView() || contents->AsButton() || contents->AsPanel() || contents->AsScrollView());
    // Compares the objects behind the wrappers, since the overlay's contents arrive in a wrapper
    // made separately from docked.
    EXPECT_TRUE(contents->IsSame(docked));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsSame(views.Window));
    EXPECT_FALSE(overlay->IsValid()) << "destroyed";
  }));
}

}  // namespace
