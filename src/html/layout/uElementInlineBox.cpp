// Atomic inline boxes (inline-blocks, inline tables, replaced and void inline
// elements) on the line: the line's top and the box's baseline, whether the box
// still fits or starts a new line, the shift of the line when the box raises its
// baseline, and the line's centring or right alignment.
#include "html/css/uStyleKeywords.h"
#include "html/css/uStyleValues.h"
#include "html/document/uDocument.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uListInfo.h"
#include "html/layout/uTextInfo.h"

namespace {

// Places inline boxes that move as one unit. HandleVoidInlineNode() places the box first and then
// runs its children on the line's own cursor, while HandleInlineBlockNode() lays out its content
// first, because the box's size decides where it fits. Both call TakeLineBaseline(), then
// ApplyVerticalAlign() for BaseLineOffset, then PlaceInlineBox(), which asks GetInlineBoxLineTop()
// for a position on each attempt. The cursor in PrevNodeSet carries the pen, the line number and
// the last nodes on the line, so a box is entered there only after it has been placed.
TCoordOrigInfo* RootContext(const TNodeExt& aNode) {
  auto* const root = NodeAs<TElement>(aNode.FRootNode);
  return root != nullptr ? root->CoordOrigInfo.get() : nullptr;
}

// Differs from Wraps() in two modes: nowrap collapses spaces but does not wrap, and pre-wrap wraps
// but keeps its spaces.
bool Collapses(quint8 aMode) {
  return aMode == kWhiteSpaceNormal || aMode == kWhiteSpaceNowrap || aMode == kWhiteSpacePreLine;
}
bool Wraps(quint8 aMode) {
  return aMode == kWhiteSpaceNormal || aMode == kWhiteSpacePreWrap || aMode == kWhiteSpacePreLine;
}
bool IsStrict(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->IsDocModeStrict();
}

}  // namespace

// Sets BaseLineOffset, the distance from the box's top to the baseline with the baseline's own row
// counted, which is why users subtract 1. Top alignment also takes the default branch here and is
// settled later in GetInlineBoxLineTop().
void TElement::ApplyVerticalAlign(TPrevNodeSet& aPrevNodeSet) {
  const TStyle& style = *Style;
  const quint8 align = style.Computed.vertical_align.ValueType;
  const TBoxEdges edges = BoxEdges(style, false);
  switch (align) {
    case kVerticalAlignBottom:
    case kVerticalAlignMiddle:
    case kVerticalAlignAbsMiddle:
    case kVerticalAlignTextTop:
    case kVerticalAlignTextBottom: TNodeExt::ApplyVerticalAlign(aPrevNodeSet); break;
    default: {
      const TNodeExt* last = nullptr;
      if (style.FCo_IsInLineBlock && firstChild() != nullptr && HandledChildren() &&
          !style.Has(TStyle::IsClippingNode) && CoordOrigInfo)
        last = CoordOrigInfo->GetLastNode();
      if (last != nullptr) {
        // The last node's baseline is measured inside the box, so only the top edge is added: an
        // edge of 5 and a baseline of 17 give 23.
        BaseLineOffset = edges.Top + last->baseline + 1.0f;
        if (last->HasStatus(HASSUBSUPPARENT)) BaseLineOffset -= last->AddedBaselineOffset_refr();
      } else if (style.Has(TStyle::VOIDINLINE)) {
        BaseLineOffset = LineBoxUpperExtLeading + LineBoxAscent + edges.Top;
      } else {
        // Without usable content the box stands with its bottom on the baseline.
        BaseLineOffset = height;
      }
      break;
    }
  }
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  const TTextInfo* const font = parent != nullptr ? parent->TextInfo : nullptr;
  // Positive offsets point down: a parent font with descent 4 lowers a subscript by 2, and one
  // with ascent 12 raises a superscript by 6.
  if (font != nullptr && align == kVerticalAlignSub) SubSupBaseLineOffset = font->Descent * 0.5f;
  if (font != nullptr && align == kVerticalAlignSuper) SubSupBaseLineOffset = -font->Ascent * 0.5f;
}

// How far the line's text box reaches above the baseline beyond this box: leading 2, ascent 12 and
// a BaseLineOffset of 10 give 4. The caller adds it to the upper limit, so a short box leaves room
// for text height above it.
float TElement::GetLineBoxAscentOffset() const {
  const TStyle& style = *Style;
  if (!IsStrict(*this) || style.Computed.vertical_align.ValueType == kVerticalAlignTop) return 0.0f;
  if (!style.Has(TStyle::VOIDINLINE) && !style.FCo_IsInLineBlock) return 0.0f;
  const float offset = LineBoxUpperExtLeading + LineBoxAscent - BaseLineOffset;
  return LayoutExceeds(offset, 0.0f) ? offset : 0.0f;
}

// Works out where the box's line part starts, how far the baseline lies below that, and in
// BaseLineDif how far the line must move down to make room. It overwrites BaseLineOffset for top
// alignment and SubSupBaseLineOffset for sub and super, so it is not a pure query.
void TElement::GetInlineBoxLineTop(TPrevNodeSet& PrevNodeSet, float& LineTop, float& AboveBaseline,
                                   float& BaseLineDif) {
  const TStyle& style = *Style;
  const quint8 align = style.Computed.vertical_align.ValueType;
  const bool subSuper = align == kVerticalAlignSub || align == kVerticalAlignSuper;
  AboveBaseline = style.Has(TStyle::VOIDINLINE) ? LineBoxUpperExtLeading + LineBoxAscent - 1.0f
                                                : BaseLineOffset - 1.0f;
  LineTop = baseline - AboveBaseline;
  if (subSuper) LineTop += SubSupBaseLineOffset;
  float remembered = baseline;
  const float ascentOffset = GetLineBoxAscentOffset();
  float lower = 0.0f;
  if (IsStrict(*this) && HasStatus(HASSUBSUPPARENT)) {
    // LineTop cancels out, leaving RealLineTopOffset() - AboveBaseline - ascentOffset; 20, 12 and
    // 3 lower the limit by 5.
    const float d = (LineTop - ascentOffset) - (LineTop + AboveBaseline - RealLineTopOffset());
    if (LayoutExceeds(d, 0.0f)) lower = d;
  }
  // The smallest top the box may have; y grows downwards, so a LineTop below this value would
  // stick out above the line.
  const float lowest = CalculateCollapsedTop(PrevNodeSet) + ascentOffset + lower + GetLineOverhang().Above;
  if (align == kVerticalAlignTop) {
    if (IsUnsetLength(baseline)) {
      BaseLineDif = lowest - LineTop;
      BaseLineOffset = LineBoxUpperExtLeading + LineBoxAscent;
    } else {
      BaseLineDif = 0.0f;
      // Top alignment fits the offset to the line instead of moving the line: baseline 113 and
      // limit 100 give 14, so AboveBaseline is 13 and the baseline stays at 113.
      BaseLineOffset = baseline - lowest + 1.0f;
    }
    AboveBaseline = BaseLineOffset - 1.0f;
    LineTop = lowest;
  } else if (IsUnsetLength(baseline) || LayoutExceeds(lowest, LineTop)) {
    // On a line without a baseline the box sets it.
    BaseLineDif = IsUnsetLength(baseline) ? 0.0f : lowest - LineTop;
    if (subSuper) remembered = baseline + BaseLineDif;
    LineTop = lowest;
  } else {
    BaseLineDif = 0.0f;
  }
  if (subSuper) SubSupBaseLineOffset = LineTop + AboveBaseline - remembered;
  FLineLeftFloat = nullptr;
  FLineRightFloat = nullptr;
  if (FRootNode != nullptr && FRootNode->HasStatus(HASFLOATINGCHILDREN)) {
    // Starts again from the parent's enclosure on each call, so the limits of an earlier attempt
    // on another line are not carried over. The margins are asked for over the box's full height,
    // because a float may begin beside its lower part.
    Enclosure = ParentBlockEncl();
    float leftBottom = kUnsetLength;
    float rightBottom = kUnsetLength;
    GetMargins(LineTop, LineTop + height - 1.0f, leftBottom, rightBottom, FLineLeftFloat, FLineRightFloat);
  }
}

// Expects the size, lineID, baseline and BaseLineOffset to be set. On return the pen is past the
// box and its closing edges, or back where it was for an absolutely positioned box.
void TElement::PlaceInlineBox(TPrevNodeSet& PrevNodeSet) {
  const TStyle& style = *Style;
  TElement* const block = NodeAs<TElement>(FParentBlockNode);
  // An inline-block's own text alignment applies to its content, so the parent's style decides how
  // the box itself is aligned.
  const TNodeExt* const alignNode = style.FCo_IsInLineBlock ? NodeAs<const TNodeExt>(parentNode()) : this;
  const bool noWrap = style.Has(TStyle::HASMARQUEEPARENT);
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  const bool wraps = parent != nullptr && Wraps(parent->Style->Computed.white_space);
  const bool positioned = IsAbsolutelyPositioned(style);
  const bool firstPass = ParentIsFirstPass();
  const float pen = PrevNodeSet.x;
  TCoordOrigInfo* const context = RootContext(*this);

  // 2. The first line's indent and marker.
  float indent = 0.0f;
  float marker = 0.0f;
  // FirstLine is used up by the first box that sees it. Indent and marker stay in the offset on a
  // retry, since a box moved down from there still opens the block's content; only the space is
  // dropped.
  if (PrevNodeSet.FirstLine) {
    if (block != nullptr) {
      block->SetStatus(FIRSTNODEFOUND, true);
      indent = block->Style->Used.text_indent.Value;
    }
    if (HasStatus(HASLISTITEMPARENT)) {
      if (const auto* const item = NodeAs<const TElement>(ParentListItemNode())) {
        if (const auto* const info = dynamic_cast<const TListInfo*>(item->NodeInfo.get())) marker = info->x_offset;
      }
    }
    SetStatus(ADDINDENT, true);
    PrevNodeSet.FirstLine = false;
  }
  // 3. The space the text before trimmed.
  TNodeExt* previous = PrevNodeSet.PrevSameLineID != nullptr && PrevNodeSet.PrevSameLineID->lineID == lineID
                           ? PrevNodeSet.PrevSameLineID
                           : nullptr;
  float space = 0.0f;
  // Text drops a collapsible space at its end as if the line stopped there. Now that a box
  // follows, the space has to be counted before it.
  if (const auto* const text = NodeAs<const TTextNode>(previous);
      text != nullptr && text->TextInfo != nullptr && Collapses(text->Style->Computed.white_space) &&
      text->TrimmedRight())
    space = text->TextInfo->SpaceWidth;

  // 4. Place, and try once more on a new line when the box does not fit.
  float lineTop = 0.0f;
  float above = 0.0f;
  float baseLineDif = 0.0f;
  float previousTop = kUnsetLength;
  bool atStart = false;
  for (;;) {
    GetInlineBoxLineTop(PrevNodeSet, lineTop, above, baseLineDif);
    atStart = PrevNodeSet.FirstInlinePos;
    if (PrevNodeSet.FirstInlinePos) {
      if (!positioned) PrevNodeSet.FirstInlinePos = false;
      if (LayoutExceeds(Enclosure.left, PrevNodeSet.x)) PrevNodeSet.x = Enclosure.left;
    }
    const float offset = marker + indent + space + ParentLeftWidth;
    PrevNodeSet.x += offset;
    left = PrevNodeSet.x;
    // A retry that lands at the same top has gained nothing, and stopping here keeps the loop from
    // running forever. A first pass, a marquee parent and absolute positioning accept the first
    // place found.
    if (LayoutEqual(lineTop, previousTop) || firstPass || noWrap || positioned) break;
    const bool narrowed = block != nullptr && !LayoutEqual(block->ChildrenEncl.width, Enclosure.width);
    float run = 0.0f;
    if (wraps) {
      const bool emptyLine =
          PrevNodeSet.PrevSameLineIDMaxBottom == nullptr || PrevNodeSet.PrevSameLineIDMaxBottom->lineID != lineID;
      // On an empty line of full width a new line would offer no more room, so even a box that is
      // too wide stays. A no-break space before the box also rules out a break.
      if ((emptyLine && !narrowed) || PrevNodeSet.HasPreviousNBSP) break;
    } else {
      // The parent forbids wrapping, so a break needs an opportunity from the previous node, or
      // floats narrowing the line, in which case the whole unbreakable run has to fit along with
      // the box.
      bool allowed = false;
      if (previous != nullptr && Wraps(previous->Style->Computed.white_space)) {
        const auto* const text = NodeAs<const TTextNode>(previous);
        allowed = (text != nullptr && text->TrimmedRight()) || previous->Style->FCo_IsInLineBlock;
      }
      const bool floats = FRootNode != nullptr && FRootNode->HasStatus(HASFLOATINGCHILDREN);
      if (!allowed && !(floats && narrowed && !PrevNodeSet.HasPreviousNBSP && GetNoBreakRunWidth(run) &&
                        LayoutExceeds(run, 0.0f)))
        break;
    }
    const float free = GetLineFreeSpace(alignNode, PrevNodeSet, offset, atStart);
    // A box 120 wide with a run of 0 does not fit into 100 and goes to a new line; an exact fit
    // stays.
    if (!LayoutExceeds(width + run, free)) break;
    // 7. A new line.
    space = 0.0f;
    previous = nullptr;
    const bool clears = style.Used.clear != kClearNone && style.Used.clear != 0;
    const bool rootFloats = FRootNode != nullptr && FRootNode->HasStatus(HASFLOATINGCHILDREN);
    // Nothing but floats is in the way, so the next line is tied to the float that reaches further
    // down: with bottoms at 80 on the left and 120 on the right, the right one is taken.
    if (!clears && atStart && narrowed && (FLineLeftFloat != nullptr || FLineRightFloat != nullptr)) {
      TNodeExt* lower = FLineLeftFloat == nullptr ? FLineRightFloat : FLineLeftFloat;
      if (FLineLeftFloat != nullptr && FLineRightFloat != nullptr &&
          LayoutExceeds(FLineRightFloat->GetBottom(), FLineLeftFloat->GetBottom()))
        lower = FLineRightFloat;
      PrevNodeSet.SameLineFloat = lower;
      PrevNodeSet.PrevSameLineIDMaxBottom = nullptr;
    } else if (clears && rootFloats) {
      TNodeExt* lowest = nullptr;
      float lowestBottom = kUnsetLength;
      if (GetMaxFloatBottom(lowest, lowestBottom)) PrevNodeSet.SameLineFloat = lowest;
      PrevNodeSet.PrevSameLineIDMaxBottom = nullptr;
    }
    Enclosure = block != nullptr ? block->ChildrenEncl : Enclosure;
    PrevNodeSet.x = Enclosure.left;
    PrevNodeSet.AddNewLine();
    PrevNodeSet.IncLineID(context != nullptr ? context->GetNextLineID() : 0);
    lineID = PrevNodeSet.LineID;
    // The new line has no baseline yet; keeping the old one would pull the box back towards the
    // line it left.
    baseline = kUnsetLength;
    top = 0.0f;
    previousTop = lineTop;
    // GetInlineBoxLineTop() has replaced BaseLineOffset with a value for the old line, so it is
    // worked out again before the next attempt.
    if (style.Computed.vertical_align.ValueType == kVerticalAlignTop) ApplyVerticalAlign(PrevNodeSet);
  }
  // 5. Vertical position.
  if (style.Has(TStyle::VOIDINLINE)) {
    // The line part of a void inline box excludes its edges: a lineTop of 100, no difference, a
    // top edge of 4 and above of 13 give top 96 and baseline 113.
    const float edgesTop = BoxEdges(style, false).Top;
    top = lineTop - baseLineDif - edgesTop;
    baseline = top + above + edgesTop;
  } else {
    // Taken back by baseLineDif first, so that the box sits on the line's old baseline and can
    // then move down together with the line.
    top = lineTop - baseLineDif;
    baseline = top + above;
  }
  // 6. The box pushes the line down.
  if (LayoutExceeds(baseLineDif, 0.0f)) {
    if (positioned) {
      top += baseLineDif;
      baseline += baseLineDif;
    } else {
      TNodeExt* const first = PrevNodeSet.FirstSameLineID;
      TDocument* const document = OwnerDoc();
      // The line is shifted as a range from its first node up to this box, which needs the first
      // node to be on this line and not after the box. Otherwise the box moves alone.
      if (first != nullptr && first->lineID == lineID && first->InternalID <= InternalID && document != nullptr) {
        document->UpdateLineID(first, InternalID, baseLineDif, lineID);
      } else {
        baseline += baseLineDif;
        if (style.Used.vertical_align.ValueType != kVerticalAlignTop) top += baseLineDif;
      }
      // A top-aligned box takes its shift here in both cases; the check on the used value above
      // keeps it from being added twice.
      if (style.Computed.vertical_align.ValueType == kVerticalAlignTop) top += baseLineDif;
    }
  }
  // 7. The trimmed space comes back to the text before.
  if (previous != nullptr && LayoutExceeds(space, 0.0f)) (void)RestoreTrailingSpace(previous, space);
  // 8. Alignment.
  if (!firstPass && !positioned && alignNode != nullptr) {
    if (alignNode->Style->Has(TStyle::IsCenterAlignedText)) {
      CenterOnLine(space + marker + indent, PrevNodeSet, atStart);
    } else if (alignNode->Style->Has(TStyle::IsRightAlignedText)) {
      RightAlignOnLine(space + marker + indent, PrevNodeSet, atStart);
    }
  }
  // 9. The pen.
  if (positioned) {
    PrevNodeSet.x = pen;
  } else {
    // With the pen at 50, a space of 4 and an opening edge of 2, left is 56; a width of 30 and a
    // closing edge of 2 leave the pen at 88.
    PrevNodeSet.x += width + ParentRightWidth;
  }
  if (HasStatus(CLEARED) && block != nullptr) block->SetStatus(HASCLEAREDCHILDREN, true);
}

void TElement::HandleVoidInlineNode(TPrevNodeSet& PrevNodeSet) {
  StartNewLineAfterBreak(PrevNodeSet);
  TakeLineBaseline(PrevNodeSet);
  ParentLeftWidth = OpeningInlineEdges();
  ParentRightWidth = ClosingInlineEdges();
  const float pen = PrevNodeSet.x;
  const bool positioned = IsAbsolutelyPositioned(*Style);
  ApplyVerticalAlign(PrevNodeSet);
  PlaceInlineBox(PrevNodeSet);
  // Follows PlaceInlineBox(), which still needs the previous node on the line and may change
  // lineID.
  if (!positioned) PrevNodeSet.SetPrevFirstSameLineID(this);
  if (HasStatus(CLEARED)) PrevNodeSet.PrevBlock = PrevNodeSet.ClearedNode;
  if (positioned) {
    PrevNodeSet.x = pen;
  } else if (firstChild() != nullptr && HandledChildren()) {
    TNodeExt* const saved = PrevNodeSet.ParentClearedNode;
    if (Style->FCo_IsCoordSystemOrigin || !Style->Has(TStyle::TopCollapses)) {
      PrevNodeSet.ParentClearedNode = nullptr;
    } else if (HasStatus(CLEARED)) {
      PrevNodeSet.ParentClearedNode = this;
    }
    // The children share the line's cursor and start from the pen the placed box left behind.
    if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->HandleNode(PrevNodeSet);
    PrevNodeSet.ParentClearedNode = saved;
  }
  if (!ParentIsFirstPass() && !positioned) (void)UpdateBackgroundImagePosition();
  if (TCoordOrigInfo* const context = RootContext(*this)) {
    context->AddLineIDNode(this);
    context->AddBaseLineNode(this);
  }
}

void TElement::HandleInlineBlockNode(TPrevNodeSet& PrevNodeSet) {
  StartNewLineAfterBreak(PrevNodeSet);
  TakeLineBaseline(PrevNodeSet);
  ParentLeftWidth = OpeningInlineEdges();
  ParentRightWidth = ClosingInlineEdges();
  const float pen = PrevNodeSet.x;
  const bool positioned = IsAbsolutelyPositioned(*Style);
  const bool recalc = HasStatus(RECALCULATE);
  const bool doublePass = HasStatus(DOUBLEPASS);
  if (PrevNodeSet.FirstLine && FParentBlockNode != nullptr) FParentBlockNode->SetStatus(FIRSTNODEFOUND, true);
  TCoordOrigInfo* const context = RootContext(*this);
  if (context != nullptr) context->AddLineIDNode(this);
  // Remembered because PlaceInlineBox() may move the box to a new line, after which it has to be
  // entered again under the new number.
  const qint32 startLine = lineID;
  if (!positioned && Style->FCo_IsTable) {
    float leftBottom = kUnsetLength;
    float rightBottom = kUnsetLength;
    LayoutTablePath(leftBottom, rightBottom);
  } else if (!positioned) {
    // The content in the box's own coordinate system, with a cursor of its own.
    if (recalc && firstChild() != nullptr && HandledChildren() && !HasStatus(PROCESSED) &&
        (!doublePass || !ParentIsSecondPass())) {
      CalculateChildrenEncl();
      firstChild()->CalculateNodeBox(true);
      // A separate cursor keeps the content's lines and pen from disturbing the line the box
      // stands on.
      TPrevNodeSet cursor;
      if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->HandleNode(cursor);
    }
    if (doublePass) ShrinkToFitPostProcessing(ParentBlockEncl().width);
    if (recalc && (!doublePass || !HasStatus(FIRST_PASS)) && (!IsReplacedNode() || HandledChildren()))
      CalculateContentExtent();
    // A two-pass box is not marked here, since its content may have to be laid out again.
    if (!doublePass) SetStatus(PROCESSED, true);
  }
  PrevNodeSet.x = pen;
  ApplyVerticalAlign(PrevNodeSet);
  PlaceInlineBox(PrevNodeSet);
  if (!positioned) PrevNodeSet.SetPrevFirstSameLineID(this);
  if (HasStatus(CLEARED)) PrevNodeSet.PrevBlock = PrevNodeSet.ClearedNode;
  if (context != nullptr) {
    context->AddBaseLineNode(this);
    if (lineID != startLine) context->AddLineIDNode(this);
  }
  if (!ParentIsFirstPass()) {
    if (!positioned) (void)UpdateBackgroundImagePosition();
    // Dropped only after the parent's first pass, and after ApplyVerticalAlign() has asked
    // CoordOrigInfo for the last node.
    if (CoordOrigInfo) {
      CoordOrigInfo->LineIDList.reset();
      CoordOrigInfo->AbsFltColNodesList.reset();
    }
  }
}
