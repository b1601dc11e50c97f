// The layout node's steps of the tree walks: none of its own but the numbering, the
// REPROCESSCHILDREN reset and the node search; each enters the children where its
// guard lets it. The sibling loop is TNode's.
#include <QString>

#include "html/layout/uNodeExt.h"

// Carries tree-wide operations down one level: a step does what its own node needs, if anything,
// and calls the matching TNode walk on the first child, which leads on to the rest of the subtree.
// The guard chosen decides which nodes let a walk through; some steps go down without one.
// Reference arguments such as flags, texts, lists and counters are the same objects at every
// depth, so results gather in the caller's variable. Searches instead hand their result back up
// through the return value.
void TNodeExt::HandlePositionedNodeSubtree() {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->HandlePositionedNode();
}

// Both flags go down by reference, so whatever the descendants write to them reaches the caller
// that started the walk.
void TNodeExt::SetReprocessChildrenSubtree(bool& aNeedsReprocessing, bool& aNeedsRefresh) {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr)
    firstChild()->SetReprocessChildren(aNeedsReprocessing, aNeedsRefresh);
}

void TNodeExt::ReprocessChildrenSubtree() {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->ReprocessChildren();
}

void TNodeExt::ResetSelectionSubtree(qint32 aDocID) {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->ResetSelection(aDocID);
}

void TNodeExt::ResetSubDocSelectionSubtree() {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->ResetSubDocSelection();
}

void TNodeExt::SetSelectionSubtree(const TSetSelectionParams& TempParams) {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->SetSelection(TempParams);
}

// The descendants get the caller's own string rather than one each, so the order of the walk is
// the order in which they can add to it.
void TNodeExt::GetSelectionSubtree(QString& aRsltSelText) {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->GetSelection(aRsltSelText);
}

void TNodeExt::SetImgResourcesProcessedSubtree() {
  // Cleared before the guard: a display none node drops its mark too.
  SetStatus(REPROCESSCHILDREN, false);
  // The guard limits only the descent: by now this node's mark is gone, but the marks below a node
  // that fails it stay as they were.
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->SetImgResourcesProcessed();
}

void TNodeExt::SetAllClippingRectSubtree() {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->SetAllClippingRect();
}

void TNodeExt::PrintAllSubDocumentsSubtree() {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->PrintAllSubDocuments();
}

void TNodeExt::ResetPrintAllSubDocumentsSubtree() {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->ResetPrintAllSubDocuments();
}

void TNodeExt::SendSubDocChangedSizeSubtree() {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->SendSubDocChangedSize();
}

void TNodeExt::GetAllTextSubtree(QString& aRsltText) {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->GetAllText(aRsltText);
}

// The text and the list travel together, so both are filled in one pass over the same nodes.
void TNodeExt::GetAllTextExtSubtree(QString& aRsltText, TFastList<TTextNodeSelListItem>& aTextNodeSelList) {
  if (WalkGuardRenderedHandled() && firstChild() != nullptr) firstChild()->GetAllTextExt(aRsltText, aTextNodeSelList);
}

void TNodeExt::CollectFormDataSetSubtree(TFormDataSetList& aFormDataSetList, qint32 aButtonID) {
  // Hidden controls still send their values: display none is entered.
  if (WalkGuardHandled() && firstChild() != nullptr) firstChild()->CollectFormDataSet(aFormDataSetList, aButtonID);
}

// Only the rendered guard is asked here, unlike the text and selection walks above, which use the
// combined one.
void TNodeExt::UncheckRadioButtonsSubtree(const QString& aName, qint32 aID) {
  if (WalkGuardRendered() && firstChild() != nullptr) firstChild()->UncheckRadioButtons(aName, aID);
}

void TNodeExt::UnFocusControlSubtree(qint32 aID) {
  if (WalkGuardRendered() && firstChild() != nullptr) firstChild()->UnFocusControl(aID);
}

void TNodeExt::ResetControlsSubtree() {
  if (WalkGuardRendered() && firstChild() != nullptr) firstChild()->ResetControls();
}

void TNodeExt::CountTableElementsSubtree() {
  if (WalkGuardRendered() && firstChild() != nullptr) firstChild()->CountTableElements();
}

void TNodeExt::SetEstimatedMinWidthsSubtree() {
  if (WalkGuardRendered() && firstChild() != nullptr) firstChild()->SetEstimatedMinWidths();
}

void TNodeExt::ReadExtraAttributesSubtree() {
  if (WalkGuardRendered() && firstChild() != nullptr) firstChild()->ReadExtraAttributes();
}

void TNodeExt::UnClickSubtree() {
  if (WalkGuardRendered() && firstChild() != nullptr) firstChild()->UnClick();
}

// Without a guard the walk also reaches children of nodes that the guarded walks would stop at.
void TNodeExt::UnHotNodesSubtree(qint32 aID) {
  if (firstChild() != nullptr) firstChild()->UnHotNodes(aID);
}

void TNodeExt::UnSelectNodesSubtree() {
  if (firstChild() != nullptr) firstChild()->UnSelectNodes();
}

// A single rectangle is shared by the whole walk, so the caller has to set it up before the first
// call.
void TNodeExt::GetMaxResourceRectSubtree(qint32 aRscID, TRect& aRect) {
  if (firstChild() != nullptr) firstChild()->GetMaxResourceRect(aRscID, aRect);
}

void TNodeExt::SetFrameIndexSubtree() {
  if (firstChild() != nullptr) firstChild()->SetFrameIndex();
}

// The child's return value is dropped and this node is returned even when the guard stops the
// descent, so a caller can take the result as the node itself.
TNode* TNodeExt::CreateMissingTableElementsSubtree() {
  if (WalkGuardHandledRendered() && firstChild() != nullptr) firstChild()->CreateMissingTableElements();
  return this;
}

// Numbers parents before their children. Entered with NodeID 5, this node takes 5 and its first
// child is entered with 6. There is no guard, so a node's state does not keep it from getting a
// number.
void TNodeExt::SetInternalIDSubtree(qint32& NodeID) {
  InternalID = NodeID++;
  if (firstChild() != nullptr) firstChild()->SetInternalID(NodeID);
}

// The number alone does not settle a match; line and left edge must agree as well. The node tests
// itself before its children, so an outer match wins over one further down.
TNode* TNodeExt::SearchNodeExtSubtree(const TSearchNodeExtParams& TempParams) {
  // The left edge must match exactly: the inspector hands back the value it read.
  if (InternalID == TempParams.InternalID && lineID == TempParams.LineID && left == TempParams.Left) return this;
  // A leaf that does not match ends its branch with nullptr.
  return firstChild() != nullptr ? firstChild()->SearchNodeExt(TempParams) : nullptr;
}

// This step does not test its own node; it only forwards the search, and a node without children
// answers nullptr.
TNode* TNodeExt::SearchSelectNodeSubtree(qint32 aInternalID) {
  return firstChild() != nullptr ? firstChild()->SearchSelectNode(aInternalID) : nullptr;
}

TNode* TNodeExt::SearchSubDocumentSubtree(qint32 aDocID) {
  return firstChild() != nullptr ? firstChild()->SearchSubDocument(aDocID) : nullptr;
}

TNode* TNodeExt::SearchSubDocumentNodeSubtree(qint32 aDocID) {
  return firstChild() != nullptr ? firstChild()->SearchSubDocumentNode(aDocID) : nullptr;
}

TNode* TNodeExt::SearchSubDocumentTargetSubtree(const QString& aTarget) {
  return firstChild() != nullptr ? firstChild()->SearchSubDocumentTarget(aTarget) : nullptr;
}

// The anchor is not compared with this node here, only passed on to the children.
TNode* TNodeExt::SearchAnchorNodeSubtree(const QString& aAnchor) {
  return firstChild() != nullptr ? firstChild()->SearchAnchorNode(aAnchor) : nullptr;
}

// The tests run left to right and stop at the first that fails, so firstChild() is dereferenced
// only after its null test. A node whose children are not handled answers false without looking at
// them.
bool TNodeExt::SearchPageBreakSubtree(TSearchPageBreakParams& TempParams) {
  return WalkGuardHandledRendered() && HandledChildren() && firstChild() != nullptr &&
         firstChild()->SearchPageBreak(TempParams);
}

// Keeps the same conditions as SearchPageBreakSubtree, so both searches enter the same nodes; only
// the child method differs.
bool TNodeExt::SearchFixedPageBreakSubtree(TSearchPageBreakParams& TempParams) {
  return WalkGuardHandledRendered() && HandledChildren() && firstChild() != nullptr &&
         firstChild()->SearchFixedPageBreak(TempParams);
}
