#include "foundation/uLocaleFormats.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/uUserLocale.h"

namespace {

// 1899-12-30, day 0 of a date-time, lies 25569 days before the Unix epoch.
constexpr double kUnixEpochDay = 25569.0;
constexpr double kMsPerDay = 86400000.0;
// Digits the general format keeps, as the class library's float texts do.
constexpr int kGeneralDigits = 15;
// Room for "-d.dddddddddddddde-308" and more.
constexpr int kNumberBufferSize = 64;

icu::Locale UserIcuLocale() {
  UErrorCode Status = U_ZERO_ERROR;
  icu::Locale Loc = icu::Locale::forLanguageTag(UserLocaleName().toStdString(), Status);
  if (U_FAILURE(Status) || Loc.isBogus()) return icu::Locale::getUS();
  return Loc;
}

QString DecimalSeparator() {
  UErrorCode Status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols Symbols(UserIcuLocale(), Status);
  if (U_FAILURE(Status)) return QStringLiteral(".");
  const icu::UnicodeString Separator = Symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  if (Separator.isEmpty()) return QStringLiteral(".");
  return QString(reinterpret_cast<const QChar*>(Separator.getBuffer()), Separator.length());
}

QString FromIcu(const icu::UnicodeString& aText) {
  return QString(reinterpret_cast<const QChar*>(aText.getBuffer()), aText.length());
}

// The general format: fixed notation from 1E-4 up to 15 integer digits, otherwise
// "dE[-]n"; the same switch points as printf's %g, with the exponent written as the
// class library writes it.
QString GeneralFormat(double aValue) {
  if (std::isnan(aValue)) return QStringLiteral("NAN");
  if (std::isinf(aValue)) return aValue > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  char Buffer[kNumberBufferSize];
  std::snprintf(Buffer, sizeof Buffer, "%.*G", kGeneralDigits, aValue);
  QString Text = QString::fromLatin1(Buffer);
  const qsizetype E = Text.indexOf(u'E');
  if (E >= 0) {
    QString Exponent = Text.mid(E + 1);
    const bool Negative = Exponent.startsWith(u'-');
    if (Exponent.startsWith(u'+') || Negative) Exponent.remove(0, 1);
    while (Exponent.size() > 1 && Exponent.startsWith(u'0')) Exponent.remove(0, 1);
    Text = Text.left(E + 1) + (Negative ? QStringLiteral("-") : QString()) + Exponent;
  }
  Text.replace(u'.', DecimalSeparator());
  return Text;
}

// The ICU instant whose fields, read in UTC, are those of the date-time; false for
// a value that is not a finite number. A negative date-time counts its days back
// from day 0 while its fraction still runs forward from midnight.
bool DateTimeToUDate(double aDateTime, UDate& aDate) {
  if (!std::isfinite(aDateTime)) return false;
  const double Days = std::trunc(aDateTime);
  const double TimeMs = std::round(std::fabs(aDateTime - Days) * kMsPerDay);
  aDate = (Days - kUnixEpochDay) * kMsPerDay + TimeMs;
  return true;
}

// Formats in UTC, where the instant's fields are the date-time's own; date-times
// run on the Gregorian calendar all the way back, without the switch from the
// Julian calendar that ICU makes in 1582.
QString FormatUtc(icu::DateFormat* aFormat, double aDateTime) {
  UDate Date = 0;
  if (!aFormat || !DateTimeToUDate(aDateTime, Date)) return {};
  std::unique_ptr<icu::Calendar> Calendar(aFormat->getCalendar()->clone());
  if (!Calendar) return {};
  if (auto* Gregorian = dynamic_cast<icu::GregorianCalendar*>(Calendar.get())) {
    UErrorCode Status = U_ZERO_ERROR;
    Gregorian->setGregorianChange(-std::numeric_limits<double>::max(), Status);
  }
  Calendar->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"Etc/UTC")));
  aFormat->adoptCalendar(Calendar.release());
  icu::UnicodeString Text;
  aFormat->format(Date, Text);
  return FromIcu(Text);
}

// Two-digit years ("yy") become four-digit ones outside quoted literal text: the
// program's dates, as those of the system it was made on, show the full year.
icu::UnicodeString WithFullYears(const icu::UnicodeString& aPattern) {
  icu::UnicodeString Result;
  bool Quoted = false;
  for (int32_t I = 0; I < aPattern.length();) {
    const char16_t C = aPattern.charAt(I);
    if (C == u'\'') {
      Quoted = !Quoted;
      Result.append(C);
      ++I;
      continue;
    }
    int32_t Run = 1;
    while (I + Run < aPattern.length() && aPattern.charAt(I + Run) == C) ++Run;
    if (!Quoted && C == u'y' && Run == 2) {
      Result.append(icu::UnicodeString(u"yyyy"));
    } else {
      Result.append(aPattern, I, Run);
    }
    I += Run;
  }
  return Result;
}

// The pattern with every unquoted character of aSeparators replaced by aTo; the
// pattern unchanged when aTo is 0.
icu::UnicodeString WithSeparator(const icu::UnicodeString& aPattern, std::u16string_view aSeparators, char16_t aTo) {
  if (aTo == 0) return aPattern;
  icu::UnicodeString Result;
  bool Quoted = false;
  for (int32_t I = 0; I < aPattern.length(); ++I) {
    const char16_t C = aPattern.charAt(I);
    if (C == u'\'') Quoted = !Quoted;
    Result.append(!Quoted && aSeparators.find(C) != std::u16string_view::npos ? aTo : C);
  }
  return Result;
}

// The user's short date format with four-digit years; a non-zero aSeparator stands
// between the parts of the date instead of the locale's own.
std::unique_ptr<icu::DateFormat> ShortDateFormat(char16_t aSeparator) {
  std::unique_ptr<icu::DateFormat> Format(
      icu::DateFormat::createDateInstance(icu::DateFormat::kShort, UserIcuLocale()));
  if (auto* Simple = dynamic_cast<icu::SimpleDateFormat*>(Format.get())) {
    icu::UnicodeString Pattern;
    Simple->applyPattern(WithSeparator(WithFullYears(Simple->toPattern(Pattern)), u"/.-", aSeparator));
  }
  return Format;
}

// The user's long time format, with seconds; a non-zero aSeparator stands between
// hours, minutes and seconds.
std::unique_ptr<icu::DateFormat> LongTimeFormat(char16_t aSeparator) {
  std::unique_ptr<icu::DateFormat> Format(
      icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, UserIcuLocale()));
  if (auto* Simple = dynamic_cast<icu::SimpleDateFormat*>(Format.get())) {
    icu::UnicodeString Pattern;
    Simple->applyPattern(WithSeparator(Simple->toPattern(Pattern), u":.", aSeparator));
  }
  return Format;
}

QString DateTimeText(double aDateTime, char16_t aDateSeparator, char16_t aTimeSeparator) {
  const QString Date = FormatUtc(ShortDateFormat(aDateSeparator).get(), aDateTime);
  if (Date.isEmpty() || aDateTime == std::trunc(aDateTime)) return Date;
  return Date + u' ' + FormatUtc(LongTimeFormat(aTimeSeparator).get(), aDateTime);
}

}  // namespace

QString FloatToTwoDecimalsStr(float aValue) {
  const double Value = aValue;
  if (!std::isfinite(Value)) return GeneralFormat(Value);
  return GeneralFormat(std::round(Value * 100.0) / 100.0);
}

QString FloatToLocaleStr(float aValue) { return GeneralFormat(static_cast<double>(aValue)); }

double SafeStrToFloat(const QString& aText) {
  qsizetype Start = 0;
  qsizetype End = aText.size();
  while (Start < End && aText[Start].unicode() <= u' ') ++Start;
  while (End > Start && aText[End - 1].unicode() <= u' ') --End;
  const QString Separator = DecimalSeparator();
  std::string Plain;
  qsizetype I = Start;
  const auto Digits = [&] {
    const qsizetype From = I;
    while (I < End && aText[I] >= u'0' && aText[I] <= u'9') Plain += static_cast<char>(aText[I++].unicode());
    return I - From;
  };
  if (I < End && (aText[I] == u'+' || aText[I] == u'-')) {
    if (aText[I] == u'-') Plain += '-';
    ++I;
  }
  qsizetype MantissaDigits = Digits();
  if (I < End && QStringView(aText).mid(I, End - I).startsWith(Separator)) {
    Plain += '.';
    I += Separator.size();
    MantissaDigits += Digits();
  }
  if (MantissaDigits == 0) return 0.0;
  if (I < End && (aText[I] == u'e' || aText[I] == u'E')) {
    Plain += 'e';
    ++I;
    if (I < End && (aText[I] == u'+' || aText[I] == u'-')) Plain += static_cast<char>(aText[I++].unicode());
    if (Digits() == 0) return 0.0;
  }
  if (I != End) return 0.0;
  double Value = 0.0;
  const auto [Ptr, Error] = std::from_chars(Plain.data(), Plain.data() + Plain.size(), Value);
  if (Error != std::errc() || Ptr != Plain.data() + Plain.size()) return 0.0;
  return Value;
}

QString UserDecimalSeparator() { return DecimalSeparator(); }

QString TimeToLocaleStr(double aDateTime) { return FormatUtc(LongTimeFormat(0).get(), aDateTime); }

QString DateToLocaleStr(double aDateTime) { return FormatUtc(ShortDateFormat(0).get(), aDateTime); }

QString DateTimeToLocaleStr(double aDateTime) { return DateTimeText(aDateTime, 0, 0); }

QString DateTimeToFileNameStr(double aDateTime) { return DateTimeText(aDateTime, u'-', u'.'); }
