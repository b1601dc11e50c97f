#include "html/css/uMyHashedStringList.h"

#include <QStringList>

namespace {
bool IsCR(char16_t aUnit) { return aUnit == 13; }

bool IsHtmlSpace(char16_t aUnit) {
  return aUnit == u' ' || aUnit == u'\t' || aUnit == u'\n' || aUnit == u'\f' || aUnit == u'\r';
}
}  // namespace

void TMyHashedStringList::AddPieces(const QString& aText, bool (*aIsCut)(char16_t), bool aRunsCutOnce) {
  // Cut by hand: a single name (the common class attribute) shares aText's buffer.
  const QChar* const units = aText.constData();
  const qsizetype size = aText.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i < size; ++i) {
    if (!aIsCut(units[i].unicode())) continue;
    Add(new TMyHashedString(aText.mid(start, i - start)));
    if (aRunsCutOnce) {
      while (i + 1 < size && aIsCut(units[i + 1].unicode())) ++i;
    }
    start = i + 1;
  }
  Add(new TMyHashedString(start == 0 ? aText : aText.mid(start)));
  Sort([](const TMyHashedString* a, const TMyHashedString* b) {
    return a->Hash() < b->Hash() ? -1 : (a->Hash() > b->Hash() ? 1 : 0);
  });
}

void TMyHashedStringList::AddStrings(const QString& aText) { AddPieces(aText, IsCR, false); }

void TMyHashedStringList::AddSpaceSeparated(const QString& aText) { AddPieces(aText, IsHtmlSpace, true); }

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
