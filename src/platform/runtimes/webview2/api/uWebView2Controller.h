#pragma once
// The windowed controller (versions 1 to 4): where a browser sits in its parent
// window, its focus, zoom and scale, and the core web view it hosts; with the
// handlers of its creation and of its six events.
#include "platform/runtimes/webview2/api/uWebView2Later.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

namespace webview2 {

class ICoreWebView2Controller;

class ICoreWebView2CreateCoreWebView2ControllerCompletedHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(21);
  virtual HRESULT Invoke(HRESULT aErrorCode, ICoreWebView2Controller* aResult) = 0;

 protected:
  ~ICoreWebView2CreateCoreWebView2ControllerCompletedHandler() = default;
};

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
  virtual HRESULT Invoke(ICoreWebView2Controller* aSender, IUnknown* aArgs) = 0;

 protected:
  ~ICoreWebView2ZoomFactorChangedEventHandler() = default;
};

class ICoreWebView2RasterizationScaleChangedEventHandler : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(27);
  virtual HRESULT Invoke(ICoreWebView2Controller* aSender, IUnknown* aArgs) = 0;

 protected:
  ~ICoreWebView2RasterizationScaleChangedEventHandler() = default;
};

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
  virtual HRESULT Close() = 0;
  virtual HRESULT get_CoreWebView2(ICoreWebView2** aCoreWebView2) = 0;

 protected:
  ~ICoreWebView2Controller() = default;
};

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
  virtual HRESULT get_ShouldDetectMonitorScaleChanges(BOOL* aValue) = 0;
  virtual HRESULT put_ShouldDetectMonitorScaleChanges(BOOL aValue) = 0;
  virtual HRESULT add_RasterizationScaleChanged(ICoreWebView2RasterizationScaleChangedEventHandler* aHandler,
                                                EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_RasterizationScaleChanged(EventRegistrationToken aToken) = 0;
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

}  // namespace webview2
