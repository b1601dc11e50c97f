// The line layout of a text node: it takes the line the cursor is on, trims the
// spaces the line start and end swallow, finds its top below the previous content,
// fits into the room left on the line and, where it does not fit, keeps the longest
// part that does and splits the rest off as a new text node for the next line. The
// same pass reaches the new node next, sees the line-end flag and starts a new line.
#include <vector>

#include "foundation/uLineBreaks.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uTextPredicates.h"
#include "html/css/uStyleValues.h"
#include "html/document/uDocument.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uNodeArena.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uListInfo.h"
#include "html/layout/uTextInfo.h"

namespace {

// Past this many characters a text's total width is not measured ahead: it cannot
// fit a line anyway, and measuring the rest of a long paragraph on every line would
// cost quadratic time. The fitting measures only near the break it takes.
constexpr qsizetype kLongTextChars = 2048;

bool Collapses(quint8 aMode) {
  return aMode == kWhiteSpaceNormal || aMode == kWhiteSpaceNowrap || aMode == kWhiteSpacePreLine;
}
bool Wraps(quint8 aMode) {
  return aMode == kWhiteSpaceNormal || aMode == kWhiteSpacePreWrap || aMode == kWhiteSpacePreLine;
}

TCoordOrigInfo* RootContext(const TNodeExt& aNode) {
  auto* const root = NodeAs<TElement>(aNode.FRootNode);
  return root != nullptr ? root->CoordOrigInfo.get() : nullptr;
}

// The lower of two floats, the left one on a tie; either when the other is missing.
TNodeExt* LowerFloat(TNodeExt* aLeft, TNodeExt* aRight) {
  if (aLeft == nullptr) return aRight;
  if (aRight == nullptr) return aLeft;
  return LayoutExceeds(aRight->GetBottom(), aLeft->GetBottom()) ? aRight : aLeft;
}

bool EndsWithBreak(const QString& aText) { return !aText.isEmpty() && IsLineBreakChar(aText.back()); }
bool StartsWithBreak(const QString& aText) { return !aText.isEmpty() && IsLineBreakChar(aText.front()); }

// A place where the text may be cut: the text before MeasureLen is measured, the
// first KeepLen characters stay on the line (a breaking space goes with them).
struct TCut {
  qsizetype MeasureLen;
  qsizetype KeepLen;
};

// The cuts of a text in order, found as far as they are needed.
class TCuts {
 public:
  explicit TCuts(const QString& aText) : FText(aText) {}
  // The cuts whose measured part is at most aLength characters are known.
  void ScanTo(qsizetype aLength) {
    while (FScanned < FText.size() && FScanned <= aLength) Take(FScanned++);
  }
  // Scans on until one more cut than aCount is known, or to the end.
  bool Has(std::size_t aIndex) {
    while (FCuts.size() <= aIndex && FScanned < FText.size()) Take(FScanned++);
    return FCuts.size() > aIndex;
  }
  const TCut& operator[](std::size_t aIndex) const { return FCuts[aIndex]; }
  std::size_t Count() const { return FCuts.size(); }

 private:
  void Add(qsizetype aMeasure, qsizetype aKeep) {
    // A cut that keeps nothing visible is a move of the whole text.
    if (aKeep <= 0 || aMeasure <= 0) return;
    if (!FCuts.empty() && FCuts.back().MeasureLen == aMeasure) {
      FCuts.back().KeepLen = std::max(FCuts.back().KeepLen, aKeep);
      return;
    }
    FCuts.push_back({aMeasure, aKeep});
  }
  void Take(qsizetype i) {
    const QChar c = FText[i];
    if (c == u' ' || c == u'\r') {
      Add(i, i + 1);
    } else if (IsCJKChar(c)) {
      Add(i, i);
      Add(i + 1, i + 1);
    }
  }
  const QString& FText;
  std::vector<TCut> FCuts;
  qsizetype FScanned = 0;
};

}  // namespace

void TTextNode::DeriveTextString() {
  const quint8 mode = Style->Computed.white_space;
  const bool keepsBreaks = mode == kWhiteSpacePre || mode == kWhiteSpacePreWrap || mode == kWhiteSpacePreLine;
  FTextString = keepsBreaks ? MeasuredData() : FNodeValue;
}

bool TTextNode::IsFirstLine() const {
  const auto* const block = NodeAs<const TElement>(FParentBlockNode);
  const TNodeExt* const first = block != nullptr ? block->FirstInLineChild() : nullptr;
  return first != nullptr && first->lineID == lineID;
}

void TTextNode::Initialize2ndPass() {
  TCharacterData::Initialize2ndPass();
  DeriveTextString();
  FTrimmedRight = false;
}

void TTextNode::InitializeFormResize() {
  TCharacterData::InitializeFormResize();
  DeriveTextString();
  FTrimmedRight = false;
}

float TTextNode::GetNodeTop(bool ParentTopCollapses) const {
  float result = top;
  const auto* const document = NodeAs<const TDocument>(ownerDocument());
  if (document != nullptr && document->IsDocModeStrict() && HasStatus(HASSUBSUPPARENT))
    result = std::min(top, baseline - RealLineTopOffset());
  Q_UNUSED(ParentTopCollapses);
  return result - GetLineBoxAscentOffset();
}

void TTextNode::SplitForNextLine(qsizetype aPosition) {
  if (parentNode() == nullptr) return;
  auto* const document = NodeAs<TDocument>(ownerDocument());
  // A text makes a node and a style for every line it breaks into: from the
  // document's arena they cost a pointer bump instead of two heap requests, and the
  // closed page frees them with its chunks.
  const TNodeArenaScope arenaScope(document != nullptr ? document->NodeArena() : nullptr);
  // The laid-out text is derived again below; let go of it so that the split keeps
  // the tail's buffer instead of copying it.
  FTextString.clear();
  TTextNode* const created = splitText(static_cast<qint32>(aPosition));
  TStyle& target = *created->Style;
  const TStyle& source = *Style;
  target.Status = source.Status;
  if (source.Specified() != nullptr) target.SetSharedSpecified(source.Specified());
  target.FSp_Ignore = source.FSp_Ignore;
  target.FCo_IsTableCell = source.FCo_IsTableCell;
  target.FCo_IsCoordSystemOrigin = source.FCo_IsCoordSystemOrigin;
  target.FCo_IsTable = source.FCo_IsTable;
  target.FCo_IsInLineModifier = source.FCo_IsInLineModifier;
  target.FCo_IsBlockNode = source.FCo_IsBlockNode;
  target.FCo_IsInLineBlock = source.FCo_IsInLineBlock;
  target.Computed = source.Computed;
  target.Used = source.Used;
  target.Actual = source.Actual;
  created->LineBoxMinAscent = LineBoxMinAscent;
  created->LineBoxMinDescent = LineBoxMinDescent;
  created->LineBoxMinUpperExtLeading = LineBoxMinUpperExtLeading;
  created->LineBoxMinLowerExtLeading = LineBoxMinLowerExtLeading;
  created->FParentBlockNode = FParentBlockNode;
  created->FRootNode = FRootNode;
  constexpr quint32 kCopied = ISCLIPPED | HASLISTITEMPARENT | HASDOUBLEPASSPARENT | HASSUBSUPPARENT;
  created->Status = (created->Status & ~kCopied) | (Status & kCopied);
  created->InternalID = InternalID;
  created->height = height;
  created->TextInfo = TextInfo;
  created->HalfLeading = HalfLeading;
  created->LineBoxHeight = LineBoxHeight;
  created->LineBoxAscent = LineBoxAscent;
  created->LineBoxDescent = LineBoxDescent;
  created->LineBoxUpperExtLeading = LineBoxUpperExtLeading;
  created->LineBoxLowerExtLeading = LineBoxLowerExtLeading;
  width = 0.0f;
  created->width = 0.0f;
  created->ParentLeftWidth = 0.0f;
  created->ParentRightWidth = ParentRightWidth;
  ParentRightWidth = 0.0f;
  SetStatus(ADDNEWLINE, true);
  FIsSpace = IsWhiteSpaceText(FNodeValue);
  created->FIsSpace = IsWhiteSpaceText(created->FNodeValue);
  DeriveTextString();
  created->FNextInLinePosSibling = FNextInLinePosSibling;
  if (FNextInLinePosSibling != nullptr) FNextInLinePosSibling->FPrevInLinePosSibling = created;
  created->FPrevInLinePosSibling = this;
  FNextInLinePosSibling = created;
  created->FWidthsMeasured = false;
  if (created->FNodeValue.size() <= kLongTextChars) created->SetPreCalcWidth();
  SetPreCalcTotalWidth();
  if (document != nullptr) document->HasCreatedNewNodes = true;
}

void TTextNode::HandleNodeStep(TPrevNodeSet& P) {
  if (Style->FSp_Ignore) return;
  auto* const block = NodeAs<TElement>(FParentBlockNode);
  if (block == nullptr) return;
  auto* const document = NodeAs<TDocument>(ownerDocument());
  const bool strict = document != nullptr && document->IsDocModeStrict();
  TCoordOrigInfo* const context = RootContext(*this);
  const auto nextLineID = [context]() { return context != nullptr ? context->GetNextLineID() : 0; };
  const quint8 mode = Style->Computed.white_space;
  const bool collapsing = Collapses(mode);
  const bool firstPass = ParentIsFirstPass();
  const float spaceWidth = TextInfo != nullptr ? TextInfo->SpaceWidth : 0.0f;

  // 1. The room and the line.
  Enclosure = block->ChildrenEncl;
  ParentLeftWidth = OpeningInlineEdges();
  ParentRightWidth = ClosingInlineEdges();
  SetStatus(ADDNEWLINE, false);
  if (P.PrevSameLineID != nullptr && P.PrevSameLineID->HasStatus(ADDNEWLINE)) {
    P.x = Enclosure.left;
    P.AddNewLine();
    P.IncLineID(nextLineID());
  }
  // 2. The line's baseline so far.
  lineID = P.LineID;
  const auto* const parent = NodeAs<TNodeExt>(parentNode());
  if (parent != nullptr && parent->lineID == lineID && !parent->Style->FCo_IsCoordSystemOrigin) {
    baseline = parent->baseline;
  } else if (P.FirstSameLineID != nullptr && P.FirstSameLineID->lineID == lineID) {
    P.FirstSameLineID->GetRealBaseline(*this);
  } else if (context != nullptr) {
    context->GetBaseLine(*this);
  } else {
    baseline = kUnsetLength;
  }
  if (!FWidthsMeasured && FNodeValue.size() <= kLongTextChars) SetPreCalcWidth();

  // 5. The first line's indent and marker.
  DeriveTextString();
  float indent = 0.0f;
  float marker = 0.0f;
  SetStatus(ADDINDENT, false);
  if (P.FirstLine) {
    block->SetStatus(FIRSTNODEFOUND, true);
    indent = block->Style->Used.text_indent.Value;
    if (HasStatus(HASLISTITEMPARENT)) {
      if (const auto* const item = NodeAs<const TElement>(ParentListItemNode())) {
        if (const auto* const info = dynamic_cast<const TListInfo*>(item->NodeInfo.get())) marker = info->x_offset;
      }
    }
    SetStatus(ADDINDENT, true);
    P.FirstLine = false;
  }
  // 6. The space the previous text trimmed comes back when this text follows it.
  TNodeExt* const previous = P.PrevSameLineID != nullptr && P.PrevSameLineID->lineID == lineID ? P.PrevSameLineID
                                                                                                : nullptr;
  float gap = 0.0f;
  if (auto* const text = NodeAs<TTextNode>(previous);
      text != nullptr && text->TextInfo != nullptr && Collapses(text->Style->Computed.white_space) &&
      text->TrimmedRight() && !FIsSpace)
    gap = text->TextInfo->SpaceWidth;

  QString work;
  bool leadRemoved = false;
  // 7. The working text, trimmed at the line start and at its end.
  const auto takeWorkingText = [&](bool aLineStart) {
    work = FTextString;
    leadRemoved = false;
    if (collapsing && aLineStart && work.startsWith(u' ')) {
      work.remove(0, 1);
      leadRemoved = true;
    }
    FTrimmedRight = false;
    if (collapsing && work.endsWith(u' ')) {
      while (work.endsWith(u' ')) work.chop(1);
      FTrimmedRight = true;
    }
  };
  TNodeExt* lineLeftFloat = nullptr;
  TNodeExt* lineRightFloat = nullptr;
  // 8. The top below the previous content; answers how far the line's baseline
  // went down (0 on a line that had no baseline yet).
  const auto placeVertically = [&]() -> float {
    // A text is one line box high.
    height = LineBoxHeight;
    const float above = LineBoxUpperExtLeading + LineBoxAscent - 1.0f;
    const bool unset = IsUnsetLength(baseline);
    top = baseline - above;
    float candidate = CalculateCollapsedTop(P);
    if (strict && HasStatus(HASSUBSUPPARENT) && !unset) {
      const float below = top - (baseline - RealLineTopOffset());
      if (LayoutExceeds(below, 0.0f)) candidate += below;
    }
    float shift = 0.0f;
    if (unset || LayoutExceeds(candidate, top)) {
      if (!unset) shift = candidate - top;
      top = candidate;
    }
    baseline = top + above;
    // Floats beside the line narrow its room.
    if (FRootNode != nullptr && FRootNode->HasStatus(HASFLOATINGCHILDREN)) {
      Enclosure = block->ChildrenEncl;
      float leftBottom = kUnsetLength;
      float rightBottom = kUnsetLength;
      GetMargins(top, top + LineBoxHeight - 1.0f, leftBottom, rightBottom, lineLeftFloat, lineRightFloat);
    }
    return shift;
  };
  // 9. The left edge.
  bool atStart = false;
  const auto placeHorizontally = [&]() {
    atStart = P.FirstInlinePos;
    if (P.FirstInlinePos) {
      if (LayoutExceeds(Enclosure.left, P.x)) P.x = Enclosure.left;
      P.FirstInlinePos = false;
    }
    P.x += indent + marker + gap + ParentLeftWidth;
    left = P.x;
  };

  takeWorkingText(previous == nullptr || gap > 0.0f);
  float shift = placeVertically();
  placeHorizontally();

  // 10. Fitting.
  bool split = false;
  bool moved = false;
  qsizetype keep = -1;
  const bool lineEmpty = (P.PrevSameLineIDMaxBottom == nullptr || P.PrevSameLineIDMaxBottom->lineID != lineID) &&
                         LayoutEqual(Enclosure.width, block->ChildrenEncl.width);
  const auto* const entity = NodeAs<const TEntityReference>(parentNode());
  // The longest part of the working text that fits aFree, or -1.
  const auto fitWork = [&](float aFree, float aRunAfter, bool aKeepFirst) -> qsizetype {
    TCuts cuts(work);
    const auto measured = [&](const TCut& aCut) {
      float w = MeasureTextWidth(work.left(aCut.MeasureLen));
      if (aCut.MeasureLen >= work.size()) w += aRunAfter;
      return w;
    };
    const auto fits = [&](const TCut& aCut) { return !LayoutExceeds(measured(aCut), aFree); };
    const float average = TextInfo != nullptr ? TextInfo->AvgCharWidth : 0.0f;
    // The guess is skipped without a usable average width; the cuts are then tried
    // in order from the first, which finds the same break.
    const qsizetype guess =
        average > 0.0f ? std::min<qsizetype>(static_cast<qsizetype>(aFree / average), work.size()) : 0;
    cuts.ScanTo(guess);
    std::size_t count = cuts.Count();
    // The whole text is a cut of its own, after the last break.
    const auto hasCut = [&](std::size_t i) { return cuts.Has(i); };
    qint64 k = -1;
    for (std::size_t i = 0; i < count; ++i)
      if (cuts[i].MeasureLen <= guess) k = static_cast<qint64>(i);
    qint64 best = -1;
    const auto wholeFits = [&]() { return !LayoutExceeds(MeasureTextWidth(work) + aRunAfter, aFree); };
    if (k < 0 && hasCut(0)) k = 0;
    if (k >= 0) {
      if (fits(cuts[static_cast<std::size_t>(k)])) {
        best = k;
        while (hasCut(static_cast<std::size_t>(best + 1)) && fits(cuts[static_cast<std::size_t>(best + 1)])) ++best;
      } else {
        for (qint64 i = k - 1; i >= 0; --i) {
          if (fits(cuts[static_cast<std::size_t>(i)])) {
            best = i;
            break;
          }
        }
      }
    }
    const bool lastCutIsKnownLast = !hasCut(static_cast<std::size_t>(best + 1));
    if (best >= 0 && lastCutIsKnownLast && cuts[static_cast<std::size_t>(best)].KeepLen < work.size() && wholeFits())
      return work.size();
    if (best < 0 && k < 0 && wholeFits()) return work.size();
    if (best >= 0) {
      const qsizetype kept = cuts[static_cast<std::size_t>(best)].KeepLen;
      // A cut before a CJK character at the very start keeps nothing.
      return kept > 0 ? kept : -1;
    }
    if (aKeepFirst) return hasCut(0) ? cuts[0].KeepLen : work.size();
    return -1;
  };

  const auto fitNormal = [&](bool aMayMove) {
    float runAfter = 0.0f;
    if (!EndsWithBreak(work) && !FTrimmedRight) (void)GetNoBreakRunWidth(runAfter);
    const float lead = collapsing && work.startsWith(u' ') ? spaceWidth : 0.0f;
    const bool longText = !FWidthsMeasured;
    float need = FPreCalcTotalWidth + runAfter + lead;
    float free = GetLineFreeSpace(parentNode(), P, indent + marker + gap, atStart);
    if (!longText && !LayoutExceeds(need, free)) return;
    free += ParentRightWidth;
    bool cjk = false;
    const bool hasBreak = FindNextLineBreak(work, 1, cjk) != 0;
    if (P.HasPreviousNBSP && !hasBreak) return;
    if (entity != nullptr && entity->IsNBSP()) {
      const auto* const text = NodeAs<const TTextNode>(previous);
      if (previous != nullptr && (text == nullptr || !text->TrimmedRight())) return;
    }
    // The node cannot leave the line alone when nothing allows a break before it.
    bool cannotLeave = false;
    if (const TNodeExt* const before = PrevInLineSibling(); before != nullptr && before->lineID == lineID) {
      const auto* const text = NodeAs<const TTextNode>(before);
      if (text != nullptr && !text->TrimmedRight() && !EndsWithBreak(text->TextString()) && !StartsWithBreak(work))
        cannotLeave = true;
    }
    const bool keepFirst = lineEmpty || P.HasPreviousNBSP || cannotLeave || !aMayMove;
    keep = fitWork(free, runAfter, keepFirst);
    if (keep < 0) {
      moved = true;
    } else if (keep < work.size()) {
      split = true;
    } else {
      keep = -1;
    }
  };

  // The position in the data after aKept characters of the working text.
  const auto dataPosition = [&](qsizetype aKept) { return aKept + (leadRemoved ? 1 : 0); };

  const auto fit = [&](bool aMayMove) {
    if (Style->Has(TStyle::HASMARQUEEPARENT)) return;
    // Only the modes that keep line breaks look for one: a long paragraph would be
    // searched to its end on every line.
    const qsizetype cr = mode == kWhiteSpaceNormal || mode == kWhiteSpaceNowrap ? -1 : FNodeValue.indexOf(u'\r');
    switch (mode) {
      case kWhiteSpaceNormal:
        if (!firstPass && !FIsSpace) fitNormal(aMayMove);
        break;
      case kWhiteSpaceNowrap:
      case kWhiteSpacePre: {
        if (mode == kWhiteSpacePre && cr >= 0) {
          if (cr + 1 < FNodeValue.size()) {
            keep = cr + 1;
            split = true;
          } else {
            SetStatus(ADDNEWLINE, true);
          }
          return;
        }
        if (firstPass && mode == kWhiteSpaceNowrap) return;
        if (!aMayMove) return;
        // A break before the node only after a wrapping text that trimmed its space
        // or after an inline-block.
        bool allowed = false;
        if (previous != nullptr && Wraps(previous->Style->Computed.white_space)) {
          const auto* const text = NodeAs<const TTextNode>(previous);
          allowed = (text != nullptr && text->TrimmedRight()) || previous->Style->FCo_IsInLineBlock;
        }
        if (!allowed) return;
        float runAfter = 0.0f;
        (void)GetNoBreakRunWidth(runAfter);
        const float need = FPreCalcTotalWidth + runAfter + (FTrimmedRight ? spaceWidth : 0.0f);
        const float free = GetLineFreeSpace(parentNode(), P, indent + marker + gap, atStart);
        if (LayoutExceeds(need, free)) moved = true;
        break;
      }
      case kWhiteSpacePreWrap:
      case kWhiteSpacePreLine: {
        if (firstPass) return;
        if (cr >= 0) {
          const float free = GetLineFreeSpace(parentNode(), P, indent + marker + gap, atStart);
          const QString before = FNodeValue.left(cr);
          if (!LayoutExceeds(MeasureTextWidth(before), free + ParentRightWidth)) {
            if (cr + 1 < FNodeValue.size()) {
              keep = cr + 1;
              split = true;
            } else {
              SetStatus(ADDNEWLINE, true);
            }
            return;
          }
          // Fit the text before the line break; the rest follows anyway.
          const QString whole = work;
          work = whole.left(std::max<qsizetype>(0, cr - (leadRemoved ? 1 : 0)));
          fitNormal(aMayMove);
          if (!split && !moved) {
            keep = cr + 1 - (leadRemoved ? 1 : 0);
            split = cr + 1 < FNodeValue.size();
            if (!split) SetStatus(ADDNEWLINE, true);
          }
          work = whole;
          return;
        }
        if (!FIsSpace || mode == kWhiteSpacePreWrap) fitNormal(aMayMove);
        break;
      }
      default: break;
    }
  };

  fit(true);
  if (moved) {
    // 11. A new line for the whole node.
    Enclosure = block->ChildrenEncl;
    P.x = Enclosure.left;
    // A line narrowed by floats: the next one goes below the lower of them.
    if (lineLeftFloat != nullptr || lineRightFloat != nullptr) P.SameLineFloat = LowerFloat(lineLeftFloat, lineRightFloat);
    P.AddNewLine();
    P.IncLineID(nextLineID());
    lineID = P.LineID;
    top = 0.0f;
    baseline = kUnsetLength;
    if (Style->Used.vertical_align.ValueType == kVerticalAlignTop) ApplyVerticalAlign(P);
    gap = 0.0f;
    moved = false;
    takeWorkingText(true);
    shift = placeVertically();
    placeHorizontally();
    fit(false);
  }
  if (split && keep >= 0) {
    const bool preformatted = mode == kWhiteSpacePre || (keep > 0 && keep <= FNodeValue.size() &&
                                                         FNodeValue.at(keep - 1) == u'\r');
    const qsizetype at = preformatted ? keep : dataPosition(keep);
    SplitForNextLine(at);
    // The working text is what stayed, trimmed again.
    const bool start = leadRemoved;
    DeriveTextString();
    work = FTextString;
    if (start && work.startsWith(u' ')) work.remove(0, 1);
    FTrimmedRight = false;
    if (collapsing && work.endsWith(u' ')) {
      while (work.endsWith(u' ')) work.chop(1);
      FTrimmedRight = true;
    }
  }

  // 12. The line went down: the nodes placed on it before follow.
  if (LayoutExceeds(shift, 0.0f) && !(FLastInlineSpace && work.isEmpty()) && P.FirstSameLineID != nullptr &&
      P.FirstSameLineID->lineID == lineID && P.FirstSameLineID != this && document != nullptr)
    document->UpdateLineID(P.FirstSameLineID, InternalID, shift, lineID);
  if (gap > 0.0f && previous != nullptr) (void)RestoreTrailingSpace(previous, gap);

  // 13. Width and alignment.
  if (!FWidthsMeasured || split || FIsSpace) {
    width = MeasureTextWidth(work);
  } else {
    // The total leaves out the leading space a collapsing text keeps here.
    width = FPreCalcTotalWidth + (collapsing && work.startsWith(u' ') ? spaceWidth : 0.0f);
  }
  FTextString = work;
  if (!HasStatus(FIRST_PASS) && !firstPass) {
    const TStyle* const alignment = Style.get();
    if (alignment != nullptr && alignment->Has(TStyle::IsCenterAlignedText)) {
      CenterOnLine(indent + marker + gap, P, atStart);
    } else if (alignment != nullptr && alignment->Has(TStyle::IsRightAlignedText)) {
      RightAlignOnLine(indent + marker + gap, P, atStart);
    }
  }
  P.x += width + ParentRightWidth;

  // 3. Recorded with the line.
  if (context != nullptr) {
    context->AddLineIDNode(this);
    context->AddBaseLineNode(this);
  }
  if (auto* const reference = NodeAs<TEntityReference>(parentNode())) {
    reference->left = left;
    reference->top = top;
  }
  if (HasStatus(CLEARED)) block->SetStatus(HASCLEAREDCHILDREN, true);
  P.SetPrevFirstSameLineID(this);
  bool cjk = false;
  if (FTrimmedRight || FindNextLineBreak(work, 1, cjk) != 0) P.HasPreviousNBSP = false;
}
