/*
 * Gives an inline frame its rules, from a fixed border and from its attributes, and draws the
 * document it holds. ReadAttributes() ends by handing the name and source to FHost, and Draw()
 * later asks the same FHost to paint, so the element itself draws only the border and the text
 * decoration.
 */
#include "html/elements/uIFRAME_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/dom/uHtmlAttribNames.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uFRAME_Element.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/elements/uTableElementRules.h"

namespace {
constexpr qint32 kRuleTypeIFRAME = 57;
constexpr float kIFrameBorderWidth = 2.0f;
}  // namespace

QString TIFRAME_Element::GetAttrib_SRC() const { return TrimmedAttribute(*this, kAttrSRC); }
QString TIFRAME_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }

void TIFRAME_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, kRuleTypeIFRAME, [](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    p.AddBorderStyleBottom(kBorderStyleInset, false);
    p.AddBorderBottomWidth(kIFrameBorderWidth, kValueTypePx, false);
    p.AddBorderStyleLeft(kBorderStyleInset, false);
    p.AddBorderLeftWidth(kIFrameBorderWidth, kValueTypePx, false);
    p.AddBorderStyleRight(kBorderStyleInset, false);
    p.AddBorderRightWidth(kIFrameBorderWidth, kValueTypePx, false);
    p.AddBorderStyleTop(kBorderStyleInset, false);
    p.AddBorderTopWidth(kIFrameBorderWidth, kValueTypePx, false);
  });
  // The attribute rules follow the fixed one, so the frame's own border setting comes after the
  // inset border it may change.
  SelectFrameBorderRule(*this, SelectedRulesList);
  SelectFrameMarginRules(*this, SelectedRulesList);
  SelectSizeRule(*this, SelectedRulesList, kAttrHEIGHT, 0.0f);
  SelectSizeRule(*this, SelectedRulesList, kAttrWIDTH, 0.0f);
  SelectImageAlignRule(*this, SelectedRulesList, false);
  SelectSpaceRule(*this, SelectedRulesList, kAttrHSPACE);
  SelectSpaceRule(*this, SelectedRulesList, kAttrVSPACE);
  ReadFrameSource(*this, FHost, GetAttrib_NAME(), GetAttrib_SRC());
}

void TIFRAME_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) { SetReplacedSpecifiedDisplay(*this, aDisplay); }

void TIFRAME_Element::SetComputedDisplayProperties(quint8 aDisplay) { SetReplacedComputedDisplay(*this, aDisplay); }

void TIFRAME_Element::Draw() {
  // When the box doesn't show, nothing is drawn, not even the border. Otherwise the border goes
  // first, then the document, and the decoration last, over both.
  if (!ReplacedElementShows(*this)) return;
  DrawBorderBox();
  FHost.DrawSubDocument();
  // Zero and kTextDecorationNone both mean there is no line to draw.
  if (Style->Computed.text_decoration != kTextDecorationNone && Style->Computed.text_decoration != 0)
    DrawTextDecoration();
}
