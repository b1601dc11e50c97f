/*
 * Looks colours up both ways in one fixed table: by name through a search that relies on its sort
 * order, by value through a scan from the first row.
 */
#include "html/css/uColorList.h"

#include "foundation/uTableSearch.h"
#include "html/dom/uHtmlText.h"

TColor TColorList::GetTagByName(QStringView aName) {
  const int found = SearchSortedNames(aName, kColorItemCount, [](int i) { return kColorItems[i].name; });
  return found < 0 ? FUnknown : kColorItems[found].number;
}

QString TColorList::GetTagByNumberSecuentially(TColor aNumber) {
  for (const TColorSearchItem& item : kColorItems) {
    if (item.number == aNumber) return StaticText(item.name);
  }
  return {};
}
