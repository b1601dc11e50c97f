/*
 * Pins the language table behind TLanguageCodeList: sample rows, out-of-range indexes, the three
 * searches, and the link between entry 0 and the global translations. The expected numbers are row
 * indexes, so inserting, removing or moving a row shifts many of them. The last test compares the
 * Windows identifiers of the rows from 1 up with ICU and so covers rows that the samples skip. One
 * test changes the shared GlobalTranslations() object and has to put English back, because others
 * expect entry 0 to read "All".
 */
#include "i18n/uLanguageCodes.h"

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <set>

#include "i18n/uTranslations.h"

TEST(LanguageCodes, TableCountsAndSamples) {
  const TLanguageCodeList list;
  int dictionaries = 0;
  for (int i = 0; i < kLanguageCodeCount; ++i) dictionaries += list.GetItem(i).HasBDIC ? 1 : 0;
  EXPECT_EQ(dictionaries, 43);

  const TLanguageInfo all = list.GetItem(0);
  EXPECT_EQ(all.Description, "All");
  EXPECT_EQ(all.LanguageCode, "*");
  EXPECT_EQ(all.WinLangCode, 0);
  EXPECT_FALSE(all.HasBDIC);
  const TLanguageInfo bokmal = list.GetItem(142);
  EXPECT_EQ(bokmal.Description, QString::fromUtf8("Norwegian, Bokmål (Norway)"));
  EXPECT_EQ(bokmal.LanguageCode, "nb-NO");
  EXPECT_EQ(bokmal.WinLangCode, 20);
  EXPECT_EQ(bokmal.WinLangSubCode, 1);
  EXPECT_TRUE(bokmal.HasBDIC);
  EXPECT_EQ(list.GetDescription(1), "Arabic");
  EXPECT_EQ(list.GetDescription(2), "Afrikaans");
  EXPECT_EQ(list.GetLanguageCode(25), "az-AZ-Cyrl");
  EXPECT_EQ(list.GetLanguageCode(40), "zh-CHS");
  EXPECT_EQ(list.GetDescription(228), "Zulu (South Africa)");
  EXPECT_EQ(list.GetItem(228).WinLangCode, 53);
  // The table has 229 rows, 0 to 228, so these are the nearest indexes outside it. The text
  // getters return an empty string there, but GetItem returns an item tagged "*", the same tag as
  // entry 0, so the tag alone does not reveal a bad index.
  for (int bad : {-1, 229}) {
    EXPECT_TRUE(list.GetDescription(bad).isEmpty()) << bad;
    EXPECT_TRUE(list.GetLanguageCode(bad).isEmpty()) << bad;
    EXPECT_EQ(list.GetItem(bad).LanguageCode, "*") << bad;
  }
}

TEST(LanguageCodes, SearchesReturnTheFirstMatch) {
  const TLanguageCodeList list;
  // A sub-code of -1 takes the first row with that primary code, so 9 gives 56, while 9 with
  // sub-code 1 gives 68. Other sub-codes must match exactly, which is why 18 with 0 and 9 with -2
  // find nothing. In the last row 65545 has 9 in its low 16 bits: a search that narrowed its
  // argument would wrongly return 56.
  const struct {
    const char* name;
    int code, sub, expected;
  } byIds[] = {
      {"English neutral", 9, -1, 56},
      {"English (United States)", 9, 1, 68},
      {"Korean carries sub-code 1", 18, 1, 120},
      {"Korean has no sub-code 0", 18, 0, -1},
      {"Bosnian before neutral Croatian", 26, -1, 32},
      {"Croatian before Serbian", 26, 0, 44},
      {"zh-CN before zh-CHS", 4, 2, 37},
      {"zh-TW before zh-CHT", 4, 1, 42},
      {"Chinese has no neutral entry", 4, -1, 37},
      {"Sami has no neutral entry", 59, -1, 160},
      {"Welsh has no neutral entry", 82, -1, 226},
      {"entry 0 by zeros", 0, 0, 0},
      {"entry 0 by primary code", 0, -1, 0},
      {"Spanish traditional sort", 10, 1, 197},
      {"Spanish modern sort", 10, 3, 198},
      {"unknown primary code", 99, -1, -1},
      {"negative primary code", -1, -1, -1},
      {"negative sub-code other than -1", 9, -2, -1},
      {"codes beyond 16 bits do not wrap", 9 + 65536, -1, -1},
  };
  for (const auto& row : byIds) EXPECT_EQ(list.SearchWinLangCode(row.code, row.sub), row.expected) << row.name;

  // The whole tag must match, with ASCII case ignored. The flag turns underscores into hyphens
  // first, so "en_us" finds row 68 with it and nothing without it. The upper case of a dotless i
  // is a plain I, so a Unicode-aware comparison could mistake the last tag for "it".
  const struct {
    const char* name;
    const char* tag;
    bool replace;
    int expected;
  } byTag[] = {
      {"underscore replaced", "en_us", true, 68},
      {"underscore kept", "en_us", false, -1},
      {"traditional sort comes first", "ES-es", true, 197},
      {"every language", "*", true, 0},
      {"script part", "SR-ba-latn", true, 175},
      {"prefix only", "en-U", true, -1},
      {"empty", "", true, -1},
      {"non-ASCII case is not folded", "\xC4\xB1t", true, -1},  // dotless i
  };
  for (const auto& row : byTag) {
    EXPECT_EQ(list.SearchLanguageCode(QString::fromUtf8(row.tag), row.replace), row.expected) << row.name;
  }

  // ASCII letters match in either case and other characters must be identical. "BOKmål" therefore
  // finds row 142, while "BOKMÅL" fails on its capital Å.
  const struct {
    const char* name;
    const char* description;
    int expected;
  } byDescription[] = {
      {"lower case", "english", 56},
      {"every language", "all", 0},
      {"same non-ASCII letter", "NORWEGIAN, BOKMÅL (NORWAY)", -1},
      {"non-ASCII letter as stored", "NORWEGIAN, BOKmål (NORWAY)", 142},
      {"non-ASCII letter without its accent", "Norwegian, Bokmal (Norway)", -1},
      {"trailing space", "English ", -1},
  };
  for (const auto& row : byDescription) {
    EXPECT_EQ(list.SearchDescription(QString::fromUtf8(row.description)), row.expected) << row.name;
  }
}

TEST(LanguageCodes, EntryZeroFollowsTheLanguageOnlyOnUpdate) {
  TTranslationsEx& global = GlobalTranslations();
  TLanguageCodeList list;
  // Slot 1013 supplies the text of entry 0. The list reads it when constructed and again in
  // UpdateTranslation, so this change stays invisible to the existing list until then.
  global.SetItem(1013, "Todos");
  EXPECT_EQ(list.GetDescription(0), "All");
  EXPECT_EQ(list.SearchDescription("All"), 0);
  list.UpdateTranslation();
  EXPECT_EQ(list.GetDescription(0), "Todos");
  EXPECT_EQ(list.SearchDescription("todos"), 0);
  EXPECT_EQ(TLanguageCodeList().GetDescription(0), "Todos");
  global.DefaultEnglishValues();
  EXPECT_EQ(TLanguageCodeList().GetDescription(0), "All");
}

TEST(LanguageCodes, GetAllLanguageDescriptionsAppends) {
  const TLanguageCodeList list;
  EXPECT_FALSE(list.GetAllLanguageDescriptions(nullptr));
  // The three lines already present stay in front: 3 + 229 rows make 232, row 0 lands at index 3
  // and row 228 at 231.
  QStringList lines{"a", "b", "c"};
  ASSERT_TRUE(list.GetAllLanguageDescriptions(&lines));
  ASSERT_EQ(lines.size(), 232);
  EXPECT_EQ(lines[2], "c");
  EXPECT_EQ(lines[3], "All");
  EXPECT_EQ(lines[4], "Arabic");
  EXPECT_EQ(lines[231], "Zulu (South Africa)");
}

// ICU's own Windows identifiers for every tag. The table holds where they differ;
// this pins exactly those rows, so a slip in any other row shows up.
TEST(LanguageCodes, IdentifiersAgreeWithIcuExceptTheKnownRows) {
  const std::set<int> knownDifferences{
      40,   // zh-CHS: a legacy tag ICU does not know
      43,   // zh-CHT: likewise
      52,   // div-MV: ICU gives sub-code 0
      60,   // en-CB: ICU knows no Caribbean region code
      120,  // ko: the table's neutral Korean carries sub-code 1
      140,  // ns-ZA: ICU knows "nso", not "ns"
      171,  // sr: ICU's neutral Serbian is 0x7C1A
      172,  // sr-SP-Cyrl: ICU maps Serbia and Montenegro elsewhere
      174,  // sr-SP-Latn: likewise
      197,  // es-ES: ICU gives the modern sort (sub-code 3)
  };
  const TLanguageCodeList list;
  // Starts at 1 because the "*" of entry 0 is not a language tag.
  for (int i = 1; i < kLanguageCodeCount; ++i) {
    const TLanguageInfo item = list.GetItem(i);
    // The table writes the script last ("az-AZ-Cyrl"); BCP 47 wants it second.
    QStringList parts = item.LanguageCode.split(u'-');
    if (parts.size() == 3) parts.move(2, 1);
    char localeId[64];
    // ICU calls do nothing when the status already holds an error, so each row starts with a fresh
    // one.
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(parts.join(u'-').toLatin1().constData(), localeId, sizeof localeId, nullptr, &status);
    ASSERT_TRUE(U_SUCCESS(status)) << i;
    const uint32_t lcid = uloc_getLCID(localeId);
    // The low 10 bits hold the primary code and the bits above them the sub-code: 0x0414 for nb-NO
    // splits into 20 and 1.
    const bool same = (lcid & 0x3FF) == item.WinLangCode && (lcid >> 10) == item.WinLangSubCode;
    // Checked in both directions: a listed row that starts to agree with ICU fails as well and has
    // to leave the set.
    EXPECT_EQ(same, knownDifferences.count(i) == 0)
        << i << " " << item.LanguageCode.toStdString() << " ICU 0x" << std::hex << lcid;
  }
}
