// After tokenizing, head and body material is sorted into place: text and body
// elements outside BODY move into it (or into NOFRAMES in a frameset document),
// BASE, BASEFONT, META and TITLE elements outside HEAD move into it, FRAME elements
// into FRAMESET, and a BODY, HEAD or FRAMESET outside the HTML element into that.
// The pass visits the nodes in document order; siblings are walked in a loop, and
// only the children of a node recurse, as deep as the tree.
#include "html/dom/uDocumentProcessor.h"

namespace {
constexpr quint8 kBefore = 1;
constexpr quint8 kInside = 2;
constexpr quint8 kAfter = 3;

bool IsAncestorOrSelf(const TNode* aNode, const TNode* aOf) {
  for (const TNode* node = aOf; node != nullptr; node = node->parentNode()) {
    if (node == aNode) return true;
  }
  return false;
}
}  // namespace

// Material met before an element goes before that element's original content, at
// its insertion point; material met after it goes to its end.
struct TDocumentProcessor::TPlacementState {
  TNode* HeadInsertion = nullptr;
  TNode* BodyInsertion = nullptr;
  TNode* NoframesInsertion = nullptr;
  TNode* FramesetInsertion = nullptr;
  quint8 BodyPhase = kBefore;
  quint8 HeadPhase = kBefore;
  quint8 FramesetPhase = kBefore;
  quint8 NoframesPhase = kBefore;
  quint8 HtmlPhase = kBefore;
};

bool TDocumentProcessor::IsHeadOrFrameMaterial(const TNode* aNode) {
  return aNode->Is_BASE_TAG() || aNode->Is_BASEFONT_TAG() || aNode->Is_META_TAG() || aNode->Is_TITLE_TAG() ||
         aNode->Is_FRAME_TAG();
}

void TDocumentProcessor::NoteHolderOfPlacedNode(const TNode* aNode) {
  // Stops at the first holder already noted: its ancestors are noted with it.
  for (const TNode* node = aNode; node != nullptr && node != this; node = node->parentNode()) {
    if (!FHoldersOfPlacedNodes.insert(node).second) return;
  }
}

void TDocumentProcessor::NoteHoldersInTree() {
  // Document order without recursion: down to the first child, else to the next
  // sibling of the node or of its nearest ancestor that has one.
  for (const TNode* node = firstChild(); node != nullptr;) {
    if (IsHeadOrFrameMaterial(node)) NoteHolderOfPlacedNode(node->parentNode());
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node != this && node->nextSibling() == nullptr) node = node->parentNode();
    node = node != nullptr && node != this ? node->nextSibling() : nullptr;
  }
}

void TDocumentProcessor::PlaceNodes() {
  for (const TElement* element : {FHTMLNode, FHEADNode, FBODYNode, FFRAMESETNode, FNOFRAMESNode}) {
    if (element != nullptr) NoteHolderOfPlacedNode(element->parentNode());
  }
  TPlacementState state;
  const auto firstChildOf = [](const TElement* aElement) {
    return aElement != nullptr ? aElement->firstChild() : nullptr;
  };
  state.HeadInsertion = firstChildOf(FHEADNode);
  state.BodyInsertion = firstChildOf(FBODYNode);
  state.NoframesInsertion = firstChildOf(FNOFRAMESNode);
  state.FramesetInsertion = firstChildOf(FFRAMESETNode);
  PlaceChain(firstChild(), state);
  FHoldersOfPlacedNodes.clear();

  // The walk does not enter an element it leaves in place (body material of a
  // frameset document without NOFRAMES), so a HEAD, BODY or FRAMESET inside one
  // is brought into the HTML element here.
  const auto bringIntoHtml = [this](TElement* aElement, bool aFirst) {
    if (aElement == nullptr || FHTMLNode == nullptr || aElement->parentNode() == FHTMLNode ||
        IsAncestorOrSelf(aElement, FHTMLNode))
      return;
    std::unique_ptr<TNode> moved = aElement->parentNode()->removeChild(aElement);
    FHTMLNode->insertBefore(std::move(moved), aFirst ? FHTMLNode->firstChild() : nullptr);
  };
  bringIntoHtml(FHEADNode, true);
  bringIntoHtml(FBODYNode, false);
  bringIntoHtml(FFRAMESETNode, false);
}

void TDocumentProcessor::PlaceChain(TNode* aFirst, TPlacementState& aState) {
  for (TNode* node = aFirst; node != nullptr;) {
    // The sibling as it was before the visit, which may move the node.
    TNode* const next = node->nextSibling();
    PlaceNode(node, aState);
    node = next;
  }
}

bool TDocumentProcessor::MoveNode(TNode* aNode, TNode* aTarget, TNode** aInsertion, TPlacementState& aState) {
  // A node never goes into itself: a move into an element it contains is refused.
  if (IsAncestorOrSelf(aNode, aTarget)) return false;
  // An insertion point that leaves its element passes to the node after it.
  for (TNode** point :
       {&aState.HeadInsertion, &aState.BodyInsertion, &aState.NoframesInsertion, &aState.FramesetInsertion}) {
    if (*point == aNode) *point = aNode->nextSibling();
  }
  std::unique_ptr<TNode> moved = aNode->parentNode()->removeChild(aNode);
  aTarget->insertBefore(std::move(moved), aInsertion != nullptr ? *aInsertion : nullptr);
  return true;
}

void TDocumentProcessor::PlaceBodyMaterial(TNode* aNode, TElement* aTarget, quint8& aPhase, TNode** aInsertion,
                                           TPlacementState& aState) {
  const quint8 phase = aPhase;
  if (phase == kInside) {
    // Body material inside its target stays where it is, and so does all it holds
    // unless that is head or frame material or one of the structure elements.
    if (!FHoldersOfPlacedNodes.contains(aNode)) return;
    PlaceChain(aNode->firstChild(), aState);
    return;
  }
  if (!MoveNode(aNode, aTarget, phase == kBefore ? aInsertion : nullptr, aState)) {
    // The target lies inside the node (a BODY in a second HTML element, a NOFRAMES
    // in a block of a frameset document): the node stays, and its content is
    // placed piece by piece around the target.
    PlaceChain(aNode->firstChild(), aState);
    return;
  }
  const quint8 savedHeadPhase = aState.HeadPhase;
  aPhase = kInside;
  if (phase == kBefore) aState.HeadPhase = kAfter;
  PlaceChain(aNode->firstChild(), aState);
  aPhase = phase;
  aState.HeadPhase = savedHeadPhase;
}

void TDocumentProcessor::PlaceNode(TNode* aNode, TPlacementState& aState) {
  if (aNode == FBODYNode || aNode == FFRAMESETNode) {
    if (FHTMLNode != nullptr && aState.HtmlPhase != kInside) MoveNode(aNode, FHTMLNode, nullptr, aState);
    quint8& phase = aNode == FBODYNode ? aState.BodyPhase : aState.FramesetPhase;
    phase = kInside;
    PlaceChain(aNode->firstChild(), aState);
    phase = kAfter;
    return;
  }
  if (aNode == FHEADNode) {
    if (FHTMLNode != nullptr && aState.HtmlPhase != kInside && FHTMLNode->firstChild() != aNode) {
      TNode* first = FHTMLNode->firstChild();
      MoveNode(aNode, FHTMLNode, &first, aState);
    }
    // The content of HEAD is not inside BODY, even when an element that was moved
    // into BODY brought HEAD along: its text and body material go to BODY.
    const quint8 bodyPhase = aState.BodyPhase;
    if (bodyPhase == kInside) aState.BodyPhase = kAfter;
    aState.HeadPhase = kInside;
    PlaceChain(aNode->firstChild(), aState);
    aState.HeadPhase = kAfter;
    aState.BodyPhase = bodyPhase;
    return;
  }
  if (aNode == FHTMLNode) {
    aState.HtmlPhase = kInside;
    PlaceChain(aNode->firstChild(), aState);
    aState.HtmlPhase = kAfter;
    return;
  }
  if (aNode == FNOFRAMESNode) {
    if (FFRAMESETNode != nullptr && aState.FramesetPhase != kInside) {
      MoveNode(aNode, FFRAMESETNode, nullptr, aState);
    } else if (aState.HeadPhase == kInside && FHTMLNode != nullptr) {
      MoveNode(aNode, FHTMLNode, nullptr, aState);
    }
    aState.NoframesPhase = kInside;
    PlaceChain(aNode->firstChild(), aState);
    aState.NoframesPhase = kAfter;
    return;
  }

  const quint8 type = aNode->nodeType();
  if (type == ELEMENT_NODE) {
    if (aNode->Is_BASE_TAG() || aNode->Is_BASEFONT_TAG() || aNode->Is_META_TAG() || aNode->Is_TITLE_TAG()) {
      if (FHEADNode == nullptr || aState.HeadPhase == kInside) return;
      MoveNode(aNode, FHEADNode, aState.HeadPhase == kBefore ? &aState.HeadInsertion : nullptr, aState);
      return;
    }
    if (aNode->Is_FRAME_TAG()) {
      if (FFRAMESETNode == nullptr || aState.FramesetPhase == kInside) return;
      MoveNode(aNode, FFRAMESETNode, aState.FramesetPhase == kBefore ? &aState.FramesetInsertion : nullptr, aState);
      return;
    }
    if (aNode->Is_LINK_TAG() || aNode->Is_SCRIPT_TAG() || aNode->Is_STYLE_TAG()) return;
    if (FBODYNode != nullptr) {
      PlaceBodyMaterial(aNode, FBODYNode, aState.BodyPhase, &aState.BodyInsertion, aState);
    } else if (FNOFRAMESNode != nullptr) {
      PlaceBodyMaterial(aNode, FNOFRAMESNode, aState.NoframesPhase, &aState.NoframesInsertion, aState);
    }
    return;
  }
  if (type == TEXT_NODE || type == ENTITY_REFERENCE_NODE) {
    TElement* const target = FBODYNode != nullptr ? FBODYNode : FNOFRAMESNode;
    if (target == nullptr) return;
    const quint8 phase = FBODYNode != nullptr ? aState.BodyPhase : aState.NoframesPhase;
    TNode** const insertion = FBODYNode != nullptr ? &aState.BodyInsertion : &aState.NoframesInsertion;
    if (phase != kInside) MoveNode(aNode, target, phase == kBefore ? insertion : nullptr, aState);
  }
}
