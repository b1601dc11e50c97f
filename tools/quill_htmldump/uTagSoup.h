#pragma once
// Random tag soup for robustness tests: known and unknown tags, unclosed, misnested
// and cut-off tags, attributes in every syntax, stray "<" and "&", references of
// every kind (huge numbers and surrogates included), comments, CDATA sections,
// processing instructions, DOCTYPEs with internal subsets and nested conditional
// sections, raw-text elements, frameset material and bursts of deep nesting. The
// same seed gives the same text on every machine.
#include <QString>
#include <QtGlobal>

// About aLength UTF-16 units of soup, cut off at a random point near the end.
QString MakeTagSoup(quint64 aSeed, int aLength);
// The same soup with table tags most of the time and the table attributes (spans,
// borders, paddings, alignments, widths) with odd, huge and negative values.
QString MakeTableTagSoup(quint64 aSeed, int aLength);
