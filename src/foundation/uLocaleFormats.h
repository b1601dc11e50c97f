#pragma once
// Numbers, dates and times written and read the way the user's locale
// (UserLocaleName) writes them. Pure apart from reading that locale; any thread.
#include <QString>

// The decimal separator of the user's locale ("." when it cannot be read).
QString UserDecimalSeparator();
// Rounded (half away from zero) to at most two decimals, trailing zeros dropped,
// with the user's decimal separator and no thousands separators: 12.3456 gives
// "12.35", 1.5 gives "1.5".
QString FloatToTwoDecimalsStr(float aValue);
// The value widened to double, in the general format with up to 15 significant
// digits (0.1 gives "0.100000001490116"; exponents as "1E20", "1.5E-5") and the
// user's decimal separator.
QString FloatToLocaleStr(float aValue);
// A number as the user writes it: an optional sign, digits with the user's decimal
// separator, an optional exponent, blanks around it; 0 for anything else and for a
// number outside the double range.
double SafeStrToFloat(const QString& aText);
// The time of day of a date-time (days since 1899-12-30) in the user's long time
// format, with seconds; empty for a value that is not a date-time.
QString TimeToLocaleStr(double aDateTime);
// The date in the user's short date format, with four-digit years; empty for a
// value that is not a date-time.
QString DateToLocaleStr(double aDateTime);
// The short date and the long time separated by a space; the date alone when the
// time is exactly midnight. Empty for a value that is not a date-time.
QString DateTimeToLocaleStr(double aDateTime);
// The same with "-" between the parts of the date and "." between those of the
// time, so that the text can stand in a file name.
QString DateTimeToFileNameStr(double aDateTime);
