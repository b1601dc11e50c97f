// Inline elements that hold content (SPAN-like boxes): the box starts on the
// current line, its children place themselves, and the box then wraps the part of
// its content on its first line. A box spread over lines keeps no width; painting
// walks its lines.
#include "html/css/uStyleKeywords.h"
#include "html/css/uStyleValues.h"
#include "html/document/uDocument.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"

namespace {

// Lays out inline content boxes against the shared PrevNodeSet, whose x is the pen and whose
// LineID names the current line. HandleInlineModifierNode() sets the order: open a new line if one
// is due, borrow the line's baseline, give the box a provisional top and left, run the first child
// on the same cursor, then correct the box from where its content landed. The root's CoordOrigInfo
// keeps the box by line and by baseline; each use copes with there being no such context.
TCoordOrigInfo* RootContext(const TNodeExt& aNode) {
  auto* const root = NodeAs<TElement>(aNode.FRootNode);
  return root != nullptr ? root->CoordOrigInfo.get() : nullptr;
}

// Picks the children that may define the box's extent. Text and entity references pass without a
// position check; an element must be inline-level and static or relative, because an absolutely
// positioned one does not take up room on the line.
bool IsInLineChild(const TNode& aNode) {
  const auto* const node = NodeAs<const TNodeExt>(&aNode);
  if (node == nullptr || !node->IsHandledNode() || node->Style->FSp_Ignore || node->HasStatus(TNodeExt::ANCHOREDTOP))
    return false;
  if (NodeAs<const TTextNode>(node) != nullptr || NodeAs<const TEntityReference>(node) != nullptr)
    return true;
  if (NodeAs<const TElement>(node) == nullptr) return false;
  const TStyle& style = *node->Style;
  const quint8 position = style.Computed.position;
  return (style.FCo_IsInLineBlock || style.FCo_IsInLineModifier) &&
         (position == kPositionStatic || position == kPositionRelative);
}

}  // namespace

TNodeExt* TElement::FirstInLineChild() const {
  for (TNode* child = firstChild(); child != nullptr; child = child->nextSibling())
    if (IsInLineChild(*child)) return static_cast<TNodeExt*>(child);
  return nullptr;
}

TNodeExt* TElement::LastInLineChild() const {
  for (TNode* child = lastChild(); child != nullptr; child = child->previousSibling())
    if (IsInLineChild(*child)) return static_cast<TNodeExt*>(child);
  return nullptr;
}

// Has to run before TakeLineBaseline(), which copies PrevNodeSet.LineID; otherwise the box would
// join the line that has just ended.
void TElement::StartNewLineAfterBreak(TPrevNodeSet& PrevNodeSet) {
  if (PrevNodeSet.PrevSameLineID == nullptr || !PrevNodeSet.PrevSameLineID->HasStatus(ADDNEWLINE)) return;
  PrevNodeSet.x = Enclosure.left;
  PrevNodeSet.AddNewLine();
  const TCoordOrigInfo* const context = RootContext(*this);
  PrevNodeSet.IncLineID(context != nullptr ? context->GetNextLineID() : 0);
}

void TElement::TakeLineBaseline(const TPrevNodeSet& PrevNodeSet) {
  lineID = PrevNodeSet.LineID;
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  // The parent's baseline counts only on the same line and in the same coordinate system. Failing
  // that, the line's first node is asked, then the root context, and with neither the baseline
  // stays unset.
  if (parent != nullptr && parent->lineID == lineID && !parent->Style->FCo_IsCoordSystemOrigin) {
    baseline = parent->baseline;
  } else if (PrevNodeSet.FirstSameLineID != nullptr && PrevNodeSet.FirstSameLineID->lineID == lineID) {
    PrevNodeSet.FirstSameLineID->GetRealBaseline(*this);
  } else if (const TCoordOrigInfo* const context = RootContext(*this)) {
    context->GetBaseLine(*this);
  } else {
    baseline = kUnsetLength;
  }
}

// With leading 2 and ascent 12, above is 13; a baseline of 113 gives d = 100, and a top edge of 3
// puts top at 97 while the baseline comes back as 113. An unset baseline stays unset, except for a
// positioned box or a strict-mode box resting on the collapsed top.
void TElement::SetInlineBoxTop(TPrevNodeSet& PrevNodeSet) {
  const TStyle& style = *Style;
  const float above = LineBoxUpperExtLeading + LineBoxAscent - 1.0f;
  const bool unset = IsUnsetLength(baseline);
  float d = baseline - above;
  const auto* const document = OwnerDoc();
  const bool strict = document != nullptr && document->IsDocModeStrict();
  const float lowest = CalculateCollapsedTop(PrevNodeSet);
  const bool positioned = IsAbsolutelyPositioned(style);
  if (positioned || (strict && unset && LayoutExceeds(lowest, d))) d = lowest;
  const TBoxEdges edges = BoxEdges(style, false);
  top = positioned ? d : d - edges.Top;
  baseline = unset && !positioned && !(strict && LayoutEqual(d, lowest)) ? kUnsetLength : d + above;
}

void TElement::StartInlineBox(TPrevNodeSet& PrevNodeSet) {
  SetInlineBoxTop(PrevNodeSet);
  if (PrevNodeSet.FirstInlinePos && LayoutExceeds(Enclosure.left, PrevNodeSet.x)) PrevNodeSet.x = Enclosure.left;
  // The box's own edges go into the pen with its first content (OpeningInlineEdges);
  // the content aligns itself on centred and right-aligned lines.
  left = PrevNodeSet.x;
}

// Runs after the children, since text or boxes inside may have moved to another line or changed
// its baseline. Without inline children the box is just its edges wide and must advance the pen
// itself.
void TElement::SetSize_InLine(TPrevNodeSet& PrevNodeSet) {
  const TStyle& style = *Style;
  TCoordOrigInfo* const context = RootContext(*this);
  TNodeExt* const first = FirstInLineChild();
  const TBoxEdges edges = BoxEdges(style, false);
  if (first == nullptr) {
    if (context != nullptr) context->RemoveBaselineNode(this);
    width = edges.Horizontal();
    height = LineBoxHeight + edges.Vertical();
    PrevNodeSet.x += width;
    return;
  }
  const float firstBaseline = first->baseline;
  if (!LayoutEqual(firstBaseline, baseline)) {
    baseline = firstBaseline;
    top = firstBaseline - (edges.Top + LineBoxUpperExtLeading + LineBoxAscent) + 1.0f;
  }
  // The first child was placed after the opening edges, so they are taken off again to reach the
  // box's outer left.
  left = first->left - (edges.Left);
  height = LineBoxHeight + edges.Vertical();
  SetStatus(ADDINDENT, first->HasStatus(ADDINDENT));
  if (first->lineID != lineID) {
    if (context != nullptr) {
      context->RemoveLineIDNode(this);
      context->RemoveBaselineNode(this);
    }
    lineID = first->lineID;
    // The box now stands in for its first child as the line's first node, so later baseline
    // lookups and line shifts start from the box.
    if (PrevNodeSet.FirstSameLineID == first) PrevNodeSet.FirstSameLineID = this;
  }
  const TNodeExt* const last = LastInLineChild();
  // With left 20, a last child at 60 that is 30 wide and a right edge of 4, the width is 60 + 30 +
  // 4 - 20 = 74.
  if (last != nullptr && last->lineID == lineID) {
    width = last->left + last->width + edges.Right - left;
  } else {
    width = 0.0f;
  }
}

void TElement::HandleInlineModifierNode(TPrevNodeSet& PrevNodeSet) {
  StartNewLineAfterBreak(PrevNodeSet);
  TakeLineBaseline(PrevNodeSet);
  ParentLeftWidth = OpeningInlineEdges();
  ParentRightWidth = ClosingInlineEdges();
  width = 0.0f;
  const float pen = PrevNodeSet.x;
  StartInlineBox(PrevNodeSet);
  if (HasStatus(CLEARED)) PrevNodeSet.PrevBlock = PrevNodeSet.ClearedNode;
  if (TCoordOrigInfo* const context = RootContext(*this)) context->AddLineIDNode(this);
  PrevNodeSet.SetFirstSameLineID(this);
  if (IsAbsolutelyPositioned(*Style)) {
    PrevNodeSet.x = pen;
  } else {
    if (firstChild() != nullptr && HandledChildren()) {
      // ParentClearedNode is changed for the children only; restoring it keeps the box's clearance
      // from reaching the siblings that follow.
      TNodeExt* const saved = PrevNodeSet.ParentClearedNode;
      if (Style->FCo_IsCoordSystemOrigin || !Style->Has(TStyle::TopCollapses)) {
        PrevNodeSet.ParentClearedNode = nullptr;
      } else if (HasStatus(CLEARED)) {
        PrevNodeSet.ParentClearedNode = this;
      }
      if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->HandleNode(PrevNodeSet);
      PrevNodeSet.ParentClearedNode = saved;
    }
    SetSize_InLine(PrevNodeSet);
    if (!ParentIsFirstPass()) (void)UpdateBackgroundImagePosition();
  }
  // Registered last, because SetSize_InLine() may still replace the baseline.
  if (TCoordOrigInfo* const context = RootContext(*this)) context->AddBaseLineNode(this);
}
