#include "chromium/wrappers/uCEFStringVisitor.h"

#include <QtGlobal>

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

void CEF_CALLBACK cef_string_visitor_visit(cef_string_visitor_t* aSelf, const cef_string_t* aString) {
  CefCallbackBoundary("cef_string_visitor_visit", [&] {
    if (auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefStringVisitorOwn>(aSelf))
      object->Visit(CefStringToText(aString));
  });
}

}  // namespace

TCefStringVisitorOwn::TCefStringVisitorOwn() : TCefBaseRefCountedOwn(sizeof(cef_string_visitor_t)) {
  Data<cef_string_visitor_t>()->visit = cef_string_visitor_visit;
}

void TCefStringVisitorOwn::Visit(const QString&) {}

TCefFastStringVisitor::TCefFastStringVisitor(TCefStringVisitorProc aVisit) : FVisit(std::move(aVisit)) {
  Q_ASSERT(FVisit);
}

void TCefFastStringVisitor::Visit(const QString& aText) { FVisit(aText); }

TCustomCefStringVisitor::TCustomCefStringVisitor(TCefEventsCellRef aEvents)
    : FEvents(std::move(aEvents), TCefEventsLink::TCalls::Once) {}

void TCustomCefStringVisitor::Visit(const QString& aText) {
  CefGuarded("TCustomCefStringVisitor.Visit",
             [&] { FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoTextResultAvailable(aText); }); });
}
