// The searches that walk elements: fragment anchors, page breaks while printing,
// and the element's share of the inspector's statistics.
#include "html/css/uStyleKeywords.h"
#include "html/dom/uHtmlTagList.h"
#include "html/dom/uStatisticsRecord.h"
#include "html/layout/uElement.h"
#include "html/layout/uFinalRects.h"

namespace {
bool ForcesBreak(quint8 aValue) {
  return aValue == kPageBreakAlways || aValue == kPageBreakLeft || aValue == kPageBreakRight;
}

// The margin-box top and the border-box bottom, device pixels.
int MarginTop(const TElement& aElement) { return aElement.GetFinalBorderRect().Top; }
int BorderBottom(const TElement& aElement) { return ClampToInt(qint64{aElement.GetFinalBorderRect().Bottom} + 1); }
}  // namespace

TNode* TElement::SearchAnchorNodeSubtree(const QString& aAnchor) {
  if (Style->FSp_Ignore) return nullptr;
  if (GetAttrib_ID() == aAnchor) return this;
  if (!HandledChildren() || firstChild() == nullptr) return nullptr;
  return firstChild()->SearchAnchorNode(aAnchor);
}

bool TElement::SearchPageBreakSubtree(TSearchPageBreakParams& TempParams) {
  if (Style->FSp_Ignore) return false;
  if (Style->FCo_IsInLineBlock) {
    const int top = MarginTop(*this);
    if (top < TempParams.PageBottom && BorderBottom(*this) >= TempParams.PageBottom && top < TempParams.PageBreak) {
      TempParams.PageBreak = top;
      return true;
    }
  }
  return HandledChildren() && firstChild() != nullptr && firstChild()->SearchPageBreak(TempParams);
}

bool TElement::SearchFixedPageBreakSubtree(TSearchPageBreakParams& TempParams) {
  if (Style->FSp_Ignore) return false;
  bool found = false;
  if (Style->FCo_IsBlockNode) {
    const auto tryBreak = [&TempParams, &found](int aAt) {
      if (TempParams.PageTop < aAt && aAt <= TempParams.PageBottom && aAt < TempParams.PageBreak) {
        TempParams.PageBreak = aAt;
        found = true;
      }
    };
    if (ForcesBreak(Style->Computed.page_break_before)) tryBreak(MarginTop(*this));
    if (ForcesBreak(Style->Computed.page_break_after)) tryBreak(BorderBottom(*this));
  }
  if (HandledChildren() && firstChild() != nullptr && firstChild()->SearchFixedPageBreak(TempParams)) found = true;
  return found;
}

void TElement::FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) {
  TNodeExt::FillStatisticsSingleNode(TempStatistics);
  ++TempStatistics.NumberOf_ElementNode;
  switch (FTagNumber) {
#define QUILL_TAG_COUNTER(Number, Word, Name) \
  case Number: ++TempStatistics.NumberOf_##Word##_TAG; break;
    QUILL_HTML_TAGS(QUILL_TAG_COUNTER)
#undef QUILL_TAG_COUNTER
    case kTagUnknown: ++TempStatistics.NumberOf_UNKNOWN_TAG; break;
    case kTagAuto: ++TempStatistics.NumberOf_AUTO_TAG; break;
    default: break;
  }
  if (!HasStatus(RECALCULATE)) ++TempStatistics.NumberOf_NotRecalculated;
}
