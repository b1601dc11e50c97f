#include "chromium/wrappers/uCEFDomNode.h"

#include "chromium/wrappers/uCEFDomDocument.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStringMap.h"
#include "chromium/wrappers/uCEFStrings.h"

cef_dom_node_type_t TCefDomNodeRef::GetType() { return S()->get_type(S()); }

bool TCefDomNodeRef::IsText() { return S()->is_text(S()) != 0; }

bool TCefDomNodeRef::IsElement() { return S()->is_element(S()) != 0; }

bool TCefDomNodeRef::IsEditable() { return S()->is_editable(S()) != 0; }

bool TCefDomNodeRef::IsFormControlElement() { return S()->is_form_control_element(S()) != 0; }

QString TCefDomNodeRef::GetFormControlElementType() {
  return CefUserFreeStringToText(S()->get_form_control_element_type(S()));
}

bool TCefDomNodeRef::IsSame(const TRefPtr<ICefDomNode>& aThat) {
  return S()->is_same(S(), CefGetData<cef_domnode_t>(aThat)) != 0;
}

QString TCefDomNodeRef::GetName() { return CefUserFreeStringToText(S()->get_name(S())); }

QString TCefDomNodeRef::GetValue() { return CefUserFreeStringToText(S()->get_value(S())); }

bool TCefDomNodeRef::SetValue(const QString& aValue) {
  const cef_string_t value = TextToCefString(aValue);
  return S()->set_value(S(), &value) != 0;
}

QString TCefDomNodeRef::GetAsMarkup() { return CefUserFreeStringToText(S()->get_as_markup(S())); }

TRefPtr<ICefDomDocument> TCefDomNodeRef::GetDocument() {
  return TCefDomDocumentRef::UnWrap(S()->get_document(S()));
}

TRefPtr<ICefDomNode> TCefDomNodeRef::GetParent() { return UnWrap(S()->get_parent(S())); }

TRefPtr<ICefDomNode> TCefDomNodeRef::GetPreviousSibling() { return UnWrap(S()->get_previous_sibling(S())); }

TRefPtr<ICefDomNode> TCefDomNodeRef::GetNextSibling() { return UnWrap(S()->get_next_sibling(S())); }

bool TCefDomNodeRef::HasChildren() { return S()->has_children(S()) != 0; }

TRefPtr<ICefDomNode> TCefDomNodeRef::GetFirstChild() { return UnWrap(S()->get_first_child(S())); }

TRefPtr<ICefDomNode> TCefDomNodeRef::GetLastChild() { return UnWrap(S()->get_last_child(S())); }

QString TCefDomNodeRef::GetElementTagName() { return CefUserFreeStringToText(S()->get_element_tag_name(S())); }

bool TCefDomNodeRef::HasElementAttributes() { return S()->has_element_attributes(S()) != 0; }

bool TCefDomNodeRef::HasElementAttribute(const QString& aAttrName) {
  const cef_string_t name = TextToCefString(aAttrName);
  return S()->has_element_attribute(S(), &name) != 0;
}

QString TCefDomNodeRef::GetElementAttribute(const QString& aAttrName) {
  const cef_string_t name = TextToCefString(aAttrName);
  return CefUserFreeStringToText(S()->get_element_attribute(S(), &name));
}

void TCefDomNodeRef::GetElementAttributes(const TRefPtr<ICefStringMap>& aAttrMap) {
  if (aAttrMap) S()->get_element_attributes(S(), aAttrMap->GetHandle());
}

void TCefDomNodeRef::GetElementAttributes(QStringList* aAttrList, QChar aNameValueSeparator) {
  if (aAttrList == nullptr) return;
  CefGuarded("TCefDomNodeRef.GetElementAttributes", [&] {
    // Released however the reading ends.
    const TRefPtr<ICefStringMap> map = MakeCounted<TCefStringMapOwn>();
    GetElementAttributes(map);
    for (std::size_t i = 0; i < map->GetSize(); ++i) {
      const QString key = map->GetKey(i);
      const QString value = map->GetValue(i);
      if (!key.isEmpty() && !value.isEmpty())
        aAttrList->append(key + aNameValueSeparator + value);
      else if (!key.isEmpty() || !value.isEmpty())
        aAttrList->append(key + value);
    }
  });
}

bool TCefDomNodeRef::SetElementAttribute(const QString& aAttrName, const QString& aValue) {
  const cef_string_t name = TextToCefString(aAttrName);
  const cef_string_t value = TextToCefString(aValue);
  return S()->set_element_attribute(S(), &name, &value) != 0;
}

QString TCefDomNodeRef::GetElementInnerText() { return CefUserFreeStringToText(S()->get_element_inner_text(S())); }

TCefRect TCefDomNodeRef::GetElementBounds() { return S()->get_element_bounds(S()); }

TRefPtr<ICefDomNode> TCefDomNodeRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefDomNodeRef, ICefDomNode>(aData);
}
