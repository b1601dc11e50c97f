/*
 * Reads vCard dates and times into separate fields, some of which may be absent, and writes them
 * back as text or as a day count. The parsers share a 1-based position that moves past what was
 * read: the whole-value reads take the date, step over the T and go on to time and offset.
 * FRawText keeps the text of the last whole-value read, and is dropped when a field is changed
 * through Store or SetOffsetPosSign.
 */
#include "contacts/uDetailedDateTime.h"

#include <QScopeGuard>
#include <initializer_list>

#include "foundation/uDateTime.h"
#include "foundation/uNumberConversions.h"

namespace {
// 1-based position past the end of the text.
bool PastEnd(const QString& aText, int aIdx) { return aIdx > aText.size(); }

bool CharAt(const QString& aText, int aIdx, QChar aChar) { return !PastEnd(aText, aIdx) && aText[aIdx - 1] == aChar; }

// Exactly aCount ASCII digits from the position into aValue; the position moves on only
// on success.
bool ReadDigits(const QString& aText, int& aIdx, int aCount, qint32& aValue) {
  // The last digit may be the last character: in 19850412 the day starts at position 7, and 6 + 2
  // = 8 still fits the size of 8.
  if (aIdx < 1 || aIdx - 1 + aCount > aText.size()) return false;
  qint32 value = 0;
  for (int i = 0; i < aCount; ++i) {
    const char16_t c = aText[aIdx - 1 + i].unicode();
    // Compared by code, because QChar's own digit test also accepts digits of other scripts.
    if (c < u'0' || c > u'9') return false;
    value = value * 10 + (c - u'0');
  }
  // Written only once the digits are all read, so a failed read leaves the field as it was.
  aValue = value;
  aIdx += aCount;
  return true;
}

QString TwoDigits(qint32 aValue) { return IntToStrPadded(aValue, 2); }
}  // namespace

void TDetailedDateTime::Store(qint32& aField, qint32 aValue) {
  // Setting the value already held is no edit, and the text as read survives it.
  if (aField == aValue) return;
  aField = aValue;
  FRawText.clear();
}

// The sign is kept apart from the hours because an offset of minus 30 minutes has 0 hours, which
// cannot carry a sign.
void TDetailedDateTime::SetOffsetPosSign(bool aValue) {
  if (FOffsetPosSign == aValue) return;
  FOffsetPosSign = aValue;
  FRawText.clear();
}

qint32 TDetailedDateTime::Offset() const { return JoinUTCOffset(FOffsetHours, FOffsetMinutes, FOffsetPosSign); }

void TDetailedDateTime::SetOffset(qint32 aMinutes) {
  int hours = 0;
  int minutes = 0;
  bool nonNegative = true;
  SplitUTCOffset(aMinutes, hours, minutes, nonNegative);
  SetOffsetPosSign(nonNegative);
  SetOffsetHours(hours);
  SetOffsetMinutes(minutes);
}

// Checks the fields one by one, so 30 February passes here; whether the day exists in its month is
// left to the encoding in AsDateTime.
bool TDetailedDateTime::CompleteDate() const {
  return FYear >= 0 && FYear <= 9999 && FMonth >= 1 && FMonth <= 12 && FDay >= 1 && FDay <= 31;
}

bool TDetailedDateTime::CompleteTime() const {
  // Second 60 is allowed for a leap second.
  return FHours >= 0 && FHours <= 23 && FMinutes >= 0 && FMinutes <= 59 && FSeconds >= 0 && FSeconds <= 60;
}

// Gives 0 when the fields are incomplete or cannot be encoded. The offset is not applied: the
// result is the clock time as written.
double TDetailedDateTime::AsDateTime() const {
  if (!CompleteDateTime()) return 0;
  TDateTimeParts parts;
  parts.Year = FYear;
  parts.Month = FMonth;
  parts.Day = FDay;
  parts.Hours = FHours;
  parts.Minutes = FMinutes;
  parts.Seconds = FSeconds;
  double value = 0;
  return TryEncodeDateTime(parts, value) ? value : 0;
}

void TDetailedDateTime::SetAsDateTime(double aValue) {
  TDateTimeParts parts;
  // A value that cannot be decoded changes nothing. The offset fields are not touched in either
  // case.
  if (!DecodeDateTime(aValue, parts)) return;
  SetYear(parts.Year);
  SetMonth(parts.Month);
  SetDay(parts.Day);
  SetHours(parts.Hours);
  SetMinutes(parts.Minutes);
  SetSeconds(parts.Seconds);
}

// Absent parts become dashes: 12 April without a year gives --0412, which ParseDate reads back the
// same way.
QString TDetailedDateTime::AsDateString() const {
  QString text = FYear == kAbsent ? QStringLiteral("--") : IntToStrPadded(FYear, 4);
  text += FMonth == kAbsent ? QStringLiteral("-") : TwoDigits(FMonth);
  text += FDay == kAbsent ? QStringLiteral("-") : TwoDigits(FDay);
  return text;
}

QString TDetailedDateTime::AsTimeString() const {
  QString text;
  for (const qint32 part : {FHours, FMinutes, FSeconds}) text += part == kAbsent ? QStringLiteral("-") : TwoDigits(part);
  return text;
}

QString TDetailedDateTime::AsOffsetString2() const {
  return (FOffsetPosSign ? QStringLiteral("+") : QStringLiteral("-")) + TwoDigits(FOffsetHours) +
         TwoDigits(FOffsetMinutes);
}

QString TDetailedDateTime::AsOffsetString() const {
  // A zero offset is written as Z whatever the sign field says.
  return FOffsetHours == 0 && FOffsetMinutes == 0 ? QStringLiteral("Z") : AsOffsetString2();
}

QString TDetailedDateTime::AsTimeOffsetString() const { return AsTimeString() + AsOffsetString(); }

QString TDetailedDateTime::AsTimeStampString() const { return AsDateString() + u'T' + AsTimeOffsetString(); }

QString TDetailedDateTime::AsDateAndOrTimeString() const {
  if (FYear != 0 && FMonth != 0 && FDay != 0) return AsTimeStampString();
  return u'T' + AsTimeOffsetString();
}

// Copies field by field with the raw text included, so the copy also remembers the text as it was
// read.
void TDetailedDateTime::CopyToDetailedDateTime(TDetailedDateTime& aDstDetails) const {
  aDstDetails.FYear = FYear;
  aDstDetails.FMonth = FMonth;
  aDstDetails.FDay = FDay;
  aDstDetails.FHours = FHours;
  aDstDetails.FMinutes = FMinutes;
  aDstDetails.FSeconds = FSeconds;
  aDstDetails.FOffsetPosSign = FOffsetPosSign;
  aDstDetails.FOffsetHours = FOffsetHours;
  aDstDetails.FOffsetMinutes = FOffsetMinutes;
  aDstDetails.FRawText = FRawText;
}

// The fields are written directly: a parse is a read, not an edit. An element read on
// its own leaves no whole-value text behind; the whole-value reads set theirs last.
bool TDetailedDateTime::ParseDate(const QString& aString, int& aIdx) {
  FRawText.clear();
  // Two dashes stand for an absent year and must be tested before the four digits are tried.
  if (CharAt(aString, aIdx, u'-') && CharAt(aString, aIdx + 1, u'-')) {
    FYear = kAbsent;
    aIdx += 2;
  } else if (!ReadDigits(aString, aIdx, 4, FYear)) {
    return false;
  }
  if (PastEnd(aString, aIdx)) {
    FMonth = kAbsent;
    FDay = kAbsent;
    return true;
  }
  // Only with a year present does a dash here act as a separator. After an absent year it marks an
  // absent month: ---12 is day 12 alone.
  if (FYear != kAbsent && CharAt(aString, aIdx, u'-')) {
    // The extended form of older cards: 1985-04 (the day left as it was) or 1985-04-12.
    ++aIdx;
    if (!ReadDigits(aString, aIdx, 2, FMonth)) return false;
    // Stops without moving on, so the caller can find a T right after the month.
    if (!CharAt(aString, aIdx, u'-')) return true;
    ++aIdx;
    return ReadDigits(aString, aIdx, 2, FDay);
  }
  if (CharAt(aString, aIdx, u'-')) {
    FMonth = kAbsent;
    ++aIdx;
  } else if (!ReadDigits(aString, aIdx, 2, FMonth)) {
    return false;
  }
  if (PastEnd(aString, aIdx)) {
    FDay = kAbsent;
    return true;
  }
  return ReadDigits(aString, aIdx, 2, FDay);
}

bool TDetailedDateTime::ParseTime(const QString& aString, int& aIdx) {
  FRawText.clear();
  if (PastEnd(aString, aIdx)) return false;
  for (qint32* field : {&FHours, &FMinutes}) {
    // A dash in place of the two digits marks the part as absent: -2200 is minute 22, second 0 of
    // an unstated hour.
    if (CharAt(aString, aIdx, u'-')) {
      *field = kAbsent;
      ++aIdx;
    } else if (!ReadDigits(aString, aIdx, 2, *field)) {
      return false;
    }
    if (PastEnd(aString, aIdx)) return true;
  }
  if (!ReadDigits(aString, aIdx, 2, FSeconds)) return false;
  if (PastEnd(aString, aIdx)) return true;
  if (CharAt(aString, aIdx, u'Z')) {
    FOffsetHours = 0;
    FOffsetMinutes = 0;
    ++aIdx;
    return true;
  }
  return ParseOffset(aString, aIdx);
}

bool TDetailedDateTime::ParseOffset(const QString& aString, int& aIdx) {
  FRawText.clear();
  // An offset is optional, so the end of the text counts as success.
  if (PastEnd(aString, aIdx)) return true;
  const bool positive = CharAt(aString, aIdx, u'+');
  if (!positive && !CharAt(aString, aIdx, u'-')) return false;
  ++aIdx;
  if (!ReadDigits(aString, aIdx, 2, FOffsetHours)) return false;
  // Stored only after the hours were read, so a bad offset does not flip the earlier sign.
  FOffsetPosSign = positive;
  // Counts the characters left. For +05 the position is 4 and 3 - 3 = 0 remain, so the hours stand
  // alone; for +0530 two remain and are read as minutes.
  if (aString.size() - (aIdx - 1) < 2) return true;
  return ReadDigits(aString, aIdx, 2, FOffsetMinutes);
}

bool TDetailedDateTime::ParseDateAndOrTime(const QString& aString) {
  // Runs on every return, failures included, and after the element parsers have cleared FRawText,
  // so the text as given is kept even when it cannot be understood.
  const auto keepText = qScopeGuard([&] { FRawText = aString; });
  int idx = 1;
  if (!ParseDate(aString, idx)) return false;
  if (PastEnd(aString, idx)) return true;
  // A T as the last character is refused, since no time follows: in 19850412T both position and
  // size are 9.
  if (idx == aString.size() || !CharAt(aString, idx, u'T')) return false;
  ++idx;
  return ParseTime(aString, idx);
}

bool TDetailedDateTime::ParseTimeStamp(const QString& aString) {
  const auto keepText = qScopeGuard([&] { FRawText = aString; });
  if (aString.size() < 14) return false;
  int idx = 1;
  // Stricter than ParseDateAndOrTime: a time stamp needs year, month and day all present and in
  // range before its time is looked at.
  if (!ParseDate(aString, idx) || !CompleteDate()) return false;
  if (idx >= aString.size() || !CharAt(aString, idx, u'T')) return false;
  ++idx;
  return ParseTime(aString, idx) && CompleteTime();
}
