// An element's place in the stacking lists, and the hit test that walks them from
// the top layer down.
#include "html/css/uLayoutNumbers.h"
#include "html/layout/uElement.h"
#include "html/layout/uStackingContextNodeList.h"

namespace {
bool IsPositioned(const TStyle& aStyle) {
  const quint8 position = aStyle.Computed.position;
  return position == kPositionRelative || position == kPositionAbsolute || position == kPositionFixed;
}

double ZIndexOf(const TNodeExt& aNode) { return StackingZIndexKey(aNode.Style->Used.zindex.Value); }

TNodeExt* SearchListBackwards(const TStackingContextNodeList::TNodeList* aList, const TPoint& aPoint) {
  if (aList == nullptr) return nullptr;
  for (int i = aList->Count() - 1; i >= 0; --i)
    if ((*aList)[i]->PointInsideNode(aPoint)) return (*aList)[i];
  return nullptr;
}

// The child contexts above (aAbove) or below zero, from the last.
TNodeExt* SearchContexts(const TStackingContextNodeList& aLists, const TPoint& aPoint, bool aAbove) {
  if (!aLists.StackingContextNodeList) return nullptr;
  const TStackingContextNodeList::TNodeList& contexts = *aLists.StackingContextNodeList;
  for (int i = contexts.Count() - 1; i >= 0; --i) {
    auto* const context = NodeAs<TElement>(contexts[i]);
    if (context == nullptr || !context->StackingContextList) continue;
    const double z = ZIndexOf(*context);
    if (aAbove ? !(z > kLayoutEpsilon) : !(z < -kLayoutEpsilon)) continue;
    if (TNodeExt* const hit = context->SearchNodeInViewPort(aPoint)) return hit;
  }
  return nullptr;
}
}  // namespace

void TElement::StackAllNodesStep(TStackingContextNodeList& aStackingContext) {
  if (!IsHandledNode() || Style->FSp_Ignore) return;
  aStackingContext.StackNode(this);
  auto* const child = HandledChildren() ? NodeAs<TNodeExt>(firstChild()) : nullptr;
  if (Style->Has(TStyle::IsStackingContext)) {
    StackingContextList = std::make_unique<TStackingContextNodeList>();
    if (child != nullptr) child->StackAllNodes(*StackingContextList);
    StackingContextList->SortStackingNodes();
    return;
  }
  if (child == nullptr) return;
  const bool floating = Style->Computed.css_float == kFloatLeft || Style->Computed.css_float == kFloatRight;
  if (IsPositioned(*Style) || floating || Style->FCo_IsInLineBlock) {
    // A layer of its own inside the enclosing context: collected apart, then
    // merged as one positioned, float or inline-block layer.
    TStackingContextNodeList layer;
    child->StackAllNodes(layer);
    if (IsPositioned(*Style))
      aStackingContext.ImportPositionedNodes(layer);
    else if (floating)
      aStackingContext.ImportFloatingNodes(layer);
    else
      aStackingContext.ImportInLineNodes(layer);
    StackingContextList.reset();
    return;
  }
  child->StackAllNodes(aStackingContext);
}

TNodeExt* TElement::SearchNodeInViewPort(const TPoint& aViewportPt) {
  if (!StackingContextList) return nullptr;
  const TStackingContextNodeList& lists = *StackingContextList;
  if (TNodeExt* const hit = SearchContexts(lists, aViewportPt, true)) return hit;
  for (const auto* list : {lists.PositionedNodeList.get(), lists.InLineNodeList.get(), lists.FloatNodeList.get(),
                           lists.BlockNodeList.get()})
    if (TNodeExt* const hit = SearchListBackwards(list, aViewportPt)) return hit;
  if (PointInsideNode(aViewportPt)) return this;
  return SearchContexts(lists, aViewportPt, false);
}
