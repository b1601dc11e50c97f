#pragma once
// The elements of a document tree in document order, for tests that look for
// what a page holds.
#include <QString>
#include <vector>

class TElement;
class TNode;

// The node after aNode in document order within aRoot's subtree; nullptr at its end.
TNode* NextInOrder(TNode* aNode, const TNode* aRoot);
// Every element below aRoot (aRoot excluded) with that tag name, in document order.
std::vector<TElement*> ElementsByTag(TNode& aRoot, const QString& aTag);
