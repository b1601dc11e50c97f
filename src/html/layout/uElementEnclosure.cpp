// The rectangle an element's children are laid out in (ChildrenEncl): a box that
// starts its own coordinate system is their origin, a plain block hands on its
// root's coordinates moved in by its edges.
#include <cmath>

#include "html/document/uDocument.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uElement.h"

namespace {

bool IsLooseDocument(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->IsDocModeLoose();
}

// A used width or height that holds paddings and borders, as a content length.
float ContentLength(const TDoubleTypeStyle& aValue, bool aExtended, float aInner) {
  return aExtended ? std::fmax(0.0f, aValue.Value - aInner) : aValue.Value;
}

float ClampWidth(const TElement& aElement, float aWidth, bool aExtended, float aInner) {
  const TUsedStyleRecord& u = aElement.Style->Used;
  if (u.max_width.ValueType != kValueTypeNone) {
    const float max = ContentLength(u.max_width, aExtended, aInner);
    if (LayoutExceeds(aWidth, max)) aWidth = max;
  }
  if (u.min_width.Value > kLayoutEpsilon) {
    const float min = ContentLength(u.min_width, aExtended, aInner);
    if (LayoutExceeds(min, aWidth)) aWidth = min;
  }
  return aWidth;
}

// The children's height: 0 for an open height (the parent's, less the edges, in a
// loose document), else the used height; clamped by the limits.
float ChildrenHeight(const TElement& aElement) {
  const TStyle& style = *aElement.Style;
  const TUsedStyleRecord& u = style.Used;
  const bool extended = aElement.IsExtendedWidth();
  const float inner = BorderPaddingEdges(style).Vertical();
  float h = 0.0f;
  if (u.height.ValueType == kValueTypeAuto || IsLayoutZero(u.height.Value)) {
    if (IsLooseDocument(aElement))
      h = std::fmax(0.0f, aElement.ParentBlockEncl().height - BoxEdges(style, false).Vertical());
  } else {
    h = ContentLength(u.height, extended, inner);
  }
  if (u.max_height.ValueType != kValueTypeNone) {
    const float max = ContentLength(u.max_height, extended, inner);
    if (LayoutExceeds(h, max)) h = max;
  }
  if (u.min_height.Value > kLayoutEpsilon) {
    const float min = ContentLength(u.min_height, extended, inner);
    if (LayoutExceeds(min, h)) h = min;
  }
  return h;
}

}  // namespace

void TElement::CalculateChildrenEncl() {
  const TStyle& style = *Style;
  if (style.FCo_IsTable) {
    CalculateChildrenEncl_Table();
  } else if (style.Has(TStyle::IsTableSection)) {
    CalculateChildrenEncl_TableSection();
  } else if (style.Has(TStyle::IsTableRow)) {
    CalculateChildrenEncl_TableRow();
  } else if (style.FCo_IsTableCell) {
    CalculateChildrenEncl_TableCell();
  } else if (style.Has(TStyle::IsTableCaption)) {
    CalculateChildrenEncl_TableCaption();
  } else if (style.FCo_IsInLineBlock || IsFloating(style) || IsAbsolutelyPositioned(style)) {
    CalculateChildrenEncl_InlineBlock(false);
  } else if (style.Has(TStyle::IsClippingNode)) {
    CalculateChildrenEncl_InlineBlock(true);
  } else if (!style.Has(TStyle::IsInlineNode)) {
    CalculateChildrenEncl_Block();
  }
}

void TElement::CalculateChildrenEncl_InlineBlock(bool HasMaximumWidth) {
  const TStyle& style = *Style;
  const TUsedStyleRecord& u = style.Used;
  const bool extended = IsExtendedWidth();
  const float innerH = BorderPaddingEdges(style).Horizontal();
  float w = 0.0f;
  if (IsAutoOrShrinkWidth(style)) {
    const float edges = BoxEdges(style, false).Horizontal();
    const float roomToTheRight = Enclosure.left + Enclosure.width - left - edges;
    if (HasMaximumWidth) {
      w = roomToTheRight;
    } else if (HasStatus(DOUBLEPASS) && !HasStatus(FIRST_PASS)) {
      // The second pass of a shrink-to-fit box: the width its first pass found.
      // The first lays the content out in all the room there is, so that its lines
      // show the widest the content wants up to that room.
      w = width - edges;
    } else if (IsAbsolutelyPositioned(style)) {
      const quint8 leftType = style.Computed.left.ValueType;
      w = leftType == kValueTypeAuto || leftType == kValueTypeNone ? ParentBlockEncl().width - edges
                                                                   : roomToTheRight;
    } else {
      w = ParentBlockEncl().width - edges;
    }
  } else {
    w = ContentLength(u.width, extended, innerH);
  }
  w = ClampWidth(*this, w, extended, innerH);
  float h = ChildrenHeight(*this);
  // Scroll bars take their room from the children.
  if (const TDocument* const document = OwnerDoc()) {
    const QSizeF bars = document->ScrollBarControlData_refr.Size;
    if (GetCanScrollVert()) w = std::fmax(0.0f, w - static_cast<float>(bars.width()));
    if (GetCanScrollHorz()) h = std::fmax(0.0f, h - static_cast<float>(bars.height()));
  }
  ChildrenEncl = {0.0f, h, 0.0f, w};
}

void TElement::CalculateChildrenEncl_Block() {
  const TStyle& style = *Style;
  const TUsedStyleRecord& u = style.Used;
  const bool extended = IsExtendedWidth();
  const TBoxEdges all = BoxEdges(style, false);
  const TEnclosureRecord& parent = ParentBlockEncl();
  ChildrenEncl.left = parent.left;
  ChildrenEncl.width = parent.width;
  ChildrenEncl.top = top + all.Top;
  if (IsAutoOrShrinkWidth(style)) {
    ChildrenEncl.left += all.Left;
    ChildrenEncl.width -= all.Horizontal();
  } else {
    ChildrenEncl.width = ContentLength(u.width, extended, BorderPaddingEdges(style).Horizontal());
    ChildrenEncl.left = left + all.Left;
  }
  ChildrenEncl.width = ClampWidth(*this, ChildrenEncl.width, extended, BorderPaddingEdges(style).Horizontal());
  ChildrenEncl.height = ChildrenHeight(*this);
}
