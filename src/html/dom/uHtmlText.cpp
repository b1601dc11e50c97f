#include "html/dom/uHtmlText.h"

namespace {
constexpr char32_t kMaxCodePoint = 0x10FFFF;

int DigitValue(char16_t aChar, int aBase) {
  if (aChar >= u'0' && aChar <= u'9') return aChar - u'0';
  if (aBase != 16) return -1;
  if (aChar >= u'a' && aChar <= u'f') return aChar - u'a' + 10;
  if (aChar >= u'A' && aChar <= u'F') return aChar - u'A' + 10;
  return -1;
}
}  // namespace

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

char32_t ReadReferenceNumber(QStringView aText, qsizetype& aPos, int aBase, bool& aHasDigits) {
  char32_t value = 0;
  aHasDigits = false;
  while (aPos < aText.size()) {
    const int digit = DigitValue(aText[aPos].unicode(), aBase);
    if (digit < 0) break;
    aHasDigits = true;
    if (value <= kMaxCodePoint) value = value * static_cast<char32_t>(aBase) + static_cast<char32_t>(digit);
    ++aPos;
  }
  return value;
}

char32_t ReferencedCodePoint(char32_t aCode) {
  if (aCode == 0 || aCode > kMaxCodePoint || (aCode >= 0xD800 && aCode <= 0xDFFF)) return kReplacementCharacter;
  return aCode;
}

void AppendCodePoint(QString& aResult, char32_t aCode) {
  const char32_t code = ReferencedCodePoint(aCode);
  if (code > 0xFFFF) {
    aResult += QChar(QChar::highSurrogate(code));
    aResult += QChar(QChar::lowSurrogate(code));
  } else {
    aResult += QChar(static_cast<char16_t>(code));
  }
}
