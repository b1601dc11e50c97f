/*
 * Answers small questions about a string from its characters, each call standing alone. The
 * white-space test and the white-space search share one character class, so they agree on what
 * counts as blank.
 */
#include "html/css/uTextPredicates.h"

#include "foundation/uLineBreaks.h"
#include "foundation/uTextHelpers.h"

namespace {
constexpr TCharClass kWhiteSpace(u"\t\n\r ");
constexpr int kTabWidth = 8;
}  // namespace

bool IsQuotedText(const QString& aText) {
  if (aText.isEmpty()) return false;
  const QChar first = aText.front();
  return (first == u'"' || first == u'\'') && aText.back() == first;
}

bool IsWhiteSpaceText(const QString& aText) { return !aText.isEmpty() && CharsInSet(aText, kWhiteSpace); }

bool EndsWithSpace(const QString& aText) { return !aText.isEmpty() && aText.back() == u' '; }

bool EndsWithoutBreakOpportunity(const QString& aText) { return !aText.isEmpty() && !IsLineBreakChar(aText.back()); }

int NextWhiteSpacePos(const QString& aText, int aStart) { return PosOfCharInSetFrom(kWhiteSpace, aText, aStart); }

void ExpandTabs(QString& aText) {
  if (aText.contains(u'\t')) aText.replace(u'\t', QString(kTabWidth, u' '));
}

// Scans from the end, so the first hit is the last occurrence: in "a/b+c" with "/" and "+" index 3
// matches and gives 4. An empty text skips the loop and gives 0.
int LastCharPosOfTwo(QChar aChar1, QChar aChar2, const QString& aText) {
  for (qsizetype i = aText.size() - 1; i >= 0; --i) {
    if (aText[i] == aChar1 || aText[i] == aChar2) return static_cast<int>(i + 1);
  }
  return 0;
}

int CharCount(QChar aChar, const QString& aText) { return static_cast<int>(aText.count(aChar)); }

int CharCount2(QChar aChar1, QChar aChar2, const QString& aText) {
  int count = 0;
  for (const QChar c : aText) {
    if (c == aChar1 || c == aChar2) ++count;
  }
  return count;
}
