// The extent walks that measure laid-out children: their tops and bottoms as the
// flow sees them (margins collapsed as the parent's edges allow) and their
// horizontal reach, line by line. A block sizes itself by its in-flow children; the
// float walk lets floats take part; the shrink-to-fit walk also counts floats and
// reaches into nested coordinate systems for their width.
#include <cmath>
#include <type_traits>

#include "html/css/uCSSValueTypes.h"
#include "html/layout/uBlockMetrics.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uElement.h"

namespace {

constexpr qint32 kUnsetLineID = static_cast<qint32>(kUnsetLength);

bool Floats(const TNodeExt& aNode) {
  const quint8 floating = aNode.Style->Computed.css_float;
  return floating == kFloatLeft || floating == kFloatRight;
}

// Handled, rendered, placed on a line and in flow (inline boxes with their text
// included); floats only when aWithFloats.
bool Measured(const TNodeExt& aNode, bool aWithFloats = false) {
  if (!aNode.IsHandledNode() || aNode.Style->FSp_Ignore) return false;
  // A node this layout has not placed on a line has no extent yet.
  if (aNode.lineID == kNoLineID) return false;
  const TStyle& style = *aNode.Style;
  const TComputedStyleRecord& c = style.Computed;
  if (c.position == kPositionAbsolute || c.position == kPositionFixed) return false;
  return aWithFloats || !Floats(aNode);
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

template <typename TParams>
void MeasureWidth(const TNodeExt& aNode, TParams& aParams) {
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

// A top and a bottom that a float or a collapse-through box (aMarked) may set out
// of line order; the marks say who set each edge.
template <typename TParams>
void MeasureMarkedHeight(const TNodeExt& aNode, float aTop, float aBottom, bool aMarked, TParams& aParams) {
  TLayoutRectF& rect = aParams.TempRect;
  const bool topSet = !IsUnsetLength(aTop);
  const bool bottomSet = !IsUnsetLength(aBottom);
  if (aParams.PrevLineID == aNode.lineID || aParams.PrevLineID == kUnsetLineID || aMarked || aParams.FloatTop ||
      aParams.FloatBottom) {
    if (topSet && (IsUnsetLength(rect.Top) || LayoutExceeds(rect.Top, aTop))) {
      rect.Top = aTop;
      aParams.FloatTop = aMarked;
    }
    if (bottomSet && LayoutExceeds(aBottom, rect.Bottom)) {
      rect.Bottom = aBottom;
      aParams.FloatBottom = aMarked;
    }
  } else {
    if (topSet && IsUnsetLength(rect.Top)) {
      rect.Top = aTop;
      aParams.FloatTop = aMarked;
    }
    if (bottomSet) {
      rect.Bottom = aBottom;
      aParams.FloatBottom = aMarked;
    }
  }
  aParams.PrevLineID = aNode.lineID;
}

// The in-flow walk leaves floats out; the float walk counts them with their own
// edges.
void MeasureFlowHeight(const TNodeExt& aNode, TBlockNodeMetricsParams& aParams) { MeasureHeight(aNode, aParams); }
void MeasureFlowHeight(const TNodeExt& aNode, TFloatingNodeMetricsParams& aParams) {
  MeasureMarkedHeight(aNode, aNode.GetNodeTopFloat(), aNode.GetNodeBottomFloat(), Floats(aNode), aParams);
}

template <typename TParams>
void FlowWalk(const TNode* aFirst, TParams& aParams);

// The node, then its children while its own size still follows them.
template <typename TParams>
void MeasureFlowNode(const TNodeExt& aNode, TParams& aParams) {
  if (!Measured(aNode, std::is_same_v<TParams, TFloatingNodeMetricsParams>)) return;
  if (aParams.UpdateHeight) MeasureFlowHeight(aNode, aParams);
  if (aParams.UpdateWidth) MeasureWidth(aNode, aParams);
  if (aNode.firstChild() == nullptr || !aNode.HandledChildren() || aNode.HasStatus(TNodeExt::CALCULATEDSIZE)) return;
  const bool savedHeight = aParams.UpdateHeight;
  const bool savedWidth = aParams.UpdateWidth;
  const TUsedStyleRecord& used = aNode.Style->Used;
  const quint8 heightType = used.height.ValueType;
  const quint8 widthType = used.width.ValueType;
  aParams.UpdateHeight = savedHeight && (heightType == kValueTypeAuto || heightType == kValueTypePercent);
  aParams.UpdateWidth = savedWidth && (widthType == kValueTypeAuto || widthType == kValueTypeShrinkToFit);
  if (aParams.UpdateHeight || aParams.UpdateWidth) FlowWalk(aNode.firstChild(), aParams);
  aParams.UpdateHeight = savedHeight;
  aParams.UpdateWidth = savedWidth;
}

// Siblings in a loop, children by recursion.
template <typename TParams>
void FlowWalk(const TNode* aFirst, TParams& aParams) {
  for (const TNode* node = aFirst; node != nullptr; node = node->nextSibling()) {
    if (const auto* const layoutNode = NodeAs<const TNodeExt>(node)) MeasureFlowNode(*layoutNode, aParams);
  }
}

// --- Shrink-to-fit extent.

void ShrinkWalk(const TNode* aFirst, TBlockMetricsParams& aParams);

bool IsPercent(const TDoubleTypeStyle& aValue) { return aValue.ValueType == kValueTypePercent; }

void MeasureShrinkHeight(const TNodeExt& aNode, TBlockMetricsParams& aParams) {
  const bool marked = Floats(aNode) || aNode.Style->Has(TStyle::COLLAPSETHROUGH);
  MeasureMarkedHeight(aNode, aNode.GetNodeTop(false), aNode.GetNodeBottom(false), marked, aParams);
}

// The smaller (aLess) or greater side of two, an unset one giving way.
float Wider(float aSaved, float aNew, bool aLess) {
  if (IsUnsetLength(aSaved)) return aNew;
  if (IsUnsetLength(aNew)) return aSaved;
  return aLess ? std::fmin(aSaved, aNew) : std::fmax(aSaved, aNew);
}

bool Moved(float aSaved, float aNew) { return !LayoutEqual(aSaved, aNew); }

// A nested coordinate system: its children measure in its own coordinates, and only
// their horizontal reach comes back.
void ShrinkWalkOrigin(const TNodeExt& aNode, const TBoxEdges& aEdges, TBlockMetricsParams& aParams) {
  TLayoutRectF& rect = aParams.TempRect;
  const TLayoutRectF saved = rect;
  const qint32 savedLine = aParams.PrevLineID;
  aParams.PrevLineID = kUnsetLineID;
  const float dx = aNode.left + aEdges.Left;
  const float dy = aNode.top + aEdges.Top;
  if (!IsUnsetLength(rect.Left)) rect.Left -= dx;
  if (!IsUnsetLength(rect.Right)) rect.Right -= dx;
  if (!IsUnsetLength(rect.Top)) rect.Top -= dy;
  if (!IsUnsetLength(rect.Bottom)) rect.Bottom -= dy;
  ShrinkWalk(aNode.firstChild(), aParams);
  rect.Left = IsUnsetLength(rect.Left) ? saved.Left : rect.Left + dx;
  rect.Right = IsUnsetLength(rect.Right) ? saved.Right : rect.Right + dx;
  rect.Top = saved.Top;
  rect.Bottom = saved.Bottom;
  aParams.PrevLineID = savedLine;
}

void ShrinkWalkInFlow(const TNodeExt& aNode, const TBoxEdges& aEdges, TBlockMetricsParams& aParams) {
  TLayoutRectF& rect = aParams.TempRect;
  const TLayoutRectF saved = rect;
  const qint32 savedLine = aParams.PrevLineID;
  const bool block = aNode.Style->FCo_IsBlockNode;
  if (block) aParams.PrevLineID = kUnsetLineID;
  ShrinkWalk(aNode.firstChild(), aParams);
  if (block) {
    // The content's reach becomes the box's: its edges are pushed out.
    if (!IsUnsetLength(rect.Top) && Moved(saved.Top, rect.Top)) rect.Top -= aEdges.Top;
    if (!IsUnsetLength(rect.Left) && Moved(saved.Left, rect.Left)) rect.Left -= aEdges.Left;
    if (!IsUnsetLength(rect.Right) && Moved(saved.Right, rect.Right)) rect.Right += aEdges.Right;
    if (!IsUnsetLength(rect.Bottom) && Moved(saved.Bottom, rect.Bottom)) rect.Bottom += aEdges.Bottom;
  }
  rect.Top = Wider(saved.Top, rect.Top, true);
  rect.Left = Wider(saved.Left, rect.Left, true);
  rect.Right = Wider(saved.Right, rect.Right, false);
  rect.Bottom = Wider(saved.Bottom, rect.Bottom, false);
  if (!(aParams.UpdateHeight && aParams.PrevLineID != kUnsetLineID && !block)) aParams.PrevLineID = savedLine;
}

// A negative margin pulls the box's edge in, but never past where the extent stood
// before the box.
void LimitNegativeEdges(const TBoxEdges& aEdges, const TLayoutRectF& aSaved, TLayoutRectF& aRect) {
  if (aEdges.Left < -kLayoutEpsilon && (IsUnsetLength(aSaved.Left) || LayoutExceeds(aSaved.Left, aRect.Left))) {
    aRect.Left -= aEdges.Left;
    if (LayoutExceeds(aRect.Left, aSaved.Left)) aRect.Left = aSaved.Left;
  }
  if (aEdges.Top < -kLayoutEpsilon && (IsUnsetLength(aSaved.Top) || LayoutExceeds(aSaved.Top, aRect.Top))) {
    aRect.Top -= aEdges.Top;
    if (LayoutExceeds(aRect.Top, aSaved.Top)) aRect.Top = aSaved.Top;
  }
  if (aEdges.Right < -kLayoutEpsilon && (IsUnsetLength(aSaved.Right) || LayoutExceeds(aRect.Right, aSaved.Right))) {
    aRect.Right += aEdges.Right;
    if (LayoutExceeds(aSaved.Right, aRect.Right)) aRect.Right = aSaved.Right;
  }
  if (aEdges.Bottom < -kLayoutEpsilon &&
      (IsUnsetLength(aSaved.Bottom) || LayoutExceeds(aRect.Bottom, aSaved.Bottom))) {
    aRect.Bottom += aEdges.Bottom;
    if (LayoutExceeds(aSaved.Bottom, aRect.Bottom)) aRect.Bottom = aSaved.Bottom;
  }
}

void MeasureShrinkNode(const TNodeExt& aNode, TBlockMetricsParams& aParams) {
  if (!Measured(aNode, true)) return;
  const TStyle& style = *aNode.Style;
  const bool doublePass = aNode.HasStatus(TNodeExt::DOUBLEPASS);
  if (aParams.UpdateHeight && !(aParams.IsFirstPass && IsPercent(style.Computed.height)))
    MeasureShrinkHeight(aNode, aParams);
  if (aParams.UpdateWidth && !(aParams.IsFirstPass && IsPercent(style.Computed.width) && !doublePass))
    MeasureWidth(aNode, aParams);
  if (style.FCo_IsTable || aNode.firstChild() == nullptr || !aNode.HandledChildren()) return;
  const bool savedHeight = aParams.UpdateHeight;
  const bool savedWidth = aParams.UpdateWidth;
  const bool savedFloatTop = aParams.FloatTop;
  const bool savedFloatBottom = aParams.FloatBottom;
  aParams.FloatTop = false;
  aParams.FloatBottom = false;
  const TUsedStyleRecord& used = style.Used;
  const quint8 widthType = used.width.ValueType;
  aParams.UpdateHeight = savedHeight && used.height.ValueType == kValueTypeAuto;
  aParams.UpdateWidth = savedWidth && (widthType == kValueTypeAuto || widthType == kValueTypeShrinkToFit ||
                                       (aParams.IsFirstPass && IsPercent(style.Computed.width) && !doublePass));
  if (aParams.UpdateHeight || aParams.UpdateWidth) {
    const TLayoutRectF saved = aParams.TempRect;
    const TBoxEdges edges = BoxEdges(style, false);
    if (style.FCo_IsCoordSystemOrigin)
      ShrinkWalkOrigin(aNode, edges, aParams);
    else
      ShrinkWalkInFlow(aNode, edges, aParams);
    LimitNegativeEdges(edges, saved, aParams.TempRect);
  }
  aParams.UpdateHeight = savedHeight;
  aParams.UpdateWidth = savedWidth;
  aParams.FloatTop = savedFloatTop;
  aParams.FloatBottom = savedFloatBottom;
}

void ShrinkWalk(const TNode* aFirst, TBlockMetricsParams& aParams) {
  for (const TNode* node = aFirst; node != nullptr; node = node->nextSibling()) {
    if (const auto* const layoutNode = NodeAs<const TNodeExt>(node)) MeasureShrinkNode(*layoutNode, aParams);
  }
}

}  // namespace

void TNodeExt::GetBlockNodeMetrics(TBlockNodeMetricsParams& aParams) const { FlowWalk(this, aParams); }

void TNodeExt::GetFloatingNodeMetrics(TFloatingNodeMetricsParams& aParams) const { FlowWalk(this, aParams); }

void TNodeExt::GetBlockMetrics(TBlockMetricsParams& aParams) const { ShrinkWalk(this, aParams); }
