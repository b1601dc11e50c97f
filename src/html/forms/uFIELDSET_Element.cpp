#include "html/forms/uFIELDSET_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/forms/uLEGEND_Element.h"
#include "html/layout/uBoxEdges.h"

namespace {
constexpr qint32 kFieldSetRuleType = 43;
constexpr TColor kGroupBoxColor = 0xC8D0D4;  // #D4D0C8

}  // namespace

// The replaced elements' mapping but for an unset display, which is a block here.
void SetGroupBoxSpecifiedDisplay(TElement& aElement, quint8 aDisplay) {
  SetReplacedSpecifiedDisplay(aElement, aDisplay == 0 ? kDisplayBlock : aDisplay);
}

void SetGroupBoxComputedDisplay(TElement& aElement, quint8 aDisplay) { SetReplacedComputedDisplay(aElement, aDisplay); }

void TFIELDSET_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, kFieldSetRuleType, [](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    p.AddBorderColorBottom(kGroupBoxColor, false);
    p.AddBorderStyleBottom(kBorderStyleGroove, false);
    p.AddBorderBottomWidth(2.0f, kValueTypePx, false);
    p.AddBorderColorLeft(kGroupBoxColor, false);
    p.AddBorderStyleLeft(kBorderStyleGroove, false);
    p.AddBorderLeftWidth(2.0f, kValueTypePx, false);
    p.AddBorderColorRight(kGroupBoxColor, false);
    p.AddBorderStyleRight(kBorderStyleGroove, false);
    p.AddBorderRightWidth(2.0f, kValueTypePx, false);
    p.AddBorderColorTop(kGroupBoxColor, false);
    p.AddBorderStyleTop(kBorderStyleGroove, false);
    p.AddBorderTopWidth(2.0f, kValueTypePx, false);
    p.AddDisplay(kDisplayBlock, false);
    p.AddMarginLeft(2.0f, kValueTypePx, false);
    p.AddMarginRight(2.0f, kValueTypePx, false);
    p.AddPaddingBottom(0.75f, kValueTypeEm, false);
    p.AddPaddingLeft(0.625f, kValueTypeEm, false);
    p.AddPaddingRight(0.625f, kValueTypeEm, false);
    p.AddPaddingTop(0.35f, kValueTypeEm, false);
  });
}

void TFIELDSET_Element::HandleNodeStep(TPrevNodeSet& PrevNodeSet) {
  TElement::HandleNodeStep(PrevNodeSet);
  if (!Style->FSp_Ignore) PlaceLegend();
}

void TFIELDSET_Element::CalculateChildrenEncl() {
  const TStyle& style = *Style;
  CalculateChildrenEncl_InlineBlock(!style.FCo_IsInLineBlock && !IsFloating(style) && !IsAbsolutelyPositioned(style));
}

void TFIELDSET_Element::PlaceLegend() {
  TLEGEND_Element* const legend = FLegendNode;
  if (legend == nullptr || legend->Style->FSp_Ignore) return;
  // Moving the legend leaves its own coordinate system's content in place, and
  // moves the rest of its content with it.
  const auto shift = [legend](float aX, float aY) {
    legend->left += aX;
    legend->top += aY;
    legend->baseline += aY;
    if (legend->Style->FCo_IsCoordSystemOrigin || !legend->HandledChildren()) return;
    if (auto* const child = NodeAs<TNodeExt>(legend->firstChild())) child->UpdateTopLeft(aX, aY);
  };
  const float padding = Style->Used.padding_top.Value;
  if (padding > kLayoutEpsilon) shift(0.0f, -padding);
  // The legend's width is its margin box, measured from its content.
  if (legend->Align == kLegendAlignRight)
    shift(legend->Enclosure.left + legend->Enclosure.width - legend->width - legend->left, 0.0f);
}

