#include "html/dom/uHtmlAttribList.h"

#include "foundation/uTableSearch.h"

std::span<const THtmlAttribrSearchItem> THtmlAttribList::ItemList(int aIndex) {
  const int first = kHtmlAttribListStart[aIndex];
  const int count = kHtmlAttribListStart[aIndex + 1] - first;
  return std::span<const THtmlAttribrSearchItem>(kHtmlAttribItems.data() + first, count);
}

qint32 THtmlAttribList::GetTagByName(qint32 ElementTagNumber, QStringView aName) {
  const int index = ElementTagNumber >= 1 && ElementTagNumber <= 100 ? ElementTagNumber : 0;
  const std::span<const THtmlAttribrSearchItem> list = ItemList(index);
  const int found = SearchSortedNames(aName, static_cast<int>(list.size()), [&list](int i) { return list[i].name; });
  return found < 0 ? FUnknown : list[found].number;
}
