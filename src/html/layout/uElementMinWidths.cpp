// The narrowest width a box's content can take before layout: the widest run of
// content that no line may break, gathered child by child. Text measures its own
// words; inline elements join the content around them unless a break separates
// them; atomic boxes are measured as a whole and break the run around them
// unless a no-break space glues them to a word.
#include <cmath>

#include "html/dom/uEntityReference.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uMinWidthMetrics.h"
#include "html/layout/uTableLayoutParts.h"

namespace {

constexpr quint8 kTagBR = 14;
constexpr quint8 kTagMARQUEE = 58;
constexpr quint8 kTagWBR = 99;

bool IsBreakElement(const TElement& aElement) {
  return aElement.TagNumber() == kTagBR || aElement.TagNumber() == kTagWBR;
}

bool IsNowrap(const TNodeExt& aNode) { return aNode.Style->Computed.white_space == kWhiteSpaceNowrap; }

void TextMetrics(TTextNode& aText, TMinWidthMetrics& m) {
  aText.GetMinWidth(m.FirstWidth, m.MaxWidth, m.LastWidth, m.FirstBreakChar, m.LastBreakChar, m.HasBreakChar,
                    m.MaxIsLast, m.MaxIsFirst);
}

// A box measured as one piece: blocks, inline-blocks, line breaks and boxes out
// of the flow.
bool IsAtomic(const TElement& aElement) {
  const TStyle& style = *aElement.Style;
  return style.FCo_IsBlockNode || style.FCo_IsInLineBlock || IsBreakElement(aElement) ||
         IsAbsolutelyPositioned(style);
}

// One walk over a container's children. The block form (CalculateBlockMinWidth)
// answers the widest run; the inline form (GetInlineMinWidth) also gathers the
// container's own metrics, as content that its own container joins to its
// neighbours.
class TRunWalk {
 public:
  TRunWalk(TElement& aContainer, bool aInline) : FContainer(aContainer), FInline(aInline) {}

  // The inline form's start: the container's left edges open its first run and
  // what came before it may glue its first piece.
  void StartInline(bool aPrevEndsNBSP, bool aPrevEndsBox) {
    FCarry = BoxEdges(*FContainer.Style, false).Left;
    FPrevEndsNBSP = aPrevEndsNBSP;
    FPrevEndsBox = aPrevEndsBox;
    FOwn.MaxIsFirst = true;
  }

  float Run() {
    for (TNode* node = FContainer.firstChild(); node != nullptr; node = node->nextSibling()) {
      auto* const child = NodeAs<TNodeExt>(node);
      if (child == nullptr || !child->IsHandledNode() || child->Style->FSp_Ignore) continue;
      if (FInline) {
        const quint8 position = child->Style->Computed.position;
        if (position != kPositionStatic && position != kPositionRelative && position != 0) continue;
      }
      Step(*child);
    }
    return FOut;
  }

  // The inline form's result, closed by the container's right edges.
  TMinWidthMetrics Finish() {
    const float right = BoxEdges(*FContainer.Style, false).Right;
    FOwn.LastWidth = FCarry + right;
    if (FOwn.MaxIsLast) {
      FOwn.MaxWidth += right;
      if (FOwn.MaxIsFirst) FOwn.FirstWidth += right;
    }
    return FOwn;
  }

 private:
  void Step(TNodeExt& aChild);
  // The run value of flowing content (text, a reference, an inline element).
  float JoinFlowing(bool aNowrap, bool& aKeepsRun, bool& aJoined) const;
  float JoinAtomic(TElement& aElement, bool aNowrap, bool& aKeepsRun);
  void TrackOwn(float b, bool aKeepsRun);

  TElement& FContainer;
  const bool FInline;
  float FOut = 0.0f;
  float FCarry = 0.0f;
  float FPrevB = 0.0f;
  bool FPrevLastBreak = false;
  bool FPrevEndsNBSP = false;
  bool FPrevEndsBox = false;
  // The metrics of the child at hand; fields a kind does not set keep the
  // previous child's values.
  TMinWidthMetrics m;
  // The inline form's own metrics.
  TMinWidthMetrics FOwn;
  bool FFirstChild = true;
  bool FRunOpen = true;
  bool FFirstDone = false;
};

float TRunWalk::JoinFlowing(bool aNowrap, bool& aKeepsRun, bool& aJoined) const {
  if (aNowrap || (!m.HasBreakChar && !m.StartsWithNBSP)) {
    aKeepsRun = true;
    return FCarry + m.MaxWidth;
  }
  float b = m.MaxWidth;
  aKeepsRun = false;
  const bool gluedToBox = m.StartsWithNBSP && FPrevEndsBox;
  const bool firstJoins =
      (!m.FirstBreakChar && !FPrevLastBreak) || (m.StartsWithInlineBox && FPrevEndsNBSP) || gluedToBox;
  if (!firstJoins) return b;
  const float base = gluedToBox ? FPrevB : FCarry;
  if (m.MaxIsFirst) {
    aKeepsRun = true;
    b = base + m.MaxWidth;
  } else if (LayoutExceeds(base + m.FirstWidth, m.MaxWidth)) {
    b = base + m.FirstWidth;
    aJoined = true;
  }
  return b;
}

float TRunWalk::JoinAtomic(TElement& aElement, bool aNowrap, bool& aKeepsRun) {
  const bool lineBreak = IsBreakElement(aElement);
  const bool block = aElement.Style->FCo_IsBlockNode;
  m.MaxWidth = lineBreak ? 0.0f : aElement.GetBoxMinWidth();
  m.EndsWithInlineBox = false;
  aKeepsRun = false;
  // Out of the flow: its own estimate is kept, the run goes on past it.
  if (IsAbsolutelyPositioned(*aElement.Style)) {
    aKeepsRun = true;
    return FCarry;
  }
  float b = m.MaxWidth;
  if (!block && !lineBreak && !FPrevLastBreak) {
    m.StartsWithInlineBox = true;
    m.EndsWithInlineBox = true;
    if (aNowrap || FPrevEndsNBSP) {
      aKeepsRun = true;
      b = FCarry + m.MaxWidth;
    }
  }
  m.LastBreakChar = block || lineBreak || (aElement.Style->FCo_IsInLineBlock && !aNowrap);
  m.FirstBreakChar = m.LastBreakChar;
  m.FirstWidth = m.MaxWidth;
  m.LastWidth = m.MaxWidth;
  m.StartsWithNBSP = false;
  m.EndsWithNBSP = false;
  return b;
}

void TRunWalk::Step(TNodeExt& aChild) {
  auto* const element = NodeAs<TElement>(&aChild);
  bool nowrap = IsNowrap(aChild);
  if (!FInline && element != nullptr && element->Style->FCo_IsInLineBlock) {
    const auto* const parent = NodeAs<const TNodeExt>(aChild.parentNode());
    nowrap = parent != nullptr && IsNowrap(*parent);
  }
  bool keepsRun = false;
  bool joined = false;
  bool ends = false;
  float b = 0.0f;
  if (auto* const text = NodeAs<TTextNode>(&aChild)) {
    TextMetrics(*text, m);
    m.StartsWithNBSP = m.EndsWithNBSP = m.StartsWithInlineBox = m.EndsWithInlineBox = false;
    b = JoinFlowing(nowrap, keepsRun, joined);
  } else if (auto* const reference = NodeAs<TEntityReference>(&aChild)) {
    if (auto* const inner = NodeAs<TTextNode>(reference->firstChild())) {
      TextMetrics(*inner, m);
    } else {
      m = TMinWidthMetrics{};
    }
    m.StartsWithNBSP = m.EndsWithNBSP = reference->IsNBSP();
    m.StartsWithInlineBox = m.EndsWithInlineBox = false;
    b = JoinFlowing(nowrap, keepsRun, joined);
  } else if (element != nullptr && IsAtomic(*element)) {
    b = JoinAtomic(*element, nowrap, keepsRun);
    ends = element->Style->FCo_IsBlockNode || IsBreakElement(*element);
  } else if (element != nullptr) {
    element->Enclosure = element->ParentBlockEncl();
    m.EndsWithNBSP = FPrevEndsNBSP;
    m.EndsWithInlineBox = FPrevEndsBox;
    if (element->firstChild() != nullptr) {
      m = element->GetInlineMinWidth(FPrevEndsNBSP, FPrevEndsBox);
    } else {
      m.FirstWidth = m.MaxWidth = m.LastWidth = 0.0f;
      m.FirstBreakChar = m.LastBreakChar = m.StartsWithNBSP = m.StartsWithInlineBox = false;
    }
    b = JoinFlowing(nowrap, keepsRun, joined);
  } else {
    return;
  }
  FPrevB = b;
  FPrevEndsNBSP = m.EndsWithNBSP;
  FPrevEndsBox = m.EndsWithInlineBox;
  FPrevLastBreak = m.LastBreakChar;
  if (LayoutExceeds(b, FOut)) FOut = b;
  if (FInline) TrackOwn(b, keepsRun);
  // The run still open after the child.
  if (ends || (m.LastBreakChar && !nowrap)) {
    FCarry = 0.0f;
  } else {
    FCarry = b;
    if (!nowrap && (joined || !m.MaxIsLast)) FCarry = m.LastWidth;
  }
}

void TRunWalk::TrackOwn(float b, bool aKeepsRun) {
  if (FFirstChild) {
    FOwn.FirstBreakChar = m.FirstBreakChar;
    FOwn.StartsWithNBSP = m.StartsWithNBSP;
    FOwn.StartsWithInlineBox = m.StartsWithInlineBox;
    FFirstChild = false;
  }
  if (!aKeepsRun) FRunOpen = false;
  if (LayoutExceeds(b, FOwn.MaxWidth)) {
    FOwn.MaxWidth = b;
    if (m.MaxIsLast) FOwn.MaxIsLast = true;
    if (FFirstDone || FOwn.MaxIsLast) FOwn.MaxIsFirst = false;
  }
  if (!FFirstDone) {
    FOwn.FirstWidth = !m.HasBreakChar || m.MaxIsFirst ? b : m.FirstWidth;
    if (!FRunOpen) FFirstDone = true;
  }
  if (m.HasBreakChar) FOwn.HasBreakChar = true;
  FOwn.LastBreakChar = m.LastBreakChar;
  FOwn.LastWidth = m.LastWidth;
  FOwn.EndsWithNBSP = m.EndsWithNBSP;
  FOwn.EndsWithInlineBox = m.EndsWithInlineBox;
}

}  // namespace

float TElement::CalculateBlockMinWidth() {
  TRunWalk walk(*this, false);
  return walk.Run();
}

TMinWidthMetrics TElement::GetInlineMinWidth(bool aPrevEndsNBSP, bool aPrevEndsBox) {
  TRunWalk walk(*this, true);
  walk.StartInline(aPrevEndsNBSP, aPrevEndsBox);
  (void)walk.Run();
  return walk.Finish();
}

float TElement::GetBoxMinWidth() {
  TStyle& style = *Style;
  if (style.FCo_IsTable) return GetTableEstimatedMinWidth();
  Enclosure = ParentBlockEncl();
  CalculateChildrenEncl();
  const TUsedStyleRecord& u = style.Used;
  const bool percentWidth = IsPercentValue(style.Computed.width);
  const bool extended = IsExtendedWidth();
  const TBoxEdges inner = BorderPaddingEdges(style);
  float content = 0.0f;
  if (firstChild() == nullptr) {
    if (IsAutoLike(u.width)) {
      content = static_cast<float>(GetImageWidth());
    } else if (!percentWidth) {
      content = u.width.Value;
    }
  } else if (HandledChildren() && TagNumber() != kTagMARQUEE) {
    content = CalculateBlockMinWidth();
    if (extended) content += inner.Horizontal();
  }
  if (style.Has(TStyle::IsTableElement)) {
    if (!percentWidth && !IsAutoLike(u.width) && LayoutExceeds(u.width.Value, content)) content = u.width.Value;
  } else if (style.FCo_IsBlockNode || style.FCo_IsInLineBlock || IsAbsolutelyPositioned(style)) {
    if (!IsAutoLike(u.width) && !percentWidth) content = u.width.Value;
    if (u.max_width.ValueType != kValueTypeNone && !IsPercentValue(u.max_width) &&
        LayoutExceeds(content, u.max_width.Value))
      content = u.max_width.Value;
    if (u.min_width.Value > kLayoutEpsilon && !IsPercentValue(u.min_width) && LayoutExceeds(u.min_width.Value, content))
      content = u.min_width.Value;
  }
  content = ClampTableLength(content);
  const float margins = MarginEdges(style).Horizontal();
  float result = content + margins;
  if (!extended) result += inner.Horizontal();
  // An empty box takes no room.
  if (LayoutEqual(result, margins)) result = 0.0f;
  if (style.FCo_IsCoordSystemOrigin && CoordOrigInfo) CoordOrigInfo->EstimatedMinWidth = content;
  return result;
}

void TElement::SetEstimatedMinWidthsSubtree() {
  if (!WalkGuardRendered()) return;
  if (Style->FCo_IsTable) {
    (void)GetTableEstimatedMinWidth();
  } else if (Style->FCo_IsBlockNode && firstChild() != nullptr && HandledChildren()) {
    (void)CalculateBlockMinWidth();
  } else if (firstChild() != nullptr && HandledChildren()) {
    firstChild()->SetEstimatedMinWidths();
  }
}
