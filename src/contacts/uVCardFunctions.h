#pragma once
// Escaped vCard value text to the plain lines the user sees and back. A backslash
// escapes the comma, the semicolon and itself; backslash n (or N) is a line break.
// Missing lists (nullptr) are part of the contract: the functions then do nothing.
#include <QString>
#include <QStringList>

#include "contacts/uVCardCharSets.h"

// Clears aLines and puts the unescaped lines of aValue in it; with aDecodeQP each line
// is quoted-printable decoded and its bytes read in aQPCodePage (see uVCardCharSets.h;
// a line that does not decode stays as it was). A last empty line is not added. False,
// and aLines untouched, for an empty value or a missing list.
bool VCardUnescapeLines(const QString& aValue, QStringList* aLines, bool aDecodeQP,
                        int aQPCodePage = kVCardCharsetAbsent);
// Clears aLines, then appends the lines of every non-empty item. False when either
// list is missing or no line results.
bool VCardUnescapeItems(const QStringList* aItems, QStringList* aLines, bool aDecodeQP,
                        int aQPCodePage = kVCardCharsetAbsent);
// A backslash before every comma, semicolon and backslash.
QString VCardEscapeText(const QString& aText);
// Every line escaped, joined by backslash n; empty for an empty or missing list.
QString VCardEscapeLines(const QStringList* aLines);
// aList becomes the one item VCardEscapeLines(aLines); nothing when either is missing.
void VCardSetEscapedLines(const QStringList* aLines, QStringList* aList);
// One line's quoted-printable bytes in the code page; false when it does not decode.
bool VCardDecodeQPLine(const QString& aLine, int aCodePage, QString& aText);
