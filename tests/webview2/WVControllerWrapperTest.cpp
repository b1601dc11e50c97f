/*
 * Checks the controller and composition controller wrappers against the scripted runtime, from
 * construction to destruction. A test takes a runtime object from the fixture, puts a wrapper over
 * it, and compares what the wrapper returns with the calls the runtime logged and the events the
 * component recorded. OfferVersions limits which interface versions the runtime has and comes
 * before the object is created. The log is usually cleared after setup, so that the calls of
 * creation do not mix with those under test. Ownership differs: destroying a controller wrapper
 * closes the runtime controller, while a composition wrapper just removes its event handler.
 */
#include "webview2/uWVCoreWebView2CompositionController.h"
#include "webview2/uWVCoreWebView2Controller.h"

#include "webview2/WVWrapperBrowsers.h"

#include <memory>

namespace {

using webview2::TVersionedKind;
using webview2test::As;
using webview2test::Runtime;

// Calls of later interface versions are logged under this first name too, for instance
// put_DefaultBackgroundColor, which belongs to the second version.
constexpr QLatin1StringView kController("ICoreWebView2Controller");
constexpr QLatin1StringView kComposition("ICoreWebView2CompositionController");

class WVControllerWrapper : public webview2test::WVWrapperBrowsers {};

// Compares edge by edge, so two rectangles of equal size at different positions do not match.
bool SameRect(const webview2::RECT& aLeft, const webview2::RECT& aRight) {
  return aLeft.left == aRight.left && aLeft.top == aRight.top && aLeft.right == aRight.right &&
         aLeft.bottom == aRight.bottom;
}

// Each wrapper lives in its own block so that it is destroyed before the log is read. The empty
// log therefore covers the destructors as well: no Close and no handler removal over nil.
TEST_F(WVControllerWrapper, AWrapperOverNothingReadsDefaultsFailsEveryOperationAndCallsNothing) {
  {
    TCoreWebView2Controller controller(nullptr);
    EXPECT_FALSE(controller.Initialized());
    EXPECT_EQ(controller.BaseIntf(), nullptr);
    EXPECT_TRUE(SameRect(controller.Bounds(), webview2::RECT{}));
    EXPECT_EQ(controller.ZoomFactor(), 0.0);
    EXPECT_EQ(controller.RasterizationScale(), 0.0);
    EXPECT_FALSE(controller.IsVisible());
    EXPECT_EQ(controller.ParentWindow(), 0u);
    EXPECT_EQ(controller.DefaultBackgroundColor(), clNone);
    EXPECT_FALSE(controller.ShouldDetectMonitorScaleChanges());
    EXPECT_EQ(controller.BoundsMode(), webview2::COREWEBVIEW2_BOUNDS_MODE_USE_RAW_PIXELS);
    EXPECT_FALSE(controller.CoreWebView2());
    EXPECT_FALSE(controller.AllowExternalDrop());
    // The setters return nothing, so the empty log at the end is the evidence that they reached no
    // runtime object.
    controller.SetZoomFactor(2.0);
    controller.SetIsVisible(true);
    controller.SetBounds({1, 2, 3, 4});
    controller.SetDefaultBackgroundColor(0x00FF0000);
    EXPECT_FALSE(controller.AddAllBrowserEvents(&fBrowserEvents));
    EXPECT_FALSE(controller.MoveFocus(webview2::COREWEBVIEW2_MOVE_FOCUS_REASON_NEXT));
    EXPECT_FALSE(controller.SetBoundsAndZoomFactor({0, 0, 10, 10}, 1.0));
    EXPECT_FALSE(controller.NotifyParentWindowPositionChanged());
    EXPECT_FALSE(controller.Close());
  }
  {
    TCoreWebView2CompositionController composition(nullptr);
    EXPECT_FALSE(composition.Initialized());
    EXPECT_FALSE(composition.RootVisualTarget());
    EXPECT_EQ(composition.Cursor(), 0u);
    EXPECT_EQ(composition.SystemCursorID(), 0u);
    EXPECT_FALSE(composition.AutomationProvider());
    EXPECT_FALSE(composition.AddAllBrowserEvents(&fBrowserEvents));
    EXPECT_FALSE(composition.SendMouseInput(0, 0, 0, {1, 1}));
    EXPECT_FALSE(composition.SendPointerInput(0, nullptr));
  }
  EXPECT_TRUE(CallLog().isEmpty());
  // The log above shows that nothing went out to the runtime; this one shows that no event came in
  // to the component.
  EXPECT_TRUE(fRecord.calls.isEmpty());
}

TEST_F(WVControllerWrapper, AFullControllerCarriesEveryValueAndOperation) {
  const auto browser = Browser();
  ASSERT_TRUE(browser.controller);
  TCoreWebView2Controller controller(browser.controller.Get());
  // An interface version that cannot be found is written to the error log, so an empty log means
  // the wrapper got those it looked for.
  EXPECT_TRUE(fLoader.errorLog.isEmpty());
  EXPECT_EQ(controller.CoreWebView2().Get(), browser.webView.Get());
  controller.SetBounds({10, 20, 310, 220});
  EXPECT_TRUE(SameRect(controller.Bounds(), {10, 20, 310, 220}));
  controller.SetZoomFactor(1.5);
  EXPECT_EQ(controller.ZoomFactor(), 1.5);
  controller.SetIsVisible(false);
  EXPECT_FALSE(controller.IsVisible());
  controller.SetIsVisible(true);
  EXPECT_TRUE(controller.IsVisible());
  controller.SetParentWindow(Parent());
  EXPECT_EQ(controller.ParentWindow(), Parent());
  controller.SetRasterizationScale(2.0);
  EXPECT_EQ(controller.RasterizationScale(), 2.0);
  controller.SetShouldDetectMonitorScaleChanges(true);
  EXPECT_TRUE(controller.ShouldDetectMonitorScaleChanges());
  // This mode and the scale of 2.0 above differ from what a wrapper over nil returns, so reading
  // them back shows that the values came from the runtime.
  controller.SetBoundsMode(webview2::COREWEBVIEW2_BOUNDS_MODE_USE_RASTERIZATION_SCALE);
  EXPECT_EQ(controller.BoundsMode(), webview2::COREWEBVIEW2_BOUNDS_MODE_USE_RASTERIZATION_SCALE);
  controller.SetAllowExternalDrop(true);
  EXPECT_TRUE(controller.AllowExternalDrop());
  EXPECT_TRUE(controller.MoveFocus(webview2::COREWEBVIEW2_MOVE_FOCUS_REASON_NEXT));
  // One call sets both values, so both are read back and must replace the earlier bounds and the
  // zoom of 1.5.
  EXPECT_TRUE(controller.SetBoundsAndZoomFactor({0, 0, 640, 480}, 1.25));
  EXPECT_TRUE(SameRect(controller.Bounds(), {0, 0, 640, 480}));
  EXPECT_EQ(controller.ZoomFactor(), 1.25);
  EXPECT_TRUE(controller.NotifyParentWindowPositionChanged());
  // A refused value leaves the runtime's as it was and reads back unchanged.
  controller.SetZoomFactor(-1.0);
  EXPECT_EQ(controller.ZoomFactor(), 1.25);
  // 7 is no defined focus reason. An operation reports the runtime's refusal by returning false,
  // whereas a refused setter shows only in the value read back.
  EXPECT_FALSE(controller.MoveFocus(static_cast<TWVMoveFocusReason>(7)));
}

// Writing and reading are checked separately, because red and blue swapped in both directions
// would cancel out in a round trip.
TEST_F(WVControllerWrapper, TheBackgroundColourTurnsBetweenTheBindingsOrderAndTheRuntimes) {
  const auto browser = Browser();
  ASSERT_TRUE(browser.controller);
  TCoreWebView2Controller controller(browser.controller.Get());
  Runtime().clearCallLog();
  controller.SetDefaultBackgroundColor(0x00FF0000);
  const QJsonObject written = LastArguments(kController, QStringLiteral("put_DefaultBackgroundColor"));
  // The binding keeps red in the lowest byte, then green, blue and alpha. 0x00FF0000 therefore
  // splits into alpha 0, blue 255, green 0 and red 0.
  EXPECT_EQ(written, QJsonObject({{QStringLiteral("a"), 0}, {QStringLiteral("r"), 0}, {QStringLiteral("g"), 0},
                                  {QStringLiteral("b"), 255}}));
  EXPECT_EQ(controller.DefaultBackgroundColor(), 0x00FF0000u);
  const auto second = As<webview2::ICoreWebView2Controller2>(browser.controller);
  ASSERT_TRUE(second);
  // Goes past the wrapper straight to the runtime, whose order is alpha, red, green, blue. Opaque
  // red must then read as 0xFF0000FF, with alpha in the top byte and red in the lowest.
  ASSERT_EQ(second->put_DefaultBackgroundColor({255, 255, 0, 0}), com::S_OK);
  EXPECT_EQ(controller.DefaultBackgroundColor(), 0xFF0000FFu);
}

TEST_F(WVControllerWrapper, WithoutTheSecondVersionThereIsNoCoreWebViewAndNoBackgroundColour) {
  OfferVersions(TVersionedKind::Controller, 1);
  const auto browser = Browser();
  ASSERT_TRUE(browser.controller);
  TCoreWebView2Controller controller(browser.controller.Get());
  // The scale and external drop members are out of reach as well, yet there is a single entry, and
  // it names the second version, the first one missing.
  ASSERT_EQ(fLoader.errorLog.size(), 1);
  EXPECT_TRUE(fLoader.errorLog.first().contains(com::GuidToString(webview2::ICoreWebView2Controller2::kIid)));
  Runtime().clearCallLog();
  EXPECT_FALSE(controller.CoreWebView2());
  EXPECT_EQ(controller.DefaultBackgroundColor(), clNone);
  controller.SetDefaultBackgroundColor(0x00FF0000);
  controller.SetRasterizationScale(2.0);
  EXPECT_EQ(controller.RasterizationScale(), 0.0);
  controller.SetAllowExternalDrop(true);
  EXPECT_FALSE(controller.AllowExternalDrop());
  // Writes to a missing version are dropped inside the wrapper and reads give the nil defaults, so
  // the runtime sees none of the calls above.
  EXPECT_TRUE(Calls(kController).isEmpty());
  // The first version still works.
  controller.SetZoomFactor(2.0);
  EXPECT_EQ(controller.ZoomFactor(), 2.0);
}

TEST_F(WVControllerWrapper, WithoutTheThirdVersionFiveEventsRegisterAndTheWrapperRemovesThemAndCloses) {
  OfferVersions(TVersionedKind::Controller, 2);
  const auto browser = Browser();
  ASSERT_TRUE(browser.controller);
  // Held by pointer so that the test can destroy the wrapper at a chosen moment and read the log
  // afterwards.
  auto controller = std::make_unique<TCoreWebView2Controller>(browser.controller.Get());
  Runtime().clearCallLog();
  // False means that not every event was registered, not that none was: the sixth needs the third
  // version, and the five below are in place all the same.
  EXPECT_FALSE(controller->AddAllBrowserEvents(&fBrowserEvents));
  const QStringList added{QStringLiteral("add_AcceleratorKeyPressed"), QStringLiteral("add_GotFocus"),
                          QStringLiteral("add_LostFocus"), QStringLiteral("add_MoveFocusRequested"),
                          QStringLiteral("add_ZoomFactorChanged")};
  EXPECT_EQ(Calls(kController), added);
  // Registered events are not registered twice.
  Runtime().clearCallLog();
  EXPECT_FALSE(controller->AddAllBrowserEvents(&fBrowserEvents));
  EXPECT_TRUE(Calls(kController).isEmpty());
  // A registered event reaches the component.
  controller->SetZoomFactor(3.0);
  // The event arrives while messages are being pumped, so the test waits for the component's
  // record, up to kPumpMs, instead of reading it at once.
  ASSERT_TRUE(win::RunUntil([&] { return !fRecord.calls.isEmpty(); }, webview2test::kPumpMs));
  EXPECT_TRUE(fRecord.calls.first().startsWith(QStringLiteral("browser.HandleZoomFactorChanged(")))
      << fRecord.calls.first().toStdString();
  Runtime().clearCallLog();
  controller.reset();
  // Handlers go in the order they were added, and Close comes last: a closed controller refuses
  // further calls, so the removals have to be made while it is still open.
  EXPECT_EQ(Calls(kController),
            QStringList({QStringLiteral("remove_AcceleratorKeyPressed"), QStringLiteral("remove_GotFocus"),
                         QStringLiteral("remove_LostFocus"), QStringLiteral("remove_MoveFocusRequested"),
                         QStringLiteral("remove_ZoomFactorChanged"), QStringLiteral("Close")}));
}

TEST_F(WVControllerWrapper, AFullControllerRegistersAllSixEvents) {
  const auto browser = Browser();
  ASSERT_TRUE(browser.controller);
  TCoreWebView2Controller controller(browser.controller.Get());
  Runtime().clearCallLog();
  // With the third version on offer the result turns true, and the event that version adds is
  // registered last.
  EXPECT_TRUE(controller.AddAllBrowserEvents(&fBrowserEvents));
  EXPECT_EQ(Calls(kController).size(), 6);
  EXPECT_EQ(Calls(kController).last(), QStringLiteral("add_RasterizationScaleChanged"));
}

TEST_F(WVControllerWrapper, FreeingTheWrapperClosesTheRuntimeControllerOnce) {
  const auto browser = Browser();
  ASSERT_TRUE(browser.controller);
  Runtime().clearCallLog();
  { TCoreWebView2Controller controller(browser.controller.Get()); }
  // No events were registered here, so destruction logs Close by itself, without any handler
  // removal.
  EXPECT_EQ(Calls(kController), QStringList{QStringLiteral("Close")});
  // Closed, the runtime controller refuses what follows.
  EXPECT_EQ(browser.controller->put_IsVisible(1), com::kInvalidState);
}

TEST_F(WVControllerWrapper, TheCompositionControllerRegistersItsCursorEventForwardsInputAndClosesNothing) {
  const auto base = CompositionController();
  ASSERT_TRUE(base);
  auto composition = std::make_unique<TCoreWebView2CompositionController>(base.Get());
  EXPECT_TRUE(composition->Initialized());
  EXPECT_TRUE(fLoader.errorLog.isEmpty());
  Runtime().clearCallLog();
  EXPECT_TRUE(composition->AddAllBrowserEvents(&fBrowserEvents));
  // The second call has nothing left to register and returns false; the log below holds one add
  // for the two calls.
  EXPECT_FALSE(composition->AddAllBrowserEvents(&fBrowserEvents));
  EXPECT_EQ(Calls(kComposition), QStringList{QStringLiteral("add_CursorChanged")});

  // Five different values, so that two arguments passed in the wrong order would show up in the
  // log.
  EXPECT_TRUE(composition->SendMouseInput(0x0201, 0x0001, 7, {12, 34}));
  EXPECT_EQ(LastArguments(kComposition, QStringLiteral("SendMouseInput")),
            QJsonObject({{QStringLiteral("eventKind"), 0x0201},
                         {QStringLiteral("virtualKeys"), 1},
                         {QStringLiteral("mouseData"), 7},
                         {QStringLiteral("x"), 12},
                         {QStringLiteral("y"), 34}}));
  com::TComPtr<webview2::ICoreWebView2PointerInfo> pointer;
  const auto environment = As<webview2::ICoreWebView2Environment3>(Environment());
  ASSERT_TRUE(environment);
  ASSERT_EQ(environment->CreateCoreWebView2PointerInfo(pointer.Put()), com::S_OK);
  EXPECT_TRUE(composition->SendPointerInput(0x0246, pointer.Get()));
  EXPECT_EQ(LastArguments(kComposition, QStringLiteral("SendPointerInput")).value(u"eventKind").toInt(), 0x0246);
  // The same event kind was accepted with pointer information just above; without it the call
  // fails.
  EXPECT_FALSE(composition->SendPointerInput(0x0246, nullptr));

  // The visual target is passed as a plain IUnknown, so any COM object will do. A completion
  // handler stands in here, and its callback does not matter; the test just checks that the same
  // object comes back.
  const auto target = com::MakeComObject<webview2test::TCompositionControllerCompleted>(
      [](webview2::HRESULT, webview2::ICoreWebView2CompositionController*) { return com::S_OK; });
  composition->SetRootVisualTarget(target.Get());
  EXPECT_EQ(composition->RootVisualTarget().Get(), static_cast<com::IUnknown*>(target.Get()));
  EXPECT_EQ(composition->Cursor(), 0u);
  // Over nil this id reads 0, so a value other than 0 has to come from the runtime. The cursor
  // above reads 0 in both cases.
  EXPECT_NE(composition->SystemCursorID(), 0u);
  EXPECT_TRUE(composition->AutomationProvider());

  Runtime().clearCallLog();
  composition.reset();
  EXPECT_EQ(Calls(kComposition), QStringList{QStringLiteral("remove_CursorChanged")});
  // The log under the controller's name stays empty as well: this wrapper does not close the
  // controller, which remains the task of the controller's own wrapper.
  EXPECT_TRUE(Calls(kController).isEmpty());
}

TEST_F(WVControllerWrapper, TheAutomationProviderNeedsTheCompositionControllersSecondVersion) {
  OfferVersions(TVersionedKind::CompositionController, 1);
  const auto base = CompositionController();
  ASSERT_TRUE(base);
  TCoreWebView2CompositionController composition(base.Get());
  EXPECT_EQ(fLoader.errorLog.size(), 1);
  EXPECT_FALSE(composition.AutomationProvider());
  // Mouse input belongs to the first version, so it goes on working while the automation provider
  // is unavailable.
  EXPECT_TRUE(composition.SendMouseInput(0x0200, 0, 0, {1, 1}));
}

}  // namespace
