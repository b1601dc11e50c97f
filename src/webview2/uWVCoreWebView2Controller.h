#pragma once
// The binding's wrapper over the windowed controller (versions 1 to 4, asked for in
// order up to the first refused): where the browser sits in its parent window, its
// visibility, zoom, scale and background colour, the core web view it hosts, and its
// six focus, zoom and scale events for a browser component. Going, it removes its
// registrations and closes the runtime controller. Main thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2.h"
#include "platform/win/UITypes.h"
#include "webview2/uWVCoreWebView2Delegates.h"
#include "webview2/uWVInterfaces.h"
#include "webview2/uWVTypes.h"
#include "webview2/uWVWrapperCalls.h"

#include <span>

// The runtime's values unchanged.
using TWVBoundsMode = webview2::COREWEBVIEW2_BOUNDS_MODE;
using TWVMoveFocusReason = webview2::COREWEBVIEW2_MOVE_FOCUS_REASON;

class TCoreWebView2Controller {
 public:
  explicit TCoreWebView2Controller(webview2::ICoreWebView2Controller* aBaseIntf);
  TCoreWebView2Controller(const TCoreWebView2Controller&) = delete;
  TCoreWebView2Controller& operator=(const TCoreWebView2Controller&) = delete;
  // Removes this wrapper's registrations, closes the runtime controller, then lets go
  // of every version.
  ~TCoreWebView2Controller();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2Controller* BaseIntf() const { return FBaseIntf.Get(); }

  // AcceleratorKeyPressed, GotFocus, LostFocus, MoveFocusRequested, ZoomFactorChanged
  // and RasterizationScaleChanged, in that order; true only when all six were
  // registered (it stops at the first failure, and a registered one is not repeated).
  [[nodiscard]] bool AddAllBrowserEvents(IWVBrowserEvents* aBrowserEvents);
  [[nodiscard]] bool MoveFocus(TWVMoveFocusReason aReason);
  [[nodiscard]] bool Close();
  [[nodiscard]] bool SetBoundsAndZoomFactor(const webview2::RECT& aBounds, double aZoomFactor);
  [[nodiscard]] bool NotifyParentWindowPositionChanged();

  [[nodiscard]] double ZoomFactor() const;
  void SetZoomFactor(double aValue);
  [[nodiscard]] bool IsVisible() const;
  void SetIsVisible(bool aValue);
  // The all-zero rectangle when it cannot be read.
  [[nodiscard]] webview2::RECT Bounds() const;
  void SetBounds(const webview2::RECT& aValue);
  [[nodiscard]] webview2::HWND ParentWindow() const;
  void SetParentWindow(webview2::HWND aValue);
  // The colour with its alpha in the top byte (0 is fully transparent to the runtime);
  // clNone when it cannot be read.
  [[nodiscard]] TColor DefaultBackgroundColor() const;
  void SetDefaultBackgroundColor(TColor aValue);
  [[nodiscard]] double RasterizationScale() const;
  void SetRasterizationScale(double aValue);
  [[nodiscard]] bool ShouldDetectMonitorScaleChanges() const;
  void SetShouldDetectMonitorScaleChanges(bool aValue);
  [[nodiscard]] TWVBoundsMode BoundsMode() const;
  void SetBoundsMode(TWVBoundsMode aValue);
  // Read through the second version: nullptr without it.
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2> CoreWebView2() const;
  [[nodiscard]] bool AllowExternalDrop() const;
  void SetAllowExternalDrop(bool aValue);

 private:
  // The six events in their order of registration.
  [[nodiscard]] static std::span<const wvcall::TEventStep<TCoreWebView2Controller>> EventSteps();

  com::TComPtr<webview2::ICoreWebView2Controller> FBaseIntf;
  com::TComPtr<webview2::ICoreWebView2Controller2> FBaseIntf2;
  com::TComPtr<webview2::ICoreWebView2Controller3> FBaseIntf3;
  com::TComPtr<webview2::ICoreWebView2Controller4> FBaseIntf4;
  EventRegistrationToken FAcceleratorKeyPressedToken{};
  EventRegistrationToken FGotFocusToken{};
  EventRegistrationToken FLostFocusToken{};
  EventRegistrationToken FMoveFocusRequestedToken{};
  EventRegistrationToken FZoomFactorChangedToken{};
  EventRegistrationToken FRasterizationScaleChangedToken{};
  // The event delegates this wrapper registered: detached once their registrations
  // are removed, so that nothing the runtime still holds reaches the component.
  TWVDelegateList FEventDelegates;
};
