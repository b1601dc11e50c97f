#include "platform/net/HttpHeaderReaders.h"

#include <QList>

#include <algorithm>

namespace net {

namespace {

// An HTTP date is short; a longer value is refused before it is split.
constexpr qsizetype kMaxDateLength = 64;
constexpr qint64 kAgeCeiling = 2147483648LL;

int MonthOf(const QByteArray& aToken) {
  static const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
  const QByteArray Lower = aToken.toLower();
  for (int I = 0; I < 12; ++I) {
    if (Lower == kMonths[I]) return I + 1;
  }
  return 0;
}

bool IsWeekday(const QByteArray& aToken) {
  static const char* const kDays[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun",
                                      "monday", "tuesday", "wednesday", "thursday", "friday",
                                      "saturday", "sunday"};
  const QByteArray Lower = aToken.toLower();
  for (const char* Day : kDays) {
    if (Lower == Day) return true;
  }
  return false;
}

bool AllDigits(const QByteArray& aToken) {
  if (aToken.isEmpty()) return false;
  for (const char C : aToken) {
    if (C < '0' || C > '9') return false;
  }
  return true;
}

bool ReadTime(const QByteArray& aToken, QTime& aTime) {
  const QList<QByteArray> Parts = aToken.split(':');
  if (Parts.size() != 3) return false;
  int Fields[3] = {};
  for (int I = 0; I < 3; ++I) {
    if (Parts[I].size() != 2 || !AllDigits(Parts[I])) return false;
    Fields[I] = Parts[I].toInt();
  }
  aTime = QTime(Fields[0], Fields[1], Fields[2]);
  return aTime.isValid();
}

}  // namespace

bool ReadHttpDate(const QByteArray& aValue, QDateTime& aDate) {
  aDate = QDateTime();
  const QByteArray Text = aValue.trimmed();
  if (Text.isEmpty() || Text.size() > kMaxDateLength) return false;
  // Commas, blanks and the dashes of the RFC 850 form separate the fields.
  QByteArray Spaced = Text;
  for (char& C : Spaced) {
    if (C == ',' || C == '-' || C == '\t') C = ' ';
  }
  int Day = 0;
  int Month = 0;
  int Year = -1;
  bool HasTime = false;
  bool TwoDigitYear = false;
  QTime Time;
  for (const QByteArray& Token : Spaced.split(' ')) {
    if (Token.isEmpty() || IsWeekday(Token) || Token.compare("GMT", Qt::CaseInsensitive) == 0) continue;
    if (Token.contains(':')) {
      if (HasTime || !ReadTime(Token, Time)) return false;
      HasTime = true;
    } else if (const int M = MonthOf(Token)) {
      if (Month != 0) return false;
      Month = M;
    } else if (AllDigits(Token) && Token.size() <= 2 && Day == 0) {
      Day = Token.toInt();
    } else if (AllDigits(Token) && (Token.size() == 4 || Token.size() == 2) && Year < 0) {
      Year = Token.toInt();
      TwoDigitYear = Token.size() == 2;
    } else {
      return false;
    }
  }
  if (!HasTime || Month == 0 || Day == 0 || Year < 0) return false;
  if (TwoDigitYear) Year += Year < 70 ? 2000 : 1900;
  const QDate Date(Year, Month, Day);
  if (!Date.isValid()) return false;
  aDate = QDateTime(Date, Time, Qt::UTC);
  return true;
}

QByteArray FormatHttpDate(const QDateTime& aDate) {
  if (!aDate.isValid()) return {};
  static const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const QDateTime Utc = aDate.toUTC();
  const QDate Date = Utc.date();
  const QTime Time = Utc.time();
  return QByteArray(kDays[Date.dayOfWeek() - 1]) + ", " + QByteArray::number(Date.day()).rightJustified(2, '0') + ' ' +
         kMonths[Date.month() - 1] + ' ' + QByteArray::number(Date.year()).rightJustified(4, '0') + ' ' +
         Time.toString(QStringLiteral("HH:mm:ss")).toLatin1() + " GMT";
}

bool ReadAgeSeconds(const QByteArray& aValue, qint64& aSeconds) {
  aSeconds = 0;
  const QByteArray Text = aValue.trimmed();
  if (!AllDigits(Text)) return false;
  // Leading zeros say nothing; more than ten digits is past the ceiling anyway.
  qsizetype First = 0;
  while (First + 1 < Text.size() && Text[First] == '0') ++First;
  const QByteArray Digits = Text.mid(First);
  aSeconds = Digits.size() > 10 ? kAgeCeiling : std::min(Digits.toLongLong(), kAgeCeiling);
  return true;
}

}  // namespace net
