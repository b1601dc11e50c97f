#pragma once
// A font's run widths put together from the widths of the run's words and
// spaces. Lines are fitted by measuring one piece of a text after another, and
// shaping every piece anew is most of a page's layout; the words themselves
// repeat. The sum is exact where shaping never reaches across a space: the
// font's space takes part in no kerning, and the text is printable ASCII or
// Latin-1 (no tabs or other controls, no scripts that join or reorder).
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

class TSpacedRunWidths {
 public:
  explicit TSpacedRunWidths(const QFont& aFont);

  // aText's width in whole pixels as QFontMetrics::horizontalAdvance gives it for
  // the font; false where the font or the text does not allow the sum.
  [[nodiscard]] bool Width(QStringView aText, int& aWidth);

 private:
  // Advances are kept in 64ths of a pixel, the unit Qt shapes in, so that sums
  // round as a whole run's advance does.
  qint64 Advance(QStringView aText) const;
  qint64 WordAdvance(QStringView aWord);
  // The sum of aText's words and spaces, in 64ths.
  qint64 SummedAdvance(QStringView aText);
  bool Composes();

  QFontMetricsF FMetrics;
  std::optional<bool> FComposes;  // decided at the first run
  qint64 FSpace = 0;
  QHash<QString, qint64> FWords;
  qsizetype FKeptChars = 0;  // of the keys of FWords
};
