/*
 * Connects the runtime's off-screen rendering callbacks to a C++ object. The TCefRenderHandlerOwn
 * constructor puts the functions of the unnamed namespace into a cef_render_handler_t; each runs
 * inside CefCallbackBoundary, finds the object behind aSelf with Own and calls its virtual method.
 * TCefRenderHandlerOwn gives neutral answers, while TCustomRenderHandler overrides them and passes
 * each call through FEvents to IChromiumEvents. Rectangles, points and screen data are filled in
 * place in the runtime's own variables, and bool results go back as 1 or 0.
 */
#include "chromium/wrappers/uCEFRenderHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFDragData.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// The runtime never gets an empty view: it could not size its surface.
constexpr int CDefaultViewWidth = 800;
// Applied separately from the width, so a view with one usable side keeps that side.
constexpr int CDefaultViewHeight = 600;

// Leads from the C struct to its C++ object. A null result is possible as far as the callers are
// concerned: each tests it before the call.
[[nodiscard]] TCefRenderHandlerOwn* Own(cef_render_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefRenderHandlerOwn>(aSelf);
}

// Lets the object fill a reference that starts empty, then returns the C struct behind it. The
// reference stays empty when there is no object or when the object offers no handler.
struct _cef_accessibility_handler_t* CEF_CALLBACK
cef_render_handler_get_accessibility_handler(cef_render_handler_t* aSelf) {
  // The null is cast so that the fallback has the struct pointer's type; a bare nullptr would be
  // deduced as std::nullptr_t, which differs from what the lambda returns.
  return CefCallbackBoundary("cef_render_handler_get_accessibility_handler",
                             static_cast<_cef_accessibility_handler_t*>(nullptr), [&] {
                               TRefPtr<ICefAccessibilityHandler> handler;
                               if (auto* object = Own(aSelf)) object->GetAccessibilityHandler(handler);
                               return CefGetData<_cef_accessibility_handler_t>(handler);
                             });
}

// Returns 1 only when the object exists, aRect is not null and the object says it filled the
// rectangle. The tests run left to right and stop at the first failure, so aRect is dereferenced
// only after its null check.
int CEF_CALLBACK cef_render_handler_get_root_screen_rect(cef_render_handler_t* aSelf, cef_browser_t* aBrowser,
                                                         cef_rect_t* aRect) {
  return CefCallbackBoundary("cef_render_handler_get_root_screen_rect", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    auto* object = Own(aSelf);
    return object != nullptr && aRect != nullptr && object->GetRootScreenRect(browser, *aRect) ? 1 : 0;
  });
}

// This callback has no return value with which to say that nothing was supplied, so the rectangle
// itself has to be usable. Zero or negative sides are replaced one by one: if the object leaves 0
// by 300, the runtime gets 800 by 300.
void CEF_CALLBACK cef_render_handler_get_view_rect(cef_render_handler_t* aSelf, cef_browser_t* aBrowser,
                                                   cef_rect_t* aRect) {
  CefCallbackBoundary("cef_render_handler_get_view_rect", [&] {
    // Wrapped ahead of the null check on aRect, so that the early return does not leave the
    // browser struct without a wrapper.
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (aRect == nullptr) return;
    // Without an object the two checks below still run, so the runtime gets positive sides in that
    // case as well.
    if (auto* object = Own(aSelf)) object->GetViewRect(browser, *aRect);
    if (aRect->width <= 0) aRect->width = CDefaultViewWidth;
    if (aRect->height <= 0) aRect->height = CDefaultViewHeight;
  });
}

// Translates a point of the view into screen coordinates, written straight to the runtime's two
// ints.
int CEF_CALLBACK cef_render_handler_get_screen_point(cef_render_handler_t* aSelf, cef_browser_t* aBrowser, int aViewX,
                                                     int aViewY, int* aScreenX, int* aScreenY) {
  return CefCallbackBoundary("cef_render_handler_get_screen_point", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    auto* object = Own(aSelf);
    // Both outputs are needed together, because the method takes them as references and a
    // reference cannot stand for null.
    if (object == nullptr || aScreenX == nullptr || aScreenY == nullptr) return 0;
    return object->GetScreenPoint(browser, aViewX, aViewY, *aScreenX, *aScreenY) ? 1 : 0;
  });
}

// The object works on the runtime's own struct, so fields that it does not set keep the values
// they came with.
int CEF_CALLBACK cef_render_handler_get_screen_info(cef_render_handler_t* aSelf, cef_browser_t* aBrowser,
                                                    cef_screen_info_t* aScreenInfo) {
  return CefCallbackBoundary("cef_render_handler_get_screen_info", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    auto* object = Own(aSelf);
    return object != nullptr && aScreenInfo != nullptr && object->GetScreenInfo(browser, *aScreenInfo) ? 1 : 0;
  });
}

// Any nonzero aShow means the popup appears; 0 means it goes away.
void CEF_CALLBACK cef_render_handler_on_popup_show(cef_render_handler_t* aSelf, cef_browser_t* aBrowser, int aShow) {
  CefCallbackBoundary("cef_render_handler_on_popup_show", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf)) object->OnPopupShow(browser, aShow != 0);
  });
}

// The rectangle is passed on as the pointer that arrived, without a copy. An override that wants
// to keep the size must copy it.
void CEF_CALLBACK cef_render_handler_on_popup_size(cef_render_handler_t* aSelf, cef_browser_t* aBrowser,
                                                   const cef_rect_t* aRect) {
  CefCallbackBoundary("cef_render_handler_on_popup_size", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf)) object->OnPopupSize(browser, aRect);
  });
}

// Hands over the painted frame without copying anything: aDirtyRects points to aDirtyRectsCount
// rectangles and aBuffer to the pixels. A receiver that needs either after the call has to make
// its own copy.
void CEF_CALLBACK cef_render_handler_on_paint(cef_render_handler_t* aSelf, cef_browser_t* aBrowser,
                                              cef_paint_element_type_t aType, size_t aDirtyRectsCount,
                                              const cef_rect_t* aDirtyRects, const void* aBuffer, int aWidth,
                                              int aHeight) {
  CefCallbackBoundary("cef_render_handler_on_paint", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf))
      object->OnPaint(browser, aType, aDirtyRectsCount, aDirtyRects, aBuffer, aWidth, aHeight);
  });
}

// The counterpart of on_paint for frames that arrive as a shared handle; there is no pixel buffer,
// and no width or height comes with it.
void CEF_CALLBACK cef_render_handler_on_accelerated_paint(cef_render_handler_t* aSelf, cef_browser_t* aBrowser,
                                                          cef_paint_element_type_t aType, size_t aDirtyRectsCount,
                                                          const cef_rect_t* aDirtyRects, void* aSharedHandle) {
  CefCallbackBoundary("cef_render_handler_on_accelerated_paint", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf))
      object->OnAcceleratedPaint(browser, aType, aDirtyRectsCount, aDirtyRects, aSharedHandle);
  });
}

// Returns 1 only when the object takes on the drag; a missing object counts as a refusal. The
// browser and the drag data are both wrapped before that is decided.
int CEF_CALLBACK cef_render_handler_start_dragging(cef_render_handler_t* aSelf, cef_browser_t* aBrowser,
                                                   cef_drag_data_t* aDragData, cef_drag_operations_mask_t aAllowedOps,
                                                   int aX, int aY) {
  return CefCallbackBoundary("cef_render_handler_start_dragging", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefDragData> dragData = TCefDragDataRef::UnWrap(aDragData);
    auto* object = Own(aSelf);
    // The C enum is a bit mask, so it goes on as a plain unsigned number in which several
    // operations can be set at once.
    return object != nullptr &&
                   object->StartDragging(browser, dragData, static_cast<std::uint32_t>(aAllowedOps), aX, aY)
               ? 1
               : 0;
  });
}

// aOperation is cast in the same way as the mask in start_dragging, which lets both methods share
// one integer type.
void CEF_CALLBACK cef_render_handler_update_drag_cursor(cef_render_handler_t* aSelf, cef_browser_t* aBrowser,
                                                        cef_drag_operations_mask_t aOperation) {
  CefCallbackBoundary("cef_render_handler_update_drag_cursor", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf)) object->UpdateDragCursor(browser, static_cast<std::uint32_t>(aOperation));
  });
}

void CEF_CALLBACK cef_render_handler_on_scroll_offset_changed(cef_render_handler_t* aSelf, cef_browser_t* aBrowser,
                                                              double aX, double aY) {
  CefCallbackBoundary("cef_render_handler_on_scroll_offset_changed", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf)) object->OnScrollOffsetChanged(browser, aX, aY);
  });
}

// Passes the selected range and an array of aCharacterBoundsCount rectangles as raw pointers; the
// count must travel with the array, since the pointer alone does not tell its length.
void CEF_CALLBACK cef_render_handler_on_ime_composition_range_changed(cef_render_handler_t* aSelf,
                                                                      cef_browser_t* aBrowser,
                                                                      const cef_range_t* aSelectedRange,
                                                                      size_t aCharacterBoundsCount,
                                                                      const cef_rect_t* aCharacterBounds) {
  CefCallbackBoundary("cef_render_handler_on_ime_composition_range_changed", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf))
      object->OnIMECompositionRangeChanged(browser, aSelectedRange, aCharacterBoundsCount, aCharacterBounds);
  });
}

// The text is converted to a QString, which the receiver can keep, while the range remains a
// pointer to the runtime's data.
void CEF_CALLBACK cef_render_handler_on_text_selection_changed(cef_render_handler_t* aSelf, cef_browser_t* aBrowser,
                                                               const cef_string_t* aSelectedText,
                                                               const cef_range_t* aSelectedRange) {
  CefCallbackBoundary("cef_render_handler_on_text_selection_changed", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf))
      object->OnTextSelectionChanged(browser, CefStringToText(aSelectedText), aSelectedRange);
  });
}

// The input mode goes through unconverted, as the C enum value that the runtime sent.
void CEF_CALLBACK cef_render_handler_on_virtual_keyboard_requested(cef_render_handler_t* aSelf, cef_browser_t* aBrowser,
                                                                   cef_text_input_mode_t aInputMode) {
  CefCallbackBoundary("cef_render_handler_on_virtual_keyboard_requested", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf)) object->OnVirtualKeyboardRequested(browser, aInputMode);
  });
}

}  // namespace

// Gives the base the size of the C struct and then fills its slots. The names on both sides match,
// and each function must have its slot's exact signature or the assignment does not compile. A new
// callback also needs a line here.
TCefRenderHandlerOwn::TCefRenderHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_render_handler_t)) {
  auto* data = Data<cef_render_handler_t>();
  data->get_accessibility_handler = cef_render_handler_get_accessibility_handler;
  data->get_root_screen_rect = cef_render_handler_get_root_screen_rect;
  data->get_view_rect = cef_render_handler_get_view_rect;
  data->get_screen_point = cef_render_handler_get_screen_point;
  data->get_screen_info = cef_render_handler_get_screen_info;
  data->on_popup_show = cef_render_handler_on_popup_show;
  data->on_popup_size = cef_render_handler_on_popup_size;
  data->on_paint = cef_render_handler_on_paint;
  data->on_accelerated_paint = cef_render_handler_on_accelerated_paint;
  data->start_dragging = cef_render_handler_start_dragging;
  data->update_drag_cursor = cef_render_handler_update_drag_cursor;
  data->on_scroll_offset_changed = cef_render_handler_on_scroll_offset_changed;
  data->on_ime_composition_range_changed = cef_render_handler_on_ime_composition_range_changed;
  data->on_text_selection_changed = cef_render_handler_on_text_selection_changed;
  data->on_virtual_keyboard_requested = cef_render_handler_on_virtual_keyboard_requested;
}

// Clears the reference instead of leaving it alone, so a caller that reuses a variable does not
// get an older handler back.
void TCefRenderHandlerOwn::GetAccessibilityHandler(TRefPtr<ICefAccessibilityHandler>& aAccessibilityHandler) {
  aAccessibilityHandler.reset();
}

// False tells the runtime that the rectangle was not filled, which is why it can be left
// untouched.
bool TCefRenderHandlerOwn::GetRootScreenRect(const TRefPtr<ICefBrowser>&, TCefRect&) { return false; }

// Leaves the rectangle as it came; cef_render_handler_get_view_rect then puts the default sizes in
// place of sides that are not positive.
void TCefRenderHandlerOwn::GetViewRect(const TRefPtr<ICefBrowser>&, TCefRect&) {}

// The two output ints are not written; the false result says that they hold no answer.
bool TCefRenderHandlerOwn::GetScreenPoint(const TRefPtr<ICefBrowser>&, int, int, int&, int&) { return false; }

// As with the other queries, false goes with a struct that was not touched.
bool TCefRenderHandlerOwn::GetScreenInfo(const TRefPtr<ICefBrowser>&, TCefScreenInfo&) { return false; }

void TCefRenderHandlerOwn::OnPopupShow(const TRefPtr<ICefBrowser>&, bool) {}

void TCefRenderHandlerOwn::OnPopupSize(const TRefPtr<ICefBrowser>&, const TCefRect*) {}

// Drops the frame: an object that does not override this shows nothing.
void TCefRenderHandlerOwn::OnPaint(const TRefPtr<ICefBrowser>&, TCefPaintElementType, std::size_t, const TCefRect*,
                                   const void*, int, int) {}

void TCefRenderHandlerOwn::OnAcceleratedPaint(const TRefPtr<ICefBrowser>&, TCefPaintElementType, std::size_t,
                                              const TCefRect*, void*) {}

// Refuses every drag, so the C function returns 0 to the runtime.
bool TCefRenderHandlerOwn::StartDragging(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefDragData>&, std::uint32_t, int,
                                         int) {
  return false;
}

void TCefRenderHandlerOwn::UpdateDragCursor(const TRefPtr<ICefBrowser>&, std::uint32_t) {}

void TCefRenderHandlerOwn::OnScrollOffsetChanged(const TRefPtr<ICefBrowser>&, double, double) {}

void TCefRenderHandlerOwn::OnIMECompositionRangeChanged(const TRefPtr<ICefBrowser>&, const TCefRange*, std::size_t,
                                                        const TCefRect*) {}

void TCefRenderHandlerOwn::OnTextSelectionChanged(const TRefPtr<ICefBrowser>&, const QString&, const TCefRange*) {}

void TCefRenderHandlerOwn::OnVirtualKeyboardRequested(const TRefPtr<ICefBrowser>&, TCefTextInpuMode) {}

// Takes the reference by value and moves it into FEvents, which saves one copy of the reference.
TCustomRenderHandler::TCustomRenderHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

// A virtual call in a destructor reaches this class's version, even for an object of a derived
// class. The call is repeated here for handlers that were told earlier to let go, so a second run
// must do no harm.
TCustomRenderHandler::~TCustomRenderHandler() { RemoveReferences(); }

// Cuts the link to the event receiver while the handler itself may live on, for as long as the
// runtime still holds a reference to it.
void TCustomRenderHandler::RemoveReferences() { FEvents.RemoveReferences(); }

// Does not clear the reference first, unlike the inherited version. If no receiver fills it, the
// caller keeps what it passed in, which is an empty reference when the call comes from the C
// function above.
void TCustomRenderHandler::GetAccessibilityHandler(TRefPtr<ICefAccessibilityHandler>& aAccessibilityHandler) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoGetAccessibilityHandler(aAccessibilityHandler); });
}

// The lambda captures by reference, so DoGetRootScreenRect writes into the caller's rectangle. The
// false given to Forward is the result when no receiver answers.
bool TCustomRenderHandler::GetRootScreenRect(const TRefPtr<ICefBrowser>& aBrowser, TCefRect& aRect) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) { return aEvents.DoGetRootScreenRect(aBrowser, aRect); });
}

// Needs no fallback of its own: if no receiver sets the rectangle, the C function corrects the
// sides afterwards.
void TCustomRenderHandler::GetViewRect(const TRefPtr<ICefBrowser>& aBrowser, TCefRect& aRect) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoGetViewRect(aBrowser, aRect); });
}

// The screen coordinates have meaning only when the result is true; on false the caller must not
// rely on them.
bool TCustomRenderHandler::GetScreenPoint(const TRefPtr<ICefBrowser>& aBrowser, int aViewX, int aViewY, int& aScreenX,
                                          int& aScreenY) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoGetScreenPoint(aBrowser, aViewX, aViewY, aScreenX, aScreenY);
  });
}

// Returns the receiver's bool unchanged, so a receiver that fills aScreenInfo must also return
// true for the runtime to use it.
bool TCustomRenderHandler::GetScreenInfo(const TRefPtr<ICefBrowser>& aBrowser, TCefScreenInfo& aScreenInfo) {
  return FEvents.Forward(false,
                         [&](IChromiumEvents& aEvents) { return aEvents.DoGetScreenInfo(aBrowser, aScreenInfo); });
}

void TCustomRenderHandler::OnPopupShow(const TRefPtr<ICefBrowser>& aBrowser, bool aShow) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoPopupShow(aBrowser, aShow); });
}

// The receiver gets the same pointer that the runtime passed, so its rectangle is to be read
// during the call.
void TCustomRenderHandler::OnPopupSize(const TRefPtr<ICefBrowser>& aBrowser, const TCefRect* aRect) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoPopupSize(aBrowser, aRect); });
}

// Adds no buffering or thread change in this class: the lambda gets the runtime's pointers as they
// are and only refers to the arguments, so it must not outlive this call.
void TCustomRenderHandler::OnPaint(const TRefPtr<ICefBrowser>& aBrowser, TCefPaintElementType aType,
                                   std::size_t aDirtyRectsCount, const TCefRect* aDirtyRects, const void* aBuffer,
                                   int aWidth, int aHeight) {
  FEvents.Forward([&](IChromiumEvents& aEvents) {
    aEvents.DoPaint(aBrowser, aType, aDirtyRectsCount, aDirtyRects, aBuffer, aWidth, aHeight);
  });
}

// Goes to an event separate from DoPaint, so a receiver that wants both kinds of frame has to
// handle both.
void TCustomRenderHandler::OnAcceleratedPaint(const TRefPtr<ICefBrowser>& aBrowser, TCefPaintElementType aType,
                                              std::size_t aDirtyRectsCount, const TCefRect* aDirtyRects,
                                              void* aSharedHandle) {
  FEvents.Forward([&](IChromiumEvents& aEvents) {
    aEvents.DoAcceleratedPaint(aBrowser, aType, aDirtyRectsCount, aDirtyRects, aSharedHandle);
  });
}

// The receiver's answer decides whether the drag starts; without a receiver it is refused, as in
// the inherited version.
bool TCustomRenderHandler::StartDragging(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDragData>& aDragData,
                                         std::uint32_t aAllowedOps, int aX, int aY) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoStartDragging(aBrowser, aDragData, aAllowedOps, aX, aY);
  });
}

// Carries the operation as the same kind of bit value that StartDragging gets in aAllowedOps.
void TCustomRenderHandler::UpdateDragCursor(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aOperation) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoUpdateDragCursor(aBrowser, aOperation); });
}

// Both offsets stay doubles all the way, so fractions of a unit are not lost.
void TCustomRenderHandler::OnScrollOffsetChanged(const TRefPtr<ICefBrowser>& aBrowser, double aX, double aY) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoScrollOffsetChanged(aBrowser, aX, aY); });
}

// Count and array are forwarded as a pair; the receiver must read no more than
// aCharacterBoundsCount entries.
void TCustomRenderHandler::OnIMECompositionRangeChanged(const TRefPtr<ICefBrowser>& aBrowser,
                                                        const TCefRange* aSelectedRange,
                                                        std::size_t aCharacterBoundsCount,
                                                        const TCefRect* aCharacterBounds) {
  FEvents.Forward([&](IChromiumEvents& aEvents) {
    aEvents.DoIMECompositionRangeChanged(aBrowser, aSelectedRange, aCharacterBoundsCount, aCharacterBounds);
  });
}

// aSelectedText is a QString of our own by now, but aSelectedRange still points to the runtime's
// data and is to be read before returning.
void TCustomRenderHandler::OnTextSelectionChanged(const TRefPtr<ICefBrowser>& aBrowser, const QString& aSelectedText,
                                                  const TCefRange* aSelectedRange) {
  FEvents.Forward(
      [&](IChromiumEvents& aEvents) { aEvents.DoTextSelectionChanged(aBrowser, aSelectedText, aSelectedRange); });
}

// A pure notification: no result goes back, so the runtime does not learn whether a keyboard was
// shown.
void TCustomRenderHandler::OnVirtualKeyboardRequested(const TRefPtr<ICefBrowser>& aBrowser,
                                                      TCefTextInpuMode aInputMode) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoVirtualKeyboardRequested(aBrowser, aInputMode); });
}
