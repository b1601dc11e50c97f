#pragma once
// The user's locale as far as text comparison goes. The program follows the
// locale it is told (a BCP 47 tag), not the process environment, so tests and the
// locale service decide it; "en-US" until then. Safe to use from any thread.
#include <QString>

// False, keeping the current locale, for a tag that cannot be parsed.
bool SetUserLocaleName(const QString& bcp47);
QString UserLocaleName();

// The system's default locale, which the facts of the machine as a whole (its
// ANSI code page, its measurement system) come from; like the user locale it is
// told, not read from the environment, and "en-US" until then. False, keeping the
// current one, for a tag that cannot be parsed.
bool SetSystemLocaleName(const QString& bcp47);
QString SystemLocaleName();

// Compares ignoring letter case (but not accents) by the user locale's collation
// order: below, equal to or above zero.
int CompareTextUserLocale(const QString& S1, const QString& S2);
