#pragma once
// The character classes of the HTML tokenizer. Only characters up to U+00FF belong
// to a class; every character above is an ordinary character everywhere.
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// TAB, LF, CR and space; form feed is not white space here.
constexpr bool IsHtmlWhiteSpace(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }
constexpr bool IsTagNameStop(char16_t c) { return IsHtmlWhiteSpace(c) || c == u'/' || c == u'>'; }
constexpr bool IsAttributeNameStop(char16_t c) { return IsTagNameStop(c) || c == u'='; }
constexpr bool IsInstructionStop(char16_t c) { return IsHtmlWhiteSpace(c) || c == u'>' || c == u'?'; }
constexpr bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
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

// A name read from the text, lower-cased in ASCII: the text itself when it holds no
// capital letter, else a lower-cased copy of its own. Look-ups read the view;
// toString makes the one copy a node keeps.
class TLowerCaseName {
 public:
  explicit TLowerCaseName(QStringView aName) : FName(aName) {
    for (qsizetype i = 0; i < aName.size(); ++i) {
      const char16_t c = aName[i].unicode();
      if (c < u'A' || c > u'Z') continue;
      FLowered.append(reinterpret_cast<const char16_t*>(aName.utf16()), aName.size());
      for (qsizetype k = i; k < FLowered.size(); ++k) {
        if (FLowered[k] >= u'A' && FLowered[k] <= u'Z') FLowered[k] = static_cast<char16_t>(FLowered[k] + 32);
      }
      break;
    }
  }
  TLowerCaseName(const TLowerCaseName&) = delete;
  TLowerCaseName& operator=(const TLowerCaseName&) = delete;

  QStringView view() const { return FLowered.isEmpty() ? FName : QStringView(FLowered.data(), FLowered.size()); }
  QString toString() const { return view().toString(); }

 private:
  QStringView FName;
  QVarLengthArray<char16_t, 32> FLowered;
};
