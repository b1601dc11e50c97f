#include "chromium/wrappers/uCEFFocusHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"

namespace {

TCefFocusHandlerOwn* HandlerOf(cef_focus_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefFocusHandlerOwn>(aSelf);
}

void CEF_CALLBACK cef_focus_handler_on_take_focus(cef_focus_handler_t* aSelf, cef_browser_t* aBrowser, int aNext) {
  CefCallbackBoundary("cef_focus_handler_on_take_focus", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = HandlerOf(aSelf)) object->OnTakeFocus(browser, aNext != 0);
  });
}

int CEF_CALLBACK cef_focus_handler_on_set_focus(cef_focus_handler_t* aSelf, cef_browser_t* aBrowser,
                                                cef_focus_source_t aSource) {
  return CefCallbackBoundary("cef_focus_handler_on_set_focus", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    auto* object = HandlerOf(aSelf);
    return object != nullptr && object->OnSetFocus(browser, aSource) ? 1 : 0;
  });
}

void CEF_CALLBACK cef_focus_handler_on_got_focus(cef_focus_handler_t* aSelf, cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_focus_handler_on_got_focus", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = HandlerOf(aSelf)) object->OnGotFocus(browser);
  });
}

}  // namespace

TCefFocusHandlerOwn::TCefFocusHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_focus_handler_t)) {
  auto* s = Data<cef_focus_handler_t>();
  s->on_take_focus = cef_focus_handler_on_take_focus;
  s->on_set_focus = cef_focus_handler_on_set_focus;
  s->on_got_focus = cef_focus_handler_on_got_focus;
}

void TCustomFocusHandler::OnTakeFocus(const TRefPtr<ICefBrowser>& aBrowser, bool aNext) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoTakeFocus(aBrowser, aNext); });
}

bool TCustomFocusHandler::OnSetFocus(const TRefPtr<ICefBrowser>& aBrowser, TCefFocusSource aSource) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) { return aEvents.DoSetFocus(aBrowser, aSource); });
}

void TCustomFocusHandler::OnGotFocus(const TRefPtr<ICefBrowser>& aBrowser) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoGotFocus(aBrowser); });
}
