// The extent walk a block measures its laid-out children with: their tops and
// bottoms as the flow sees them (margins collapsed as the parent's edges allow) and
// their horizontal reach, line by line.
#include "html/css/uCSSValueTypes.h"
#include "html/layout/uBlockMetrics.h"
#include "html/layout/uElement.h"

namespace {

constexpr qint32 kUnsetLineID = static_cast<qint32>(kUnsetLength);

bool Measured(const TNodeExt& aNode) {
  if (!aNode.IsHandledNode() || aNode.Style->FSp_Ignore) return false;
  // A node this layout has not placed on a line has no extent yet.
  if (aNode.lineID == kNoLineID) return false;
  const TStyle& style = *aNode.Style;
  const TComputedStyleRecord& c = style.Computed;
  if (c.position == kPositionAbsolute || c.position == kPositionFixed) return false;
  if (c.css_float == kFloatLeft || c.css_float == kFloatRight) return false;
  return !style.FCo_IsInLineModifier || style.Has(TStyle::VOIDINLINE);
}

void TakeTop(const TNodeExt& aNode, float aTop, TBlockNodeMetricsParams& aParams) {
  aParams.TempRect.Top = aTop;
  aParams.ClearedTop = aNode.HasStatus(TNodeExt::CLEARED);
  aParams.TopHasOffset = aNode.HasStatus(TNodeExt::CLEAREDOFFSET);
  aParams.CollapseTop = aNode.Style->Has(TStyle::COLLAPSETHROUGH);
}

void MeasureHeight(const TNodeExt& aNode, TBlockNodeMetricsParams& aParams) {
  const float t = aNode.GetNodeTop(aParams.ParentTopCollapses);
  const float b = aNode.GetNodeBottom(aParams.ParentBottomCollapses);
  TLayoutRectF& rect = aParams.TempRect;
  const bool topSet = !IsUnsetLength(t);
  const bool bottomSet = !IsUnsetLength(b);
  if (aParams.PrevLineID == aNode.lineID || aParams.PrevLineID == kUnsetLineID) {
    if (topSet && (IsUnsetLength(rect.Top) || LayoutExceeds(rect.Top, t))) TakeTop(aNode, t, aParams);
    if (bottomSet && LayoutExceeds(b, rect.Bottom)) rect.Bottom = b;
  } else {
    // A collapse-through block below a collapsing bottom edge only counts when
    // clearance holds it down.
    const bool keepsBottom = aParams.ParentBottomCollapses && aNode.Style->Has(TStyle::COLLAPSETHROUGH) &&
                             !aNode.HasStatus(TNodeExt::CLEARED) &&
                             !aNode.HasStatus(TNodeExt::CLEAREDCOLLAPSEDTHROUGH);
    if (bottomSet && !keepsBottom) rect.Bottom = b;
    if (topSet && (IsUnsetLength(rect.Top) || (aParams.CollapseTop && LayoutExceeds(rect.Top, t))))
      TakeTop(aNode, t, aParams);
  }
  aParams.PrevLineID = aNode.lineID;
}

void MeasureWidth(const TNodeExt& aNode, TBlockNodeMetricsParams& aParams) {
  float x = aNode.left - aNode.ParentLeftWidth;
  if (aNode.IsFirstLine() && aNode.FParentBlockNode != nullptr) {
    const float indent = aNode.FParentBlockNode->Style->Used.text_indent.Value;
    if (indent != 0.0f) x -= indent;
  }
  TLayoutRectF& rect = aParams.TempRect;
  if (IsUnsetLength(rect.Left) || LayoutExceeds(rect.Left, x)) rect.Left = x;
  const float r = aNode.left + aNode.width - 1.0f + aNode.ParentRightWidth;
  if (LayoutExceeds(r, rect.Right)) rect.Right = r;
}

void Walk(const TNode* aFirst, TBlockNodeMetricsParams& aParams);

void MeasureNode(const TNodeExt& aNode, TBlockNodeMetricsParams& aParams) {
  if (!Measured(aNode)) return;
  if (aParams.UpdateHeight) MeasureHeight(aNode, aParams);
  if (aParams.UpdateWidth) MeasureWidth(aNode, aParams);
  if (aNode.firstChild() == nullptr || !aNode.HandledChildren() || aNode.HasStatus(TNodeExt::CALCULATEDSIZE)) return;
  const bool savedHeight = aParams.UpdateHeight;
  const bool savedWidth = aParams.UpdateWidth;
  const TUsedStyleRecord& used = aNode.Style->Used;
  const quint8 heightType = used.height.ValueType;
  const quint8 widthType = used.width.ValueType;
  aParams.UpdateHeight = savedHeight && (heightType == kValueTypeAuto || heightType == kValueTypePercent);
  aParams.UpdateWidth = savedWidth && (widthType == kValueTypeAuto || widthType == kValueTypeShrinkToFit);
  if (aParams.UpdateHeight || aParams.UpdateWidth) Walk(aNode.firstChild(), aParams);
  aParams.UpdateHeight = savedHeight;
  aParams.UpdateWidth = savedWidth;
}

// Siblings in a loop, children by recursion.
void Walk(const TNode* aFirst, TBlockNodeMetricsParams& aParams) {
  for (const TNode* node = aFirst; node != nullptr; node = node->nextSibling()) {
    if (const auto* const layoutNode = dynamic_cast<const TNodeExt*>(node)) MeasureNode(*layoutNode, aParams);
  }
}

}  // namespace

void TNodeExt::GetBlockNodeMetrics(TBlockNodeMetricsParams& aParams) const { Walk(this, aParams); }
