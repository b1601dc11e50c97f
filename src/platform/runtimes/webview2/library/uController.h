#pragma once
// The runtime's controller: where its browser sits in the parent window, its
// visibility, zoom, scale, colour and focus, and the core web view it hosts. Made for
// visual hosting, the same object is the composition controller too (its visual,
// input and cursor). Closing it, or its death, closes the browser.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2Controller.h"
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/library/uDelivery.h"
#include "platform/runtimes/webview2/library/uEventRegistry.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"
#include "platform/runtimes/webview2/library/uVersionOffer.h"

namespace webview2::runtime {

struct TControllerSetup {
  std::uint64_t ownerThread = 0;
  HWND parentWindow = 0;
  void* parentWidget = nullptr;  // the host's widget behind it (a QWidget*), if any
  bool composition = false;      // made for visual hosting
  com::TComPtr<ICoreWebView2Environment> environment;
  TProfileSetup profile;
  std::shared_ptr<TCookieJar> cookies;
};

class TController final
    : public com::TComObject<TController, ICoreWebView2Controller4, ICoreWebView2CompositionController2> {
 public:
  explicit TController(TControllerSetup aSetup);
  ~TController();

  // The host's widget the browser sits in (null for a parent of the runtime's own).
  [[nodiscard]] void* ParentWidget() const { return fParentWidget; }
  // Why its browser has no page although this copy shows real ones (S_OK otherwise).
  [[nodiscard]] HRESULT PageFailure() const { return fWebView->PageFailure(); }

  // A scenario step raises the controller's event of that name now; false for none.
  [[nodiscard]] bool RaiseStep(const QString& aEvent);

  // Answers the composition controller's versions only when made for visual hosting.
  HRESULT QueryInterface(REFIID aIid, void** aObject) override;

  HRESULT get_IsVisible(BOOL* aIsVisible) override;
  HRESULT put_IsVisible(BOOL aIsVisible) override;
  HRESULT get_Bounds(RECT* aBounds) override;
  HRESULT put_Bounds(RECT aBounds) override;
  HRESULT get_ZoomFactor(double* aZoomFactor) override;
  HRESULT put_ZoomFactor(double aZoomFactor) override;
  HRESULT add_ZoomFactorChanged(ICoreWebView2ZoomFactorChangedEventHandler* aHandler,
                                EventRegistrationToken* aToken) override;
  HRESULT remove_ZoomFactorChanged(EventRegistrationToken aToken) override;
  HRESULT SetBoundsAndZoomFactor(RECT aBounds, double aZoomFactor) override;
  HRESULT MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON aReason) override;
  HRESULT add_MoveFocusRequested(ICoreWebView2MoveFocusRequestedEventHandler* aHandler,
                                 EventRegistrationToken* aToken) override;
  HRESULT remove_MoveFocusRequested(EventRegistrationToken aToken) override;
  HRESULT add_GotFocus(ICoreWebView2FocusChangedEventHandler* aHandler, EventRegistrationToken* aToken) override;
  HRESULT remove_GotFocus(EventRegistrationToken aToken) override;
  HRESULT add_LostFocus(ICoreWebView2FocusChangedEventHandler* aHandler, EventRegistrationToken* aToken) override;
  HRESULT remove_LostFocus(EventRegistrationToken aToken) override;
  HRESULT add_AcceleratorKeyPressed(ICoreWebView2AcceleratorKeyPressedEventHandler* aHandler,
                                    EventRegistrationToken* aToken) override;
  HRESULT remove_AcceleratorKeyPressed(EventRegistrationToken aToken) override;
  HRESULT get_ParentWindow(HWND* aParentWindow) override;
  HRESULT put_ParentWindow(HWND aParentWindow) override;
  HRESULT NotifyParentWindowPositionChanged() override;
  HRESULT Close() override;
  HRESULT get_CoreWebView2(ICoreWebView2** aCoreWebView2) override;
  HRESULT get_DefaultBackgroundColor(COREWEBVIEW2_COLOR* aColor) override;
  HRESULT put_DefaultBackgroundColor(COREWEBVIEW2_COLOR aColor) override;
  HRESULT get_RasterizationScale(double* aScale) override;
  HRESULT put_RasterizationScale(double aScale) override;
  HRESULT get_ShouldDetectMonitorScaleChanges(BOOL* aValue) override;
  HRESULT put_ShouldDetectMonitorScaleChanges(BOOL aValue) override;
  HRESULT add_RasterizationScaleChanged(ICoreWebView2RasterizationScaleChangedEventHandler* aHandler,
                                        EventRegistrationToken* aToken) override;
  HRESULT remove_RasterizationScaleChanged(EventRegistrationToken aToken) override;
  HRESULT get_BoundsMode(COREWEBVIEW2_BOUNDS_MODE* aBoundsMode) override;
  HRESULT put_BoundsMode(COREWEBVIEW2_BOUNDS_MODE aBoundsMode) override;
  HRESULT get_AllowExternalDrop(BOOL* aValue) override;
  HRESULT put_AllowExternalDrop(BOOL aValue) override;

  HRESULT get_RootVisualTarget(IUnknown** aTarget) override;
  HRESULT put_RootVisualTarget(IUnknown* aTarget) override;
  HRESULT SendMouseInput(COREWEBVIEW2_MOUSE_EVENT_KIND aEventKind, COREWEBVIEW2_MOUSE_EVENT_VIRTUAL_KEYS aVirtualKeys,
                         std::uint32_t aMouseData, POINT aPoint) override;
  HRESULT SendPointerInput(COREWEBVIEW2_POINTER_EVENT_KIND aEventKind, ICoreWebView2PointerInfo* aPointerInfo) override;
  HRESULT get_Cursor(HCURSOR* aCursor) override;
  HRESULT get_SystemCursorId(std::uint32_t* aSystemCursorId) override;
  HRESULT add_CursorChanged(ICoreWebView2CursorChangedEventHandler* aHandler, EventRegistrationToken* aToken) override;
  HRESULT remove_CursorChanged(EventRegistrationToken aToken) override;
  HRESULT get_AutomationProvider(IUnknown** aProvider) override;

 private:
  // Raises a change event of the controller (empty arguments) later, unless closed by then.
  template <typename Handler>
  HRESULT RaiseChanged(TEventRegistry<Handler>& aRegistry);

  TLiveObject fLive;
  const TVersionOffer fVersions;
  const TVersionOffer fCompositionVersions;
  const bool fComposition;
  TDelivery fDelivery;
  HWND fParentWindow;
  void* fParentWidget;
  com::TComPtr<TCoreWebView> fWebView;
  bool fClosed = false;

  bool fVisible = true;
  RECT fBounds;
  double fZoomFactor = 1.0;
  COREWEBVIEW2_COLOR fBackground{255, 255, 255, 255};
  double fRasterizationScale = 1.0;
  bool fDetectMonitorScale = true;
  COREWEBVIEW2_BOUNDS_MODE fBoundsMode = COREWEBVIEW2_BOUNDS_MODE_USE_RAW_PIXELS;
  bool fAllowExternalDrop = true;
  com::TComPtr<IUnknown> fRootVisualTarget;

  TEventRegistry<ICoreWebView2ZoomFactorChangedEventHandler> fZoomFactorChanged;
  TEventRegistry<ICoreWebView2MoveFocusRequestedEventHandler> fMoveFocusRequested;
  TEventRegistry<ICoreWebView2FocusChangedEventHandler> fGotFocus;
  TEventRegistry<ICoreWebView2FocusChangedEventHandler> fLostFocus;
  TEventRegistry<ICoreWebView2AcceleratorKeyPressedEventHandler> fAcceleratorKeyPressed;
  TEventRegistry<ICoreWebView2RasterizationScaleChangedEventHandler> fRasterizationScaleChanged;
  TEventRegistry<ICoreWebView2CursorChangedEventHandler> fCursorChanged;

  // Injected: CoreWebView2 gives it and no view.
  std::optional<HRESULT> fWebViewFailure;
};

}  // namespace webview2::runtime
