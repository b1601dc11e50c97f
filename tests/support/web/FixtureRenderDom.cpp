/*
 * Parse turns markup into a tree of nodes under an unnamed root, and the lookups search that tree
 * from the root. Ownership runs downwards only: the document holds the root and each node its
 * children, while links to the parent and the document are weak, so there are no cycles. A test
 * must therefore keep the document alive while it walks the nodes.
 */
#include "support/web/FixtureRenderDom.h"

#include <QUrl>
#include <QXmlStreamReader>

#include <functional>

TFixtureRenderNode::TFixtureRenderNode(QString aTag, std::weak_ptr<TFixtureRenderDocument> aDocument)
    : FTag(std::move(aTag)), FDocument(std::move(aDocument)) {}

// Parse stores names in lower case, so lowering the query makes the lookup ignore case.
bool TFixtureRenderNode::HasAttribute(const QString& aName) const { return FAttributes.contains(aName.toLower()); }

QString TFixtureRenderNode::Attribute(const QString& aName) const { return FAttributes.value(aName.toLower()); }

TRenderNodePtr TFixtureRenderNode::FirstChild() const {
  return FChildren.empty() ? nullptr : FChildren.front();
}

// Finds this node by scanning the parent's children. Among a, b, c, node b matches at index 1 and
// gives c; the scan stops before c, which therefore has no sibling. The root, without a parent,
// gives null.
TRenderNodePtr TFixtureRenderNode::NextSibling() const {
  const std::shared_ptr<TFixtureRenderNode> parent = FParent.lock();
  if (!parent) return nullptr;
  for (std::size_t i = 0; i + 1 < parent->FChildren.size(); ++i)
    if (parent->FChildren[i].get() == this) return parent->FChildren[i + 1];
  return nullptr;
}

std::shared_ptr<IRenderDomDocument> TFixtureRenderNode::Document() const {
  const std::shared_ptr<TFixtureRenderDocument> document = FDocument.lock();
  if (!document || !document->FWithDocument) return nullptr;
  return document;
}

std::shared_ptr<TFixtureRenderDocument> TFixtureRenderDocument::Parse(const QString& aMarkup, QString aBaseUrl,
                                                                      bool aWithDocument) {
  auto document = std::make_shared<TFixtureRenderDocument>();
  document->FBaseUrl = std::move(aBaseUrl);
  document->FWithDocument = aWithDocument;
  document->FRoot = std::make_shared<TFixtureRenderNode>(QString(), document);
  std::shared_ptr<TFixtureRenderNode> current = document->FRoot;
  QXmlStreamReader reader(aMarkup);
  // current is the open element: a start tag adds a child and descends, an end tag climbs back.
  // Text and comments are skipped, so siblings are elements only.
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      auto node = std::make_shared<TFixtureRenderNode>(reader.name().toString(), document);
      for (const QXmlStreamAttribute& attribute : reader.attributes())
        node->FAttributes.insert(attribute.name().toString().toLower(), attribute.value().toString());
      node->FParent = current;
      current->FChildren.push_back(node);
      current = node;
    } else if (token == QXmlStreamReader::EndElement) {
      current = current->FParent.lock();
    }
  }
  // An error also ends the loop, so the partly built tree is discarded here.
  if (reader.hasError()) return nullptr;
  return document;
}

namespace {

// Depth first, a node before its children: the first match in document order wins, and the root is
// tested too.
std::shared_ptr<TFixtureRenderNode> Find(const std::shared_ptr<TFixtureRenderNode>& aNode,
                                         const std::function<bool(const TFixtureRenderNode&)>& aTest) {
  if (aTest(*aNode)) return aNode;
  for (TRenderNodePtr child = aNode->FirstChild(); child; child = child->NextSibling())
    if (auto found = Find(std::static_pointer_cast<TFixtureRenderNode>(child), aTest)) return found;
  return nullptr;
}

}  // namespace

TRenderNodePtr TFixtureRenderDocument::Head() const {
  return Find(FRoot, [](const TFixtureRenderNode& aNode) {
    return aNode.TagName().compare(QLatin1StringView("head"), Qt::CaseInsensitive) == 0;
  });
}

// Resolves against the base: with base path /a/b.html, c.png becomes /a/c.png, while an address
// with its own scheme keeps its host and path.
QString TFixtureRenderDocument::CompleteUrl(const QString& aPartialUrl) const {
  return QUrl(FBaseUrl).resolved(QUrl(aPartialUrl)).toString();
}

std::shared_ptr<TFixtureRenderNode> TFixtureRenderDocument::ById(const QString& aId) const {
  return Find(FRoot, [&](const TFixtureRenderNode& aNode) { return aNode.Attribute(QStringLiteral("id")) == aId; });
}
