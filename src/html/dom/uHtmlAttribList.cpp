/*
 * Finds attribute numbers by tag and name, through hash indexes built from the constant lists on
 * the first look-up and only read afterwards.
 */
#include "html/dom/uHtmlAttribList.h"

#include <array>

#include "foundation/uTableSearch.h"

std::span<const THtmlAttribrSearchItem> THtmlAttribList::ItemList(int aIndex) {
  // aIndex is not checked and must be 0 to 100; list 100 ends at start entry 101, the extra one in
  // the table.
  const int first = kHtmlAttribListStart[aIndex];
  const int count = kHtmlAttribListStart[aIndex + 1] - first;
  return std::span<const THtmlAttribrSearchItem>(kHtmlAttribItems.data() + first, count);
}

qint32 THtmlAttribList::GetTagByName(qint32 ElementTagNumber, QStringView aName) {
  // Every attribute of every start tag asks: one hash look-up in its tag's list, the
  // indexes built once.
  static const std::array<TNameValues, kHtmlAttribListCount> kIndexes = [] {
    std::array<TNameValues, kHtmlAttribListCount> indexes;
    for (int list = 0; list < kHtmlAttribListCount; ++list) {
      for (const THtmlAttribrSearchItem& item : ItemList(list)) indexes[list].Add(item.name, item.number);
    }
    return indexes;
  }();
  // Tag 42 reads list 42, while 0, -1 and 101 all read list 0.
  const int index = ElementTagNumber >= 1 && ElementTagNumber <= 100 ? ElementTagNumber : 0;
  return kIndexes[index].Find(aName, FUnknown);
}
