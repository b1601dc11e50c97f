/*
 * Carries the runtime's C callbacks to the browser-view component. The constructor of
 * TCefBrowserViewDelegateOwn puts the functions below into the structure; each wraps the raw
 * pointers, finds the object behind the structure, calls its virtual method and turns the answer
 * back into a C value. TCustomBrowserViewDelegate overrides those methods to forward through
 * FEvents. Where a result is returned, its default is set before forwarding, so it stands when the
 * component is gone.
 */
#include "chromium/component/uCEFBrowserViewDelegate.h"

#include "chromium/component/uCEFBrowserView.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFClient.h"
#include "chromium/wrappers/uCEFExceptions.h"

namespace {

// Finds the C++ object behind the structure the runtime passes. The callers test for null and then
// answer their default.
TCefBrowserViewDelegateOwn* DelegateOf(cef_browser_view_delegate_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefBrowserViewDelegateOwn>(aSelf);
}

// The names are arrays at namespace scope because a string literal can't be a template argument,
// while the address of such an array can.
constexpr char COnBrowserCreated[] = "cef_browser_view_delegate_on_browser_created";
constexpr char COnBrowserDestroyed[] = "cef_browser_view_delegate_on_browser_destroyed";

// The notes of the browser view's browser: made, or gone.
template <const char* Where,
          void (ICefBrowserViewDelegate::*Note)(const TRefPtr<ICefBrowserView>&, const TRefPtr<ICefBrowser>&)>
void CEF_CALLBACK NoteBrowser(cef_browser_view_delegate_t* aSelf, cef_browser_view_t* aBrowserView,
                              cef_browser_t* aBrowser) {
  CefCallbackBoundary(Where, [&] {
    // Both pointers are wrapped before the object is looked up, so the references that came with
    // them are let go even when there is no object.
    const TRefPtr<ICefBrowserView> view = TCefBrowserViewRef::UnWrap(aBrowserView);
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    // A call through a member pointer is still virtual, so the override in
    // TCustomBrowserViewDelegate is the one that runs.
    if (auto* object = DelegateOf(aSelf)) (object->*Note)(view, browser);
  });
}

cef_browser_view_delegate_t* CEF_CALLBACK cef_browser_view_delegate_get_delegate_for_popup_browser_view(
    cef_browser_view_delegate_t* aSelf, cef_browser_view_t* aBrowserView, const cef_browser_settings_t* aSettings,
    cef_client_t* aClient, int aIsDevTools) {
  // The cast gives the fallback the pointer type. The lambda spells out its return type because
  // one return is a plain nullptr, whose type would not agree with the other return.
  return CefCallbackBoundary(
      "cef_browser_view_delegate_get_delegate_for_popup_browser_view",
      static_cast<cef_browser_view_delegate_t*>(nullptr), [&]() -> cef_browser_view_delegate_t* {
        const TRefPtr<ICefBrowserView> view = TCefBrowserViewRef::UnWrap(aBrowserView);
        const TRefPtr<ICefClient> client = TCefClientRef::UnWrap(aClient);
        auto* object = DelegateOf(aSelf);
        if (object == nullptr) return nullptr;
        // Without the runtime's settings the operation sees an empty record.
        const TCefBrowserSettings empty{};
        // Starts null and stays so unless a handler fills it in.
        TRefPtr<ICefBrowserViewDelegate> result;
        object->OnGetDelegateForPopupBrowserView(view, aSettings != nullptr ? *aSettings : empty, client,
                                                 aIsDevTools != 0, result);
        // The structure goes out with a reference for the runtime, since the local result lets go
        // of its own on return.
        return CefGetData<cef_browser_view_delegate_t>(result);
      });
}

int CEF_CALLBACK cef_browser_view_delegate_on_popup_browser_view_created(cef_browser_view_delegate_t* aSelf,
                                                                          cef_browser_view_t* aBrowserView,
                                                                          cef_browser_view_t* aPopupBrowserView,
                                                                          int aIsDevTools) {
  return CefCallbackBoundary("cef_browser_view_delegate_on_popup_browser_view_created", 0, [&] {
    const TRefPtr<ICefBrowserView> view = TCefBrowserViewRef::UnWrap(aBrowserView);
    const TRefPtr<ICefBrowserView> popup = TCefBrowserViewRef::UnWrap(aPopupBrowserView);
    auto* object = DelegateOf(aSelf);
    // The && binds tighter than the conditional, so the whole test picks 1 or 0: no object gives 0
    // without a call, and an object that answers true gives 1.
    return object != nullptr && object->OnPopupBrowserViewCreated(view, popup, aIsDevTools != 0) ? 1 : 0;
  });
}

cef_chrome_toolbar_type_t CEF_CALLBACK
cef_browser_view_delegate_get_chrome_toolbar_type(cef_browser_view_delegate_t* aSelf) {
  // CEF_CTT_NONE serves both as the answer after a failure and as the answer without an object.
  return CefCallbackBoundary("cef_browser_view_delegate_get_chrome_toolbar_type", CEF_CTT_NONE, [&] {
    auto* object = DelegateOf(aSelf);
    return object != nullptr ? object->GetChromeToolbarType() : CEF_CTT_NONE;
  });
}

}  // namespace

// Passes down the size of the whole browser-view structure, not just of the view delegate's part,
// because the fields set here lie beyond that part.
TCefBrowserViewDelegateOwn::TCefBrowserViewDelegateOwn() : TCefViewDelegateOwn(sizeof(cef_browser_view_delegate_t)) {
  auto* data = Data<cef_browser_view_delegate_t>();
  // Name and method have to be paired by hand. Both notes have the same signature, so a mixed-up
  // pair would still compile and then report or call the wrong one.
  data->on_browser_created = NoteBrowser<COnBrowserCreated, &ICefBrowserViewDelegate::OnBrowserCreated>;
  data->on_browser_destroyed = NoteBrowser<COnBrowserDestroyed, &ICefBrowserViewDelegate::OnBrowserDestroyed>;
  data->get_delegate_for_popup_browser_view = cef_browser_view_delegate_get_delegate_for_popup_browser_view;
  data->on_popup_browser_view_created = cef_browser_view_delegate_on_popup_browser_view_created;
  data->get_chrome_toolbar_type = cef_browser_view_delegate_get_chrome_toolbar_type;
}

TCustomBrowserViewDelegate::TCustomBrowserViewDelegate(TCefBrowserViewEventsCellRef aEvents)
    : FEvents(std::move(aEvents)) {}

// For a delegate the component let go in DestroyView this is the second call on the link; for one
// never let go that way it is the first.
TCustomBrowserViewDelegate::~TCustomBrowserViewDelegate() { FEvents.RemoveReferences(); }

// Shows the pattern of the overrides below: the guard is outermost, so it also covers a failure
// inside the component's handler, and Forward runs the lambda only while the component is there.
// The answer is written straight into aResult, so the caller's value stands when nobody is
// reached.
void TCustomBrowserViewDelegate::OnGetPreferredSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) {
  CefGuarded("TCustomBrowserViewDelegate.OnGetPreferredSize", [&] {
    FEvents.Forward([&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnGetPreferredSize(aView, aResult); });
  });
}

void TCustomBrowserViewDelegate::OnGetMinimumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) {
  CefGuarded("TCustomBrowserViewDelegate.OnGetMinimumSize", [&] {
    FEvents.Forward([&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnGetMinimumSize(aView, aResult); });
  });
}

void TCustomBrowserViewDelegate::OnGetMaximumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) {
  CefGuarded("TCustomBrowserViewDelegate.OnGetMaximumSize", [&] {
    FEvents.Forward([&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnGetMaximumSize(aView, aResult); });
  });
}

// The width is only an input; the height comes back through aResult, which keeps the caller's
// value if no component is reached.
void TCustomBrowserViewDelegate::OnGetHeightForWidth(const TRefPtr<ICefView>& aView, int aWidth, int& aResult) {
  CefGuarded("TCustomBrowserViewDelegate.OnGetHeightForWidth", [&] {
    FEvents.Forward(
        [&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnGetHeightForWidth(aView, aWidth, aResult); });
  });
}

// From here through OnBrowserDestroyed the operations are notes without an answer, so when the
// component is gone the call just ends.
void TCustomBrowserViewDelegate::OnParentViewChanged(const TRefPtr<ICefView>& aView, bool aAdded,
                                                     const TRefPtr<ICefView>& aParent) {
  CefGuarded("TCustomBrowserViewDelegate.OnParentViewChanged", [&] {
    FEvents.Forward(
        [&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnParentViewChanged(aView, aAdded, aParent); });
  });
}

void TCustomBrowserViewDelegate::OnChildViewChanged(const TRefPtr<ICefView>& aView, bool aAdded,
                                                    const TRefPtr<ICefView>& aChild) {
  CefGuarded("TCustomBrowserViewDelegate.OnChildViewChanged", [&] {
    FEvents.Forward(
        [&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnChildViewChanged(aView, aAdded, aChild); });
  });
}

void TCustomBrowserViewDelegate::OnWindowChanged(const TRefPtr<ICefView>& aView, bool aAdded) {
  CefGuarded("TCustomBrowserViewDelegate.OnWindowChanged", [&] {
    FEvents.Forward([&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnWindowChanged(aView, aAdded); });
  });
}

void TCustomBrowserViewDelegate::OnLayoutChanged(const TRefPtr<ICefView>& aView, const TCefRect& aNewBounds) {
  CefGuarded("TCustomBrowserViewDelegate.OnLayoutChanged", [&] {
    FEvents.Forward([&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnLayoutChanged(aView, aNewBounds); });
  });
}

void TCustomBrowserViewDelegate::OnFocus(const TRefPtr<ICefView>& aView) {
  CefGuarded("TCustomBrowserViewDelegate.OnFocus",
             [&] { FEvents.Forward([&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnFocus(aView); }); });
}

void TCustomBrowserViewDelegate::OnBlur(const TRefPtr<ICefView>& aView) {
  CefGuarded("TCustomBrowserViewDelegate.OnBlur",
             [&] { FEvents.Forward([&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnBlur(aView); }); });
}

// Reached from the runtime through NoteBrowser, and passed on to the component's
// DoOnBrowserCreated.
void TCustomBrowserViewDelegate::OnBrowserCreated(const TRefPtr<ICefBrowserView>& aBrowserView,
                                                  const TRefPtr<ICefBrowser>& aBrowser) {
  CefGuarded("TCustomBrowserViewDelegate.OnBrowserCreated", [&] {
    FEvents.Forward(
        [&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnBrowserCreated(aBrowserView, aBrowser); });
  });
}

// Once DestroyView has cut the link, a browser that goes away later is no longer reported to the
// component.
void TCustomBrowserViewDelegate::OnBrowserDestroyed(const TRefPtr<ICefBrowserView>& aBrowserView,
                                                    const TRefPtr<ICefBrowser>& aBrowser) {
  CefGuarded("TCustomBrowserViewDelegate.OnBrowserDestroyed", [&] {
    FEvents.Forward(
        [&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnBrowserDestroyed(aBrowserView, aBrowser); });
  });
}

void TCustomBrowserViewDelegate::OnGetDelegateForPopupBrowserView(const TRefPtr<ICefBrowserView>& aBrowserView,
                                                                  const TCefBrowserSettings& aSettings,
                                                                  const TRefPtr<ICefClient>& aClient,
                                                                  bool aIsDevTools,
                                                                  TRefPtr<ICefBrowserViewDelegate>& aResult) {
  CefGuarded("TCustomBrowserViewDelegate.OnGetDelegateForPopupBrowserView", [&] {
    // The same aResult reference runs from the C callback to the handler, so a delegate set there
    // reaches the runtime without a copy back.
    FEvents.Forward([&](ICefBrowserViewDelegateEvents& aEvents) {
      aEvents.DoOnGetDelegateForPopupBrowserView(aBrowserView, aSettings, aClient, aIsDevTools, aResult);
    });
  });
}

bool TCustomBrowserViewDelegate::OnPopupBrowserViewCreated(const TRefPtr<ICefBrowserView>& aBrowserView,
                                                           const TRefPtr<ICefBrowserView>& aPopupBrowserView,
                                                           bool aIsDevTools) {
  // Declared outside the guard so that it outlives a failure: false if the handler failed before
  // setting it, or whatever it had already set.
  bool result = false;
  CefGuarded("TCustomBrowserViewDelegate.OnPopupBrowserViewCreated", [&] {
    FEvents.Forward([&](ICefBrowserViewDelegateEvents& aEvents) {
      aEvents.DoOnPopupBrowserViewCreated(aBrowserView, aPopupBrowserView, aIsDevTools, result);
    });
  });
  return result;
}

TCefChromeToolbarType TCustomBrowserViewDelegate::GetChromeToolbarType() {
  // The qualified call takes the base's default; an unqualified one would call this override again
  // without end. A handler that leaves result alone therefore answers CEF_CTT_NONE.
  TCefChromeToolbarType result = TCefBrowserViewDelegateOwn::GetChromeToolbarType();
  CefGuarded("TCustomBrowserViewDelegate.GetChromeToolbarType", [&] {
    FEvents.Forward([&](ICefBrowserViewDelegateEvents& aEvents) { aEvents.DoOnGetChromeToolbarType(result); });
  });
  return result;
}
