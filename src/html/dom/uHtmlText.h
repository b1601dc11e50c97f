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
