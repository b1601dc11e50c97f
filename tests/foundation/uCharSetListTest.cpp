/*
 * Checks the table that links character set names, numeric ids and code pages, then uses the code
 * pages to encode text. An id is the position of a row, so the order and number of rows are fixed
 * by these tests along with the names. Failed lookups give 0xFFFF for an id or code page and an
 * empty string for a name. The last test compares encoded bytes with the output of the system's
 * iconv program.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "foundation/uCharSetList.h"
#include "foundation/uCodePages.h"
#include "support/ExternalTool.h"

using namespace Qt::StringLiterals;

namespace {
// Built on first use and shared by the tests, which read it through a const reference and so
// cannot affect one another.
const TCharSetList& CharSets() {
  static const TCharSetList list;
  return list;
}
}  // namespace

TEST(CharSetList, RowsAreUniqueSortedAndEachFoundAtItsId) {
  const auto& items = CharSets().ItemList();
  // An ASSERT, because the loop below indexes up to 1028 and would read past the end of a shorter
  // table.
  ASSERT_EQ(items.size(), 1029u);
  for (int id = 0; id < 1029; ++id) {
    SCOPED_TRACE(items[id].name.toStdString());
    if (id > 0) {
      EXPECT_LT(items[id - 1].name, items[id].name);  // strictly ascending: sorted and unique
    }
    // Stored names are lower case and a lookup compares them as given, so a caller has to
    // lower-case a label first.
    EXPECT_EQ(items[id].name, items[id].name.toLower());
    EXPECT_EQ(CharSets().GetCharSetByName(items[id].name), id);
    EXPECT_EQ(CharSets().GetNameByCharSet(id), items[id].name);
    EXPECT_EQ(CharSets().GetCodePageByName(items[id].name), items[id].codepage);
    EXPECT_EQ(CharSets().GetCodePageByCharSet(id), items[id].codepage);
  }
}

TEST(CharSetList, NamesGiveTheirCodePages) {
  const struct {
    const char* name;
    qint32 codepage;
  } rows[] = {
      {"utf-8", 65001},    {"iso-8859-1", 28591}, {"latin1", 28591}, {"us-ascii", 20127}, {"ascii", 20127},
      {"windows-1252", 1252}, {"shift_jis", 932}, {"gb2312", 936},   {"big5", 950},       {"euc-jp", 20932},
      {"koi8-r", 20866},   {"utf-16", 1200},      {"unicodefffe", 1201}, {"cp154", 154},
      // Oddities kept as they were written, since the names are what is stored.
      {"shifft_jis", 932}, {"ebcdic-latin9--euro", 20924}, {"_iso-2022-jp$sio", 50222},
      // Known names without a code page, and unknown names (no case folding).
      {"iso-ir-90", 0xFFFF}, {"UTF-8", 0xFFFF}, {"utf8 ", 0xFFFF}, {"", 0xFFFF}, {"zzz", 0xFFFF},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CharSets().GetCodePageByName(QString::fromLatin1(row.name)), row.codepage) << row.name;
  }
  // This name has a row but no code page. GetCodePageByName gives 0xFFFF for it just as for an
  // unknown name, so telling the two apart takes the id lookup.
  EXPECT_NE(CharSets().GetCharSetByName(u"iso-ir-90"), 0xFFFF);
  EXPECT_EQ(CharSets().GetCharSetByName(u"UTF-8"), 0xFFFF);
  EXPECT_EQ(CharSets().GetCharSetByName(u""), 0xFFFF);
}

TEST(CharSetList, IdsOutsideTheTableGiveNothing) {
  EXPECT_EQ(CharSets().GetNameByCharSet(0), QStringLiteral("437"));
  EXPECT_EQ(CharSets().GetNameByCharSet(1028), QStringLiteral("yu"));
  // Valid ids run from 0 to 1028. 0xFFFF is what a failed name lookup returns, so passing that
  // result straight on gives an empty name and no code page.
  for (const qint32 id : {1029, -1, 0xFFFF}) {
    EXPECT_TRUE(CharSets().GetNameByCharSet(id).isEmpty()) << id;
    EXPECT_EQ(CharSets().GetCodePageByCharSet(id), 0xFFFF) << id;
  }
}

// The EBCDIC International and France names once pointed at the Baltic DOS page and the
// Finnish/Swedish euro page; text labelled with them must come out as iconv's IBM500 and
// IBM297 do.
TEST(CharSetList, EbcdicNamesEncodeAsTheirOwnPages) {
  // Brackets, braces, @, ! and # sit at different byte values in the national EBCDIC pages, so a
  // name tied to the wrong page changes the bytes.
  const QString ebcdic = u"[Zoë] {à la carte} @ 100! #ç"_s;
  const struct {
    const char* name;
    qint32 codepage;
    const char* iconvName;
    QString sample;
  } rows[] = {
      {"cp500", 500, "IBM500", ebcdic},          {"csibm500", 500, "IBM500", ebcdic},
      {"ebcdic-cp-be", 500, "IBM500", ebcdic},   {"ebcdic-cp-ch", 500, "IBM500", ebcdic},
      {"ibm500", 500, "IBM500", ebcdic},         {"x-ebcdic-france", 20297, "IBM297", ebcdic},
      {"x-ebcdic-germany", 20273, "IBM273", ebcdic}, {"cp775", 775, "IBM775", u"Ąžuolas, Ėglė"_s},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const qint32 codepage = CharSets().GetCodePageByName(QString::fromLatin1(row.name));
    EXPECT_EQ(codepage, row.codepage);
    const TToolResult reference = RunTool(QStringLiteral("/usr/bin/iconv"),
                                          {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                           QString::fromLatin1(row.iconvName)},
                                          row.sample.toUtf8());
    // Needs iconv at the path above: if it is missing or rejects the encoding name, the test fails
    // here instead of comparing with empty output.
    ASSERT_TRUE(reference.finished && reference.exitCode == 0) << reference.errors.toStdString();
    QByteArray bytes;
    ASSERT_TRUE(WideToBytes(row.sample, codepage, bytes, 0));
    EXPECT_EQ(bytes.toHex(), reference.output.toHex());
  }
}
