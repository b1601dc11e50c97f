// The questions the line layout asks the node it places: its text's width in its
// font, the room left on the line, the content that must stay with it, the trimmed
// space to give back, the shifts of a centred or right-aligned line and the top of
// the line below the previous content.
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uStyleValues.h"
#include "html/document/uDocument.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uElement.h"
#include "html/layout/uListInfo.h"
#include "html/layout/uTempBitmap.h"
#include "html/layout/uTextInfo.h"
#include "foundation/uLineBreaks.h"

namespace {

TDocument* DocumentOf(const TNodeExt& aNode) { return NodeAs<TDocument>(aNode.ownerDocument()); }

bool Collapses(quint8 aWhiteSpace) {
  return aWhiteSpace == kWhiteSpaceNormal || aWhiteSpace == kWhiteSpaceNowrap || aWhiteSpace == kWhiteSpacePreLine;
}

bool Wraps(quint8 aWhiteSpace) {
  return aWhiteSpace == kWhiteSpaceNormal || aWhiteSpace == kWhiteSpacePreWrap || aWhiteSpace == kWhiteSpacePreLine;
}

bool IsInlineBoxWithEdges(const TNodeExt& aNode) {
  return aNode.Style->FCo_IsInLineModifier && !aNode.Style->Has(TStyle::VOIDINLINE);
}

// A child that takes part in the line: rendered text or entity reference, or an
// inline-block or inline box in flow; never one anchored to the top.
bool IsInLineChild(const TNode& aNode) {
  const auto* const node = NodeAs<const TNodeExt>(&aNode);
  if (node == nullptr || !node->IsHandledNode() || node->Style->FSp_Ignore || node->HasStatus(TNodeExt::ANCHOREDTOP))
    return false;
  // Character data other than text, such as a comment, is refused here, before the box checks
  // below.
  if (NodeAs<const TCharacterData>(node) != nullptr || NodeAs<const TEntityReference>(node) != nullptr)
    return NodeAs<const TTextNode>(node) != nullptr || NodeAs<const TEntityReference>(node) != nullptr;
  const TStyle& style = *node->Style;
  const quint8 position = style.Computed.position;
  return (style.FCo_IsInLineBlock || style.FCo_IsInLineModifier) &&
         (position == kPositionStatic || position == kPositionRelative);
}

const TNode* FirstInLine(const TNode& aParent) {
  for (const TNode* child = aParent.firstChild(); child != nullptr; child = child->nextSibling())
    if (IsInLineChild(*child)) return child;
  return nullptr;
}

const TNode* LastInLine(const TNode& aParent) {
  for (const TNode* child = aParent.lastChild(); child != nullptr; child = child->previousSibling())
    if (IsInLineChild(*child)) return child;
  return nullptr;
}

// The inline parent whose edges a node at its start (end) carries, or nullptr.
const TNodeExt* WrappingInline(const TNodeExt& aNode) {
  const auto* const parent = NodeAs<const TNodeExt>(aNode.parentNode());
  // The climb through inline parents ends at the containing block, whose own edges do not belong
  // to the line.
  if (parent == nullptr || parent == aNode.FParentBlockNode) return nullptr;
  if (IsInlineBoxWithEdges(*parent) || NodeAs<const TEntityReference>(parent) != nullptr) return parent;
  return nullptr;
}

}  // namespace

// Climbs from this node through the inline boxes it opens and adds up their left margin, border
// and padding. For text that is first in two nested boxes, one with margin 2 and border 1 and the
// other with padding 3, the sum is 6.
float TNodeExt::OpeningInlineEdges() const {
  float sum = 0.0f;
  const TNodeExt* node = this;
  while (const TNodeExt* const parent = WrappingInline(*node)) {
    // If something stands before the node in this parent, that earlier content carries the
    // parent's left edges, and those of the boxes further out too.
    if (FirstInLine(*parent) != node) break;
    const TStyle& style = *parent->Style;
    sum += style.Used.margin_left.Value + style.Computed.border_left_width.Value + style.Used.padding_left.Value;
    node = parent;
  }
  return sum;
}

// The mirror of OpeningInlineEdges: it climbs only as long as the node is the last inline child,
// so the right edges of a box are counted once, at its end.
float TNodeExt::ClosingInlineEdges() const {
  float sum = 0.0f;
  const TNodeExt* node = this;
  while (const TNodeExt* const parent = WrappingInline(*node)) {
    if (LastInLine(*parent) != node) break;
    const TStyle& style = *parent->Style;
    sum += style.Used.margin_right.Value + style.Computed.border_right_width.Value + style.Used.padding_right.Value;
    node = parent;
  }
  return sum;
}

bool TNodeExt::ChangeCanvasFont() const {
  TDocument* const document = DocumentOf(*this);
  if (TextInfo == nullptr || document == nullptr) return false;
  return ChangeCanvasFont(document->MeasuringBitmap());
}

// Describes the wanted font and colour and selects it only if the bitmap holds something else.
// True means the bitmap is ready for this node's text, whether or not a selection was needed.
bool TNodeExt::ChangeCanvasFont(TTempBitmap& bitmap) const {
  TDocument* const document = DocumentOf(*this);
  if (TextInfo == nullptr || document == nullptr) return false;
  TCanvasStatus wanted;
  wanted.color = Style->Computed.color.Value;
  wanted.LetterSpacing = static_cast<float>(Style->Actual.letter_spacing);
  wanted.FontNameIdx = TextInfo->FontNameIdx;
  wanted.FontSize = TextInfo->FontSize_modf;
  wanted.FontWeight = TextInfo->FontWeight != 0;
  wanted.FontStyle = TextInfo->FontStyle != 0;
  if (!bitmap.NeedsFont(wanted)) return true;
  QString face = document->DefaultFont;
  // An index outside the document's font list leaves the default font in place.
  if (TextInfo->FontNameIdx >= 0 && TextInfo->FontNameIdx < document->FontNameList.Count())
    face = document->FontNameList[TextInfo->FontNameIdx];
  return bitmap.SelectFontIntoDC(wanted, face);
}

// Measures with the node's font in the document's shared bitmap and converts device pixels to
// reference units: 90 pixels at a ratio of 1.5 give 60. Empty text and every failure give 0, so a
// caller cannot tell the two apart.
float TNodeExt::MeasureTextWidth(const QString& aText) const {
  if (aText.isEmpty()) return 0.0f;
  TDocument* const document = DocumentOf(*this);
  // The negated comparison also turns away a NaN ratio, and the font has to be selected before
  // TextWidth runs.
  if (document == nullptr || !(document->FPPIRatio > 0.0f) || !ChangeCanvasFont()) return 0.0f;
  int width = 0;
  if (!document->MeasuringBitmap().TextWidth(aText, width)) return 0.0f;
  return static_cast<float>(width) / document->FPPIRatio;
}

// Changes the string in place without changing its length. Upper and lower case touch ASCII
// letters only, while capitalize uses QChar::toUpper and so also reaches letters such as é. For
// capitalize a word starts at the beginning of the string or after a plain space, not after a tab
// or hyphen.
void TNodeExt::ApplyTextTransform(QString& aSrcString) const {
  switch (Style->Sp_GetTextTransform(*this)) {
    case kTextTransformCapitalize:
      for (qsizetype i = 0; i < aSrcString.size(); ++i) {
        // One unit maps to one unit: the text keeps its length and positions.
        if (i == 0 || aSrcString[i - 1] == u' ') aSrcString[i] = aSrcString[i].toUpper();
      }
      break;
    case kTextTransformUppercase:
      for (QChar& c : aSrcString)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
      break;
    case kTextTransformLowercase:
      for (QChar& c : aSrcString)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
      break;
    default: break;
  }
}

// Places the node on a centred line. The first node is centred by itself; each later one moves the
// line's start left by half its own extent. In an enclosure of 0 to 300, a first node of extent
// 100 starts at 100; a second of extent 60 due at 200 shifts the line by 30, so the two start at
// 70 and 170.
void TNodeExt::CenterOnLine(float aOffset, TPrevNodeSet& aPrevNodeSet, bool aFirst) {
  const float extent = width + aOffset + ParentLeftWidth + ParentRightWidth;
  if (aFirst) {
    // A node wider than the enclosure starts at its left edge instead of sticking out on that
    // side.
    aPrevNodeSet.x = std::max(Enclosure.left + Enclosure.width * 0.5f - extent * 0.5f, Enclosure.left) + aOffset +
                     ParentLeftWidth;
  } else if (float shift = extent * 0.5f; !IsLayoutZero(shift)) {
    const float start = aPrevNodeSet.x - aOffset - ParentLeftWidth;
    const float rightEdge = Enclosure.left + Enclosure.width - 1.0f;
    // The room right of a centred line equals the room left of it, so limiting the shift to the
    // room on the right keeps earlier content from crossing the left edge. With start 280 and
    // right edge 299, a shift of 30 becomes 20.
    if (LayoutExceeds(start + shift - 1.0f, rightEdge)) shift = rightEdge - start + 1.0f;
    if (!IsLayoutZero(shift)) {
      TNodeExt* const first = aPrevNodeSet.FirstSameLineID;
      if (first != nullptr && InternalID >= first->InternalID) {
        if (TDocument* const document = DocumentOf(*this))
          document->UpdateLeftLineID(first, InternalID, shift, lineID);
      }
      // The pen position moves by the same shift that was passed on for the earlier nodes, so this
      // node stays joined to them.
      aPrevNodeSet.x -= shift;
    }
  }
  left = aPrevNodeSet.x;
}

// Works like CenterOnLine but shifts by the whole extent, since the right end of the line stays
// fixed. In an enclosure of 0 to 300, a first node of extent 100 starts at 200; a second of extent
// 60 due at 300 goes to 240.
void TNodeExt::RightAlignOnLine(float aOffset, TPrevNodeSet& aPrevNodeSet, bool aFirst) {
  const float extent = width + aOffset + ParentLeftWidth + ParentRightWidth;
  if (aFirst) {
    aPrevNodeSet.x = std::max(Enclosure.left + Enclosure.width - extent, Enclosure.left) + aOffset + ParentLeftWidth;
  } else if (float shift = extent; !IsLayoutZero(shift)) {
    if (HasStatus(ADDINDENT)) {
      const float start = aPrevNodeSet.x - aOffset - ParentLeftWidth;
      // On an indented line the shift stops at the left edge: start 50 with extent 60 and left
      // edge 0 shifts by 50 only.
      if (LayoutExceeds(Enclosure.left, start - shift)) shift = start - Enclosure.left;
    }
    if (!IsLayoutZero(shift)) {
      TNodeExt* const first = aPrevNodeSet.FirstSameLineID;
      if (first != nullptr && InternalID >= first->InternalID) {
        if (TDocument* const document = DocumentOf(*this))
          document->UpdateLeftLineID(first, InternalID, shift, lineID);
      }
      aPrevNodeSet.x -= shift;
    }
  }
  left = aPrevNodeSet.x;
}

// Gives back a space that was trimmed from the end of an earlier text, now that content follows it
// on the line. The text grows by the space, and the nodes between it and this one are moved along.
// This node is not moved; the returned width tells the caller how much was added before it.
float TNodeExt::RestoreTrailingSpace(TNodeExt* aTextNode, float aSpaceWidth) {
  float space = aSpaceWidth;
  // Without a given text the preceding one is looked up, and it counts only if its white space
  // collapses and its end was trimmed. With a given text the caller's width is taken as it is.
  if (aTextNode == nullptr) {
    aTextNode = PrevInLineSpaceSibling();
    const auto* const text = NodeAs<const TTextNode>(aTextNode);
    space = text != nullptr && text->TextInfo != nullptr && Collapses(text->Style->Computed.white_space) &&
                    text->TrimmedRight()
                ? text->TextInfo->SpaceWidth
                : 0.0f;
  }
  auto* const text = NodeAs<TTextNode>(aTextNode);
  if (IsLayoutZero(space) || text == nullptr) return space;
  text->width += space;
  // Clearing the mark keeps a later lookup from giving the same space back twice.
  text->SetTrimmedRight(false);
  text->SetTextString(text->TextString() + QLatin1Char(' '));
  // Everything after the text on this line up to this node moves right.
  TNode* node = text;
  while (node != nullptr) {
    TNode* next = node->nextSibling();
    // At the end of a sibling list the walk climbs until some ancestor has a next sibling, and
    // gives up at a parent that is not a layout node.
    while (next == nullptr) {
      node = node->parentNode();
      auto* const parent = NodeAs<TNodeExt>(node);
      if (parent == nullptr) return space;
      if (parent->lineID == lineID) {
        // A box with a lower id than the text contains it, so it becomes wider instead of moving.
        if (parent->InternalID < text->InternalID) {
          parent->width += space;
        } else {
          parent->left += space;
        }
      }
      next = node->nextSibling();
    }
    node = next;
    auto* const sibling = NodeAs<TNodeExt>(node);
    if (sibling == nullptr || !sibling->IsHandledNode()) continue;
    // The end of the walk is tested before anything is moved, which leaves this node's own left
    // untouched.
    if (sibling->InternalID == InternalID && sibling->lineID == lineID) return space;
    if (sibling->Style->FSp_Ignore) continue;
    const bool boxWithEdges = IsInlineBoxWithEdges(*sibling) || NodeAs<TEntityReference>(sibling) != nullptr;
    if (boxWithEdges) {
      const quint8 position = sibling->Style->Computed.position;
      if (sibling->firstChild() != nullptr && (position == kPositionStatic || position == kPositionRelative)) {
        sibling->left += space;
        node = sibling->firstChild();
        // The first child is visited like a sibling.
        auto* const child = NodeAs<TNodeExt>(node);
        if (child != nullptr && child->IsHandledNode() && !child->Style->FSp_Ignore) {
          if (child->InternalID == InternalID && child->lineID == lineID) return space;
          if (NodeAs<TTextNode>(child) != nullptr || child->Style->FCo_IsInLineBlock ||
              child->Style->Has(TStyle::IsInlineNode))
            child->left += space;
        }
        continue;
      }
      // A box without children, or one out of the normal flow, is moved without a visit to its
      // content.
      sibling->left += space;
    } else if (NodeAs<TTextNode>(sibling) != nullptr || sibling->Style->FCo_IsInLineBlock ||
               sibling->Style->Has(TStyle::IsInlineNode)) {
      sibling->left += space;
    }
  }
  return space;
}

// Returns the width still open on the line for this node, which depends on the alignment because
// placed content moves when more is added. A first node, or one whose predecessor lies on another
// line, gets the full enclosure less its offset and the closing edges of its parents.
float TNodeExt::GetLineFreeSpace(const TNode* aParentNode, const TPrevNodeSet& aPrevNodeSet, float aOffset,
                                 bool aFirst) const {
  if (aFirst || aPrevNodeSet.PrevSameLineIDMaxBottom == nullptr || aPrevNodeSet.PrevSameLineIDMaxBottom->lineID != lineID)
    return Enclosure.width - aOffset - ParentRightWidth;
  const auto* const parent = NodeAs<const TNodeExt>(aParentNode);
  const TStyle* const style = parent != nullptr ? parent->Style.get() : nullptr;
  if (style != nullptr && style->Has(TStyle::IsRightAlignedText) && aPrevNodeSet.FirstSameLineID != nullptr) {
    const TNodeExt* first = aPrevNodeSet.FirstSameLineID;
    // Goes down to the innermost first node, because ParentLeftWidth and the indent flags are read
    // from the content itself and not from the boxes around it.
    while (first != nullptr && (IsInlineBoxWithEdges(*first) || NodeAs<const TEntityReference>(first))) {
      const TNode* const child = NodeAs<const TEntityReference>(first) != nullptr ? first->firstChild()
                                                                                         : FirstInLine(*first);
      const auto* const inner = NodeAs<const TNodeExt>(child);
      if (inner == nullptr) break;
      first = inner;
    }
    float edges = first->ParentLeftWidth;
    // Indent and list offset lie left of the first node and stay with it, so they are not free
    // room.
    if (first->HasStatus(ADDINDENT) && first->FParentBlockNode != nullptr) {
      edges += first->FParentBlockNode->Style->Used.text_indent.Value;
      if (first->HasStatus(HASLISTITEMPARENT)) {
        if (const auto* const item = NodeAs<const TElement>(first->ParentListItemNode())) {
          if (const auto* const info = dynamic_cast<const TListInfo*>(item->NodeInfo.get())) edges += info->x_offset;
        }
      }
    }
    // A right-aligned line grows to the left, so the room is what lies before its first node: left
    // 200, edges 10 and offset 5 in an enclosure starting at 0 leave 185.
    return first->left - edges - aOffset - ParentRightWidth - Enclosure.left;
  }
  // A centred line has equal room on both sides, so the right side counts twice. The pen already
  // includes the offset, which is added back first: with right end 300, pen 205 and offset 5 this
  // is 200, less 5 gives 195.
  if (style != nullptr && style->Has(TStyle::IsCenterAlignedText))
    return (Enclosure.left + Enclosure.width - aPrevNodeSet.x + aOffset) * 2.0f - aOffset - ParentRightWidth;
  // The offset is not taken off here, since the pen already stands behind it.
  return Enclosure.left + Enclosure.width - aPrevNodeSet.x - ParentRightWidth;
}

// Adds up the following inline siblings that cannot be parted from this node, up to the first
// possible break. The result does not say that a break was found; it tells whether a text or
// inline-block that may wrap was met on the way.
bool TNodeExt::GetNoBreakRunWidth(float& aWidth) const {
  aWidth = 0.0f;
  bool result = false;
  const quint8 ownMode = Style->Computed.white_space;
  for (const TNodeExt* node = NextInLineSibling(); node != nullptr; node = node->NextInLineSibling()) {
    if (const auto* const text = NodeAs<const TTextNode>(node)) {
      const quint8 mode = text->Style->Computed.white_space;
      // Here 0 means no break in this text, 1 a break before its first character, and more a break
      // further in. In preformatted text a carriage return at index 2 gives 3, and one at the
      // start gives 1.
      int at = 0;
      if (mode == kWhiteSpacePre) {
        at = static_cast<int>(text->nodeValue().indexOf(u'\r')) + 1;
      } else {
        if (text->LastInlineSpace()) break;
        if (mode != kWhiteSpaceNowrap) {
          bool cjk = false;
          at = FindNextLineBreak(text->TextString(), 1, cjk);
          if (at != 1) result = true;
        }
      }
      if (at == 1) break;
      aWidth += text->PreCalcPartialWidth() + text->ParentLeftWidth;
      // With a break inside the text its end is not part of the run, so the right edges of its
      // parents are left out.
      if (at > 1) break;
      aWidth += text->ParentRightWidth;
      continue;
    }
    const auto* const element = NodeAs<const TElement>(node);
    if (element == nullptr || !element->Style->FCo_IsInLineBlock) break;
    if (Wraps(element->Style->Computed.white_space)) result = true;
    // When this node itself does not wrap, the inline-block ends the run and its width is not
    // added.
    if (!Wraps(ownMode)) break;
    const TBoxEdges edges = BoxEdges(*element->Style, element->IsExtendedWidth());
    aWidth += element->Style->Used.width.Value + edges.Horizontal() + node->ParentLeftWidth + node->ParentRightWidth;
  }
  return result;
}

// Finds the top for content that starts below what came before: the lowest of the enclosure's top,
// the collapsed bottom of the previous content and the bottom of the previous float. It also
// records which of them won in FTopNode, ClearedNode and the CLEARED status, and resets these if
// neither node did. Margins collapse to the largest positive plus the most negative one, so 20, 10
// and -5 give 15.
float TNodeExt::CalculateCollapsedTop(TPrevNodeSet& aPrevNodeSet) {
  float result = Enclosure.top;
  const auto pos = [](float a, float b) {
    const float m = std::max(a, b);
    return LayoutExceeds(m, 0.0f) ? m : 0.0f;
  };
  const auto neg = [](float a, float b) {
    const float m = std::min(a, b);
    return LayoutExceeds(0.0f, m) ? m : 0.0f;
  };
  // The reference R and the collapse-through box C between it and this node.
  TNodeExt* reference = nullptr;
  const TElement* through = nullptr;
  TNodeExt* const previous = aPrevNodeSet.PrevInLine;
  if (const auto* const element = NodeAs<const TElement>(previous);
      element != nullptr && element->Style->Has(TStyle::COLLAPSETHROUGH)) {
    // A collapse-through box has no bottom of its own to go by, so the node it was itself placed
    // against becomes the reference and its margins join the collapse.
    if (element->FTopNode != nullptr) {
      reference = element->FTopNode;
      through = element;
    } else if (!(IsLayoutZero(element->MaxPosTop()) && IsLayoutZero(element->MaxPosBottom()) &&
                 IsLayoutZero(element->MinNegTop()) && IsLayoutZero(element->MinNegBottom()))) {
      reference = previous;
    }
  } else {
    reference = previous;
  }
  bool byContent = false;
  if (reference != nullptr) {
    float candidate = kUnsetLength;
    float p = through != nullptr ? pos(through->MaxPosTop(), through->MaxPosBottom()) : 0.0f;
    float n = through != nullptr ? neg(through->MinNegTop(), through->MinNegBottom()) : 0.0f;
    const auto* const element = NodeAs<const TElement>(reference);
    if (element == nullptr) {
      candidate = reference->GetBottom() + 1.0f + p + n;
    } else if (!element->Style->Has(TStyle::COLLAPSETHROUGH)) {
      p = std::max(p, element->MaxPosBottom());
      n = std::min(n, element->MinNegBottom());
      // The bottom is inclusive, hence the added 1. The box's own bottom margin is taken off so
      // that the collapsed margin replaces it: bottom 119, margin 20 and a collapsed 30 give 130.
      candidate = element->GetBottom() + 1.0f;
      if (!element->Is_BR_TAG() && !element->Style->FCo_IsInLineBlock)
        candidate -= element->Style->Used.margin_bottom.Value;
      candidate += p + n;
    } else {
      // A reference that is itself collapsed through is measured from its top. Its collapsed
      // height is taken off before the joined margins of it and its outermost such parent go on.
      const TElement* const outer = element->FirstCollpasedThroughParent();
      if (outer != nullptr) {
        p = std::max(p, pos(outer->MaxPosTop(), outer->MaxPosBottom()));
        n = std::min(n, neg(outer->MinNegTop(), outer->MinNegBottom()));
      }
      const bool parentCollapses =
          element->FParentBlockNode != nullptr && element->FParentBlockNode->Style->Has(TStyle::TopCollapses);
      const float h = element->FTopNode == nullptr && parentCollapses ? element->CollapsedHeight()
                                                                       : element->CollapsedHeightTop();
      candidate = element->top + element->Style->Used.margin_top.Value - h + p + n;
    }
    // A candidate equal to the current top wins too, so the node is still recorded when it does
    // not move the top.
    if (LayoutExceeds(candidate, result) || LayoutEqual(candidate, result)) {
      result = candidate;
      byContent = true;
    }
  }
  bool byFloat = false;
  TNodeExt* const floating = aPrevNodeSet.PrevFloat;
  if (floating != nullptr) {
    const auto* const element = NodeAs<const TElement>(floating);
    const float collapsed = element != nullptr ? element->MaxMinBottom() : 0.0f;
    // As above, the float's own bottom margin makes way for its collapsed one.
    const float candidate = floating->GetBottom() - floating->Style->Used.margin_bottom.Value + collapsed + 1.0f;
    if (LayoutExceeds(candidate, result) || LayoutEqual(candidate, result)) {
      result = candidate;
      byFloat = true;
    }
  }
  // The float is compared last and wins ties, so it takes precedence over the content as the
  // recorded node.
  if (byFloat) {
    FTopNode = floating;
    aPrevNodeSet.ClearedNode = floating;
    SetStatus(CLEARED, true);
  } else if (byContent) {
    FTopNode = reference;
    // Previous content that is a float counts as cleared in the same way as PrevFloat.
    const bool floats = IsFloating(*reference->Style);
    aPrevNodeSet.ClearedNode = floats ? reference : nullptr;
    SetStatus(CLEARED, floats);
  } else {
    aPrevNodeSet.ClearedNode = nullptr;
    FTopNode = nullptr;
    SetStatus(CLEARED, false);
  }
  return result;
}
