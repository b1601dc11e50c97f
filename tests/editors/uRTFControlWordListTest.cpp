/*
 * Checks the fixed tables behind RTF reading: the control word list, the set of destination words
 * and the charset to code page map. A word's tag is its position in the sorted list, and the
 * destination table stores those tags, so adding or removing a word shifts the tags after it and
 * both tables have to change together.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "editors/rtf/uRTFCharsetTable.h"
#include "editors/rtf/uRTFControlWordList.h"
#include "editors/rtf/uRTFDestinationWordsTable.h"
#include "editors/rtf/uRTFFormattingWords.h"
#include "editors/rtf/uRTFWordFactory.h"

namespace {
// All the tests read one shared list, which they never modify.
const TRTFControlWordList& Words() { return TRTFControlWordList::Shared(); }
}  // namespace

TEST(RTFControlWordList, NamesAreSortedUniqueAndTaggedByPosition) {
  const auto& items = Words().ItemList();
  ASSERT_EQ(items.size(), 1801u);
  qsizetype longest = 0;
  int withDigits = 0;
  for (int i = 0; i < 1801; ++i) {
    EXPECT_EQ(items[i].number, i);
    if (i > 0) {
      // The comparison is strict, so it catches a repeated name as well as one out of order.
      EXPECT_LT(QString(items[i - 1].name), QString(items[i].name));
    }
    longest = std::max(longest, items[i].name.size());
    if (QString(items[i].name).contains(QRegularExpression(QStringLiteral("[0-9]")))) ++withDigits;
    EXPECT_EQ(Words().GetTagByName(QString(items[i].name)), i);
  }
  EXPECT_EQ(longest, 19);
  EXPECT_EQ(withDigits, 5);
}

TEST(RTFControlWordList, LookUps) {
  // 4095 is the answer for a name that is not in the list. Case matters, a digit can be part of
  // the name ("striked1" is found, "striked" is not), and the last entry has 20 letters, one more
  // than the longest real name.
  const std::pair<const char*, int> cases[] = {
      {"ab", 0},          {"zwnj", 1800},      {"", 4095},         {"B", 4095},      {"FONTTBL", 4095},
      {"zzz", 4095},      {"striked1", 1480},  {"striked", 4095},  {"cldel2007", 236}, {"hwelev2007", 640},
      {"colortbl", 293},  {"fonttbl", 542},    {"pn", 1156},       {"pntxtb", 1220}, {"rtf", 1330},
      {"listoverridestartatx", 4095},
  };
  for (const auto& [name, tag] : cases) EXPECT_EQ(Words().GetTagByName(QString::fromLatin1(name)), tag) << name;
  EXPECT_EQ(Words().GetNameByTag(0), u"ab");
  EXPECT_EQ(Words().GetNameByTag(1800), u"zwnj");
  // The not-found tag can be passed straight back and gives an empty name, as do tags just outside
  // the list.
  for (const int tag : {-1, 1801, 4095}) EXPECT_EQ(Words().GetNameByTag(tag), QString()) << tag;
}

TEST(RTFControlWordList, DestinationAndCharsetTables) {
  ASSERT_EQ(kRTFDestinationWordCount, 294);
  // A set drops duplicates, so an unchanged count of 294 shows that no tag is listed twice.
  std::set<int> tags(RTFDestinationWordTags, RTFDestinationWordTags + kRTFDestinationWordCount);
  EXPECT_EQ(tags.size(), 294u);
  for (const char* name : {"aftncn", "fonttbl", "colortbl", "pict", "objdata", "fldinst", "pntext", "xmlopen"}) {
    EXPECT_TRUE(IsRTFDestinationTag(Words().GetTagByName(QString::fromLatin1(name)))) << name;
  }
  for (const char* name : {"rtf", "par", "b", "pnlvlblt", "pard"}) {
    EXPECT_FALSE(IsRTFDestinationTag(Words().GetTagByName(QString::fromLatin1(name)))) << name;
  }
  ASSERT_EQ(kRTFCharsetCount, 30);
  // Charset 1 is known but maps to code page 0, so a caller must go by the returned bool and not
  // by a zero.
  const std::pair<int, int> charsets[] = {{0, 1252}, {1, 0},     {77, 10000}, {128, 932}, {130, 1361},
                                          {136, 950}, {204, 1251}, {238, 1250}, {255, 850}};
  for (const auto& [set, codePage] : charsets) {
    // Starting from -1 shows that a result of 0 was really written.
    qint32 found = -1;
    EXPECT_TRUE(CharsetToCodePage(set, found)) << set;
    EXPECT_EQ(found, codePage) << set;
  }
  // A failed lookup leaves the output argument as it was, so a caller's default survives.
  qint32 untouched = 7;
  EXPECT_FALSE(CharsetToCodePage(2, untouched));
  EXPECT_EQ(untouched, 7);
}
