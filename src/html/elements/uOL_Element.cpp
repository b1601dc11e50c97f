/*
 * Reads an ordered list's start value and seeds the item counter with it before the list rules are
 * selected. StartValue keeps the number so that numbering can restart from it.
 */
#include "html/elements/uOL_Element.h"

#include <QStringList>
#include <algorithm>

#include "foundation/uNumberHelpers.h"
#include "html/elements/uElementHelpers.h"
#include "html/layout/uListInfo.h"

TOL_Element::TOL_Element(TNode* aOwnerDocument) : TListElement(aOwnerDocument), StartValue(kUnsetItemValue) {
  FTagNumber = 67;
  // An inherited member, so it cannot be set in the initializer list.
  ItemValue = kUnsetItemValue;
}

void TOL_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TListElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("StartValue");
  PropertiesSL << QString::number(StartValue);
}

void TOL_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  StartValue = GetAttrib_START();
  ItemValue = StartValue;
  ReadListAttributes(SelectedRulesList, 86, true);
}

qint32 TOL_Element::GetAttrib_START() const {
  const qint32 start = SignedDigitsToIntDef(TrimmedAttribute(*this, kAttrSTART, QStringLiteral("1")), 1);
  // A start of "-3" stays -3.
  return std::clamp(start, -kMaxListItemValue, kMaxListItemValue);
}
