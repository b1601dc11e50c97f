/*
 * Copies the compiled-in rows into memory and indexes them by name, so that a name leads to a row
 * and the row to its code page.
 */
#include "foundation/uCharSetList.h"


TCharSetList::TCharSetList() {
  for (int i = 0; i < kCharSetCount; ++i) {
    FItemList[i] = {CharSetRows[i].codepage, QString::fromLatin1(CharSetRows[i].name)};
  }
  for (int i = 0; i < kCharSetCount; ++i) FRows.Add(FItemList[i].name, i);
}

qint32 TCharSetList::GetCharSetByName(QStringView aName) const {
  return FRows.Find(aName, kNoCodePage);
}

// An unknown name needs no check here: its id 0xFFFF (65535) lies past row 1028, so the range
// check answers kNoCodePage.
qint32 TCharSetList::GetCodePageByName(QStringView aName) const {
  return GetCodePageByCharSet(GetCharSetByName(aName));
}

QString TCharSetList::GetNameByCharSet(qint32 aCharSet) const {
  if (aCharSet < 0 || aCharSet >= kCharSetCount) return {};
  return FItemList[aCharSet].name;
}

qint32 TCharSetList::GetCodePageByCharSet(qint32 aCharSet) const {
  if (aCharSet < 0 || aCharSet >= kCharSetCount) return kNoCodePage;
  return FItemList[aCharSet].codepage;
}
