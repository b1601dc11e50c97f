#include "html/dom/uHtmlText.h"

QString TrimText(const QString& aText) {
  qsizetype first = 0;
  qsizetype last = aText.size();
  while (first < last && aText[first].unicode() <= 0x20) ++first;
  while (last > first && aText[last - 1].unicode() <= 0x20) --last;
  if (first == 0 && last == aText.size()) return aText;
  return aText.mid(first, last - first);
}

QString QuotedStr(const QString& aText) {
  QString result;
  result.reserve(aText.size() + 2);
  result += QLatin1Char('\'');
  for (const QChar c : aText) {
    if (c == QLatin1Char('\'')) result += QLatin1Char('\'');
    result += c;
  }
  result += QLatin1Char('\'');
  return result;
}

QString BooleanToStr(bool aValue) { return aValue ? QStringLiteral("True") : QStringLiteral("False"); }
