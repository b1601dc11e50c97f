// The FTP session's listing dialects: MLSD facts, the Unix and MS-DOS LIST forms,
// EPLF, and what no dialect reads.
#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/net/FtpListing.h"

namespace {

using net::TFtpDirItem;
using net::TFtpDirItemType;

// A fixed present for the year-less Unix dates: Jan 05 09:30 becomes 2026, Dec 24 18:00 would be
// in the future and becomes 2025.
const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

struct TCase {
  const char* What;
  // Picks the parser: ParseMlsdLine when true, ParseListLine when false. The second must find out
  // by itself which of its dialects a line is in.
  bool Mlsd;
  QByteArray Line;
  // When false, the fields after it are fillers and are not compared.
  bool Parsed;
  QString Name;
  TFtpDirItemType Type;
  // 0 also where the line gives no usable size, as for MLSD and DOS folders or devices. A Unix
  // folder keeps the number in its line, 4096.
  qint64 Size;
  // An invalid QDateTime is expected when the line has no date, as for the MLSD link without a
  // modify fact.
  QDateTime Modified;
};

// Seconds and milliseconds are there for MLSD, whose 20240214100512.250 means 10:05:12 and 250 ms.
QDateTime Utc(int aYear, int aMonth, int aDay, int aHour = 0, int aMinute = 0, int aSecond = 0, int aMs = 0) {
  return QDateTime(QDate(aYear, aMonth, aDay), QTime(aHour, aMinute, aSecond, aMs), Qt::UTC);
}

TEST(FtpListing, DialectSamplesParseAsExpected) {
  // Several rows guard a fine distinction. In MLSD one blank ends the facts, so a second one
  // belongs to the name. The mode 0120777 carries the Unix file type bits of a symbolic link,
  // which turns type=dir into a link to a folder. In the Unix form " -> " splits off a target only
  // when the line starts with l; for a plain file it stays in the name. The numbers 1, 3 of a
  // device are not a size. In EPLF the m fact counts seconds since 1970, and a line with neither /
  // nor r is refused.
  const TCase kCases[] = {
      // MLSD (pyftpdlib and others).
      {"mlsd file with fraction", true, "type=file;size=1536;modify=20240214100512.250;perm=r; readme.txt", true,
       "readme.txt", TFtpDirItemType::ditFile, 1536, Utc(2024, 2, 14, 10, 5, 12, 250)},
      {"mlsd folder without fraction", true, "type=dir;modify=20231201000000;perm=el; pub", true, "pub",
       TFtpDirItemType::ditDirectory, 0, Utc(2023, 12, 1)},
      {"mlsd name with spaces and arrow", true, "type=file;size=3;modify=20240101120000;  two  spaces -> x", true,
       " two  spaces -> x", TFtpDirItemType::ditFile, 3, Utc(2024, 1, 1, 12)},
      {"mlsd link to a file", true, "type=OS.unix=slink:/srv/a;size=5; link", true, "link",
       TFtpDirItemType::ditSymbolicLink, 5, QDateTime()},
      {"mlsd link to a folder", true, "type=dir;unix.mode=0120777;modify=20240101120000; dirlink", true, "dirlink",
       TFtpDirItemType::ditSymbolicLinkDir, 0, Utc(2024, 1, 1, 12)},
      {"mlsd facts in upper case", true, "Type=File;Size=7;Modify=20240101120000; upper", true, "upper",
       TFtpDirItemType::ditFile, 7, Utc(2024, 1, 1, 12)},
      {"mlsd current folder", true, "type=cdir;modify=20240101120000; .", false, {}, {}, 0, {}},
      {"mlsd parent folder", true, "type=pdir;modify=20240101120000; ..", false, {}, {}, 0, {}},
      {"mlsd without type", true, "size=3; notype", false, {}, {}, 0, {}},
      {"mlsd path as name", true, "type=file;size=3; a/b", false, {}, {}, 0, {}},
      {"mlsd empty name", true, "type=file;size=3; ", false, {}, {}, 0, {}},
      // Unix ls -l (vsftpd).
      {"unix file this year", false, "-rw-r--r--    1 0        0            1234 Jan 05 09:30 notes.txt", true,
       "notes.txt", TFtpDirItemType::ditFile, 1234, Utc(2026, 1, 5, 9, 30)},
      {"unix date later than now is last year", false, "-rw-r--r-- 1 1000 1000 10 Dec 24 18:00 gift", true, "gift",
       TFtpDirItemType::ditFile, 10, Utc(2025, 12, 24, 18)},
      {"unix with year", false, "drwxr-xr-x    2 ftp      ftp          4096 Mar 01  2019 old", true, "old",
       TFtpDirItemType::ditDirectory, 4096, Utc(2019, 3, 1)},
      {"unix without group", false, "-rw-r--r--   1 owner   77 Feb 02 10:00 nogroup", true, "nogroup",
       TFtpDirItemType::ditFile, 77, Utc(2026, 2, 2, 10)},
      {"unix link", false, "lrwxrwxrwx    1 0        0               3 Jan 01  2024 a -> b", true, "a",
       TFtpDirItemType::ditSymbolicLink, 3, Utc(2024, 1, 1)},
      {"unix arrow in a file name", false, "-rw-r--r-- 1 0 0 9 Jan 01  2024 x -> y", true, "x -> y",
       TFtpDirItemType::ditFile, 9, Utc(2024, 1, 1)},
      {"unix name with spaces", false, "-rw-r--r-- 1 0 0 9 Jan 01  2024 my  file .txt", true, "my  file .txt",
       TFtpDirItemType::ditFile, 9, Utc(2024, 1, 1)},
      {"unix character device", false, "crw-rw-rw-    1 0        0          1,   3 Jan 01  2024 null", true, "null",
       TFtpDirItemType::ditCharDev, 0, Utc(2024, 1, 1)},
      {"unix block device", false, "brw-rw----    1 0        6          8,   0 Jan 01  2024 sda", true, "sda",
       TFtpDirItemType::ditBlockDev, 0, Utc(2024, 1, 1)},
      {"unix fifo", false, "prw-r--r-- 1 0 0 0 Jan 01  2024 pipe", true, "pipe", TFtpDirItemType::ditFIFO, 0,
       Utc(2024, 1, 1)},
      {"unix socket", false, "srwxrwxrwx 1 0 0 0 Jan 01  2024 sock", true, "sock", TFtpDirItemType::ditSocket, 0,
       Utc(2024, 1, 1)},
      {"unix total line", false, "total 12", false, {}, {}, 0, {}},
      // MS-DOS (IIS).
      {"dos folder", false, "02-14-24  10:05AM       <DIR>          pub", true, "pub", TFtpDirItemType::ditDirectory, 0,
       Utc(2024, 2, 14, 10, 5)},
      {"dos file", false, "02-14-24  01:05PM                 1536 read me.txt", true, "read me.txt",
       TFtpDirItemType::ditFile, 1536, Utc(2024, 2, 14, 13, 5)},
      // EPLF.
      {"eplf folder", false, "+i8388621.29609,m824255902,/,\tdev", true, "dev", TFtpDirItemType::ditDirectory, 0,
       QDateTime::fromSecsSinceEpoch(824255902, Qt::UTC)},
      {"eplf file", false, "+i8388621.44468,m839956783,r,s10376,\tRFCEPLF", true, "RFCEPLF",
       TFtpDirItemType::ditFile, 10376, QDateTime::fromSecsSinceEpoch(839956783, Qt::UTC)},
      {"eplf neither", false, "+i1,m1,\tnothing", false, {}, {}, 0, {}},
      // No dialect.
      {"garbage", false, "hello world", false, {}, {}, 0, {}},
  };
  for (const TCase& Case : kCases) {
    TFtpDirItem Item;
    const bool Parsed = Case.Mlsd ? net::ParseMlsdLine(Case.Line, Item) : net::ParseListLine(Case.Line, kNow, Item);
    // Ends the test at the first wrong verdict, naming the row; the mismatches below are only
    // noted and the loop goes on.
    ASSERT_EQ(Parsed, Case.Parsed) << Case.What;
    if (!Parsed) continue;
    EXPECT_EQ(Item.FileName, Case.Name) << Case.What;
    EXPECT_EQ(Item.ItemType, Case.Type) << Case.What;
    EXPECT_EQ(Item.Size, Case.Size) << Case.What;
    EXPECT_EQ(Item.ModifiedDate, Case.Modified) << Case.What;
  }
}

TEST(FtpListing, WholeListingsDropDotsAndReportUnknownLines) {
  // Holds one line of each kind that must not become an item: the total, both dot folders, an
  // unreadable line and a blank one.
  const QByteArray List =
      "total 8\r\n"
      "drwxr-xr-x 2 0 0 4096 Jan 01  2024 .\r\n"
      "drwxr-xr-x 2 0 0 4096 Jan 01  2024 ..\r\n"
      "-rw-r--r-- 1 0 0 5 Jan 01  2024 a\r\n"
      "what is this\r\n"
      "\r\n"
      "-rw-r--r-- 1 0 0 6 Jan 01  2024 b\n";
  QStringList Skipped;
  // The last argument collects the lines that no dialect reads. It may be left out, as the test of
  // ten thousand entries does.
  const QList<TFtpDirItem> Items = net::ParseFtpDirListing(List, false, kNow, &Skipped);
  ASSERT_EQ(Items.size(), 2);
  EXPECT_EQ(Items[0].FileName, "a");
  EXPECT_EQ(Items[1].FileName, "b");
  // Exactly one line is reported: the total, the dot folders and the blank line are dropped
  // without a word, and the text comes without its line end.
  EXPECT_EQ(Skipped, QStringList{"what is this"});

  // The current and parent folders carry the names /pub and / here, not dots, so they have to be
  // recognised by their type facts.
  const QByteArray Mlsd =
      "type=cdir;modify=20240101120000; /pub\r\n"
      "type=pdir;modify=20240101120000; /\r\n"
      "type=file;size=1; one\r\n";
  // The list still holds the line from the first listing, which would spoil the check for
  // emptiness below.
  Skipped.clear();
  const QList<TFtpDirItem> Facts = net::ParseFtpDirListing(Mlsd, true, kNow, &Skipped);
  ASSERT_EQ(Facts.size(), 1);
  EXPECT_EQ(Facts[0].FileName, "one");
  // Folders left out by their type are known lines and must not be reported as unreadable.
  EXPECT_TRUE(Skipped.isEmpty());
}

TEST(FtpListing, TenThousandEntriesParse) {
  QByteArray List;
  // The counter goes into both the size and the name, so each entry differs and the last one can
  // be told apart.
  for (int I = 0; I < 10000; ++I)
    List += "-rw-r--r--    1 1000     1000       " + QByteArray::number(I) + " Jan 05 09:30 file" + QByteArray::number(I) + ".txt\r\n";
  const QList<TFtpDirItem> Items = net::ParseFtpDirListing(List, false, kNow);
  ASSERT_EQ(Items.size(), 10000);
  // Name and size of the last entry show that the order is kept and that nothing has shifted
  // between lines.
  EXPECT_EQ(Items.last().FileName, "file9999.txt");
  EXPECT_EQ(Items.last().Size, 9999);
}

}  // namespace
