/*
 * Gives table columns their span, their shared rules and their column information.
 * SelectRulesSubtree runs the base class first and, if NodeInfo is still empty, creates the
 * information and reads the span into it.
 */
#include "html/elements/uTableColElement.h"

#include "foundation/uNumberHelpers.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uTableElementRules.h"
#include "html/layout/uTableInfo.h"

void TTableColElement::ReadNodeInfoAttributes() {
  auto* const info = dynamic_cast<TTableColInfo*>(NodeInfo.get());
  if (info == nullptr) return;
  // The lower limit turns span="0" into 1, and qMin cuts a larger number to kMaxColSpan.
  info->span = qMin(DigitsToIntMin(TrimmedAttribute(*this, kAttrSPAN, QStringLiteral("1")), 1, 1), kMaxColSpan);
}

void TTableColElement::SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) {
  TElement::SelectRulesSubtree(TempPrevInlinePosNode);
  // A list item's information, for example, stays in place, and the span is then not read here.
  if (NodeInfo) return;
  NodeInfo = std::make_unique<TTableColInfo>();
  ReadNodeInfoAttributes();
}

void TTableColElement::ReadColumnAttributes(TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectTableUARule(*this, SelectedRulesList, aRuleType);
  SelectAlignUARule(*this, SelectedRulesList, false);
  SelectVAlignRule(*this, SelectedRulesList);
  SelectSizeRule(*this, SelectedRulesList, kAttrWIDTH, 0.0f);
}

QString TTableColElement::GetAttrib_CHAR() const { return TrimmedAttribute(*this, kAttrCHAR); }
qint32 TTableColElement::GetAttrib_CHAROFF() const {
  return SignedDigitsToIntDef(TrimmedAttribute(*this, kAttrCHAROFF, QStringLiteral("0")), 0);
}
