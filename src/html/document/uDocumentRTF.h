#pragma once
// The frame of the RTF a document converts itself into: "{\rtf1\ansi", the font
// table (entry i is "\fi"), the colour table (entry i is "\cfi"); the elements
// write the body. Shared by the document's conversion and by anything that wraps
// an element's conversion alone.
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The value of a colour text of the colour table: its last eight hexadecimal
// digits (letters in either case), red in the low byte; 0 (black) for an empty
// text or one that is not all hexadecimal digits.
quint32 RTFColorValue(const QString& aColorText);
// "{\rtf1\ansi" followed by the font table group when there are fonts and the
// colour table group when there are colours.
QString RTFDocumentHeader(const QStringList& aFontNames, const QStringList& aColorList);
// What follows the header: the paragraph start that the body continues.
inline QString RTFBodyStart() { return QStringLiteral("\\pard "); }
