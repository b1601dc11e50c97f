#pragma once
// The base of the document's root elements HTML and BODY: a root scrolls only
// through the bars it owns. The view port takes the bars of the direction whose
// overflow it took from a root (TDocument::CalculateViewPortOverflow).
#include "html/layout/uElement.h"

class TDocRoot_Element : public TElement {
 public:
  explicit TDocRoot_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  bool GetCanScrollVert() const override { return FOwnsVertScrollBar && TElement::GetCanScrollVert(); }
  bool GetCanScrollHorz() const override { return FOwnsHorzScrollBar && TElement::GetCanScrollHorz(); }
  bool GetCanScroll() const override {
    return (FOwnsVertScrollBar || FOwnsHorzScrollBar) && TElement::GetCanScroll();
  }
  bool GetCanScrollBoth() const override {
    return FOwnsVertScrollBar && FOwnsHorzScrollBar && TElement::GetCanScrollBoth();
  }

  // True at creation; the view port's overflow step clears them, never set again.
  bool FOwnsVertScrollBar = true;
  bool FOwnsHorzScrollBar = true;
};
