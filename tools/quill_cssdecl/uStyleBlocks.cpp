/*
 * Cuts a sheet into declaration blocks in one pass over its normalized text, remembering just the
 * latest open brace and the current quote.
 */
#include "uStyleBlocks.h"

#include "html/css/uCSSEscapes.h"

QStringList DeclarationBlocksOfSheet(const QString& aSheetText) {
  const QString text = NormalizeCSSText(aSheetText);
  QStringList blocks;
  qsizetype open = -1;  // the "{" of the block being read
  QChar quote;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\\') {
      ++i;
    } else if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u'{') {
      // An inner brace replaces the outer: "@media print{p{x:y}}" gives only "x:y", and the last
      // "}" finds nothing open.
      open = i;
    } else if (c == u'}') {
      if (open >= 0) blocks << text.mid(open + 1, i - open - 1);
      open = -1;
    }
  }
  if (open >= 0) blocks << text.mid(open + 1);
  return blocks;
}
