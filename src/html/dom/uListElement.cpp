#include "html/dom/uListElement.h"

#include <QStringList>

#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSRule.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/layout/uListInfo.h"

void TListElement::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("ItemValue");
  PropertiesSL << QString::number(ItemValue);
  NamesSL << QStringLiteral("compact");
  PropertiesSL << (compact ? QStringLiteral("True") : QStringLiteral("False"));
}

void TListElement::NumberItem(TListInfo& aItem) {
  if (aItem.ItemValue == kUnsetItemValue) {
    aItem.ItemValue = ItemValue;
  } else {
    ItemValue = aItem.ItemValue;
  }
  if (ItemValue < kMaxListItemValue) ++ItemValue;
}

void TListElement::ReadListAttributes(TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType,
                                      bool aTypeRule) {
  TElement::ReadAttributes(SelectedRulesList);
  compact = AttributeExistsByTagNumber(kAttrCOMPACT);
  SelectTableUARule(*this, SelectedRulesList, aRuleType);
  if (aTypeRule) SelectListTypeUARule(*this, SelectedRulesList);
  RegisterContextUARules(*this);
}

void SelectListTypeUARule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  const QString type = TrimmedAttribute(aElement, kAttrTYPE);
  const quint8 listType = ParseListTypeAttribute(type);
  if (listType == 0) return;
  std::unique_ptr<TCSSRule> rule = aElement.NewUARule(
      [&](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QStringLiteral("type"), type, arEquals); });
  rule->Properties.AddListStyleType(listType, false);
  aElement.SelectCustomUARule(SelectedRulesList, std::move(rule));
}
