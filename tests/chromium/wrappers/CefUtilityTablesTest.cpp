// The utility routines' tables: strings, times, data URIs, the switch reader.
#include <gtest/gtest.h>

#include <QDate>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFEncoders.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFLogging.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFTime.h"
#include "foundation/uDateTime.h"
#include "foundation/uProcessType.h"

namespace {

class CefUtilityTables : public TCefBindingFixture {};

// The runtime counts as unloaded for the scope's life.
class TUnloadedRuntime {
 public:
  TUnloadedRuntime() { SetCefLibLoaded(false); }
  // The destructor always marks the runtime as loaded, whatever held before. The scope therefore
  // fits only where the runtime counted as loaded, and two of them must not be nested.
  ~TUnloadedRuntime() { SetCefLibLoaded(true); }
  // A copy would mark the runtime as loaded when it is destroyed, while the first object's scope
  // is still open.
  TUnloadedRuntime(const TUnloadedRuntime&) = delete;
  TUnloadedRuntime& operator=(const TUnloadedRuntime&) = delete;
};

// The final 1 asks the runtime to copy the characters, so aText may go away afterwards. The caller
// receives the string and must have it freed once.
cef_string_userfree_t NewUserFreeString(const QString& aText) {
  cef_string_userfree_t string = GCefExports.cef_string_userfree_utf16_alloc();
  (void)GCefExports.cef_string_utf16_set(reinterpret_cast<const cef_char16_t*>(aText.utf16()), aText.size(), string,
                                         1);
  return string;
}

TEST_F(CefUtilityTables, RuntimeStringsThatHoldNoTextReadEmpty) {
  char16_t text[] = u"ab";
  struct TRow {
    const char* Name;
    cef_char16_t* Str;
    size_t Length;
    QString Expected;
  };
  // Each of the first four rows breaks one condition: no pointer, no length, or a length of 2^31-1
  // or more. The buffer holds just two letters and a terminator, so these lengths must be refused
  // before anything is read. The last row shows that the same buffer reads normally with its true
  // length.
  const TRow rows[] = {
      {"null pointer", nullptr, 2, {}},
      {"length 0 with a pointer", text, 0, {}},
      {"length 2^31-1", text, 0x7FFFFFFF, {}},
      {"length beyond", text, size_t{1} << 40, {}},
      {"two units", text, 2, QStringLiteral("ab")},
  };
  for (const TRow& row : rows) {
    // The null destructor marks a record that owns nothing, so reading it must not free the array.
    const cef_string_t record{row.Str, row.Length, nullptr};
    EXPECT_EQ(CefStringToText(&record), row.Expected) << row.Name;
  }
  EXPECT_EQ(CefStringToText(nullptr), QString());
}

TEST_F(CefUtilityTables, AnEmptyTextIsViewedAsATerminatedEmptyString) {
  // A null QString and an empty one are different states in Qt, and both have to give the same
  // record.
  for (const QString& text : {QString(), QStringLiteral("")}) {
    const cef_string_t record = TextToCefString(text);
    ASSERT_NE(record.str, nullptr);
    // C code may read up to the terminator without looking at the length, so even an empty text
    // needs a real pointer.
    EXPECT_EQ(record.str[0], u'\0');
    EXPECT_EQ(record.length, 0u);
    EXPECT_EQ(record.dtor, nullptr);
  }
  const QString text = QStringLiteral("Zoë");
  const cef_string_t view = TextToCefString(text);
  // Equal addresses show that no characters were copied. Such a view is valid only as long as the
  // text lives unchanged.
  EXPECT_EQ(reinterpret_cast<const ushort*>(view.str), text.utf16()) << "a view, not a copy";
  // The length counts UTF-16 units: this text has 3 of them, although it takes 4 bytes in UTF-8.
  EXPECT_EQ(view.length, 3u);
}

TEST_F(CefUtilityTables, UserFreeStringsAreFreedOnceAndNotWithoutARuntime) {
  // The conversion takes over the string and frees it, which the ledger confirms with nothing
  // outstanding.
  EXPECT_EQ(CefUserFreeStringToText(NewUserFreeString(QStringLiteral("once"))), QStringLiteral("once"));
  EXPECT_EQ(CefLedgerOutstanding("cef_string_userfree_t"), 0);

  cef_string_userfree_t kept = NewUserFreeString(QStringLiteral("kept"));
  {
    TUnloadedRuntime unloaded;
    // Without a runtime there is nothing to free the string with, so the conversion leaves it
    // alone and returns an empty text. The test still owns it and frees it at the end.
    EXPECT_EQ(CefUserFreeStringToText(kept), QString());
  }
  EXPECT_EQ(CefLedgerOutstanding("cef_string_userfree_t"), 1) << "nothing freed without a runtime";
  GCefExports.cef_string_userfree_utf16_free(kept);
}

TEST_F(CefUtilityTables, NewStringsBelongToTheRuntimeAndClearOnce) {
  cef_string_t record;
  // The record is uninitialised here, so the function must write its fields without freeing what
  // they seem to hold. A filled record therefore has to be cleared before it is used again.
  TextToNewCefString(record, QStringLiteral("copy"));
  // Unlike the views above, a new string carries the destructor that releases its own copy.
  ASSERT_NE(record.dtor, nullptr);
  EXPECT_EQ(CefStringToTextAndClear(&record), QStringLiteral("copy"));
  // Clearing resets the pointer, so a second clear finds nothing to free.
  EXPECT_EQ(record.str, nullptr);
  TextToNewCefString(record, QString());
  EXPECT_EQ(record.str, nullptr);
  EXPECT_EQ(record.length, 0u);
  {
    TUnloadedRuntime unloaded;
    TextToNewCefString(record, QStringLiteral("none"));
    // The copy needs the runtime's allocator; without it the record is left empty and does not
    // fall back to a view.
    EXPECT_EQ(record.str, nullptr);
  }
}

TEST_F(CefUtilityTables, TimeRecordsAreClampedIntoValidDates) {
  struct TRow {
    const char* Name;
    cef_time_t Time;
    QDate Date;
  };
  // The third field is the day of the week and the fourth the day of the month. Year and month are
  // brought into 1 to 9999 and 1 to 12, and the day is limited by the length of that month: 31
  // April becomes the 30th, and 29 February becomes the 28th in 1900, which was no leap year.
  const TRow rows[] = {
      {"31 April", {2024, 4, 0, 31, 10, 0, 0, 0}, QDate(2024, 4, 30)},
      {"month 0", {2024, 0, 0, 15, 0, 0, 0, 0}, QDate(2024, 1, 15)},
      {"month 13", {2024, 13, 0, 15, 0, 0, 0, 0}, QDate(2024, 12, 15)},
      {"29 February of a leap year", {2024, 2, 0, 29, 0, 0, 0, 0}, QDate(2024, 2, 29)},
      {"29 February of 1900", {1900, 2, 0, 29, 0, 0, 0, 0}, QDate(1900, 2, 28)},
      {"29 February of 2000", {2000, 2, 0, 29, 0, 0, 0, 0}, QDate(2000, 2, 29)},
      {"day 0", {2023, 6, 0, 0, 0, 0, 0, 0}, QDate(2023, 6, 1)},
      {"year 0", {0, 6, 0, 1, 0, 0, 0, 0}, QDate(1, 6, 1)},
      {"year 10000", {10000, 6, 0, 1, 0, 0, 0, 0}, QDate(9999, 6, 1)},
  };
  for (const TRow& row : rows) {
    TDateTimeParts parts;
    ASSERT_TRUE(DecodeDateTime(CefTimeToDateTime(row.Time), parts)) << row.Name;
    EXPECT_EQ(QDate(parts.Year, parts.Month, parts.Day), row.Date) << row.Name;
  }
  // Each field is cut to its own maximum and nothing is carried over: hour 25 becomes 23 instead
  // of 1 on the next day, and 1500 milliseconds become 999 without adding a second.
  const cef_time_t late{2023, 6, 3, 1, 25, 61, 61, 1500};
  TDateTimeParts parts;
  ASSERT_TRUE(DecodeDateTime(CefTimeToDateTime(late), parts));
  EXPECT_EQ(parts.Hours, 23);
  EXPECT_EQ(parts.Minutes, 59);
  EXPECT_EQ(parts.Seconds, 59);
  EXPECT_EQ(parts.Milliseconds, 999);
}

TEST_F(CefUtilityTables, TheDayOfTheWeekCountsSundayZeroToSaturdaySixBothWays) {
  // 31 December 2023 was a Sunday.
  for (int day = 0; day < 7; ++day) {
    // Day 0 is that Sunday and day 6 is Saturday, 6 January 2024, so the seven days also cross a
    // year boundary.
    const QDate date = QDate(2023, 12, 31).addDays(day);
    double value = 0;
    ASSERT_TRUE(TryEncodeDateTime({date.year(), date.month(), date.day(), 13, 14, 15, 16}, value));
    const cef_time_t time = DateTimeToCefTime(value);
    EXPECT_EQ(time.day_of_week, day) << date.toString().toStdString();
    // The doubles are compared exactly, so the round trip must keep the time of day down to the 16
    // milliseconds.
    EXPECT_EQ(CefTimeToDateTime(time), value);
    // The runtime's own conversion agrees on the day of the week.
    cef_time_t viaRuntime{};
    time_t seconds = 0;
    // time_t holds whole seconds and drops the milliseconds, so only the day of the week is
    // compared after this trip.
    ASSERT_TRUE(GCefExports.cef_time_to_timet(&time, &seconds));
    ASSERT_TRUE(GCefExports.cef_time_from_timet(seconds, &viaRuntime));
    EXPECT_EQ(viaRuntime.day_of_week, day);
  }
}

TEST_F(CefUtilityTables, TheLastTypeSwitchWinsWithoutRegardToCase) {
  QString value;
  // The later --TYPE=renderer replaces gpu-process, and the switch without a value in between is
  // passed over.
  ASSERT_TRUE(GetCommandLineSwitchValue({QStringLiteral("--type=gpu-process"), QStringLiteral("--x"),
                                         QStringLiteral("--TYPE=renderer")},
                                        QStringLiteral("type"), value));
  EXPECT_EQ(value, QStringLiteral("renderer"));
  // The whole name has to match: --types begins with the wanted name but is another switch.
  EXPECT_FALSE(GetCommandLineSwitchValue({QStringLiteral("--types=a")}, QStringLiteral("type"), value));
}

TEST_F(CefUtilityTables, DataURIsCarryTheirSetOnlyWhenGiven) {
  // An empty text gives no URI at all, not one with an empty body.
  EXPECT_EQ(TextToDataURI(QString(), QStringLiteral("text/html")), QString());
  EXPECT_EQ(TextToDataURI(QStringLiteral("<b>ü</b>"), QStringLiteral("text/html")),
            QStringLiteral("data:text/html;charset=utf-8;base64,") +
                URIEncode(QString::fromLatin1(QByteArray("<b>ü</b>").toBase64()), false));
  // Four bytes encode to six Base64 characters and two padding signs, and each padding sign is
  // then escaped as %3D. With an empty character set the charset part is left out.
  EXPECT_EQ(BytesToDataURI(QByteArray("\x89PNG", 4), QStringLiteral("image/png"), QString()),
            QStringLiteral("data:image/png;base64,iVBORw%3D%3D"));
  EXPECT_EQ(BytesToDataURI(QByteArray("hi"), QStringLiteral("text/plain"), QStringLiteral("us-ascii")),
            QStringLiteral("data:text/plain;charset=us-ascii;base64,aGk%3D"));
  {
    TUnloadedRuntime unloaded;
    // Both encoders work through the runtime, so without it they return an empty text.
    EXPECT_EQ(Base64Encode(QByteArray("hi")), QString());
    EXPECT_EQ(URIEncode(QStringLiteral("a b"), true), QString());
  }
}

TEST_F(CefUtilityTables, MediaTypesComeFromTheRuntimeAndTypeNamesFromThePlatform) {
  EXPECT_EQ(GetMimeType(QStringLiteral("png")), QStringLiteral("image/png"));
  QStringList extensions;
  GetExtensionsForMimeType(QStringLiteral("image/jpeg"), extensions);
  // The list may hold further extensions for the same type, so the test asks only for this one.
  EXPECT_TRUE(extensions.contains(QStringLiteral("jpg"))) << extensions.join(QLatin1Char(',')).toStdString();
  // The wording depends on the platform, so it is only checked to be present, and to be the same
  // with and without the leading dot.
  EXPECT_FALSE(GetFileTypeDescription(QStringLiteral("png")).isEmpty());
  EXPECT_EQ(GetFileTypeDescription(QStringLiteral("png")), GetFileTypeDescription(QStringLiteral(".png")));
  EXPECT_EQ(GetFileTypeDescription(QString()), QString());
}

TEST_F(CefUtilityTables, ProcessInfoLinesNameTheProcessType) {
  struct TRow {
    TCefProcessType Type;
    const char* Line;
  };
  // The last two types have no name in the line, so the whole PT part is missing for them,
  // together with its comma.
  const TRow rows[] = {
      {TCefProcessType::ptBrowser, "PID: 12, TID: 34, PT: Browser - started"},
      {TCefProcessType::ptRenderer, "PID: 12, TID: 34, PT: Renderer - started"},
      {TCefProcessType::ptZygote, "PID: 12, TID: 34, PT: Zygote - started"},
      {TCefProcessType::ptGPU, "PID: 12, TID: 34, PT: GPU - started"},
      {TCefProcessType::ptUtility, "PID: 12, TID: 34, PT: Utility - started"},
      {TCefProcessType::ptOther, "PID: 12, TID: 34, PT: Other - started"},
      {TCefProcessType::ptBroker, "PID: 12, TID: 34 - started"},
      {TCefProcessType::ptCrashpad, "PID: 12, TID: 34 - started"},
  };
  for (const TRow& row : rows)
    EXPECT_EQ(ProcessInfoLine(QStringLiteral("started"), 12, 34, row.Type), QString::fromLatin1(row.Line));
  // The runtime's log takes the line; nothing for an empty file name or message.
  LogWithProcessInfo(QStringLiteral("started"), 0, TCefProcessType::ptBrowser);
  // Nothing is asserted for these calls; the test only needs them to return.
  CefLogMessage(QString(), 1, 0, QStringLiteral("x"));
  CefLogMessage(QStringLiteral("f"), 1, 0, QString());
}

}  // namespace
