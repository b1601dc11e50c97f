/*
 * Folds A to Z one UTF-16 unit at a time, for lowering and comparing text.
 */
#include "foundation/uAsciiCase.h"

#include <algorithm>

namespace {
char16_t LowerUnit(char16_t aUnit) { return aUnit >= u'A' && aUnit <= u'Z' ? static_cast<char16_t>(aUnit + 32) : aUnit; }
}  // namespace

QString AsciiLowerCase(const QString& aText) {
  // Most texts are lower case already: those are shared, not copied.
  const auto upper =
      std::find_if(aText.cbegin(), aText.cend(), [](QChar c) { return LowerUnit(c.unicode()) != c.unicode(); });
  // Returning the QString itself shares its data; only the loop below detaches a copy.
  if (upper == aText.cend()) return aText;
  QString result = aText;
  for (QChar& c : result) c = QChar(LowerUnit(c.unicode()));
  return result;
}

bool SameTextAscii(QStringView aFirst, QStringView aSecond) {
  // Folding never changes the length, so texts of different sizes cannot match.
  if (aFirst.size() != aSecond.size()) return false;
  for (qsizetype i = 0; i < aFirst.size(); ++i) {
    if (LowerUnit(aFirst[i].unicode()) != LowerUnit(aSecond[i].unicode())) return false;
  }
  return true;
}
