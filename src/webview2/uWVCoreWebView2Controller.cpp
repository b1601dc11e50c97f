/*
 * Drives a windowed WebView2 controller through up to four versions of its interface, obtained
 * once in the constructor. A member normally goes through the version that introduced it, so what
 * works on an older runtime depends on which of the pointers were filled. One table of event steps
 * serves both ends of the wrapper's life: AddAllBrowserEvents registers from it, and the
 * destructor removes by it before closing the controller. Background colours pass through two
 * converters, because the runtime keeps them as four separate bytes.
 */
#include "webview2/uWVCoreWebView2Controller.h"

#include "webview2/uWVMiscFunctions.h"

#include <array>

using namespace webview2;

namespace {

using TController = TCoreWebView2Controller;

// The runtime's colour record, its four bytes read as one little-endian value.
TColor FromRuntimeColor(const COREWEBVIEW2_COLOR& aColor) {
  // Each byte is widened before its shift, since a blue of 128 or more shifted by 24 would not fit
  // a signed int. For example A FF, R 11, G 22, B 33 (hexadecimal) gives 332211FF.
  const std::uint32_t value = static_cast<std::uint32_t>(aColor.A) | (static_cast<std::uint32_t>(aColor.R) << 8) |
                              (static_cast<std::uint32_t>(aColor.G) << 16) |
                              (static_cast<std::uint32_t>(aColor.B) << 24);
  return RuntimeColorToColor(value);
}

COREWEBVIEW2_COLOR ToRuntimeColor(TColor aColor) {
  // The reverse of FromRuntimeColor: the lowest byte becomes A, then R, G and B follow upwards, so
  // 332211FF gives A FF, R 11, G 22, B 33. The braces fill the record in member order, which the
  // shifts must match.
  const std::uint32_t value = ColorToRuntimeColor(aColor);
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

}  // namespace

std::span<const wvcall::TEventStep<TController>> TController::EventSteps() {
  // Static, so the returned span stays valid after the call. A step ties a handler type to the
  // interface pointer, the token and the add and remove methods that belong together; mixing them
  // up would remove the wrong registration. The array size must grow with the list. The last step
  // needs the third version, so on a runtime without it AddAllBrowserEvents cannot return true,
  // even with the first five registered.
  static constexpr std::array<wvcall::TEventStep<TController>, 6> kSteps{
      wvcall::EventStep<TController, TCoreWebView2AcceleratorKeyPressedEventHandler, &TController::FBaseIntf,
                        &TController::FAcceleratorKeyPressedToken, &ICoreWebView2Controller::add_AcceleratorKeyPressed,
                        &ICoreWebView2Controller::remove_AcceleratorKeyPressed>(),
      wvcall::EventStep<TController, TCoreWebView2GotFocusEventHandler, &TController::FBaseIntf,
                        &TController::FGotFocusToken, &ICoreWebView2Controller::add_GotFocus,
                        &ICoreWebView2Controller::remove_GotFocus>(),
      wvcall::EventStep<TController, TCoreWebView2LostFocusEventHandler, &TController::FBaseIntf,
                        &TController::FLostFocusToken, &ICoreWebView2Controller::add_LostFocus,
                        &ICoreWebView2Controller::remove_LostFocus>(),
      wvcall::EventStep<TController, TCoreWebView2MoveFocusRequestedEventHandler, &TController::FBaseIntf,
                        &TController::FMoveFocusRequestedToken, &ICoreWebView2Controller::add_MoveFocusRequested,
                        &ICoreWebView2Controller::remove_MoveFocusRequested>(),
      wvcall::EventStep<TController, TCoreWebView2ZoomFactorChangedEventHandler, &TController::FBaseIntf,
                        &TController::FZoomFactorChangedToken, &ICoreWebView2Controller::add_ZoomFactorChanged,
                        &ICoreWebView2Controller::remove_ZoomFactorChanged>(),
      wvcall::EventStep<TController, TCoreWebView2RasterizationScaleChangedEventHandler, &TController::FBaseIntf3,
                        &TController::FRasterizationScaleChangedToken,
                        &ICoreWebView2Controller3::add_RasterizationScaleChanged,
                        &ICoreWebView2Controller3::remove_RasterizationScaleChanged>(),
  };
  return kSteps;
}

TController::TCoreWebView2Controller(ICoreWebView2Controller* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2Controller>::Retain(aBaseIntf)) {
  // The later versions are obtained from the first one. As the asking stops at the first refusal,
  // a filled FBaseIntf4 means that versions 2 and 3 are there too.
  wvcall::AskVersions("TCoreWebView2Controller.Create", FBaseIntf, FBaseIntf2, FBaseIntf3, FBaseIntf4);
}

// The order matters: registrations are removed while the controller is still open, and the
// delegates are detached before Close, so that nothing raised during closing reaches the
// component. The interface pointers are members and are released only after this body, which is
// why Close can still use FBaseIntf.
TController::~TCoreWebView2Controller() {
  if (Initialized()) wvcall::RemoveEvents("TCoreWebView2Controller.RemoveAllEvents", *this, EventSteps());
  FEventDelegates.DetachAll();
  // The runtime controller goes with its wrapper, whether or not somebody closed it.
  (void)Close();
}

bool TController::AddAllBrowserEvents(IWVBrowserEvents* aBrowserEvents) {
  // An uninitialized wrapper returns false without trying any step. After a failure the call may
  // be made again, since events already registered are skipped and only the rest are tried.
  return Initialized() && wvcall::AddEvents("TCoreWebView2Controller.AddAllBrowserEvents", *this, EventSteps(),
                                            aBrowserEvents, FEventDelegates);
}

bool TController::MoveFocus(TWVMoveFocusReason aReason) {
  return wvcall::Call("TCoreWebView2Controller.MoveFocus", FBaseIntf, &ICoreWebView2Controller::MoveFocus, aReason);
}
// Closes the runtime controller but keeps the pointers, so Initialized stays true afterwards: it
// tells that an interface is held, not that the controller is open.
bool TController::Close() {
  return wvcall::Call("TCoreWebView2Controller.Close", FBaseIntf, &ICoreWebView2Controller::Close);
}
// Both values travel in one call. SetBounds followed by SetZoomFactor would pass through a state
// with the new size and the old zoom.
bool TController::SetBoundsAndZoomFactor(const RECT& aBounds, double aZoomFactor) {
  return wvcall::Call("TCoreWebView2Controller.SetBoundsAndZoomFactor", FBaseIntf,
                      &ICoreWebView2Controller::SetBoundsAndZoomFactor, aBounds, aZoomFactor);
}
// Call this when the parent window or one of its ancestors moves. Bounds are relative to the
// parent and do not change then, so the runtime needs this notice to place dialogs and
// accessibility information correctly.
bool TController::NotifyParentWindowPositionChanged() {
  return wvcall::Call("TCoreWebView2Controller.NotifyParentWindowPositionChanged", FBaseIntf,
                      &ICoreWebView2Controller::NotifyParentWindowPositionChanged);
}

double TController::ZoomFactor() const {
  return wvcall::Read("TCoreWebView2Controller.ZoomFactor", FBaseIntf, &ICoreWebView2Controller::get_ZoomFactor);
}
void TController::SetZoomFactor(double aValue) {
  wvcall::Write("TCoreWebView2Controller.ZoomFactor", FBaseIntf, &ICoreWebView2Controller::put_ZoomFactor, aValue);
}
bool TController::IsVisible() const {
  return wvcall::ReadBool("TCoreWebView2Controller.IsVisible", FBaseIntf, &ICoreWebView2Controller::get_IsVisible);
}
void TController::SetIsVisible(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Controller.IsVisible", FBaseIntf, &ICoreWebView2Controller::put_IsVisible, aValue);
}
RECT TController::Bounds() const {
  return wvcall::Read("TCoreWebView2Controller.Bounds", FBaseIntf, &ICoreWebView2Controller::get_Bounds);
}
void TController::SetBounds(const RECT& aValue) {
  wvcall::Write("TCoreWebView2Controller.Bounds", FBaseIntf, &ICoreWebView2Controller::put_Bounds, aValue);
}
HWND TController::ParentWindow() const {
  return wvcall::Read("TCoreWebView2Controller.ParentWindow", FBaseIntf, &ICoreWebView2Controller::get_ParentWindow);
}
void TController::SetParentWindow(HWND aValue) {
  wvcall::Write("TCoreWebView2Controller.ParentWindow", FBaseIntf, &ICoreWebView2Controller::put_ParentWindow, aValue);
}
TColor TController::DefaultBackgroundColor() const {
  // Without the second version there is nothing to ask, and clNone says so.
  if (!FBaseIntf2) return clNone;
  COREWEBVIEW2_COLOR color{};
  // The read is spelled out here because a failure has to give clNone. A zeroed record would
  // convert to a value that looks like a real, fully transparent colour.
  if (!wvcall::Run("TCoreWebView2Controller.DefaultBackgroundColor",
                   [&] { return com::Succeeded(FBaseIntf2->get_DefaultBackgroundColor(&color)); }))
    return clNone;
  return FromRuntimeColor(color);
}
void TController::SetDefaultBackgroundColor(TColor aValue) {
  wvcall::Write("TCoreWebView2Controller.DefaultBackgroundColor", FBaseIntf2,
                &ICoreWebView2Controller2::put_DefaultBackgroundColor, ToRuntimeColor(aValue));
}
double TController::RasterizationScale() const {
  return wvcall::Read("TCoreWebView2Controller.RasterizationScale", FBaseIntf3,
                      &ICoreWebView2Controller3::get_RasterizationScale);
}
void TController::SetRasterizationScale(double aValue) {
  wvcall::Write("TCoreWebView2Controller.RasterizationScale", FBaseIntf3,
                &ICoreWebView2Controller3::put_RasterizationScale, aValue);
}
bool TController::ShouldDetectMonitorScaleChanges() const {
  return wvcall::ReadBool("TCoreWebView2Controller.ShouldDetectMonitorScaleChanges", FBaseIntf3,
                          &ICoreWebView2Controller3::get_ShouldDetectMonitorScaleChanges);
}
// While this is on, the runtime updates RasterizationScale itself when the monitor's scale
// changes. Turn it off before setting a scale of your own that has to last.
void TController::SetShouldDetectMonitorScaleChanges(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Controller.ShouldDetectMonitorScaleChanges", FBaseIntf3,
                    &ICoreWebView2Controller3::put_ShouldDetectMonitorScaleChanges, aValue);
}
// Decides how the numbers in Bounds are understood: as raw pixels, or as units multiplied by
// RasterizationScale. In the second mode a width of 800 at a scale of 1.5 covers 1200 pixels.
TWVBoundsMode TController::BoundsMode() const {
  return wvcall::Read("TCoreWebView2Controller.BoundsMode", FBaseIntf3, &ICoreWebView2Controller3::get_BoundsMode);
}
void TController::SetBoundsMode(TWVBoundsMode aValue) {
  wvcall::Write("TCoreWebView2Controller.BoundsMode", FBaseIntf3, &ICoreWebView2Controller3::put_BoundsMode, aValue);
}
// ICoreWebView2Controller2 inherits get_CoreWebView2, which is why the first version's method can
// be called on FBaseIntf2.
com::TComPtr<ICoreWebView2> TController::CoreWebView2() const {
  // The first version's method, asked through the second version on purpose: a
  // runtime without it cannot host the browser.
  return wvcall::ReadIntf("TCoreWebView2Controller.CoreWebView2", FBaseIntf2,
                          &ICoreWebView2Controller::get_CoreWebView2);
}
// Needs the fourth version, which is reached only when the second and third were granted as well.
bool TController::AllowExternalDrop() const {
  return wvcall::ReadBool("TCoreWebView2Controller.AllowExternalDrop", FBaseIntf4,
                          &ICoreWebView2Controller4::get_AllowExternalDrop);
}
void TController::SetAllowExternalDrop(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Controller.AllowExternalDrop", FBaseIntf4,
                    &ICoreWebView2Controller4::put_AllowExternalDrop, aValue);
}
