#include "html/css/uMyHashedStringList.h"

#include <QStringList>

void TMyHashedStringList::AddStrings(const QString& aText) {
  // Cut by hand: a single name (the common class attribute) shares aText's buffer.
  qsizetype start = 0;
  for (;;) {
    const qsizetype cut = aText.indexOf(QChar(13), start);
    if (cut < 0) {
      Add(new TMyHashedString(start == 0 ? aText : aText.mid(start)));
      break;
    }
    Add(new TMyHashedString(aText.mid(start, cut - start)));
    start = cut + 1;
  }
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
