// The defaults the user's interface language gives: the Accept-Language list and
// the spell checker's dictionary, against the real table of languages.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "i18n/uLanguageCodes.h"
#include "service/manager/uLanguageDefaults.h"

namespace {

// Feeds packed 16-bit language identifiers to the two default lookups and compares the strings
// they return. Lang puts the primary language in the low ten bits and the sub-language above them,
// so Lang(9, 2) is 9 + 2048 = 2057. The dictionary test creates its files step by step in one
// folder, so the order of its checks matters.
constexpr quint16 Lang(int aPrimary, int aSub) { return static_cast<quint16>(aPrimary | (aSub << 10)); }

// The file stays empty, since only its presence counts here. A failed ASSERT leaves this helper,
// not the calling test.
void Touch(const QString& aPath) {
  QFile File(aPath);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(LanguageDefaults, AcceptLanguageListOfTheInterfaceLanguage) {
  const TLanguageCodeList Codes;
  struct TCase {
    const char* Name;
    quint16 Language;
    QString Expected;
  };
  const TCase Cases[] = {
      {"Catalan of Spain adds Spanish", Lang(3, 1), QStringLiteral("ca-ES,ca,es,*")},
      {"English of the United States", Lang(9, 1), QStringLiteral("en-US,en,*")},
      {"English of Britain", Lang(9, 2), QStringLiteral("en-GB,en,*")},
      {"an unknown sub-language gives the neutral entry", Lang(9, 60), QStringLiteral("en,*")},
      {"no language at all", 0, QStringLiteral("*")},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(BuildAcceptLanguageList(Codes, Case.Language), Case.Expected) << Case.Name;
  EXPECT_TRUE(BuildAcceptLanguageList(Codes, Lang(45, 1)).endsWith(QStringLiteral(",es,*")));
}

TEST(LanguageDefaults, TheDictionaryNeedsBothFilesOrFallsBackToAmericanEnglish) {
  const TLanguageCodeList Codes;
  QTemporaryDir Folder;
  const QString Path = Folder.path() + QLatin1Char('/');
  Touch(Path + QStringLiteral("en_GB.dic"));
  EXPECT_EQ(GetDefaultDicLanguage(Codes, Lang(9, 2), Path), QStringLiteral("en_US"));
  Touch(Path + QStringLiteral("en_GB.aff"));
  EXPECT_EQ(GetDefaultDicLanguage(Codes, Lang(9, 2), Path), QStringLiteral("en_GB"));
  // The folder never holds en_US files, so the fallback name is returned without them.
  EXPECT_EQ(GetDefaultDicLanguage(Codes, Lang(12, 1), Path), QStringLiteral("en_US"));
  EXPECT_EQ(GetDefaultDicLanguage(Codes, 0, Path), QStringLiteral("en_US"));
}
