// The boxes of a node in final view-port pixels and in reference units.
#include "html/layout/uFinalRects.h"
#include "html/layout/uNodeExt.h"

// Boxes are found by stepping inwards from the node's outer corner over its edges: two from the
// final pixel values, one from the used lengths. The pixel sums run in 64 bits, so adding the
// edges cannot overflow before RectFromExtent gets them.
TRect TNodeExt::GetFinalPaddingRect() const {
  const TActualStyleInfoRecord& a = Style->Actual;
  return RectFromExtent(qint64{FinalCoords.left} + a.margin_left + a.border_left_width,
                        qint64{FinalCoords.top} + a.margin_top + a.border_top_width,
                        qint64{a.padding_left} + a.width + a.padding_right,
                        qint64{a.padding_top} + a.height + a.padding_bottom);
}

TRect TNodeExt::GetFinalInnerRect() const {
  const TActualStyleInfoRecord& a = Style->Actual;
  return RectFromExtent(qint64{FinalCoords.left} + a.margin_left + a.border_left_width + a.padding_left,
                        qint64{FinalCoords.top} + a.margin_top + a.border_top_width + a.padding_top, a.width,
                        a.height);
}

TLayoutRectF TNodeExt::GetUsedInnerRect() const {
  const TUsedStyleRecord& u = Style->Used;
  const TComputedStyleRecord& c = Style->Computed;
  TLayoutRectF rect;
  rect.Left = left + u.margin_left.Value + c.border_left_width.Value + u.padding_left.Value;
  rect.Top = top + u.margin_top.Value + c.border_top_width.Value + u.padding_top.Value;
  // Right and Bottom are inclusive: left 10, margin 5, border 1, padding 4 and width 100 give Left
  // 20 and Right 119.
  rect.Right = rect.Left + u.width.Value - 1.0f;
  rect.Bottom = rect.Top + u.height.Value - 1.0f;
  return rect;
}
