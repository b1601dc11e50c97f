/*
 * Carries two key events from the runtime's C structure to the browser component. The constructor
 * puts the free functions here into the structure; each wraps the browser, finds the C++ object
 * behind the structure and calls its virtual method. TCustomKeyboardHandler overrides those
 * methods and passes the call through FEvents to IChromiumEvents. The answer travels back the same
 * way and leaves as 1 for handled, 0 for not.
 */
#include "chromium/wrappers/uCEFKeyboardHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"

namespace {

TCefKeyboardHandlerOwn* HandlerOf(cef_keyboard_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefKeyboardHandlerOwn>(aSelf);
}

int CEF_CALLBACK cef_keyboard_handler_on_pre_key_event(cef_keyboard_handler_t* aSelf, cef_browser_t* aBrowser,
                                                       const cef_key_event_t* aEvent, cef_event_handle_t aOsEvent,
                                                       int* aIsKeyboardShortcut) {
  return CefCallbackBoundary("cef_keyboard_handler_on_pre_key_event", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    // The flag is read first and always written back as 1 or 0, also when the
    // structure has no handler of ours.
    bool shortcut = aIsKeyboardShortcut != nullptr && *aIsKeyboardShortcut != 0;
    // Stays false when no object is found, so the runtime gets 0 and handles the key itself.
    bool handled = false;
    // The local flag goes in by reference and may be changed by the call, so the write back has to
    // come after it.
    if (auto* object = HandlerOf(aSelf)) handled = object->OnPreKeyEvent(browser, aEvent, aOsEvent, shortcut);
    if (aIsKeyboardShortcut != nullptr) *aIsKeyboardShortcut = shortcut ? 1 : 0;
    return handled ? 1 : 0;
  });
}

int CEF_CALLBACK cef_keyboard_handler_on_key_event(cef_keyboard_handler_t* aSelf, cef_browser_t* aBrowser,
                                                   const cef_key_event_t* aEvent, cef_event_handle_t aOsEvent) {
  return CefCallbackBoundary("cef_keyboard_handler_on_key_event", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    auto* object = HandlerOf(aSelf);
    return object != nullptr && object->OnKeyEvent(browser, aEvent, aOsEvent) ? 1 : 0;
  });
}

}  // namespace

TCefKeyboardHandlerOwn::TCefKeyboardHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_keyboard_handler_t)) {
  auto* s = Data<cef_keyboard_handler_t>();
  s->on_pre_key_event = cef_keyboard_handler_on_pre_key_event;
  s->on_key_event = cef_keyboard_handler_on_key_event;
}

// aIsKeyboardShortcut is the C callback's local, captured by reference: what the component sets
// here is what the runtime reads afterwards.
bool TCustomKeyboardHandler::OnPreKeyEvent(const TRefPtr<ICefBrowser>& aBrowser, const TCefKeyEvent* aEvent,
                                           TCefEventHandle aOsEvent, bool& aIsKeyboardShortcut) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoPreKeyEvent(aBrowser, aEvent, aOsEvent, aIsKeyboardShortcut);
  });
}

bool TCustomKeyboardHandler::OnKeyEvent(const TRefPtr<ICefBrowser>& aBrowser, const TCefKeyEvent* aEvent,
                                        TCefEventHandle aOsEvent) {
  return FEvents.Forward(false,
                         [&](IChromiumEvents& aEvents) { return aEvents.DoKeyEvent(aBrowser, aEvent, aOsEvent); });
}
