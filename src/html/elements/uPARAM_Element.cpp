/*
 * Hides a param element with a display none rule that is not important, and reads its four
 * attributes on demand.
 */
#include "html/elements/uPARAM_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uStyleKeywords.h"

namespace {
constexpr qint32 kRuleTypePARAM = 89;
}  // namespace

void TPARAM_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, kRuleTypePARAM,
                          [](TCSSRule& aRule) { aRule.Properties.AddDisplay(kDisplayNone, false); });
}

// Name and value are decoded but not trimmed, so spaces around them count; the two type texts
// below are trimmed instead.
QString TPARAM_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }
QString TPARAM_Element::GetAttrib_VALUE() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrVALUE)); }
QString TPARAM_Element::GetAttrib_VALUETYPE() const { return TrimmedAttribute(*this, kAttrVALUETYPE); }
QString TPARAM_Element::GetAttrib_TYPE() const { return TrimmedAttribute(*this, kAttrTYPE); }
