/*
 * Implements the controller that hosts one browser view: it owns the core web view, keeps the
 * view's settings and passes visibility, bounds, zoom and parent window on to it. Setters refuse
 * to work once the controller is closed, and closing cannot be undone. Changes of zoom, scale and
 * focus are announced by posting through a delivery object set up with the owner's thread, while
 * scripted events are raised directly. The composition interfaces sit on the same object but are
 * answered only when it was set up for composition.
 */
#include "platform/runtimes/webview2/library/uController.h"

#include "platform/runtimes/webview2/api/uWebView2OtherEventArgs.h"
#include "platform/runtimes/webview2/library/uFailureSteps.h"
#include "platform/runtimes/webview2/library/uHostWindows.h"
#include "platform/runtimes/webview2/library/uNavigationArgs.h"
#include "platform/runtimes/webview2/library/uValues.h"
#include "platform/runtimes/webview2/library/uVersionedQuery.h"

#include <cmath>

namespace webview2::runtime {

using com::E_INVALIDARG;
using com::E_POINTER;
using com::kInvalidState;
using com::S_OK;

namespace {

constexpr char kObject[] = "ICoreWebView2Controller";
constexpr char kCompositionObject[] = "ICoreWebView2CompositionController";
// The arrow, the cursor a page shows where it asks for none.
constexpr std::uint32_t kArrowCursorId = 32512;

// Infinity would pass the comparison alone, so isfinite is needed to keep it out; NaN, zero and
// negative values fail as well. Zoom and rasterization scale share this rule.
[[nodiscard]] bool IsScale(double aValue) { return std::isfinite(aValue) && aValue > 0.0; }

[[nodiscard]] QJsonObject RectArguments(const RECT& aRect) {
  return {{QStringLiteral("left"), aRect.left},
          {QStringLiteral("top"), aRect.top},
          {QStringLiteral("right"), aRect.right},
          {QStringLiteral("bottom"), aRect.bottom}};
}

}  // namespace

// The offers are read once, here, and QueryInterface works from the stored ones. The environment
// and the cookies are moved out of the setup, but the profile must not be: its name, path and
// private flag are read again further along the same list.
TController::TController(TControllerSetup aSetup)
    : fVersions(CurrentOffer(TVersionedKind::Controller)),
      fCompositionVersions(CurrentOffer(TVersionedKind::CompositionController)),
      fComposition(aSetup.composition),
      fDelivery(aSetup.ownerThread),
      fParentWindow(aSetup.parentWindow),
      fParentWidget(aSetup.parentWidget),
      fWebView(com::MakeComObject<TCoreWebView>(TCoreWebViewSetup{
          aSetup.ownerThread, std::move(aSetup.environment), aSetup.profile, std::move(aSetup.cookies),
          TPageStart{aSetup.parentWindow, RECT{}, true, aSetup.profile.inPrivate, aSetup.profile.name,
                     aSetup.profile.path}})) {
  // Taken once and kept, so that get_CoreWebView2 gives the same failure on each call until the
  // controller is closed.
  fWebViewFailure = TakeFailure(TFailureSite::CoreWebViewWithheld);
  fWebView->AttachController(this);
}

// Releasing the last reference closes the view too. After an explicit Close this does nothing.
TController::~TController() { (void)Close(); }

HRESULT TController::QueryInterface(REFIID aIid, void** aObject) {
  const HRESULT result = QueryVersioned<ICoreWebView2Controller, ICoreWebView2Controller2, ICoreWebView2Controller3,
                                        ICoreWebView2Controller4>(this, fVersions, aIid, aObject);
  // Only E_NOINTERFACE leads on to the composition interfaces; success or another error is final.
  // Without composition the search ends here, so the caller is told that the interface does not
  // exist.
  if (result != com::E_NOINTERFACE || !fComposition) return result;
  return QueryVersioned<ICoreWebView2CompositionController, ICoreWebView2CompositionController2>(
      this, fCompositionVersions, aIid, aObject);
}

template <typename Handler>
HRESULT TController::RaiseChanged(TEventRegistry<Handler>& aRegistry) {
  // The registry is captured by reference and used after this method has returned, so it must be a
  // member of the controller, never a local one.
  const bool posted = fDelivery.Later(this, [this, &aRegistry] {
    // Checked again on delivery, because Close may have run between the setter's post and this
    // moment.
    if (fClosed) return;
    aRegistry.Raise([this](Handler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
  });
  // The setters store their value before they call this, so E_FAIL here means that the event was
  // lost, not that the value was refused.
  return posted ? S_OK : com::E_FAIL;
}

HRESULT TController::Close() {
  if (fClosed) return S_OK;
  RecordCall(kObject, "Close");
  // Set before anything is torn down, so a call that comes back in while the web view closes finds
  // the controller closed: a second Close returns at once and setters are refused.
  fClosed = true;
  fWebView->Close();
  // Handlers are the owner's objects and may themselves hold the controller; dropping them here
  // breaks such a cycle.
  fZoomFactorChanged.Clear();
  fMoveFocusRequested.Clear();
  fGotFocus.Clear();
  fLostFocus.Clear();
  fAcceleratorKeyPressed.Clear();
  fRasterizationScaleChanged.Clear();
  fCursorChanged.Clear();
  fRootVisualTarget.Reset();
  return S_OK;
}

HRESULT TController::get_CoreWebView2(ICoreWebView2** aCoreWebView2) {
  if (!aCoreWebView2) return E_POINTER;
  *aCoreWebView2 = nullptr;
  // A closed controller reports its state even when a failure was also kept for this call; in both
  // cases the caller's pointer is already null.
  if (fClosed) return kInvalidState;
  if (fWebViewFailure) return *fWebViewFailure;
  return GiveObject<ICoreWebView2>(fWebView.Get(), aCoreWebView2);
}

// The plain getters do not look at fClosed, so the last values stay readable after Close.
HRESULT TController::get_IsVisible(BOOL* aIsVisible) { return GiveFlag(fVisible, aIsVisible); }

HRESULT TController::put_IsVisible(BOOL aIsVisible) {
  if (fClosed) return kInvalidState;
  const HRESULT put = PutFlag(kObject, "put_IsVisible", fVisible, aIsVisible);
  // Passes on the stored flag rather than the argument, so the view and get_IsVisible agree
  // whatever PutFlag returned.
  fWebView->SetViewVisible(fVisible);
  return put;
}

HRESULT TController::get_Bounds(RECT* aBounds) { return GiveValue(fBounds, aBounds); }

HRESULT TController::put_Bounds(RECT aBounds) {
  if (fClosed) return kInvalidState;
  RecordCall(kObject, "put_Bounds", RectArguments(aBounds));
  // No rectangle is refused: an empty or inverted one is stored and passed on like any other, and
  // no event follows.
  fBounds = aBounds;
  fWebView->SetViewBounds(aBounds);
  return S_OK;
}

HRESULT TController::get_ZoomFactor(double* aZoomFactor) { return GiveValue(fZoomFactor, aZoomFactor); }

HRESULT TController::put_ZoomFactor(double aZoomFactor) {
  if (fClosed) return kInvalidState;
  if (!IsScale(aZoomFactor)) return E_INVALIDARG;
  RecordCall(kObject, "put_ZoomFactor", {{QStringLiteral("value"), aZoomFactor}});
  // Setting the current factor again is recorded but raises nothing, so a handler that sets the
  // same zoom from within the event does not start an endless round.
  if (aZoomFactor == fZoomFactor) return S_OK;
  fZoomFactor = aZoomFactor;
  fWebView->SetViewZoom(aZoomFactor);
  return RaiseChanged(fZoomFactorChanged);
}

HRESULT TController::SetBoundsAndZoomFactor(RECT aBounds, double aZoomFactor) {
  if (fClosed) return kInvalidState;
  // Checked before either value is applied, so a bad zoom leaves the bounds unchanged too.
  if (!IsScale(aZoomFactor)) return E_INVALIDARG;
  QJsonObject arguments = RectArguments(aBounds);
  arguments.insert(QStringLiteral("zoomFactor"), aZoomFactor);
  // The pair is recorded as one call, which is why this method does not go through put_Bounds and
  // put_ZoomFactor.
  RecordCall(kObject, "SetBoundsAndZoomFactor", arguments);
  fBounds = aBounds;
  fWebView->SetViewBounds(aBounds);
  // The bounds are already in force at this point; an unchanged zoom only skips the event.
  if (aZoomFactor == fZoomFactor) return S_OK;
  fZoomFactor = aZoomFactor;
  fWebView->SetViewZoom(aZoomFactor);
  return RaiseChanged(fZoomFactorChanged);
}

HRESULT TController::MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON aReason) {
  if (fClosed) return kInvalidState;
  // The range test relies on the reasons being consecutive values from programmatic to previous.
  if (aReason < COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC || aReason > COREWEBVIEW2_MOVE_FOCUS_REASON_PREVIOUS)
    return E_INVALIDARG;
  RecordCall(kObject, "MoveFocus", {{QStringLiteral("reason"), aReason}});
  // The outcome of a focus move is the posted GotFocus event alone; LostFocus is raised only by a
  // scripted step.
  return RaiseChanged(fGotFocus);
}

HRESULT TController::get_ParentWindow(HWND* aParentWindow) { return GiveValue(fParentWindow, aParentWindow); }

HRESULT TController::put_ParentWindow(HWND aParentWindow) {
  if (fClosed) return kInvalidState;
  // Recorded before the handle is resolved, so attempts that fail show up in the record as well.
  RecordCall(kObject, "put_ParentWindow", {{QStringLiteral("value"), static_cast<qint64>(aParentWindow)}});
  // A handle that resolves to no window of the host's leaves the browser where it is.
  void* widget = nullptr;
  if (const HRESULT resolved = ResolveParentWindow(aParentWindow, &widget); com::Failed(resolved)) return resolved;
  if (const HRESULT moved = fWebView->SetViewParent(aParentWindow); com::Failed(moved)) return moved;
  // Stored only after both the lookup and the move have succeeded. After a failure
  // get_ParentWindow still gives the old window, and the handle and its widget keep matching.
  fParentWindow = aParentWindow;
  fParentWidget = widget;
  return S_OK;
}

HRESULT TController::NotifyParentWindowPositionChanged() {
  if (fClosed) return kInvalidState;
  // The notification is recorded and has no further effect; the bounds stay as they were.
  RecordCall(kObject, "NotifyParentWindowPositionChanged");
  return S_OK;
}

HRESULT TController::get_DefaultBackgroundColor(COREWEBVIEW2_COLOR* aColor) { return GiveValue(fBackground, aColor); }

HRESULT TController::put_DefaultBackgroundColor(COREWEBVIEW2_COLOR aColor) {
  if (fClosed) return kInvalidState;
  // Recorded before the alpha check, unlike a bad zoom or scale: a colour with alpha 128 is
  // refused but appears in the record.
  RecordCall(kObject, "put_DefaultBackgroundColor",
             {{QStringLiteral("a"), aColor.A},
              {QStringLiteral("r"), aColor.R},
              {QStringLiteral("g"), aColor.G},
              {QStringLiteral("b"), aColor.B}});
  // A browser is either opaque or fully transparent.
  if (aColor.A != 0 && aColor.A != 255) return E_INVALIDARG;
  fBackground = aColor;
  return S_OK;
}

HRESULT TController::get_RasterizationScale(double* aScale) { return GiveValue(fRasterizationScale, aScale); }

HRESULT TController::put_RasterizationScale(double aScale) {
  if (fClosed) return kInvalidState;
  if (!IsScale(aScale)) return E_INVALIDARG;
  RecordCall(kObject, "put_RasterizationScale", {{QStringLiteral("value"), aScale}});
  if (aScale == fRasterizationScale) return S_OK;
  // Unlike the zoom, the scale is not passed to the web view; it is kept for the getter and
  // announced by the event.
  fRasterizationScale = aScale;
  return RaiseChanged(fRasterizationScaleChanged);
}

HRESULT TController::get_ShouldDetectMonitorScaleChanges(BOOL* aValue) { return GiveFlag(fDetectMonitorScale, aValue); }

HRESULT TController::put_ShouldDetectMonitorScaleChanges(BOOL aValue) {
  if (fClosed) return kInvalidState;
  return PutFlag(kObject, "put_ShouldDetectMonitorScaleChanges", fDetectMonitorScale, aValue);
}

HRESULT TController::get_BoundsMode(COREWEBVIEW2_BOUNDS_MODE* aBoundsMode) {
  return GiveValue(fBoundsMode, aBoundsMode);
}

HRESULT TController::put_BoundsMode(COREWEBVIEW2_BOUNDS_MODE aBoundsMode) {
  if (fClosed) return kInvalidState;
  if (aBoundsMode != COREWEBVIEW2_BOUNDS_MODE_USE_RAW_PIXELS &&
      aBoundsMode != COREWEBVIEW2_BOUNDS_MODE_USE_RASTERIZATION_SCALE)
    return E_INVALIDARG;
  // The mode is only stored: put_Bounds treats its rectangle the same way in both modes.
  fBoundsMode = aBoundsMode;
  RecordCall(kObject, "put_BoundsMode", {{QStringLiteral("value"), aBoundsMode}});
  return S_OK;
}

HRESULT TController::get_AllowExternalDrop(BOOL* aValue) { return GiveFlag(fAllowExternalDrop, aValue); }

HRESULT TController::put_AllowExternalDrop(BOOL aValue) {
  if (fClosed) return kInvalidState;
  return PutFlag(kObject, "put_AllowExternalDrop", fAllowExternalDrop, aValue);
}

HRESULT TController::get_RootVisualTarget(IUnknown** aTarget) { return GiveObject(fRootVisualTarget.Get(), aTarget); }

HRESULT TController::put_RootVisualTarget(IUnknown* aTarget) {
  if (fClosed) return kInvalidState;
  // Null is accepted and recorded as "set" false.
  RecordCall(kCompositionObject, "put_RootVisualTarget", {{QStringLiteral("set"), aTarget != nullptr}});
  // The controller holds its own reference to the target until another one replaces it or Close
  // lets it go.
  fRootVisualTarget = com::TComPtr<IUnknown>::Retain(aTarget);
  return S_OK;
}

HRESULT TController::SendMouseInput(COREWEBVIEW2_MOUSE_EVENT_KIND aEventKind,
                                    COREWEBVIEW2_MOUSE_EVENT_VIRTUAL_KEYS aVirtualKeys, std::uint32_t aMouseData,
                                    POINT aPoint) {
  if (fClosed) return kInvalidState;
  // Input is recorded, not acted on, and the event kind is not checked. The mouse data is unsigned
  // and is widened so that large values stay exact and positive: a wheel delta of -120 stored in
  // it appears as 4294967176.
  RecordCall(kCompositionObject, "SendMouseInput",
             {{QStringLiteral("eventKind"), aEventKind},
              {QStringLiteral("virtualKeys"), aVirtualKeys},
              {QStringLiteral("mouseData"), static_cast<qint64>(aMouseData)},
              {QStringLiteral("x"), aPoint.x},
              {QStringLiteral("y"), aPoint.y}});
  return S_OK;
}

HRESULT TController::SendPointerInput(COREWEBVIEW2_POINTER_EVENT_KIND aEventKind,
                                      ICoreWebView2PointerInfo* aPointerInfo) {
  if (fClosed) return kInvalidState;
  // A missing pointer info is refused before recording, so the record holds accepted calls only.
  if (!aPointerInfo) return E_INVALIDARG;
  RecordCall(kCompositionObject, "SendPointerInput", {{QStringLiteral("eventKind"), aEventKind}});
  return S_OK;
}

// No cursor handle is offered; an owner learns the cursor from get_SystemCursorId, which answers
// with the arrow.
HRESULT TController::get_Cursor(HCURSOR* aCursor) { return GiveValue<HCURSOR>(0, aCursor); }

HRESULT TController::get_SystemCursorId(std::uint32_t* aSystemCursorId) {
  return GiveValue(kArrowCursorId, aSystemCursorId);
}

// Each call makes a new provider, and Detach passes its reference to the caller, who has to
// release it. Two calls therefore do not give the same object.
HRESULT TController::get_AutomationProvider(IUnknown** aProvider) {
  // The binding only hands the provider on; nothing looks into it.
  if (!aProvider) return E_POINTER;
  *aProvider = com::MakeComObject<TOpaqueArgs<IUnknown>>().Detach();
  return com::S_OK;
}

// The add methods from here on pass fClosed along, while the remove methods do not, so a token can
// still be handed back after Close, when the registries are already empty.
HRESULT TController::add_ZoomFactorChanged(ICoreWebView2ZoomFactorChangedEventHandler* aHandler,
                                           EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fZoomFactorChanged, kObject, "add_ZoomFactorChanged", aHandler, aToken);
}
HRESULT TController::remove_ZoomFactorChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fZoomFactorChanged, kObject, "remove_ZoomFactorChanged", aToken);
}
HRESULT TController::add_MoveFocusRequested(ICoreWebView2MoveFocusRequestedEventHandler* aHandler,
                                            EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fMoveFocusRequested, kObject, "add_MoveFocusRequested", aHandler, aToken);
}
HRESULT TController::remove_MoveFocusRequested(EventRegistrationToken aToken) {
  return UnregisterHandler(fMoveFocusRequested, kObject, "remove_MoveFocusRequested", aToken);
}
HRESULT TController::add_GotFocus(ICoreWebView2FocusChangedEventHandler* aHandler, EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fGotFocus, kObject, "add_GotFocus", aHandler, aToken);
}
HRESULT TController::remove_GotFocus(EventRegistrationToken aToken) {
  return UnregisterHandler(fGotFocus, kObject, "remove_GotFocus", aToken);
}
HRESULT TController::add_LostFocus(ICoreWebView2FocusChangedEventHandler* aHandler, EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fLostFocus, kObject, "add_LostFocus", aHandler, aToken);
}
HRESULT TController::remove_LostFocus(EventRegistrationToken aToken) {
  return UnregisterHandler(fLostFocus, kObject, "remove_LostFocus", aToken);
}
HRESULT TController::add_AcceleratorKeyPressed(ICoreWebView2AcceleratorKeyPressedEventHandler* aHandler,
                                               EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fAcceleratorKeyPressed, kObject, "add_AcceleratorKeyPressed", aHandler, aToken);
}
HRESULT TController::remove_AcceleratorKeyPressed(EventRegistrationToken aToken) {
  return UnregisterHandler(fAcceleratorKeyPressed, kObject, "remove_AcceleratorKeyPressed", aToken);
}
HRESULT TController::add_RasterizationScaleChanged(ICoreWebView2RasterizationScaleChangedEventHandler* aHandler,
                                                   EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fRasterizationScaleChanged, kObject, "add_RasterizationScaleChanged", aHandler,
                         aToken);
}
HRESULT TController::remove_RasterizationScaleChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fRasterizationScaleChanged, kObject, "remove_RasterizationScaleChanged", aToken);
}
HRESULT TController::add_CursorChanged(ICoreWebView2CursorChangedEventHandler* aHandler,
                                       EventRegistrationToken* aToken) {
  // Recorded under the composition controller's name, as this event belongs to that interface.
  return RegisterHandler(fClosed, fCursorChanged, kCompositionObject, "add_CursorChanged", aHandler, aToken);
}
HRESULT TController::remove_CursorChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fCursorChanged, kCompositionObject, "remove_CursorChanged", aToken);
}

// Raises a scripted event by its name, without posting, so the handlers have run when this
// returns. True means that the name was accepted, not that a handler was registered. Zoom, scale
// and GotFocus have no name here because their own methods raise them.
bool TController::RaiseStep(const QString& aEvent) {
  if (fClosed) return false;
  if (aEvent == QLatin1String("accelerator_key_pressed")) {
    // One arguments object serves all handlers of this event, and the local pointer keeps it alive
    // until the last of them has returned.
    const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2AcceleratorKeyPressedEventArgs>>();
    fAcceleratorKeyPressed.Raise(
        [&](ICoreWebView2AcceleratorKeyPressedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  } else if (aEvent == QLatin1String("move_focus_requested")) {
    const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2MoveFocusRequestedEventArgs>>();
    fMoveFocusRequested.Raise(
        [&](ICoreWebView2MoveFocusRequestedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  } else if (aEvent == QLatin1String("lost_focus")) {
    fLostFocus.Raise([&](ICoreWebView2FocusChangedEventHandler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
  } else if (aEvent == QLatin1String("cursor_changed") && fComposition) {
    // The cast picks the composition side of the object as the sender, matching the interface the
    // event belongs to.
    fCursorChanged.Raise([&](ICoreWebView2CursorChangedEventHandler* aHandler) {
      (void)aHandler->Invoke(static_cast<ICoreWebView2CompositionController*>(this), nullptr);
    });
  } else {
    // Besides unknown names, "cursor_changed" ends here when the controller was made without
    // composition.
    return false;
  }
  return true;
}

}  // namespace webview2::runtime
