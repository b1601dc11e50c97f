// Floats: placed at a trial top (never above the last float of their context),
// moved down past the floats beside them until they fit the band those leave free,
// measured from their content, then aligned to their side and fitted again when
// their width came from the content. A float leaves the line cursor as it found it.
#include <QLoggingCategory>
#include <exception>

#include "html/css/uStyleKeywords.h"
#include "html/dom/uHtmlLog.h"
#include "html/layout/uBlockMetrics.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"

namespace {

// Answers null when the root is not an element or has no context of its own, so every caller here
// tests the result before using it.
TCoordOrigInfo* RootContext(const TNodeExt& aNode) {
  auto* const root = NodeAs<TElement>(aNode.FRootNode);
  return root != nullptr ? root->CoordOrigInfo.get() : nullptr;
}

bool IsLeftFloat(const TStyle& aStyle) { return aStyle.Computed.css_float == kFloatLeft; }

// Below aTop: the row the float moves down to, or unset when nothing beside it
// reaches lower.
float NextFloatRow(bool aLeft, float aTop, float aLeftBottom, float aRightBottom) {
  // A bottom counts only when it is set and lies below aTop, so the row found is lower than the
  // present one. With both sides lower the nearer bottom wins, because the band already widens
  // where the first float ends: from top 10 with bottoms 50 and 30 the float goes to 30, and to 50
  // only if it still does not fit there.
  const bool leftLower = !IsUnsetLength(aLeftBottom) && LayoutExceeds(aLeftBottom, aTop);
  const bool rightLower = !IsUnsetLength(aRightBottom) && LayoutExceeds(aRightBottom, aTop);
  if (leftLower && rightLower) return std::min(aLeftBottom, aRightBottom);
  if (aLeft) return leftLower ? aLeftBottom : rightLower ? aRightBottom : kUnsetLength;
  return rightLower ? aRightBottom : leftLower ? aLeftBottom : kUnsetLength;
}

}  // namespace

// Both results are reset first, so a false answer leaves a null node and an unset bottom. The
// right and the common search below work the same way.
bool TElement::GetMaxFloatLeftBottom(TNodeExt*& RsltNode, float& RsltBottom) const {
  RsltNode = nullptr;
  RsltBottom = kUnsetLength;
  // An origin asks its own context about the floats inside it. Any other box shares the root's
  // context, so it passes its InternalID to the search there.
  if (Style->FCo_IsCoordSystemOrigin)
    return CoordOrigInfo && CoordOrigInfo->SearchMaxFloatLeftBottom(RsltNode, RsltBottom);
  const TCoordOrigInfo* const context = RootContext(*this);
  return context != nullptr && context->SearchMaxFloatLeftBottomExt(RsltNode, RsltBottom, InternalID);
}

bool TElement::GetMaxFloatRightBottom(TNodeExt*& RsltNode, float& RsltBottom) const {
  RsltNode = nullptr;
  RsltBottom = kUnsetLength;
  if (Style->FCo_IsCoordSystemOrigin)
    return CoordOrigInfo && CoordOrigInfo->SearchMaxFloatRightBottom(RsltNode, RsltBottom);
  const TCoordOrigInfo* const context = RootContext(*this);
  return context != nullptr && context->SearchMaxFloatRightBottomExt(RsltNode, RsltBottom, InternalID);
}

bool TElement::GetMaxFloatBottom(TNodeExt*& RsltNode, float& RsltBottom) const {
  RsltNode = nullptr;
  RsltBottom = kUnsetLength;
  if (Style->FCo_IsCoordSystemOrigin) return CoordOrigInfo && CoordOrigInfo->SearchMaxFloatBottom(RsltNode, RsltBottom);
  const TCoordOrigInfo* const context = RootContext(*this);
  return context != nullptr && context->SearchMaxFloatBottomExt(RsltNode, RsltBottom, InternalID);
}

// Takes the trial width from the used style, for a box whose size is being worked out again.
void TElement::SetFloatPosition(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom) {
  PlaceFloat(PrevNodeSet, LeftBottom, RightBottom, true);
}

// Relies on the width the box already has, so that width must still be valid from an earlier
// layout.
void TElement::SetFloatPosition_NoRecalc(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom) {
  PlaceFloat(PrevNodeSet, LeftBottom, RightBottom, false);
}

// Sets top, and left when the width is given, and leaves the last float bottoms found in
// LeftBottom and RightBottom. AlignFloatingNode needs those bottoms later to move a content-sized
// float further down.
void TElement::PlaceFloat(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom, bool aRecalc) {
  const TStyle& style = *Style;
  const TUsedStyleRecord& u = style.Used;
  const bool extended = IsExtendedWidth();
  const TBoxEdges edges = BoxEdges(style, extended);
  const TBoxEdges full = BoxEdges(style, false);
  const float leftExtras = extended ? style.Used.margin_left.Value : full.Left;
  // True when there are no children to lay out. Only then is the size written in the rounds below;
  // other floats get theirs after their content.
  const bool sized = !(HandledChildren() && HasStatus(HASCHILDREN));
  // The full outer width tried against the band. Without a recalculation the stored width already
  // includes the edges.
  float trialWidth = aRecalc ? u.width.Value + edges.Horizontal() : width;
  // The width without its edges. From a stored width it is found backwards: 120 with 10 on each
  // side gives 100.
  const float contentWidth =
      aRecalc ? u.width.Value : width - (extended ? style.Used.margin_right.Value : full.Right) - leftExtras;
  const bool left = IsLeftFloat(style);
  if (const TCoordOrigInfo* const context = RootContext(*this)) {
    float lastTop = kUnsetLength;
    top = context->GetLastFloatTop(lastTop) && !IsUnsetLength(lastTop) ? lastTop : Enclosure.top;
  } else {
    top = Enclosure.top;
  }
  // The width of the band with no float beside it. A float wider than this could never fit, so a
  // band of this width is accepted whatever the float's width, which keeps an oversized float from
  // being pushed down for nothing.
  const float fullWidth = ParentBlockEncl().width;
  // Each round goes down to the next float bottom beside the box; the bottoms only
  // grow, so the rounds end.
  for (int round = 0; round < 10000; ++round) {
    TNodeExt* leftNode = nullptr;
    TNodeExt* rightNode = nullptr;
    CalculateBlockTop(LayoutExceeds(top, 0.0f), PrevNodeSet, leftNode, rightNode, LeftBottom, RightBottom);
    // Auto values are skipped here; a width or height from the style is stored with its edges
    // added.
    if (aRecalc && sized) {
      if (!IsAutoOrShrinkWidth(style)) {
        width = u.width.Value + edges.Horizontal();
        trialWidth = width;
      }
      if (u.height.ValueType != kValueTypeAuto) height = u.height.Value + edges.Vertical();
    }
    // An auto width is not known until the content is measured, and in the parent's first pass no
    // fitting is done. The top of this first round stands and left is set later by
    // AlignFloatingNode.
    if (style.Computed.width.ValueType == kValueTypeAuto || ParentIsFirstPass()) break;
    const bool fullBand = LayoutEqual(Enclosure.width, fullWidth);
    bool fits = false;
    if (left) {
      this->left = Enclosure.left;
      // Right ends are inclusive, hence the minus one: a band from 0 with width 300 ends at 299.
      const float bandRight = Enclosure.left + Enclosure.width - 1.0f;
      // A left float also fits when only its right edges stick out of the band. In a band from 0
      // with width 100, a float with 5 on the left, 90 of content and 15 on the right ends at 109,
      // past 99, but its content ends at 94, so it stays.
      fits = fullBand || !LayoutExceeds(this->left + trialWidth - 1.0f, bandRight) ||
             !LayoutExceeds(this->left + leftExtras + contentWidth - 1.0f, bandRight);
    } else {
      // A right float is set back from the end of the band: width 120 in a band from 0 to 300
      // gives left 180. It fits unless that lies before the band's start.
      this->left = Enclosure.left + Enclosure.width - trialWidth;
      fits = fullBand || !LayoutExceeds(Enclosure.left, this->left);
    }
    if (fits) break;
    const float next = NextFloatRow(left, top, LeftBottom, RightBottom);
    // Nothing beside the box reaches lower, so moving down would gain no room and the float stays
    // where it is.
    if (IsUnsetLength(next)) break;
    // The band starts again from the parent's full enclosure; otherwise the next row would inherit
    // the narrowing of the row just left.
    Enclosure = ParentBlockEncl();
    top = next;
  }
  if (HasStatus(CLEARED) && FParentBlockNode != nullptr) FParentBlockNode->SetStatus(HASCLEAREDCHILDREN, true);
}

// Repeats the fitting of PlaceFloat with the measured size. It changes Enclosure but leaves left
// and top alone: the caller adds the offsets, which both count from the unmoved position.
void TElement::SetFloatingNodeOffsets(float NodeWidth, float NodeHeight, float& offset_x, float& offset_y,
                                      float& left_bottom, float& right_bottom) {
  const bool left = IsLeftFloat(*Style);
  const float fullWidth = ParentBlockEncl().width;
  for (int round = 0; round < 10000; ++round) {
    const bool fullBand = LayoutEqual(Enclosure.width, fullWidth);
    const bool fits = left ? fullBand || !LayoutExceeds(this->left + NodeWidth - 1.0f + offset_x,
                                                        Enclosure.left + Enclosure.width - 1.0f)
                           : fullBand || !LayoutExceeds(Enclosure.left, this->left + offset_x);
    if (fits) return;
    // The present row is top plus the offset so far, because top itself does not move during the
    // rounds.
    const float next = NextFloatRow(left, top + offset_y, left_bottom, right_bottom);
    if (IsUnsetLength(next)) return;
    Enclosure = ParentBlockEncl();
    offset_y = next - top;
    TNodeExt* leftNode = nullptr;
    TNodeExt* rightNode = nullptr;
    // The floats are looked up over the whole height of the box, last row included, so one that
    // begins beside its lower part counts too.
    GetMargins(top + offset_y, top + offset_y + NodeHeight - 1.0f, left_bottom, right_bottom, leftNode, rightNode);
    // The offset is worked out afresh from the unmoved left, not added up. For a right float of
    // width 120 at left 150, a band from 0 to 300 gives 0 + 300 - 120 - 150 = 30.
    offset_x = left ? Enclosure.left - this->left : Enclosure.left + Enclosure.width - NodeWidth - this->left;
  }
}

// Must run after sizing, since a right float is placed by its final width. In the parent's first
// pass a right float is put at the left of the band as well.
void TElement::AlignFloatingNode(float& LeftBottom, float& RightBottom) {
  const bool firstPass = ParentIsFirstPass();
  float dx = IsLeftFloat(*Style) || firstPass ? Enclosure.left - left
                                              : Enclosure.left + Enclosure.width - left - width;
  if (!IsLayoutZero(dx)) left += dx;
  // A float with a given width was already fitted by PlaceFloat; only one sized by its content can
  // turn out too wide for its row.
  if (Style->Computed.width.ValueType != kValueTypeAuto || IsLayoutZero(width) || firstPass) return;
  dx = 0.0f;
  float dy = 0.0f;
  SetFloatingNodeOffsets(width, height, dx, dy, LeftBottom, RightBottom);
  if (!IsLayoutZero(dx) || !IsLayoutZero(dy)) {
    left += dx;
    top += dy;
  }
}

// Leaves the estimated minimum width out and does not let the content height go below zero, save
// where both edges collapse. Boxes that are coordinate system origins are measured through this
// too.
void TElement::SetSize_Float() { SizeAsFloat(false, true); }

// Works out the size without edges, applies the limits, then adds the edges and stores the result.
// Another round runs only for scrolling overflow, when UpdateScrollBarsForSize answers true, and
// it measures everything anew.
void TElement::SizeAsFloat(bool aMinWidthFloor, bool aClampHeight) {
  bool repeat = true;
  while (repeat) {
    const TStyle& style = *Style;
    const TUsedStyleRecord& u = style.Used;
    const bool scrolls = u.overflow_x == kOverflowScroll || u.overflow_x == kOverflowAuto ||
                         u.overflow_y == kOverflowScroll || u.overflow_y == kOverflowAuto;
    const bool extended = IsExtendedWidth();
    const bool autoHeight = u.height.ValueType == kValueTypeAuto;
    // Raises a width to the context's estimated minimum, if that was asked for and is set.
    const auto floorWidth = [this, aMinWidthFloor](float aWidth) {
      const float minimum = aMinWidthFloor && CoordOrigInfo ? CoordOrigInfo->EstimatedMinWidth : kUnsetLength;
      return !IsUnsetLength(minimum) && minimum > aWidth ? minimum : aWidth;
    };
    float w = floorWidth(u.width.Value);
    float h = u.height.Value;
    float contentWidth = 0.0f;
    float contentHeight = 0.0f;
    // With both sizes given and no scrolling the content is not measured at all, and the used
    // values go straight to the limits.
    if (IsAutoOrShrinkWidth(style) || autoHeight || scrolls) {
      TFloatingNodeMetricsParams params;
      params.UpdateHeight = scrolls || autoHeight;
      if (const auto* const child = NodeAs<const TNodeExt>(firstChild())) child->GetFloatingNodeMetrics(params);
      TLayoutRectF& rect = params.TempRect;
      // Ends are inclusive, so content that reported nothing gets an end one before its start: 0
      // and -1 give -1 - 0 + 1 = 0, not a size of one.
      if (IsUnsetLength(rect.Left)) rect.Left = 0.0f;
      if (IsUnsetLength(rect.Right)) rect.Right = rect.Left - 1.0f;
      if (IsUnsetLength(rect.Top)) rect.Top = 0.0f;
      if (IsUnsetLength(rect.Bottom)) rect.Bottom = rect.Top - 1.0f;
      // A float holding only floats is as high as the lowest of them.
      TNodeExt* lowest = nullptr;
      float lowestBottom = kUnsetLength;
      if (CoordOrigInfo && CoordOrigInfo->SearchMaxFloatBottom(lowest, lowestBottom) &&
          LayoutExceeds(lowestBottom, rect.Bottom))
        rect.Bottom = lowestBottom;
      contentHeight = rect.Bottom - rect.Top + 1.0f;
      contentWidth = rect.Right - rect.Left + 1.0f;
      // A negative height survives only when both the top and the bottom edge of the box collapse.
      if (aClampHeight && contentHeight < 0.0f &&
          !(style.Has(TStyle::TopCollapses) && style.Has(TStyle::BottomCollapses)))
        contentHeight = 0.0f;
      h = contentHeight;
      w = contentWidth;
      // For an extended width, border and padding belong to the size itself, so they join the
      // measured content before the limits: 100 of content with 5 on each side becomes 110.
      if (extended) {
        const TBoxEdges inner = BorderPaddingEdges(style);
        h += inner.Vertical();
        w += inner.Horizontal();
      }
      // The measured width is kept only for shrink-to-fit. An auto width takes what the band
      // leaves right of the box, less all its edges; other widths come from the used style.
      if (u.width.ValueType == kValueTypeAuto) {
        // An auto width fills the band.
        w = Enclosure.left + Enclosure.width - left - BoxEdges(style, false).Horizontal();
      } else if (u.width.ValueType != kValueTypeShrinkToFit) {
        w = floorWidth(u.width.Value);
      }
      if (!autoHeight) {
        // A given height replaces the measured one. An auto height grows by the horizontal scroll
        // bar, so the bar does not cover content.
        h = u.height.Value;
      } else if (GetCanScrollHorz()) {
        h += static_cast<float>(GetScrollBarSize().height());
      }
    }
    // The limits come before the edges, so the edges added below may take the stored size past a
    // maximum.
    w = ClampToLimits(w, u.max_width, u.min_width);
    h = ClampToLimits(h, u.max_height, u.min_height);
    const TBoxEdges edges = BoxEdges(style, extended);
    w += edges.Horizontal();
    h += edges.Vertical();
    repeat = scrolls && UpdateScrollBarsForSize(w, h, contentWidth, contentHeight);
    width = w;
    height = h;
    SetStatus(CALCULATEDSIZE, true);
  }
}

// Works on the caller's cursor while placing the float and puts it back at the end. The order
// matters: trial place, content, size, alignment, and only then the entry among the context's
// floats.
void TElement::HandleFloatingNode(TPrevNodeSet& PrevNodeSet) {
  TakeLineBaseline(PrevNodeSet);
  const bool recalc = HasStatus(RECALCULATE);
  const bool doublePass = HasStatus(DOUBLEPASS);
  const float pen = PrevNodeSet.x;
  TPrevNodeSet saved;
  // Copied before the cursor gets the float's own line, so the content after the float carries on
  // from where it stood.
  saved.CopyFrom(PrevNodeSet);
  TCoordOrigInfo* const context = RootContext(*this);
  // 2. A line of its own in the root's context.
  PrevNodeSet.FirstLine = true;
  PrevNodeSet.x = Enclosure.left;
  PrevNodeSet.IncLineID(context != nullptr ? context->GetNextLineID() : 0);
  lineID = PrevNodeSet.LineID;
  if (context != nullptr) context->AddLineIDNode(this);
  // The lowest box of the line before serves as the previous block when the top is worked out.
  PrevNodeSet.PrevBlock = PrevNodeSet.PrevSameLineIDMaxBottom;
  // 3. The trial place.
  float leftBottom = kUnsetLength;
  float rightBottom = kUnsetLength;
  if (recalc) {
    SetFloatPosition(PrevNodeSet, leftBottom, rightBottom);
  } else {
    SetFloatPosition_NoRecalc(PrevNodeSet, leftBottom, rightBottom);
  }
  // 4. The content in the float's own coordinate system, then its size; a table
  // lays itself out.
  if (Style->FCo_IsTable) {
    LayoutTablePath(leftBottom, rightBottom);
  } else {
    if (recalc && firstChild() != nullptr && HandledChildren() && !HasStatus(PROCESSED) &&
        (!doublePass || !ParentIsSecondPass())) {
      CalculateChildrenEncl();
      firstChild()->CalculateNodeBox(true);
      // A new cursor keeps the lines and previous boxes outside the float from reaching its
      // content.
      TPrevNodeSet cursor;
      if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->HandleNode(cursor);
    }
    // A float with two passes gets its size from this step and so skips SetSize_Float below.
    if (doublePass) ShrinkToFitPostProcessing(ParentBlockEncl().width);
    if (recalc && !doublePass && !Style->Has(TStyle::IsTableElement) && (!IsReplacedNode() || HandledChildren()))
      SetSize_Float();
    // Keeps the content from being laid out again by a later call. A float with two passes is not
    // marked here, as its content may need another layout.
    if (!doublePass) SetStatus(PROCESSED, true);
  }
  // 5. Its side of the band.
  AlignFloatingNode(leftBottom, rightBottom);
  // 6. Recorded with the floats; the cursor as it was.
  PrevNodeSet.x = pen;
  if (context != nullptr) {
    context->AddBaseLineNode(this);
    // Entered after alignment, so the context gets the float at its final place.
    context->AddFloatingNode(this);
  }
  PrevNodeSet.CopyFrom(saved);
  PrevNodeSet.ForcedClearAll = false;
  if (!ParentIsFirstPass()) {
    (void)UpdateBackgroundImagePosition();
    // The float's own line and collapse lists are done with once its content is final; in the
    // parent's first pass they stay.
    if (CoordOrigInfo) {
      CoordOrigInfo->LineIDList.reset();
      CoordOrigInfo->AbsFltColNodesList.reset();
    }
  }
}
