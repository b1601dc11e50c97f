#include "html/dom/uNode.h"

#include <utility>

#include "html/document/uSubDocument.h"
#include "html/dom/uAttr.h"
#include "html/dom/uHtmlText.h"
#include "html/dom/uStageGuard.h"
#include "html/dom/uStatisticsRecord.h"

namespace {
// Every sub-document of a window hangs below the one before; this bound only keeps a
// broken chain from looping.
constexpr int kMaxDocumentNesting = 10000;
}  // namespace

TNode::TNode(TNode* aOwnerDocument, const QString& aQualifiedName)
    : FNodeName(aQualifiedName), FOwnerDocument(aOwnerDocument) {}

TNode::~TNode() { DestroyChildNodes(); }

TNode* TNode::RootDocument() const {
  TNode* document = FOwnerDocument;
  for (int level = 0; level < kMaxDocumentNesting; ++level) {
    const auto* subDocument = dynamic_cast<const TSubDocument*>(document);
    if (subDocument == nullptr) return document;
    document = subDocument->ParentDocument();
  }
  return nullptr;
}

TNode* TNode::appendChild(std::unique_ptr<TNode> newChild) {
  TNode* const node = newChild.release();
  node->FParentNode = this;
  node->FPreviousSibling = FLastChild;
  node->FNextSibling = nullptr;
  if (FLastChild != nullptr) {
    FLastChild->FNextSibling = node;
  } else {
    FFirstChild = node;
  }
  FLastChild = node;
  return node;
}

TNode* TNode::insertBefore(std::unique_ptr<TNode> newChild, TNode* refChild) {
  if (refChild == nullptr) return appendChild(std::move(newChild));
  Q_ASSERT(refChild->FParentNode == this);
  TNode* const node = newChild.release();
  node->FParentNode = this;
  node->FNextSibling = refChild;
  node->FPreviousSibling = refChild->FPreviousSibling;
  if (refChild->FPreviousSibling != nullptr) {
    refChild->FPreviousSibling->FNextSibling = node;
  } else {
    FFirstChild = node;
  }
  refChild->FPreviousSibling = node;
  return node;
}

std::unique_ptr<TNode> TNode::removeChild(TNode* oldChild) {
  Q_ASSERT(oldChild != nullptr && oldChild->FParentNode == this);
  if (oldChild->FPreviousSibling != nullptr) {
    oldChild->FPreviousSibling->FNextSibling = oldChild->FNextSibling;
  } else {
    FFirstChild = oldChild->FNextSibling;
  }
  if (oldChild->FNextSibling != nullptr) {
    oldChild->FNextSibling->FPreviousSibling = oldChild->FPreviousSibling;
  } else {
    FLastChild = oldChild->FPreviousSibling;
  }
  oldChild->FParentNode = nullptr;
  oldChild->FPreviousSibling = nullptr;
  oldChild->FNextSibling = nullptr;
  return std::unique_ptr<TNode>(oldChild);
}

std::unique_ptr<TNode> TNode::replaceChild(std::unique_ptr<TNode> newChild, TNode* oldChild) {
  Q_ASSERT(oldChild != nullptr && oldChild->FParentNode == this);
  TNode* const node = newChild.release();
  node->FParentNode = this;
  node->FPreviousSibling = oldChild->FPreviousSibling;
  node->FNextSibling = oldChild->FNextSibling;
  if (node->FPreviousSibling != nullptr) {
    node->FPreviousSibling->FNextSibling = node;
  } else {
    FFirstChild = node;
  }
  if (node->FNextSibling != nullptr) {
    node->FNextSibling->FPreviousSibling = node;
  } else {
    FLastChild = node;
  }
  oldChild->FParentNode = nullptr;
  oldChild->FPreviousSibling = nullptr;
  oldChild->FNextSibling = nullptr;
  return std::unique_ptr<TNode>(oldChild);
}

void TNode::MoveChildren(TNode* NewFather) {
  while (FFirstChild != nullptr) NewFather->appendChild(removeChild(FFirstChild));
}

void TNode::DestroyChildNodes() {
  TNode* pending = std::exchange(FFirstChild, nullptr);
  FLastChild = nullptr;
  while (pending != nullptr) {
    TNode* const node = pending;
    if (node->FFirstChild != nullptr) {
      // The children take the node's place in the queue, so freeing the node frees
      // nothing below it and no free recurses, however deep the tree.
      node->FLastChild->FNextSibling = node->FNextSibling;
      pending = node->FFirstChild;
      node->FFirstChild = nullptr;
      node->FLastChild = nullptr;
    } else {
      pending = node->FNextSibling;
    }
    node->FParentNode = nullptr;
    node->FPreviousSibling = nullptr;
    node->FNextSibling = nullptr;
    std::unique_ptr<TNode> freed(node);
  }
}

bool TNode::getAttributeByTagNumber(qint32 TagNmbr, const QString& defaultValue, QString& ResultValue) const {
  const TAttr* const attribute = FAttributes ? FAttributes->getByTagNumber(TagNmbr) : nullptr;
  if (attribute == nullptr) {
    ResultValue = defaultValue;
    return false;
  }
  ResultValue = attribute->value();
  return true;
}

QString TNode::getAttribute(QStringView attribName, const QString& defaultValue) const {
  const TAttr* const attribute = FAttributes ? FAttributes->getNamedItem(attribName) : nullptr;
  return attribute != nullptr ? attribute->value() : defaultValue;
}

bool TNode::AttributeExists(QStringView attribName) const {
  return FAttributes && FAttributes->getNamedItem(attribName) != nullptr;
}

bool TNode::AttributeExistsByTagNumber(qint32 TagNmbr) const {
  return FAttributes && FAttributes->getByTagNumber(TagNmbr) != nullptr;
}

bool TNode::hasAttributes() const { return FAttributes && FAttributes->hasNodes(); }

bool TNode::GetInsideBrowserTab() const {
  return FOwnerDocument != nullptr && FOwnerDocument->nodeType() == DOCUMENT_NODE &&
         FOwnerDocument->GetInsideBrowserTab();
}

QString TNode::DOMInspectorString() const { return nodeName() + QStringLiteral(" : ") + QuotedStr(FNodeValue); }

void TNode::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  NamesSL << QStringLiteral("NodeName");
  PropertiesSL << QuotedStr(FNodeName);
  NamesSL << QStringLiteral("NodeValue");
  PropertiesSL << QuotedStr(FNodeValue);
}

void TNode::ResetConfig_SelectRulesReRun() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->ResetConfig_SelectRulesReRunSubtree();
}

void TNode::SelectRules(TNodeExt*& TempPrevInlinePosNode) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling)
    RunStageStep("rule selection", [&] { node->SelectRulesSubtree(TempPrevInlinePosNode); });
}

void TNode::CalculateAllStyles() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling)
    RunStageStep("style", [&] { node->CalculateAllStylesSubtree(); });
}

void TNode::CalculateBackgroundPosition() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling)
    RunStageStep("background position", [&] { node->CalculateBackgroundPositionSubtree(); });
}

void TNode::ConvertToRTF(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling)
    RunStageStep("RTF", [&] { node->ConvertToRTFSubtree(aRTFConversionInfo, aFontDim); });
}

void TNode::GetRTFFontColorInfo(TRTFConversionInfo& aRTFConversionInfo) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling)
    RunStageStep("RTF tables", [&] { node->GetRTFFontColorInfoSubtree(aRTFConversionInfo); });
}

void TNode::SetDefaultValues2ndPass(bool ResetValues) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling)
    node->SetDefaultValues2ndPassSubtree(ResetValues);
}

void TNode::SetDefaultValuesFormResize(bool ResetValues) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) {
    node->SetDefaultValuesFormResizeSubtree(ResetValues);
  }
}

void TNode::ResetConfig_EstimatedMinWidthReRun() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) {
    node->ResetConfig_EstimatedMinWidthReRunSubtree();
  }
}

void TNode::FillStatisticsInfo(TStatisticsRecord& TempStatistics) {
  TNode* const stop = FParentNode;
  TNode* node = this;
  while (node != nullptr) {
    node->FillStatisticsSingleNode(TempStatistics);
    if (node->FFirstChild != nullptr) {
      node = node->FFirstChild;
      continue;
    }
    while (node->FNextSibling == nullptr) {
      node = node->FParentNode;
      if (node == stop) return;
    }
    node = node->FNextSibling;
  }
}

void TNode::FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) { ++TempStatistics.NumberOfNodes; }

// The attribute map.

TNamedNodeMap::~TNamedNodeMap() {
  TAttr* node = FFirstNode;
  FFirstNode = nullptr;
  FLastNode = nullptr;
  while (node != nullptr) {
    TAttr* const next = nextNode(node);
    std::unique_ptr<TAttr> freed(node);
    node = next;
  }
}

TAttr* TNamedNodeMap::nextNode(const TAttr* aNode) { return static_cast<TAttr*>(aNode->FNextSibling); }

TAttr* TNamedNodeMap::getNamedItem(QStringView name) const {
  for (TAttr* node = FFirstNode; node != nullptr; node = nextNode(node)) {
    if (node->nodeName() == name) return node;
  }
  return nullptr;
}

TAttr* TNamedNodeMap::getByTagNumber(qint32 TagNmbr) const {
  for (TAttr* node = FFirstNode; node != nullptr; node = nextNode(node)) {
    if (node->TagNumber() == TagNmbr) return node;
  }
  return nullptr;
}

void TNamedNodeMap::setNamedItem(std::unique_ptr<TAttr> arg) {
  const qint32 number = arg->TagNumber();
  TAttr* existing = number == 0 || number == 255 ? getNamedItem(arg->nodeName()) : getByTagNumber(number);
  if (existing != nullptr) removeNode(existing);
  addNode(std::move(arg));
}

void TNamedNodeMap::removeNamedItem(QStringView name) {
  TAttr* node = getNamedItem(name);
  if (node != nullptr) removeNode(node);
}

void TNamedNodeMap::addNode(std::unique_ptr<TAttr> TempNode) {
  TAttr* const node = TempNode.release();
  node->FParentNode = FOwnerNode;
  node->FPreviousSibling = FLastNode;
  node->FNextSibling = nullptr;
  if (FLastNode != nullptr) {
    FLastNode->FNextSibling = node;
  } else {
    FFirstNode = node;
  }
  FLastNode = node;
}

void TNamedNodeMap::removeNode(TAttr*& TempNode) {
  TAttr* const node = std::exchange(TempNode, nullptr);
  auto* const previous = static_cast<TAttr*>(node->FPreviousSibling);
  TAttr* const next = nextNode(node);
  if (previous != nullptr) {
    previous->FNextSibling = next;
  } else {
    FFirstNode = next;
  }
  if (next != nullptr) {
    next->FPreviousSibling = previous;
  } else {
    FLastNode = previous;
  }
  node->FParentNode = nullptr;
  node->FPreviousSibling = nullptr;
  node->FNextSibling = nullptr;
  if (FOwnerNode != nullptr) FOwnerNode->AttributeNodeRemoved(node);
  std::unique_ptr<TAttr> freed(node);
}

int TNamedNodeMap::length() const {
  int count = 0;
  for (const TAttr* node = FFirstNode; node != nullptr; node = nextNode(node)) ++count;
  return count;
}
