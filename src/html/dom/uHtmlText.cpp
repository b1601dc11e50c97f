/*
 * Trims and quotes text, and turns character references into characters. For a numeric reference,
 * ReadReferenceNumber reads the digits, ReferencedCodePoint maps the number to a valid character,
 * and AppendCodePoint writes it as UTF-16. The functions keep no state between calls.
 */
#include "html/dom/uHtmlText.h"

namespace {
constexpr char32_t kMaxCodePoint = 0x10FFFF;

// Gives -1 for a character that is no digit of aBase, which ends the run in ReadReferenceNumber.
int DigitValue(char16_t aChar, int aBase) {
  if (aChar >= u'0' && aChar <= u'9') return aChar - u'0';
  if (aBase != 16) return -1;
  if (aChar >= u'a' && aChar <= u'f') return aChar - u'a' + 10;
  if (aChar >= u'A' && aChar <= u'F') return aChar - u'A' + 10;
  return -1;
}

// References to 0x80-0x9F in older pages mean the characters of Windows-1252 there,
// as browsers read them; 0 keeps the five positions that code page leaves empty.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString TrimText(const QString& aText) {
  qsizetype first = 0;
  qsizetype last = aText.size();
  while (first < last && aText[first].unicode() <= 0x20) ++first;
  while (last > first && aText[last - 1].unicode() <= 0x20) --last;
  // An untouched text is returned as it is, sharing its data.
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
    // Past the limit, digits are still consumed but no longer added. The largest result is
    // 0x10FFFF * 16 + 15 = 0x10FFFFF, which fits 32 bits and which ReferencedCodePoint turns into
    // U+FFFD.
    if (value <= kMaxCodePoint) value = value * static_cast<char32_t>(aBase) + static_cast<char32_t>(digit);
    ++aPos;
  }
  return value;
}

char32_t ReferencedCodePoint(char32_t aCode) {
  if (aCode == 0 || aCode > kMaxCodePoint || (aCode >= 0xD800 && aCode <= 0xDFFF)) return kReplacementCharacter;
  // 0x80 reads entry 0 and becomes 0x20AC; 0x81 finds 0 and stays 0x81.
  if (aCode >= 0x80 && aCode <= 0x9F && kWindows1252High[aCode - 0x80] != 0) return kWindows1252High[aCode - 0x80];
  return aCode;
}

void AppendCodePoint(QString& aResult, char32_t aCode) {
  const char32_t code = ReferencedCodePoint(aCode);
  // U+1F600 becomes the pair D83D DE00.
  if (code > 0xFFFF) {
    aResult += QChar(QChar::highSurrogate(code));
    aResult += QChar(QChar::lowSurrogate(code));
  } else {
    aResult += QChar(static_cast<char16_t>(code));
  }
}
