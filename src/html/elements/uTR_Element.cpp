/*
 * Builds a table row's rules from the base reading, the fixed rule 117 and its legacy attributes,
 * and gives the element row information when it has none.
 */
#include "html/elements/uTR_Element.h"

#include "foundation/uNumberHelpers.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uTableElementRules.h"
#include "html/layout/uTableInfo.h"

// Depends on a Status bit of the style, so the answer is only meaningful once the row's display
// has been set.
qint32 TTR_Element::DefaultVerticalAlign() const {
  return Style->Has(TStyle::IsTableRow) ? kVerticalAlignMiddle : kVerticalAlignBaseline;
}

void TTR_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectTableUARule(*this, SelectedRulesList, 117);
  SelectAlignUARule(*this, SelectedRulesList, false);
  SelectVAlignRule(*this, SelectedRulesList);
  SelectBgColorRule(*this, SelectedRulesList);
  SelectSizeRule(*this, SelectedRulesList, kAttrHEIGHT, 0.0f);
  SelectBackgroundRule(*this, SelectedRulesList);
}

void TTR_Element::SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) {
  TElement::SelectRulesSubtree(TempPrevInlinePosNode);
  // Information present after the base call is kept; replacing it would lose what it already
  // holds.
  if (!NodeInfo) NodeInfo = std::make_unique<TTableRowInfo>();
}

QString TTR_Element::GetAttrib_CHAR() const { return TrimmedAttribute(*this, kAttrCHAR); }
qint32 TTR_Element::GetAttrib_CHAROFF() const {
  return SignedDigitsToIntDef(TrimmedAttribute(*this, kAttrCHAROFF, QStringLiteral("0")), 0);
}
