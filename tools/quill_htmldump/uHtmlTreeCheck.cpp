/*
 * Tests the tree of a parsed document and returns a description of the first fault, or an empty
 * string. The links of the whole tree and of the DOCTYPE chain are compared first, and the tests
 * for required elements come after, since they follow those same parent and sibling links. The
 * order therefore matters: a fault in the links ends the check before anything is concluded from
 * them.
 */
#include "uHtmlTreeCheck.h"

#include "html/dom/uAttr.h"
#include "html/dom/uDocumentProcessor.h"

namespace {
// A node counts as inside itself, and a null node is inside nothing.
bool IsInside(const TNode* aNode, const TNode* aAncestor) {
  for (const TNode* node = aNode; node != nullptr; node = node->parentNode()) {
    if (node == aAncestor) return true;
  }
  return false;
}

QString Describe(const TNode& aNode) {
  return aNode.nodeName() + QStringLiteral(" (type %1)").arg(aNode.nodeType());
}

// The links of aNode's children and of its attribute map.
QString CheckLinks(const TNode& aNode) {
  // Either both ends are null or neither is; one alone means the list was only half updated.
  if ((aNode.firstChild() == nullptr) != (aNode.lastChild() == nullptr))
    return QStringLiteral("first and last child disagree under ") + Describe(aNode);
  // Trails the walk by one node. It is null at the first child, which must therefore have no
  // previous link, and after the loop it is the node that lastChild has to name. For an empty list
  // both are null.
  const TNode* previous = nullptr;
  for (const TNode* child = aNode.firstChild(); child != nullptr; child = child->nextSibling()) {
    if (child->parentNode() != &aNode) return QStringLiteral("wrong parent link of ") + Describe(*child);
    if (child->previousSibling() != previous) return QStringLiteral("wrong previous link of ") + Describe(*child);
    // Attributes belong in the element's map, which is walked separately below.
    if (child->IsAttribute()) return QStringLiteral("attribute node in a child list: ") + Describe(*child);
    previous = child;
  }
  if (aNode.lastChild() != previous) return QStringLiteral("wrong last child of ") + Describe(aNode);
  if (const TNamedNodeMap* const map = aNode.attributes()) {
    const TAttr* previousAttribute = nullptr;
    for (const TAttr* attribute = map->firstNode(); attribute != nullptr;
         attribute = TNamedNodeMap::nextNode(attribute)) {
      // The same trailing comparison as for children; an attribute's parent is the element that
      // holds the map.
      if (attribute->parentNode() != &aNode || attribute->previousSibling() != previousAttribute)
        return QStringLiteral("broken attribute map of ") + Describe(aNode);
      previousAttribute = attribute;
    }
    if (map->lastNode() != previousAttribute) return QStringLiteral("wrong last attribute of ") + Describe(aNode);
    const auto* const element = dynamic_cast<const TElement*>(&aNode);
    // The element keeps a separate pointer to its id attribute, which must not name an attribute
    // of another element or one already detached.
    if (element != nullptr && element->IDAttribNode() != nullptr && element->IDAttribNode()->parentNode() != &aNode)
      return QStringLiteral("id attribute outside its element's map: ") + Describe(aNode);
  }
  return {};
}

// Every node below aRoot, without recursion.
QString CheckSubtree(const TNode& aRoot) {
  const TNode* node = &aRoot;
  while (node != nullptr) {
    // Links are compared before the walk descends, so the climb back up uses parent links that
    // have already been found right.
    const QString fault = CheckLinks(*node);
    if (!fault.isEmpty()) return fault;
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != &aRoot && node->nextSibling() == nullptr) node = node->parentNode();
    // The siblings of aRoot are left out. CheckDocumentTree steps along the DOCTYPE chain itself
    // for that reason.
    node = node == &aRoot ? nullptr : node->nextSibling();
  }
  return {};
}

// An entity reference stands for characters of the text, so it counts as text too.
bool IsText(const TNode* aNode) {
  return aNode->nodeType() == TEXT_NODE || aNode->nodeType() == ENTITY_REFERENCE_NODE;
}
}  // namespace

QString CheckDocumentTree(const TDocumentProcessor& aDocument) {
  QString fault = CheckSubtree(aDocument);
  if (!fault.isEmpty()) return fault;
  for (const TNode* doctype = aDocument.doctype(); doctype != nullptr; doctype = doctype->nextSibling()) {
    if (doctype->nodeType() != DOCUMENT_TYPE_NODE) return QStringLiteral("a node in the DOCTYPE chain: ") + Describe(*doctype);
    fault = CheckSubtree(*doctype);
    if (!fault.isEmpty()) return fault;
  }

  const TElement* const html = aDocument.HTMLNode();
  if (html == nullptr || !html->Is_HTML_TAG() || html->parentNode() != &aDocument)
    return QStringLiteral("no HTML element at the document level");
  const TElement* const head = aDocument.HEADNode();
  if (head == nullptr || !head->Is_HEAD_TAG() || head->parentNode() != html)
    return QStringLiteral("no HEAD element in the HTML element");
  const TElement* const body = aDocument.BODYNode();
  const TElement* const frameset = aDocument.FRAMESETNode();
  // The two null tests are equal both when neither element exists and when both do, so one
  // comparison refuses either case. After it, main cannot be null.
  if ((body == nullptr) == (frameset == nullptr)) return QStringLiteral("not exactly one of BODY and FRAMESET");
  const TElement* const main = body != nullptr ? body : frameset;
  if (main->parentNode() != html || !(body != nullptr ? main->Is_BODY_TAG() : main->Is_FRAMESET_TAG()))
    return QStringLiteral("BODY or FRAMESET outside the HTML element");
  // These elements are optional, so null passes. Their place in the tree is not tested, just that
  // they are in it.
  for (const TElement* element : {aDocument.BASENode(), aDocument.TITLENode(), aDocument.NOFRAMESNode()}) {
    if (element != nullptr && !IsInside(element, &aDocument))
      return QStringLiteral("an element pointer names a node outside the tree");
  }
  // A frameset document skips this test. Direct children alone are looked at, so the text of a
  // TITLE, one level below HEAD, is no fault.
  if (body != nullptr) {
    for (const TNode* container : {static_cast<const TNode*>(&aDocument), static_cast<const TNode*>(html), static_cast<const TNode*>(head)}) {
      for (const TNode* child = container->firstChild(); child != nullptr; child = child->nextSibling()) {
        if (IsText(child)) return QStringLiteral("text left outside BODY under ") + Describe(*container);
      }
    }
  }
  return {};
}
