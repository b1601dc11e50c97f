#pragma once
// A node of a frame's document in a render process.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFDomInterfaces.h"

class TCefDomNodeRef : public TCefBaseRefCountedRef, public virtual ICefDomNode {
 public:
  explicit TCefDomNodeRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  cef_dom_node_type_t GetType() override;
  bool IsText() override;
  bool IsElement() override;
  bool IsEditable() override;
  bool IsFormControlElement() override;
  QString GetFormControlElementType() override;
  bool IsSame(const TRefPtr<ICefDomNode>& aThat) override;
  QString GetName() override;
  QString GetValue() override;
  bool SetValue(const QString& aValue) override;
  QString GetAsMarkup() override;
  TRefPtr<ICefDomDocument> GetDocument() override;
  TRefPtr<ICefDomNode> GetParent() override;
  TRefPtr<ICefDomNode> GetPreviousSibling() override;
  TRefPtr<ICefDomNode> GetNextSibling() override;
  bool HasChildren() override;
  TRefPtr<ICefDomNode> GetFirstChild() override;
  TRefPtr<ICefDomNode> GetLastChild() override;
  QString GetElementTagName() override;
  bool HasElementAttributes() override;
  bool HasElementAttribute(const QString& aAttrName) override;
  QString GetElementAttribute(const QString& aAttrName) override;
  void GetElementAttributes(const TRefPtr<ICefStringMap>& aAttrMap) override;
  void GetElementAttributes(QStringList* aAttrList, QChar aNameValueSeparator) override;
  bool SetElementAttribute(const QString& aAttrName, const QString& aValue) override;
  QString GetElementInnerText() override;
  TCefRect GetElementBounds() override;

  [[nodiscard]] static TRefPtr<ICefDomNode> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_domnode_t* S() const { return Data<cef_domnode_t>(); }
};
