#include "web/chromium/render/uCefRenderDom.h"

namespace {

class TCefRenderDomNode final : public IRenderDomNode {
 public:
  explicit TCefRenderDomNode(TRefPtr<ICefDomNode> aNode) : FNode(std::move(aNode)) {}

  bool IsElement() const override { return FNode->IsElement(); }
  QString TagName() const override { return FNode->GetElementTagName(); }
  bool HasAttributes() const override { return FNode->HasElementAttributes(); }
  bool HasAttribute(const QString& aName) const override { return FNode->HasElementAttribute(aName); }
  QString Attribute(const QString& aName) const override { return FNode->GetElementAttribute(aName); }
  bool HasChildren() const override { return FNode->HasChildren(); }
  TRenderNodePtr Parent() const override { return WrapCefDomNode(FNode->GetParent()); }
  TRenderNodePtr FirstChild() const override { return WrapCefDomNode(FNode->GetFirstChild()); }
  TRenderNodePtr NextSibling() const override { return WrapCefDomNode(FNode->GetNextSibling()); }
  bool IsSame(const IRenderDomNode& aThat) const override {
    const auto* that = dynamic_cast<const TCefRenderDomNode*>(&aThat);
    return that != nullptr && FNode->IsSame(that->FNode);
  }
  QRect Bounds() const override {
    const TCefRect rect = FNode->GetElementBounds();
    return {rect.x, rect.y, rect.width, rect.height};
  }
  std::shared_ptr<IRenderDomDocument> Document() const override { return WrapCefDomDocument(FNode->GetDocument()); }

 private:
  const TRefPtr<ICefDomNode> FNode;
};

class TCefRenderDomDocument final : public IRenderDomDocument {
 public:
  explicit TCefRenderDomDocument(TRefPtr<ICefDomDocument> aDocument) : FDocument(std::move(aDocument)) {}

  TRenderNodePtr Head() const override { return WrapCefDomNode(FDocument->GetHead()); }
  TRenderNodePtr FocusedNode() const override { return WrapCefDomNode(FDocument->GetFocusedNode()); }
  QString BaseUrl() const override { return FDocument->GetBaseUrl(); }
  QString CompleteUrl(const QString& aPartialUrl) const override { return FDocument->GetCompleteUrl(aPartialUrl); }

 private:
  const TRefPtr<ICefDomDocument> FDocument;
};

}  // namespace

TRenderNodePtr WrapCefDomNode(const TRefPtr<ICefDomNode>& aNode) {
  if (!aNode) return nullptr;
  return std::make_shared<TCefRenderDomNode>(aNode);
}

std::shared_ptr<IRenderDomDocument> WrapCefDomDocument(const TRefPtr<ICefDomDocument>& aDocument) {
  if (!aDocument) return nullptr;
  return std::make_shared<TCefRenderDomDocument>(aDocument);
}
