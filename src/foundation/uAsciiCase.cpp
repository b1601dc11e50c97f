#include "foundation/uAsciiCase.h"

namespace {
char16_t LowerUnit(char16_t aUnit) { return aUnit >= u'A' && aUnit <= u'Z' ? static_cast<char16_t>(aUnit + 32) : aUnit; }
}  // namespace

QString AsciiLowerCase(const QString& aText) {
  QString result = aText;
  for (QChar& c : result) c = QChar(LowerUnit(c.unicode()));
  return result;
}

bool SameTextAscii(QStringView aFirst, QStringView aSecond) {
  if (aFirst.size() != aSecond.size()) return false;
  for (qsizetype i = 0; i < aFirst.size(); ++i) {
    if (LowerUnit(aFirst[i].unicode()) != LowerUnit(aSecond[i].unicode())) return false;
  }
  return true;
}
