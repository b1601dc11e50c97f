// How a node is clipped and whether a view-port point hits it.
#include "html/document/uDocument.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uElement.h"

namespace {
// The document's own clip is read through this. The result can be null, so Settle tests it before
// touching any clip field.
const TDocument* OwnerDocumentOf(const TNodeExt& aNode) {
  return NodeAs<const TDocument>(aNode.ownerDocument());
}

// Writes both outputs on every path, and reads aRootClip only when aFromRoot is true. With both
// clips active the node gets their overlap: a root clip spanning 0 to 99 and a document clip
// spanning 50 to 199 leave 50 to 99.
void Settle(const TDocument* aDocument, bool aFromRoot, const TRect& aRootClip, bool& aIsClipped, TRect& aClipRect) {
  const bool documentClip = aDocument != nullptr && aDocument->FUseClipRect;
  if (aFromRoot) {
    aIsClipped = true;
    aClipRect = documentClip ? IntersectInclusive(aRootClip, aDocument->FClipRect) : aRootClip;
  } else if (documentClip) {
    aIsClipped = true;
    aClipRect = aDocument->FClipRect;
  } else {
    aIsClipped = false;
    // Clears whatever the caller had in the rectangle; aIsClipped must be read first, since a zero
    // rectangle here means no clip at all.
    aClipRect = TRect{};
  }
}
}  // namespace

void TNodeExt::GetClippingSettings(bool& aIsClipped, TRect& aClipRect) const {
  // Without a root node there is no rectangle to take, so ISCLIPPED alone does not count and the
  // document's clip decides.
  const bool fromRoot = FRootNode != nullptr && HasStatus(ISCLIPPED);
  Settle(OwnerDocumentOf(*this), fromRoot, fromRoot ? FRootNode->GetChildrenClipRect() : TRect{}, aIsClipped,
         aClipRect);
}

void TNodeExt::GetChildrenClippingSettings(bool& aIsClipped, TRect& aClipRect) const {
  TRect rootClip;
  const bool fromSelf = HasStatus(ISCLIPPED);
  if (fromSelf) {
    const auto* const element = NodeAs<const TElement>(this);
    // An element that is a coordinate system origin clips its children by its own rectangle; other
    // nodes hand down the one from their root.
    if (Style->FCo_IsCoordSystemOrigin && element != nullptr)
      rootClip = element->GetChildClipRect();
    else if (FRootNode != nullptr)
      rootClip = FRootNode->GetChildrenClipRect();
  }
  Settle(OwnerDocumentOf(*this), fromSelf, rootClip, aIsClipped, aClipRect);
}

bool TNodeExt::PointInsideNode(const TPoint& aViewportPt) const {
  TRect rect = GetFinalBorderRect();
  if (!InclusiveRectContains(rect, aViewportPt)) return false;
  if (HasStatus(ISCLIPPED) && FRootNode != nullptr) {
    // A point may lie in the border box and still miss, where the root's clip cuts that part away.
    rect = IntersectInclusive(rect, FRootNode->GetChildrenClipRect());
    return InclusiveRectContains(rect, aViewportPt);
  }
  return true;
}

// Tests the inner rectangle alone; unlike PointInsideNode it applies no clip.
bool TNodeExt::InsideContentRect(const TPoint& aViewportPt) const {
  return InclusiveRectContains(GetFinalInnerRect(), aViewportPt);
}
