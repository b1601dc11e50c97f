/*
 * Connects the runtime's C structures to wrapper objects in both directions. The Own constructors
 * put static callbacks into a structure's function pointers; when one is called, it finds the
 * object from the structure, converts the arguments and calls the matching method. The Custom
 * classes forward that call through their events link, while the plain visitor keeps the text. The
 * value wrapper instead calls the pointers the runtime filled in.
 */
#include "chromium/wrappers/CefTestWrappers.h"

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

void CEF_CALLBACK cef_string_visitor_visit(cef_string_visitor_t* aSelf, const cef_string_t* aString) {
  CefCallbackBoundary("cef_string_visitor_visit", [&] {
    // Visit is virtual, so the Custom visitor is reached through this same callback and needs none
    // of its own.
    if (auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefTestStringVisitorOwn>(aSelf))
      object->Visit(CefStringToText(aString));
  });
}

void CEF_CALLBACK cef_focus_handler_on_take_focus(cef_focus_handler_t* aSelf, cef_browser_t*, int aNext) {
  CefCallbackBoundary("cef_focus_handler_on_take_focus", [&] {
    if (auto* object = TCefBaseRefCountedOwn::ObjectAs<TCustomTestFocusHandler>(aSelf))
      object->OnTakeFocus(aNext != 0);
  });
}

int CEF_CALLBACK cef_focus_handler_on_set_focus(cef_focus_handler_t* aSelf, cef_browser_t*,
                                                cef_focus_source_t aSource) {
  return CefCallbackBoundary("cef_focus_handler_on_set_focus", 0, [&] {
    auto* object = TCefBaseRefCountedOwn::ObjectAs<TCustomTestFocusHandler>(aSelf);
    // Without an object the answer is 0, the same as from a handler that declines, and the runtime
    // goes on to set the focus.
    return object != nullptr && object->OnSetFocus(aSource) ? 1 : 0;
  });
}

}  // namespace

cef_value_type_t TCefTestValueRef::GetType() {
  auto* value = Data<cef_value_t>();
  return value->get_type(value);
}

TRefPtr<ICefTestValue> TCefTestValueRef::New() {
  return UnWrap<TCefTestValueRef, ICefTestValue>(GCefExports.cef_value_create());
}

TCefTestStringVisitorOwn::TCefTestStringVisitorOwn(std::atomic<int>* aDestroyed)
    : TCefBaseRefCountedOwn(sizeof(cef_string_visitor_t)), FDestroyed(aDestroyed) {
  Data<cef_string_visitor_t>()->visit = cef_string_visitor_visit;
}

TCefTestStringVisitorOwn::~TCefTestStringVisitorOwn() {
  // The counter is optional and belongs to the creator, so it has to outlive the visitor.
  if (FDestroyed != nullptr) ++*FDestroyed;
}

void TCustomTestStringVisitor::Visit(const QString& aText) {
  // The text is only forwarded, not stored, so LastVisit stays empty for this class.
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoTextResultAvailable(aText); });
}

TCustomTestFocusHandler::TCustomTestFocusHandler(TCefEventsCellRef aCell)
    : TCefBaseRefCountedOwn(sizeof(cef_focus_handler_t)), FEvents(std::move(aCell)) {
  Data<cef_focus_handler_t>()->on_take_focus = cef_focus_handler_on_take_focus;
  Data<cef_focus_handler_t>()->on_set_focus = cef_focus_handler_on_set_focus;
}

void TCustomTestFocusHandler::OnTakeFocus(bool aNext) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoTakeFocus(nullptr, aNext); });
}

bool TCustomTestFocusHandler::OnSetFocus(TCefFocusSource aSource) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) { return aEvents.DoSetFocus(nullptr, aSource); });
}

void CallVisit(cef_string_visitor_t* aVisitor, const QString& aText) {
  // The structure only views aText, so it is good for the length of this call; the callback makes
  // its own text from it.
  const cef_string_t text = TextToCefString(aText);
  aVisitor->visit(aVisitor, &text);
}
