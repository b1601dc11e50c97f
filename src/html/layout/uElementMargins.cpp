// Margin collapsing: the positive maximum and the negative minimum of the vertical
// margins that meet at an element's top and bottom edges. A first (last) child whose
// margin adjoins its parent's lends it its own, and an empty block lets the margins
// before and after it meet through it.
#include <QHash>
#include <QPair>
#include <algorithm>

#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "html/layout/uElement.h"

namespace {

// Takes part in collapsing: a handled, rendered node in normal flow.
bool IsCandidate(const TNode& aNode) {
  if (!aNode.IsHandledNode()) return false;
  const auto* const node = NodeAs<const TNodeExt>(&aNode);
  if (node == nullptr || node->Style->FSp_Ignore) return false;
  const TComputedStyleRecord& c = node->Style->Computed;
  if (c.position == kPositionAbsolute || c.position == kPositionFixed) return false;
  return c.css_float != kFloatLeft && c.css_float != kFloatRight;
}

bool CollapsesThrough(const TNodeExt& aNode) { return aNode.Style->Has(TStyle::COLLAPSETHROUGH); }

// Moved down by clearance of its own: its top margin no longer adjoins.
bool ClearedWithoutOffset(const TNodeExt& aNode) {
  return aNode.HasStatus(TNodeExt::CLEARED) && !aNode.HasStatus(TNodeExt::CLEAREDOFFSET);
}

// One side of the collapse: which end of the child list the scan starts at, what a
// child contributes and which value wins.
struct TCollapseSide {
  bool FromFirst;
  float (*Through)(const TElement&);
  float (*Own)(const TElement&);
  bool (*Better)(float aValue, float aCurrent);
};

bool BetterPositive(float aValue, float aCurrent) { return LayoutExceeds(aValue, aCurrent); }
bool BetterNegative(float aValue, float aCurrent) { return LayoutExceeds(aCurrent, aValue); }

// Scans the children from one end while the scan is open; an inline box that holds
// blocks is scanned in turn (from 0), sharing the open state. Each value replaces
// the running one, starting at aStart, only when it wins by more than the tolerance.
float ScanChildren(const TNode& aParent, const TCollapseSide& aSide, bool& aOpen, float aStart) {
  float best = aStart;
  for (const TNode* child = aSide.FromFirst ? aParent.firstChild() : aParent.lastChild(); child != nullptr && aOpen;
       child = aSide.FromFirst ? child->nextSibling() : child->previousSibling()) {
    if (!IsCandidate(*child)) continue;
    const auto* const element = NodeAs<const TElement>(child);
    if (element == nullptr || ClearedWithoutOffset(*element)) {
      aOpen = false;
      break;
    }
    float value = 0.0f;
    if (CollapsesThrough(*element)) {
      value = aSide.Through(*element);
      if (element->HasStatus(TNodeExt::ISFIRSTBLOCKNODE)) aOpen = false;
    } else if (element->Style->FCo_IsInLineModifier) {
      value = ScanChildren(*element, aSide, aOpen, 0.0f);
    } else {
      value = aSide.Own(*element);
      aOpen = false;
    }
    if (aSide.Better(value, best)) best = value;
  }
  return best;
}

bool ReportsNoMargins(const TStyle& aStyle) {
  return aStyle.FCo_IsInLineBlock || aStyle.Has(TStyle::IsInlineNode) || aStyle.Has(TStyle::VOIDINLINE);
}

// A margin of magnitude at most the tolerance counts as positive.
float PositivePart(const TStyle& aStyle, float aMargin) {
  return aStyle.FCo_IsBlockNode && (aMargin > 0.0f || IsLayoutZero(aMargin)) ? aMargin : 0.0f;
}
float NegativePart(const TStyle& aStyle, float aMargin) {
  return aStyle.FCo_IsBlockNode && aMargin < 0.0f && !IsLayoutZero(aMargin) ? aMargin : 0.0f;
}

bool ScansTop(const TElement& aElement) {
  return aElement.Style->Has(TStyle::TopCollapses) && !aElement.HasStatus(TNodeExt::HASCLEAREDCHILDREN);
}
bool ScansBottom(const TElement& aElement) {
  return aElement.Style->Has(TStyle::BottomCollapses) && aElement.Style->Used.height.ValueType == kValueTypeAuto;
}

float Collapse(const TElement& aElement, float aOwn, bool aScans, const TCollapseSide& aSide) {
  if (ReportsNoMargins(*aElement.Style)) return 0.0f;
  if (!aScans) return aOwn;
  bool open = true;
  return ScanChildren(aElement, aSide, open, aOwn);
}

const TCollapseSide kPosTop{true, [](const TElement& e) { return std::max(e.MaxPosTop(), e.MaxPosBottom()); },
                            [](const TElement& e) { return e.MaxPosTop(); }, BetterPositive};
const TCollapseSide kNegTop{true, [](const TElement& e) { return std::min(e.MinNegTop(), e.MinNegBottom()); },
                            [](const TElement& e) { return e.MinNegTop(); }, BetterNegative};
const TCollapseSide kPosBottom{false, [](const TElement& e) { return std::max(e.MaxPosBottom(), e.MaxPosTop()); },
                               [](const TElement& e) { return e.MaxPosBottom(); }, BetterPositive};
const TCollapseSide kNegBottom{false, [](const TElement& e) { return std::min(e.MinNegBottom(), e.MinNegTop()); },
                               [](const TElement& e) { return e.MinNegBottom(); }, BetterNegative};

// Every collapse-through child's margins folded into pos and neg; the visit goes on
// past the first block.
void FoldCollapseThroughChildren(const TNode& aParent, float& aPos, float& aNeg) {
  for (const TNode* child = aParent.firstChild(); child != nullptr; child = child->nextSibling()) {
    if (!IsCandidate(*child)) continue;
    const auto* const element = NodeAs<const TElement>(child);
    if (element == nullptr || ClearedWithoutOffset(*element)) continue;
    if (CollapsesThrough(*element)) {
      const float pos = std::max(element->MaxPosTop(), element->MaxPosBottom());
      const float neg = std::min(element->MinNegTop(), element->MinNegBottom());
      if (BetterPositive(pos, aPos)) aPos = pos;
      if (BetterNegative(neg, aNeg)) aNeg = neg;
    } else if (element->Style->FCo_IsInLineModifier) {
      FoldCollapseThroughChildren(*element, aPos, aNeg);
    }
  }
}

// A collapse-through block asks each child for both of its ends, so nested empty
// blocks would be visited once per path: twice as often per level. Within one
// outermost question each element's answer for a side is worked out once; the
// margins cannot change while it is asked, so the answers are the same.
class TMarginMemo {
 public:
  template <class F>
  static float Get(const TElement& aElement, int aSide, const F& aCompute) {
    ++FDepth;
    const TDepthGuard guard;
    const QPair<const TElement*, int> key(&aElement, aSide);
    if (const auto known = FValues.constFind(key); known != FValues.constEnd()) return known.value();
    const float value = aCompute();
    FValues.insert(key, value);
    return value;
  }

 private:
  struct TDepthGuard {
    ~TDepthGuard() {
      if (--FDepth == 0) FValues.clear();
    }
  };
  static thread_local int FDepth;
  static thread_local QHash<QPair<const TElement*, int>, float> FValues;
};
thread_local int TMarginMemo::FDepth = 0;
thread_local QHash<QPair<const TElement*, int>, float> TMarginMemo::FValues;

}  // namespace

float TElement::MaxPosTop() const {
  return TMarginMemo::Get(*this, 0, [this] {
    return Collapse(*this, PositivePart(*Style, Style->Used.margin_top.Value), ScansTop(*this), kPosTop);
  });
}

float TElement::MinNegTop() const {
  return TMarginMemo::Get(*this, 1, [this] {
    return Collapse(*this, NegativePart(*Style, Style->Used.margin_top.Value), ScansTop(*this), kNegTop);
  });
}

float TElement::MaxPosBottom() const {
  return TMarginMemo::Get(*this, 2, [this] {
    return Collapse(*this, PositivePart(*Style, Style->Used.margin_bottom.Value), ScansBottom(*this), kPosBottom);
  });
}

float TElement::MinNegBottom() const {
  return TMarginMemo::Get(*this, 3, [this] {
    return Collapse(*this, NegativePart(*Style, Style->Used.margin_bottom.Value), ScansBottom(*this), kNegBottom);
  });
}

const TElement* TElement::FirstCollpasedThroughParent() const {
  const auto* node = NodeAs<const TElement>(parentNode());
  if (node == nullptr) return this;
  const TElement* outermost = nullptr;
  while (node != nullptr && CollapsesThrough(*node)) {
    outermost = node;
    node = NodeAs<const TElement>(node->FParentBlockNode);
  }
  return outermost != nullptr ? outermost : this;
}

float TElement::CollapsedHeight() const {
  const TElement* const p = FirstCollpasedThroughParent();
  return std::max(p->MaxPosTop(), p->MaxPosBottom()) + std::min(p->MinNegTop(), p->MinNegBottom());
}

void TElement::CollapsedHeightTopParts(float& aPos, float& aNeg) const {
  const float margin = Style->Used.margin_top.Value;
  const bool positive = margin > 0.0f || IsLayoutZero(margin);
  aPos = positive ? margin : 0.0f;
  aNeg = positive ? 0.0f : margin;
  if (ScansTop(*this)) FoldCollapseThroughChildren(*this, aPos, aNeg);
}

float TElement::CollapsedHeightTop() const {
  float pos = 0.0f;
  float neg = 0.0f;
  CollapsedHeightTopParts(pos, neg);
  return pos + neg;
}
