// Rule selection of an element: the rules of the document's rule search tree that
// match it, in cascade order, with their scores and kinds; the shared specified
// values of that sequence; the generated boxes; the specified classification; the
// table or list information of its display; and the chain of in-line positioned
// boxes that the layout follows.
#include <limits>
#include <span>
#include <vector>

#include "html/css/uRulePathManager.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uSelectedRule.h"
#include "html/css/uSelectionInfo.h"
#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "html/layout/uListInfo.h"
#include "html/layout/uTableInfo.h"

namespace {

enum TRuleKind { rkNormal = 0, rkBefore = 1, rkAfter = 2 };

TRuleKind KindOf(const TCSSSelectorSet& aChain) {
  if (aChain.FIsAfter) return rkAfter;
  if (aChain.FIsBefore) return rkBefore;
  return rkNormal;
}

bool RuleFitsMedia(const TCSSRule& aRule, quint32 aMediaType) {
  return aRule.MediaType() == kMediaInitial || (aRule.MediaType() & aMediaType) != 0;
}

// The record's path: the sources from the root down, then the rule's index.
void FillPath(const TParentRuleSearchNode& aSource, const TRuleSearchNode& aLeaf, TSelectedRule& aRecord) {
  aRecord.RulePath.resize(static_cast<qsizetype>(aSource.Level()) + 1);
  aRecord.RulePath.last() = aLeaf.RuleIndex();
  aSource.FillSelectedRuleArray(std::span(aRecord.RulePath.data(), aRecord.RulePath.size() - 1));
}

// Pre-selected: the list's leading user-agent records name the leaf already.
bool PreSelected(const TFastList<TSelectedRule>& aList, qint32 aIndex) {
  for (int i = 0; i < aList.Count(); ++i) {
    const TSelectedRule& record = *aList[i];
    if (!record.IsUARule()) return false;
    if (!record.IsHint() && record.RulePath.size() >= 2 && record.RulePath[1] == aIndex) return true;
  }
  return false;
}

struct TWalk {
  const TElement& Element;
  bool Loose = false;
  quint32 MediaType = 0;
};

// Adds the records of one rule's matching chains.
void SelectRule(const TWalk& aWalk, const TParentRuleSearchNode& aSource, const TRuleSearchNode* aChild,
                TFastList<TSelectedRule>& aList, bool& HasAfter, bool& HasBefore) {
  const bool userAgent = aSource.GetIsUserAgent();
  if (aChild->GetIsUALeaf() && PreSelected(aList, aChild->RuleIndex())) return;
  const TCSSRule* const rule = static_cast<const TLeafRuleSearchNode*>(aChild)->Rule();
  if (rule == nullptr || !RuleFitsMedia(*rule, aWalk.MediaType)) return;

  // "No record yet" is below every score: a user-agent chain scores below 0 once
  // lowered and must still be found when the walk meets it (after a re-run).
  qint32 best[3] = {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::min(),
                    std::numeric_limits<qint32>::min()};
  TSelectedRule* records[3] = {nullptr, nullptr, nullptr};
  for (int i = 0; i < rule->SelectorSetList.Count(); ++i) {
    const TCSSSelectorSet& chain = *rule->SelectorSetList[i];
    const bool matches = chain.Matches(aWalk.Element, aWalk.Loose);
    qint32 f = matches ? chain.FScore : -1;
    const bool universal = matches && chain.FHasUniversalSel;
    const TRuleKind kind = KindOf(chain);
    const bool counts = f > 0 || (universal && records[kind] == nullptr);
    if (!counts) continue;
    if (f > 0) {
      if (userAgent) f += kUserAgentScore;
      if (f <= best[kind]) continue;
      best[kind] = f;
    }
    if (kind == rkAfter) HasAfter = true;
    if (kind == rkBefore) HasBefore = true;
    if (records[kind] != nullptr) {
      records[kind]->Score = f;
      continue;
    }
    auto record = std::make_unique<TSelectedRule>();
    record->Score = f;
    FillPath(aSource, *aChild, *record);
    if (kind == rkAfter) record->SetIsAfter(true);
    if (kind == rkBefore) record->SetIsBefore(true);
    records[kind] = record.get();
    aList.Add(record.release());
  }
}

void SelectChild(const TWalk& aWalk, const TParentRuleSearchNode& aSource, const TRuleSearchNode& aChild,
                 TFastList<TSelectedRule>& aList, bool& HasAfter, bool& HasBefore);

void SelectFromSource(const TWalk& aWalk, const TParentRuleSearchNode& aSource,
                      TFastList<TSelectedRule>& aList, bool& HasAfter, bool& HasBefore) {
  if (aSource.GetIsUserAgent()) {
    // Only the rules that may match, in the sheet's order.
    std::vector<qint32> candidates;
    static_cast<const TUARuleSearchNode&>(aSource).CandidatesFor(aWalk.Element, candidates);
    for (const qint32 index : candidates) {
      const TRuleSearchNode* const child = aSource.ChildAt(index);
      if (child != nullptr) SelectChild(aWalk, aSource, *child, aList, HasAfter, HasBefore);
    }
    return;
  }
  for (const TRuleSearchNode* child = aSource.firstChild(); child != nullptr; child = child->nextSibling())
    SelectChild(aWalk, aSource, *child, aList, HasAfter, HasBefore);
}

void SelectChild(const TWalk& aWalk, const TParentRuleSearchNode& aSource, const TRuleSearchNode& aChild,
                 TFastList<TSelectedRule>& aList, bool& HasAfter, bool& HasBefore) {
  if (aChild.GetIsParent()) {
    const auto& source = static_cast<const TParentRuleSearchNode&>(aChild);
    if (source.Status() == kSourceOK) SelectFromSource(aWalk, source, aList, HasAfter, HasBefore);
  } else if (aChild.GetIsRule()) {
    SelectRule(aWalk, aSource, &aChild, aList, HasAfter, HasBefore);
  }
}

void InspectSource(const TWalk& aWalk, const TParentRuleSearchNode& aSource, TFastList<TSelectedRule>& aList) {
  for (const TRuleSearchNode* child = aSource.firstChild(); child != nullptr; child = child->nextSibling()) {
    if (child->GetIsParent()) {
      const auto& source = *static_cast<const TParentRuleSearchNode*>(child);
      if (source.Status() == kSourceOK) InspectSource(aWalk, source, aList);
      continue;
    }
    if (!child->GetIsRule()) continue;
    const TCSSRule* const rule = static_cast<const TLeafRuleSearchNode*>(child)->Rule();
    if (rule == nullptr || !RuleFitsMedia(*rule, aWalk.MediaType)) continue;
    for (int i = 0; i < rule->SelectorSetList.Count(); ++i) {
      const TCSSSelectorSet& chain = *rule->SelectorSetList[i];
      if (!chain.Matches(aWalk.Element, aWalk.Loose)) continue;
      if (chain.FScore <= 0 && !chain.FHasUniversalSel) continue;
      auto record = std::make_unique<TSelectedRule>();
      record->Score = chain.FScore;
      FillPath(aSource, *child, *record);
      aList.Add(record.release());
      break;
    }
  }
}

TWalk WalkOf(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  TWalk walk{aElement};
  walk.Loose = document != nullptr && document->IsDocModeLoose();
  walk.MediaType = document != nullptr ? document->FMediaType : kDocumentMediaScreen;
  return walk;
}

// The information record of the specified display; nullptr for none.
std::unique_ptr<TNodeInfo> InfoOfSpecifiedDisplay(const TStyle& aStyle) {
  if (aStyle.Has(TStyle::SpTable)) return std::make_unique<TTableInfo>();
  if (aStyle.Has(TStyle::SpTableRow)) return std::make_unique<TTableRowInfo>();
  if (aStyle.Has(TStyle::SpTableCell)) return std::make_unique<TTableCellInfo>();
  if (aStyle.Has(TStyle::SpTableRowGroup)) return std::make_unique<TTableSectionInfo>();
  if (aStyle.Has(TStyle::SpTableColumn | TStyle::SpTableColumnGroup)) return std::make_unique<TTableColInfo>();
  if (aStyle.Has(TStyle::SpListItem)) return std::make_unique<TListInfo>();
  return nullptr;
}

}  // namespace

void TElement::GetSelectedRules(const TParentRuleSearchNode& aSearchNode, TFastList<TSelectedRule>& SelectedRulesList,
                                bool& HasAfter, bool& HasBefore) const {
  // Sheets that arrive on the download thread are appended under the tree lock.
  const TCSGuard guard(&aSearchNode.TreeLock());
  SelectFromSource(WalkOf(*this), aSearchNode, SelectedRulesList, HasAfter, HasBefore);
}

void TElement::GetSelectedRulesInspector(const TParentRuleSearchNode& aSearchNode,
                                         TFastList<TSelectedRule>& aResultList) const {
  const TCSGuard guard(&aSearchNode.TreeLock());
  InspectSource(WalkOf(*this), aSearchNode, aResultList);
  if (!SelectionInfo) return;
  // The hints stand with the user-agent rules, after them; one whose condition does
  // not hold (a trimmed value) matches nothing, as its rule would not.
  int place = 0;
  while (place < aResultList.Count() && aResultList[place]->IsUARule()) ++place;
  const TFastList<TSelectedRule>& own = SelectionInfo->SelectedNodeRules;
  for (int i = 0; i < own.Count(); ++i) {
    const qint32 score = own[i]->Score - kUserAgentScore;
    if (!own[i]->IsHint() || score <= 0) continue;
    auto hint = std::make_unique<TSelectedRule>();
    hint->AddHint(own[i]->Hint(), score);
    aResultList.Insert(place++, hint.release());
  }
}

void TElement::ResetConfig_SelectRulesReRunSubtree() {
  // The pre-selected user-agent records go too: the walk finds those rules by their
  // selectors from now on. The presentational hints stay: they are no rules.
  SelectionInfo->ResetSelectedNodeRules();
  TNodeExt::ResetConfig_SelectRulesReRunSubtree();
}

void TElement::SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) {
  TDocument* const document = OwnerDoc();
  const TNode* const parent = parentNode();
  const bool insideGeneratedBox = parent != nullptr && parent->Is_AUTO_TAG();
  if (!insideGeneratedBox && !Style->FSelfManagedStyle && document != nullptr) {
    bool hasAfter = false;
    bool hasBefore = false;
    TFastList<TSelectedRule>& list = SelectionInfo->SelectedNodeRules;
    GetSelectedRules(*document->RuleSearchManager(), list, hasAfter, hasBefore);
    Style->SetSharedSpecified(document->RulePathManager()->SearchStyle(list, *document->RuleSearchManager()));
    // A printed message shows its header lines first in the body.
    if (Is_BODY_TAG() && document->IsPrinting()) GeneratePrintAutoBeforeNode();
    if (!EmptyNode()) {
      if (hasBefore) GenerateAutoBeforeNode(list);
      if (hasAfter) GenerateAutoAfterNode(list);
    }
  }
  Style->Sp_SetAllProperties(*this);

  NodeInfo = InfoOfSpecifiedDisplay(*Style);
  ReadNodeInfoAttributes();

  const TStyle& style = *Style;
  if (TNode* const child = firstChild()) {
    if (style.Has(TStyle::SpAbsolute | TStyle::SpAtomicInline | TStyle::SpFloated) || style.FSp_Ignore) {
      TNodeExt* own = nullptr;
      child->SelectRules(own);
    } else if (style.Has(TStyle::SpInlineElement)) {
      child->SelectRules(TempPrevInlinePosNode);
    } else {
      TempPrevInlinePosNode = nullptr;
      child->SelectRules(TempPrevInlinePosNode);
    }
  }

  if (style.Has(TStyle::SpAbsolute) || style.FSp_Ignore) return;
  if (style.Has(TStyle::SpAtomicInline | TStyle::VOIDINLINE)) {
    if (TempPrevInlinePosNode != nullptr) TempPrevInlinePosNode->FNextInLinePosSibling = this;
    FPrevInLinePosSibling = TempPrevInlinePosNode;
    TempPrevInlinePosNode = this;
  } else if (!style.Has(TStyle::SpInlineElement | TStyle::SpFloated)) {
    TempPrevInlinePosNode = nullptr;
  }
}
