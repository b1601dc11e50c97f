// The document's answers to the DOM inspector: the request dispatch on the engine
// thread, the list answers in the result lists, the trees and node details handed
// to the inspector window, and the document's own property lines.
#include "html/document/uDocumentInspector.h"

#include <QLoggingCategory>
#include <exception>
#include <span>
#include <utility>
#include <vector>

#include "foundation/uStateNames.h"
#include "html/css/uRulePathManager.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uSelectedRule.h"
#include "html/css/uSpecifiedStyleData.h"
#include "html/css/uValueTexts.h"
#include "html/document/uDocument.h"
#include "html/document/uInspectorNodeDetails.h"
#include "html/document/uInspectorTreeItem.h"
#include "html/dom/uHtmlLog.h"
#include "html/dom/uHtmlText.h"
#include "resources/elements/uDocumentResourceRequests.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

// The inspector's launcher of the owning panel, held for one hand-over; nullptr
// without one.
std::shared_ptr<IDocumentInspectorReceiver> ReceiverOf(const IDocumentComponent* aComponent) {
  return aComponent != nullptr ? aComponent->InspectorReceiver() : nullptr;
}

// The span only borrows the list's storage, so the list must outlive it and stay unchanged while
// it is read.
std::span<const qint32> PathSpan(const QList<qint32>& aPath) { return {aPath.constData(), size_t(aPath.size())}; }

// The item of a node of the document's tree: laid-out nodes carry their identity.
std::unique_ptr<TInspectorTreeItem> NodeItem(const TNode& aNode) {
  // The three values stored beside the caption are the ones FillHTMLDetails searches by. A node
  // that is no TNodeExt gets a caption only.
  if (const auto* laidOut = NodeAs<const TNodeExt>(&aNode))
    return std::make_unique<TInspectorTreeItem>(laidOut->DOMInspectorString(), laidOut->InternalID, laidOut->lineID,
                                                laidOut->left);
  return std::make_unique<TInspectorTreeItem>(aNode.DOMInspectorString());
}

}  // namespace

// The reply message is looked up before any work, so a request without one costs nothing. The
// handlers run to their end before the reply is posted: by the time the window hears of it, the
// lists are filled or the tree is handed over.
void TDocument::InspectorRequest(qint32 aRequest) {
  const win::UINT reply = InspectorReplyMessage(aRequest);
  if (reply == 0) return;
  bool answered = false;
  // The engine thread's message loop is the boundary: a failure here costs the
  // reply, never the thread.
  switch (aRequest) {
    case INSPECT_HTML_TREE: answered = GetHTMLTree(); break;
    case INSPECT_STATISTICS: answered = GetStatistics(); break;
    case INSPECT_RULE_SEARCH_TREE: answered = GetRuleSearchTree(); break;
    case INSPECT_RULE_PATH_TREE: answered = GetRulePathTree(); break;
    case INSPECT_RESOURCES: answered = GetResources(); break;
    case INSPECT_IMAGES: answered = GetImages(); break;
    case INSPECT_RULE_PATH_DETAILS: answered = GetRulePathDetails(); break;
    case INSPECT_RULE_SEARCH_DETAILS: answered = GetRuleSearchDetails(); break;
    case INSPECT_NODE_DETAILS: answered = GetHTMLDetails(); break;
    default: break;
  }
  // A handler that answers false sends no reply at all, so the window gets no error message. An
  // answer with empty lists still counts as an answer. The document's ID tells the receiver who
  // replied.
  if (answered) (void)SendDOMInspectorMessage(reply, static_cast<win::WPARAM>(FDocID), 0);
}

bool TDocument::SendDOMInspectorMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const {
  const std::shared_ptr<IDocumentInspectorReceiver> receiver = ReceiverOf(FComponentObject);
  return receiver && receiver->PostInspectorMessage(aMsg, aWParam, aLParam);
}

// --- List answers ---------------------------------------------------------------

bool TDocument::ListAnswer(bool (TDocument::*aFill)(), bool aWithValues) {
  // The lock is held over both the filling and the copy to the top document, so no reader can take
  // or replace the lists in between. The fill methods rely on this and take no results lock
  // themselves. For a frame the answer is true only if the copy worked too; the top document has
  // its answer in place already and returns early.
  const TCSGuard guard(&DOMInspectorResultsCS);
  if (!guard || !(this->*aFill)()) return false;
  TDocument* const top = TopDocument();
  if (top == nullptr) return false;
  if (top == this) return true;
  // The window reads the answer from the top document: this lock first, the
  // top's second.
  return aWithValues ? top->CopyDOMInspectorResultsFromSL(FDOMInspectorNames, FDOMInspectorValues)
                     : top->CopyDOMInspectorResultsFromSL(FDOMInspectorNames);
}

// The flag says whether the fill method writes values beside the names. With false, only the names
// of a frame's answer reach the top document.
bool TDocument::GetStatistics() { return ListAnswer(&TDocument::FillStatisticsStringList, true); }
bool TDocument::GetResources() { return ListAnswer(&TDocument::FillResourcesStringList, false); }
bool TDocument::GetImages() { return ListAnswer(&TDocument::FillImagesStringList, false); }
bool TDocument::GetRulePathDetails() { return ListAnswer(&TDocument::FillRulePathDetailsStringList, true); }
bool TDocument::GetRuleSearchDetails() { return ListAnswer(&TDocument::FillRuleSearchDetailsStringList, true); }

bool TDocument::FillResourcesStringList() {
  if (DownloadManager == nullptr) return false;
  // Both lists are cleared although only names follow, so that values of an earlier answer do not
  // stay beside them. Without a download manager the method leaves before this, and the earlier
  // lists remain.
  FDOMInspectorNames.clear();
  FDOMInspectorValues.clear();
  DownloadManager->GetResourcesInfo(FDOMInspectorNames);
  return true;
}

bool TDocument::FillImagesStringList() {
  if (DownloadManager == nullptr) return false;
  FDOMInspectorNames.clear();
  FDOMInspectorValues.clear();
  DownloadManager->GetImagesInfo(FDOMInspectorNames);
  return true;
}

bool TDocument::FillRulePathDetailsStringList() {
  QList<qint32> path;
  // The path is fetched before the lists are cleared, so a missing receiver or a refused copy
  // leaves the former answer as it was.
  if (!CopyPathArray(path)) return false;
  FDOMInspectorNames.clear();
  FDOMInspectorValues.clear();
  // Without a manager there are no details to show, yet this is an answer: the lists are empty and
  // the reply is still sent. A path that leads to no node, or to one without a specified style,
  // ends the same way.
  if (FRulePathManager == nullptr) return true;
  const std::vector<int> positions(path.cbegin(), path.cend());
  const TRulePathNode* const node = FRulePathManager->GetNode(positions);
  if (node != nullptr && node->SpecifiedStyle)
    node->SpecifiedStyle->GetAllPropertiesAsText(FDOMInspectorNames, FDOMInspectorValues, this);
  return true;
}

bool TDocument::FillRuleSearchDetailsStringList() {
  QList<qint32> path;
  if (!CopyPathArray(path)) return false;
  FDOMInspectorNames.clear();
  FDOMInspectorValues.clear();
  if (FRuleSearchManager == nullptr) return true;
  // Sheets that arrive on the download thread are appended under the tree lock.
  const TCSGuard tree(&FRuleSearchManager->TreeLock());
  // The lists are already empty here; a lock that cannot be had answers false, and the window gets
  // no reply.
  if (!tree) return false;
  // The guard lives to the end of the method, so the rule is found and its properties are written
  // out under the same lock. The results lock of ListAnswer is already held at this point, which
  // makes the order results first, tree second.
  if (const TCSSRule* const rule = FRuleSearchManager->GetRule(PathSpan(path)))
    rule->GetAllPropertiesAsText(FDOMInspectorNames, FDOMInspectorValues, this);
  return true;
}

bool TDocument::CopyPathArray(QList<qint32>& aPathArray) const {
  const std::shared_ptr<IDocumentInspectorReceiver> receiver = ReceiverOf(FComponentObject);
  return receiver && receiver->CopyPathArray(aPathArray);
}

// --- Trees ------------------------------------------------------------------------

namespace {

// Hands the tree to the inspector window; the document's own tree goes with the
// caller's pointer whatever happens.
bool HandOverTree(const IDocumentComponent* aComponent, const TInspectorTreeItem& aRoot) {
  const std::shared_ptr<IDocumentInspectorReceiver> receiver = ReceiverOf(aComponent);
  return receiver && receiver->CopyTree(aRoot);
}

}  // namespace

bool TDocument::GetHTMLTree() {
  // Asked first so that no tree is built when nobody can take it. HandOverTree fetches the
  // receiver again, so one that went away meanwhile still gives false.
  if (!ReceiverOf(FComponentObject)) return false;
  auto root = std::make_unique<TInspectorTreeItem>(DOMInspectorString(), InternalID, lineID, left);
  return FillHTMLTree(*root) && HandOverTree(FComponentObject, *root);
}

bool TDocument::FillHTMLTree(TInspectorTreeItem& aRootItem) const {
  if (HTMLNode() == nullptr) return false;
  // Depth first in document order, without recursion: (node, the item its
  // children go under).
  std::vector<std::pair<const TNode*, TInspectorTreeItem*>> pending;
  // Children are pushed from last to first because the vector is emptied from its end. With the
  // children A and B, B is pushed first and A second; A is popped and attached first, and its own
  // children then lie above B, so A's whole subtree comes before B.
  for (const TNode* child = lastChild(); child != nullptr; child = child->previousSibling())
    pending.emplace_back(child, &aRootItem);
  while (!pending.empty()) {
    // The pair is copied, not referenced: pop_back destroys the element, and the pushes below may
    // move the vector's storage.
    const auto [node, parent] = pending.back();
    pending.pop_back();
    // The item joins its parent before the node's children are pushed, since they need its address
    // as the place they go under.
    TInspectorTreeItem* const item = parent->appendChild(NodeItem(*node));
    for (const TNode* child = node->lastChild(); child != nullptr; child = child->previousSibling())
      pending.emplace_back(child, item);
  }
  return true;
}

bool TDocument::GetRuleSearchTree() {
  if (!ReceiverOf(FComponentObject)) return false;
  // This root carries a caption only, because rules have no node identity that could be searched
  // for later.
  auto root = std::make_unique<TInspectorTreeItem>(GetnodeName());
  return FillRuleSearchTree(*root) && HandOverTree(FComponentObject, *root);
}

bool TDocument::FillRuleSearchTree(TInspectorTreeItem& aRootItem) const {
  if (FRulePathManager == nullptr || FRuleSearchManager == nullptr) return false;
  const TCSGuard tree(&FRuleSearchManager->TreeLock());
  if (!tree) return false;
  // An item's position among its siblings is the rule index the manager follows,
  // so the window's paths address the same nodes: every child is numbered.
  std::vector<std::pair<const TParentRuleSearchNode*, TInspectorTreeItem*>> pending{
      {FRuleSearchManager.get(), &aRootItem}};
  // Siblings are attached in one forward pass, so taking parents from the end of the vector does
  // not disturb their order. With the parents A and B, both become items in that order at once,
  // and only then are B's children filled in, before A's.
  while (!pending.empty()) {
    const auto [source, parent] = pending.back();
    pending.pop_back();
    for (const TRuleSearchNode* child = source->firstChild(); child != nullptr; child = child->nextSibling()) {
      // GetIsParent is what makes the static_cast below valid. Only parents are queued; a rule
      // becomes a leaf.
      if (child->GetIsParent()) {
        TInspectorTreeItem* const item = parent->appendChild(std::make_unique<TInspectorTreeItem>(child->AsString()));
        pending.emplace_back(static_cast<const TParentRuleSearchNode*>(child), item);
      } else if (child->GetIsRule()) {
        parent->appendChild(std::make_unique<TInspectorTreeItem>(child->AsString()));
      }
    }
  }
  return true;
}

bool TDocument::GetRulePathTree() {
  if (!ReceiverOf(FComponentObject)) return false;
  auto root = std::make_unique<TInspectorTreeItem>(GetnodeName());
  return FillRulePathTree(*root) && HandOverTree(FComponentObject, *root);
}

bool TDocument::FillRulePathTree(TInspectorTreeItem& aRootItem) const {
  if (FRulePathManager == nullptr || FRuleSearchManager == nullptr) return false;
  // The captions come from rules that live in the search manager's tree, so its lock is held for
  // the whole walk, although the nodes walked belong to the path manager.
  const TCSGuard tree(&FRuleSearchManager->TreeLock());
  if (!tree) return false;
  // The path manager's root gets no item of its own: it stands for the root item passed in, and
  // only its descendants are appended.
  std::vector<std::pair<const TRulePathNode*, TInspectorTreeItem*>> pending{{FRulePathManager->Root(), &aRootItem}};
  while (!pending.empty()) {
    const auto [node, parent] = pending.back();
    pending.pop_back();
    for (int i = 0; i < node->ChildCount(); ++i) {
      const TRulePathNode* const child = node->Child(i);
      if (child == nullptr) continue;
      const std::span<const qint32> path = PathSpan(child->RulePath());
      // An empty path is not looked up. If the path leads neither to a rule nor to a hint, the
      // caption stays "[]", so the node still has an item and its descendants a place to hang.
      const TCSSRule* const rule = path.empty() ? nullptr : FRuleSearchManager->GetRule(path);
      QString caption = QStringLiteral("[]");
      if (rule != nullptr) {
        // The score is put into its own small text before the two are joined, so a percent sign in
        // the rule's text is never taken for a placeholder. A rule that reads "p" with a score of
        // 3 gives "p [3]".
        caption = rule->AsString() + QStringLiteral(" [%1]").arg(child->Score());
      } else if (IsHintPath(path)) {
        // A hint's edge: the elements that share it wrote its attribute alike, and the
        // selector names only that attribute, since the path holds no tag.
        caption = QStringLiteral("[%1] [%2]")
                      .arg(QString::fromLatin1(HintAttributeOf(HintOfPath(path).Kind).Name))
                      .arg(child->Score());
      }
      pending.emplace_back(child, parent->appendChild(std::make_unique<TInspectorTreeItem>(caption)));
    }
  }
  return true;
}

// --- Node details -----------------------------------------------------------------

bool TDocument::GetHTMLDetails() {
  // One receiver is held for both calls, so the details go back to the same receiver that named
  // the selected node.
  const std::shared_ptr<IDocumentInspectorReceiver> receiver = ReceiverOf(FComponentObject);
  if (!receiver) return false;
  qint32 internalID = kInspectorNoNodeID;
  qint32 lineID = kInspectorNoLineID;
  float left = kInspectorNoLeft;
  if (!receiver->CopySelectedData(internalID, lineID, left)) return false;
  TInspectorNodeDetails info;
  // The details are copied only after they were filled; a node that is not found gives false and
  // nothing is handed over.
  return FillHTMLDetails(info, internalID, lineID, left) && receiver->CopyNodeInfo(info);
}

bool TDocument::FillHTMLDetails(TInspectorNodeDetails& aInfo, qint32 aInternalID, qint32 aLineID, float aLeft) {
  TSearchNodeExtParams params;
  params.InternalID = aInternalID;
  params.LineID = aLineID;
  params.Left = aLeft;
  auto* const node = NodeAs<TNodeExt>(SearchNodeExt(params));
  // The search answers null when no node matches, for example when the item shown in the window
  // stands for a node that is no longer in the tree. Selecting comes last, so a failed request
  // leaves the current selection alone.
  if (node == nullptr || !aInfo.SetInfo(node)) return false;
  SelectNode(node);
  return true;
}

// --- The document's own lines -------------------------------------------------------

void TDocument::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TDocumentProcessor::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  // Adds one entry to each list, which keeps a name and its value at the same index. Anything
  // added here must go through it or keep the two lists equally long.
  const auto line = [&](const char* aName, const QString& aValue) {
    NamesSL << QString::fromLatin1(aName);
    PropertiesSL << aValue;
  };
  line("DocID", QString::number(FDocID));
  if (const TDocumentType* const type = doctype()) type->GetAllPropertiesAsText(NamesSL, PropertiesSL);
  line("DocMode", DocModeToStr(DocMode()));
  line("DocStatus", EngineStatusToStr(DocStatus()));
  line("URI", FURI);
  line("PixelsPerInch", QString::number(FUsedPPI));
  line("PPIRatio", InspectorFloatStr(FPPIRatio));
  line("UseMinimumFontHeight", BooleanToStr(FUseMinimumFontHeight));
  line("ViewPortHeight_orig", QString::number(FViewPortHeight_orig));
  line("ViewPortWidth_orig", QString::number(FViewPortWidth_orig));
  line("ViewPortHeight_refr", InspectorFloatStr(FViewPortHeight_refr));
  line("ViewPortWidth_refr", InspectorFloatStr(FViewPortWidth_refr));
  line("ViewPortRect", RectToStr(FViewPortRect));
  line("DCMarginLeft", QString::number(GetDCMarginLeft()));
  line("DCMarginTop", QString::number(GetDCMarginTop()));
  line("DCMarginRight", QString::number(GetDCMarginRight()));
  line("DCMarginBottom", QString::number(GetDCMarginBottom()));
  line("DocHeight", InspectorFloatStr(FDocHeight));
  line("DocWidth", InspectorFloatStr(FDocWidth));
  line("MediaType", MediaTypesToStr(FMediaType));
  line("IsDocModeLoose", BooleanToStr(IsDocModeLoose()));
  line("IsDocModeStrict", BooleanToStr(IsDocModeStrict()));
  line("IsDocModeAlmost", BooleanToStr(IsDocModeAlmost()));
  line("DefaultCharHeight", QString::number(DefaultCharHeight));
  line("DefaultCharWidth", QString::number(DefaultCharWidth));
  line("DefaultCharAscent", QString::number(DefaultCharAscent));
  line("DefaultCharDescent", QString::number(DefaultCharDescent));
  // Without a resource element the line is still written, with an empty value.
  line("ResourceElement", ResourceElement != nullptr ? QuotedStr(ResourceElement->BaseURIStr()) : QString());
  GetPendingResourcesAsText(NamesSL, PropertiesSL);
}

// --- The window takes and frames store list answers ----------------------------------

bool TDocument::CopyDOMInspectorResultsToSL(QStringList& aNamesSL, QStringList& aValuesSL) {
  const TCSGuard guard(&DOMInspectorResultsCS);
  if (!guard) return false;
  // The answer is moved out, not copied: the document's lists are empty afterwards, and a second
  // call without a new answer gets nothing. If the lock fails, the caller's lists stay untouched.
  aNamesSL = std::exchange(FDOMInspectorNames, {});
  aValuesSL = std::exchange(FDOMInspectorValues, {});
  return true;
}

bool TDocument::CopyDOMInspectorResultsToSL(QStringList& aNamesSL) {
  const TCSGuard guard(&DOMInspectorResultsCS);
  if (!guard) return false;
  // Only the names are taken; stored values stay until they are taken, cleared or replaced.
  aNamesSL = std::exchange(FDOMInspectorNames, {});
  return true;
}

bool TDocument::CopyDOMInspectorResultsFromSL(const QStringList& aNamesSL, const QStringList& aValuesSL) {
  // ListAnswer calls this on the top document while it holds the frame's own lock. Nothing in here
  // may therefore wait for a frame's lock, or the two could block each other.
  const TCSGuard guard(&DOMInspectorResultsCS);
  if (!guard) return false;
  FDOMInspectorNames = aNamesSL;
  FDOMInspectorValues = aValuesSL;
  return true;
}

bool TDocument::CopyDOMInspectorResultsFromSL(const QStringList& aNamesSL) {
  const TCSGuard guard(&DOMInspectorResultsCS);
  if (!guard) return false;
  // The values stored here before are not cleared, so after a names-only answer from a frame they
  // do not belong to the names.
  FDOMInspectorNames = aNamesSL;
  return true;
}
