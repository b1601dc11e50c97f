#pragma once
// Facts of a locale as the program asks for them by the Windows item numbers
// (default ANSI code page, measurement system) and its Windows language
// identifier, answered from ICU's locale data for a BCP 47 tag; and the few facts
// of the system's own locale (SystemLocaleName) that the helpers use.
#include <QString>
#include <QtGlobal>

using LCTYPE = quint32;
// Locale items, with the numbers Windows gives them.
constexpr LCTYPE LOCALE_IMEASURE = 0x0000000D;              // "0" metric, "1" U.S. units
constexpr LCTYPE LOCALE_IDEFAULTANSICODEPAGE = 0x00001004;  // "0" when the locale has none

// The item's text for the locale; empty for an item not listed above or a tag that
// names no locale.
QString GetLocaleInfoText(const QString& aLocaleName, LCTYPE aItem);
// The Windows language identifier (primary language in the low 10 bits, the
// sub-language in the next 6); 0 when the locale has none.
quint16 LocaleLanguageId(const QString& aLocaleName);

// The item for the system's default locale (not the user's); empty on failure.
QString GetSystemLocaleInfo(LCTYPE aItem);
// The system locale's default ANSI code page; 0xFFFF when its text is empty or not
// a number.
int GetDefaultAnsiCodePage();
// False only when the system locale measures in U.S. units; true as well when the
// measurement cannot be read.
bool IsMetricSystem();
