#pragma once
// Small text helpers that the node classes of the engine share.
#include <QString>
#include <QStringView>

// A QString over static UTF-16 text (a literal or a constant table) without copying
// it: names that classes answer cost no allocation.
inline QString StaticText(QStringView aText) { return QString::fromRawData(aText.data(), aText.size()); }

// The engine's trimming: every character at or below U+0020 (space and the control
// characters) goes from both ends; other white space such as U+00A0 stays.
QString TrimText(const QString& aText);

// The DOM inspector's forms: text in single quotes with inner single quotes doubled,
// Booleans as "True" and "False".
QString QuotedStr(const QString& aText);
QString BooleanToStr(bool aValue);

// Character references.
// The character that stands in for a reference no text may hold.
constexpr char32_t kReplacementCharacter = 0xFFFD;
// Reads the run of digits of aBase (10 or 16) from aPos on and leaves aPos after it.
// The value saturates just above the highest code point, so a run of any length
// cannot overflow; aHasDigits says whether there was a digit at all.
char32_t ReadReferenceNumber(QStringView aText, qsizetype& aPos, int aBase, bool& aHasDigits);
// The code point a reference to aCode stands for: aCode itself, its Windows-1252
// character for 0x80-0x9F, or U+FFFD for 0, a surrogate or a value beyond U+10FFFF.
char32_t ReferencedCodePoint(char32_t aCode);
// Appends ReferencedCodePoint(aCode), as a surrogate pair beyond U+FFFF.
void AppendCodePoint(QString& aResult, char32_t aCode);
