/*
 * Declares the contract between a host and a hosted browser as pure interfaces, so nothing is
 * implemented here and the order of the virtual methods is the binary layout. A host gets its
 * controller through one of the two completion handlers, sets place and visibility on it, and goes
 * on to the page through get_CoreWebView2. Events run the other way: the host registers a handler
 * with an add call, keeps the token it gets, and passes that token to the matching remove call.
 * Later versions derive from earlier ones and are reached by QueryInterface.
 */
#pragma once
// The windowed controller (versions 1 to 4): where a browser sits in its parent
// window, its focus, zoom and scale, and the core web view it hosts; the visual-hosting
// controller (versions 1 and 2): its visual, mouse and pointer input and cursor; with
// the handlers of their creation and of their events.
#include "platform/runtimes/webview2/api/uWebView2EnvironmentObjects.h"
#include "platform/runtimes/webview2/api/uWebView2Handler.h"
#include "platform/runtimes/webview2/api/uWebView2Later.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

namespace webview2 {

// The handlers below take pointers to the controller and the controller takes pointers to them, so
// one side has to be named before it is defined.
class ICoreWebView2Controller;

class ICoreWebView2CreateCoreWebView2ControllerCompletedHandler : public IUnknown {
 public:
  // QueryInterface tells interfaces apart by this id alone, so a number must not be used twice.
  // The numbers do not follow the order of declaration: this handler has 21, the controller
  // further down 17.
  static constexpr com::IID kIid = InterfaceId(21);
  // Creation ends here and not in the call that asked for it. Look at aErrorCode before touching
  // aResult, and AddRef the controller to keep it after Invoke returns.
  virtual HRESULT Invoke(HRESULT aErrorCode, ICoreWebView2Controller* aResult) = 0;

 protected:
  ~ICoreWebView2CreateCoreWebView2ControllerCompletedHandler() = default;
};

// Separate from the handler above because its result type is unrelated to ICoreWebView2Controller.
// To set bounds or reach the page, the receiver asks aResult for the windowed interface by
// QueryInterface; a static_cast between the two does not compile.
class ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(22);
  virtual HRESULT Invoke(HRESULT aErrorCode, ICoreWebView2CompositionController* aResult) = 0;

 protected:
  ~ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler() = default;
};

class ICoreWebView2AcceleratorKeyPressedEventHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(23);
  virtual HRESULT Invoke(ICoreWebView2Controller* aSender, ICoreWebView2AcceleratorKeyPressedEventArgs* aArgs) = 0;

 protected:
  ~ICoreWebView2AcceleratorKeyPressedEventHandler() = default;
};

// Got and lost focus share this handler.
class ICoreWebView2FocusChangedEventHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(24);
  // Neither argument says whether focus came or went. A host that must know registers two handler
  // objects, one with add_GotFocus and one with add_LostFocus.
  virtual HRESULT Invoke(ICoreWebView2Controller* aSender, IUnknown* aArgs) = 0;

 protected:
  ~ICoreWebView2FocusChangedEventHandler() = default;
};

class ICoreWebView2MoveFocusRequestedEventHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(25);
  virtual HRESULT Invoke(ICoreWebView2Controller* aSender, ICoreWebView2MoveFocusRequestedEventArgs* aArgs) = 0;

 protected:
  ~ICoreWebView2MoveFocusRequestedEventHandler() = default;
};

class ICoreWebView2ZoomFactorChangedEventHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(26);
  // aArgs has no interface of its own, so the new factor is read from aSender with get_ZoomFactor.
  virtual HRESULT Invoke(ICoreWebView2Controller* aSender, IUnknown* aArgs) = 0;

 protected:
  ~ICoreWebView2ZoomFactorChangedEventHandler() = default;
};

class ICoreWebView2RasterizationScaleChangedEventHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(27);
  // The sender is typed as version 1, which has no scale. Query it for ICoreWebView2Controller3
  // before calling get_RasterizationScale.
  virtual HRESULT Invoke(ICoreWebView2Controller* aSender, IUnknown* aArgs) = 0;

 protected:
  ~ICoreWebView2RasterizationScaleChangedEventHandler() = default;
};

// Callers find a method by its position, so existing methods must keep their order and signatures.
// With IUnknown's three methods in slots 0 to 2, the 23 methods here fill slots 3 to 25.
class ICoreWebView2Controller : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(17);
  virtual HRESULT get_IsVisible(BOOL* aIsVisible) = 0;
  virtual HRESULT put_IsVisible(BOOL aIsVisible) = 0;
  virtual HRESULT get_Bounds(RECT* aBounds) = 0;
  virtual HRESULT put_Bounds(RECT aBounds) = 0;
  virtual HRESULT get_ZoomFactor(double* aZoomFactor) = 0;
  virtual HRESULT put_ZoomFactor(double aZoomFactor) = 0;
  virtual HRESULT add_ZoomFactorChanged(ICoreWebView2ZoomFactorChangedEventHandler* aHandler,
                                        EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_ZoomFactorChanged(EventRegistrationToken aToken) = 0;
  // Sets both values in one call; two separate puts would pass through a state with the new bounds
  // and the old zoom.
  virtual HRESULT SetBoundsAndZoomFactor(RECT aBounds, double aZoomFactor) = 0;
  virtual HRESULT MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON aReason) = 0;
  virtual HRESULT add_MoveFocusRequested(ICoreWebView2MoveFocusRequestedEventHandler* aHandler,
                                         EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_MoveFocusRequested(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_GotFocus(ICoreWebView2FocusChangedEventHandler* aHandler, EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_GotFocus(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_LostFocus(ICoreWebView2FocusChangedEventHandler* aHandler, EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_LostFocus(EventRegistrationToken aToken) = 0;
  virtual HRESULT add_AcceleratorKeyPressed(ICoreWebView2AcceleratorKeyPressedEventHandler* aHandler,
                                            EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_AcceleratorKeyPressed(EventRegistrationToken aToken) = 0;
  virtual HRESULT get_ParentWindow(HWND* aParentWindow) = 0;
  virtual HRESULT put_ParentWindow(HWND aParentWindow) = 0;
  virtual HRESULT NotifyParentWindowPositionChanged() = 0;
  // Closing does not replace Release: each reference the host holds must still be given back.
  virtual HRESULT Close() = 0;
  // Follows the COM rule for returned interfaces: the caller releases the pointer it receives.
  virtual HRESULT get_CoreWebView2(ICoreWebView2** aCoreWebView2) = 0;

 protected:
  // Protected, so no one can delete through an interface pointer and Release stays the way to let
  // go. Not virtual, because a virtual destructor would take slots in the method table and shift
  // the methods of every derived version.
  ~ICoreWebView2Controller() = default;
};

// Adds slots 26 and 27 behind version 1's. A new member belongs in a new derived interface, since
// one added to an earlier version would move these.
class ICoreWebView2Controller2 : public ICoreWebView2Controller {
 public:
  static constexpr com::IID kIid = InterfaceId(18);
  virtual HRESULT get_DefaultBackgroundColor(COREWEBVIEW2_COLOR* aColor) = 0;
  virtual HRESULT put_DefaultBackgroundColor(COREWEBVIEW2_COLOR aColor) = 0;

 protected:
  ~ICoreWebView2Controller2() = default;
};

class ICoreWebView2Controller3 : public ICoreWebView2Controller2 {
 public:
  static constexpr com::IID kIid = InterfaceId(19);
  virtual HRESULT get_RasterizationScale(double* aScale) = 0;
  virtual HRESULT put_RasterizationScale(double aScale) = 0;
  // While detection is on, the runtime may change the scale itself, so a host that wants its own
  // fixed scale turns this off as well as setting the scale.
  virtual HRESULT get_ShouldDetectMonitorScaleChanges(BOOL* aValue) = 0;
  virtual HRESULT put_ShouldDetectMonitorScaleChanges(BOOL aValue) = 0;
  virtual HRESULT add_RasterizationScaleChanged(ICoreWebView2RasterizationScaleChangedEventHandler* aHandler,
                                                EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_RasterizationScaleChanged(EventRegistrationToken aToken) = 0;
  // Bounds are only meaningful together with this mode, which settles whether the rectangle counts
  // raw pixels or scaled units.
  virtual HRESULT get_BoundsMode(COREWEBVIEW2_BOUNDS_MODE* aBoundsMode) = 0;
  virtual HRESULT put_BoundsMode(COREWEBVIEW2_BOUNDS_MODE aBoundsMode) = 0;

 protected:
  ~ICoreWebView2Controller3() = default;
};

class ICoreWebView2Controller4 : public ICoreWebView2Controller3 {
 public:
  static constexpr com::IID kIid = InterfaceId(20);
  virtual HRESULT get_AllowExternalDrop(BOOL* aValue) = 0;
  virtual HRESULT put_AllowExternalDrop(BOOL aValue) = 0;

 protected:
  ~ICoreWebView2Controller4() = default;
};

// The binding hands these values to the runtime unchanged.
using COREWEBVIEW2_MOUSE_EVENT_KIND = std::int32_t;
using COREWEBVIEW2_MOUSE_EVENT_VIRTUAL_KEYS = std::int32_t;
using COREWEBVIEW2_POINTER_EVENT_KIND = std::int32_t;
// A cursor of the host's window layer; 0 for none.
using HCURSOR = std::uint64_t;

// Unlike the handlers above, this one hands its number, 56, and its two argument types to
// THandlerShape instead of writing out kIid and Invoke.
class ICoreWebView2CursorChangedEventHandler
    : public THandlerShape<56, ICoreWebView2CompositionController*, IUnknown*> {
 protected:
  ~ICoreWebView2CursorChangedEventHandler() = default;
};

// The same runtime object also answers the windowed controller's versions.
class ICoreWebView2CompositionController : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(54);
  // Typed as plain IUnknown, which keeps the types of the visual layer out of this header.
  virtual HRESULT get_RootVisualTarget(IUnknown** aTarget) = 0;
  virtual HRESULT put_RootVisualTarget(IUnknown* aTarget) = 0;
  // aMouseData is unsigned, so a negative wheel distance travels as its 32-bit pattern: -120 is
  // passed as 4294967176.
  virtual HRESULT SendMouseInput(COREWEBVIEW2_MOUSE_EVENT_KIND aEventKind,
                                 COREWEBVIEW2_MOUSE_EVENT_VIRTUAL_KEYS aVirtualKeys, std::uint32_t aMouseData,
                                 POINT aPoint) = 0;
  virtual HRESULT SendPointerInput(COREWEBVIEW2_POINTER_EVENT_KIND aEventKind,
                                   ICoreWebView2PointerInfo* aPointerInfo) = 0;
  virtual HRESULT get_Cursor(HCURSOR* aCursor) = 0;
  virtual HRESULT get_SystemCursorId(std::uint32_t* aSystemCursorId) = 0;
  // The event carries no cursor; the handler asks its sender with get_Cursor or
  // get_SystemCursorId.
  virtual HRESULT add_CursorChanged(ICoreWebView2CursorChangedEventHandler* aHandler,
                                    EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_CursorChanged(EventRegistrationToken aToken) = 0;

 protected:
  ~ICoreWebView2CompositionController() = default;
};

class ICoreWebView2CompositionController2 : public ICoreWebView2CompositionController {
 public:
  static constexpr com::IID kIid = InterfaceId(55);
  virtual HRESULT get_AutomationProvider(IUnknown** aProvider) = 0;

 protected:
  ~ICoreWebView2CompositionController2() = default;
};

}  // namespace webview2
