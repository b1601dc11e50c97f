#include "foundation/uLineBreaks.h"

namespace {

struct TCodeRange {
  char16_t First;
  char16_t Last;
};

// Blocks of the scripts written without spaces between words, around whose
// characters a line may break. Code units outside them (surrogates included) are
// never CJK.
constexpr TCodeRange kCJKRanges[] = {
    {0x0E00, 0x0E7F},  // Thai
    {0x1100, 0x11FF},  // Hangul Jamo
    {0x2E80, 0x2FDF},  // CJK Radicals Supplement, Kangxi Radicals
    {0x3040, 0x30FF},  // Hiragana, Katakana
    {0x3130, 0x319F},  // Hangul Compatibility Jamo, Kanbun
    {0x31C0, 0x31FF},  // CJK Strokes, Katakana Phonetic Extensions
    {0x3400, 0x4DBF},  // CJK Unified Ideographs Extension A
    {0x4E00, 0x9FCF},  // CJK Unified Ideographs
    {0xA960, 0xA97F},  // Hangul Jamo Extended-A
    {0xAC00, 0xD7FF},  // Hangul Syllables, Hangul Jamo Extended-B
    {0xF900, 0xFAFF},  // CJK Compatibility Ideographs
};

bool IsBreakChar(char16_t C) { return C == u'\r' || C == u' '; }

// A break character gives true with isCJK false, a CJK character true with isCJK true.
bool IsBreakAt(char16_t C, bool& isCJK) {
  if (IsBreakChar(C)) {
    isCJK = false;
    return true;
  }
  if (IsCJKChar(QChar(C))) {
    isCJK = true;
    return true;
  }
  return false;
}

}  // namespace

bool IsCJKChar(QChar C) {
  const char16_t U = C.unicode();
  if (U < 0x0E00 || U > 0xFAFF) return false;
  for (const TCodeRange& Range : kCJKRanges) {
    if (U >= Range.First && U <= Range.Last) return true;
  }
  return false;
}

bool IsLineBreakChar(QChar C) { return IsBreakChar(C.unicode()) || IsCJKChar(C); }

int FindNextLineBreak(const QString& Text, int Start, bool& isCJK) {
  isCJK = false;
  const QChar* Data = Text.constData();
  // Callers pass at least 1; a smaller start is read as 1 rather than run before the text.
  for (qsizetype P = qMax(Start, 1); P <= Text.size(); ++P) {
    if (IsBreakAt(Data[P - 1].unicode(), isCJK)) return static_cast<int>(P);
  }
  return 0;
}

int FindLastLineBreak(const QString& Text, bool& isCJK) {
  isCJK = false;
  const QChar* Data = Text.constData();
  for (qsizetype P = Text.size(); P >= 1; --P) {
    if (IsBreakAt(Data[P - 1].unicode(), isCJK)) return static_cast<int>(P);
  }
  return 0;
}
