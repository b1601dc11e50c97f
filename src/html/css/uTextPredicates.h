#pragma once
// General tests and counts on the texts of text nodes and attributes. Positions count
// from 1; 0 means "not found". Pure; any thread.
#include <QChar>
#include <QString>

// At least one character, and the first and the last are both '"' or both '\''
// (so a lone quote counts).
bool IsQuotedText(const QString& aText);
// Not empty, and only TAB, LF, CR and space.
bool IsWhiteSpaceText(const QString& aText);
bool EndsWithSpace(const QString& aText);
// Not empty, and the last character is no line-break character (IsLineBreakChar).
bool EndsWithoutBreakOpportunity(const QString& aText);
// The first TAB, LF, CR or space at or after aStart.
int NextWhiteSpacePos(const QString& aText, int aStart);
// Every TAB becomes eight spaces.
void ExpandTabs(QString& aText);
int LastCharPosOfTwo(QChar aChar1, QChar aChar2, const QString& aText);
int CharCount(QChar aChar, const QString& aText);
int CharCount2(QChar aChar1, QChar aChar2, const QString& aText);
