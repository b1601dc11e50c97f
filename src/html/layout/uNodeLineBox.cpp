// The line box of a node: its font's metrics corrected by line-height and the
// block's strut, its baseline offset from vertical-align, the raise of sub and super
// content, and its top and bottom as the line and block layout see them.
#include <cmath>
#include <memory>

#include "html/document/uDocument.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uNodeExt.h"
#include "html/layout/uTextInfo.h"

namespace {
// Builds a node's line box and answers where its edges lie. GetTextNodeMetrics finds or measures
// the font record, and ApplyTextInfoMetrics copies it into the LineBox fields, fits them to
// line-height and raises them to the LineBoxMin values. ApplyVerticalAlign reads those fields, so
// they must be filled first. The offsets of sub and super ancestors are summed along the
// ParentSUBSUPNode chain, both to carry a baseline from one node to another and to find the real
// line edges that GetBottom and GetNodeTopFloat take into account in strict mode.
bool IsSubOrSuperAligned(const TNodeExt& aNode) {
  const quint8 align = aNode.Style->Computed.vertical_align.ValueType;
  return align == kVerticalAlignSub || align == kVerticalAlignSuper;
}

// Nodes that are not elements have no offset of their own and add nothing to a sum.
float SubSupOffsetOf(const TNodeExt& aNode) {
  const auto* const element = NodeAs<const TElement>(&aNode);
  return element != nullptr ? element->SubSupBaseLineOffset : 0.0f;
}

// One node standing for another: the same number on the same line.
bool SameNode(const TNodeExt* a, const TNodeExt* b) {
  // Two null pointers do not count as the same node, so a missing sub or super parent does not end
  // a chain walk.
  return a != nullptr && b != nullptr && a->InternalID == b->InternalID && a->lineID == b->lineID;
}

bool IsStrict(const TNodeExt& aNode) {
  const auto* const document = NodeAs<const TDocument>(aNode.ownerDocument());
  return document != nullptr && document->IsDocModeStrict();
}

float PPIRatioOf(const TNodeExt& aNode) {
  const auto* const document = NodeAs<const TDocument>(aNode.ownerDocument());
  return document != nullptr ? document->FPPIRatio : 1.0f;
}

// Adds aMinimum - aValue to aValue and to each of aAlso when the minimum is larger;
// an unset minimum never is.
void RaiseTo(float aMinimum, float& aValue, float& aHeight, float* aHalfLeading) {
  // With minimum 5, value 3 and height 20, the value becomes 5 and the height 22, and a given
  // half-leading grows by 2.
  if (IsUnsetLength(aMinimum) || !(aMinimum > aValue)) return;
  const float difference = aMinimum - aValue;
  aHeight += difference;
  if (aHalfLeading != nullptr) *aHalfLeading += difference;
  aValue = aMinimum;
}
}  // namespace

void TNodeExt::GetTextNodeMetrics() {
  auto* const document = NodeAs<TDocument>(ownerDocument());
  if (document == nullptr) return;
  const TTextInfoRecord key = TextInfoRecordOf(*Style);
  qint32 insertAt = 0;
  // On a miss the search leaves in insertAt the place where the new record goes.
  const qint32 found = document->TextInfoList.Search(key, insertAt);
  if (found >= 0) {
    TextInfo = document->TextInfoList[found];
  } else {
    auto measured = std::make_unique<TTextInfo>();
    measured->FillTextInfo(*this, key, document->MeasuringBitmap());
    // The pointer is taken before release() empties the unique_ptr; from then on the list holds
    // the record and the node only refers to it.
    TextInfo = measured.get();
    document->TextInfoList.InsertTextInfo(insertAt, measured.release());
  }
  ApplyTextInfoMetrics();
}

// TextInfo must be set before this runs. The fields are rebuilt from the font record first, so
// earlier line-height changes do not add up.
void TNodeExt::ApplyTextInfoMetrics() {
  LineBoxHeight = TextInfo->Height + TextInfo->ExternalLeading;
  LineBoxAscent = TextInfo->Ascent;
  LineBoxDescent = TextInfo->Descent;
  LineBoxUpperExtLeading = TextInfo->UpperExternalLeading;
  LineBoxLowerExtLeading = TextInfo->LowerExternalLeading;
  ApplyLineHeight(*this);
  // Outside strict mode the minimums apply only to content whose parent block is a list item.
  if (!IsStrict(*this) && (FParentBlockNode == nullptr || !FParentBlockNode->Style->Has(TStyle::IsListItem))) return;
  // The leading minimums are settled before the ascent and descent ones, because their tests need
  // the old values. With ascent 14 and leading 1 against minimums 10 and 3, 15 beats 13, so the
  // leading minimum drops to 1 and the ascent minimum rises to 14.
  if (Style->FCo_IsInLineModifier) {
    // An inline box with edges raises the strut its content sees.
    if (LineBoxAscent + LineBoxUpperExtLeading >= LineBoxMinAscent + LineBoxMinUpperExtLeading ||
        LineBoxUpperExtLeading > LineBoxMinUpperExtLeading)
      LineBoxMinUpperExtLeading = LineBoxUpperExtLeading;
    if (LineBoxDescent + LineBoxLowerExtLeading >= LineBoxMinDescent + LineBoxMinLowerExtLeading ||
        LineBoxLowerExtLeading > LineBoxMinLowerExtLeading)
      LineBoxMinLowerExtLeading = LineBoxLowerExtLeading;
    if (LineBoxAscent > LineBoxMinAscent) LineBoxMinAscent = LineBoxAscent;
    if (LineBoxDescent > LineBoxMinDescent) LineBoxMinDescent = LineBoxDescent;
  }
  // Growth above the baseline also enters HalfLeading; growth below it changes only the height.
  RaiseTo(LineBoxMinUpperExtLeading, LineBoxUpperExtLeading, LineBoxHeight, &HalfLeading);
  RaiseTo(LineBoxMinLowerExtLeading, LineBoxLowerExtLeading, LineBoxHeight, nullptr);
  RaiseTo(LineBoxMinAscent, LineBoxAscent, LineBoxHeight, &HalfLeading);
  RaiseTo(LineBoxMinDescent, LineBoxDescent, LineBoxHeight, nullptr);
}

// Takes the line-height from aNode but changes this node's line box; the two may differ.
void TNodeExt::ApplyLineHeight(const TNodeExt& aNode) {
  TDoubleTypeStyle& lineHeight = aNode.Style->Used.line_height;
  if (lineHeight.ValueType == kSpacingNormal) {
    HalfLeading = 0.0f;
    // Content below sees the explicit height of the font's line box.
    if (SameNode(&aNode, this)) lineHeight.Value = LineBoxHeight;
    return;
  }
  // Negative when the line-height is smaller than the font's box, in which case the parts below
  // shrink.
  const float difference = lineHeight.Value - LineBoxHeight;
  if (IsLayoutZero(difference)) {
    HalfLeading = 0.0f;
    return;
  }
  // Truncation keeps the upper share whole and leaves the odd rest for below: a difference of 5
  // gives 2 above and 3 below.
  HalfLeading = std::trunc(difference / 2.0f);
  LineBoxHeight = lineHeight.Value;
  const float upper = HalfLeading;
  const float above = LineBoxAscent + LineBoxUpperExtLeading;
  if (above != 0.0f) {
    // The share is split in proportion to leading and ascent, and the ascent takes the rounding
    // rest. With leading 3, ascent 12 and a share of 5, 1 goes to the leading and 4 to the ascent.
    const float toLeading = std::trunc(LineBoxUpperExtLeading * upper / above);
    LineBoxUpperExtLeading += toLeading;
    LineBoxAscent += upper - toLeading;
  } else {
    LineBoxAscent += upper;
  }
  const float lower = difference - upper;
  const float below = LineBoxDescent + LineBoxLowerExtLeading;
  if (below != 0.0f) {
    const float toLeading = std::trunc(LineBoxLowerExtLeading * lower / below);
    LineBoxLowerExtLeading += toLeading;
    LineBoxDescent += lower - toLeading;
  } else {
    LineBoxDescent += lower;
  }
}

// BaseLineOffset is the distance from the box's top down to the baseline.
void TNodeExt::ApplyVerticalAlign(TPrevNodeSet& aPrevNodeSet) {
  switch (Style->Computed.vertical_align.ValueType) {
    case kVerticalAlignBottom: {
      const TNodeExt* const lowest = aPrevNodeSet.PrevSameLineIDMaxBottom;
      // The remembered node may belong to another line, so its line is checked before its bottom
      // is used.
      if (lowest != nullptr && lowest->lineID == lineID) {
        // With height 40, baseline 100 and a lowest bottom of 110, the offset is 30, so the box
        // reaches 10 below the baseline.
        BaseLineOffset = height - (lowest->GetBottom() - baseline);
      } else {
        BaseLineOffset = height - (LineBoxDescent + LineBoxLowerExtLeading);
      }
      break;
    }
    case kVerticalAlignMiddle: BaseLineOffset = height * 0.5f + LineBoxAscent * 0.25f; break;
    case kVerticalAlignAbsMiddle: BaseLineOffset = height * 0.5f; break;
    case kVerticalAlignTextTop: BaseLineOffset = LineBoxAscent; break;
    case kVerticalAlignTextBottom: BaseLineOffset = height - LineBoxDescent; break;
    // Any other alignment, sub and super included, stands the box's bottom on the baseline.
    default: BaseLineOffset = height; break;
  }
}

// Without OrigNode this sums the node's own offset and those of all its sub and super ancestors.
// With it, the sum starts at OrigNode and covers only the raise that this node does not share.
float TNodeExt::AddedBaselineOffset_refr(const TNodeExt* OrigNode) const {
  const TNodeExt& start = OrigNode != nullptr ? *OrigNode : *this;
  float result = IsSubOrSuperAligned(start) ? SubSupOffsetOf(start) : 0.0f;
  if (!start.HasStatus(HASSUBSUPPARENT)) return result;
  const TNodeExt* const ownSubSup = OrigNode != nullptr ? ParentSUBSUPNode() : nullptr;
  for (const TNodeExt* ancestor = start.ParentSUBSUPNode(); ancestor != nullptr;
       ancestor = ancestor->ParentSUBSUPNode()) {
    // Tested before adding, so the shared ancestor's offset stays out of the sum.
    if (OrigNode != nullptr && (SameNode(ancestor, this) || SameNode(ancestor, ownSubSup))) break;
    result += SubSupOffsetOf(*ancestor);
    if (!ancestor->HasStatus(HASSUBSUPPARENT)) break;
  }
  return result;
}

float TNodeExt::AddedBaselineOffset_orig(const TNodeExt* OrigNode) const {
  return AddedBaselineOffset_refr(OrigNode) * PPIRatioOf(*this);
}

void TNodeExt::GetRealBaseline(TNodeExt& NewNode) const {
  const bool mine = HasStatus(HASSUBSUPPARENT);
  const bool theirs = NewNode.HasStatus(HASSUBSUPPARENT);
  const bool sameRaise =
      (!mine && !theirs) || (mine && theirs && SameNode(ParentSUBSUPNode(), NewNode.ParentSUBSUPNode()));
  if (!IsSubOrSuperAligned(*this) && sameRaise) {
    NewNode.baseline = baseline;
  } else {
    // Takes off the raise that this node has and NewNode does not share: baseline 100 with an
    // offset of 4 gives 96.
    NewNode.baseline = baseline - NewNode.AddedBaselineOffset_refr(this);
  }
}

namespace {
// The raise of the node's sub and super ancestors, and the box whose line they
// stand on (the parent of the outermost); nullptr without any.
const TNodeExt* SubSupChain(const TNodeExt& aNode, float& aRaise) {
  aRaise = 0.0f;
  const TNodeExt* outermost = nullptr;
  for (const TNodeExt* ancestor = aNode.ParentSUBSUPNode(); ancestor != nullptr;
       ancestor = ancestor->ParentSUBSUPNode()) {
    aRaise += SubSupOffsetOf(*ancestor);
    outermost = ancestor;
    if (!ancestor->HasStatus(TNodeExt::HASSUBSUPPARENT)) break;
  }
  return outermost != nullptr ? NodeAs<const TNodeExt>(outermost->parentNode()) : nullptr;
}

// A nullptr makes the callers fall back on the node's own LineBox fields.
const TCoordOrigInfo* InlineBlockContext(const TNodeExt& aNode) {
  const auto* const element = NodeAs<const TElement>(&aNode);
  return aNode.Style->FCo_IsInLineBlock && element != nullptr ? element->CoordOrigInfo.get() : nullptr;
}
}  // namespace

// Without a sub or super ancestor this is just the baseline. With baseline 100, raise 4 and
// descent 5 it is 101.
float TNodeExt::RealLineBottom() const {
  float raise = 0.0f;
  float descent = 0.0f;
  if (const TNodeExt* const line = SubSupChain(*this, raise)) {
    if (const TCoordOrigInfo* const context = InlineBlockContext(*line)) {
      descent = context->LineBoxCalcDescent + context->LineBoxCalcLowerExtLeading;
    } else {
      descent = line->LineBoxDescent + line->LineBoxLowerExtLeading;
    }
  }
  return baseline - raise + descent;
}

// A distance upwards from the baseline, not a coordinate; GetNodeTopFloat subtracts it.
float TNodeExt::RealLineTopOffset() const {
  float raise = 0.0f;
  float ascent = 0.0f;
  if (const TNodeExt* const line = SubSupChain(*this, raise)) {
    if (const TCoordOrigInfo* const context = InlineBlockContext(*line)) {
      ascent = context->LineBoxCalcAscent + context->LineBoxCalcUpperExtLeading;
    } else {
      ascent = line->LineBoxAscent + line->LineBoxUpperExtLeading;
    }
  }
  return raise + ascent - 1.0f;
}

// The result is the last row inside the box, hence the 1 taken off: top 10 and height 20 give 29,
// before any overhang.
float TNodeExt::GetBottom() const {
  const TStyle& style = *Style;
  const float bottomEdges =
      style.Used.margin_bottom.Value + style.Computed.border_bottom_width.Value + style.Used.padding_bottom.Value;
  const bool strict = IsStrict(*this);
  const bool atomic = style.FCo_IsInLineBlock || style.Has(TStyle::VOIDINLINE);
  float result = 0.0f;
  if (strict && atomic && style.Used.vertical_align.ValueType != kVerticalAlignBottom &&
      LineBoxLowerExtLeading + LineBoxDescent > kLayoutEpsilon) {
    // A replaced-like box in strict mode reaches at least to its line box's bottom.
    const float boxBottom = top + height - (style.Has(TStyle::VOIDINLINE) ? bottomEdges : 0.0f);
    // With top 10, offset 20, 14 above the baseline and line box height 18, the line ends at 34.
    const float lineBottom = top + BaseLineOffset - (LineBoxUpperExtLeading + LineBoxAscent) + LineBoxHeight;
    result = std::fmax(boxBottom, lineBottom) - 1.0f;
  } else if (style.FCo_IsInLineModifier) {
    // The bottom margin, border and padding are taken off, so an inline box reports where its
    // content ends.
    result = top + height - bottomEdges - 1.0f;
  } else if (style.Has(TStyle::COLLAPSETHROUGH)) {
    result = top + style.Used.margin_top.Value - 1.0f;
  } else {
    result = top + height - 1.0f;
  }
  result += GetLineOverhang().Below;
  // The sub and super line can only push the bottom further down.
  if (strict && (HasStatus(HASSUBSUPPARENT) || IsSubOrSuperAligned(*this))) {
    const float lineBottom = RealLineBottom();
    if (lineBottom > result) result = lineBottom;
  }
  return result;
}

float TNodeExt::GetNodeTopFloat() const {
  if (IsStrict(*this) && HasStatus(HASSUBSUPPARENT)) return std::fmin(top, baseline - RealLineTopOffset());
  return top;
}

// The collapse flag is ignored here. Nodes that are neither inline-block nor inline box return the
// unset length, which the extent walks skip.
float TNodeExt::GetNodeTop(bool) const {
  if (Style->FCo_IsInLineBlock) return GetNodeTopFloat() - GetLineBoxAscentOffset();
  if (Style->FCo_IsInLineModifier)
    return GetNodeTopFloat() + Style->Used.margin_top.Value + Style->Computed.border_top_width.Value +
           Style->Used.padding_top.Value;
  return kUnsetLength;
}

// The collapse flag has no effect here either, so this and GetNodeBottomFloat agree.
float TNodeExt::GetNodeBottom(bool) const { return GetBottom(); }

float TNodeExt::GetNodeBottomFloat() const { return GetBottom(); }
