/*
 * Keeps a break opportunity inline in style, in the in-line chain and in layout. Rule selection
 * links the node to its neighbours, and the layout step later places it at the pen without moving
 * the pen on by any width. An ignored node takes no part in chain or layout.
 */
#include "html/elements/uWBR_Element.h"

#include "html/css/uStyleKeywords.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"

void TWBR_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) {
  // Only none survives; block, for example, becomes inline.
  TElement::SetSpecifiedDisplayProperties(aDisplay == kDisplayNone ? kDisplayNone : kDisplayInline);
}

void TWBR_Element::SetComputedDisplayProperties(quint8 aDisplay) {
  TElement::SetComputedDisplayProperties(aDisplay == kDisplayNone ? kDisplayNone : kDisplayInline);
  Style->FCo_IsInLineModifier = false;
}

void TWBR_Element::SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) {
  // Saved first because the base step may change the reference, even to null.
  TNodeExt* const before = TempPrevInlinePosNode;
  TElement::SelectRulesSubtree(TempPrevInlinePosNode);
  // If the base step already made this node the chain's end, linking again would make it its own
  // neighbour.
  if (Style->FSp_Ignore || Style->Has(TStyle::SpAbsolute) || TempPrevInlinePosNode == this) return;
  // A display that would cut the chain does not: the chain goes on from here.
  TNodeExt* const previous = TempPrevInlinePosNode != nullptr ? TempPrevInlinePosNode : before;
  if (previous != nullptr) previous->FNextInLinePosSibling = this;
  FPrevInLinePosSibling = previous;
  TempPrevInlinePosNode = this;
}

void TWBR_Element::CalculateNodeBoxSubtree(bool Recalc) {
  if (Style->FSp_Ignore) return;
  Enclosure = ParentBlockEncl();
  TNodeExt::CalculateNodeBoxSubtree(Recalc);
}

void TWBR_Element::HandleNodeStep(TPrevNodeSet& PrevNodeSet) {
  if (Style->FSp_Ignore) return;
  Enclosure = ParentBlockEncl();
  StartNewLineAfterBreak(PrevNodeSet);
  TakeLineBaseline(PrevNodeSet);
  // An empty inline box at the pen.
  const float above = LineBoxUpperExtLeading + LineBoxAscent - 1.0f;
  // Coordinates are inclusive, hence the minus 1 in above: leading 2 and ascent 12 give 13, so a
  // line top of 100 puts the baseline at 113.
  if (IsUnsetLength(baseline)) baseline = CalculateCollapsedTop(PrevNodeSet) + above;
  // The first box on a line may not start left of the enclosure.
  if (PrevNodeSet.FirstInlinePos && LayoutExceeds(Enclosure.left, PrevNodeSet.x)) PrevNodeSet.x = Enclosure.left;
  left = PrevNodeSet.x;
  width = 0.0f;
  height = 0.0f;
  top = baseline;
  if (!IsAbsolutelyPositioned(*Style) && HasStatus(CLEARED)) PrevNodeSet.PrevBlock = PrevNodeSet.ClearedNode;
  auto* const root = NodeAs<TElement>(FRootNode);
  if (TCoordOrigInfo* const context = root != nullptr ? root->CoordOrigInfo.get() : nullptr) {
    context->AddLineIDNode(this);
    context->AddBaseLineNode(this);
  }
}
