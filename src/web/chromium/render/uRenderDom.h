#pragma once
// The page's document as the render-process handlers read it: a small node and
// document interface of our own, so that the login-form check and the link
// searches run the same on the runtime's DOM and on a test's fixture tree. Texts
// read empty and nodes null where the page has none. Used on one thread only
// (the render process's DOM thread); nothing is shared.
#include <QRect>
#include <QString>

#include <memory>

class IRenderDomDocument;

class IRenderDomNode {
 public:
  virtual ~IRenderDomNode() = default;
  [[nodiscard]] virtual bool IsElement() const = 0;
  // As the page writes it; callers compare without regard to case.
  [[nodiscard]] virtual QString TagName() const = 0;
  [[nodiscard]] virtual bool HasAttributes() const = 0;
  [[nodiscard]] virtual bool HasAttribute(const QString& aName) const = 0;
  [[nodiscard]] virtual QString Attribute(const QString& aName) const = 0;
  [[nodiscard]] virtual bool HasChildren() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IRenderDomNode> Parent() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IRenderDomNode> FirstChild() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IRenderDomNode> NextSibling() const = 0;
  // The same element of the page, whichever object stands for it.
  [[nodiscard]] virtual bool IsSame(const IRenderDomNode& aThat) const = 0;
  [[nodiscard]] virtual QRect Bounds() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IRenderDomDocument> Document() const = 0;
};

using TRenderNodePtr = std::shared_ptr<IRenderDomNode>;

class IRenderDomDocument {
 public:
  virtual ~IRenderDomDocument() = default;
  [[nodiscard]] virtual TRenderNodePtr Head() const = 0;
  [[nodiscard]] virtual TRenderNodePtr FocusedNode() const = 0;
  [[nodiscard]] virtual QString BaseUrl() const = 0;
  // aPartialUrl made complete against the document.
  [[nodiscard]] virtual QString CompleteUrl(const QString& aPartialUrl) const = 0;
};
