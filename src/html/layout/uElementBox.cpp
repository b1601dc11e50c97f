// Box calculation: before a box's children are placed its used size, margins,
// borders and paddings follow from the style and the rectangle of its parent block;
// after they are placed a block whose size waits for its content takes it from
// their extent.
#include <cmath>

#include "html/css/uLayoutNumbers.h"
#include "html/layout/uBlockMetrics.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"

namespace {

bool IsPercent(const TDoubleTypeStyle& aValue) { return aValue.ValueType == kValueTypePercent; }

// A percentage text-indent of the box's own in pixels of the parent block's width.
void ResolveOwnTextIndent(TElement& aElement) {
  TStyle& style = *aElement.Style;
  if (IsAbsolutelyPositioned(style) || !IsPercent(style.Computed.text_indent)) return;
  // In a parent block 400 wide, a text-indent of 10 percent becomes 40 pixels.
  style.Used.text_indent = {aElement.ParentBlockEncl().width * style.Computed.text_indent.Value * 0.01f,
                            kValueTypePx};
}

// The same from the parent block's computed text-indent.
void ResolveParentTextIndent(TElement& aElement) {
  TStyle& style = *aElement.Style;
  const TNodeExt* const block = aElement.FParentBlockNode;
  if (IsAbsolutelyPositioned(style) || block == nullptr || !IsPercent(block->Style->Computed.text_indent)) return;
  style.Used.text_indent = {aElement.ParentBlockEncl().width * block->Style->Computed.text_indent.Value * 0.01f,
                            kValueTypePx};
}

}  // namespace

// The result refers to the parent's own record, so it follows later changes there. Without an
// element as parent block the box falls back on its own Enclosure, and assigning the result to
// Enclosure changes nothing.
const TEnclosureRecord& TElement::ParentBlockEncl() const {
  if (const auto* const block = NodeAs<const TElement>(FParentBlockNode)) return block->ChildrenEncl;
  return Enclosure;
}

void TElement::CalculateBox(float AvlblWidth, float AvlblHeight) {
  Style->Us_CopyBoxStyle(*this);
  Style->Us_CalculateBox(AvlblWidth, AvlblHeight);
}

void TElement::GetContentSize(float& aWidth, float& aHeight) const {
  aWidth = 0.0f;
  aHeight = 0.0f;
}

// Settles the layout pass, hands the box to the routine for its kind and then goes down to the
// children. Parents come first because a child measures itself against its parent's ChildrenEncl.
void TElement::CalculateNodeBoxSubtree(bool Recalc) {
  TStyle& style = *Style;
  if (style.FSp_Ignore) return;
  const bool absolute = IsAbsolutelyPositioned(style);
  const bool tablePart = style.Has(TStyle::IsTableElement);
  quint32 pass = SINGLE_PASS;
  // Boxes inside a coordinate system, absolutely positioned boxes and table parts take over the
  // pass of their parent, or SINGLE_PASS if they have none.
  if (!style.FCo_IsCoordSystemOrigin || absolute || tablePart) {
    const auto* const parent = NodeAs<const TNodeExt>(parentNode());
    if (parent != nullptr)
      pass = parent->HasStatus(SINGLE_PASS) ? SINGLE_PASS : parent->HasStatus(FIRST_PASS) ? FIRST_PASS : SECOND_PASS;
  } else if (HasStatus(DOUBLEPASS) && !absolute) {
    // An origin marked DOUBLEPASS goes from SINGLE_PASS to FIRST_PASS on one call and to
    // SECOND_PASS on the next, where it stays.
    pass = HasStatus(SINGLE_PASS) ? FIRST_PASS : SECOND_PASS;
  }
  // The three pass flags exclude one another, so all are cleared before one is set.
  Status = (Status & ~(SINGLE_PASS | FIRST_PASS | SECOND_PASS)) | pass;

  const bool own = HasStatus(RECALCULATE);
  // Recalculation needs both the caller's request and the box's own mark, so an unmarked box also
  // stops it for its in-flow descendants.
  const bool recalc = Recalc && own;
  // An absolutely positioned box is laid out apart from its flow: its children
  // follow its own mark.
  const bool childRecalc = absolute ? own : recalc;

  // The order of the tests decides for a style that carries several of these flags.
  if (style.Has(TStyle::VOIDINLINE)) {
    CalculateNodeBox_VoidInline(recalc);
  } else if (style.FCo_IsInLineBlock) {
    CalculateNodeBox_InLineBlock(recalc);
  } else if (style.FCo_IsInLineModifier) {
    CalculateNodeBox_InLineModifier(recalc);
  } else if (tablePart) {
    CalculateNodeBox_TableElement(recalc);
  } else if (style.FCo_IsBlockNode) {
    CalculateNodeBox_BlockNode(recalc);
  } else {
    Enclosure = ParentBlockEncl();
    CalculateChildrenEncl();
  }

  // Other coordinate origins lay out their children separately; table cells and captions are the
  // exception and go on with them here.
  const bool layoutOwnChildren =
      style.FCo_IsCoordSystemOrigin && !style.FCo_IsTableCell && !style.Has(TStyle::IsTableCaption);
  if (!layoutOwnChildren && firstChild() != nullptr) firstChild()->CalculateNodeBox(childRecalc);
}

void TElement::CalculateNodeBox_VoidInline(bool Recalc) {
  if (Recalc) {
    ResolveParentTextIndent(*this);
    CalculateBox(ParentBlockEncl().width, ParentBlockEncl().height);
  }
  // The enclosures are refreshed even without recalculation, because the parent may have moved or
  // changed its width.
  Enclosure = ParentBlockEncl();
  CalculateChildrenEncl();
  if (!Recalc) return;
  // No content width: the box is its edges around one line.
  const TBoxEdges edges = BoxEdges(*Style, false);
  width = edges.Horizontal();
  height = LineBoxHeight + edges.Vertical();
}

void TElement::CalculateNodeBox_InLineModifier(bool Recalc) {
  // The box is recalculated in each case here; only the text-indent depends on Recalc.
  CalculateBox(ParentBlockEncl().width, ParentBlockEncl().height);
  Enclosure = ParentBlockEncl();
  CalculateChildrenEncl();
  if (Recalc && !IsAbsolutelyPositioned(*Style)) ResolveParentTextIndent(*this);
}

namespace {

// The box's size from its used values, with the edges its kind counts.
void SizeFromUsedValues(TElement& aElement) {
  const TStyle& style = *aElement.Style;
  const TBoxEdges edges = BoxEdges(style, aElement.IsExtendedWidth());
  aElement.height = style.Used.height.Value + edges.Vertical();
  aElement.width = style.Used.width.Value + edges.Horizontal();
}

// The shared steps of the block and inline-block variants; aSizeAlways: the
// inline-block sets its size from the used values even when it holds children.
void CalculateNodeBoxBlockLike(TElement& aElement, bool Recalc, bool aSizeAlways) {
  TStyle& style = *aElement.Style;
  if (!IsAbsolutelyPositioned(style)) ResolveOwnTextIndent(aElement);
  // A copy, not a reference: the same rectangle serves all steps below, even where it came from
  // the element's own Enclosure, which is assigned on the way.
  const TEnclosureRecord parent = aElement.ParentBlockEncl();
  if (!Recalc) {
    // The size stays; percentages of margins and paddings follow the parent's width.
    const TBoxEdges before = BoxEdges(style, false);
    // Border widths take no percentage, so they are the same before and after and cancel out in
    // the sums below.
    const TBoxEdges borders{style.Computed.border_left_width.Value, style.Computed.border_right_width.Value,
                            style.Computed.border_top_width.Value, style.Computed.border_bottom_width.Value};
    bool widthChanged = false;
    bool heightChanged = false;
    style.Us_CalculateBox_pct(aElement, parent.width, widthChanged, heightChanged);
    // The used values have changed in the meantime, so the edges are read a second time. A width
    // of 220 with horizontal edges of 20 before and 30 after becomes 230, and the content keeps
    // its 200.
    const TBoxEdges after = BoxEdges(style, false);
    if (widthChanged)
      aElement.width = aElement.width - (before.Horizontal() - borders.Horizontal()) +
                       (after.Horizontal() - borders.Horizontal());
    if (heightChanged)
      aElement.height =
          aElement.height - (before.Vertical() - borders.Vertical()) + (after.Vertical() - borders.Vertical());
    aElement.Enclosure = parent;
    aElement.CalculateChildrenEncl();
    return;
  }
  // A processed element keeps its values. A coordinate origin with a percentage width is
  // calculated again, because that width depends on the parent's current one.
  if (!aElement.HasStatus(TNodeExt::PROCESSED) ||
      (style.FCo_IsCoordSystemOrigin && IsPercent(style.Computed.width))) {
    aElement.CalculateBox(parent.width, parent.height);
    aElement.SetImageAspectRatio();
    // The size is read from the used values, so this follows the steps that set them. A block
    // whose children are handled keeps the size measured from them.
    if (aSizeAlways || !aElement.HandledChildren()) SizeFromUsedValues(aElement);
  }
  aElement.Enclosure = parent;
  // A table laid out once measures its columns here, which gives its width.
  if (!style.FCo_IsTable || aElement.HasStatus(TNodeExt::DOUBLEPASS) || aElement.HasStatus(TNodeExt::PROCESSED)) {
    aElement.CalculateChildrenEncl();
  } else if (style.Has(TStyle::IsTableFixedLayout)) {
    (void)aElement.CalculateFixedTableWidth(parent.width, parent.height);
  } else {
    (void)aElement.CalculateTableWidth();
  }
}

}  // namespace

void TElement::CalculateNodeBox_TableElement(bool Recalc) {
  ResolveOwnTextIndent(*this);
  auto* const table = NodeAs<TElement>(ParentTableNode());
  if (Recalc && Style->Has(TStyle::IsTableCaption) && table != nullptr) {
    // A caption is as wide as the table's border box, while ChildrenEncl describes the inside.
    // With left 10, width 300 and a frame of 5 on each side, the caption gets left 5 and width
    // 310.
    const TBoxEdges frame = BorderPaddingEdges(*table->Style);
    Enclosure = table->ChildrenEncl;
    Enclosure.left -= frame.Left;
    Enclosure.width += frame.Horizontal();
    CalculateBox(Enclosure.width, table->ChildrenEncl.height);
    const TUsedStyleRecord& u = Style->Used;
    width = IsAutoOrShrinkWidth(*Style) ? Enclosure.width : u.width.Value;
    const float estimate = CoordOrigInfo ? CoordOrigInfo->EstimatedMinWidth : kUnsetLength;
    // The estimated minimum width can widen the caption, but the limits are applied afterwards, so
    // max-width can still hold it below the estimate.
    if (!IsUnsetLength(estimate) && LayoutExceeds(estimate, width)) width = estimate;
    width = ClampToLimits(width, u.max_width, u.min_width);
  } else {
    Enclosure = ParentBlockEncl();
  }
  CalculateChildrenEncl();
}

void TElement::CalculateNodeBox_InLineBlock(bool Recalc) { CalculateNodeBoxBlockLike(*this, Recalc, true); }

void TElement::CalculateNodeBox_BlockNode(bool Recalc) { CalculateNodeBoxBlockLike(*this, Recalc, false); }

// Resolves auto margins against Enclosure, which must be set beforehand, and changes the used
// margins, left and width. The result is true only if the content has to move by LeftOffset; the
// caller makes that shift.
bool TElement::AutoMarginCenter(float& LeftOffset) {
  LeftOffset = 0.0f;
  TStyle& style = *Style;
  const bool leftAuto = style.Computed.margin_left.ValueType == kValueTypeAuto;
  const bool rightAuto = style.Computed.margin_right.ValueType == kValueTypeAuto;
  if (!leftAuto && !rightAuto) return false;
  const bool extended = IsExtendedWidth();
  const bool openWidth = IsAutoOrShrinkWidth(style);
  // An extended width already contains border and padding, so they are not added again.
  const float inner = extended ? 0.0f : BorderPaddingEdges(style).Horizontal();
  const bool rtl = style.Computed.direction == kDirectionRtl;
  TUsedStyleRecord& u = style.Used;
  if (leftAuto && rightAuto) {
    const float box = openWidth ? width : u.width.Value + inner;
    const float free = Enclosure.width - box;
    // In an enclosure of 500, a box of 300 leaves 200 and gets 100 on each side. A box of 600
    // leaves -100: the near margin is 0 and the far one -100, so the sum still fills the
    // enclosure. Right-to-left swaps the two.
    const float half = std::fmax(0.0f, free * 0.5f);
    const float nearMargin = half;
    const float farMargin = free - half;
    u.margin_left = {rtl ? farMargin : nearMargin, kValueTypePx};
    u.margin_right = {rtl ? nearMargin : farMargin, kValueTypePx};
    left = Enclosure.left;
    // width counts the margins, so a box with resolved auto margins spans the whole enclosure and
    // the shift lies in its left margin.
    width = Enclosure.width;
    LeftOffset = u.margin_left.Value;
    return LeftOffset != 0.0f;
  }
  // One auto margin takes the free space; on the start side it moves the box.
  const float otherMargin = leftAuto ? u.margin_right.Value : u.margin_left.Value;
  const float box = openWidth ? width : otherMargin + u.width.Value + inner;
  float free = Enclosure.width - box;
  TDoubleTypeStyle& autoMargin = leftAuto ? u.margin_left : u.margin_right;
  // The auto margin moves the box when it is the left one in left-to-right or the right one in
  // right-to-left direction. In the other two cases it only takes up the rest, which may be
  // negative.
  const bool moves = leftAuto != rtl;
  if (!moves) {
    autoMargin = {free, kValueTypePx};
    left = Enclosure.left;
    width = Enclosure.width;
    return false;
  }
  if (free < 0.0f) {
    // The box is wider than its enclosure: it sticks out on the start side.
    width = box;
    left = leftAuto ? Enclosure.left + Enclosure.width - box : Enclosure.left;
    // The auto margin becomes 0 and the method reports no shift.
    free = 0.0f;
  } else {
    width = Enclosure.width;
    left = Enclosure.left;
  }
  autoMargin = {free, kValueTypePx};
  LeftOffset = free;
  return free != 0.0f;
}

void TElement::SetSize_BlockFirstPass() { SizeBlock(true); }

void TElement::SetSize_Block() { SizeBlock(false); }

void TElement::SizeBlock(bool aFirstPass) {
  const TStyle& style = *Style;
  const TUsedStyleRecord& u = style.Used;
  const bool extended = IsExtendedWidth();
  const TBoxEdges edges = BoxEdges(style, extended);
  const TBoxEdges margins = MarginEdges(style);

  TBlockNodeMetricsParams params;
  params.ParentTopCollapses = style.Has(TStyle::TopCollapses);
  params.ParentBottomCollapses = style.Has(TStyle::BottomCollapses);
  // Until the children are handled the rectangle stays unset, and the fallbacks below treat the
  // box as empty.
  if (firstChild() != nullptr && HandledChildren()) {
    if (const auto* const child = NodeAs<const TNodeExt>(firstChild())) child->GetBlockNodeMetrics(params);
  }
  TLayoutRectF& rect = params.TempRect;

  float w = 0.0f;
  if (aFirstPass && IsAutoOrShrinkWidth(style)) {
    // The first pass measures the content's reach.
    const float contentLeft = left + edges.Left;
    // The measurement starts no further right than the content edge, so a gap before the first
    // child counts towards the width.
    if (IsUnsetLength(rect.Left) || LayoutExceeds(rect.Left, contentLeft)) rect.Left = contentLeft;
    // Right is the last pixel column, so Left - 1 stands for an empty extent and gives width 0. A
    // left of 10 and a right of 109 give 100.
    if (IsUnsetLength(rect.Right)) rect.Right = rect.Left - 1.0f;
    w = rect.Right - rect.Left + 1.0f;
  } else if (u.width.ValueType == kValueTypeShrinkToFit) {
    w = width - edges.Horizontal();
  } else if (u.width.ValueType == kValueTypeAuto) {
    w = Enclosure.width - edges.Horizontal();
  } else {
    w = u.width.Value;
  }
  // The limits apply to the width before the edges are added; width itself is stored with them.
  w = ClampToLimits(w, u.max_width, u.min_width);
  width = w + edges.Horizontal();

  // A block that its margins collapse through keeps the top, height and baseline it already has.
  if (!style.Has(TStyle::COLLAPSETHROUGH)) {
    const float t = margins.Top + (extended ? 0.0f : BorderPaddingEdges(style).Top);
    // k is where the content would begin at the present top. The children's extent is compared
    // with it, and a box without one takes it over.
    const float k = top + t;
    if (IsUnsetLength(rect.Top)) {
      rect.Top = k;
      params.ClearedTop = false;
    }
    // The box follows a first child whose top margin collapsed through it.
    if ((style.Has(TStyle::TopCollapses) || LayoutExceeds(rect.Top, k) || LayoutEqual(rect.Top, k)) &&
        (!params.ClearedTop || params.TopHasOffset))
      top = rect.Top - t;
    // This is worked out after top may have moved, since the height is measured from the final
    // position.
    const float contentTop = extended ? top + margins.Top : top + t;
    // An empty box whose size is its border box still has its top edges.
    if (IsUnsetLength(rect.Bottom))
      rect.Bottom = contentTop - 1.0f + (extended ? style.Computed.border_top_width.Value + u.padding_top.Value : 0.0f);
    // An extended height includes border and padding. For an empty box with a border of 1 and
    // padding of 4 above and below, the bottom ends 9 below contentTop and the height is 10.
    if (extended) rect.Bottom += u.padding_bottom.Value + style.Computed.border_bottom_width.Value;
    float h = rect.Bottom - contentTop + 1.0f;
    // A negative extent survives only if the bottom margin collapses through the box.
    if (h < -kLayoutEpsilon && !style.Has(TStyle::BottomCollapses)) h = 0.0f;
    // An explicit height replaces the measured one, and the limits come last so that they bind
    // both.
    if (u.height.ValueType != kValueTypeAuto) h = u.height.Value;
    h = ClampToLimits(h, u.max_height, u.min_height);
    height = h + edges.Vertical();
    // For a sized block the baseline is the bottom of its content, below which lie padding, border
    // and margin.
    baseline = GetBottom() - (u.margin_bottom.Value + style.Computed.border_bottom_width.Value +
                              u.padding_bottom.Value);
  }

  float offset = 0.0f;
  // The width is final now, so the auto margins that PlaceHorizontally left open can be resolved.
  // The call comes before the child tests, so a box without children gets its margins too.
  // Children already placed are then moved along by the offset.
  if (!HasStatus(FIRST_PASS) && !ParentIsFirstPass() && IsAutoOrShrinkWidth(style) && AutoMarginCenter(offset) &&
      firstChild() != nullptr && !style.FCo_IsCoordSystemOrigin && HasStatus(RECALCULATE)) {
    if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->UpdateTopLeft(offset, 0.0f);
  }
  SetStatus(CALCULATEDSIZE, true);
}
