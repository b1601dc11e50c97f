// Where an element's arriving resources take effect: the ancestor laid out again
// when a picture changes a size, and the area an animated picture repaints.
#include "html/css/uCSSValueTypes.h"
#include "html/document/uImageResourceElement.h"
#include "html/layout/uElement.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uListInfo.h"

// Climbs to the nearest ancestor whose size does not depend on its content and marks it for a new
// layout of its children. A picture that changes size inside it cannot move anything outside, so
// the rest of the page can stay.
void TElement::SearchSizedParent() {
  for (TNode* node = parentNode(); node != nullptr; node = node->parentNode()) {
    auto* const element = NodeAs<TElement>(node);
    if (element == nullptr) break;
    const TStyle& style = *element->Style;
    const quint8 usedWidth = style.Used.width.ValueType;
    const quint8 height = style.Computed.height.ValueType;
    const bool sized = style.FCo_IsCoordSystemOrigin && !style.FCo_IsTable && !style.Has(TStyle::IsTableElement) &&
                       usedWidth != kValueTypeAuto && usedWidth != kValueTypeShrinkToFit &&
                       style.Computed.width.ValueType != kValueTypePercent && height != kValueTypePercent &&
                       height != kValueTypeAuto;
    // The html element is accepted whatever its style, as the last resort.
    if (element->Is_HTML_TAG() || sized) {
      element->SetStatus(REPROCESSCHILDREN, true);
      return;
    }
  }
}

// Enlarges aRect by the element's clipping rectangle if the picture has the id sought; otherwise
// aRect stays as it was.
void TElement::ClipResourceRect(const TImageResourceElement* aResource, qint32 aRscID, TRect& aRect) const {
  if (aResource == nullptr || aResource->ID() != aRscID) return;
  aRect = UniteInclusive(aRect, GetClippingRect());
}

// One picture can serve as a background and as a list marker in many elements, so the area grows
// over the whole subtree.
void TElement::GetMaxResourceRectSubtree(qint32 aRscID, TRect& aRect) {
  ClipResourceRect(BG_ImageElement, aRscID, aRect);
  if (const auto* const list = dynamic_cast<const TListInfo*>(NodeInfo.get()))
    ClipResourceRect(list->ImageElement, aRscID, aRect);
  if (firstChild() != nullptr) firstChild()->GetMaxResourceRect(aRscID, aRect);
}
