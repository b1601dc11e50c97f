#include "html/css/uMyHashedStringList.h"

#include <QStringList>

void TMyHashedStringList::AddStrings(const QString& aText) {
  for (const QString& piece : aText.split(QChar(13))) Add(new TMyHashedString(piece));
  Sort([](const TMyHashedString* a, const TMyHashedString* b) {
    return a->Hash() < b->Hash() ? -1 : (a->Hash() > b->Hash() ? 1 : 0);
  });
}

bool TMyHashedStringList::IsSuperSetOf(const TMyHashedStringList& aOther) const {
  const int n = Count();
  const int m = aOther.Count();
  if (n == 0) return false;
  if (n == 1 && m == 1) return (*this)[0]->Hash() == aOther[0]->Hash();
  // Both lists ascend, so the search for each of aOther's hashes, from the largest
  // down, only ever moves further down this list.
  int j = n - 1;
  for (int i = m - 1; i >= 0; --i) {
    const quint64 wanted = aOther[i]->Hash();
    while (j >= 0 && (*this)[j]->Hash() != wanted) --j;
    if (j < 0) return false;
  }
  return true;
}
