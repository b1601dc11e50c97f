#include "chromium/wrappers/uCEFDomVisitor.h"

#include <QtGlobal>

#include "chromium/wrappers/uCEFDomDocument.h"
#include "chromium/wrappers/uCEFExceptions.h"

namespace {

void CEF_CALLBACK cef_dom_visitor_visit(cef_domvisitor_t* aSelf, cef_domdocument_t* aDocument) {
  CefCallbackBoundary("cef_dom_visitor_visit", [&] {
    // The wrapper takes the document's reference whoever the visitor is, and drops
    // it when the visit returns.
    const TRefPtr<ICefDomDocument> document = TCefDomDocumentRef::UnWrap(aDocument);
    if (auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefDomVisitorOwn>(aSelf)) object->Visit(document);
  });
}

}  // namespace

TCefDomVisitorOwn::TCefDomVisitorOwn() : TCefBaseRefCountedOwn(sizeof(cef_domvisitor_t)) {
  Data<cef_domvisitor_t>()->visit = cef_dom_visitor_visit;
}

void TCefDomVisitorOwn::Visit(const TRefPtr<ICefDomDocument>&) {}

TCefFastDomVisitor::TCefFastDomVisitor(TCefDomVisitorProc aProc) : FProc(std::move(aProc)) { Q_ASSERT(FProc); }

void TCefFastDomVisitor::Visit(const TRefPtr<ICefDomDocument>& aDocument) { FProc(aDocument); }

TCefFastDomVisitor2::TCefFastDomVisitor2(TRefPtr<ICefBrowser> aBrowser, TRefPtr<ICefFrame> aFrame,
                                         TCefDomVisitorProc2 aProc)
    : FBrowser(std::move(aBrowser)), FFrame(std::move(aFrame)), FProc(std::move(aProc)) {
  Q_ASSERT(FProc);
}

void TCefFastDomVisitor2::Visit(const TRefPtr<ICefDomDocument>& aDocument) { FProc(FBrowser, FFrame, aDocument); }
