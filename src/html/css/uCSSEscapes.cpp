#include "html/css/uCSSEscapes.h"

#include "foundation/uTextHelpers.h"

namespace {
constexpr TCharClass kHexDigits(u"0123456789abcdefABCDEF");
constexpr int kMaxEscapeDigits = 6;
constexpr char32_t kReplacementChar = 0xFFFD;

int HexValue(char16_t aChar) {
  if (aChar <= u'9') return aChar - u'0';
  return (aChar | 0x20) - u'a' + 10;
}

// The number of hexadecimal digits (at most six) after the backslash at aIndex.
qsizetype EscapeDigits(QStringView aText, qsizetype aIndex) {
  qsizetype count = 0;
  while (count < kMaxEscapeDigits && aIndex + 1 + count < aText.size() &&
         kHexDigits.Contains(aText[aIndex + 1 + count]))
    ++count;
  return count;
}

// The length of the escape unit that begins with the backslash at aIndex.
qsizetype EscapeUnitLength(QStringView aText, qsizetype aIndex) {
  const qsizetype digits = EscapeDigits(aText, aIndex);
  if (digits == 0) return aIndex + 1 < aText.size() ? 2 : 1;
  qsizetype length = 1 + digits;
  if (aIndex + length < aText.size() && aText[aIndex + length] == u' ') ++length;
  return length;
}

// Calls aVisit(index) for every character outside escape units, in order, until it
// answers false.
template <typename Visit>
void ForEachUnescaped(const QString& aText, Visit aVisit) {
  qsizetype i = 0;
  while (i < aText.size()) {
    if (aText[i] == u'\\') {
      i += EscapeUnitLength(aText, i);
      continue;
    }
    if (!aVisit(i)) return;
    ++i;
  }
}

// Calls aVisit(index) for every character that stands outside escape units, quoted
// strings and url() groups (the letters and the parenthesis that open a group
// included), in order, until it answers false.
template <typename Visit>
void ForEachOutsideQuotes(const QString& aText, Visit aVisit) {
  bool inDoubleQuotes = false;
  bool inSingleQuotes = false;
  bool inURL = false;
  qsizetype i = 0;
  while (i < aText.size()) {
    const QChar c = aText[i];
    if (c == u'\\') {
      i += EscapeUnitLength(aText, i);
      continue;
    }
    if (c == u'"' && !inSingleQuotes && !inURL) {
      inDoubleQuotes = !inDoubleQuotes;
    } else if (c == u'\'' && !inDoubleQuotes && !inURL) {
      inSingleQuotes = !inSingleQuotes;
    } else if (!inDoubleQuotes && !inSingleQuotes) {
      if (inURL) {
        if (c == u')') inURL = false;
      } else if (i + 3 < aText.size() && (c.unicode() | 0x20) == u'u' && (aText[i + 1].unicode() | 0x20) == u'r' &&
                 (aText[i + 2].unicode() | 0x20) == u'l' && aText[i + 3] == u'(') {
        inURL = true;
        i += 4;
        continue;
      } else if (!aVisit(i)) {
        return;
      }
    }
    ++i;
  }
}

// The first position (1-based) at or after aStart of a character that aMatches, or 0.
template <typename Matches>
int FirstUnescaped(const QString& aText, int aStart, Matches aMatches) {
  int found = 0;
  ForEachUnescaped(aText, [&](qsizetype i) {
    if (i + 1 < aStart || !aMatches(aText[i])) return true;
    found = static_cast<int>(i + 1);
    return false;
  });
  return found;
}

template <typename Matches>
int LastUnescaped(const QString& aText, Matches aMatches) {
  int found = 0;
  ForEachUnescaped(aText, [&](qsizetype i) {
    if (aMatches(aText[i])) found = static_cast<int>(i + 1);
    return true;
  });
  return found;
}

void AppendCodePoint(QString& aResult, char32_t aCode) {
  if (aCode == 0 || (aCode >= 0xD800 && aCode <= 0xDFFF) || aCode > 0x10FFFF) aCode = kReplacementChar;
  if (aCode > 0xFFFF) {
    aResult += QChar(QChar::highSurrogate(aCode));
    aResult += QChar(QChar::lowSurrogate(aCode));
  } else {
    aResult += QChar(static_cast<char16_t>(aCode));
  }
}
}  // namespace

qsizetype SkipCSSEscape(QStringView aText, qsizetype aIndex) { return aIndex + EscapeUnitLength(aText, aIndex); }

QString NormalizeCSSText(const QString& aText) {
  QString text = aText;
  WhitespaceToSpaces(text);
  return StripCSSComments(text);
}

QString StripCSSComments(const QString& aText) {
  QString result;
  qsizetype pieceStart = 0;
  bool inDoubleQuotes = false;
  bool inSingleQuotes = false;
  bool inComment = false;
  qsizetype i = 0;
  const qsizetype size = aText.size();
  while (i < size) {
    const QChar c = aText[i];
    if (inComment) {
      if (c == u'*' && i + 1 < size && aText[i + 1] == u'/') {
        inComment = false;
        i += 2;
        pieceStart = i;
      } else {
        ++i;
      }
      continue;
    }
    if (c == u'\\') {
      i += EscapeUnitLength(aText, i);
      continue;
    }
    if (c == u'"' && !inSingleQuotes) {
      inDoubleQuotes = !inDoubleQuotes;
    } else if (c == u'\'' && !inDoubleQuotes) {
      inSingleQuotes = !inSingleQuotes;
    } else if (c == u'/' && !inDoubleQuotes && !inSingleQuotes && i + 1 < size && aText[i + 1] == u'*') {
      if (result.isEmpty()) result.reserve(size);
      result += QStringView(aText).mid(pieceStart, i - pieceStart);
      inComment = true;
      i += 2;
      continue;
    }
    ++i;
  }
  if (pieceStart == 0 && !inComment) return aText;  // no comment at all
  if (!inComment) result += QStringView(aText).mid(pieceStart);
  return result;
}

void UnescapeCSS(QString& aText) {
  if (!aText.contains(u'\\')) return;
  QString result;
  result.reserve(aText.size());
  qsizetype i = 0;
  while (i < aText.size()) {
    const qsizetype backslash = aText.indexOf(u'\\', i);
    if (backslash < 0) {
      result += QStringView(aText).mid(i);
      break;
    }
    result += QStringView(aText).mid(i, backslash - i);
    const qsizetype digits = EscapeDigits(aText, backslash);
    if (digits > 0) {
      char32_t code = 0;
      for (qsizetype d = 0; d < digits; ++d) code = code * 16 + HexValue(aText[backslash + 1 + d].unicode());
      AppendCodePoint(result, code);
    } else if (backslash + 1 < aText.size()) {
      result += aText[backslash + 1];
    }
    i = backslash + EscapeUnitLength(aText, backslash);
  }
  aText = result;
}

void ReplaceUnescapedChar(QString& aText, QChar aFrom, QChar aTo) {
  if (!aText.contains(aFrom)) return;
  ForEachUnescaped(aText, [&](qsizetype i) {
    if (aText[i] == aFrom) aText[i] = aTo;
    return true;
  });
}

void ReplaceCharOutsideQuotes(QString& aText, QChar aFrom, QChar aTo) {
  if (!aText.contains(aFrom)) return;
  ForEachOutsideQuotes(aText, [&](qsizetype i) {
    if (aText[i] == aFrom) aText[i] = aTo;
    return true;
  });
}

int CharPosOutsideQuotes(QChar aChar, const QString& aText) {
  if (!aText.contains(aChar)) return 0;
  int found = 0;
  ForEachOutsideQuotes(aText, [&](qsizetype i) {
    if (aText[i] != aChar) return true;
    found = static_cast<int>(i + 1);
    return false;
  });
  return found;
}

int UnescapedCharPos(QChar aChar, const QString& aText) { return UnescapedCharPosFrom(aChar, aText, 1); }

int UnescapedCharPosFrom(QChar aChar, const QString& aText, int aStart) {
  return FirstUnescaped(aText, aStart, [&](QChar c) { return c == aChar; });
}

int UnescapedCharPos2From(QChar aChar1, QChar aChar2, const QString& aText, int aStart) {
  return FirstUnescaped(aText, aStart, [&](QChar c) { return c == aChar1 || c == aChar2; });
}

int LastUnescapedCharPos(QChar aChar, const QString& aText) {
  return LastUnescaped(aText, [&](QChar c) { return c == aChar; });
}

int LastUnescapedCharPos2(QChar aChar1, QChar aChar2, const QString& aText) {
  return LastUnescaped(aText, [&](QChar c) { return c == aChar1 || c == aChar2; });
}

int LastUnescapedCharPos3(QChar aChar1, QChar aChar2, QChar aChar3, const QString& aText) {
  return LastUnescaped(aText, [&](QChar c) { return c == aChar1 || c == aChar2 || c == aChar3; });
}

int UnescapedTextPos(const QString& aPattern, const QString& aText) {
  if (aPattern.isEmpty() || aText.size() < aPattern.size()) return 0;
  int found = 0;
  ForEachUnescaped(aText, [&](qsizetype i) {
    if (i + aPattern.size() > aText.size()) return false;
    const QStringView candidate = QStringView(aText).mid(i, aPattern.size());
    // A backslash in the range would begin a unit inside the match.
    if (candidate != aPattern || candidate.contains(u'\\')) return true;
    found = static_cast<int>(i + 1);
    return false;
  });
  return found;
}
