// Moving the nodes already on a line when the line's baseline goes down or a centred
// or right-aligned line gains a node. The walk goes in document order from the
// line's first node to the node that caused the move; each call is linear in what
// lies between, so a long centred line costs quadratically (kept: the positions
// depend on this order).
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uStyleValues.h"
#include "html/document/uDocument.h"

namespace {

bool InFlowOnLine(const TNodeExt& aNode, qint32 aLineID) {
  const TStyle& style = *aNode.Style;
  if (!aNode.IsHandledNode() || style.FSp_Ignore || aNode.lineID != aLineID) return false;
  const quint8 position = style.Computed.position;
  if (position != kPositionStatic && position != kPositionRelative) return false;
  const quint8 floating = style.Computed.css_float;
  if (floating == kFloatLeft || floating == kFloatRight) return false;
  return !aNode.HasStatus(TNodeExt::ANCHOREDTOP);
}

// Document order from aFirst, into children that are no coordinate-system origins,
// up to and including the node numbered aLastID.
template <class F>
void WalkLine(TNodeExt* aFirst, qint32 aLastID, const F& aVisit) {
  TNode* node = aFirst;
  while (node != nullptr) {
    auto* const layoutNode = NodeAs<TNodeExt>(node);
    if (layoutNode != nullptr) aVisit(*layoutNode);
    if (layoutNode != nullptr && layoutNode->InternalID == aLastID) return;
    const bool descend = layoutNode != nullptr && node->firstChild() != nullptr && node != aFirst &&
                         !layoutNode->Style->FCo_IsCoordSystemOrigin && layoutNode->HandledChildren() &&
                         !layoutNode->Style->FSp_Ignore;
    const bool descendFirst = node == aFirst && node->firstChild() != nullptr && layoutNode != nullptr &&
                              !layoutNode->Style->FCo_IsCoordSystemOrigin && layoutNode->HandledChildren();
    if (descend || descendFirst) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node->nextSibling() == nullptr) node = node->parentNode();
    if (node != nullptr) node = node->nextSibling();
  }
}

}  // namespace

void TDocument::UpdateLineID(TNodeExt* FirstNode, qint32 LastInternalID, float aBaselineDif, qint32 aLineID) {
  if (FirstNode == nullptr) return;
  WalkLine(FirstNode, LastInternalID, [&](TNodeExt& aNode) {
    if (!InFlowOnLine(aNode, aLineID)) return;
    aNode.baseline += aBaselineDif;
    if (aNode.Style->Used.vertical_align.ValueType != kVerticalAlignTop) aNode.top += aBaselineDif;
  });
}

void TDocument::UpdateLeftLineID(TNodeExt* FirstNode, qint32 LastInternalID, float aLeftDif, qint32 aLineID) {
  if (FirstNode == nullptr) return;
  WalkLine(FirstNode, LastInternalID, [&](TNodeExt& aNode) {
    if (InFlowOnLine(aNode, aLineID)) aNode.left -= aLeftDif;
  });
}
