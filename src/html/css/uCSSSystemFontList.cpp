/*
 * Translates system-font keywords into numbers and numbers into font descriptions, which are
 * converted once at construction. The number from GetTagByName is what GetSystemFontInfo takes,
 * and an unknown name yields a number that the latter refuses. Keyword table, source array and
 * converted list share one order, with number n at index n - 1, so they must change together.
 */
#include "html/css/uCSSSystemFontList.h"

#include <cstdlib>

#include "foundation/uTableSearch.h"

namespace {
// The names must stay in ascending order for the sorted search in GetTagByName.
constexpr std::array<TCSSSystemFontSearchItem, kSystemFontCount> kItemList{{
    {1, u"caption"},
    {2, u"icon"},
    {3, u"menu"},
    {4, u"message-box"},
    {5, u"small-caption"},
    {6, u"status-bar"},
}};
// A desktop font name holds at most this many characters, its end included.
constexpr qsizetype kFaceNameSize = 32;
constexpr qint32 kDefaultHeight = -12;
constexpr qint32 kNormalWeight = 400;

qint32 WeightCode(qint32 aWeight) {
  // 100 to 900 in steps of 100 map to the codes 5 to 13; anything else is normal.
  if (aWeight >= 100 && aWeight <= 900 && aWeight % 100 == 0) return 4 + aWeight / 100;
  return 1;
}

TSystemFontItem ItemFrom(const TSystemFontSource& aSource) {
  TSystemFontItem item;
  QString name = aSource.FaceName.left(kFaceNameSize);
  const qsizetype end = name.indexOf(QChar(0));
  if (end >= 0) name.truncate(end);
  item.FontName = name;
  // Widening to 64 bits first matters because the lowest qint32 has no positive counterpart in 32
  // bits; a height of -12 becomes 12.
  item.FontHeight = static_cast<float>(std::llabs(static_cast<long long>(aSource.Height)));
  item.FontWeight = WeightCode(aSource.Weight);
  item.FontStyle = aSource.Italic ? 2 : 1;
  return item;
}
}  // namespace

const TSystemFontSources& DefaultSystemFontSources() {
  // A function-local static is initialised once, even when several threads arrive together, and
  // the returned reference stays valid afterwards.
  static const TSystemFontSources kDefault = [] {
    TSystemFontSources sources;
    for (TSystemFontSource& source : sources)
      source = {QStringLiteral("DejaVu Sans"), kDefaultHeight, kNormalWeight, false};
    return sources;
  }();
  return kDefault;
}

TCSSSystemFontList::TCSSSystemFontList(const TSystemFontSources& aSources) { ReadSystemFonts(aSources); }

void TCSSSystemFontList::ReadSystemFonts(const TSystemFontSources& aSources) {
  for (size_t i = 0; i < SystemFontList.size(); ++i) SystemFontList[i] = ItemFrom(aSources[i]);
}

qint32 TCSSSystemFontList::GetTagByName(QStringView aName) {
  const int found = SearchSortedNames(aName, kSystemFontCount, [](int i) { return kItemList[i].name; });
  return found < 0 ? FUnknown : kItemList[found].number;
}

bool TCSSSystemFontList::GetSystemFontInfo(qint32 SelectedFont, QString& FontName, float& FontHeight,
                                           qint32& FontWeight, qint32& FontStyle) const {
  // The range is checked before the cast, since number 0 would otherwise turn into a huge unsigned
  // index.
  if (SelectedFont < 1 || SelectedFont > kSystemFontCount) return false;
  const TSystemFontItem& item = SystemFontList[static_cast<size_t>(SelectedFont - 1)];
  FontName = item.FontName;
  FontHeight = item.FontHeight;
  FontWeight = item.FontWeight;
  FontStyle = item.FontStyle;
  return true;
}
