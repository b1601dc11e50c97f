/*
 * Styles a marquee as a still inline block and reads its animation attributes. The fixed rule is
 * selected first, then the rules drawn from the element's own attributes. The getters parse their
 * attribute anew at each call and store nothing.
 */
#include "html/elements/uMARQUEE_Element.h"

#include "foundation/uNumberHelpers.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSRule.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/elements/uTableElementRules.h"

namespace {
constexpr qint32 kRuleTypeMARQUEE = 78;
}  // namespace

void TMARQUEE_Element::SetParents(TNodeExt* DestNode) {
  TElement::SetParents(DestNode);
  // The mark goes on the child's style, not on the marquee's own.
  DestNode->Style->Set(TStyle::HASMARQUEEPARENT, true);
}

void TMARQUEE_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, kRuleTypeMARQUEE, [](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    p.AddDisplay(kDisplayInlineBlock, false);
    // Overflow and white-space are added as important, so ordinary author styles cannot undo the
    // clipping or the single line; display and text-align can be overridden.
    p.AddOverflow(kOverflowHidden, true);
    p.AddTextAlign(kTextAlignInternalStart, false);
    p.AddWhiteSpace(kWhiteSpaceNowrap, true);
  });
  SelectSpaceRule(*this, SelectedRulesList, kAttrHSPACE);
  SelectSpaceRule(*this, SelectedRulesList, kAttrVSPACE);
  SelectBgColorRule(*this, SelectedRulesList);
  SelectSizeRule(*this, SelectedRulesList, kAttrHEIGHT, 0.0f);
  SelectSizeRule(*this, SelectedRulesList, kAttrWIDTH, 0.0f);
}

quint8 TMARQUEE_Element::GetAttrib_DIRECTION() const {
  return ParseMarqueeDirection(TrimmedAttribute(*this, kAttrDIRECTION, QStringLiteral("left")));
}
quint8 TMARQUEE_Element::GetAttrib_BEHAVIOR() const {
  return ParseMarqueeBehavior(TrimmedAttribute(*this, kAttrBEHAVIOR, QStringLiteral("scroll")));
}
qint32 TMARQUEE_Element::GetAttrib_SCROLLDELAY() const {
  // The 85 stands here both as the text for an absent attribute and as a number, so change the two
  // together; the 6 below is paired the same way.
  return DigitsToIntMin(TrimmedAttribute(*this, kAttrSCROLLDELAY, QStringLiteral("85")), 85, 1);
}
qint32 TMARQUEE_Element::GetAttrib_SCROLLAMOUNT() const {
  return DigitsToIntMin(TrimmedAttribute(*this, kAttrSCROLLAMOUNT, QStringLiteral("6")), 6, 1);
}
qint32 TMARQUEE_Element::GetAttrib_LOOP() const {
  return ParseMarqueeLoop(TrimmedAttribute(*this, kAttrLOOP, QStringLiteral("infinite")));
}
