#pragma once
// A date, a time of day and a UTC offset as vCard writes them (basic format, with the
// extended date of older cards also read), each date and time part allowed to be
// absent, so that a birthday without a year survives a read and a write. The text of
// the last whole-value parse is kept until a field is changed, so an unedited value can
// be written back exactly as read.
#include <QString>
#include <climits>

class TDetailedDateTime {
 public:
  // A part the text left out (no year in --0412). The offset fields never hold it.
  static constexpr qint32 kAbsent = INT_MAX;

  TDetailedDateTime() = default;
  TDetailedDateTime(const TDetailedDateTime&) = delete;
  TDetailedDateTime& operator=(const TDetailedDateTime&) = delete;

  qint32 Year() const { return FYear; }
  qint32 Month() const { return FMonth; }
  qint32 Day() const { return FDay; }
  qint32 Hours() const { return FHours; }
  qint32 Minutes() const { return FMinutes; }
  qint32 Seconds() const { return FSeconds; }
  bool OffsetPosSign() const { return FOffsetPosSign; }
  qint32 OffsetHours() const { return FOffsetHours; }
  qint32 OffsetMinutes() const { return FOffsetMinutes; }
  void SetYear(qint32 aValue) { Store(FYear, aValue); }
  void SetMonth(qint32 aValue) { Store(FMonth, aValue); }
  void SetDay(qint32 aValue) { Store(FDay, aValue); }
  void SetHours(qint32 aValue) { Store(FHours, aValue); }
  void SetMinutes(qint32 aValue) { Store(FMinutes, aValue); }
  void SetSeconds(qint32 aValue) { Store(FSeconds, aValue); }
  void SetOffsetPosSign(bool aValue);
  void SetOffsetHours(qint32 aValue) { Store(FOffsetHours, aValue); }
  void SetOffsetMinutes(qint32 aValue) { Store(FOffsetMinutes, aValue); }

  // Signed minutes, negative west of UTC. Writing splits them; hours above 23 wrap.
  qint32 Offset() const;
  void SetOffset(qint32 aMinutes);

  bool CompleteDate() const;
  bool CompleteTime() const;
  bool CompleteDateTime() const { return CompleteDate() && CompleteTime(); }

  // Days since 30 December 1899; 0 unless the fields are complete and make a real
  // instant. The offset is not applied. Writing drops milliseconds and leaves the
  // offset alone.
  double AsDateTime() const;
  void SetAsDateTime(double aValue);

  QString AsDateString() const;            // 19850412, --0412, ---12
  QString AsTimeString() const;            // 102200, -2200
  QString AsOffsetString() const;          // Z for a zero offset, else AsOffsetString2
  QString AsOffsetString2() const;         // +0530, -0800
  QString AsTimeOffsetString() const;      // time then offset
  QString AsTimeStampString() const;       // 19850412T000000Z
  QString AsDateAndOrTimeString() const;   // the time stamp, or T and the time when a date part is 0

  // The text of the last ParseDateAndOrTime or ParseTimeStamp, whatever its outcome;
  // emptied when a field changes afterwards.
  const QString& RawText() const { return FRawText; }

  void CopyToDetailedDateTime(TDetailedDateTime& aDstDetails) const;

  // Whole values. Only the fields the text reaches are written; a failure keeps what
  // was stored before the failing step.
  [[nodiscard]] bool ParseDateAndOrTime(const QString& aString);
  [[nodiscard]] bool ParseTimeStamp(const QString& aString);
  // One element from the 1-based position aIdx, which moves past what was read.
  [[nodiscard]] bool ParseDate(const QString& aString, int& aIdx);
  [[nodiscard]] bool ParseTime(const QString& aString, int& aIdx);
  [[nodiscard]] bool ParseOffset(const QString& aString, int& aIdx);

 private:
  void Store(qint32& aField, qint32 aValue);

  qint32 FYear = 0;
  qint32 FMonth = 0;
  qint32 FDay = 0;
  qint32 FHours = 0;
  qint32 FMinutes = 0;
  qint32 FSeconds = 0;
  bool FOffsetPosSign = true;
  qint32 FOffsetHours = 0;
  qint32 FOffsetMinutes = 0;
  QString FRawText;
};
