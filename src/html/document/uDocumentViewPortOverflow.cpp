// The view port's overflow: taken from the HTML element when that is not visible,
// else from BODY, else auto, per direction. The root whose value the view port took
// gives it the bar of that direction.
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/elements/uDocRoot_Element.h"

void TDocument::CalculateViewPortOverflow() {
  auto* const html = dynamic_cast<TDocRoot_Element*>(HTMLNode());
  auto* const body = dynamic_cast<TDocRoot_Element*>(BODYNode());
  for (TDocRoot_Element* const root : {html, body}) {
    if (root != nullptr) root->Style->Co_PreCalculateOverflow(*root);
  }
  // Unset counts as visible.
  const auto visible = [](quint8 aOverflow) { return aOverflow == 0 || aOverflow == kOverflowVisible; };
  const auto take = [&](quint8 TComputedStyleRecord::*aField, bool TDocRoot_Element::*aOwns) {
    for (TDocRoot_Element* const root : {html, body}) {
      if (root == nullptr || visible(root->Style->Computed.*aField)) continue;
      root->*aOwns = false;
      return root->Style->Computed.*aField;
    }
    return kOverflowAuto;
  };
  TUsedStyleRecord& used = Style->Used;
  used.overflow_x = take(&TComputedStyleRecord::overflow_x, &TDocRoot_Element::FOwnsHorzScrollBar);
  used.overflow_y = take(&TComputedStyleRecord::overflow_y, &TDocRoot_Element::FOwnsVertScrollBar);
}
