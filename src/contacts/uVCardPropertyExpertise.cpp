/*
 * Converts the LEVEL words of an expertise property to numbers and back through one table, in
 * which the word for a level sits at index level minus 1.
 */
#include "contacts/uVCardPropertyExpertise.h"

#include "foundation/uAsciiCase.h"

namespace {
constexpr QStringView kExpertiseWords[] = {u"beginner", u"average", u"expert"};
}  // namespace

qint32 TVCardPropertyExpertise::StrToLevel(const QString& aString) const {
  for (qint32 level = 1; level <= 3; ++level) {
    if (SameTextAscii(aString, kExpertiseWords[level - 1])) return level;
  }
  return 0;
}

QString TVCardPropertyExpertise::LevelToStr(qint32 aValue) const {
  return aValue >= 1 && aValue <= 3 ? kExpertiseWords[aValue - 1].toString() : QString();
}
