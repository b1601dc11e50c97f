/*
 * Builds the source tree, carries download notices through it, and narrows the user-agent rules to
 * those worth testing against a node. Each source keeps its children twice: as an owning sibling
 * chain, which walks and destruction follow, and as a plain vector for access by index. Both grow
 * together in one append under the tree lock, which keeps a child's index equal to its vector
 * position. The load status has a lock of its own, so it can be read or claimed without the tree
 * lock.
 */
#include "html/css/uRuleSearchNodes.h"

#include <algorithm>

#include "foundation/uURI.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uDocument.h"
#include "html/css/uValueTexts.h"
#include "html/dom/uHtmlText.h"
#include "html/dom/uNode.h"

// --- The base ------------------------------------------------------------------------

TRuleSearchNode::~TRuleSearchNode() {
  // A sheet may hold very many rules: the chain is freed in a loop, not by each node
  // freeing the next.
  TRuleSearchNode* node = std::exchange(FNextSibling, nullptr);
  // Each link is cleared before its node is deleted, so that node's destructor finds no chain and
  // returns at once.
  while (node != nullptr) {
    TRuleSearchNode* const next = std::exchange(node->FNextSibling, nullptr);
    delete node;
    node = next;
  }
}

// --- Sources -------------------------------------------------------------------------

TParentRuleSearchNode::TParentRuleSearchNode(TParentRuleSearchNode* aParent)
    : TParentRuleSearchNode(aParent, aParent != nullptr ? aParent->FTreeLock : nullptr) {}

// The root has level 0, its sources level 1, and an import inside one of them level 2. Sources
// below the root take over their parent's lock pointer, so the whole tree shares one lock.
TParentRuleSearchNode::TParentRuleSearchNode(TParentRuleSearchNode* aParent, TCriticalSectionWrapper* aTreeLock)
    : FParentRule(aParent), FTreeLock(aTreeLock), FLevel(aParent != nullptr ? aParent->FLevel + 1 : 0) {}

// Deleting the first child frees its siblings too, through the base destructor. FChildren holds
// the same pointers without owning them and must not be used to delete.
TParentRuleSearchNode::~TParentRuleSearchNode() { delete std::exchange(FfirstChild, nullptr); }

const TURI* TParentRuleSearchNode::GetURI() const { return nullptr; }

// Ownership passes from the unique_ptr to the chain here. The index continues from the last child,
// so it equals the position the node gets in FChildren, which ChildAt depends on.
qint32 TParentRuleSearchNode::AddChild(std::unique_ptr<TRuleSearchNode> aNode) {
  const TCSGuard guard(FTreeLock);
  TRuleSearchNode* const node = aNode.release();
  node->FRuleIndex = FlastChild != nullptr ? FlastChild->FRuleIndex + 1 : 0;
  if (FlastChild != nullptr) {
    FlastChild->FNextSibling = node;
  } else {
    FfirstChild = node;
  }
  FlastChild = node;
  FChildren.push_back(node);
  return node->FRuleIndex;
}

TStyleRuleSearchNode* TParentRuleSearchNode::AddStyle() {
  auto node = std::make_unique<TStyleRuleSearchNode>(this);
  // The plain pointer is taken before the move empties node; the tree owns what it points to.
  TStyleRuleSearchNode* const result = node.get();
  AddChild(std::move(node));
  return result;
}

TLinkRuleSearchNode* TParentRuleSearchNode::AddLink(quint32 aMediaType) {
  auto node = std::make_unique<TLinkRuleSearchNode>(this);
  // The media set is given before the append, since afterwards another thread walking the tree can
  // already see the node.
  node->FMediaType = aMediaType;
  TLinkRuleSearchNode* const result = node.get();
  AddChild(std::move(node));
  return result;
}

TImportRuleSearchNode* TParentRuleSearchNode::AddImport(quint32 aMediaType) {
  auto node = std::make_unique<TImportRuleSearchNode>(this);
  node->FMediaType = aMediaType;
  TImportRuleSearchNode* const result = node.get();
  AddChild(std::move(node));
  return result;
}

// Test and change happen under one lock, so of two threads that want to parse the same sheet just
// one gets true. A lock that could not be taken also answers false.
bool TParentRuleSearchNode::CheckStatus() {
  const TCSGuard guard(&StatusCS);
  if (!guard || FStatus != kSourceIdle) return false;
  FStatus = kSourceProcessing;
  return true;
}

// Reads as idle when the lock cannot be taken, so idle alone does not prove that nothing has
// started; CheckStatus decides that.
qint32 TParentRuleSearchNode::Status() const {
  const TCSGuard guard(&StatusCS);
  return guard ? FStatus : kSourceIdle;
}

void TParentRuleSearchNode::SetStatus(qint32 aValue) {
  const TCSGuard guard(&StatusCS);
  if (guard) FStatus = aValue;
}

// The path needs at least as many entries as this source's level. For an import with index 3
// inside a source with index 1, it writes 3 at slot 1 and then 1 at slot 0; slot 2 is left for the
// caller to put the rule's own index in. The loop ends before the root, so level - 1 cannot wrap
// below zero.
void TParentRuleSearchNode::FillSelectedRuleArray(std::span<qint32> aPath) const {
  for (const TParentRuleSearchNode* node = this; node != nullptr && node->FParentRule != nullptr;
       node = node->FParentRule) {
    const quint32 slot = node->FLevel - 1;
    if (slot >= aPath.size()) return;
    aPath[slot] = node->RuleIndex();
  }
}

quint64 TParentRuleSearchNode::URI_hash() const {
  const TURI* const uri = FTextFile != nullptr ? FTextFile->BaseURI() : nullptr;
  return uri != nullptr ? uri->Hash() : 0;
}

qint32 TParentRuleSearchNode::ResourceID() const { return FTextFile != nullptr ? FTextFile->ID() : 0; }

// A source that holds the sheet ends the descent there; its own children are not asked. The answer
// is true even if another thread has already parsed the sheet.
bool TParentRuleSearchNode::StylePostProcessing(qint32 aResourceID, TDocument& aDocument) {
  // The caller holds the tree lock.
  if (FTextFile != nullptr && ResourceID() == aResourceID) {
    ProcessStyleText(aDocument, false);
    return true;
  }
  bool found = false;
  // The next sibling is read only after the child has been handled, so sources appended meanwhile
  // are visited too.
  for (TRuleSearchNode* child = FfirstChild; child != nullptr; child = child->nextSibling()) {
    if (!aDocument.ContinueParsing()) break;
    // The call stands before "|| found" so that it is made even after a match: several sources may
    // use the same sheet, and each must parse it into its own children.
    found = child->StylePostProcessing(aResourceID, aDocument) || found;
  }
  return found;
}

// A topmost node that is not a manager gives nullptr, so callers have to test the result before
// using it.
TRuleSearchManager* TParentRuleSearchNode::Root() {
  TParentRuleSearchNode* node = this;
  while (node->FParentRule != nullptr) node = node->FParentRule;
  return node->GetIsManager() ? static_cast<TRuleSearchManager*>(node) : nullptr;
}

QString TParentRuleSearchNode::StatusText() const { return ResourceStateToStr(Status()); }
QString TParentRuleSearchNode::MediaText() const { return MediaTypesToStr(FMediaType); }

// --- The kinds -----------------------------------------------------------------------

const TURI* TStyleRuleSearchNode::GetURI() const { return ParentRule() != nullptr ? ParentRule()->GetURI() : nullptr; }

// Without a media text, two spaces precede the status.
QString TStyleRuleSearchNode::AsString() const {
  const QString media = MediaText();
  return media.isEmpty() ? QStringLiteral("<style  ") + StatusText() + u'>'
                         : QStringLiteral("<style ") + media + u' ' + StatusText() + u'>';
}

const TURI* TLinkRuleSearchNode::GetURI() const { return TextFile() != nullptr ? TextFile()->BaseURI() : nullptr; }

QString TLinkRuleSearchNode::AsString() const {
  QString text = QStringLiteral("<link");
  if (const TURI* uri = GetURI()) text += u' ' + QuotedStr(uri->URI()) + u' ' + QString::number(uri->Hash());
  const QString media = MediaText();
  if (!media.isEmpty()) text += u' ' + media + u' ' + StatusText();
  return text + u'>';
}

const TURI* TImportRuleSearchNode::GetURI() const { return TextFile() != nullptr ? TextFile()->BaseURI() : nullptr; }

QString TImportRuleSearchNode::AsString() const {
  const QString tail = MediaText() + u' ' + StatusText();
  if (const TURI* uri = GetURI()) return QStringLiteral("@import ") + QuotedStr(uri->URI()) + u' ' + tail;
  return QStringLiteral("@import ") + tail;
}

// Its rules are built in code and there is no text to load, so the status skips idle and
// CheckStatus never claims this source.
TUARuleSearchNode::TUARuleSearchNode(TParentRuleSearchNode* aParent) : TParentRuleSearchNode(aParent) {
  SetStatus(kSourceOK);
}

const TURI* TUARuleSearchNode::GetURI() const { return ParentRule() != nullptr ? ParentRule()->GetURI() : nullptr; }

QString TUARuleSearchNode::AsString() const { return QStringLiteral("User Agent ") + StatusText(); }

namespace {
// The first equality condition, on a numbered attribute, of the rule's subject
// when the rule has one chain; nullptr otherwise. Such a rule matches no node whose
// attribute (a missing one reads as empty) has another value.
const TCSSAttributeSelector* FilingCondition(const TRuleSearchNode& aChild) {
  if (!aChild.GetIsRule()) return nullptr;
  const TCSSRule* const rule = static_cast<const TLeafRuleSearchNode&>(aChild).Rule();
  // With several chains a node could match through another one, and filing the rule under a single
  // value would hide it from that node.
  if (rule == nullptr || rule->SelectorSetList.Count() != 1) return nullptr;
  const TCSSSelectorSet& chain = *rule->SelectorSetList[0];
  if (chain.SelectorList.Count() == 0) return nullptr;
  // The last compound of a chain is the one the node itself must match; the empty chain was turned
  // away above, so the index is at least 0.
  const TCSSSelector& subject = *chain.SelectorList[chain.SelectorList.Count() - 1];
  if ((subject.Status & TCSSSelector::slHasAttributes) == 0 || !subject.FAttribSelectorList) return nullptr;
  for (int i = 0; i < subject.FAttribSelectorList->Count(); ++i) {
    const TCSSAttributeSelector& condition = *(*subject.FAttribSelectorList)[i];
    // Any other relation can hold for more than one value, which a lookup by exact value would
    // miss.
    if (condition.FAttribRelation == arEquals && condition.FAttribTagNumber != 0) return &condition;
  }
  return nullptr;
}
}  // namespace

// Children must be filed once each and in the order of their indices: appending at the end is what
// keeps the lists ascending, as CandidatesFor needs them.
void TUARuleSearchNode::IndexChild(qint32 aIndex, const TRuleSearchNode& aChild) {
  const TCSSAttributeSelector* const condition = FilingCondition(aChild);
  if (condition == nullptr) {
    FUnfiled.push_back(aIndex);
    return;
  }
  FFiled[TAttributeKey(condition->FAttribTagNumber, condition->FAttribValue)].push_back(aIndex);
  // A number entered twice would make CandidatesFor add the same rules twice.
  if (std::find(FFiledAttributes.begin(), FFiledAttributes.end(), condition->FAttribTagNumber) ==
      FFiledAttributes.end())
    FFiledAttributes.push_back(condition->FAttribTagNumber);
}

// The result replaces whatever aIndices held, so a caller can reuse one vector. Since a child is
// either unfiled or filed under one key, no index appears twice.
void TUARuleSearchNode::CandidatesFor(const TNode& aNode, std::vector<qint32>& aIndices) const {
  aIndices.assign(FUnfiled.begin(), FUnfiled.end());
  QString value;
  for (const qint32 attribute : FFiledAttributes) {
    (void)aNode.getAttributeByTagNumber(attribute, QString(), value);
    const auto it = FFiled.constFind(TAttributeKey(attribute, value));
    if (it == FFiled.cend()) continue;
    // An offset is kept instead of an iterator, because the insert may reallocate the vector.
    const auto middle = static_cast<std::ptrdiff_t>(aIndices.size());
    aIndices.insert(aIndices.end(), it->begin(), it->end());
    // Both halves are sorted, so merging restores the source order. Unfiled {0, 3, 7} with filed
    // {2, 5} gives {0, 3, 7, 2, 5}, middle 3, and after the merge {0, 2, 3, 5, 7}.
    std::inplace_merge(aIndices.begin(), aIndices.begin() + middle, aIndices.end());
  }
}
