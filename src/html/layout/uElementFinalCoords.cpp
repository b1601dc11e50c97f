// Final coordinates of elements: a coordinate-system origin that did not move keeps
// its subtree's coordinates; positioned boxes redo theirs when their root moved.
#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"

namespace {
// Turns the layout positions of elements into final coordinates and spares the subtrees of origins
// that stayed put. An origin compares its box with the one RememberBox stored last time. If it has
// to be redone, Reposition raises RECALCULATEFINALCOORDS before going on to the children, and
// origins below read that status through RootMoved, so a root has to be handled before the
// elements under it. Absolute and fixed boxes have steps of their own, as they can need new
// coordinates where the normal walk stops.
const TDocument* DocumentOfElement(const TElement& aElement) {
  return NodeAs<const TDocument>(aElement.ownerDocument());
}

bool RootMoved(const TElement& aElement) {
  return aElement.FRootNode != nullptr && aElement.FRootNode->HasStatus(TNodeExt::RECALCULATEFINALCOORDS);
}

bool BoxChanged(const TElement& aElement) {
  // Without a record there is nothing to compare with, so the box counts as changed.
  if (!aElement.CoordOrigInfo) return true;
  const TCoordOrigInfo& info = *aElement.CoordOrigInfo;
  return aElement.left != info.OldLeft || aElement.top != info.OldTop || aElement.width != info.OldWidth ||
         aElement.height != info.OldHeight;
}

void RememberBox(TElement& aElement) {
  if (!aElement.CoordOrigInfo) aElement.CoordOrigInfo = std::make_unique<TCoordOrigInfo>();
  TCoordOrigInfo& info = *aElement.CoordOrigInfo;
  info.OldLeft = aElement.left;
  info.OldTop = aElement.top;
  info.OldWidth = aElement.width;
  info.OldHeight = aElement.height;
}

void ChildrenSetFinalCoords(TElement& aElement) {
  if (!aElement.HandledChildren()) return;
  if (auto* const child = NodeAs<TNodeExt>(aElement.firstChild())) child->SetFinalCoords();
}

// The origin's coordinates and its whole subtree again.
void Reposition(TElement& aElement) {
  aElement.SetNodeCoords();
  RememberBox(aElement);
  aElement.SetStatus(TNodeExt::RECALCULATEFINALCOORDS, true);
  ChildrenSetFinalCoords(aElement);
}
}  // namespace

void TElement::SetFinalCoordsStep() {
  if (Style->FSp_Ignore) return;
  if (!Style->FCo_IsCoordSystemOrigin) {
    SetNodeCoords();
    ChildrenSetFinalCoords(*this);
    return;
  }
  const TDocument* const document = DocumentOfElement(*this);
  // A missing document counts as a full recalculation. Scrolling forces one too, since it shifts
  // final coordinates without changing the box that BoxChanged compares.
  const bool redo = document == nullptr || document->SetRecalculateFlag || document->IsScrolling;
  if (redo || RootMoved(*this) || BoxChanged(*this)) {
    Reposition(*this);
    return;
  }
  // Clearing the status tells nested origins that their root held still. Absolute descendants are
  // visited even so, because their own boxes may have changed.
  SetStatus(RECALCULATEFINALCOORDS, false);
  if (HandledChildren() && HasStatus(HASABSOLUTEDESCENDANTS))
    if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->SetFinalCoords_Absolute();
}

void TElement::SetFinalCoords_AbsoluteStep() {
  if (Style->FSp_Ignore) return;
  const quint8 position = Style->Computed.position;
  if (position == kPositionAbsolute || position == kPositionFixed) {
    // Without a root there is nothing to place the box against; the status is cleared so that
    // origins below do not take it for moved.
    if (PositionedRootNode() == nullptr) {
      SetStatus(RECALCULATEFINALCOORDS, false);
      return;
    }
    const TDocument* const document = DocumentOfElement(*this);
    const bool fullRecalc = document == nullptr || document->SetRecalculateFlag;
    if (!fullRecalc && !RootMoved(*this) && !BoxChanged(*this)) {
      SetStatus(RECALCULATEFINALCOORDS, false);
      return;
    }
    Reposition(*this);
    return;
  }
  TNodeExt::SetFinalCoords_AbsoluteStep();
}

void TElement::SetFinalCoords_FixedStep() {
  if (Style->FSp_Ignore) return;
  if (Style->Computed.position != kPositionFixed) {
    TNodeExt::SetFinalCoords_FixedStep();
    return;
  }
  auto* const root = NodeAs<TElement>(PositionedRootNode());
  if (root == nullptr) {
    SetStatus(RECALCULATEFINALCOORDS, false);
    return;
  }
  const TComputedStyleRecord& c = Style->Computed;
  // With no offset given, the box stays where the normal flow put it and is not placed against the
  // root.
  if (IsAutoOrNone(c.left) && IsAutoOrNone(c.right) && IsAutoOrNone(c.top) && IsAutoOrNone(c.bottom)) {
    TNodeExt::SetFinalCoords_FixedStep();
    return;
  }
  PlaceInContainingBlock(*root, false, false);
  SetNodeCoords();
  // SetNodeCoords took the document's scroll off; a fixed box stays where it is in
  // the view port, so it is given back.
  if (const TDocument* const document = DocumentOfElement(*this)) {
    // A scroll position of 100 at a ratio of 1.5 gives a shift of 150. The whole-number fields add
    // the rounded shift, the others the exact one.
    const float ratio = document->FPPIRatio;
    const float dx = document->GetScrollHorzPos() * ratio;
    const float dy = document->GetScrollVertPos() * ratio;
    FinalCoords.left_double += dx;
    FinalCoords.top_double += dy;
    FinalCoords.baseline_double += dy;
    FinalCoords.left += RoundToInteger(dx);
    FinalCoords.top += RoundToInteger(dy);
    FinalCoords.baseline += RoundToInteger(dy);
    Style->Ac_CopyStyle(*this);
  }
  // Comes after the placing, which may move the box, so that the next comparison is made with the
  // new position.
  RememberBox(*this);
  SetStatus(RECALCULATEFINALCOORDS, true);
  ChildrenSetFinalCoords(*this);
}
