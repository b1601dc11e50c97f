/*
 * Gives table row groups their shared styling: rule selection through ReadSectionAttributes, which
 * takes the rule number from its caller, and a vertical alignment that follows the computed
 * display flag. Reads CHAR and CHAROFF on demand from the raw attributes.
 */
#include "html/elements/uTableSectionElement.h"

#include "foundation/uNumberHelpers.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uTableElementRules.h"
#include "html/layout/uTableInfo.h"

qint32 TTableSectionElement::DefaultVerticalAlign() const {
  return Style->Has(TStyle::IsTableSection) ? kVerticalAlignMiddle : kVerticalAlignBaseline;
}

void TTableSectionElement::ReadSectionAttributes(TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectTableUARule(*this, SelectedRulesList, aRuleType);
  SelectAlignUARule(*this, SelectedRulesList, false);
  SelectVAlignRule(*this, SelectedRulesList);
}

void TTableSectionElement::SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) {
  TElement::SelectRulesSubtree(TempPrevInlinePosNode);
  // Runs after the base step and only when no record exists, so a repeated selection keeps the one
  // already there.
  if (!NodeInfo) NodeInfo = std::make_unique<TTableSectionInfo>();
}

QString TTableSectionElement::GetAttrib_CHAR() const { return TrimmedAttribute(*this, kAttrCHAR); }
qint32 TTableSectionElement::GetAttrib_CHAROFF() const {
  // An absent CHAROFF reads as "0", and text that is not a signed number also gives 0.
  return SignedDigitsToIntDef(TrimmedAttribute(*this, kAttrCHAROFF, QStringLiteral("0")), 0);
}
