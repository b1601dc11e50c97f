// The room the floats of a coordinate system leave beside a band of rows: the
// floats laid out before the node that overlap the band narrow its enclosure, and
// their lowest bottoms tell where the band would be free of them.
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uTextInfo.h"

// Searches the root element's float list for floats beside a band of rows, narrows Enclosure
// around them and reports a bottom for each side. GetMarginsFromTop builds such a band from a top
// edge and hands it on to GetMargins. Enclosure is changed in place, and a side without a float
// keeps a null node and kUnsetLength.
void TNodeExt::GetMargins(float aTop, float aBottom, float& left_bottom, float& right_bottom,
                          TNodeExt*& LeftMarginNode, TNodeExt*& RightMarginNode) {
  LeftMarginNode = nullptr;
  RightMarginNode = nullptr;
  left_bottom = kUnsetLength;
  right_bottom = kUnsetLength;
  const auto* const root = NodeAs<const TElement>(FRootNode);
  const TCoordOrigInfo* const context = root != nullptr ? root->CoordOrigInfo.get() : nullptr;
  if (context == nullptr || !context->AbsFltColNodesList) return;
  float leftLowest = kUnsetLength;
  float rightLowest = kUnsetLength;
  // The larger edge is passed first, so the band's two edges may come in either order.
  context->SearchMarginNodes(LeftMarginNode, RightMarginNode, leftLowest, rightLowest, std::max(aTop, aBottom),
                             std::min(aTop, aBottom), InternalID, ParentIsFirstPass());
  const quint8 clear = Style->Used.clear;
  if (LeftMarginNode != nullptr) {
    // A node that clears this side gets the row under the lowest float found, any other node the
    // row under the float that bounds it.
    left_bottom = clear == kClearLeft || clear == kClearBoth ? leftLowest + 1.0f
                                                             : LeftMarginNode->top + LeftMarginNode->height;
    const float edge = LeftMarginNode->left + LeftMarginNode->width;
    if (LayoutExceeds(edge, Enclosure.left)) {
      // The width shrinks before left moves because it needs the old left: 0 and 300 with an edge
      // at 100 become 100 and 200.
      Enclosure.width -= edge - Enclosure.left;
      Enclosure.left = edge;
    }
  }
  if (RightMarginNode != nullptr) {
    right_bottom = clear == kClearRight || clear == kClearBoth ? rightLowest + 1.0f
                                                               : RightMarginNode->top + RightMarginNode->height;
    // Relies on the left edge moved above: with left 100, width 200 and a float at 250, 299
    // exceeds 249 and the width becomes 150.
    if (LayoutExceeds(Enclosure.left + Enclosure.width - 1.0f, RightMarginNode->left - 1.0f))
      Enclosure.width = RightMarginNode->left - Enclosure.left;
  }
}

void TNodeExt::GetMarginsFromTop(float aTop, TNodeExt*& LeftMarginNode, TNodeExt*& RightMarginNode,
                                 float& left_bottom, float& right_bottom) {
  const TStyle& style = *Style;
  float y = aTop;
  if (LayoutExceeds(style.Used.margin_top.Value, 0.0f) && !IsFloating(style)) y += style.Used.margin_top.Value;
  float bottom = 0.0f;
  // An auto or zero height falls back to the line height. The bottom is inclusive: y 15 and height
  // 20 give 34.
  if (style.Used.height.ValueType != kValueTypeAuto && LayoutExceeds(style.Used.height.Value, 0.0f)) {
    bottom = y + style.Used.height.Value - 1.0f;
  } else {
    const float lineHeight = TextInfo != nullptr ? std::max(LineBoxHeight, TextInfo->Height) : LineBoxHeight;
    bottom = y + lineHeight - 1.0f;
  }
  GetMargins(y, bottom, left_bottom, right_bottom, LeftMarginNode, RightMarginNode);
}
