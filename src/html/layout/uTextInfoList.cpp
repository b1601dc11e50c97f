/*
 * Reduces a style to a font key, finds its record by binary search, and yields the insertion place
 * when there is none. InsertTextInfo trusts that index, so the list must not change between the
 * two calls. Sorting uses the reference size, so rescaling never disturbs the order.
 */
#include "html/layout/uTextInfoList.h"

#include <algorithm>

#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyle.h"

namespace {
// Negative when the key sorts before the item, 0 when equal.
int Compare(const TTextInfoRecord& aKey, const TTextInfo& aItem) {
  if (aKey.FontNameIdx != aItem.FontNameIdx) return aKey.FontNameIdx < aItem.FontNameIdx ? -1 : 1;
  if (aKey.FontSize != aItem.FontSize_refr) return aKey.FontSize < aItem.FontSize_refr ? -1 : 1;
  // The item's weight counts only as zero or nonzero; regular sorts before bold.
  if (aKey.FontWeight != (aItem.FontWeight != 0)) return aKey.FontWeight ? 1 : -1;
  if (aKey.FontStyle != (aItem.FontStyle != 0)) return aKey.FontStyle ? 1 : -1;
  return 0;
}
}  // namespace

qint32 TTextInfoList::Search(const TTextInfoRecord& aTextInfo, qint32& InsertIdx) const {
  qint32 low = -1;
  qint32 high = Count() - 1;
  // Items up to low sort before the key, and those from a lowered high on sort after it. The last
  // item starts as high uncompared, hence the check after the loop: with three items and a key
  // beyond them, low ends at 1, high stays 2 and InsertIdx becomes 3.
  while (high - low > 1) {
    const qint32 mid = (low + high) / 2;
    const int order = Compare(aTextInfo, *(*this)[mid]);
    if (order == 0) return mid;
    if (order < 0) {
      high = mid;
    } else {
      low = mid;
    }
  }
  if (Count() == 0) {
    InsertIdx = 0;
    return -1;
  }
  const int order = Compare(aTextInfo, *(*this)[high]);
  if (order == 0) return high;
  InsertIdx = order > 0 ? high + 1 : high;
  return -1;
}

void TTextInfoList::InsertTextInfo(qint32 InsertIdx, TTextInfo* Item) {
  if (InsertIdx >= Count()) {
    Add(Item);
  } else {
    Insert(InsertIdx, Item);
  }
}

void TTextInfoList::UpdateFontSizeModf(float aRatio) {
  for (int i = 0; i < Count(); ++i) {
    TTextInfo& item = *(*this)[i];
    item.FontSize_modf = RoundToInteger(static_cast<float>(item.FontSize_refr) * aRatio);
  }
}

TTextInfoRecord TextInfoRecordOf(const TStyle& aStyle) {
  TTextInfoRecord key;
  key.FontNameIdx = aStyle.Computed.font_family - 1;
  key.FontSize = std::max(1, RoundToInteger(aStyle.Computed.font_size.Value));
  const quint8 weight = aStyle.Computed.font_weight;
  key.FontWeight = weight == kFontWeightBold || weight == kFontWeightBolder || (weight >= kFontWeight100 + 5 && weight <= kFontWeight900);
  const quint8 slant = aStyle.Computed.font_style;
  key.FontStyle = slant == kFontStyleItalic || slant == kFontStyleOblique;
  return key;
}
