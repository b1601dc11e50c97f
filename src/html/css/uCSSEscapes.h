#pragma once
// The clean-up of style text before it is cut up (white space, comments, escapes) and
// the character searches that step over CSS escapes. Positions count from 1; 0 means
// "not found". Pure functions on their arguments; any thread.
//
// An escape unit is a backslash followed by 1 to 6 hexadecimal digits and at most one
// space, or a backslash and any one other character, or a backslash that ends the
// text. The escape-aware operations treat a unit as one opaque piece: they never
// match a character inside it and never start a match in it.
#include <QChar>
#include <QString>
#include <QStringView>

// WhitespaceToSpaces, then StripCSSComments: the form in which the text of STYLE
// elements, style attributes and style sheets is read.
QString NormalizeCSSText(const QString& aText);
// The text without its comments. Strings and escapes are stepped over, so a
// comment-like text inside quotes stays; an unterminated comment drops the rest; the
// pieces around a comment are joined with nothing between them.
QString StripCSSComments(const QString& aText);
// Replaces every escape unit by the character it stands for. Code points above
// U+FFFF become surrogate pairs; 0, surrogates and values above U+10FFFF become
// U+FFFD. A backslash before any other character gives that character; a backslash
// at the very end is dropped.
void UnescapeCSS(QString& aText);
// The index just past the escape unit that starts with the backslash at aIndex.
qsizetype SkipCSSEscape(QStringView aText, qsizetype aIndex);
// Every aFrom outside escape units becomes aTo.
void ReplaceUnescapedChar(QString& aText, QChar aFrom, QChar aTo);
// As ReplaceUnescapedChar, but also leaves alone quoted strings (double or single)
// and everything from "url(" (any case) to the next ")".
void ReplaceCharOutsideQuotes(QString& aText, QChar aFrom, QChar aTo);
// The first aChar that ReplaceCharOutsideQuotes would replace; 0 when there is none.
int CharPosOutsideQuotes(QChar aChar, const QString& aText);

int UnescapedCharPos(QChar aChar, const QString& aText);
int UnescapedCharPosFrom(QChar aChar, const QString& aText, int aStart);
int UnescapedCharPos2From(QChar aChar1, QChar aChar2, const QString& aText, int aStart);
int LastUnescapedCharPos(QChar aChar, const QString& aText);
int LastUnescapedCharPos2(QChar aChar1, QChar aChar2, const QString& aText);
int LastUnescapedCharPos3(QChar aChar1, QChar aChar2, QChar aChar3, const QString& aText);
// The first position at which the whole pattern stands outside escape units; 0 also
// when either text is empty or the text is shorter than the pattern.
int UnescapedTextPos(const QString& aPattern, const QString& aText);
