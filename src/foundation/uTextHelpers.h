#pragma once
// Routines on plain texts: line-break and white-space normalisation, quote
// stripping, character search and replacement, character classes, the host-name
// suffix test, IRC formatting removal and the program's own 64-bit string hash.
// A character is one UTF-16 code unit and positions count from 1. None of these
// routines fails towards its caller: searches answer 0, predicates false.
#include <QChar>
#include <QString>
#include <QtGlobal>
#include <string_view>

// Membership table over the character codes 0 to 255. A character above 255 is
// never a member, which keeps the table at 32 bytes and the test at one load.
class TCharClass {
 public:
  constexpr TCharClass() = default;
  // The members spelled out, e.g. TCharClass(u"0123456789abcdefABCDEF").
  constexpr explicit TCharClass(std::u16string_view Members) {
    for (const char16_t C : Members) Include(C);
  }

  constexpr TCharClass& Include(char16_t C) {
    if (C < 256) FBits[C >> 6] |= quint64{1} << (C & 63);
    return *this;
  }
  constexpr TCharClass& IncludeRange(char16_t First, char16_t Last) {
    for (char32_t C = First; C <= Last && C < 256; ++C) Include(static_cast<char16_t>(C));
    return *this;
  }

  constexpr bool Contains(char16_t C) const { return C < 256 && ((FBits[C >> 6] >> (C & 63)) & 1) != 0; }
  constexpr bool Contains(QChar C) const { return Contains(C.unicode()); }

  friend constexpr TCharClass operator|(TCharClass A, const TCharClass& B) {
    for (int I = 0; I < 4; ++I) A.FBits[I] |= B.FBits[I];
    return A;
  }
  friend constexpr bool operator==(const TCharClass&, const TCharClass&) = default;

 private:
  quint64 FBits[4] = {};
};

// Every CR LF and every LF CR pair becomes one CR; pairs are taken from the end,
// so CR LF CR becomes CR CR.
void CollapseLineBreakPairs(QString& Text);
QString RemoveLineBreaks(const QString& Text);
// CollapseLineBreakPairs, then TAB, LF, FF and CR each become a space.
void WhitespaceToSpaces(QString& Text);
// Runs of two or more spaces (code 32 only) become one space; none is removed.
QString CollapseSpaces(const QString& Text);
// Strips one matching pair of double quotes or apostrophes around the whole text.
QString RemoveQuotes(const QString& Text);
QString RemoveChar(const QString& Text, QChar C);
void ReplaceChar(QString& Text, QChar OldChar, QChar NewChar);
void ReplaceEitherChar(QString& Text, QChar FirstChar, QChar SecondChar, QChar NewChar);

// Positions count from 1; 0 means not found.
int LastCharPos(QChar C, const QString& Text);
int PosOfEitherChar(QChar FirstChar, QChar SecondChar, const QString& Text);
int PosOfEitherCharFrom(QChar FirstChar, QChar SecondChar, const QString& Text, int StartPos);
int PosOfCharInSet(const TCharClass& CharClass, const QString& Text);
int PosOfCharInSetFrom(const TCharClass& CharClass, const QString& Text, int StartPos);

// True when every character is a member; true for the empty text.
bool CharsInSet(const QString& Text, const TCharClass& CharClass);
int CountDots(const QString& Text);
// True when Host ends with "." + Domain (letter case ignored) and has more dots
// than Domain, so a domain is never its own subdomain.
bool IsSubdomainOf(const QString& Domain, const QString& Host);
// Drops mIRC colour sequences (up to two foreground digits, an optional comma and
// up to two background digits) and every other control code below 32.
QString StripIRCFormatting(const QString& Text);
// The program's own 64-bit hash of the UTF-16 code units. Stored by callers, so
// its value must never change. Case-sensitive; the empty text hashes to 0.
quint64 HashString(const QString& Text);
