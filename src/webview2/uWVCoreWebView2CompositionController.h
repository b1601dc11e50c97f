#pragma once
// The binding's wrapper over the visual-hosting controller (versions 1 and 2): the
// root visual target, mouse and pointer input, the cursor, and the cursor-changed
// event for a browser component. Going, it removes its registration; it closes
// nothing (the windowed controller's wrapper over the same object does). Main thread
// only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2.h"
#include "webview2/uWVCoreWebView2Delegates.h"
#include "webview2/uWVInterfaces.h"
#include "webview2/uWVTypes.h"
#include "webview2/uWVWrapperCalls.h"

#include <span>

// The runtime's values unchanged.
using TWVMouseEventKind = webview2::COREWEBVIEW2_MOUSE_EVENT_KIND;
using TWVMouseEventVirtualKeys = webview2::COREWEBVIEW2_MOUSE_EVENT_VIRTUAL_KEYS;
using TWVPointerEventKind = webview2::COREWEBVIEW2_POINTER_EVENT_KIND;

class TCoreWebView2CompositionController {
 public:
  explicit TCoreWebView2CompositionController(webview2::ICoreWebView2CompositionController* aBaseIntf);
  TCoreWebView2CompositionController(const TCoreWebView2CompositionController&) = delete;
  TCoreWebView2CompositionController& operator=(const TCoreWebView2CompositionController&) = delete;
  ~TCoreWebView2CompositionController();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2CompositionController* BaseIntf() const { return FBaseIntf.Get(); }

  // Registers the cursor-changed event; false when it was registered already.
  [[nodiscard]] bool AddAllBrowserEvents(IWVBrowserEvents* aBrowserEvents);
  [[nodiscard]] bool SendMouseInput(TWVMouseEventKind aEventKind, TWVMouseEventVirtualKeys aVirtualKeys,
                                    std::uint32_t aMouseData, const webview2::POINT& aPoint);
  [[nodiscard]] bool SendPointerInput(TWVPointerEventKind aEventKind, webview2::ICoreWebView2PointerInfo* aPointerInfo);

  [[nodiscard]] com::TComPtr<com::IUnknown> RootVisualTarget() const;
  void SetRootVisualTarget(com::IUnknown* aValue);
  [[nodiscard]] webview2::HCURSOR Cursor() const;
  [[nodiscard]] std::uint32_t SystemCursorID() const;
  // Read through the second version: nullptr without it.
  [[nodiscard]] com::TComPtr<com::IUnknown> AutomationProvider() const;

 private:
  [[nodiscard]] static std::span<const wvcall::TEventStep<TCoreWebView2CompositionController>> EventSteps();

  com::TComPtr<webview2::ICoreWebView2CompositionController> FBaseIntf;
  com::TComPtr<webview2::ICoreWebView2CompositionController2> FBaseIntf2;
  EventRegistrationToken FCursorChangedToken{};
  // The cursor event's delegate: detached once its registration is removed.
  TWVDelegateList FEventDelegates;
};
