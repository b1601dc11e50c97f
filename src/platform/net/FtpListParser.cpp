/*
 * Turns the text of a LIST reply into entries, one line at a time. Each line is first tried as the
 * Unix form and then as the MS-DOS form, and the item is reset between the tries so that nothing
 * of a failed one remains. Both parsers split the line into tokens that remember their positions,
 * which lets the name be cut from the original line with its spaces intact. Small helpers check
 * digits, months, clock times and names, and report bad text by a return value.
 */
#include "platform/net/FtpListParser.h"

#include <vector>

namespace net {

namespace {

// Longest size accepted: 18 digits stay below 2^63.
constexpr int kMaxSizeDigits = 18;

struct TToken {
  qsizetype Start;
  qsizetype End;
};

// Splits at spaces only, runs of them counting as one. Positions are kept instead of text because
// the name has to be taken from the line itself.
std::vector<TToken> Tokens(const QByteArray& aLine) {
  std::vector<TToken> Result;
  qsizetype Pos = 0;
  while (Pos < aLine.size()) {
    while (Pos < aLine.size() && aLine[Pos] == ' ') ++Pos;
    const qsizetype Start = Pos;
    while (Pos < aLine.size() && aLine[Pos] != ' ') ++Pos;
    if (Pos > Start) Result.push_back({Start, Pos});
  }
  return Result;
}

bool AllDigits(const QByteArray& aText) {
  if (aText.isEmpty()) return false;
  for (const char Char : aText) {
    if (Char < '0' || Char > '9') return false;
  }
  return true;
}

// A number of more than 18 digits becomes -1, the mark for an unknown size, and the entry is kept.
// The caller has already checked that the text is all digits.
qint64 SizeOf(const QByteArray& aDigits) {
  return aDigits.size() <= kMaxSizeDigits ? aDigits.toLongLong() : -1;
}

int MonthOf(const QByteArray& aText) {
  static const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
  const QByteArray Lower = aText.toLower();
  for (int Index = 0; Index < 12; ++Index) {
    if (Lower == kMonths[Index]) return Index + 1;
  }
  return 0;
}

// "HH:MM" into minutes of the day; -1 when it is not one.
int MinutesOf(const QByteArray& aText) {
  const qsizetype Colon = aText.indexOf(':');
  // One or two hour digits and exactly two minute digits: "9:05" has its colon at 1 and 4 - 1 = 3,
  // and gives 545.
  if (Colon < 1 || Colon > 2 || aText.size() - Colon != 3) return -1;
  const QByteArray Hours = aText.left(Colon);
  const QByteArray Minutes = aText.mid(Colon + 1);
  if (!AllDigits(Hours) || !AllDigits(Minutes)) return -1;
  const int H = Hours.toInt();
  const int M = Minutes.toInt();
  return H < 24 && M < 60 ? H * 60 + M : -1;
}

QDateTime UtcDateTime(int aYear, int aMonth, int aDay, int aMinutes) {
  const QDate Date(aYear, aMonth, aDay);
  if (!Date.isValid()) return {};
  return QDateTime(Date, QTime(aMinutes / 60, aMinutes % 60), Qt::UTC);
}

bool AcceptName(const QByteArray& aName, TFtpListItem& aItem) {
  // A name is one path segment: a listing line that names a path is not trusted.
  if (aName.isEmpty() || aName.contains('/') || aName.contains('\0')) return false;
  aItem.Name = QString::fromUtf8(aName);
  return true;
}

// -rw-r--r--   1 owner group   1234 Dec 17 15:09 name   (or "Dec 17  2024")
bool ParseUnixLine(const QByteArray& aLine, const QDateTime& aNow, TFtpListItem& aItem) {
  static const QByteArray kTypes("-dlbcpsD");
  if (aLine.size() < 10 || !kTypes.contains(aLine[0])) return false;
  const std::vector<TToken> Parts = Tokens(aLine);
  const auto Text = [&](size_t aIndex) {
    return aLine.mid(Parts[aIndex].Start, Parts[aIndex].End - Parts[aIndex].Start);
  };
  // The month is searched for because the number of columns before it varies. It counts only with
  // a number before it and a day and a year or time after it: in "1 may staff 1234 Dec 17 15:09
  // name" the owner "may" follows a number, but "staff" is no day, so the search goes on to "Dec".
  for (size_t Month = 2; Month + 2 < Parts.size(); ++Month) {
    const int MonthNumber = MonthOf(Text(Month));
    if (MonthNumber == 0 || !AllDigits(Text(Month - 1))) continue;
    const QByteArray Day = Text(Month + 1);
    const QByteArray YearOrTime = Text(Month + 2);
    if (!AllDigits(Day) || Day.size() > 2) continue;
    const int Minutes = MinutesOf(YearOrTime);
    const bool IsYear = AllDigits(YearOrTime) && YearOrTime.size() == 4;
    if (Minutes < 0 && !IsYear) continue;
    // Exactly one space separates the date from the name; further spaces belong to the name.
    const qsizetype NameAt = Parts[Month + 2].End + 1;
    if (NameAt >= aLine.size()) return false;

    QByteArray Name = aLine.mid(NameAt);
    switch (aLine[0]) {
      case '-': aItem.Kind = TFtpItemKind::fkFile; break;
      case 'd': aItem.Kind = TFtpItemKind::fkDirectory; break;
      case 'l': aItem.Kind = TFtpItemKind::fkLink; break;
      default: aItem.Kind = TFtpItemKind::fkOther; break;
    }
    if (aItem.Kind == TFtpItemKind::fkLink) {
      // The first arrow splits the line, so "a -> b" gives the name "a" and the target "b". A link
      // without an arrow keeps its whole text as the name.
      const qsizetype Arrow = Name.indexOf(" -> ");
      if (Arrow >= 0) {
        aItem.LinkTarget = QString::fromUtf8(Name.mid(Arrow + 4));
        Name = Name.left(Arrow);
      }
    }
    if (!AcceptName(Name, aItem)) return false;
    aItem.Size = SizeOf(Text(Month - 1));
    if (IsYear) {
      // The form with a year carries no time of day, so midnight UTC stands in.
      aItem.Modified = UtcDateTime(YearOrTime.toInt(), MonthNumber, Day.toInt(), 0);
    } else {
      // Without a year the date lies within the last twelve months; a day of
      // slack allows for the server's clock and time zone.
      const QDate Today = aNow.toUTC().date();
      int Year = Today.year();
      const QDate Candidate(Year, MonthNumber, Day.toInt());
      // With aNow on 5 January 2026, "Dec 17" would be 17 December 2026, which lies after 6
      // January, so the year becomes 2025.
      if (Candidate.isValid() && Candidate > Today.addDays(1)) --Year;
      aItem.Modified = UtcDateTime(Year, MonthNumber, Day.toInt(), Minutes);
    }
    return true;
  }
  return false;
}

// 12-17-26  03:09PM       <DIR>          name   (or a size instead of <DIR>)
bool ParseDosLine(const QByteArray& aLine, TFtpListItem& aItem) {
  const std::vector<TToken> Parts = Tokens(aLine);
  if (Parts.size() < 4) return false;
  const auto Text = [&](size_t aIndex) {
    return aLine.mid(Parts[aIndex].Start, Parts[aIndex].End - Parts[aIndex].Start);
  };
  const QList<QByteArray> Date = Text(0).split('-');
  if (Date.size() != 3 || !AllDigits(Date[0]) || !AllDigits(Date[1]) || !AllDigits(Date[2]) ||
      Date[0].size() != 2 || Date[1].size() != 2 || (Date[2].size() != 2 && Date[2].size() != 4)) {
    return false;
  }
  QByteArray Clock = Text(1).toUpper();
  int HourShift = -1;  // 24-hour clock
  if (Clock.endsWith("AM") || Clock.endsWith("PM")) {
    HourShift = Clock.endsWith("PM") ? 12 : 0;
    Clock.chop(2);
  }
  int Minutes = MinutesOf(Clock);
  if (Minutes < 0) return false;
  if (HourShift >= 0) {
    // A 12-hour clock goes no further than 12:59, so "13:05PM" is refused.
    if (Minutes >= 13 * 60) return false;
    // The remainder turns hour 12 into 0 before the shift: 12:30AM is 750 % 720 + 0 = 30, and
    // 03:09PM is 189 + 720 = 909, which is 15:09.
    Minutes = (Minutes % (12 * 60)) + HourShift * 60;
  }
  int Year = Date[2].toInt();
  // Two digits below 70 fall in this century: 26 becomes 2026 and 85 becomes 1985. Four digits are
  // taken as they are.
  if (Date[2].size() == 2) Year += Year < 70 ? 2000 : 1900;
  // The date is what marks the line as this form: an impossible one is no entry.
  const QDateTime Modified = UtcDateTime(Year, Date[0].toInt(), Date[1].toInt(), Minutes);
  if (!Modified.isValid()) return false;
  const QByteArray SizeOrDir = Text(2);
  if (SizeOrDir.compare("<DIR>", Qt::CaseInsensitive) == 0) {
    aItem.Kind = TFtpItemKind::fkDirectory;
    aItem.Size = -1;
  } else if (AllDigits(SizeOrDir)) {
    aItem.Kind = TFtpItemKind::fkFile;
    aItem.Size = SizeOf(SizeOrDir);
  } else {
    return false;
  }
  // The name runs from the fourth token to the end of the line, so spaces before it are dropped
  // and those inside or after it stay.
  if (!AcceptName(aLine.mid(Parts[3].Start), aItem)) return false;
  aItem.Modified = Modified;
  return true;
}

}  // namespace

bool ParseFtpListLine(const QByteArray& aLine, const QDateTime& aNow, TFtpListItem& aItem) {
  aItem = TFtpListItem();
  QByteArray Line = aLine;
  while (Line.endsWith('\r') || Line.endsWith('\n')) Line.chop(1);
  if (Line.isEmpty()) return false;
  if (ParseUnixLine(Line, aNow, aItem)) return true;
  // A failed Unix try may already have set the kind or the link target, so the MS-DOS try starts
  // from a fresh item.
  aItem = TFtpListItem();
  if (ParseDosLine(Line, aItem)) return true;
  aItem = TFtpListItem();
  return false;
}

QList<TFtpListItem> ParseFtpListing(const QByteArray& aText, const QDateTime& aNow) {
  QList<TFtpListItem> Items;
  // Splitting at LF leaves a CR at the end of each CR LF line; ParseFtpListLine removes it.
  for (const QByteArray& Line : aText.split('\n')) {
    TFtpListItem Item;
    if (!ParseFtpListLine(Line, aNow, Item)) continue;
    if (Item.Name == QLatin1String(".") || Item.Name == QLatin1String("..")) continue;
    Items.append(Item);
  }
  return Items;
}

}  // namespace net
