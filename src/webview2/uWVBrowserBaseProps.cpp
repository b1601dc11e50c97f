// The properties the owner reads and writes through the runtime's settings,
// controller, core web view, environment and visual-hosting controller, and zoom in
// fixed steps. Before Initialized each read gives its default and each write is lost.
#include "webview2/uWVBrowserBase.h"

#include <algorithm>
#include <cmath>

// Settings.
#define QUILL_WV_SETTING(Property, Getter, Setter, Type)                                   \
  Type TWVBrowserBase::Property() const {                                                   \
    return Initialized() ? FCoreWebView2Settings->Getter() : Type{};                        \
  }                                                                                         \
  void TWVBrowserBase::Set##Property(Type aValue) {                                         \
    if (Initialized()) FCoreWebView2Settings->Setter(aValue);                               \
  }
QUILL_WV_SETTING(ScriptEnabled, IsScriptEnabled, SetIsScriptEnabled, bool)
QUILL_WV_SETTING(WebMessageEnabled, IsWebMessageEnabled, SetIsWebMessageEnabled, bool)
QUILL_WV_SETTING(DefaultScriptDialogsEnabled, AreDefaultScriptDialogsEnabled, SetAreDefaultScriptDialogsEnabled, bool)
QUILL_WV_SETTING(StatusBarEnabled, IsStatusBarEnabled, SetIsStatusBarEnabled, bool)
QUILL_WV_SETTING(DevToolsEnabled, AreDevToolsEnabled, SetAreDevToolsEnabled, bool)
QUILL_WV_SETTING(DefaultContextMenusEnabled, AreDefaultContextMenusEnabled, SetAreDefaultContextMenusEnabled, bool)
QUILL_WV_SETTING(AreHostObjectsAllowed, AreHostObjectsAllowed, SetAreHostObjectsAllowed, bool)
QUILL_WV_SETTING(ZoomControlEnabled, IsZoomControlEnabled, SetIsZoomControlEnabled, bool)
QUILL_WV_SETTING(BuiltInErrorPageEnabled, IsBuiltInErrorPageEnabled, SetIsBuiltInErrorPageEnabled, bool)
QUILL_WV_SETTING(AreBrowserAcceleratorKeysEnabled, AreBrowserAcceleratorKeysEnabled,
                 SetAreBrowserAcceleratorKeysEnabled, bool)
QUILL_WV_SETTING(IsPasswordAutosaveEnabled, IsPasswordAutosaveEnabled, SetIsPasswordAutosaveEnabled, bool)
QUILL_WV_SETTING(IsGeneralAutofillEnabled, IsGeneralAutofillEnabled, SetIsGeneralAutofillEnabled, bool)
QUILL_WV_SETTING(IsPinchZoomEnabled, IsPinchZoomEnabled, SetIsPinchZoomEnabled, bool)
QUILL_WV_SETTING(IsSwipeNavigationEnabled, IsSwipeNavigationEnabled, SetIsSwipeNavigationEnabled, bool)
QUILL_WV_SETTING(HiddenPdfToolbarItems, HiddenPdfToolbarItems, SetHiddenPdfToolbarItems, TWVPDFToolbarItems)
#undef QUILL_WV_SETTING

wvstring TWVBrowserBase::UserAgent() const { return Initialized() ? FCoreWebView2Settings->UserAgent() : wvstring(); }

void TWVBrowserBase::SetUserAgent(const wvstring& aValue) {
  if (Initialized()) FCoreWebView2Settings->SetUserAgent(aValue);
}

// Controller and core web view: the same name on both sides.
#define QUILL_WV_FORWARD(Wrapper, Property, Type, Default)                          \
  Type TWVBrowserBase::Property() const { return Initialized() ? Wrapper->Property() : Default; } \
  void TWVBrowserBase::Set##Property(Type aValue) {                                   \
    if (Initialized()) Wrapper->Set##Property(aValue);                                \
  }
QUILL_WV_FORWARD(FCoreWebView2Controller, ParentWindow, webview2::HWND, webview2::HWND{})
QUILL_WV_FORWARD(FCoreWebView2Controller, ZoomFactor, double, 0.0)
QUILL_WV_FORWARD(FCoreWebView2Controller, DefaultBackgroundColor, TColor, clNone)
QUILL_WV_FORWARD(FCoreWebView2Controller, BoundsMode, TWVBoundsMode, TWVBoundsMode{})
QUILL_WV_FORWARD(FCoreWebView2Controller, RasterizationScale, double, 0.0)
QUILL_WV_FORWARD(FCoreWebView2Controller, ShouldDetectMonitorScaleChanges, bool, false)
QUILL_WV_FORWARD(FCoreWebView2Controller, AllowExternalDrop, bool, false)
QUILL_WV_FORWARD(FCoreWebView2, IsMuted, bool, false)
QUILL_WV_FORWARD(FCoreWebView2, DefaultDownloadDialogCornerAlignment, TWVDefaultDownloadDialogCornerAlignment,
                 TWVDefaultDownloadDialogCornerAlignment{})
QUILL_WV_FORWARD(FCoreWebView2, DefaultDownloadDialogMargin, webview2::POINT, webview2::POINT{})
#undef QUILL_WV_FORWARD

bool TWVBrowserBase::FocusNext() {
  return Initialized() && FCoreWebView2Controller->MoveFocus(webview2::COREWEBVIEW2_MOVE_FOCUS_REASON_NEXT);
}

bool TWVBrowserBase::FocusPrevious() {
  return Initialized() && FCoreWebView2Controller->MoveFocus(webview2::COREWEBVIEW2_MOVE_FOCUS_REASON_PREVIOUS);
}

bool TWVBrowserBase::SetBoundsAndZoomFactor(const webview2::RECT& aBounds, double aZoomFactor) {
  return Initialized() && FCoreWebView2Controller->SetBoundsAndZoomFactor(aBounds, aZoomFactor);
}

bool TWVBrowserBase::NotifyParentWindowPositionChanged() {
  return Initialized() && FCoreWebView2Controller->NotifyParentWindowPositionChanged();
}

// Read-only members of the core web view and the environment.
#define QUILL_WV_READ(Wrapper, Property, Type)                                                    \
  Type TWVBrowserBase::Property() const { return Initialized() ? Wrapper->Property() : Type{}; }
QUILL_WV_READ(FCoreWebView2, BrowserProcessID, std::uint32_t)
QUILL_WV_READ(FCoreWebView2, CanGoBack, bool)
QUILL_WV_READ(FCoreWebView2, CanGoForward, bool)
QUILL_WV_READ(FCoreWebView2, ContainsFullScreenElement, bool)
QUILL_WV_READ(FCoreWebView2, DocumentTitle, wvstring)
QUILL_WV_READ(FCoreWebView2, Source, wvstring)
QUILL_WV_READ(FCoreWebView2, CookieManager, com::TComPtr<webview2::ICoreWebView2CookieManager>)
QUILL_WV_READ(FCoreWebView2, IsSuspended, bool)
QUILL_WV_READ(FCoreWebView2, IsDocumentPlayingAudio, bool)
QUILL_WV_READ(FCoreWebView2, IsDefaultDownloadDialogOpen, bool)
QUILL_WV_READ(FCoreWebView2, StatusBarText, wvstring)
QUILL_WV_READ(FCoreWebView2Environment, BrowserVersionInfo, wvstring)
QUILL_WV_READ(FCoreWebView2Environment, ProcessInfos, com::TComPtr<webview2::ICoreWebView2ProcessInfoCollection>)
#undef QUILL_WV_READ

// The visual-hosting controller: a windowed browser reads the defaults.
com::TComPtr<com::IUnknown> TWVBrowserBase::RootVisualTarget() const {
  return CompositionReady() ? FCoreWebView2CompositionController->RootVisualTarget() : com::TComPtr<com::IUnknown>();
}

void TWVBrowserBase::SetRootVisualTarget(com::IUnknown* aValue) {
  if (CompositionReady()) FCoreWebView2CompositionController->SetRootVisualTarget(aValue);
}

webview2::HCURSOR TWVBrowserBase::Cursor() const {
  return CompositionReady() ? FCoreWebView2CompositionController->Cursor() : webview2::HCURSOR{};
}

std::uint32_t TWVBrowserBase::SystemCursorID() const {
  return CompositionReady() ? FCoreWebView2CompositionController->SystemCursorID() : 0;
}

com::TComPtr<com::IUnknown> TWVBrowserBase::AutomationProvider() const {
  return CompositionReady() ? FCoreWebView2CompositionController->AutomationProvider()
                            : com::TComPtr<com::IUnknown>();
}

bool TWVBrowserBase::SendMouseInput(TWVMouseEventKind aEventKind, TWVMouseEventVirtualKeys aVirtualKeys,
                                    std::uint32_t aMouseData, webview2::POINT aPoint) {
  return CompositionReady() &&
         FCoreWebView2CompositionController->SendMouseInput(aEventKind, aVirtualKeys, aMouseData, aPoint);
}

bool TWVBrowserBase::SendPointerInput(TWVPointerEventKind aEventKind, webview2::ICoreWebView2PointerInfo* aPointerInfo) {
  return CompositionReady() && FCoreWebView2CompositionController->SendPointerInput(aEventKind, aPointerInfo);
}

// Zoom.
double TWVBrowserBase::ZoomPct() const { return ZoomFactor() * 100.0; }

void TWVBrowserBase::SetZoomPct(double aValue) {
  if (!Initialized() || aValue < kWVZoomSteps.front() || aValue > kWVZoomSteps.back()) return;
  SetZoomFactor(aValue / 100.0);
  const double read = ZoomPct();
  // 1.1 × 100 is not quite 110 in binary: equal means equal to far below a percent.
  const auto* const found = std::find_if(kWVZoomSteps.cbegin(), kWVZoomSteps.cend(),
                                         [read](double aStep) { return std::abs(aStep - read) < 1e-9; });
  FZoomStep = found != kWVZoomSteps.cend() ? static_cast<std::uint8_t>(found - kWVZoomSteps.cbegin())
                                            : kWVZoomStepBetween;
}

void TWVBrowserBase::SetZoomStep(std::uint8_t aValue) {
  if (!Initialized() || aValue >= kWVZoomSteps.size()) return;
  FZoomStep = aValue;
  SetZoomFactor(kWVZoomSteps[aValue] / 100.0);
}

void TWVBrowserBase::IncZoomStep() { StepZoom(true); }
void TWVBrowserBase::DecZoomStep() { StepZoom(false); }

void TWVBrowserBase::StepZoom(bool aUp) {
  if (!Initialized()) return;
  if (FZoomStep < kWVZoomSteps.size()) {
    // From the stored step, whatever the page did to its zoom since.
    const int next = FZoomStep + (aUp ? 1 : -1);
    if (next >= 0 && next < static_cast<int>(kWVZoomSteps.size())) SetZoomStep(static_cast<std::uint8_t>(next));
    return;
  }
  // Between steps: the interval the percentage lies strictly inside tells the steps
  // around it; on a bound, or outside (0, 1000), nothing moves.
  const double percent = ZoomPct();
  double lower = 0.0;
  for (std::size_t interval = 0; interval <= kWVZoomSteps.size(); ++interval) {
    const double upper = interval < kWVZoomSteps.size() ? kWVZoomSteps[interval] : kWVZoomSteps.back() * 2;
    if (lower < percent && percent < upper) {
      if (aUp && interval < kWVZoomSteps.size()) SetZoomStep(static_cast<std::uint8_t>(interval));
      if (!aUp && interval > 0) SetZoomStep(static_cast<std::uint8_t>(interval - 1));
      return;
    }
    lower = upper;
  }
}
