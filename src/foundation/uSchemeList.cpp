#include "foundation/uSchemeList.h"

#include <algorithm>
#include <numeric>

#include "foundation/uTableSearch.h"

TSchemeList::TSchemeList() {
  for (int i = 0; i < kSchemeCount; ++i) {
    FItemList[i] = {i, QString::fromLatin1(SchemeNames[i])};
  }
  std::iota(FNameIndex.begin(), FNameIndex.end(), quint8{0});
  std::sort(FNameIndex.begin(), FNameIndex.end(),
            [this](quint8 a, quint8 b) { return FItemList[a].name < FItemList[b].name; });
}

qint32 TSchemeList::GetSchemeByName(QStringView aName) const {
  const int found = SearchSortedNames(aName, kSchemeCount, [this](int i) -> const QString& {
    return FItemList[FNameIndex[i]].name;
  });
  return found < 0 ? FUnknown : FItemList[FNameIndex[found]].number;
}

QString TSchemeList::GetNameByScheme(qint32 aScheme) const {
  if (aScheme < 0 || aScheme >= kSchemeCount) return {};
  return FItemList[aScheme].name;
}

qint32 TSchemeList::GetDefaultPort(qint32 aScheme) const {
  const auto* end = SchemeDefaultPorts + kSchemeDefaultPortCount;
  const auto* found = std::lower_bound(
      SchemeDefaultPorts, end, aScheme,
      [](const TSchemeDefaultPort& row, qint32 scheme) { return row.scheme < scheme; });
  return found != end && found->scheme == aScheme ? found->port : 0;
}
