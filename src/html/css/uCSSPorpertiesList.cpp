#include "html/css/uCSSPorpertiesList.h"

#include "foundation/uTableSearch.h"
#include "html/dom/uHtmlText.h"

namespace {
#define QUILL_CSS_PROPERTY_ITEM(Number, Ident, Name, Kind) TCSSPorpertySearchItem{Number, u"" Name},
constexpr std::array<TCSSPorpertySearchItem, kCSSPropertyCount> kItemList{
    {QUILL_CSS_PROPERTIES(QUILL_CSS_PROPERTY_ITEM)}};
#undef QUILL_CSS_PROPERTY_ITEM

#define QUILL_CSS_PROPERTY_KIND(Number, Ident, Name, Kind) TCSSPropertyKind::Kind,
constexpr std::array<TCSSPropertyKind, kCSSPropertyCount> kKinds{{QUILL_CSS_PROPERTIES(QUILL_CSS_PROPERTY_KIND)}};
#undef QUILL_CSS_PROPERTY_KIND
}  // namespace

const std::array<TCSSPorpertySearchItem, kCSSPropertyCount>& TCSSPorpertiesList::ItemList() { return kItemList; }

qint32 TCSSPorpertiesList::GetPropertyByName(QStringView aName) {
  const int found = SearchSortedNames(aName, kCSSPropertyCount, [](int i) { return kItemList[i].name; });
  return found < 0 ? FUnknown : kItemList[found].number;
}

QString TCSSPorpertiesList::PropertyName(int aPropertyNumber) {
  if (aPropertyNumber < 0 || aPropertyNumber >= kCSSPropertyCount) return {};
  return StaticText(kItemList[static_cast<size_t>(aPropertyNumber)].name);
}

TCSSPropertyKind TCSSPorpertiesList::PropertyKind(int aPropertyNumber) {
  if (aPropertyNumber < 0 || aPropertyNumber >= kCSSPropertyCount) return TCSSPropertyKind::Ignored;
  return kKinds[static_cast<size_t>(aPropertyNumber)];
}
