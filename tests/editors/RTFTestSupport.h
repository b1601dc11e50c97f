#pragma once
// Shared helpers of the RTF tests: one conversion call, the tag-nesting check every
// output must pass, and the text of an HTML body.
#include <QString>

struct TRTFConversion {
  bool Parsed = false;
  QString HTML;      // the whole page
  QString Headless;  // the signature div
  QString Text;      // the plain text of the document
};

TRTFConversion ConvertRTF(const QString& aRTF);
// The page opening for a body font and pixel size, as the writer makes it.
QString PageOpening(const QString& aFace, int aPixels);
// Empty when every ul, li, div, font, b, i, u, s, table, tr and td tag is closed in reverse order of
// opening and nothing is left open; else what went wrong first.
QString TagNestingError(const QString& aHTML);
// The text of the HTML: tags dropped, line breaks and block ends as line breaks,
// references resolved.
QString HTMLText(const QString& aHTML);
// Runs of white space as one space, trimmed.
QString NormalisedSpace(const QString& aText);
