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

// HashString over a text given in pieces: the value of the pieces joined, without
// joining them. Every step of the hash only adds or xors a term of one code unit and
// its position, so the order of the work does not matter.
class TStringHasher {
 public:
  void Add(QStringView Text);
  void Add(QChar C) { Step(FState, C.unicode()); }
  quint64 Value() const;

  // The text-like appends the address builder uses.
  TStringHasher& operator+=(QStringView Text) {
    Add(Text);
    return *this;
  }
  TStringHasher& operator+=(const QString& Text) {
    Add(QStringView(Text));
    return *this;
  }
  TStringHasher& operator+=(QLatin1String Text);
  TStringHasher& operator+=(QChar C) {
    Add(C);
    return *this;
  }
  TStringHasher& operator+=(char16_t C) {
    Add(QChar(C));
    return *this;
  }

 private:
  static constexpr quint8 kShifts[16] = {22, 18, 6, 2, 5, 3, 21, 19, 10, 15, 12, 4, 17, 0, 13, 9};
  static constexpr quint8 kFactors[16] = {4, 14, 1, 16, 23, 18, 0, 24, 6, 17, 20, 11, 10, 7, 8, 12};
  struct TState {
    quint32 X1 = 0;
    quint32 X2 = 0;
    quint32 A = 0;
    quint32 B = 0;
    // The code units hashed so far.
    qsizetype Count = 0;
  };
  // The next code unit.
  static void Step(TState& S, quint32 C) {
    const qsizetype I = ++S.Count;
    const unsigned K = static_cast<unsigned>((I - 1) & 15);
    S.X1 ^= C << kShifts[K];
    S.X2 ^= C << kFactors[K];
    S.A += C * static_cast<quint32>(I & 255);
    S.B += C * kFactors[K];
  }

  TState FState;
};
