/*
 * Walks a document tree in preorder without recursion, and filters that walk by tag name to
 * collect elements.
 */
#include "ElementSearch.h"

#include "html/layout/uElement.h"

TNode* NextInOrder(TNode* aNode, const TNode* aRoot) {
  if (aNode->firstChild() != nullptr) return aNode->firstChild();
  // Climbs until a node has a next sibling; stopping at aRoot keeps the walk inside its subtree.
  while (aNode != aRoot) {
    if (aNode->nextSibling() != nullptr) return aNode->nextSibling();
    aNode = aNode->parentNode();
  }
  return nullptr;
}

std::vector<TElement*> ElementsByTag(TNode& aRoot, const QString& aTag) {
  std::vector<TElement*> Found;
  for (TNode* Node = NextInOrder(&aRoot, &aRoot); Node != nullptr; Node = NextInOrder(Node, &aRoot))
    if (auto* Element = dynamic_cast<TElement*>(Node); Element != nullptr && Element->tagName() == aTag)
      Found.push_back(Element);
  return Found;
}
