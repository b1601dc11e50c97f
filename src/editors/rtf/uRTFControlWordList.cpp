#include "editors/rtf/uRTFControlWordList.h"

#include "foundation/uTableSearch.h"

TRTFControlWordList::TRTFControlWordList() {
  for (int i = 0; i < kRTFControlWordCount; ++i) FItemList[i] = {i, QLatin1StringView(RTFControlWordNames[i])};
}

const TRTFControlWordList& TRTFControlWordList::Shared() {
  static const TRTFControlWordList list;
  return list;
}

qint32 TRTFControlWordList::GetTagByName(QStringView aName) const {
  // No name in the table is longer than 19 characters; a longer word from outside
  // need not be compared at all.
  if (aName.isEmpty() || aName.size() > 19) return FUnknown;
  const int found = SearchSortedNames(aName, kRTFControlWordCount, [this](int i) { return FItemList[i].name; });
  return found < 0 ? FUnknown : FItemList[found].number;
}

QLatin1StringView TRTFControlWordList::NameByTag(qint32 aTagNumber) const {
  if (aTagNumber < 0 || aTagNumber >= kRTFControlWordCount) return {};
  return FItemList[aTagNumber].name;
}

QString TRTFControlWordList::GetNameByTag(qint32 aTagNumber) const { return QString(NameByTag(aTagNumber)); }
