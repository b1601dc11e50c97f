// Sorting the rendered nodes into the lists of their stacking contexts.
#include "html/layout/uNodeExt.h"
#include "html/layout/uStackingContextNodeList.h"

// Offers this node, its following siblings and their handled descendants to one stacking context
// list, each parent before its children.
void TNodeExt::StackAllNodes(TStackingContextNodeList& aStackingContext) {
  for (TNode* node = this; node != nullptr; node = node->nextSibling())
    if (auto* const layoutNode = NodeAs<TNodeExt>(node)) layoutNode->StackAllNodesStep(aStackingContext);
}

void TNodeExt::StackAllNodesStep(TStackingContextNodeList& aStackingContext) {
  // Leaving here skips the node's whole subtree too, since only this step enters the children.
  if (!IsHandledNode() || Style->FSp_Ignore) return;
  aStackingContext.StackNode(this);
  if (HandledChildren())
    if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->StackAllNodes(aStackingContext);
}
