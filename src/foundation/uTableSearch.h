#pragma once
// The one name search of the fixed lookup tables (schemes, character sets, entities,
// media types). The tables are read from every thread without a lock, so the search
// keeps no state and allocates nothing.
#include <QStringView>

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
