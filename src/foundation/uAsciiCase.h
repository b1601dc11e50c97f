#pragma once
// Letter case of ASCII only, as addresses, media types and file extensions know it: a
// Unicode case mapping would let look-alikes such as the Kelvin sign pass for "k".
#include <QString>
#include <QStringView>

// A to Z become a to z; every other character stays.
QString AsciiLowerCase(const QString& aText);
// Equal when the texts differ at most in the case of ASCII letters.
bool SameTextAscii(QStringView aFirst, QStringView aSecond);
