// The user-agent rules of the element classes: the rules a document's elements
// register while it is parsed (there is no user-agent sheet text), shared by rule
// type or by content, and the records that select them for an element.
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSRule.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uSelectedRule.h"
#include "html/document/uDocument.h"
#include "html/dom/uAttr.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementMembers.h"
#include "html/layout/uElement.h"

namespace {
TRuleSearchManager* ManagerOf(const TElement& aElement) {
  TDocument* const document = aElement.OwnerDoc();
  return document != nullptr ? document->RuleSearchManager() : nullptr;
}

// The value the rule's condition compares: the attribute as written, or trimmed.
QString ConditionValue(const TElement& aElement, const THintAttribute& aAttribute) {
  return aAttribute.Trimmed ? TrimmedAttribute(aElement, aAttribute.Number) : RawAttribute(aElement, aAttribute.Number);
}
}  // namespace

void TElement::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  if (ElementMember(FTagNumber).DirectionRule) ReadDirectionRule(SelectedRulesList);
}

qint32 TElement::AddSelectedUARule(TFastList<TSelectedRule>& SelectedRulesList, qint32 aUARuleIndex) {
  auto record = std::make_unique<TSelectedRule>();
  record->AddUARule(aUARuleIndex);
  const TRuleSearchManager* const manager = ManagerOf(*this);
  if (const TCSSRule* const rule = manager != nullptr ? manager->GetUARule(aUARuleIndex) : nullptr) {
    const TDocument* const document = OwnerDoc();
    const bool loose = document != nullptr && document->IsDocModeLoose();
    bool matched = false;
    qint32 best = 0;
    for (int i = rule->SelectorSetList.Count() - 1; i >= 0; --i) {
      const TCSSSelectorSet& chain = *rule->SelectorSetList[i];
      if (!chain.Matches(*this, loose)) continue;
      if (!matched || chain.FScore > best) best = chain.FScore;
      matched = true;
    }
    if (matched) record->Score += best;
  }
  return SelectedRulesList.Add(record.release());
}

std::unique_ptr<TCSSRule> TElement::NewUARule(const TUARuleConditions& aConditions) const {
  auto rule = std::make_unique<TCSSRule>(kMediaInitial);
  auto chain = std::make_unique<TCSSSelectorSet>();
  auto selector = std::make_unique<TCSSSelector>();
  selector->FTagNumber = FTagNumber;
  selector->FHasTagInfo = true;
  if (aConditions) aConditions(*selector);
  // The chain scores what the compound holds when it is added.
  chain->AddSelector(selector.release());
  rule->SelectorSetList.Add(chain.release());
  return rule;
}

qint32 TElement::RegisterFixedUARule(qint32 aRuleType, const std::function<void(TCSSRule&)>& aBuild,
                                     const TUARuleConditions& aConditions) {
  TRuleSearchManager* const manager = ManagerOf(*this);
  if (manager == nullptr) return -1;
  const qint32 found = manager->SearchUARule(aRuleType);
  if (found >= 0) return found;
  std::unique_ptr<TCSSRule> rule = NewUARule(aConditions);
  if (aBuild) aBuild(*rule);
  return manager->AddUARule(std::move(rule), aRuleType);
}

qint32 TElement::SelectFixedUARule(TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType,
                                   const std::function<void(TCSSRule&)>& aBuild,
                                   const TUARuleConditions& aConditions) {
  const qint32 index = RegisterFixedUARule(aRuleType, aBuild, aConditions);
  if (index >= 0) AddSelectedUARule(SelectedRulesList, index);
  return index;
}

qint32 TElement::RegisterCustomUARule(std::unique_ptr<TCSSRule> aRule) {
  TRuleSearchManager* const manager = ManagerOf(*this);
  if (manager == nullptr || !aRule) return -1;
  const qint32 found = manager->SearchCustomUARule(*aRule);
  // An equal rule is the normal case: the new one is freed here.
  if (found >= 0) return found;
  return manager->AddUARule(std::move(aRule), 0);
}

qint32 TElement::SelectCustomUARule(TFastList<TSelectedRule>& SelectedRulesList, std::unique_ptr<TCSSRule> aRule) {
  const qint32 index = RegisterCustomUARule(std::move(aRule));
  if (index >= 0) AddSelectedUARule(SelectedRulesList, index);
  return index;
}

void TElement::SelectHint(TFastList<TSelectedRule>& SelectedRulesList, const TPresentationalHint& aHint,
                          bool aConditionHolds) {
  if (OwnerDoc() == nullptr) return;
  // The rule's one compound (this tag, one attribute condition) counts only while its
  // condition holds.
  auto record = std::make_unique<TSelectedRule>();
  record->AddHint(aHint, kUserAgentScore + (aConditionHolds ? CompoundScore(FTagNumber, 1) : 0));
  SelectedRulesList.Add(record.release());
}

std::unique_ptr<TCSSRule> TElement::HintRule(const TPresentationalHint& aHint) const {
  const THintAttribute& attribute = HintAttributeOf(aHint.Kind);
  const QString value = ConditionValue(*this, attribute);
  std::unique_ptr<TCSSRule> rule = NewUARule([&](TCSSSelector& aSelector) {
    aSelector.AddAttributeSelector(QString::fromLatin1(attribute.Name), value, arEquals);
  });
  AddHintDeclarations(aHint, rule->Properties);
  return rule;
}

void TElement::ReadDirectionRule(TFastList<TSelectedRule>& SelectedRulesList) {
  QString value;
  if (!getAttributeByTagNumber(kAttrDir, QString(), value)) return;
  value = TrimText(value);
  const quint8 direction = ParseDirAttribute(value);
  if (direction == 0) return;
  std::unique_ptr<TCSSRule> rule = NewUARule([&](TCSSSelector& aSelector) {
    // The condition keeps the value as written: "RTL" and "rtl" are two rules.
    aSelector.AddAttributeSelector(QStringLiteral("dir"), value, arEquals);
  });
  rule->Properties.AddDirection(direction, false);
  SelectCustomUARule(SelectedRulesList, std::move(rule));
}
