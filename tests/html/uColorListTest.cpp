// The colour keyword table and the link type table.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uColorList.h"
#include "html/css/uLinkTypeList.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "support/ExternalTool.h"

using namespace Qt::StringLiterals;

// Checks both directions of the table. Several names can share one value, so a name survives the
// round trip only if it is the first with that value.
TEST(ColorList, EveryRowReadsBackToItsValueAndFirstName) {
  const auto& items = TColorList::ItemList();
  // 141 plain colours, 28 system colours, "transparent" and "invert" make 171.
  ASSERT_EQ(items.size(), 171u);
  QHash<TColor, QString> firstName;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      EXPECT_LT(items[i - 1].name.compare(items[i].name), 0) << i;  // the search needs this
    }
    const QString name = items[i].name.toString();
    EXPECT_EQ(TColorList::GetTagByName(name), items[i].number) << name.toStdString();
    // The rows are walked in table order, so only the first name of a value is kept.
    if (!firstName.contains(items[i].number)) firstName.insert(items[i].number, name);
  }
  // Only the three spellings that share a value with an earlier name read back to that name.
  QStringList renamed;
  for (const TColorSearchItem& item : items) {
    const QString back = TColorList::GetTagByNumberSecuentially(item.number);
    EXPECT_EQ(back, firstName.value(item.number));
    if (back != item.name) renamed.append(item.name.toString() + u"->"_s + back);
  }
  // The order follows the table, which is sorted by name.
  EXPECT_EQ(renamed, QStringList({u"cyan->aqua"_s, u"grey->gray"_s, u"magenta->fuchsia"_s}));
}

TEST(ColorList, LookupsByNameAndNumber) {
  // A miss returns 0x22000000. The lookup is case-sensitive and does not trim, so "Red" and " red"
  // miss. "aaa" and "zzz" sort before the first and after the last name and try both ends of the
  // search.
  const struct {
    const char16_t* Name;
    TColor Value;
  } Rows[] = {
      {u"red", 0x000000FF},
      {u"Red", 0x22000000},
      {u"activeborder", 0x40000000},
      {u"yellowgreen", 0x0032CD9A},
      {u"aaa", 0x22000000},
      {u"zzz", 0x22000000},
      {u"mediumaquamarine", 0x00AACD66},
      {u"lightgray", 0x22000000},
      {u"lightgrey", 0x00D3D3D3},
      {u"aliceblue", 0x00FFF8F0},
      {u"transparent", 0x20000000},
      {u"invert", 0x21000000},
      {u"threedface", 0x55000000},
      {u"windowtext", 0x5B000000},
      {u"", 0x22000000},
      {u" red", 0x22000000},
  };
  for (const auto& Row : Rows)
    EXPECT_EQ(TColorList::GetTagByName(Row.Name), Row.Value) << QStringView(Row.Name).toString().toStdString();
  // Red is the lowest byte, so 0x00FFFF00 is blue plus green, and yellow is 0x0000FFFF.
  EXPECT_EQ(TColorList::GetTagByNumberSecuentially(0x00FFFF00), u"aqua"_s);
  EXPECT_EQ(TColorList::GetTagByNumberSecuentially(0x0000FFFF), u"yellow"_s);
  EXPECT_EQ(TColorList::GetTagByNumberSecuentially(0x20000000), u"transparent"_s);
  // A number without a name gives an empty string, not an error.
  EXPECT_EQ(TColorList::GetTagByNumberSecuentially(0x00123456), QString());
  // The 28 system colours take consecutive codes in the order of their names.
  TColor expected = kColorFirstSystem;
  for (const TColorSearchItem& item : TColorList::ItemList()) {
    if (item.number >= kColorFirstSystem && item.number <= kColorLastSystem) {
      EXPECT_EQ(item.number, expected) << item.name.toString().toStdString();
      // The code lies in the top byte, so the next system colour is 0x01000000 further.
      expected += 0x01000000;
    }
  }
  // Catches codes missing at the end of the range, which the loop alone would not notice.
  EXPECT_EQ(expected, kColorLastSystem + 0x01000000);
}

// The named colours against an independent reader of CSS colours.
TEST(ColorList, NamedColoursAgreeWithTinycss2) {
  // Needs a Python with tinycss2 on the machine. The script prints a name, three channels from 0
  // to 255 and the alpha. Keywords that do not resolve to a fixed colour are no tuple and are
  // skipped.
  const TToolResult Python = RunTool(u"/usr/bin/python3"_s, {u"-c"_s,
                                                             uR"(import tinycss2.color3 as c
for name in sorted(c._COLOR_KEYWORDS):
    rgba = c.parse_color(name)
    if isinstance(rgba, tuple):
        print(name, *(round(v * 255) for v in rgba[:3]), round(rgba[3]))
)"_s});
  ASSERT_TRUE(Python.finished && Python.exitCode == 0) << Python.errors.toStdString();
  // Spellings the engine deliberately leaves out.
  const QSet<QString> Gaps{u"darkgrey"_s,  u"darkslategrey"_s,  u"dimgrey"_s,
                           u"lightgray"_s, u"lightslategrey"_s, u"slategrey"_s};
  QSet<QString> missing;
  int compared = 0;
  // Without trimmed() the final line feed would produce an empty last line, which fails the check
  // for five fields.
  for (const QByteArray& line : Python.output.trimmed().split('\n')) {
    const QList<QByteArray> f = line.split(' ');
    ASSERT_EQ(f.size(), 5) << line.toStdString();
    const QString name = QString::fromLatin1(f[0]);
    const TColor value = TColorList::GetTagByName(name);
    if (f[4] == "0") {  // fully transparent: the engine's own code
      EXPECT_EQ(value, kColorTransparent) << name.toStdString();
      continue;
    }
    // Unknown names are collected instead of failing at once, so that the whole set can be
    // compared with the accepted gaps.
    if (value == TColorList::FUnknown) {
      missing.insert(name);
      continue;
    }
    // Packs red lowest: 255 165 0 becomes 0x0000A5FF.
    EXPECT_EQ(value, TColor(f[1].toUInt() | f[2].toUInt() << 8 | f[3].toUInt() << 16)) << name.toStdString();
    ++compared;
  }
  EXPECT_EQ(missing, Gaps);
  // Every named colour of the table is one of the keywords compared.
  int named = 0;
  // Values above 0x00FFFFFF are the special and system codes, which have no fixed channels to
  // compare.
  for (const TColorSearchItem& item : TColorList::ItemList()) named += item.number <= 0x00FFFFFF ? 1 : 0;
  // A colour that the table has and the Python list lacks would make the second number larger.
  EXPECT_EQ(compared, named);
  EXPECT_EQ(named, 141);
}

TEST(LinkTypeList, WordsNumbersAndSetBits) {
  const auto& items = TLinkTypeList::ItemList();
  for (int i = 0; i < kLinkTypeItemCount; ++i) {
    // The number of a word is its index, so a new word put in at its sorted place shifts the
    // numbers after it.
    EXPECT_EQ(items[i].number, i);
    EXPECT_EQ(TLinkTypeList::GetValueByName(items[i].name), i);
    if (i > 0) {
      EXPECT_LT(items[i - 1].name.compare(items[i].name), 0);
    }
  }
  EXPECT_EQ(TLinkTypeList::GetValueByName(u"image_src"), 12);
  EXPECT_EQ(TLinkTypeList::GetValueByName(u"image-src"), 9999);
  // The lookup is case-sensitive, although ParseLinkTypes accepts "Icon"; 9999 means not found.
  EXPECT_EQ(TLinkTypeList::GetValueByName(u"Icon"), 9999);
  EXPECT_EQ(TLinkTypeList::GetValueByName(u""), 9999);
  // The set bit of every word, as the elements keep them.
  const quint32 Bits[kLinkTypeItemCount] = {0x1,    0x10000, 0x80000, 0x100000, 0x40000, 0x2000, 0x20,
                                            0x1000, 0x80,    0x800,   0x20000,  0x40,    0x200,  0x400,
                                            0x8,    0x100,   0x10,    0x4000,   0x4,     0x2,    0x8000};
  // Bits do not follow the alphabetical index: index 12, "image_src", has bit 0x200. This table
  // ties the two together.
  for (int i = 0; i < kLinkTypeItemCount; ++i) EXPECT_EQ(LinkTypeBit(TLinkTypeList::MemberOf(i)), Bits[i]) << i;
  // Numbers outside the table, above or below, share the bit for unknown words.
  EXPECT_EQ(LinkTypeBit(TLinkTypeList::MemberOf(9999)), 0x200000u);
  EXPECT_EQ(LinkTypeBit(TLinkTypeList::MemberOf(-1)), 0x200000u);
}

TEST(CSSGlobalLists, MadeAndFreedByTheFoundation) {
  RegisterHtmlGlobalLists();
  // Drops lists that may be left from earlier in the same process, so the pointers checked below
  // come from the next call.
  FreeGlobalLookupLists();
  // The directory does not exist, which shows that these four lists are built without data files.
  CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
  EXPECT_NE(GlobalColorList, nullptr);
  EXPECT_NE(GlobalCSSPorpertiesList, nullptr);
  EXPECT_NE(GlobalCSSSystemFontList, nullptr);
  EXPECT_NE(GlobalLinkTypeList, nullptr);
  FreeGlobalLookupLists();
  // Freeing must also reset the pointers, so that later code can test them for null.
  EXPECT_EQ(GlobalColorList, nullptr);
  EXPECT_EQ(GlobalCSSPorpertiesList, nullptr);
  EXPECT_EQ(GlobalCSSSystemFontList, nullptr);
  EXPECT_EQ(GlobalLinkTypeList, nullptr);
}
