#pragma once
// The numbers of list-item markers; every form ends with ".". Pure; any thread.
#include <QString>

// Greedy over M 1000, CM 900, ..., I 1; 0 and negatives give "." alone. Above 3999,
// which no roman numeral writes without repeating M without end, the decimal form.
QString IntToUpperRoman(int aNumber);
QString IntToLowerRoman(int aNumber);
// Bijective base 26: 1 "A.", 26 "Z.", 27 "AA."; "." alone below 1.
QString IntToAlphaMarker(int aNumber, bool aUpper);
// The same over the 24 lower-case Greek letters alpha to omega without the final
// sigma.
QString IntToGreekMarker(int aNumber);
// The number and "."; with aLeadingZero 0 to 9 get a "0" in front ("-0" for -9 to -1).
QString IntToDecimalMarker(int aNumber, bool aLeadingZero);
