/*
 * Takes date, time and offset texts of contact cards apart into fields, and checks both the fields
 * and the text written from them. The partial parsers start at a position counted from 1 and move
 * it past what they read, while the whole-value parsers take a complete text and also keep it as
 * read. A refused text does not reset the fields: what was read before the fault stays, and the
 * tables pin this down. The last test covers how long the kept text lives, which is until an edit
 * changes a value.
 */
#include <gtest/gtest.h>

#include "contacts/uDetailedDateTime.h"
#include "foundation/uDateTime.h"

namespace {
// Marks a field that the text left out, which differs from 0: an absent field is written as a
// hyphen, a 0 as digits.
constexpr qint32 kAbsent = TDetailedDateTime::kAbsent;
constexpr qint32 kKept = -7;  // a field the parse must not touch

// The position counts from 1, so the eight characters of "19850412" end at 9. After a refusal it
// stands behind the last part accepted: "1985-4" stops at 6, after the year and its hyphen.
struct TDateCase {
  QString Text;
  qint32 Year, Month, Day;
  int PositionAfter;
  bool Result;
};

// Truncated forms keep what the card left out; the extended form of older cards is read.
TEST(DetailedDateTime, ParsesDates) {
  // The two spellings of year and month differ in one point: "198504" sets the day to absent,
  // while "1985-04" does not touch it.
  const std::vector<TDateCase> cases = {
      {"19850412", 1985, 4, 12, 9, true},
      {"1985", 1985, kAbsent, kAbsent, 5, true},
      {"198504", 1985, 4, kAbsent, 7, true},
      {"1985-04", 1985, 4, kKept, 8, true},
      {"1985-04-12", 1985, 4, 12, 11, true},
      {"--0412", kAbsent, 4, 12, 7, true},
      {"--04", kAbsent, 4, kAbsent, 5, true},
      {"---12", kAbsent, kAbsent, 12, 6, true},
      {"85", kKept, kKept, kKept, 1, false},
      {"1985-4", 1985, kKept, kKept, 6, false},
      {"1985041", 1985, 4, kKept, 7, false},
  };
  for (const TDateCase& c : cases) {
    TDetailedDateTime value;
    // Each field starts with a value that no text here contains, so a field that was set can be
    // told from one left alone.
    value.SetYear(kKept);
    value.SetMonth(kKept);
    value.SetDay(kKept);
    int position = 1;
    EXPECT_EQ(value.ParseDate(c.Text, position), c.Result) << c.Text.toStdString();
    EXPECT_EQ(value.Year(), c.Year) << c.Text.toStdString();
    EXPECT_EQ(value.Month(), c.Month) << c.Text.toStdString();
    EXPECT_EQ(value.Day(), c.Day) << c.Text.toStdString();
    EXPECT_EQ(position, c.PositionAfter) << c.Text.toStdString();
  }
}

TEST(DetailedDateTime, ParsesWholeValues) {
  // The written form is checked for refused texts too, as it shows how far the parse came.
  // "19850412T10Z" is refused, but its hour has been read and is written as T100000Z.
  struct TCase {
    QString Text;
    bool Timestamp;  // ParseTimeStamp, else ParseDateAndOrTime
    bool Result;
    QString Written;  // AsTimeStampString afterwards
  };
  const std::vector<TCase> cases = {
      {"19850412", false, true, "19850412T000000Z"},
      {"19850412T153000", false, true, "19850412T153000Z"},
      {"1985-04-12", false, true, "19850412T000000Z"},
      {"--0412", false, true, "--0412T000000Z"},
      {"19850412T102200+0530", false, true, "19850412T102200+0530"},
      {"19850412T10-22", false, true, "19850412T10-22Z"},
      {"T102200", false, false, "00000000T000000Z"},
      {"19850412T", false, false, "19850412T000000Z"},
      {"19850412T10Z", false, false, "19850412T100000Z"},
      {"20240101T153000Z", true, true, "20240101T153000Z"},
      {"20240101T153000-0800", true, true, "20240101T153000-0800"},
      {"20240101T1530Z", true, false, "20240101T153000Z"},
      {"2024010T153000", true, false, "20240100T000000Z"},
      {"--0101T1530000", true, false, "--0101T000000Z"},
  };
  for (const TCase& c : cases) {
    TDetailedDateTime value;
    const bool result = c.Timestamp ? value.ParseTimeStamp(c.Text) : value.ParseDateAndOrTime(c.Text);
    EXPECT_EQ(result, c.Result) << c.Text.toStdString();
    EXPECT_EQ(value.AsTimeStampString(), c.Written) << c.Text.toStdString();
    // The text is kept even when it was refused.
    EXPECT_EQ(value.RawText(), c.Text) << c.Text.toStdString();
  }
}

TEST(DetailedDateTime, ParsesTimesAndOffsets) {
  TDetailedDateTime value;
  int position = 1;
  // The hyphen stands for the missing hour, so 22 is the minutes and 00 the seconds.
  EXPECT_TRUE(value.ParseTime(QStringLiteral("-2200"), position));
  EXPECT_EQ(value.Hours(), kAbsent);
  EXPECT_EQ(value.Minutes(), 22);
  EXPECT_EQ(value.AsTimeString(), QStringLiteral("-2200"));
  position = 1;
  EXPECT_FALSE(value.ParseTime(QString(), position));

  TDetailedDateTime offset;
  position = 1;
  EXPECT_TRUE(offset.ParseOffset(QStringLiteral("+0530"), position));
  // Five hours and thirty minutes give 5 * 60 + 30 = 330.
  EXPECT_EQ(offset.Offset(), 330);
  offset.SetOffsetMinutes(15);
  position = 1;
  // An offset of hours alone is accepted and leaves the minutes as they were, here the 15 set
  // before.
  EXPECT_TRUE(offset.ParseOffset(QStringLiteral("-08"), position));
  EXPECT_EQ(offset.OffsetHours(), 8);
  EXPECT_EQ(offset.OffsetMinutes(), 15);  // unchanged
  EXPECT_FALSE(offset.OffsetPosSign());
  position = 1;
  // The colon is refused, but the sign and the hours before it have already been stored.
  EXPECT_FALSE(offset.ParseOffset(QStringLiteral("+05:30"), position));
  EXPECT_EQ(offset.OffsetHours(), 5);
  EXPECT_TRUE(offset.OffsetPosSign());
  // Position 7 is just behind the six characters. An offset with nothing left to read is accepted,
  // whereas ParseTime above refuses an empty text.
  position = 7;
  EXPECT_TRUE(offset.ParseOffset(QStringLiteral("+05:30"), position));
  position = 1;
  // Without a sign there is no offset.
  EXPECT_FALSE(offset.ParseOffset(QStringLiteral("0530"), position));

  // Z after the seconds zeroes the offset and leaves its sign.
  TDetailedDateTime zulu;
  zulu.SetOffset(-90);
  EXPECT_TRUE(zulu.ParseDateAndOrTime(QStringLiteral("20000101T000000Z")));
  EXPECT_EQ(zulu.Offset(), 0);
  EXPECT_FALSE(zulu.OffsetPosSign());
}

TEST(DetailedDateTime, WritesOffsetsAndConvertsDateTimes) {
  TDetailedDateTime value;
  EXPECT_EQ(value.AsOffsetString(), QStringLiteral("Z"));
  EXPECT_EQ(value.AsOffsetString2(), QStringLiteral("+0000"));
  value.SetOffsetPosSign(false);
  EXPECT_EQ(value.AsOffsetString(), QStringLiteral("Z"));
  value.SetOffset(-90);
  EXPECT_EQ(value.AsOffsetString(), QStringLiteral("-0130"));
  // 1500 minutes are 25 hours. A full day drops out, which leaves one hour.
  value.SetOffset(1500);
  EXPECT_EQ(value.AsOffsetString(), QStringLiteral("+0100"));

  TDetailedDateTime date;
  ASSERT_TRUE(date.ParseDateAndOrTime(QStringLiteral("19850412")));
  // The text gave no time, but the time fields start at 0 and not as absent, so the value counts
  // as complete and means midnight.
  ASSERT_TRUE(date.CompleteDateTime());
  double expected = 0;
  ASSERT_TRUE(TryEncodeDateTime(TDateTimeParts{1985, 4, 12, 0, 0, 0, 0}, expected));
  EXPECT_DOUBLE_EQ(date.AsDateTime(), expected);
  EXPECT_EQ(date.AsDateAndOrTimeString(), QStringLiteral("19850412T000000Z"));

  TDetailedDateTime partial;
  ASSERT_TRUE(partial.ParseDateAndOrTime(QStringLiteral("--0412")));
  // The year is absent, so the date cannot be converted and AsDateTime gives 0.
  EXPECT_FALSE(partial.CompleteDate());
  EXPECT_EQ(partial.AsDateTime(), 0);
  EXPECT_EQ(partial.AsDateString(), QStringLiteral("--0412"));

  TDetailedDateTime impossible;
  // 31 February has all its fields, which is all that CompleteDate asks for. Only the conversion
  // finds that there is no such day, and gives 0.
  ASSERT_TRUE(impossible.ParseDateAndOrTime(QStringLiteral("19850231")));
  EXPECT_TRUE(impossible.CompleteDate());
  EXPECT_EQ(impossible.AsDateTime(), 0);

  TDetailedDateTime written;
  // The year has three digits and must be written with four, as 0985. The 600 milliseconds are
  // dropped and not rounded up, so the seconds stay 15.
  ASSERT_TRUE(TryEncodeDateTime(TDateTimeParts{985, 3, 7, 13, 14, 15, 600}, expected));
  // The offset is set first to show that taking over a date and time leaves it alone.
  written.SetOffset(60);
  written.SetAsDateTime(expected);
  EXPECT_EQ(written.AsDateString(), QStringLiteral("09850307"));
  EXPECT_EQ(written.AsTimeString(), QStringLiteral("131415"));
  EXPECT_EQ(written.Offset(), 60);
  // A time alone: a date part of 0 writes the time form.
  TDetailedDateTime timeOnly;
  timeOnly.SetHours(10);
  EXPECT_EQ(timeOnly.AsDateAndOrTimeString(), QStringLiteral("T100000Z"));
}

TEST(DetailedDateTime, KeepsTheReadTextUntilEdited) {
  TDetailedDateTime value;
  ASSERT_TRUE(value.ParseDateAndOrTime(QStringLiteral("1985-04-12")));
  value.SetDay(12);  // the same value is no edit
  EXPECT_EQ(value.RawText(), QStringLiteral("1985-04-12"));
  TDetailedDateTime copy;
  // The copy takes the kept text along with the fields, and from then on each of the two loses it
  // by its own edits.
  value.CopyToDetailedDateTime(copy);
  EXPECT_EQ(copy.RawText(), QStringLiteral("1985-04-12"));
  EXPECT_EQ(copy.Day(), 12);
  value.SetDay(13);
  EXPECT_TRUE(value.RawText().isEmpty());
  // The offset counts as part of the value, so changing it drops the text as well.
  copy.SetOffset(60);
  EXPECT_TRUE(copy.RawText().isEmpty());
}
}  // namespace
