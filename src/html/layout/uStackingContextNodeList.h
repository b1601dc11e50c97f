#pragma once
// The painting lists of one stacking context, kept by the element that starts it:
// its in-flow blocks, its inline content, its floats, its positioned boxes that
// start no context of their own, and its child contexts sorted by z-index.
// Painting walks them forwards, hit testing backwards. The lists reference nodes
// of the tree; they free none.
#include <memory>

#include "foundation/uFastList.h"

class TNodeExt;

class TStackingContextNodeList {
 public:
  using TNodeList = TFastList<TNodeExt>;

  TStackingContextNodeList() = default;
  TStackingContextNodeList(const TStackingContextNodeList&) = delete;
  TStackingContextNodeList& operator=(const TStackingContextNodeList&) = delete;

  // Frees the five lists; each is made again when its first node arrives.
  void InitializeLists();
  // Appends aNode to the list its style asks for: a child context or a positioned
  // box, a float, a block or table part, else inline content.
  void StackNode(TNodeExt* aNode);
  // Orders the child contexts for painting, stably: by z-index, a value within
  // 0.015 of a whole number counting as that number and any other as itself; then
  // by document order and line. Unlike a pairwise "within 0.015" test this key is
  // transitive, so the order is well defined whatever the values.
  void SortStackingNodes();
  // Merge the lists of a temporary context built for one element's subtree: its
  // child contexts join these, its positioned boxes this positioned list, and its
  // blocks, floats and inline content the float, positioned or inline list.
  void ImportFloatingNodes(const TStackingContextNodeList& aSource);
  void ImportPositionedNodes(const TStackingContextNodeList& aSource);
  void ImportInLineNodes(const TStackingContextNodeList& aSource);

  std::unique_ptr<TNodeList> BlockNodeList;
  std::unique_ptr<TNodeList> InLineNodeList;
  std::unique_ptr<TNodeList> FloatNodeList;
  std::unique_ptr<TNodeList> PositionedNodeList;
  std::unique_ptr<TNodeList> StackingContextNodeList;

 private:
  void Import(const TStackingContextNodeList& aSource, std::unique_ptr<TNodeList>& aFlowTarget);
};

// The z-index a stacking context sorts and paints by: a value within 0.015 of a
// whole number is that number.
double StackingZIndexKey(double aZIndex);
