/*
 * Feeds single lines to ParseFtpListLine and whole listings to ParseFtpListing, and compares the
 * items that come out. Both take the current moment as an argument, and the tests pass one fixed
 * moment, so dates written without a year give the same result on whatever day the tests run. The
 * line test covers what is read and what is refused; the listing test covers splitting into lines
 * and leaving out what is no real entry.
 */
#include <gtest/gtest.h>

#include "platform/net/FtpListParser.h"

using namespace net;

namespace {

// Year-less dates are resolved against this moment: Mar 09 15:09 is already past and falls in
// 2026, while Dec 24 10:00 would still lie ahead and so falls in 2025.
const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

// The clock defaults to midnight, which is what a line with a year but no time is expected to
// give.
QDateTime Utc(int aYear, int aMonth, int aDay, int aHour = 0, int aMinute = 0) {
  return QDateTime(QDate(aYear, aMonth, aDay), QTime(aHour, aMinute), Qt::UTC);
}

}  // namespace

TEST(FtpListParserTest, LinesOfTheUnixAndDosFormsGiveNameKindSizeAndDate) {
  struct TCase {
    const char* Name;
    QByteArray Line;
    // When false, the line must be refused and the fields below are mere fillers that are not
    // compared.
    bool Entry;
    QString ItemName;
    TFtpItemKind Kind;
    // -1 stands for a size that is not known, as for a DOS folder or a number that does not fit.
    qint64 Size;
    QDateTime Modified;
    QString LinkTarget;
  };
  // Some rows pin down choices that are easy to break. In "may dec 12 Mar 01" the group and size
  // look like a date, yet the real one follows. The device line "1, 3" gives 3, the number next to
  // the date. A size of twenty nines costs the entry its size but not its place. Two-digit DOS
  // years go both ways: 25 is 2025, 99 is 1999. 12:00AM is hour 0 and 03:09PM is 15:09.
  const TCase Cases[] = {
      {"vsftpd file, this year", "-rw-r--r--    1 0        0            4096 Mar 09 15:09 a.txt", true,
       QStringLiteral("a.txt"), TFtpItemKind::fkFile, 4096, Utc(2026, 3, 9, 15, 9), {}},
      {"pyftpdlib folder", "drwxr-xr-x   2 root     root         4096 Jan 02 03:04 sub", true, QStringLiteral("sub"),
       TFtpItemKind::fkDirectory, 4096, Utc(2026, 1, 2, 3, 4), {}},
      {"year-less date in the future lies last year", "-rw-r--r-- 1 u g 5 Dec 24 10:00 old.txt", true,
       QStringLiteral("old.txt"), TFtpItemKind::fkFile, 5, Utc(2025, 12, 24, 10, 0), {}},
      {"date with a year", "-rw-r--r--   1 ftp ftp 1048576 Jan 01  2019 big.bin", true, QStringLiteral("big.bin"),
       TFtpItemKind::fkFile, 1048576, Utc(2019, 1, 1), {}},
      {"spaces inside and after the name are kept", "-rw-r--r-- 1 u g 7 Feb 03 04:05 two  words ", true,
       QStringLiteral("two  words "), TFtpItemKind::fkFile, 7, Utc(2026, 2, 3, 4, 5), {}},
      {"link with its target", "lrwxrwxrwx 1 0 0 7 Mar 01 00:00 latest -> a.txt", true, QStringLiteral("latest"),
       TFtpItemKind::fkLink, 7, Utc(2026, 3, 1), QStringLiteral("a.txt")},
      {"no group column", "-rw-r--r-- 1 owner 1234 Mar 01 00:00 nogroup", true, QStringLiteral("nogroup"),
       TFtpItemKind::fkFile, 1234, Utc(2026, 3, 1), {}},
      {"a month name as group is not the date", "-rw-r--r-- 1 may dec 12 Mar 01 00:00 x", true, QStringLiteral("x"),
       TFtpItemKind::fkFile, 12, Utc(2026, 3, 1), {}},
      {"device file", "crw-rw-rw- 1 0 0 1, 3 Mar 01 00:00 null", true, QStringLiteral("null"), TFtpItemKind::fkOther,
       3, Utc(2026, 3, 1), {}},
      {"UTF-8 name", "-rw-r--r-- 1 u g 1 Mar 01 00:00 \xc3\xa9t\xc3\xa9.txt", true, QStringLiteral("\u00e9t\u00e9.txt"),
       TFtpItemKind::fkFile, 1, Utc(2026, 3, 1), {}},
      {"size too long for 64 bits", "-rw-r--r-- 1 u g 99999999999999999999 Mar 01 00:00 huge", true,
       QStringLiteral("huge"), TFtpItemKind::fkFile, -1, Utc(2026, 3, 1), {}},
      {"DOS folder", "12-17-25  03:09PM       <DIR>          pub", true, QStringLiteral("pub"),
       TFtpItemKind::fkDirectory, -1, Utc(2025, 12, 17, 15, 9), {}},
      {"DOS file, 24-hour clock, four-digit year", "01-02-2024  23:59             1234 report final.doc", true,
       QStringLiteral("report final.doc"), TFtpItemKind::fkFile, 1234, Utc(2024, 1, 2, 23, 59), {}},
      {"DOS midnight", "01-02-99  12:00AM  10 old", true, QStringLiteral("old"), TFtpItemKind::fkFile, 10,
       Utc(1999, 1, 2, 0, 0), {}},
      {"total line", "total 12", false, {}, TFtpItemKind::fkOther, -1, {}, {}},
      {"empty", "", false, {}, TFtpItemKind::fkOther, -1, {}, {}},
      {"no name after the date", "-rw-r--r-- 1 u g 5 Mar 01 00:00", false, {}, TFtpItemKind::fkOther, -1, {}, {}},
      {"a name with a slash is not trusted", "-rw-r--r-- 1 u g 5 Mar 01 00:00 ../../etc/passwd", false, {},
       TFtpItemKind::fkOther, -1, {}, {}},
      {"bad clock", "-rw-r--r-- 1 u g 5 Mar 01 25:00 x", false, {}, TFtpItemKind::fkOther, -1, {}, {}},
      {"bad DOS date", "13-45-25  03:09PM  5 x", false, {}, TFtpItemKind::fkOther, -1, {}, {}},
      {"free text", "550 No files found", false, {}, TFtpItemKind::fkOther, -1, {}, {}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFtpListItem Item;
    // A wrong verdict ends the whole test here, since the fields checked below mean nothing
    // without an entry.
    ASSERT_EQ(ParseFtpListLine(Case.Line, kNow, Item), Case.Entry);
    if (!Case.Entry) continue;
    EXPECT_EQ(Item.Name, Case.ItemName);
    EXPECT_EQ(Item.Kind, Case.Kind);
    EXPECT_EQ(Item.Size, Case.Size);
    EXPECT_EQ(Item.Modified, Case.Modified);
    EXPECT_EQ(Item.LinkTarget, Case.LinkTarget);
  }
}

TEST(FtpListParserTest, ListingsSkipDotsAndUnreadableLinesWhateverTheLineEnds) {
  // Mixes CRLF and bare LF, and leaves the last line without an end, so the splitter must cope
  // with all three.
  const QByteArray Listing =
      "total 8\r\n"
      "drwxr-xr-x 2 0 0 4096 Mar 01 00:00 .\r\n"
      "drwxr-xr-x 2 0 0 4096 Mar 01 00:00 ..\r\n"
      "-rw-r--r-- 1 0 0 3 Mar 01 00:00 one\r\n"
      "garbage that is no entry\n"
      "drwxr-xr-x 2 0 0 4096 Mar 01 00:00 two\n"
      "-rw-r--r-- 1 0 0 9 Mar 01 00:00 three";
  const QList<TFtpListItem> Items = ParseFtpListing(Listing, kNow);
  // Of the seven lines the total, the two dot folders and the garbage go, which leaves three. The
  // size is asserted first because the lines below index into the list.
  ASSERT_EQ(Items.size(), 3);
  // The comparison is exact, so a carriage return left on the name would fail it.
  EXPECT_EQ(Items[0].Name, QStringLiteral("one"));
  EXPECT_EQ(Items[1].Name, QStringLiteral("two"));
  EXPECT_EQ(Items[1].Kind, TFtpItemKind::fkDirectory);
  EXPECT_EQ(Items[2].Name, QStringLiteral("three"));
  EXPECT_EQ(Items[2].Size, 9);
  EXPECT_TRUE(ParseFtpListing(QByteArray(), kNow).isEmpty());
}
