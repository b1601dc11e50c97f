/*
 * Carries load notifications from the runtime's C callbacks to the browser component. The
 * constructor of the Own class puts four static functions into the C structure; when the runtime
 * calls one, it wraps the browser and frame, finds the C++ object behind the structure and calls
 * its virtual method. In TCustomLoadHandler that method passes the arguments to IChromiumEvents
 * through the FEvents link. After RemoveReferences has run on that link, the handler itself may
 * still be held and called by the runtime.
 */
#include "chromium/wrappers/uCEFLoadHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// Gets from the C structure the runtime passes back to the C++ object that owns it. The result can
// be null, so the callbacks test it before they call a method.
TCefLoadHandlerOwn* HandlerOf(cef_load_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefLoadHandlerOwn>(aSelf);
}

void CEF_CALLBACK cef_load_handler_on_loading_state_change(cef_load_handler_t* aSelf, cef_browser_t* aBrowser,
                                                           int aIsLoading, int aCanGoBack, int aCanGoForward) {
  // The body runs as a lambda inside the boundary, under the callback's own name, because the
  // caller is C code and a C++ exception must not travel into it.
  CefCallbackBoundary("cef_load_handler_on_loading_state_change", [&] {
    // Wrapped before the handler is looked up, so the pointer goes through UnWrap even when
    // HandlerOf gives null; the C interface hands over a reference with such an argument.
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = HandlerOf(aSelf))
      object->OnLoadingStateChange(browser, aIsLoading != 0, aCanGoBack != 0, aCanGoForward != 0);
  });
}

void CEF_CALLBACK cef_load_handler_on_load_start(cef_load_handler_t* aSelf, cef_browser_t* aBrowser,
                                                 cef_frame_t* aFrame, cef_transition_type_t aTransitionType) {
  CefCallbackBoundary("cef_load_handler_on_load_start", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    // A transition type joins a source value with qualifier flags in the high bits, up to bit 31,
    // so it travels on as an unsigned 32-bit number.
    if (auto* object = HandlerOf(aSelf))
      object->OnLoadStart(browser, frame, static_cast<std::uint32_t>(aTransitionType));
  });
}

void CEF_CALLBACK cef_load_handler_on_load_end(cef_load_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                               int aHttpStatusCode) {
  CefCallbackBoundary("cef_load_handler_on_load_end", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    if (auto* object = HandlerOf(aSelf)) object->OnLoadEnd(browser, frame, aHttpStatusCode);
  });
}

void CEF_CALLBACK cef_load_handler_on_load_error(cef_load_handler_t* aSelf, cef_browser_t* aBrowser,
                                                 cef_frame_t* aFrame, cef_errorcode_t aErrorCode,
                                                 const cef_string_t* aErrorText, const cef_string_t* aFailedUrl) {
  CefCallbackBoundary("cef_load_handler_on_load_error", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    // Both texts belong to the runtime and are only read during the call, so they are converted
    // with CefStringToText, not with the form for strings the caller must free.
    if (auto* object = HandlerOf(aSelf))
      object->OnLoadError(browser, frame, static_cast<int>(aErrorCode), CefStringToText(aErrorText),
                          CefStringToText(aFailedUrl));
  });
}

}  // namespace

// The base is given the size of the C structure, and Data then returns that structure typed, so
// its slots can be filled. A callback added to the structure needs its line here, or the runtime
// never reaches the C++ method.
TCefLoadHandlerOwn::TCefLoadHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_load_handler_t)) {
  auto* s = Data<cef_load_handler_t>();
  s->on_loading_state_change = cef_load_handler_on_loading_state_change;
  s->on_load_start = cef_load_handler_on_load_start;
  s->on_load_end = cef_load_handler_on_load_end;
  s->on_load_error = cef_load_handler_on_load_error;
}

void TCustomLoadHandler::OnLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading, bool aCanGoBack,
                                              bool aCanGoForward) {
  // The lambda captures the arguments by reference, so it is valid only while this call lasts and
  // must not be kept for later. The same holds for the three methods below.
  FEvents.Forward(
      [&](IChromiumEvents& aEvents) { aEvents.DoLoadingStateChange(aBrowser, aIsLoading, aCanGoBack, aCanGoForward); });
}

void TCustomLoadHandler::OnLoadStart(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                     std::uint32_t aTransitionType) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoLoadStart(aBrowser, aFrame, aTransitionType); });
}

void TCustomLoadHandler::OnLoadEnd(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                   int aHttpStatusCode) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoLoadEnd(aBrowser, aFrame, aHttpStatusCode); });
}

void TCustomLoadHandler::OnLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                     int aErrorCode, const QString& aErrorText, const QString& aFailedUrl) {
  FEvents.Forward(
      [&](IChromiumEvents& aEvents) { aEvents.DoLoadError(aBrowser, aFrame, aErrorCode, aErrorText, aFailedUrl); });
}
