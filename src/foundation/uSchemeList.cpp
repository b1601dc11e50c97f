/*
 * Builds the id-ordered rows and a name index from the compiled-in tables in the constructor; the
 * look-ups afterwards only read them.
 */
#include "foundation/uSchemeList.h"

#include <algorithm>


TSchemeList::TSchemeList() {
  for (int i = 0; i < kSchemeCount; ++i) {
    FItemList[i] = {i, QString::fromLatin1(SchemeNames[i])};
  }
  for (const TSchemeSearchItem& Item : FItemList) FNames.Add(Item.name, Item.number);
}

qint32 TSchemeList::GetSchemeByName(QStringView aName) const {
  return FNames.Find(aName, FUnknown);
}

QString TSchemeList::GetNameByScheme(qint32 aScheme) const {
  if (aScheme < 0 || aScheme >= kSchemeCount) return {};
  return FItemList[aScheme].name;
}

qint32 TSchemeList::GetDefaultPort(qint32 aScheme) const {
  const auto* end = SchemeDefaultPorts + kSchemeDefaultPortCount;
  // Finds the first row whose id is not below aScheme, which needs the ascending table; for an id
  // without a port that is a later row or the end, hence the equality test.
  const auto* found = std::lower_bound(
      SchemeDefaultPorts, end, aScheme,
      [](const TSchemeDefaultPort& row, qint32 scheme) { return row.scheme < scheme; });
  return found != end && found->scheme == aScheme ? found->port : 0;
}
