#pragma once
// Whole numbers read from attribute values and settings texts with a default for
// anything else, and the width-by-height form of icon sizes. Pure; any thread.
#include <QString>
#include <QtGlobal>

// The value of a text of 1 to 9 digits and nothing else; otherwise aDefault.
qint32 DigitsToIntDef(const QString& aText, qint32 aDefault);
// The value of a text of at most 10 characters: a digit or a sign, then digits.
// A lone sign and a value outside the 32-bit range give aDefault as well.
qint32 SignedDigitsToIntDef(const QString& aText, qint32 aDefault);
// As DigitsToIntDef, then raised to aMin or lowered to aMax (the default too).
qint32 DigitsToIntRange(const QString& aText, qint32 aDefault, qint32 aMin, qint32 aMax);
// As DigitsToIntDef, then raised to aMin (the default too).
qint32 DigitsToIntMin(const QString& aText, qint32 aDefault, qint32 aMin);

// "16x16" (or "16X16"; further sizes after a space are ignored): true with both
// numbers when both are above 0; otherwise false, both left at 0.
bool ParseIconSize(const QString& aSizeText, int& aWidth, int& aHeight);
