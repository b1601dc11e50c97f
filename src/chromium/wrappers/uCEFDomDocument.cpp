#include "chromium/wrappers/uCEFDomDocument.h"

#include "chromium/wrappers/uCEFDomNode.h"
#include "chromium/wrappers/uCEFStrings.h"

cef_dom_document_type_t TCefDomDocumentRef::GetType() { return S()->get_type(S()); }

TRefPtr<ICefDomNode> TCefDomDocumentRef::GetDocument() { return TCefDomNodeRef::UnWrap(S()->get_document(S())); }

TRefPtr<ICefDomNode> TCefDomDocumentRef::GetBody() { return TCefDomNodeRef::UnWrap(S()->get_body(S())); }

TRefPtr<ICefDomNode> TCefDomDocumentRef::GetHead() { return TCefDomNodeRef::UnWrap(S()->get_head(S())); }

QString TCefDomDocumentRef::GetTitle() { return CefUserFreeStringToText(S()->get_title(S())); }

TRefPtr<ICefDomNode> TCefDomDocumentRef::GetElementById(const QString& aId) {
  const cef_string_t id = TextToCefString(aId);
  return TCefDomNodeRef::UnWrap(S()->get_element_by_id(S(), &id));
}

TRefPtr<ICefDomNode> TCefDomDocumentRef::GetFocusedNode() {
  return TCefDomNodeRef::UnWrap(S()->get_focused_node(S()));
}

bool TCefDomDocumentRef::HasSelection() { return S()->has_selection(S()) != 0; }

std::int32_t TCefDomDocumentRef::GetSelectionStartOffset() { return S()->get_selection_start_offset(S()); }

std::int32_t TCefDomDocumentRef::GetSelectionEndOffset() { return S()->get_selection_end_offset(S()); }

QString TCefDomDocumentRef::GetSelectionAsMarkup() {
  return CefUserFreeStringToText(S()->get_selection_as_markup(S()));
}

QString TCefDomDocumentRef::GetSelectionAsText() { return CefUserFreeStringToText(S()->get_selection_as_text(S())); }

QString TCefDomDocumentRef::GetBaseUrl() { return CefUserFreeStringToText(S()->get_base_url(S())); }

QString TCefDomDocumentRef::GetCompleteUrl(const QString& aPartialUrl) {
  const cef_string_t partial = TextToCefString(aPartialUrl);
  return CefUserFreeStringToText(S()->get_complete_url(S(), &partial));
}

TRefPtr<ICefDomDocument> TCefDomDocumentRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefDomDocumentRef, ICefDomDocument>(aData);
}
