#include "html/layout/uSpacedRunWidths.h"

#include <array>
#include <cmath>

namespace {

// Bounds for pages of endless different words.
constexpr qsizetype kMostKeptWords = 1 << 16;
constexpr qsizetype kMostKeptChars = 1 << 20;

// Sentences of letters, capitals, digits and punctuation between spaces, measured
// whole against their words.
constexpr std::array<QStringView, 4> kProbeRuns{
    u"The quick brown fox jumps over the lazy dog.",
    u"PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS!",
    u"0, 1; 2: (3) [4] {5} \"6\" '7' 8? 9- a/ b\\ c| d& e* f% g$ h# i@",
    u"fi fl ff ffi ffl Wa To Ty Va Yo AV LT r. y, T. P, F. V-",
};

// Printable ASCII and Latin-1 besides the space, without the soft hyphen, which
// shows only where a line ends.
bool IsSummedChar(char16_t aChar) {
  return (aChar >= u'!' && aChar <= u'~') || (aChar >= u'\u00a0' && aChar <= u'\u00ff' && aChar != u'\u00ad');
}

}  // namespace

TSpacedRunWidths::TSpacedRunWidths(const QFont& aFont) : FMetrics(aFont) {}

qint64 TSpacedRunWidths::Advance(QStringView aText) const {
  return std::llround(FMetrics.horizontalAdvance(aText.toString()) * 64.0);
}

qint64 TSpacedRunWidths::WordAdvance(QStringView aWord) {
  const auto known = FWords.constFind(QString::fromRawData(aWord.data(), aWord.size()));
  if (known != FWords.constEnd()) return known.value();
  const qint64 advance = Advance(aWord);
  if (FWords.size() >= kMostKeptWords || FKeptChars + aWord.size() > kMostKeptChars) {
    FWords.clear();
    FKeptChars = 0;
  }
  FWords.insert(aWord.toString(), advance);
  FKeptChars += aWord.size();
  return advance;
}

// Every character summed beside a space, on either side, and two spaces must
// measure as their parts: a kerning pair or ligature with the space shows there.
bool TSpacedRunWidths::Composes() {
  if (FComposes) return *FComposes;
  FSpace = Advance(u" ");
  bool composes = FSpace > 0 && Advance(u"  ") == 2 * FSpace;
  for (char16_t c = u'!'; composes && c <= u'\u00ff'; ++c) {
    if (!IsSummedChar(c)) continue;
    const QChar ch(c);
    const qint64 alone = WordAdvance(QStringView(&ch, 1));
    const QString before = QStringLiteral(" ") + ch;
    const QString after = QString(ch) + u' ';
    composes = Advance(before) == FSpace + alone && Advance(after) == alone + FSpace;
  }
  // Contexts that reach across a space over more glyphs than a pair (chained
  // substitutions or positioning) show only in longer runs.
  for (const QStringView run : kProbeRuns) composes = composes && Advance(run) == SummedAdvance(run);
  FComposes = composes;
  return composes;
}

bool TSpacedRunWidths::Width(QStringView aText, int& aWidth) {
  for (const QChar c : aText)
    if (c != u' ' && !IsSummedChar(c.unicode())) return false;
  if (!Composes()) return false;
  // A run's advance in 64ths rounds half up to whole pixels.
  aWidth = static_cast<int>((SummedAdvance(aText) + 32) >> 6);
  return true;
}

qint64 TSpacedRunWidths::SummedAdvance(QStringView aText) {
  qint64 sum = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= aText.size(); ++i) {
    if (i < aText.size() && aText[i] != u' ') continue;
    if (i > start) sum += WordAdvance(aText.mid(start, i - start));
    if (i < aText.size()) sum += FSpace;
    start = i + 1;
  }
  return sum;
}
