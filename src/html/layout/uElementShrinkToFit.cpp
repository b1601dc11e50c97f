// The final size of a shrink-to-fit box: the first pass measures its content; the
// box then takes the smaller of that and the room it may use, and its children are
// laid out once more at that width.
#include <QLoggingCategory>
#include <algorithm>
#include <exception>

#include "html/css/uCSSValueTypes.h"
#include "html/dom/uHtmlLog.h"
#include "html/layout/uBlockMetrics.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"

void TElement::ShrinkToFitPostProcessing(float AvlblWidth) {
  const TStyle& style = *Style;
  const TUsedStyleRecord& u = style.Used;
  const bool absolute = IsAbsolutelyPositioned(style);
  const bool extended = IsExtendedWidth();
  const TBoxEdges edges = BoxEdges(style, extended);
  auto* const child = NodeAs<TNodeExt>(firstChild());
  if (absolute || !ParentIsSecondPass()) {
    TBlockMetricsParams params;
    params.UpdateHeight = u.height.ValueType == kValueTypeAuto;
    params.IsFirstPass = HasStatus(FIRST_PASS);
    if (child != nullptr) child->GetBlockMetrics(params);
    TLayoutRectF& rect = params.TempRect;
    if (IsUnsetLength(rect.Left)) rect.Left = 0.0f;
    if (IsUnsetLength(rect.Right)) rect.Right = rect.Left - 1.0f;
    if (IsUnsetLength(rect.Top)) rect.Top = 0.0f;
    if (IsUnsetLength(rect.Bottom)) rect.Bottom = rect.Top - 1.0f;
    float w = rect.Right - rect.Left + 1.0f;
    float h = rect.Bottom - rect.Top + 1.0f;
    if (extended) {
      const TBoxEdges inner = BorderPaddingEdges(style);
      w += inner.Horizontal();
      h += inner.Vertical();
    }
    w = ClampToLimits(w, u.max_width, u.min_width);
    width = w + edges.Horizontal();
    if (u.height.ValueType != kValueTypeAuto) h = u.height.Value;
    h = ClampToLimits(h, u.max_height, u.min_height);
    height = h + edges.Vertical();
    if (CoordOrigInfo) {
      CoordOrigInfo->OldUsedWidth = w;
      CoordOrigInfo->OldUsedHeight = h;
    }
    SetStatus(CALCULATEDSIZE, true);
    SetStatus(PROCESSED, true);
  }
  if (absolute || ParentIsSecondPass() || !HasStatus(HASDOUBLEPASSPARENT)) {
    if (CoordOrigInfo) {
      CoordOrigInfo->LineIDList.reset();
      CoordOrigInfo->BaselineList.reset();
      CoordOrigInfo->AbsFltColNodesList.reset();
    }
    SetStatus(SINGLE_PASS, false);
    SetStatus(FIRST_PASS, false);
    SetStatus(SECOND_PASS, true);
    if (child != nullptr) child->SetDefaultValues2ndPass(true);
    // The content may use all the room there is, but never less than its
    // narrowest width.
    const float estimate = (CoordOrigInfo ? CoordOrigInfo->EstimatedMinWidth : kUnsetLength) + edges.Horizontal();
    width = std::min(width, std::max(estimate, AvlblWidth));
    CalculateChildrenEncl();
    if (child != nullptr) {
      child->CalculateNodeBox(true);
      TPrevNodeSet cursor;
      child->HandleNode(cursor);
    }
  }
}
