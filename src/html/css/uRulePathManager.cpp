/*
 * Caches merged styles in a tree whose edges are the normal selected rules, each known by its rule
 * path and score. SearchStyle follows an element's rules from the root in list order, adds the
 * nodes that are not there yet, and returns the style kept at the last node. Elements with the
 * same sequence of normal rules thus share one record, which the node owns. Children are kept
 * sorted so that each step is a binary search.
 */
#include "html/css/uRulePathManager.h"

#include "html/css/uCSSStylePropertiesManager.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uSelectedRule.h"
#include "html/css/uSpecifiedStyleData.h"

namespace {
constexpr qint32 kRootScore = -2147483647 - 1;

std::span<const qint32> PathOf(const TSelectedRule& aRecord) {
  return std::span(aRecord.RulePath.constData(), aRecord.RulePath.size());
}
}  // namespace

TRulePathNode::TRulePathNode(std::span<const qint32> aRulePath, qint32 aScore)
    : FRulePath(aRulePath.begin(), aRulePath.end()), FScore(aScore) {}

TRulePathNode::~TRulePathNode() = default;

// The sign is that of the searched key against this node: 1 sends SearchEx to the right. Path {3,
// 7} against {3, 5} gives 1 at the second step whatever the scores; the score counts only when no
// compared step differs.
int TRulePathNode::Compare(std::span<const qint32> aRulePath, qint32 aScore) const {
  const size_t common = std::min(aRulePath.size(), static_cast<size_t>(FRulePath.size()));
  for (size_t i = 0; i < common; ++i) {
    if (aRulePath[i] != FRulePath[i]) return aRulePath[i] > FRulePath[i] ? 1 : -1;
  }
  return aScore > FScore ? 1 : (aScore < FScore ? -1 : 0);
}

int TRulePathNode::SearchEx(std::span<const qint32> aRulePath, qint32 aScore, int& aInsertPos) const {
  int low = 0;
  int high = ChildCount() - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    const int order = (*ChildNodes)[middle]->Compare(aRulePath, aScore);
    if (order == 0) {
      aInsertPos = middle;
      return middle;
    }
    if (order > 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  // Here low is the first child that sorts after the key, or the child count if there is none, so
  // inserting at it keeps the order the binary search needs.
  aInsertPos = low;
  return -1;
}

int TRulePathNode::Search(std::span<const qint32> aRulePath, qint32 aScore) const {
  int insertPos = 0;
  return SearchEx(aRulePath, aScore, insertPos);
}

int TRulePathNode::Add(std::span<const qint32> aRulePath, qint32 aScore) {
  int insertPos = 0;
  const int found = SearchEx(aRulePath, aScore, insertPos);
  if (found >= 0) return found;
  if (!ChildNodes) ChildNodes = std::make_unique<TFastObjectList<TRulePathNode>>();
  ChildNodes->Insert(insertPos, new TRulePathNode(aRulePath, aScore));
  return insertPos;
}

TRulePathManager::TRulePathManager()
    : FRootChild(std::make_unique<TRulePathNode>(std::span<const qint32>(), kRootScore)) {}

TRulePathManager::~TRulePathManager() = default;

TSpecifiedStyleData* TRulePathManager::SearchStyle(const TFastList<TSelectedRule>& aSelectedRules,
                                                   const TRuleSearchManager& aManager) {
  TRulePathNode* node = FRootChild.get();
  TRulePathNode* firstAddedTo = nullptr;
  int firstAddedAt = 0;
  for (int i = 0; i < aSelectedRules.Count(); ++i) {
    const TSelectedRule& record = *aSelectedRules[i];
    if (!record.FIsNormal) continue;
    int index = node->Search(PathOf(record), record.Score);
    if (index < 0) {
      index = node->Add(PathOf(record), record.Score);
      // Only the first new edge matters: a fresh node has no children, so every later edge of this
      // walk is new too. The position kept is one in aSelectedRules, skipped records included, so
      // that the merge can resume there.
      if (firstAddedTo == nullptr) {
        firstAddedTo = node;
        firstAddedAt = i;
      }
    }
    node = node->Child(index);
  }
  // Reached without a merge when the sequence was seen before. A list with no normal record ends
  // at the root and gets the root's own, empty record.
  if (node->SpecifiedStyle) return node->SpecifiedStyle.get();

  auto specified = std::make_unique<TSpecifiedStyleData>();
  int start = 0;
  // The record of the prefix before the first new edge is the merge of exactly those
  // rules, so merging the rest onto its copy gives the same values and scores.
  if (firstAddedTo != nullptr && firstAddedTo->SpecifiedStyle) {
    // If A, B is cached and the list is A, B, C, the copy comes from B's node and only C is
    // merged. A prefix that was only passed through has no record, and merging then starts at 0.
    specified->CopyFrom(*firstAddedTo->SpecifiedStyle);
    start = firstAddedAt;
  }
  for (int i = start; i < aSelectedRules.Count(); ++i) {
    const TSelectedRule& record = *aSelectedRules[i];
    if (!record.FIsNormal) continue;
    if (record.IsHint()) {
      // A hint has no rule to look up, so its declarations are built for this merge alone and
      // scored before it.
      TCSSStylePropertiesManager declarations;
      AddHintDeclarations(record.Hint(), declarations);
      declarations.SetUAScore(record.Score);
      specified->MergeProperties(declarations);
      continue;
    }
    TCSSRule* const rule = aManager.GetRule(PathOf(record));
    if (rule == nullptr) continue;
    // The score is written into the rule's own properties just before merging, replacing what an
    // earlier merge left there; the rules therefore change although aManager is const.
    if (record.IsUARule()) {
      rule->Properties.SetUAScore(record.Score);
    } else {
      rule->Properties.SetScore(record.Score);
    }
    specified->MergeProperties(rule->Properties);
  }
  node->SpecifiedStyle = std::move(specified);
  return node->SpecifiedStyle.get();
}

TRulePathNode* TRulePathManager::GetNode(std::span<const int> aPositions) const {
  if (aPositions.empty()) return nullptr;
  TRulePathNode* node = FRootChild.get();
  // Positions are indexes among sorted children, so a later insertion in front of one shifts it;
  // they hold only while the tree does not grow.
  for (const int position : aPositions) {
    if (position < 0 || position >= node->ChildCount()) return nullptr;
    node = node->Child(position);
  }
  return node;
}
