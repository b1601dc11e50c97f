// Placing a block: its top below the previous block, float or cleared float and
// the content edge of its parent, with the vertical margins that meet there
// collapsed; then its left by the parent's alignment, auto margins and direction.
// top and left are the corner of the margin box.
#include <algorithm>

#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"

namespace {

// The result can be null, and callers test for that: an ancestor or a previous node need not be an
// element.
const TElement* AsElement(const TNode* aNode) { return NodeAs<const TElement>(aNode); }

bool CollapsesThrough(const TNodeExt& aNode) { return aNode.Style->Has(TStyle::COLLAPSETHROUGH); }

// The previous box counts only when it lies in flow before the box.
bool AtLeast(float aValue, float aCurrent) {
  // An unset current value loses to any candidate, and a tie goes to the candidate. Of two
  // neighbours that give the same top, the one tried later is therefore kept.
  return IsUnsetLength(aCurrent) || aValue > aCurrent || LayoutEqual(aValue, aCurrent);
}
// Unlike AtLeast, a tie keeps the current value: the parent's edge displaces a neighbour only when
// it gives a lower position on the page.
bool Exceeds(float aValue, float aCurrent) { return IsUnsetLength(aCurrent) || LayoutExceeds(aValue, aCurrent); }

void FoldPositive(float& aPos, float aValue) {
  if (LayoutExceeds(aValue, aPos)) aPos = aValue;
}
// The most negative margin wins: -5 and -8 fold to -8. Positive and negative parts are kept apart
// until the end and then added, so 20 and -8 give 12.
void FoldNegative(float& aNeg, float aValue) {
  if (LayoutExceeds(aNeg, aValue)) aNeg = aValue;
}

// The positive and negative parts of the margins an empty block lets meet.
void ThroughMargins(const TElement& aElement, float& aPos, float& aNeg) {
  // The top and bottom margins of an empty block touch, so both sides feed one pair: positive
  // parts of 10 above and 25 below give 25, not 35.
  aPos = std::max(aElement.MaxPosTop(), aElement.MaxPosBottom());
  aNeg = std::min(aElement.MinNegTop(), aElement.MinNegBottom());
}

// The margin-top values of the blocks between the box and the block numbered
// aMinID that collapse with the box's top.
void CollectAncestorTopMargins(const TElement& aBox, qint32 aMinID, float& aPos, float& aNeg) {
  aPos = 0.0f;
  aNeg = 0.0f;
  // The walk goes outwards from the box through its parent blocks. An ancestor numbered aMinID or
  // lower ends it, because its top margin does not lie between that node and the box.
  for (const TNodeExt* node = &aBox; node != nullptr && node->InternalID > aMinID; node = node->FParentBlockNode) {
    if (node == aBox.FRootNode || node->nodeType() == DOCUMENT_NODE) return;
    // An ancestor without TopCollapses separates the margins inside it from its own, so neither it
    // nor a block further out contributes. The box itself is not asked, since its own margin-top
    // counts in either case.
    if (node != &aBox && !node->Style->Has(TStyle::TopCollapses)) return;
    const TElement* const element = AsElement(node);
    // A float adds no margin of its own, but the walk goes on to the blocks around it.
    if (element == nullptr || IsFloating(*node->Style)) continue;
    const float value =
        CollapsesThrough(*element) ? element->CollapsedMarginTop() : element->Style->Used.margin_top.Value;
    if (value >= 0.0f) {
      if (value > aPos) aPos = value;
    } else {
      FoldNegative(aNeg, value);
    }
  }
}

// TopFromNeighbours uses this to drop an empty previous block that has nothing above it and no
// margin to pass on.
bool HasNoMargins(const TElement& aElement) {
  return IsLayoutZero(aElement.MaxPosTop()) && IsLayoutZero(aElement.MaxPosBottom()) &&
         IsLayoutZero(aElement.MinNegTop()) && IsLayoutZero(aElement.MinNegBottom());
}

// The state one top computation carries through its helpers.
struct TTopSearch {
  TElement& Box;
  TPrevNodeSet& Cursor;
  // The part of the box's own margin that lies inside its margin box. The helpers subtract it from
  // the collapsed distance, so it must be set before the first of them is called.
  float M = 0.0f;

  // The top below the previous block aPrev, margins collapsed.
  float AfterBlock(const TElement* aCollapsedPred, const TNodeExt& aPrev) const {
    float pos = 0.0f;
    float neg = 0.0f;
    // The margins opening between aPrev and the box are gathered first. The previous block's
    // bottom margins, an empty block in between and the box's own empty margins are then folded
    // into the same pair.
    CollectAncestorTopMargins(Box, aPrev.InternalID, pos, neg);
    float a = 0.0f;
    float b = 0.0f;
    const TElement* const prev = AsElement(&aPrev);
    if (prev != nullptr) {
      if (CollapsesThrough(*prev)) {
        ThroughMargins(*prev->FirstCollpasedThroughParent(), a, b);
      } else {
        a = prev->MaxPosBottom();
        b = prev->MinNegBottom();
      }
    }
    a = std::max(a, pos);
    b = std::min(b, neg);
    // The empty block skipped between aPrev and the box does not separate them, so its margins
    // join the others.
    if (aCollapsedPred != nullptr) {
      float p = 0.0f;
      float n = 0.0f;
      ThroughMargins(*aCollapsedPred, p, n);
      FoldPositive(a, p);
      FoldNegative(b, n);
    }
    if (CollapsesThrough(Box)) {
      const TElement* const outer = Box.FirstCollpasedThroughParent();
      const TNodeExt* const block = Box.FParentBlockNode;
      float p = 0.0f;
      float n = 0.0f;
      // Here aPrev comes before the box's parent block, so the empty box meets it through that
      // parent, and both its top and bottom margins take part. Otherwise only the parts given by
      // CollapsedHeightTopParts count.
      if (block != nullptr && aPrev.InternalID < block->InternalID) {
        ThroughMargins(*outer, p, n);
        FoldPositive(a, p);
        FoldNegative(b, n);
      } else {
        outer->CollapsedHeightTopParts(p, n);
        a = std::max(a, p);
        b = std::min(b, n);
      }
    }
    float edge = 0.0f;
    if (prev != nullptr && CollapsesThrough(*prev)) {
      const TNodeExt* const block = prev->FParentBlockNode;
      const bool fromParent =
          prev->FTopNode == nullptr && block != nullptr && block->Style->Has(TStyle::TopCollapses);
      // An empty previous block already has collapsed margins in its top. Taking them off gives
      // the point where they begin, so they are not counted twice. With top 115, margin-top 5 and
      // a collapsed height of 20 the edge is 100.
      edge = prev->top + prev->Style->Used.margin_top.Value -
             (fromParent ? prev->CollapsedHeight() : prev->CollapsedHeightTop());
    } else {
      // GetBottom is the last pixel row of the margin box, so the next free row is one further.
      // The bottom margin comes off below because it already takes part in the collapsed sum
      // through a and b.
      edge = aPrev.GetBottom() + 1.0f;
      // Boxes on a line carry no bottom margin of their own there.
      const bool lineBox = prev == nullptr || prev->Is_BR_TAG() || prev->Style->FCo_IsInLineBlock;
      if (!lineBox) edge -= aPrev.Style->Used.margin_bottom.Value;
    }
    // With a bottom of 120, a previous bottom margin of 20 and an own margin-top of 10, edge is
    // 101, a is 20 and M is 10. The top becomes 111, which puts the border edge at 121, 20 below
    // the previous border box.
    return edge + a + b - M;
  }

  // The top below a float or a cleared node aNode.
  float BelowNode(const TElement* aCollapsedPred, const TNodeExt* aCommon, const TNodeExt& aNode,
                  bool aIsClearance) const {
    float t = aNode.GetBottom();
    // After a clearing BR the whole margin box starts below the node. Otherwise only the border
    // edge has to clear it and the margin may overlap: with a bottom of 50 and M of 10 the top is
    // 41 and the border edge 51.
    if (!aIsClearance && Cursor.ClearedByBR && aCollapsedPred == nullptr) {
      t += 1.0f;
    } else {
      t = t - M + 1.0f;
    }
    // The block that aNode itself was placed below may push the box further down through its
    // margins than aNode does. The lower position wins if that block is numbered after the common
    // parent, or if there is no common parent. The box is then marked CLEAREDOFFSET, although the
    // method is const.
    const TNodeExt* const above = aNode.FTopNode;
    if (above != nullptr && !(AsElement(above) != nullptr && CollapsesThrough(*above))) {
      const float v = AfterBlock(aCollapsedPred, *above);
      if (LayoutExceeds(v, t) && (aCommon == nullptr || aCommon->InternalID < above->InternalID)) {
        t = v;
        Box.SetStatus(TNodeExt::CLEAREDOFFSET, true);
      }
    }
    if (aCollapsedPred != nullptr) {
      // The box may not rise above the point where the margins of the skipped empty block begin.
      const float h = aCollapsedPred->top + aCollapsedPred->Style->Used.margin_top.Value -
                      aCollapsedPred->CollapsedHeightTop();
      if (LayoutExceeds(h, t)) t = h;
    }
    return t;
  }

  // The top below the content edge of the block aEdgeBlock.
  float BelowParentEdge(const TNodeExt* aEdgeBlock) const {
    const float t = Box.Enclosure.top;
    if (aEdgeBlock == nullptr) return t;
    const TStyle& edgeStyle = *aEdgeBlock->Style;
    // The content edge is counted in the coordinates of the box: a block that is the origin of its
    // own coordinate system starts at 0, another at its top plus margin, border and padding.
    const float c = edgeStyle.FCo_IsCoordSystemOrigin
                        ? 0.0f
                        : aEdgeBlock->top + edgeStyle.Used.margin_top.Value +
                              edgeStyle.Computed.border_top_width.Value + edgeStyle.Used.padding_top.Value;
    float m = M;
    const TNodeExt* const block = Box.FParentBlockNode;
    // The edge block lies outside the direct parent, so the margins of the empty box pass through
    // that parent, and both its sides count in place of M.
    const bool throughParent =
        CollapsesThrough(Box) && block != nullptr && aEdgeBlock->InternalID < block->InternalID;
    if (throughParent) {
      float p = 0.0f;
      float n = 0.0f;
      ThroughMargins(Box, p, n);
      m = p + n;
    }
    float v = t;
    // The enclosure top can already include margins that collapsed through outer blocks. If it
    // lies below the content edge c, a positive m is taken back, but not above c: with t 130 and c
    // 100, m 20 gives 110 and m 50 gives 100.
    if (!LayoutExceeds(t, c)) {
      v = t;
    } else if (m > kLayoutEpsilon) {
      const float d = t - m;
      v = c > d || LayoutEqual(d, c) ? c : d;
    } else {
      // A negative margin must not pull the box's border edge above the content edge. With t 105
      // and c 100, m -20 would reach 85, so v becomes 120; m -3 reaches only 102, and t stays.
      v = LayoutExceeds(c, t + m) ? c - m : t;
    }
    // v is where the margins that meet here begin. An empty box whose margins
    // collapse on through its parent keeps its top where they end, as it does below
    // a previous block: the block after it reads that edge back (AfterBlock), and
    // would otherwise lose the empty box's margins.
    if (throughParent) v += Box.CollapsedHeight() - Box.Style->Used.margin_top.Value;
    return v;
  }
};

}  // namespace

// Tries the cleared node, the previous float, the previous block and the parent's edge in turn and
// keeps the lowest position. FTopNode records which neighbour won, and later boxes read it. The
// result is returned, not stored in top, but status flags and PrevNodeSet.ClearedNode change on
// the way.
float TElement::TopFromNeighbours(TPrevNodeSet& PrevNodeSet) {
  TStyle& style = *Style;
  const bool through = CollapsesThrough(*this);
  const bool notThrough = !through;
  const TNodeExt* const block = FParentBlockNode;
  // An empty box in an empty block shares its parent's margin edge. With a parent top of 40 and
  // margins of 10 and 4 the result is 46, so both tops plus margin come to 50. This path leaves
  // CLEARED and FTopNode untouched.
  if (through && block != nullptr && CollapsesThrough(*block))
    return block->top + block->Style->Used.margin_top.Value - style.Used.margin_top.Value;

  // The mark is decided anew on each run, so an earlier layout does not leave it behind.
  SetStatus(CLEARED, false);
  const quint8 clear = style.Computed.clear;
  const bool clears = clear != 0 && clear != kClearNone;
  if (through && clears) SetStatus(CLEAREDCOLLAPSEDTHROUGH, true);
  TNodeExt* prevBlock = PrevNodeSet.PrevBlock;
  TNodeExt* const prevFloat = PrevNodeSet.PrevFloat;
  const TElement* collapsedPred = nullptr;
  bool requests = PrevNodeSet.ClearedByBR || clears;
  if (const TElement* const prev = AsElement(prevBlock); prev != nullptr && CollapsesThrough(*prev)) {
    // An empty previous block is skipped in favour of the node it was placed below, while
    // collapsedPred keeps its margins in play. If it was cleared, its clearance carries over to
    // this box.
    if (prev->FTopNode != nullptr) {
      collapsedPred = prev;
      prevBlock = prev->FTopNode;
      if (prev->HasStatus(CLEARED)) {
        requests = true;
        if (through) SetStatus(CLEAREDCOLLAPSEDTHROUGH, true);
      }
    } else if ((notThrough && block != nullptr && CollapsesThrough(*block)) || HasNoMargins(*prev)) {
      // With no previous block left, the position comes from a float, a cleared node or the
      // parent's edge.
      prevBlock = nullptr;
    }
  }

  TTopSearch search{*this, PrevNodeSet};
  if (IsFloating(style)) {
    search.M = 0.0f;
  } else {
    search.M = notThrough ? style.Used.margin_top.Value : CollapsedHeightTop();
  }

  float t = kUnsetLength;
  TNodeExt* cleared = nullptr;
  bool byClearance = false;
  bool clearedInCommon = false;
  const TNodeExt* common = nullptr;
  const auto* const root = AsElement(FRootNode);
  const bool rootHasFloats = FRootNode != nullptr && FRootNode->HasStatus(HASFLOATINGCHILDREN);
  // A box with its own clear looks up the floats of its root. Only when that does not apply can
  // the clearance of the parent be taken over, and then only if no previous block comes after the
  // parent's cleared node.
  if (clears && rootHasFloats) {
    if (root != nullptr && root->CoordOrigInfo)
      cleared = root->CoordOrigInfo->SearchFloatingNode(lineID, clear == kClearLeft || clear == kClearBoth,
                                                         clear == kClearRight || clear == kClearBoth);
  } else if (TNodeExt* const parentCleared = PrevNodeSet.ParentClearedNode;
             parentCleared != nullptr && parentCleared->FTopNode != nullptr &&
             (prevBlock == nullptr || prevBlock->InternalID < parentCleared->InternalID)) {
    cleared = parentCleared->FTopNode;
  }
  if (cleared != nullptr) {
    common = GetCommonParent(cleared->InternalID);
    // This is a first candidate only. The float and block tests below can replace it, together
    // with FTopNode and the clearance flags.
    t = search.BelowNode(nullptr, common, *cleared, true);
    FTopNode = cleared;
    byClearance = true;
    clearedInCommon = common != nullptr;
  }

  if (prevFloat != nullptr) {
    const TNodeExt* const floatCommon = GetCommonParent(prevFloat->InternalID);
    const float v = search.BelowNode(nullptr, floatCommon, *prevFloat, false);
    if (AtLeast(v, t)) {
      t = v;
      FTopNode = prevFloat;
      // byClearance says that the position comes from a float or cleared node, not that clear was
      // requested. That second condition is tested separately through requests at the end.
      byClearance = true;
      clearedInCommon = floatCommon != nullptr;
      common = floatCommon;
      cleared = prevFloat;
    }
  }

  if (prevBlock != nullptr) {
    const bool prevThrough = AsElement(prevBlock) != nullptr && CollapsesThrough(*prevBlock);
    const bool beyondClearance =
        !(byClearance && clearedInCommon) ||
        ((common == nullptr || prevBlock->InternalID >= common->InternalID) && !prevThrough);
    // If the cleared node was itself placed below prevBlock, BelowNode has already weighed that
    // block as the node above, so it is not tried again.
    const bool notBelowItself = !byClearance || cleared->FTopNode == nullptr || cleared->FTopNode != prevBlock;
    if (beyondClearance && notBelowItself) {
      const bool prevFloats = IsFloating(*prevBlock->Style);
      const TNodeExt* const prevCommon = prevFloats ? GetCommonParent(prevBlock->InternalID) : nullptr;
      const float v = prevFloats ? search.BelowNode(collapsedPred, prevCommon, *prevBlock, false)
                                 : search.AfterBlock(collapsedPred, *prevBlock);
      if (AtLeast(v, t)) {
        t = v;
        FTopNode = prevBlock;
        const TNodeExt* const parentCleared = PrevNodeSet.ParentClearedNode;
        if (prevFloats && (PrevNodeSet.ClearedByBR ||
                           (parentCleared != nullptr && prevBlock->InternalID < parentCleared->InternalID))) {
          byClearance = true;
          clearedInCommon = prevCommon != nullptr;
          cleared = prevBlock;
        } else if (notThrough) {
          // The normal flow reaches at least as far down as the float, so no clearance was needed
          // and the box is not marked CLEARED.
          byClearance = false;
        }
      }
    }
  }

  bool skipEdge = false;
  const TNodeExt* edgeBlock = nullptr;
  const bool tSet = !IsUnsetLength(t);
  if (IsAbsolutelyPositioned(style)) {
    edgeBlock = block;
    const qint32 blockID = block != nullptr ? block->InternalID : -1;
    // For an absolutely positioned box a neighbour replaces the edge test only if it is numbered
    // no lower than the parent block. Something placed before the parent says nothing about the
    // parent's own edge.
    skipEdge = tSet && (!byClearance || (clearedInCommon && cleared->InternalID >= blockID)) &&
               (byClearance || (prevBlock != nullptr && prevBlock->InternalID >= blockID));
  } else {
    // A float is tested against the edge in every case. Another box skips the test once it has a
    // position from the flow, or from clearance with a common parent.
    skipEdge = !IsFloating(style) && tSet && (!byClearance || clearedInCommon);
    if (!skipEdge) edgeBlock = ParentNonCollapsingTop();
  }
  if (!skipEdge) {
    const float v = search.BelowParentEdge(edgeBlock);
    if (Exceeds(v, t)) {
      t = v;
      // A null FTopNode means that the parent's edge set the position. AfterBlock and the handling
      // of empty previous blocks above rely on this.
      FTopNode = nullptr;
    }
  }

  // top is the margin-box top: the collapsed margin gives way to the box's own.
  if (notThrough) t = t + search.M - style.Used.margin_top.Value;
  // Clearance is recorded only when it was requested and also decided the position.
  // SetBlockPosition reads CLEARED afterwards to mark the parent block.
  if (requests && byClearance) {
    PrevNodeSet.ClearedNode = cleared;
    SetStatus(CLEARED, true);
    if (through && clears) SetStatus(CLEAREDCOLLAPSEDTHROUGH, true);
  }
  return t;
}

void TElement::CalculateBlockTop(bool KeepTop, TPrevNodeSet& PrevNodeSet, TNodeExt*& LeftMarginNode,
                                 TNodeExt*& RightMarginNode, float& LeftBottom, float& RightBottom) {
  const TStyle& style = *Style;
  float s = top;
  if (!KeepTop) {
    const auto* const parent = NodeAs<const TNodeExt>(parentNode());
    if (parent != nullptr && parent->Style->Has(TStyle::TopCollapses)) {
      // Without KeepTop this estimate stands in top only while TopFromNeighbours runs, and its
      // result then replaces it.
      s = Enclosure.top - style.Used.margin_top.Value;
    } else {
      s = baseline - (style.Used.margin_top.Value + style.Computed.border_top_width.Value +
                      style.Used.padding_top.Value + LineBoxUpperExtLeading + LineBoxAscent) +
          1.0f;
    }
  }
  top = s;
  const float t = TopFromNeighbours(PrevNodeSet);
  // With KeepTop the neighbours can push the box down but not pull it up.
  if (!KeepTop || LayoutExceeds(t, s)) s = t;
  top = s;
  baseline = s;
  // The outputs are reset before the early return, so a caller sees unset bottoms when there are
  // no floats.
  LeftMarginNode = nullptr;
  RightMarginNode = nullptr;
  LeftBottom = kUnsetLength;
  RightBottom = kUnsetLength;
  // Without floats in the root there is nothing beside the box.
  if (FRootNode == nullptr || !FRootNode->HasStatus(HASFLOATINGCHILDREN)) return;
  GetMarginsFromTop(s, LeftMarginNode, RightMarginNode, LeftBottom, RightBottom);
  // A float after a block laid out in a first pass goes below every earlier float.
  if (IsFloating(style) && PrevNodeSet.ForcedClearAll) {
    // The request is used up by the first float that arrives; other boxes leave it pending.
    PrevNodeSet.ForcedClearAll = false;
    const bool belowLeft = !IsUnsetLength(LeftBottom) && LayoutExceeds(LeftBottom, top);
    const bool belowRight = !IsUnsetLength(RightBottom) && LayoutExceeds(RightBottom, top);
    if (belowLeft || belowRight) {
      Enclosure = ParentBlockEncl();
      // The lower of the two float bottoms decides: with a top of 60, left 80 and right 120 the
      // float goes to 120. Below all floats the full width of the parent is free again, hence the
      // reset of Enclosure.
      top = std::max(belowLeft ? LeftBottom : top, belowRight ? RightBottom : top);
    }
  }
}

void TElement::PlaceHorizontally(float aBoxWidth) {
  const TStyle& style = *Style;
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  const bool firstPass = ParentIsFirstPass();
  // Alignment needs a known width. Without one, or while the parent is still being measured, the
  // box starts at the left edge.
  if (IsAutoOrShrinkWidth(style) || firstPass || parent == nullptr) {
    left = Enclosure.left;
  } else if (parent->Style->Has(TStyle::IsRightAlignedBlk)) {
    left = Enclosure.left + Enclosure.width - aBoxWidth;
  } else if (parent->Style->Has(TStyle::IsCenterAlignedBlk)) {
    // In an enclosure of 500 starting at 0, a box of 200 starts at 150 when centred and at 300
    // when right-aligned.
    left = Enclosure.left + (Enclosure.width - aBoxWidth) * 0.5f;
  } else {
    left = Enclosure.left;
  }
  const bool absolute = IsAbsolutelyPositioned(style);
  const TNodeExt* const root = FRootNode;
  const bool rootFloats = root != nullptr && IsFloating(*root->Style);
  const bool centres =
      IsReplacedNode() ||
      (!absolute && style.FCo_IsBlockNode && !style.FCo_IsTable && !HasStatus(FIRST_PASS) &&
       (root == nullptr || !rootFloats || !IsAutoOrShrinkWidth(style)));
  // An auto width is not known before the children are placed: its auto margins
  // wait for the block's sizing, which resolves them against the final width.
  const bool widthKnown = style.Used.width.ValueType != kValueTypeAuto;
  float offset = 0.0f;
  // The call is made for its side effects: it sets the used margins, left and width. Neither the
  // offset nor the result is needed, since nothing is shifted here.
  if (centres && !absolute && (widthKnown || IsReplacedNode())) (void)AutoMarginCenter(offset);
  const TNodeExt* const block = FParentBlockNode;
  const bool rtl = block != nullptr && block->Style->Computed.direction == kDirectionRtl;
  if (!rtl) {
    // A box too wide for its enclosure overflows on the end side. In an enclosure of 500 from 0, a
    // centred box of 600 would start at -50 and is moved to 0; under a right-to-left parent its
    // right edge is held and left becomes -100.
    if (LayoutExceeds(Enclosure.left, left)) left = Enclosure.left;
  } else if (left + aBoxWidth > Enclosure.left + Enclosure.width) {
    left = Enclosure.left + Enclosure.width - aBoxWidth;
  }
}

void TElement::SetBlockPosition(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom) {
  const TStyle& style = *Style;
  const TBoxEdges edges = BoxEdges(style, IsExtendedWidth());
  TNodeExt* leftNode = nullptr;
  TNodeExt* rightNode = nullptr;
  CalculateBlockTop(false, PrevNodeSet, leftNode, rightNode, LeftBottom, RightBottom);
  // Once the children have been handled, the measured size stays; before that, explicit style
  // values supply it.
  if (!(HandledChildren() && HasStatus(HASCHILDREN))) {
    if (!IsAutoOrShrinkWidth(style)) width = style.Used.width.Value + edges.Horizontal();
    if (style.Used.height.ValueType != kValueTypeAuto) {
      height = style.Used.height.Value + edges.Vertical();
      baseline = GetBottom() - edges.Bottom;
    }
  }
  // PlaceHorizontally measures against Enclosure, so the switch to the parent's rectangle has to
  // come before it.
  if (!style.FCo_IsCoordSystemOrigin && !KeepsBlockEnclosure()) Enclosure = ParentBlockEncl();
  PlaceHorizontally(style.Used.width.Value + edges.Horizontal());
  if (HasStatus(CLEARED) && FParentBlockNode != nullptr) FParentBlockNode->SetStatus(HASCLEAREDCHILDREN, true);
}

// The same placement for a box whose size is already settled: the stored width is used and no size
// is taken from the style.
void TElement::SetBlockPosition_NoRecalc(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom) {
  TNodeExt* leftNode = nullptr;
  TNodeExt* rightNode = nullptr;
  CalculateBlockTop(false, PrevNodeSet, leftNode, rightNode, LeftBottom, RightBottom);
  if (!Style->FCo_IsCoordSystemOrigin && !KeepsBlockEnclosure()) Enclosure = ParentBlockEncl();
  PlaceHorizontally(width);
  if (HasStatus(CLEARED) && FParentBlockNode != nullptr) FParentBlockNode->SetStatus(HASCLEAREDCHILDREN, true);
}
