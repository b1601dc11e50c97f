// Clip rectangles: what a coordinate system's content is cut to, handed down from
// each origin to the nested ones.
#include "html/document/uDocument.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uFinalRects.h"

// Works out the rectangle that cuts off an element's content and stores it in the coordinate
// origins below. SetAllClippingRectSubtree walks down the tree: an origin first has its ClipRect
// filled in by its root through SetClippingRect, then its children are visited. That order
// matters, because GetChildClipRect intersects with the ClipRect the element itself was given.
TRect TElement::GetChildClipRect() const {
  TRect rect = GetFinalPaddingRect();
  if (const auto* const document = NodeAs<const TDocument>(ownerDocument())) {
    const QSizeF bars = document->ScrollBarControlData_modf.Size;
    // The fraction of the bar size is dropped, and the difference is taken in 64 bits before
    // clamping: Right 199 and a bar of 15.6 give 184.
    if (GetCanScrollVert()) rect.Right = ClampToInt(qint64{rect.Right} - static_cast<int>(bars.width()));
    if (GetCanScrollHorz()) rect.Bottom = ClampToInt(qint64{rect.Bottom} - static_cast<int>(bars.height()));
  }
  if (HasStatus(ISCLIPPED) && CoordOrigInfo) rect = IntersectInclusive(rect, CoordOrigInfo->ClipRect);
  return rect;
}

bool TElement::SetClippedChildren() { return Style->Has(TStyle::IsClippingNode) || HasStatus(ISCLIPPED); }

TRect TElement::GetChildrenClipRect() const {
  if (Style->Has(TStyle::IsClippingNode)) return GetChildClipRect();
  return CoordOrigInfo ? CoordOrigInfo->ClipRect : TRect{};
}

void TElement::SetClippingRect(TElement& aDest) const {
  TRect clip;
  if (Style->Has(TStyle::IsClippingNode)) {
    clip = GetChildClipRect();
  } else if (HasStatus(ISCLIPPED)) {
    if (Style->FCo_IsCoordSystemOrigin) {
      if (!CoordOrigInfo) return;
      clip = CoordOrigInfo->ClipRect;
    } else {
      // A clipped box that is no origin hands on what its root would.
      const auto* const root = NodeAs<const TElement>(FRootNode);
      if (root == nullptr) return;
      clip = root->Style->Has(TStyle::IsClippingNode) ? root->GetChildClipRect()
             : root->CoordOrigInfo                   ? root->CoordOrigInfo->ClipRect
                                                     : TRect{};
    }
  } else {
    // Nothing is written, so aDest keeps what it had.
    return;
  }
  if (!aDest.CoordOrigInfo) aDest.CoordOrigInfo = std::make_unique<TCoordOrigInfo>();
  aDest.CoordOrigInfo->ClipRect = clip;
}

void TElement::SetAllClippingRectSubtree() {
  if (Style->FSp_Ignore) return;
  if (Style->FCo_IsCoordSystemOrigin) {
    const quint8 position = Style->Computed.position;
    // Absolute and fixed boxes are cut by the root they are positioned against, which need not be
    // FRootNode.
    const TNodeExt* const root =
        position == kPositionAbsolute || position == kPositionFixed ? PositionedRootNode() : FRootNode;
    if (const auto* const rootElement = NodeAs<const TElement>(root)) rootElement->SetClippingRect(*this);
  }
  if (HandledChildren() && firstChild() != nullptr) firstChild()->SetAllClippingRect();
}
