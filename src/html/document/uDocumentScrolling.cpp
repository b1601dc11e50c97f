// The document box as a scrolling, hoverable node: its scroll positions (a forced
// offset for pages without bars), the thumb drags of the view port's bars, the
// final coordinates after a scroll, its hover state, the context it hands its HTML
// element, and the inspector's selected node.
#include "html/css/uStyle.h"
#include "html/document/uDocument.h"
#include "html/layout/uScrollBarInfo.h"

float TDocument::GetScrollVertPos() const {
  if (ScrollOffsetVert != 0.0f) return ScrollOffsetVert;
  return TElement::GetScrollVertPos();
}

float TDocument::GetScrollHorzPos() const {
  if (ScrollOffsetHorz != 0.0f) return ScrollOffsetHorz;
  return TElement::GetScrollHorzPos();
}

void TDocument::SetScrollVertPosition(qint32 y) {
  if (!GetCanScrollVert()) return;
  FScrollBarInfo->SetVertThumbPos(static_cast<float>(y - GetFinalScrollBarVertRect().Top) / FPPIRatio);
  SetChildrenFinalCoords();
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}

void TDocument::SetScrollHorzPosition(qint32 x) {
  if (!GetCanScrollHorz()) return;
  FScrollBarInfo->SetHorzThumbPos(static_cast<float>(x - GetFinalScrollBarHorzRect().Left) / FPPIRatio);
  SetChildrenFinalCoords();
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}

float TDocument::GetTextLineHeight() const {
  const TElement* const html = HTMLNode();
  return html != nullptr ? html->GetTextLineHeight() : TElement::GetTextLineHeight();
}

float TDocument::GetTextAvgCharWidth() const {
  const TElement* const html = HTMLNode();
  return html != nullptr ? html->GetTextAvgCharWidth() : TElement::GetTextAvgCharWidth();
}

void TDocument::ScrollVert(qint32 aDelta) {
  if (!GetCanScrollVert()) return;
  TElement::ScrollVert(aDelta);
  SetChildrenFinalCoords();
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}

void TDocument::ScrollHoriz(qint32 aDelta) {
  if (!GetCanScrollHorz()) return;
  TElement::ScrollHoriz(aDelta);
  SetChildrenFinalCoords();
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}

void TDocument::OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) {
  TElement::OnLeftMouseButtonUp(ShiftState, aViewportPt);
  if (!GetCanScroll()) return;
  SetChildrenFinalCoords();
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}

bool TDocument::OnHeldBtn(const TPoint& aViewportPt) {
  if (!TElement::OnHeldBtn(aViewportPt)) return false;
  SetChildrenFinalCoords();
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
  return true;
}

void TDocument::SetChildrenFinalCoords() {
  TElement* const html = HTMLNode();
  if (html == nullptr) return;
  IsScrolling = true;
  html->SetFinalCoords();
  // The walk moved fixed boxes with the page; they go back to their place.
  if (html->HasStatus(HASFIXEDDESCENDANTS))
    if (auto* const child = NodeAs<TNodeExt>(html->firstChild())) child->SetFinalCoords_Fixed();
  IsScrolling = false;
  CalculateChildrenEncl();
  html->SetAllClippingRect();
}

void TDocument::SetHot(bool aValue) {
  if (IsPrinting() || GetHot() == aValue) return;
  Style->Set(TStyle::Hot, aValue);
  if (aValue) {
    UnHotNodes(InternalID);
    FHoverNode = this;
    OnHover();
  } else {
    OnUnHover();
  }
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}

void TDocument::UnHotNodesSubtree(qint32 aID) {
  if (aID != InternalID) SetHot(false);
  // The elements do not note themselves as the hover node, so the tree is always
  // walked: a hot element must lose its state even when FHoverNode is not it.
  if (TElement* const html = HTMLNode()) html->UnHotNodes(aID);
  if (aID < 0) FHoverNode = nullptr;
}

void TDocument::UnSelectNodesSubtree() {
  if (HasSubDocuments())
    if (TElement* const html = HTMLNode()) html->UnSelectNodes();
  FSelectedNode = nullptr;
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}

void TDocument::SelectNode(TNodeExt* TempNode) {
  if (TempNode == nullptr) return;
  if (FSelectedNode != nullptr && FSelectedNode->InternalID == TempNode->InternalID &&
      FSelectedNode->lineID == TempNode->lineID && FSelectedNode->left == TempNode->left)
    return;
  if (TempNode->Style->FSp_Ignore)
    FSelectedNode = nullptr;
  else if (TempNode->IsHandledNode())
    FSelectedNode = TempNode;
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}

void TDocument::SetParents(TNodeExt* DestNode) {
  if (DestNode == nullptr) return;
  DestNode->FParentBlockNode = this;
  DestNode->FRootNode = this;
  DestNode->SetStatus(HASSUBSUPPARENT, false);
  DestNode->SetStatus(HASLISTITEMPARENT, false);
  DestNode->Style->Set(TStyle::HASMARQUEEPARENT, false);
}
