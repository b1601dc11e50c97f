#pragma once
// The character classes of the HTML tokenizer. Only characters up to U+00FF belong
// to a class; every character above is an ordinary character everywhere.
#include <QStringView>

// TAB, LF, CR and space; form feed is not white space here.
constexpr bool IsHtmlWhiteSpace(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }
constexpr bool IsTagNameStop(char16_t c) { return IsHtmlWhiteSpace(c) || c == u'/' || c == u'>'; }
constexpr bool IsAttributeNameStop(char16_t c) { return IsTagNameStop(c) || c == u'='; }
constexpr bool IsInstructionStop(char16_t c) { return IsHtmlWhiteSpace(c) || c == u'>' || c == u'?'; }
constexpr bool IsEntityNameChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}
constexpr bool IsHexDigitChar(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Whether aText holds aWord (ASCII, written in upper or lower case) at aPos, letters
// compared without regard to their ASCII case.
inline bool HasWordAt(QStringView aText, qsizetype aPos, QStringView aWord) {
  if (aPos < 0 || aText.size() - aPos < aWord.size()) return false;
  for (qsizetype i = 0; i < aWord.size(); ++i) {
    char16_t c = aText[aPos + i].unicode();
    char16_t w = aWord[i].unicode();
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    if (w >= u'A' && w <= u'Z') w = static_cast<char16_t>(w + 32);
    if (c != w) return false;
  }
  return true;
}
