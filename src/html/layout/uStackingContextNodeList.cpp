/*
 * Sorts the nodes of one stacking context into five painting lists and puts the child contexts in
 * z-index order. StackNode fills the lists one node at a time, the Import methods merge in the
 * lists of a context built separately, and SortStackingNodes must run after both, since neither
 * keeps the child contexts sorted.
 */
#include "html/layout/uStackingContextNodeList.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyleKeywords.h"
#include "html/layout/uNodeExt.h"

namespace {
// A list exists only once it has been given a node, so readers must take null as empty.
void AddTo(std::unique_ptr<TStackingContextNodeList::TNodeList>& aList, TNodeExt* aNode) {
  if (!aList) aList = std::make_unique<TStackingContextNodeList::TNodeList>();
  aList->Add(aNode);
}

void AddAll(std::unique_ptr<TStackingContextNodeList::TNodeList>& aTarget,
            const std::unique_ptr<TStackingContextNodeList::TNodeList>& aSource) {
  if (!aSource || aSource->Count() == 0) return;
  if (!aTarget) aTarget = std::make_unique<TStackingContextNodeList::TNodeList>();
  aTarget->AddItems(aSource.get());
}

bool IsPositioned(const TStyle& aStyle) {
  const quint8 position = aStyle.Computed.position;
  return position == kPositionRelative || position == kPositionAbsolute || position == kPositionFixed;
}
}  // namespace

double StackingZIndexKey(double aZIndex) {
  // With the tolerance of 0.015, 1.99 becomes 2 while 1.95 stays as it is.
  const double whole = std::round(aZIndex);
  return std::fabs(aZIndex - whole) <= kLayoutEpsilon ? whole : aZIndex;
}

void TStackingContextNodeList::InitializeLists() {
  BlockNodeList.reset();
  InLineNodeList.reset();
  FloatNodeList.reset();
  PositionedNodeList.reset();
  StackingContextNodeList.reset();
}

void TStackingContextNodeList::StackNode(TNodeExt* aNode) {
  const TStyle& style = *aNode->Style;
  // Position is tested first, so a relatively positioned float lands with the positioned boxes or
  // child contexts and not with the floats.
  if (IsPositioned(style)) {
    AddTo(style.Has(TStyle::IsStackingContext) ? StackingContextNodeList : PositionedNodeList, aNode);
  } else if (style.Computed.css_float == kFloatLeft || style.Computed.css_float == kFloatRight) {
    AddTo(FloatNodeList, aNode);
  } else if (style.FCo_IsBlockNode || style.Has(TStyle::IsTableElement)) {
    AddTo(BlockNodeList, aNode);
  } else {
    AddTo(InLineNodeList, aNode);
  }
}

void TStackingContextNodeList::SortStackingNodes() {
  if (!StackingContextNodeList || StackingContextNodeList->Count() < 2) return;
  TNodeList& list = *StackingContextNodeList;
  std::vector<TNodeExt*> nodes;
  nodes.reserve(static_cast<size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) nodes.push_back(list[i]);
  const auto zIndex = [](const TNodeExt* aNode) { return aNode->Style->Used.zindex.Value; };
  std::stable_sort(nodes.begin(), nodes.end(), [&zIndex](const TNodeExt* a, const TNodeExt* b) {
    const double keyA = StackingZIndexKey(zIndex(a));
    const double keyB = StackingZIndexKey(zIndex(b));
    // Values of 1.99 and 2.01 both have the key 2, so they tie here and fall to document order.
    if (keyA != keyB) return keyA < keyB;
    if (a->InternalID != b->InternalID) return a->InternalID < b->InternalID;
    return a->lineID < b->lineID;
  });
  for (int i = 0; i < list.Count(); ++i) list[i] = nodes[static_cast<size_t>(i)];
}

void TStackingContextNodeList::Import(const TStackingContextNodeList& aSource,
                                      std::unique_ptr<TNodeList>& aFlowTarget) {
  // aFlowTarget is one of this object's own lists. The order blocks, floats, inline content
  // follows CSS painting order within that single list; when it is the positioned list, the
  // source's positioned boxes must come after all three, which is why they are appended last.
  AddAll(StackingContextNodeList, aSource.StackingContextNodeList);
  AddAll(aFlowTarget, aSource.BlockNodeList);
  AddAll(aFlowTarget, aSource.FloatNodeList);
  AddAll(aFlowTarget, aSource.InLineNodeList);
  AddAll(PositionedNodeList, aSource.PositionedNodeList);
}

void TStackingContextNodeList::ImportFloatingNodes(const TStackingContextNodeList& aSource) {
  Import(aSource, FloatNodeList);
}

void TStackingContextNodeList::ImportPositionedNodes(const TStackingContextNodeList& aSource) {
  Import(aSource, PositionedNodeList);
}

void TStackingContextNodeList::ImportInLineNodes(const TStackingContextNodeList& aSource) {
  Import(aSource, InLineNodeList);
}
