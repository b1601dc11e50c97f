#pragma once
// The name searches of the fixed lookup tables. The tables are read from every thread
// without a lock, so a search keeps no state and allocates nothing.
#include <QHash>
#include <QStringView>

// The value of each name of a table that a fetch or a decoded document asks for every
// time (schemes, character sets, media types, entities): one hash look-up in place of a
// binary search's ten comparisons, the same answers (case-sensitive, the whole name).
// The keys view the table's own texts: an index is a member of its table, built once
// the texts are in place and never changed after.
class TNameValues {
 public:
  void Add(QStringView aName, qint32 aValue) {
    if (!FValues.contains(aName)) FValues.insert(aName, aValue);
  }
  qint32 Find(QStringView aName, qint32 aUnknown) const { return FValues.value(aName, aUnknown); }

 private:
  QHash<QStringView, qint32> FValues;
};

// aNameAt(i) gives the i-th of aCount names in ascending ordinal (UTF-16 code unit)
// order. Returns the position of the name equal to aName, case-sensitively and over
// its whole length, or -1.
template <typename NameAt>
int SearchSortedNames(QStringView aName, int aCount, NameAt aNameAt) {
  int low = -1;
  int high = aCount - 1;
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    const int order = aName.compare(aNameAt(middle), Qt::CaseSensitive);
    if (order == 0) return middle;
    if (order < 0) {
      high = middle;
    } else {
      low = middle;
    }
  }
  if (high >= 0 && aName.compare(aNameAt(high), Qt::CaseSensitive) == 0) return high;
  return -1;
}
