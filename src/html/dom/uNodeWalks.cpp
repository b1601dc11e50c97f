// The sibling loops of the layout node's walks: one frame per nesting level, none
// per sibling (a page of 200,000 sibling nodes is walked like a page of two).
#include <QString>

#include "html/dom/uNode.h"

// The walk starts at this node and only goes forward, so a call on a middle child leaves out the
// siblings before it. The next sibling is read after the node's own step has returned: nodes that
// a step inserts right behind its node are still visited, but a step must not destroy the node it
// runs on. The loops below read the link at the same point.
void TNode::HandlePositionedNode() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->HandlePositionedNodeSubtree();
}

// Both flags are shared by the whole walk, and the loop neither clears them nor stops once one is
// set. The caller has to set them to false first if it wants the answer of this walk alone.
void TNode::SetReprocessChildren(bool& aNeedsReprocessing, bool& aNeedsRefresh) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->SetReprocessChildrenSubtree(aNeedsReprocessing, aNeedsRefresh);
}

void TNode::ReprocessChildren() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->ReprocessChildrenSubtree();
}

void TNode::ResetSelection(qint32 aDocID) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->ResetSelectionSubtree(aDocID);
}

void TNode::ResetSubDocSelection() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->ResetSubDocSelectionSubtree();
}

void TNode::SetSelection(const TSetSelectionParams& TempParams) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->SetSelectionSubtree(TempParams);
}

// Each step gets the same string, in sibling order, and the loop does not clear what the string
// held at the call.
void TNode::GetSelection(QString& aRsltSelText) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->GetSelectionSubtree(aRsltSelText);
}

// Belongs after SetReprocessChildren: an object's step there reacts only to an image whose
// Processed flag is still false, and its step here sets that flag. In the reverse order a newly
// arrived image would cause neither a new layout nor a refresh.
void TNode::SetImgResourcesProcessed() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->SetImgResourcesProcessedSubtree();
}

void TNode::SetAllClippingRect() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->SetAllClippingRectSubtree();
}

void TNode::PrintAllSubDocuments() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->PrintAllSubDocumentsSubtree();
}

void TNode::ResetPrintAllSubDocuments() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->ResetPrintAllSubDocumentsSubtree();
}

void TNode::SendSubDocChangedSize() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->SendSubDocChangedSizeSubtree();
}

void TNode::GetAllText(QString& aRsltText) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->GetAllTextSubtree(aRsltText);
}

void TNode::GetAllTextExt(QString& aRsltText, TFastList<TTextNodeSelListItem>& aTextNodeSelList) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling)
    node->GetAllTextExtSubtree(aRsltText, aTextNodeSelList);
}

void TNode::CollectFormDataSet(TFormDataSetList& aFormDataSetList, qint32 aButtonID) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->CollectFormDataSetSubtree(aFormDataSetList, aButtonID);
}

void TNode::UncheckRadioButtons(const QString& aName, qint32 aID) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->UncheckRadioButtonsSubtree(aName, aID);
}

void TNode::UnFocusControl(qint32 aID) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->UnFocusControlSubtree(aID);
}

void TNode::ResetControls() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->ResetControlsSubtree();
}

void TNode::CountTableElements() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->CountTableElementsSubtree();
}

void TNode::SetEstimatedMinWidths() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->SetEstimatedMinWidthsSubtree();
}

void TNode::ReadExtraAttributes() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->ReadExtraAttributesSubtree();
}

void TNode::UnClick() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->UnClickSubtree();
}

void TNode::UnHotNodes(qint32 aID) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->UnHotNodesSubtree(aID);
}

void TNode::UnSelectNodes() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->UnSelectNodesSubtree();
}

// The rectangle is carried from step to step and not reset here, so the caller chooses its
// starting value.
void TNode::GetMaxResourceRect(qint32 aRscID, TRect& aRect) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->GetMaxResourceRectSubtree(aRscID, aRect);
}

void TNode::SetFrameIndex() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->SetFrameIndexSubtree();
}

void TNode::CreateMissingTableElements() {
  // The step returns the node to go on from, and the loop takes that node's next sibling. If a
  // step puts another node in the place of the current one, the walk can continue behind the new
  // node instead of following a link that may no longer belong to this level. The result must not
  // be null, because FNextSibling is read from it at once.
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node = node->CreateMissingTableElementsSubtree();
}

// The counter is passed by reference, so each subtree goes on from where the one before it
// stopped. If it is 10 at the call and the first subtree moves it to 14, the second sibling starts
// at 14.
void TNode::SetInternalID(qint32& NodeID) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->SetInternalIDSubtree(NodeID);
}

void TNode::CalculateNodeBox(bool Recalc) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->CalculateNodeBoxSubtree(Recalc);
}

void TNode::SetIgnoredSpacesCollapseThrough() {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->SetIgnoredSpacesCollapseThroughSubtree();
}

void TNode::SetAllIgnoredSpaces(bool aCollapseWhiteSpace) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->SetAllIgnoredSpacesSubtree(aCollapseWhiteSpace);
}

void TNode::RemoveAllCRLFTAB(quint8 aWhiteSpace) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) node->RemoveAllCRLFTABSubtree(aWhiteSpace);
}

// Siblings are tried in order and the first non-null result ends the walk: with two matches the
// earlier sibling's subtree wins and the later ones are not entered. Null means that neither this
// node nor a later sibling had a match.
TNode* TNode::SearchNodeExt(const TSearchNodeExtParams& TempParams) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) {
    if (TNode* const found = node->SearchNodeExtSubtree(TempParams); found != nullptr) return found;
  }
  return nullptr;
}

TNode* TNode::SearchSelectNode(qint32 aInternalID) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) {
    if (TNode* const found = node->SearchSelectNodeSubtree(aInternalID); found != nullptr) return found;
  }
  return nullptr;
}

TNode* TNode::SearchSubDocument(qint32 aDocID) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) {
    if (TNode* const found = node->SearchSubDocumentSubtree(aDocID); found != nullptr) return found;
  }
  return nullptr;
}

TNode* TNode::SearchSubDocumentNode(qint32 aDocID) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) {
    if (TNode* const found = node->SearchSubDocumentNodeSubtree(aDocID); found != nullptr) return found;
  }
  return nullptr;
}

TNode* TNode::SearchSubDocumentTarget(const QString& aTarget) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) {
    if (TNode* const found = node->SearchSubDocumentTargetSubtree(aTarget); found != nullptr) return found;
  }
  return nullptr;
}

TNode* TNode::SearchAnchorNode(const QString& aAnchor) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) {
    if (TNode* const found = node->SearchAnchorNodeSubtree(aAnchor); found != nullptr) return found;
  }
  return nullptr;
}

// Stops at the first sibling that reports a break, so the steps of later siblings cannot change
// TempParams any more.
bool TNode::SearchPageBreak(TSearchPageBreakParams& TempParams) {
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) {
    if (node->SearchPageBreakSubtree(TempParams)) return true;
  }
  return false;
}

// The return value only tells whether some step found a break; which one counts is settled by the
// steps through the shared TempParams. Siblings that answer false, true, false give true after all
// three have run.
bool TNode::SearchFixedPageBreak(TSearchPageBreakParams& TempParams) {
  // Every forced break is looked at: the earliest one wins, wherever it stands.
  bool found = false;
  for (TNode* node = this; node != nullptr; node = node->FNextSibling) {
    if (node->SearchFixedPageBreakSubtree(TempParams)) found = true;
  }
  return found;
}

// A plain node has no step of its own in any walk.

void TNode::SetReprocessChildrenSubtree(bool&, bool&) {}
// An empty step does not descend either: a class whose children matter to a walk has to override
// its step and start the walk on them, or the nodes below are skipped.
void TNode::ResetSelectionSubtree(qint32) {}
void TNode::SetSelectionSubtree(const TSetSelectionParams&) {}
void TNode::GetSelectionSubtree(QString&) {}
void TNode::GetAllTextSubtree(QString&) {}
void TNode::GetAllTextExtSubtree(QString&, TFastList<TTextNodeSelListItem>&) {}
void TNode::CollectFormDataSetSubtree(TFormDataSetList&, qint32) {}
void TNode::UncheckRadioButtonsSubtree(const QString&, qint32) {}
void TNode::UnFocusControlSubtree(qint32) {}
void TNode::UnHotNodesSubtree(qint32) {}
void TNode::GetMaxResourceRectSubtree(qint32, TRect&) {}
// Leaves the counter as it is, so a node without an override uses up no number.
void TNode::SetInternalIDSubtree(qint32&) {}
void TNode::CalculateNodeBoxSubtree(bool) {}
void TNode::SetAllIgnoredSpacesSubtree(bool) {}
// Null tells the sibling loop to go on, so a search passes over a node without an override.
TNode* TNode::SearchNodeExtSubtree(const TSearchNodeExtParams&) { return nullptr; }
TNode* TNode::SearchSelectNodeSubtree(qint32) { return nullptr; }
TNode* TNode::SearchSubDocumentSubtree(qint32) { return nullptr; }
TNode* TNode::SearchSubDocumentNodeSubtree(qint32) { return nullptr; }
TNode* TNode::SearchSubDocumentTargetSubtree(const QString&) { return nullptr; }
TNode* TNode::SearchAnchorNodeSubtree(const QString&) { return nullptr; }
// False keeps the walk going here just as null does in the searches above.
bool TNode::SearchPageBreakSubtree(TSearchPageBreakParams&) { return false; }
bool TNode::SearchFixedPageBreakSubtree(TSearchPageBreakParams&) { return false; }
