#pragma once
// A frame's document as the runtime lets a render process walk it: the document,
// its nodes and the visitor the runtime calls with the document.
#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "platform/runtimes/chromium/capi/cef_dom.h"

class ICefDomDocument;
class ICefStringMap;

// Texts read empty and nodes null where the runtime gives none.
class ICefDomNode : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual cef_dom_node_type_t GetType() = 0;
  [[nodiscard]] virtual bool IsText() = 0;
  [[nodiscard]] virtual bool IsElement() = 0;
  [[nodiscard]] virtual bool IsEditable() = 0;
  [[nodiscard]] virtual bool IsFormControlElement() = 0;
  [[nodiscard]] virtual QString GetFormControlElementType() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefDomNode>& aThat) = 0;
  [[nodiscard]] virtual QString GetName() = 0;
  [[nodiscard]] virtual QString GetValue() = 0;
  [[nodiscard]] virtual bool SetValue(const QString& aValue) = 0;
  [[nodiscard]] virtual QString GetAsMarkup() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDomDocument> GetDocument() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDomNode> GetParent() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDomNode> GetPreviousSibling() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDomNode> GetNextSibling() = 0;
  [[nodiscard]] virtual bool HasChildren() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDomNode> GetFirstChild() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDomNode> GetLastChild() = 0;
  [[nodiscard]] virtual QString GetElementTagName() = 0;
  [[nodiscard]] virtual bool HasElementAttributes() = 0;
  [[nodiscard]] virtual bool HasElementAttribute(const QString& aAttrName) = 0;
  [[nodiscard]] virtual QString GetElementAttribute(const QString& aAttrName) = 0;
  // The runtime fills aAttrMap, which must be set.
  virtual void GetElementAttributes(const TRefPtr<ICefStringMap>& aAttrMap) = 0;
  // Appends one line per attribute to aAttrList: the name, aNameValueSeparator and
  // the value, or only the part that is not empty. Nothing at all for a null list.
  virtual void GetElementAttributes(QStringList* aAttrList, QChar aNameValueSeparator) = 0;
  [[nodiscard]] virtual bool SetElementAttribute(const QString& aAttrName, const QString& aValue) = 0;
  [[nodiscard]] virtual QString GetElementInnerText() = 0;
  [[nodiscard]] virtual TCefRect GetElementBounds() = 0;

 protected:
  ~ICefDomNode() = default;
};

class ICefDomDocument : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual cef_dom_document_type_t GetType() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDomNode> GetDocument() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDomNode> GetBody() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDomNode> GetHead() = 0;
  [[nodiscard]] virtual QString GetTitle() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDomNode> GetElementById(const QString& aId) = 0;
  [[nodiscard]] virtual TRefPtr<ICefDomNode> GetFocusedNode() = 0;
  [[nodiscard]] virtual bool HasSelection() = 0;
  [[nodiscard]] virtual std::int32_t GetSelectionStartOffset() = 0;
  [[nodiscard]] virtual std::int32_t GetSelectionEndOffset() = 0;
  [[nodiscard]] virtual QString GetSelectionAsMarkup() = 0;
  [[nodiscard]] virtual QString GetSelectionAsText() = 0;
  [[nodiscard]] virtual QString GetBaseUrl() = 0;
  [[nodiscard]] virtual QString GetCompleteUrl(const QString& aPartialUrl) = 0;

 protected:
  ~ICefDomDocument() = default;
};

// Called by the runtime with a frame's document (null when it has none).
class ICefDomVisitor : public virtual ICefBaseRefCounted {
 public:
  virtual void Visit(const TRefPtr<ICefDomDocument>& aDocument) = 0;

 protected:
  ~ICefDomVisitor() = default;
};
