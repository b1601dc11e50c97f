#pragma once
// A page's document for the render-process handlers' tests, built from markup
// written as XML (attributes without a value are written with an empty one):
// elements, their attributes, their order and the document's base address. The
// focused node, when a test sets one, is found by its "id".
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

#include "web/chromium/render/uRenderDom.h"

class TFixtureRenderDocument;

class TFixtureRenderNode final : public IRenderDomNode, public std::enable_shared_from_this<TFixtureRenderNode> {
 public:
  TFixtureRenderNode(QString aTag, std::weak_ptr<TFixtureRenderDocument> aDocument);

  bool IsElement() const override { return !FTag.isEmpty(); }
  QString TagName() const override { return FTag; }
  bool HasAttributes() const override { return !FAttributes.isEmpty(); }
  bool HasAttribute(const QString& aName) const override;
  QString Attribute(const QString& aName) const override;
  bool HasChildren() const override { return !FChildren.empty(); }
  TRenderNodePtr Parent() const override { return FParent.lock(); }
  TRenderNodePtr FirstChild() const override;
  TRenderNodePtr NextSibling() const override;
  bool IsSame(const IRenderDomNode& aThat) const override { return &aThat == this; }
  QRect Bounds() const override { return FBounds; }
  std::shared_ptr<IRenderDomDocument> Document() const override;

  void SetBounds(QRect aBounds) { FBounds = aBounds; }

 private:
  friend class TFixtureRenderDocument;
  QString FTag;  // empty for the document node
  QHash<QString, QString> FAttributes;  // names lower-cased
  std::weak_ptr<TFixtureRenderNode> FParent;
  std::vector<std::shared_ptr<TFixtureRenderNode>> FChildren;
  QRect FBounds;
  std::weak_ptr<TFixtureRenderDocument> FDocument;
};

class TFixtureRenderDocument final : public IRenderDomDocument,
                                     public std::enable_shared_from_this<TFixtureRenderDocument> {
 public:
  // Null when aMarkup is not well-formed. aWithDocument false: the nodes answer no
  // document, as a node cut off from its page does.
  [[nodiscard]] static std::shared_ptr<TFixtureRenderDocument> Parse(const QString& aMarkup, QString aBaseUrl,
                                                                     bool aWithDocument = true);

  TRenderNodePtr Head() const override;
  TRenderNodePtr FocusedNode() const override { return FFocused; }
  QString BaseUrl() const override { return FBaseUrl; }
  QString CompleteUrl(const QString& aPartialUrl) const override;

  // The element whose "id" is aId; null when none.
  [[nodiscard]] std::shared_ptr<TFixtureRenderNode> ById(const QString& aId) const;
  void Focus(const QString& aId) { FFocused = ById(aId); }

 private:
  friend class TFixtureRenderNode;
  QString FBaseUrl;
  bool FWithDocument = true;
  std::shared_ptr<TFixtureRenderNode> FRoot;
  TRenderNodePtr FFocused;
};
