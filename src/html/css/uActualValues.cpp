// Actual values: the used box of an element in whole device pixels at its final
// position. Each length is the difference of two rounded absolute edges, so adjacent
// boxes share pixel edges and a sum of lengths never drifts from the edge it ends at.
#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyle.h"
#include "html/document/uDocument.h"
#include "html/layout/uElement.h"

namespace {

const TDocument* DocumentOf(const TNodeExt& aOwner) {
  if (const auto* document = NodeAs<const TDocument>(&aOwner)) return document;
  return NodeAs<const TDocument>(aOwner.ownerDocument());
}

float RatioOf(const TNodeExt& aOwner) {
  const TDocument* const document = DocumentOf(aOwner);
  return document != nullptr ? document->FPPIRatio : 1.0f;
}

bool IsExtended(const TNodeExt& aOwner) {
  const auto* const element = NodeAs<const TElement>(&aOwner);
  return element != nullptr && element->IsExtendedWidth();
}

// Walks the edges of one axis: each term moves the float position on (narrowed at
// every step) and the actual length is the step between two rounded edges.
class TEdgeWalk {
 public:
  TEdgeWalk(float aStart, qint32 aStartEdge, float aRatio) : FPosition(aStart), FEdge(aStartEdge), FRatio(aRatio) {}
  qint32 Step(float aLength) {
    FPosition = FPosition + aLength * FRatio;
    const qint32 edge = RoundToInteger(FPosition);
    const qint32 length = edge - FEdge;
    FEdge = edge;
    return length;
  }

 private:
  float FPosition;
  qint32 FEdge;
  float FRatio;
};

}  // namespace

void TStyle::Ac_CopyStyle(TNodeExt& OwnerNode) {
  const TComputedStyleRecord& c = Computed;
  const TUsedStyleRecord& u = Used;
  TActualStyleInfoRecord& a = Actual;
  const float k = RatioOf(OwnerNode);
  const bool extended = IsExtended(OwnerNode);

  TEdgeWalk horizontal(OwnerNode.FinalCoords.left_double, OwnerNode.FinalCoords.left, k);
  a.margin_left = horizontal.Step(u.margin_left.Value);
  a.border_left_width = horizontal.Step(c.border_left_width.Value);
  a.padding_left = horizontal.Step(u.padding_left.Value);
  float contentWidth = u.width.Value;
  if (u.width.ValueType == kValueTypeAuto || u.width.ValueType == kValueTypeShrinkToFit) {
    contentWidth = OwnerNode.width - (u.margin_left.Value + c.border_left_width.Value + u.padding_left.Value +
                                      u.margin_right.Value + c.border_right_width.Value + u.padding_right.Value);
  } else if (extended) {
    contentWidth = u.width.Value - (u.padding_left.Value + c.border_left_width.Value + u.padding_right.Value +
                                    c.border_right_width.Value);
  }
  a.width = horizontal.Step(contentWidth);
  a.padding_right = horizontal.Step(u.padding_right.Value);
  a.border_right_width = horizontal.Step(c.border_right_width.Value);
  a.margin_right = horizontal.Step(u.margin_right.Value);

  TEdgeWalk vertical(OwnerNode.FinalCoords.top_double, OwnerNode.FinalCoords.top, k);
  a.margin_top = vertical.Step(u.margin_top.Value);
  a.border_top_width = vertical.Step(c.border_top_width.Value);
  a.padding_top = vertical.Step(u.padding_top.Value);
  float contentHeight = u.height.Value;
  if (u.height.ValueType == kValueTypeAuto) {
    contentHeight = OwnerNode.height - (u.margin_top.Value + c.border_top_width.Value + u.padding_top.Value +
                                        u.margin_bottom.Value + c.border_bottom_width.Value + u.padding_bottom.Value);
  } else if (extended) {
    contentHeight = u.height.Value - (u.padding_top.Value + c.border_top_width.Value + u.padding_bottom.Value +
                                      c.border_bottom_width.Value);
  }
  a.height = vertical.Step(contentHeight);
  a.padding_bottom = vertical.Step(u.padding_bottom.Value);
  a.border_bottom_width = vertical.Step(c.border_bottom_width.Value);
  a.margin_bottom = vertical.Step(u.margin_bottom.Value);

  a.outline_width = RoundToInteger(c.outline_width.Value * k);
  a.text_indent = RoundToInteger(u.text_indent.Value * k);
  Ac_CopyBackgroundPosition(OwnerNode);
}

void TStyle::Ac_CopyLetterSpacing(TNodeExt& OwnerNode) {
  Actual.letter_spacing = RoundToInteger(Computed.letter_spacing.Value * RatioOf(OwnerNode));
}

void TStyle::Ac_CopyBackgroundPosition(TNodeExt& OwnerNode) {
  const TComputedStyleRecord& c = Computed;
  const TUsedStyleRecord& u = Used;
  TActualStyleInfoRecord& a = Actual;
  const TDocument* const document = DocumentOf(OwnerNode);
  const float k = RatioOf(OwnerNode);
  const bool fixed = u.background_attachment == kBackgroundFixed;
  const TFinalCoords& coords = OwnerNode.FinalCoords;

  const qint32 marginLeft = document != nullptr ? document->GetDCMarginLeft() : 0;
  const qint32 paddingLeft = coords.left + a.margin_left + a.border_left_width;
  if (c.background_position_h.ValueType == kValueTypePercent) {
    // A resolved percentage is rounded as an absolute coordinate, so the image lines
    // up with the rounded box edges.
    const float x = fixed ? (static_cast<float>(marginLeft) + u.background_position_h.Value) * k
                          : coords.left_double +
                                (u.margin_left.Value + c.border_left_width.Value + u.background_position_h.Value) * k;
    a.background_position_h = RoundToInteger(x) - paddingLeft;
  } else if (fixed) {
    a.background_position_h =
        RoundToInteger((static_cast<float>(marginLeft) + u.background_position_h.Value) * k) - paddingLeft;
  } else {
    a.background_position_h = RoundToInteger(u.background_position_h.Value * k);
  }

  const qint32 marginTop = document != nullptr ? document->GetDCMarginTop() : 0;
  const qint32 paddingTop = coords.top + a.margin_top + a.border_top_width;
  if (c.background_position_v.ValueType == kValueTypePercent) {
    const float y = fixed ? (static_cast<float>(marginTop) + u.background_position_v.Value) * k
                          : coords.top_double +
                                (u.margin_top.Value + c.border_top_width.Value + u.background_position_v.Value) * k;
    a.background_position_v = RoundToInteger(y) - paddingTop;
  } else if (fixed) {
    a.background_position_v =
        RoundToInteger((static_cast<float>(marginTop) + u.background_position_v.Value) * k) - paddingTop;
  } else {
    a.background_position_v = RoundToInteger(u.background_position_v.Value * k);
  }
}
