/*
 * Checks what is derived from the system locale: the ANSI code page, the measurement system and
 * the numeric language identifier. The system locale name is global and separate from the user
 * locale; the fixture saves and restores the system one around each test. Lookups that take a tag
 * directly don't need either to be set.
 */
#include <gtest/gtest.h>

#include "foundation/uLocaleInfo.h"
#include "foundation/uUserLocale.h"
#include "support/ExternalTool.h"

namespace {

class LocaleInfo : public ::testing::Test {
 protected:
  // Saves the system locale alone; a test that also changes the user locale has to restore that
  // itself.
  void SetUp() override { FSaved = SystemLocaleName(); }
  void TearDown() override { SetSystemLocaleName(FSaved); }

 private:
  QString FSaved;
};

}  // namespace

TEST_F(LocaleInfo, CodePageAndMeasurementOfTheSystemLocale) {
  const struct {
    const char* Tag;
    int CodePage;
    bool Metric;
  } Rows[] = {
      {"en-US", 1252, false}, {"en-GB", 1252, true}, {"de-DE", 1252, true},    {"fr-FR", 1252, true},
      {"es-ES", 1252, true},  {"pl-PL", 1250, true}, {"ru-RU", 1251, true},    {"el-GR", 1253, true},
      {"tr-TR", 1254, true},  {"he-IL", 1255, true}, {"ar-EG", 1256, true},    {"lt-LT", 1257, true},
      {"vi-VN", 1258, true},  {"th-TH", 874, true},  {"ja-JP", 932, true},     {"zh-CN", 936, true},
      {"ko-KR", 949, true},   {"zh-TW", 950, true},  {"sr-Latn-RS", 1250, true}, {"sr-RS", 1251, true},
      {"hi-IN", 0, true},     {"es-US", 1252, false},
  };
  // The script can matter as much as the language: sr-Latn-RS gives 1250 and sr-RS 1251. The
  // region decides the measurement, so es-ES is metric and es-US is not. Hindi has no ANSI code
  // page and gives 0.
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Tag);
    ASSERT_TRUE(SetSystemLocaleName(QString::fromLatin1(R.Tag)));
    EXPECT_EQ(GetDefaultAnsiCodePage(), R.CodePage);
    EXPECT_EQ(IsMetricSystem(), R.Metric);
    // The raw item is text, with "0" for metric and "1" for the US system.
    EXPECT_EQ(GetSystemLocaleInfo(LOCALE_IMEASURE), R.Metric ? QStringLiteral("0") : QStringLiteral("1"));
  }
}

TEST_F(LocaleInfo, TheSystemLocaleIsNotTheUserLocale) {
  const QString SavedUser = UserLocaleName();
  ASSERT_TRUE(SetSystemLocaleName(QStringLiteral("ru-RU")));
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
  // 1251 belongs to Russian; 1252 here would mean the user locale had been consulted.
  EXPECT_EQ(GetDefaultAnsiCodePage(), 1251);
  SetUserLocaleName(SavedUser);

  EXPECT_FALSE(SetSystemLocaleName(QStringLiteral("not a tag!")));
  EXPECT_FALSE(SetSystemLocaleName(QString()));
  // A refused name leaves the earlier setting in place.
  EXPECT_EQ(SystemLocaleName(), QStringLiteral("ru-RU"));
}

TEST_F(LocaleInfo, UnknownItemsAndTagsGiveTheEmptyText) {
  EXPECT_EQ(GetLocaleInfoText(QStringLiteral("en-US"), 0x0002), QString()) << "an item the program never asks for";
  EXPECT_EQ(GetLocaleInfoText(QStringLiteral("en_US!"), LOCALE_IMEASURE), QString());
  EXPECT_EQ(GetLocaleInfoText(QString(), LOCALE_IDEFAULTANSICODEPAGE), QString());
  EXPECT_EQ(LocaleLanguageId(QString()), 0);
}

// Python's table of Windows locale identifiers is the reference for the numbers.
TEST_F(LocaleInfo, LanguageIdentifiersAgreeWithPythonsWindowsTable) {
  const char* Tags[] = {"en-US", "en-GB", "de-DE", "de-CH", "fr-FR", "fr-CA", "es-ES", "es-MX", "pt-BR",
                        "it-IT", "nl-NL", "sv-SE", "ru-RU", "ja-JP", "zh-CN", "zh-TW", "ko-KR", "ar-SA"};
  // Python's table maps identifiers to names, so the script turns it round to look up by name. Its
  // names use "_" where our tags use "-". An absent name raises an error, and the exit code then
  // fails the assertion.
  QString Script = QStringLiteral("import locale\nnames = {v: k for k, v in locale.windows_locale.items()}\n");
  for (const char* Tag : Tags) {
    Script += QStringLiteral("print(names['%1'])\n").arg(QString::fromLatin1(Tag).replace(u'-', u'_'));
  }
  const TToolResult Python = RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), Script});
  ASSERT_TRUE(Python.finished && Python.exitCode == 0) << Python.errors.toStdString();
  const QList<QByteArray> Ids = Python.output.trimmed().split('\n');
  ASSERT_EQ(Ids.size(), static_cast<qsizetype>(std::size(Tags)));
  for (size_t I = 0; I < std::size(Tags); ++I) {
    // Python prints the identifiers in decimal, which toUInt reads by default.
    EXPECT_EQ(LocaleLanguageId(QString::fromLatin1(Tags[I])), Ids[static_cast<qsizetype>(I)].toUInt()) << Tags[I];
  }
  EXPECT_EQ(LocaleLanguageId(QStringLiteral("sr-Latn-RS")), 0x241A) << "a named script chooses among two";
  EXPECT_EQ(LocaleLanguageId(QStringLiteral("en")), 0x0409) << "a bare language takes its likely region";
}
