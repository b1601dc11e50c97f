// The top and bottom of an element's box as the block flow and the float placement
// see them: a block's edges move by the margins that collapse there, an empty block
// stands where its collapsed margins meet.
#include "html/css/uCSSValueTypes.h"
#include "html/layout/uElement.h"

namespace {
// Gives the top and bottom edges of a box with collapsing margins counted in. GetNodeTop and
// GetNodeBottom are told whether the parent's margin collapses with the block's: if so, an
// ordinary block answers with its border edge, otherwise the edge moves out by the collapsed
// margin. The two Float methods take no flag and treat a block as if the parent did not collapse.
// Bottoms are inclusive, so a box of no height ends one above its top.
bool Floats(const TStyle& aStyle) {
  return aStyle.Computed.css_float == kFloatLeft || aStyle.Computed.css_float == kFloatRight;
}
}  // namespace

float TElement::GetNodeTop(bool ParentTopCollapses) const {
  const TStyle& style = *Style;
  if (!style.FCo_IsBlockNode) return TNodeExt::GetNodeTop(ParentTopCollapses);
  if (Floats(style)) return top;
  const float marginTop = top + style.Used.margin_top.Value;
  if (style.Has(TStyle::COLLAPSETHROUGH)) return ParentTopCollapses ? marginTop : marginTop - CollapsedHeightTop();
  // With top 100, a margin of 20 and a collapsed margin of 30, the answer is 120 when the parent
  // collapses and 90 when it does not.
  return ParentTopCollapses ? marginTop : marginTop - MaxMinTop();
}

float TElement::GetNodeTopFloat() const {
  const TStyle& style = *Style;
  // TNodeExt's answer is the visual top.
  if (style.Has(TStyle::IsInlineNode)) {
    float result = TNodeExt::GetNodeTopFloat();
    if (style.Has(TStyle::VOIDINLINE))
      result += style.Used.margin_top.Value + style.Computed.border_top_width.Value + style.Used.padding_top.Value;
    return result;
  }
  if (Floats(style)) return top;
  if (style.Has(TStyle::COLLAPSETHROUGH)) return top + style.Used.margin_top.Value - CollapsedHeightTop();
  if (!style.FCo_IsBlockNode) {
    if (style.Has(TStyle::IsTableElement)) return kUnsetLength;
    return TNodeExt::GetNodeTopFloat() - GetLineBoxAscentOffset() - GetLineOverhang().Above;
  }
  return top + style.Used.margin_top.Value - MaxMinTop();
}

float TElement::GetNodeBottom(bool ParentBottomCollapses) const {
  const TStyle& style = *Style;
  if (style.FCo_IsBlockNode && !Floats(style)) {
    if (style.Has(TStyle::COLLAPSETHROUGH)) {
      const float edge = top + style.Used.margin_top.Value - CollapsedHeightTop();
      // With edge at 100 and a collapsed height of 30 the box ends at 129, or at 99 when the
      // parent takes the margins over. A cleared box keeps its height in both cases.
      if (!ParentBottomCollapses || HasStatus(CLEAREDCOLLAPSEDTHROUGH)) return edge + CollapsedHeight() - 1.0f;
      return edge - 1.0f;
    }
    const float bottom = GetBottom() - style.Used.margin_bottom.Value;
    return ParentBottomCollapses ? bottom : bottom + MaxMinBottom();
  }
  if (style.Has(TStyle::IsTableElement)) return kUnsetLength;
  return GetBottom();
}

float TElement::GetNodeBottomFloat() const {
  const TStyle& style = *Style;
  // A given height keeps the children's bottom margins from collapsing through, so the plain
  // bottom holds.
  if (style.Has(TStyle::IsInlineNode) || style.Used.height.ValueType != kValueTypeAuto || Floats(style))
    return GetBottom();
  if (style.Has(TStyle::COLLAPSETHROUGH))
    return top + style.Used.margin_top.Value - CollapsedHeightTop() + CollapsedHeight() - 1.0f;
  return GetBottom() - style.Used.margin_bottom.Value + MaxMinBottom();
}
