// The boxes of a node in final view-port pixels and in reference units.
#include "html/layout/uNodeExt.h"

TRect TNodeExt::GetFinalPaddingRect() const {
  const TActualStyleInfoRecord& a = Style->Actual;
  TRect rect;
  rect.Left = FinalCoords.left + a.margin_left + a.border_left_width;
  rect.Top = FinalCoords.top + a.margin_top + a.border_top_width;
  rect.Right = rect.Left + a.padding_left + a.width + a.padding_right - 1;
  rect.Bottom = rect.Top + a.padding_top + a.height + a.padding_bottom - 1;
  return rect;
}

TRect TNodeExt::GetFinalInnerRect() const {
  const TActualStyleInfoRecord& a = Style->Actual;
  TRect rect;
  rect.Left = FinalCoords.left + a.margin_left + a.border_left_width + a.padding_left;
  rect.Top = FinalCoords.top + a.margin_top + a.border_top_width + a.padding_top;
  rect.Right = rect.Left + a.width - 1;
  rect.Bottom = rect.Top + a.height - 1;
  return rect;
}

TLayoutRectF TNodeExt::GetUsedInnerRect() const {
  const TUsedStyleRecord& u = Style->Used;
  const TComputedStyleRecord& c = Style->Computed;
  TLayoutRectF rect;
  rect.Left = left + u.margin_left.Value + c.border_left_width.Value + u.padding_left.Value;
  rect.Top = top + u.margin_top.Value + c.border_top_width.Value + u.padding_top.Value;
  rect.Right = rect.Left + u.width.Value - 1.0f;
  rect.Bottom = rect.Top + u.height.Value - 1.0f;
  return rect;
}
