#include "foundation/uMimeTypeList.h"

#include <algorithm>
#include <numeric>

#include "foundation/uTableSearch.h"

TMimeSearchList::TMimeSearchList(const char* const* aNames, int aCount) {
  FItemList.reserve(aCount);
  for (int i = 0; i < aCount; ++i) FItemList.push_back({i, QString::fromLatin1(aNames[i])});
  FNameIndex.resize(aCount);
  std::iota(FNameIndex.begin(), FNameIndex.end(), quint16{0});
  std::sort(FNameIndex.begin(), FNameIndex.end(),
            [this](quint16 a, quint16 b) { return FItemList[a].name < FItemList[b].name; });
}

qint32 TMimeSearchList::GetValueByName(QStringView aName) const {
  const int found = SearchSortedNames(aName, Count(), [this](int i) -> const QString& {
    return FItemList[FNameIndex[i]].name;
  });
  return found < 0 ? FUnknown : FItemList[FNameIndex[found]].number;
}

QString TMimeSearchList::GetNameByValue(qint32 aValue) const {
  if (aValue < 0 || aValue >= Count()) return {};
  return FItemList[aValue].name;
}
