// Final coordinates: every box's layout position as device pixels of the view port.
#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uFinalRects.h"

namespace {
TDocument* OwnerDocumentOf(const TNodeExt& aNode) { return NodeAs<TDocument>(aNode.ownerDocument()); }

// The left (top) edges of a box: margin, border and padding.
float LeftEdges(const TNodeExt& aNode) {
  const TStyle& s = *aNode.Style;
  return s.Used.margin_left.Value + s.Computed.border_left_width.Value + s.Used.padding_left.Value;
}
// The sum is in layout units, before FPPIRatio is applied, so it may be added to x and y but not
// directly to FinalCoords.
float TopEdges(const TNodeExt& aNode) {
  const TStyle& s = *aNode.Style;
  return s.Used.margin_top.Value + s.Computed.border_top_width.Value + s.Used.padding_top.Value;
}

bool HasPositionedDescendants(const TNodeExt& aNode) {
  return aNode.HasStatus(TNodeExt::HASFIXEDDESCENDANTS | TNodeExt::HASABSOLUTEDESCENDANTS |
                         TNodeExt::HASRELATIVEDESCENDANTS);
}
}  // namespace

// Starts from the layout position, climbs to the first ancestor that fixes the origin, adds that
// ancestor's final position and scales the sum to device pixels. The ancestor's FinalCoords must
// already be set, so parents have to be done before children.
void TNodeExt::SetNodeCoords() {
  double x = left;
  double y = top;
  const TStyle& style = *Style;
  // When both sides are given, left wins over right and top over bottom. With left auto, a right
  // of 10 moves the box 10 to the left.
  if (style.Computed.position == kPositionRelative) {
    if (!IsAutoOrNone(style.Computed.left))
      x += style.Used.left.Value;
    else if (!IsAutoOrNone(style.Computed.right))
      x -= style.Used.right.Value;
    if (!IsAutoOrNone(style.Computed.top))
      y += style.Used.top.Value;
    else if (!IsAutoOrNone(style.Computed.bottom))
      y -= style.Used.bottom.Value;
  }
  TDocument* const document = OwnerDocumentOf(*this);
  const double ratio = document != nullptr ? document->FPPIRatio : 1.0;
  const TNodeExt* const root = FRootNode;
  const TNodeExt* positionedRoot = nullptr;
  if (document != nullptr) {
    // With no positioned descendants under the html element, that element serves as the positioned
    // root and the search is skipped.
    const TElement* const html = document->HTMLNode();
    positionedRoot = html != nullptr && !HasPositionedDescendants(*html) ? html : PositionedRootNode();
  }
  // Ancestors that match none of the three tests add nothing; their offsets must not be counted
  // again on top of left and top.
  for (const TNode* node = parentNode(); node != nullptr; node = node->parentNode()) {
    const auto* const ancestor = NodeAs<const TNodeExt>(node);
    if (ancestor == nullptr) continue;
    // Tested before the root, so that page breaks and view port scrolling still apply when the
    // document is also this node's root.
    if (ancestor == document) {
      // FinalCoords are device pixels, so they are divided back into layout units before the sum
      // is scaled again. At ratio 1.5, an ancestor at 150 counts as 100; with edges of 10 and a
      // left of 5 the sum is 115, which becomes 172.5.
      x += ancestor->FinalCoords.left_double / ratio + LeftEdges(*ancestor);
      y += ancestor->FinalCoords.top_double / ratio + TopEdges(*ancestor);
      if (document->IsPrinting()) {
        // On paper the page break takes the place of scrolling. A break at 1200 device pixels with
        // ratio 1.5 is 800 in layout units, so with the document's top at 0 a node at 850 lands at
        // 50 on its page.
        y -= (document->CurrentPageBreak / ratio - ancestor->top);
      } else {
        y -= document->GetScrollVertPos();
        x -= document->GetScrollHorzPos();
      }
      break;
    }
    if (ancestor == root) {
      // Positions under the root count from its content box, hence the edges, and move against its
      // scroll offset.
      x += ancestor->FinalCoords.left_double / ratio + LeftEdges(*ancestor) - ancestor->GetScrollHorzPos();
      y += ancestor->FinalCoords.top_double / ratio + TopEdges(*ancestor) - ancestor->GetScrollVertPos();
      break;
    }
    if (ancestor == positionedRoot) {
      // Here only the ancestor's displacement is added, as its own left is taken off again. At
      // ratio 1 and unscrolled, an ancestor with left 20 and final position 50 shifts the node by
      // 30, so a left of 25 becomes 55.
      x += ancestor->FinalCoords.left_double / ratio - ancestor->left - ancestor->GetScrollHorzPos();
      y += ancestor->FinalCoords.top_double / ratio - ancestor->top - ancestor->GetScrollVertPos();
      break;
    }
  }
  // Narrowed before rounding, so that the integer is the rounded single.
  FinalCoords.top_double = static_cast<float>(y * ratio);
  FinalCoords.left_double = static_cast<float>(x * ratio);
  // Keeps the baseline's distance from the top, including any relative shift: top 100, baseline
  // 112 and y 140 give 152 before scaling. An unset baseline falls back to the top edge.
  FinalCoords.baseline_double =
      IsUnsetLength(baseline) ? FinalCoords.top_double : static_cast<float>((y + baseline - top) * ratio);
  FinalCoords.top = RoundToInteger(FinalCoords.top_double);
  FinalCoords.left = RoundToInteger(FinalCoords.left_double);
  FinalCoords.baseline = RoundToInteger(FinalCoords.baseline_double);
  Style->Ac_CopyStyle(*this);
}

// Covers this node and the siblings after it, so calling it on a first child handles the whole
// child list.
void TNodeExt::SetFinalCoords() {
  for (TNode* node = this; node != nullptr; node = node->nextSibling())
    if (auto* const layoutNode = NodeAs<TNodeExt>(node)) layoutNode->SetFinalCoordsStep();
}

void TNodeExt::SetFinalCoords_Absolute() {
  for (TNode* node = this; node != nullptr; node = node->nextSibling())
    if (auto* const layoutNode = NodeAs<TNodeExt>(node)) layoutNode->SetFinalCoords_AbsoluteStep();
}

void TNodeExt::SetFinalCoords_Fixed() {
  for (TNode* node = this; node != nullptr; node = node->nextSibling())
    if (auto* const layoutNode = NodeAs<TNodeExt>(node)) layoutNode->SetFinalCoords_FixedStep();
}

// The node's own coordinates come before its children's, because SetNodeCoords reads the finished
// FinalCoords of an ancestor. An ignored node ends the walk for its whole subtree.
void TNodeExt::SetFinalCoordsStep() {
  if (Style->FSp_Ignore) return;
  SetNodeCoords();
  if (HandledChildren())
    if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->SetFinalCoords();
}

// Sets no coordinates itself. It only carries the walk down, and the status flag spares branches
// that hold no absolute box.
void TNodeExt::SetFinalCoords_AbsoluteStep() {
  if (Style->FSp_Ignore || !HasStatus(HASABSOLUTEDESCENDANTS) || !HandledChildren()) return;
  if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->SetFinalCoords_Absolute();
}

// The same descent for fixed boxes, pruned by its own flag.
void TNodeExt::SetFinalCoords_FixedStep() {
  if (Style->FSp_Ignore || !HasStatus(HASFIXEDDESCENDANTS) || !HandledChildren()) return;
  if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->SetFinalCoords_Fixed();
}

TPoint TNodeExt::GetFinalClientCoords() const {
  TPoint point{FinalCoords.left, FinalCoords.top};
  const TDocument* const document = OwnerDocumentOf(*this);
  // The second test ends the recursion for a document that is its own owner; otherwise the origin
  // of the owning document is added.
  if (document != nullptr && document != this) {
    const TPoint origin = document->GetFinalClientCoords();
    point.X += origin.X;
    point.Y += origin.Y;
  }
  return point;
}

// FinalCoords mark the outer corner of the margin, so this rectangle starts there unshifted.
// Summing in qint64 keeps large widths from overflowing an int before the rectangle is built.
TRect TNodeExt::GetFinalMarginRect() const {
  const TActualStyleInfoRecord& a = Style->Actual;
  return RectFromExtent(FinalCoords.left, FinalCoords.top,
                        qint64{a.margin_left} + a.border_left_width + a.padding_left + a.width + a.padding_right +
                            a.border_right_width + a.margin_right,
                        qint64{a.margin_top} + a.border_top_width + a.padding_top + a.height + a.padding_bottom +
                            a.border_bottom_width + a.margin_bottom);
}

// Starts inside the margin and leaves both margins out of the extent. With left 10, margins of 5,
// borders of 1, padding of 4 and width 100, it starts at 15 and is 110 wide, against 120 for the
// margin rectangle.
TRect TNodeExt::GetFinalBorderRect() const {
  const TActualStyleInfoRecord& a = Style->Actual;
  return RectFromExtent(qint64{FinalCoords.left} + a.margin_left, qint64{FinalCoords.top} + a.margin_top,
                        qint64{a.border_left_width} + a.padding_left + a.width + a.padding_right + a.border_right_width,
                        qint64{a.border_top_width} + a.padding_top + a.height + a.padding_bottom +
                            a.border_bottom_width);
}

// The 3 extra pixels on each side make room for the frame of DrawHighlightFrame.
TRect TNodeExt::GetClippingRect() const { return GrowInclusive(GetFinalBorderRect(), 3); }
