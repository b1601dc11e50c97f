/*
 * Turns rule paths back into rules, keeps the user-agent sheet searchable, and merges declarations
 * for generated boxes. A rule made in code is looked up by content first and appended when no
 * equal one exists; appending also fills the hash, rule type and attribute indexes, so these hold
 * just the rules that came in through that one call. Lookups take the tree lock themselves, and
 * nest, as the lock is recursive. The import caps work apart from the tree, on atomic counters
 * without a lock.
 */
#include "html/css/uRuleSearchManager.h"

#include <algorithm>

#include "html/css/uCSSStyleProperty.h"
#include "html/css/uSelectedRule.h"
#include "html/css/uSpecifiedStyleData.h"
#include "html/document/uDocument.h"

// The base is constructed before FTreeCS, so it may only store the address; the first real locking
// happens in the body, through AddChild.
TRuleSearchManager::TRuleSearchManager(TDocument* aDocument)
    : TParentRuleSearchNode(nullptr, &FTreeCS), FDocument(aDocument) {
  SetStatus(kSourceOK);
  // This must stay the first append: UANode casts the first child without a check, and GetUARule
  // begins its path with 0.
  AddChild(std::make_unique<TUARuleSearchNode>(this));
}

// FTreeCS is gone before the base destructor frees the children, so the destructors of the nodes
// must not take the tree lock.
TRuleSearchManager::~TRuleSearchManager() = default;

const TURI* TRuleSearchManager::GetURI() const { return FDocument != nullptr ? FDocument->GetBaseURI() : nullptr; }

bool TRuleSearchManager::StylePostProcessing(qint32 aResourceID, TDocument& aDocument) {
  const TCSGuard guard(&FTreeCS);
  if (!guard || !aDocument.ContinueParsing()) return false;
  const bool found = TParentRuleSearchNode::StylePostProcessing(aResourceID, aDocument);
  // This is also reached when the walk broke off because parsing was told to stop.
  if (!found) FUnclaimedSheets.insert(aResourceID);
  return found;
}

bool TRuleSearchManager::TakeUnclaimedSheet(qint32 aResourceID) { return FUnclaimedSheets.remove(aResourceID); }

// The cast relies on the constructor's append order, not on a type test.
TUARuleSearchNode* TRuleSearchManager::UANode() const { return static_cast<TUARuleSearchNode*>(firstChild()); }

// A negative index selects child 0, while one past the end still gives nullptr.
TRuleSearchNode* TRuleSearchManager::ChildAtLeast(const TParentRuleSearchNode& aParent, qint32 aIndex) {
  return aParent.ChildAt(std::max(aIndex, 0));
}

// Each entry but the last must lead to a source and the last to a rule. The path {2, 1, 4} takes
// the root's child 2, that source's child 1, and then the rule at 4. The result stays usable after
// the lock is released, because nodes are appended and not removed.
TCSSRule* TRuleSearchManager::GetRule(std::span<const qint32> aRulePath) const {
  if (aRulePath.size() < 2 || IsHintPath(aRulePath)) return nullptr;
  const TCSGuard guard(&FTreeCS);
  const TParentRuleSearchNode* source = this;
  for (size_t i = 0; i + 1 < aRulePath.size(); ++i) {
    TRuleSearchNode* const child = ChildAtLeast(*source, aRulePath[i]);
    if (child == nullptr || !child->GetIsParent()) return nullptr;
    source = static_cast<const TParentRuleSearchNode*>(child);
  }
  TRuleSearchNode* const leaf = ChildAtLeast(*source, aRulePath.back());
  if (leaf == nullptr || !leaf->GetIsRule()) return nullptr;
  return static_cast<TLeafRuleSearchNode*>(leaf)->Rule();
}

TCSSRule* TRuleSearchManager::GetUARule(qint32 aIndex) const {
  const qint32 path[] = {0, aIndex};
  return GetRule(path);
}

qint32 TRuleSearchManager::SearchUARule(qint32 aRuleType) const {
  const TCSGuard guard(&FTreeCS);
  return FFirstUARuleByType.value(aRuleType, -1);
}

namespace {
// Order counts: the same declarations in another order make a different rule. The counts are
// compared first so that one index is valid in both lists.
bool SameRule(const TCSSRule& a, const TCSSRule& b) {
  if (a.SelectorSetList.Count() != b.SelectorSetList.Count()) return false;
  if (a.Properties.PropList.Count() != b.Properties.PropList.Count()) return false;
  for (int i = 0; i < a.Properties.PropList.Count(); ++i) {
    if (!a.Properties.PropList[i]->SameAs(*b.Properties.PropList[i])) return false;
  }
  for (int i = 0; i < a.SelectorSetList.Count(); ++i) {
    const TCSSSelectorSet& chainA = *a.SelectorSetList[i];
    const TCSSSelectorSet& chainB = *b.SelectorSetList[i];
    if (chainA.SelectorList.Count() != chainB.SelectorList.Count()) return false;
    for (int j = 0; j < chainA.SelectorList.Count(); ++j) {
      if (!chainA.SelectorList[j]->SameAs(*chainB.SelectorList[j])) return false;
    }
  }
  return true;
}


// The value fields that SameAs compares for a declaration's class.
size_t DeclarationHash(size_t aSeed, const TCSSStyleProperty& aProperty) {
  size_t seed = qHashMulti(aSeed, aProperty.FPropertyNumber);
  if (const auto* p = dynamic_cast<const TCSSStyleByteProperty*>(&aProperty)) return qHashMulti(seed, p->FValue);
  if (const auto* p = dynamic_cast<const TCSSStyleIntegerProperty*>(&aProperty)) return qHashMulti(seed, p->FValue);
  if (const auto* p = dynamic_cast<const TCSSStyleColorProperty*>(&aProperty))
    return qHashMulti(seed, p->FValue, p->FValueType);
  if (const auto* p = dynamic_cast<const TCSSStyleDoubleTypeProperty*>(&aProperty))
    return qHashMulti(seed, p->FValue, p->FValueType);
  if (const auto* p = dynamic_cast<const TCSSStyleDoubleDoubleTypeProperty*>(&aProperty))
    return qHashMulti(seed, p->FValueH, p->FValueHType, p->FValueV, p->FValueVType);
  if (const auto* p = dynamic_cast<const TCSSStyleStringTypeProperty*>(&aProperty))
    return qHashMulti(seed, p->FValue, p->FValueType);
  if (const auto* p = dynamic_cast<const TCSSStyleStringProperty*>(&aProperty)) return qHashMulti(seed, p->FValue);
  // A declaration of another class adds only its property number. Rules that differ just in its
  // value then share a hash, which costs a comparison in SameRule but gives no wrong match.
  return seed;
}

// A hash over what SameRule compares, so that equal rules always hash alike. (An
// attribute condition is hashed where its compound lists it; rules built in code
// always list the conditions they announce.)
quint64 RuleContentHash(const TCSSRule& aRule) {
  size_t seed = qHash(aRule.SelectorSetList.Count());
  for (int i = 0; i < aRule.SelectorSetList.Count(); ++i) {
    const TCSSSelectorSet& chain = *aRule.SelectorSetList[i];
    // The count marks where a chain ends, so one chain of two compounds and two chains of one
    // compound feed different sequences into the hash.
    seed = qHashMulti(seed, chain.SelectorList.Count());
    for (int j = 0; j < chain.SelectorList.Count(); ++j) {
      const TCSSSelector& compound = *chain.SelectorList[j];
      seed = qHashMulti(seed, compound.Status, compound.FIDName, compound.FPseudoClassName, compound.FClass,
                        compound.FTagNumber);
      if ((compound.Status & TCSSSelector::slHasAttributes) == 0 || !compound.FAttribSelectorList) continue;
      for (int k = 0; k < compound.FAttribSelectorList->Count(); ++k) {
        const TCSSAttributeSelector& condition = *(*compound.FAttribSelectorList)[k];
        seed = qHashMulti(seed, condition.FAttribTagNumber, condition.FAttribValue, condition.FAttribRelation);
      }
    }
  }
  seed = qHashMulti(seed, aRule.Properties.PropList.Count());
  for (int i = 0; i < aRule.Properties.PropList.Count(); ++i) seed = DeclarationHash(seed, *aRule.Properties.PropList[i]);
  return seed;
}
}  // namespace

qint32 TRuleSearchManager::SearchCustomUARule(const TCSSRule& aRule) const {
  const TCSGuard guard(&FTreeCS);
  qint32 first = -1;
  const quint64 hash = RuleContentHash(aRule);
  // Entries with the same key lie next to each other in a QMultiHash but not in index order, so
  // the loop visits them all and keeps the lowest. With equal rules at 9 and 4 it answers 4. The
  // index test comes before SameRule to spare the costly comparison.
  for (auto it = FUARulesByContent.constFind(hash); it != FUARulesByContent.cend() && it.key() == hash; ++it) {
    const TCSSRule* const rule = GetUARule(it.value());
    if (rule != nullptr && (first < 0 || it.value() < first) && SameRule(*rule, aRule)) first = it.value();
  }
  return first;
}

// The set's insert does not tell whether the key was new, so the size before and after decides.
bool TRuleSearchManager::NoteContextUARule(const QString& aKey) {
  const TCSGuard guard(&FTreeCS);
  const qsizetype before = FContextUARules.size();
  FContextUARules.insert(aKey);
  return FContextUARules.size() != before;
}

// aRule must not be null. The lock spans the whole method, so that no other thread finds the child
// before its index entries exist.
qint32 TRuleSearchManager::AddUARule(std::unique_ptr<TCSSRule> aRule, qint32 aRuleType) {
  const TCSGuard guard(&FTreeCS);
  // The hash has to be taken before the move below, which leaves aRule empty.
  const quint64 hash = RuleContentHash(*aRule);
  const qint32 index = UANode()->AddChild(std::make_unique<TUALeafRuleSearchNode>(std::move(aRule), aRuleType));
  FUARulesByContent.insert(hash, index);
  UANode()->IndexChild(index, *UANode()->ChildAt(index));
  // Later rules of the same type leave the entry alone, so SearchUARule keeps answering the lowest
  // index.
  if (!FFirstUARuleByType.contains(aRuleType)) FFirstUARuleByType.insert(aRuleType, index);
  return index;
}

// A record marked both before and after takes part in both merges, and one with neither mark in
// none. A path that addresses no rule is passed over.
void TRuleSearchManager::MergeRules(const TFastList<TSelectedRule>& aSelectedRules, bool aAfter,
                                    TSpecifiedStyleData& aSpecified) const {
  for (int i = 0; i < aSelectedRules.Count(); ++i) {
    const TSelectedRule& record = *aSelectedRules[i];
    if (aAfter ? !record.FIsAfter : !record.FIsBefore) continue;
    TCSSRule* const rule = GetRule(std::span(record.RulePath.constData(), record.RulePath.size()));
    if (rule == nullptr) continue;
    // User-agent declarations keep the scores they were made with.
    if (!record.IsUARule()) rule->Properties.SetScore(record.Score);
    // The score was written into the rule itself, which other records may share, so the merge has
    // to follow at once, before another record sets a different score.
    aSpecified.MergeProperties(rule->Properties);
  }
}

void TRuleSearchManager::MergeBeforeRules(const TFastList<TSelectedRule>& aSelectedRules,
                                          TSpecifiedStyleData& aSpecified) const {
  MergeRules(aSelectedRules, false, aSpecified);
}

void TRuleSearchManager::MergeAfterRules(const TFastList<TSelectedRule>& aSelectedRules,
                                         TSpecifiedStyleData& aSpecified) const {
  MergeRules(aSelectedRules, true, aSpecified);
}

// A failed exchange reloads count, so the cap is tested again with the current value and racing
// threads cannot pass it together. At 63 a request succeeds and makes it 64; the next one is
// refused.
bool TRuleSearchManager::CountImportedSheet() {
  int count = FImportedSheets.load();
  do {
    if (count >= kMaxImportedSheets) return false;
  } while (!FImportedSheets.compare_exchange_weak(count, count + 1));
  return true;
}

// Reaching the cap exactly is allowed. With 8,388,600 characters counted, a sheet of 8 passes and
// one of 9 does not; the total then stays as it was, so a smaller sheet can still pass later.
bool TRuleSearchManager::CountImportedChars(qint64 aChars) {
  qint64 total = FImportedChars.load();
  do {
    if (total + aChars > kMaxImportedSheetChars) return false;
  } while (!FImportedChars.compare_exchange_weak(total, total + aChars));
  return true;
}
