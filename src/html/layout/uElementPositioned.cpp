// Positioned boxes, after the normal flow: absolutely positioned and fixed boxes are
// laid out in their containing blocks, relative offsets are resolved.
#include <QLoggingCategory>
#include <algorithm>
#include <exception>

#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlLog.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"

namespace {
bool IsPercent(const TDoubleTypeStyle& aValue) { return aValue.ValueType == kValueTypePercent; }

// The difference between the content width and the element's width, which includes the margins.
// Borders come from the computed style, margins and padding from the used one.
float HorizontalEdges(const TElement& aBox) {
  const TStyle& s = *aBox.Style;
  return s.Used.margin_left.Value + s.Computed.border_left_width.Value + s.Used.padding_left.Value +
         s.Used.margin_right.Value + s.Computed.border_right_width.Value + s.Used.padding_right.Value;
}
float VerticalEdges(const TElement& aBox) {
  const TStyle& s = *aBox.Style;
  return s.Used.margin_top.Value + s.Computed.border_top_width.Value + s.Used.padding_top.Value +
         s.Used.margin_bottom.Value + s.Computed.border_bottom_width.Value + s.Used.padding_bottom.Value;
}
// Margins and borders only: the root's padding box is the containing block.
float RootHorizontalFrame(const TElement& aRoot) {
  const TStyle& s = *aRoot.Style;
  return s.Used.margin_left.Value + s.Computed.border_left_width.Value + s.Used.margin_right.Value +
         s.Computed.border_right_width.Value;
}
float RootVerticalFrame(const TElement& aRoot) {
  const TStyle& s = *aRoot.Style;
  return s.Used.margin_top.Value + s.Computed.border_top_width.Value + s.Used.margin_bottom.Value +
         s.Computed.border_bottom_width.Value;
}

// A percentage offset becomes pixels against aBase.
void ResolvePercent(TDoubleTypeStyle& aUsed, const TDoubleTypeStyle& aComputed, float aBase) {
  // Other types keep their used value. For a percentage, 25 against a base of 400 gives 100
  // pixels.
  if (!IsPercent(aComputed)) return;
  aUsed.Value = aComputed.Value * aBase * 0.01f;
  aUsed.ValueType = kValueTypePx;
}

const TDocument* DocumentOfElement(const TElement& aElement) {
  return NodeAs<const TDocument>(aElement.ownerDocument());
}

// The containing width and height a relative box's percentages resolve against.
void ContainingSize(const TElement& aRoot, float& aWidth, float& aHeight) {
  // For the html element the document's area stands in for the element's own size. Any other root
  // gives its padding box: a width of 400 with margins of 10 and borders of 2 on each side leaves
  // 376.
  const TDocument* const document = DocumentOfElement(aRoot);
  if (aRoot.Is_HTML_TAG() && document != nullptr) {
    aWidth = document->ChildrenEncl.width - RootHorizontalFrame(aRoot);
    aHeight = document->ChildrenEncl.height - RootVerticalFrame(aRoot);
  } else {
    aWidth = aRoot.width - RootHorizontalFrame(aRoot);
    aHeight = aRoot.height - RootVerticalFrame(aRoot);
  }
}

// Lays out the content of a positioned box as a flow of its own. The boxes are calculated before
// they are placed, and the empty cursor means no earlier sibling from outside has any influence.
void LayOutChildren(TElement& aBox) {
  auto* const child = NodeAs<TNodeExt>(aBox.firstChild());
  if (child == nullptr || !aBox.HandledChildren()) return;
  child->CalculateNodeBox(true);
  TPrevNodeSet cursor;
  child->HandleNode(cursor);
}
}  // namespace

// Sums the content corners of the coordinate origins between this box and aRoot, both excluded.
// Positions are relative to the nearest origin, so these sums convert a place in aRoot into this
// box's coordinates. An origin at left 30 with margin 5, border 1 and padding 4 adds 40.
void TElement::PositionedRootOffsets(const TElement& aRoot, float& aOffsetX, float& aOffsetY) const {
  aOffsetX = 0.0f;
  aOffsetY = 0.0f;
  for (const TNode* node = parentNode(); node != nullptr && node != &aRoot; node = node->parentNode()) {
    const auto* const origin = NodeAs<const TElement>(node);
    if (origin == nullptr || !origin->Style->FCo_IsCoordSystemOrigin) continue;
    const TStyle& s = *origin->Style;
    aOffsetX += origin->left + s.Used.margin_left.Value + s.Computed.border_left_width.Value + s.Used.padding_left.Value;
    aOffsetY += origin->top + s.Used.margin_top.Value + s.Computed.border_top_width.Value + s.Used.padding_top.Value;
  }
}

// Sets Enclosure to the padding box of aRoot, expressed in the coordinates this box is placed in.
// The offsets come from PositionedRootOffsets.
void TElement::CalculateEnclosure_Absolute(const TElement& aRoot, float aOffsetX, float aOffsetY) {
  const TDocument* const document = DocumentOfElement(*this);
  if (aRoot.Is_HTML_TAG() && document != nullptr) {
    Enclosure.height = document->ChildrenEncl.height - RootVerticalFrame(aRoot);
    Enclosure.width = document->ChildrenEncl.width - RootHorizontalFrame(aRoot);
  } else {
    Enclosure.height = aRoot.height - RootVerticalFrame(aRoot);
    Enclosure.width = aRoot.width - RootHorizontalFrame(aRoot);
  }
  const TStyle& r = *aRoot.Style;
  if (r.FCo_IsCoordSystemOrigin) {
    // An origin counts from its content corner, so its padding box begins at minus the padding:
    // with a left padding of 10 and an offset of 40, at -50. A root that is no origin lies in an
    // outer system, so its own position, margin and border are added instead.
    Enclosure.left = -r.Used.padding_left.Value - aOffsetX;
    Enclosure.top = -r.Used.padding_top.Value - aOffsetY;
  } else {
    Enclosure.left = aRoot.left + r.Used.margin_left.Value + r.Computed.border_left_width.Value - aOffsetX;
    Enclosure.top = aRoot.top + r.Used.margin_top.Value + r.Computed.border_top_width.Value - aOffsetY;
  }
}

// The size comes from the document's area instead of the root's own size. The corner is worked out
// as for a root that is an origin.
void TElement::CalculateEnclosure_Fixed(const TElement& aRoot, float aOffsetX, float aOffsetY) {
  const TDocument* const document = DocumentOfElement(*this);
  const TEnclosureRecord viewPort = document != nullptr ? document->ChildrenEncl : TEnclosureRecord{};
  Enclosure.height = viewPort.height - RootVerticalFrame(aRoot);
  Enclosure.width = viewPort.width - RootHorizontalFrame(aRoot);
  Enclosure.left = -aRoot.Style->Used.padding_left.Value - aOffsetX;
  Enclosure.top = -aRoot.Style->Used.padding_top.Value - aOffsetY;
}

// Recomputes Enclosure on each call, then moves the box on the axes that are not kept. Passing
// true twice therefore only refreshes Enclosure. An axis with neither offset given stays where it
// was.
void TElement::PlaceInContainingBlock(const TElement& aRoot, bool aKeepX, bool aKeepY) {
  float a = 0.0f;
  float b = 0.0f;
  PositionedRootOffsets(aRoot, a, b);
  if (Style->Computed.position == kPositionFixed)
    CalculateEnclosure_Fixed(aRoot, a, b);
  else
    CalculateEnclosure_Absolute(aRoot, a, b);
  const TStyle& s = *Style;
  if (!aKeepX) {
    // A given left wins over right. With right alone the box is measured from the far edge: an
    // enclosure from 0 of width 400, a right of 20 and a box width of 100 give a left of 280, so
    // width has to be final for the result to be final.
    if (IsAutoOrNone(s.Computed.left)) {
      if (!IsAutoOrNone(s.Computed.right)) left = Enclosure.left + Enclosure.width - s.Used.right.Value - width;
    } else {
      left = Enclosure.left + s.Used.left.Value;
    }
  }
  if (!aKeepY) {
    if (IsAutoOrNone(s.Computed.top)) {
      if (!IsAutoOrNone(s.Computed.bottom)) {
        top = Enclosure.top + Enclosure.height - s.Used.bottom.Value - height;
        // The baseline has to follow each move of top.
        baseline = top;
      }
    } else {
      top = Enclosure.top + s.Used.top.Value;
      baseline = top;
    }
  }
}

// Handles this box first and its descendants last, because a descendant may use this box as its
// containing block and needs its final size. An absolute box is resolved, sized, laid out and
// placed here; a relative one only gets its percentages resolved.
void TElement::HandlePositionedNodeSubtree() {
  if (Style->FSp_Ignore) return;
  const quint8 position = Style->Computed.position;
  if (position == kPositionAbsolute || position == kPositionFixed) {
    auto* const root = NodeAs<TElement>(PositionedRootNode());
    if (root != nullptr) {
      Style->Co_RestoreAbsoluteDisplay(*this);
      SetStatus(PROCESSED, false);
      const bool recalc = HasStatus(RECALCULATE);
      const bool doublePass = HasStatus(DOUBLEPASS);
      const TDocument* const document = DocumentOfElement(*this);
      const bool fullRecalc = document == nullptr || document->SetRecalculateFlag;
      // The resize walk does not enter absolute boxes, so when only parts of the document are
      // recalculated, the old layout of the content is cleared here.
      if (recalc && !fullRecalc && !Style->FCo_IsTable && firstChild() != nullptr)
        firstChild()->SetDefaultValuesFormResize(true);
      // The flow has left the box at its static position, which must survive on an axis without
      // offsets, so it is noted before anything moves the box.
      const float staticLeft = left;
      const float staticTop = top;
      const TStyle& c = *Style;
      const bool keepX = Style->Has(TStyle::IsInlineNode) ||
                         (IsAutoOrNone(c.Computed.left) && IsAutoOrNone(c.Computed.right));
      const bool keepY = Style->Has(TStyle::IsInlineNode) ||
                         (IsAutoOrNone(c.Computed.top) && IsAutoOrNone(c.Computed.bottom));
      Style->Co_SetAbsoluteDefaultDisplay(*this);
      // Moves nothing: Enclosure is needed as the base for the percentages that follow, and the
      // used offsets are not ready for placing yet.
      PlaceInContainingBlock(*root, true, true);
      TUsedStyleRecord& u = Style->Used;
      ResolvePercent(u.left, c.Computed.left, Enclosure.width);
      ResolvePercent(u.right, c.Computed.right, Enclosure.width);
      ResolvePercent(u.text_indent, c.Computed.text_indent, Enclosure.width);
      ResolvePercent(u.top, c.Computed.top, Enclosure.height);
      ResolvePercent(u.bottom, c.Computed.bottom, Enclosure.height);
      if (recalc) CalculateBox(Enclosure.width, Enclosure.height);
      if (!IsReplacedNode()) {
        // With both offsets given, an auto width fills what they leave. In a containing width of
        // 400, a left of 20, a right of 30 and edges of 10 give 340. Offsets that overlap give 0,
        // not a negative width.
        if (c.Computed.width.ValueType == kValueTypeAuto && !IsAutoOrNone(c.Computed.left) &&
            !IsAutoOrNone(c.Computed.right)) {
          float rootWidth = 0.0f;
          float rootHeight = 0.0f;
          ContainingSize(*root, rootWidth, rootHeight);
          u.width.Value = std::max(0.0f, rootWidth - (u.left.Value + u.right.Value) -
                                             (HorizontalEdges(*this)));
          u.width.ValueType = kValueTypePx;
        }
        // The same rule for the height, with top and bottom.
        if (c.Computed.height.ValueType == kValueTypeAuto && !IsAutoOrNone(c.Computed.top) &&
            !IsAutoOrNone(c.Computed.bottom)) {
          float rootWidth = 0.0f;
          float rootHeight = 0.0f;
          ContainingSize(*root, rootWidth, rootHeight);
          u.height.Value = std::max(0.0f, rootHeight - (u.top.Value + u.bottom.Value) - VerticalEdges(*this));
          u.height.ValueType = kValueTypePx;
        }
      } else {
        SetImageAspectRatio();
      }
      PlaceInContainingBlock(*root, false, false);
      // Reduces the room by the offset that anchors the box, so shrinking to fit cannot use space
      // the offset has taken: 400 with a left of 50 leaves 350.
      if (IsAutoOrNone(c.Computed.left) && !IsAutoOrNone(c.Computed.right))
        Enclosure.width -= u.right.Value;
      else
        Enclosure.width -= u.left.Value;
      // Exactly one of the two pass flags is set, whichever was left from before.
      SetStatus(FIRST_PASS, doublePass);
      SetStatus(SINGLE_PASS, !doublePass);
      if (recalc) {
        if (Style->FCo_IsInLineBlock) width = u.width.Value + HorizontalEdges(*this);
        // The first pass measures from zero, so the content alone makes the width; this replaces
        // the inline-block width set just before.
        if (doublePass) width = 0.0f;
        if (IsReplacedNode()) {
          width = u.width.Value + HorizontalEdges(*this);
          height = u.height.Value + VerticalEdges(*this);
        }
      }
      // A shrink-to-fit box's first pass lays its content out in the room there is.
      if (doublePass || !HasStatus(PROCESSED)) CalculateChildrenEncl();
      if (recalc) {
        // The order matters: the content is laid out first, a double pass box is then fitted to it
        // within the available width, and the size is taken from the result.
        LayOutChildren(*this);
        if (doublePass) ShrinkToFitPostProcessing(Enclosure.width);
        SetSize_Float();
      }
      if (keepX) left = staticLeft;
      if (keepY) top = staticTop;
      // Placed once more because width and height may have changed during layout. A box anchored
      // by right or bottom would otherwise stay where its earlier size had put it.
      PlaceInContainingBlock(*root, false, false);
      if (BG_ImageElement != nullptr) (void)UpdateBackgroundImagePosition();
      // These two lists have served their purpose once the content is placed; BaselineList is left
      // in place.
      if (CoordOrigInfo) {
        CoordOrigInfo->LineIDList.reset();
        CoordOrigInfo->AbsFltColNodesList.reset();
      }
    }
  } else if (position == kPositionRelative) {
    // Only percentages are turned into pixels; the box is not moved here. The local width and
    // height hide the element's own members and hold the containing size.
    if (const auto* const root = NodeAs<const TElement>(PositionedRootNode())) {
      float width = 0.0f;
      float height = 0.0f;
      ContainingSize(*root, width, height);
      TUsedStyleRecord& u = Style->Used;
      const TComputedStyleRecord& c = Style->Computed;
      ResolvePercent(u.left, c.left, width);
      ResolvePercent(u.right, c.right, width);
      ResolvePercent(u.top, c.top, height);
      ResolvePercent(u.bottom, c.bottom, height);
    }
  }
  if (HandledChildren() && HasStatus(HASABSOLUTEDESCENDANTS | HASRELATIVEDESCENDANTS) && firstChild() != nullptr)
    firstChild()->HandlePositionedNode();
}
