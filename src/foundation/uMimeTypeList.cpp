#include "foundation/uMimeTypeList.h"



TMimeSearchList::TMimeSearchList(const char* const* aNames, int aCount) {
  FItemList.reserve(aCount);
  for (int i = 0; i < aCount; ++i) FItemList.push_back({i, QString::fromLatin1(aNames[i])});
  // After the last row: the index views the rows' texts.
  for (const TMimeSearchItem& Item : FItemList) FNames.Add(Item.name, Item.number);
}

qint32 TMimeSearchList::GetValueByName(QStringView aName) const {
  return FNames.Find(aName, FUnknown);
}

QString TMimeSearchList::GetNameByValue(qint32 aValue) const {
  if (aValue < 0 || aValue >= Count()) return {};
  return FItemList[aValue].name;
}
