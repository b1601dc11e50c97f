// The spell checker on the real Hunspell library with Debian's dictionaries,
// copied into a temporary dictionary folder or read where Debian installed them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editors/uHunSpell.h"
#include "support/TestDictionaries.h"

namespace {

class SpellChecker : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { (void)LoadHunspellLibrary(); }

  void SetUp() override {
    ASSERT_TRUE(HunspellLibraryLoaded());
    ASSERT_TRUE(Dicts.IsValid());
    ASSERT_TRUE(NoSystem.isValid());
    Checker.SetDicPath(Dicts.Path());
    Checker.SetSystemDicPath(NoSystem.path() + QLatin1Char('/'));
  }

  static TTestDictionaries Dicts;
  QTemporaryDir NoSystem;
  TSpellChecker Checker;
};

TTestDictionaries SpellChecker::Dicts;

bool Touch(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly);
}

TEST_F(SpellChecker, ChecksAndSuggestsUnderEnglish) {
  Checker.SetLanguage(QStringLiteral("en_US"));
  ASSERT_TRUE(Checker.Initialized());
  EXPECT_TRUE(Checker.CheckSpelling(QStringLiteral("spelling")));
  EXPECT_TRUE(Checker.CheckSpelling(QStringLiteral("don't")));
  EXPECT_FALSE(Checker.CheckSpelling(QStringLiteral("speling")));
  EXPECT_FALSE(Checker.CheckSpelling(QString()));
  QStringList Suggestions{QStringLiteral("old")};
  ASSERT_TRUE(Checker.GetSuggestions(QStringLiteral("speling"), &Suggestions));
  EXPECT_TRUE(Suggestions.contains(QStringLiteral("spelling"))) << Suggestions.join(u',').toStdString();
  EXPECT_FALSE(Suggestions.contains(QStringLiteral("old")));
  // Nothing to suggest for the empty word, and no list to fill: the list stays.
  Suggestions = {QStringLiteral("kept")};
  EXPECT_FALSE(Checker.GetSuggestions(QString(), &Suggestions));
  EXPECT_EQ(Suggestions, QStringList{QStringLiteral("kept")});
  EXPECT_FALSE(Checker.GetSuggestions(QStringLiteral("speling"), nullptr));
}

TEST_F(SpellChecker, NonAsciiWordsUnderUtf8AndLatin1Dictionaries) {
  Checker.SetLanguage(QStringLiteral("fr_FR"));
  EXPECT_TRUE(Checker.CheckSpelling(QStringLiteral("café")));
  EXPECT_FALSE(Checker.CheckSpelling(QStringLiteral("cafè")));
  Checker.SetLanguage(QStringLiteral("es_ES"));
  EXPECT_TRUE(Checker.CheckSpelling(QStringLiteral("año")));
  // The Latin-1 dictionary: its own letters pass; a character outside the set
  // reaches the library as the code page's default character "?".
  Checker.SetLanguage(QStringLiteral("xx_LATIN"));
  ASSERT_EQ(Checker.Language(), QStringLiteral("xx_LATIN"));
  EXPECT_TRUE(Checker.CheckSpelling(QStringLiteral("crème")));
  EXPECT_TRUE(Checker.CheckSpelling(QStringLiteral("x€y")));
  EXPECT_FALSE(Checker.CheckSpelling(QStringLiteral("xzy")));
  QStringList Suggestions;
  ASSERT_TRUE(Checker.GetSuggestions(QStringLiteral("creme"), &Suggestions));
  EXPECT_TRUE(Suggestions.contains(QStringLiteral("crème"))) << Suggestions.join(u',').toStdString();
}

TEST_F(SpellChecker, SelectionKeepsThePreviousDictionaryWhenFilesAreMissing) {
  EXPECT_FALSE(Checker.Initialized());
  EXPECT_EQ(Checker.Language(), QString());
  // No dictionary ever loaded: no word can be called misspelt.
  EXPECT_TRUE(Checker.CheckSpelling(QStringLiteral("hosue")));
  Checker.SetLanguage(QStringLiteral("de_DE"));
  EXPECT_FALSE(Checker.Initialized());
  Checker.SetLanguage(QStringLiteral("en_US"));
  Checker.SetLanguage(QStringLiteral("de_DE"));
  EXPECT_EQ(Checker.Language(), QStringLiteral("en_US"));
  EXPECT_TRUE(Checker.CheckSpelling(QStringLiteral("house")));
  // Switching back to a loaded language selects it again.
  Checker.SetLanguage(QStringLiteral("fr_FR"));
  Checker.SetLanguage(QStringLiteral("en_US"));
  EXPECT_EQ(Checker.Language(), QStringLiteral("en_US"));
}

TEST_F(SpellChecker, LanguagesThatLeaveTheFolderAreRefused) {
  // A dictionary pair one folder up, which "../x" would reach.
  QTemporaryDir Outer;
  ASSERT_TRUE(Outer.isValid());
  const QString Inner = Outer.path() + QStringLiteral("/dict/");
  ASSERT_TRUE(QDir().mkpath(Inner));
  ASSERT_TRUE(QFile::copy(Dicts.Path() + QStringLiteral("xx_LATIN.aff"), Outer.path() + QStringLiteral("/x.aff")));
  ASSERT_TRUE(QFile::copy(Dicts.Path() + QStringLiteral("xx_LATIN.dic"), Outer.path() + QStringLiteral("/x.dic")));
  TSpellChecker Local;
  Local.SetDicPath(Inner);
  Local.SetSystemDicPath(Inner);
  for (const QString& Language : {QStringLiteral("../x"), Outer.path() + QStringLiteral("/x"), QStringLiteral("")}) {
    Local.SetLanguage(Language);
    EXPECT_FALSE(Local.Initialized()) << Language.toStdString();
  }
}

TEST(SpellCheckerFolder, FindsDictionariesWithBothFiles) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString Path = Dir.path() + QLatin1Char('/');
  TSpellChecker Checker;
  Checker.SetDicPath(Path);
  Checker.SetSystemDicPath(Path);
  // No .dic file at all: false, and an earlier list would stay.
  EXPECT_FALSE(Checker.FindDictioneries());
  ASSERT_TRUE(Touch(Path + QStringLiteral("en_US.aff")) && Touch(Path + QStringLiteral("en_US.dic")) &&
              Touch(Path + QStringLiteral("fr_FR.aff")) && Touch(Path + QStringLiteral("fr_FR.dic")));
  ASSERT_TRUE(Checker.FindDictioneries());
  QStringList Found = Checker.AvlblDics();
  Found.sort();
  EXPECT_EQ(Found, (QStringList{QStringLiteral("en_US"), QStringLiteral("fr_FR")}));
  // A .dic file without its .aff, a file named ".dic" and a folder named like
  // a dictionary are not listed.
  ASSERT_TRUE(QFile::remove(Path + QStringLiteral("en_US.aff")));
  ASSERT_TRUE(Touch(Path + QStringLiteral(".dic")) && Touch(Path + QStringLiteral(".aff")));
  ASSERT_TRUE(QDir(Path).mkdir(QStringLiteral("de_DE.dic")) && Touch(Path + QStringLiteral("de_DE.aff")));
  ASSERT_TRUE(Checker.FindDictioneries());
  EXPECT_EQ(Checker.AvlblDics(), QStringList{QStringLiteral("fr_FR")});
  // .dic files left but no .aff: false with the list emptied.
  ASSERT_TRUE(QFile::remove(Path + QStringLiteral("fr_FR.aff")));
  EXPECT_FALSE(Checker.FindDictioneries());
  EXPECT_TRUE(Checker.AvlblDics().isEmpty());
  // Then no .dic at all: false, and the (empty) list is what it was; with a
  // list in place it is kept.
  ASSERT_TRUE(Touch(Path + QStringLiteral("fr_FR.aff")));
  ASSERT_TRUE(Checker.FindDictioneries());
  for (const QString& Name : QDir(Path).entryList({QStringLiteral("*.dic")}, QDir::Files | QDir::Hidden))
    ASSERT_TRUE(QFile::remove(Path + Name));
  EXPECT_FALSE(Checker.FindDictioneries());
  EXPECT_EQ(Checker.AvlblDics(), QStringList{QStringLiteral("fr_FR")});
}

// A new profile: an empty dictionary folder beside the system's.
TEST(SpellCheckerFolder, TheSystemFolderFillsInWhatTheProfileLacks) {
  (void)LoadHunspellLibrary();
  ASSERT_TRUE(HunspellLibraryLoaded());
  QTemporaryDir Profile, Empty;
  ASSERT_TRUE(Profile.isValid() && Empty.isValid());
  struct Case {
    const char* Name;
    QString System;
    bool Listed, Known, Unknown;
  };
  const Case Cases[] = {
      {"Debian's dictionaries", QString::fromLatin1(kSystemDicPath), true, true, false},
      // No dictionary anywhere: nothing is marked, and the checker says it has none.
      {"no dictionary at all", Empty.path() + QLatin1Char('/'), false, true, true},
  };
  for (const Case& C : Cases) {
    TSpellChecker Checker;
    Checker.SetDicPath(Profile.path() + QLatin1Char('/'));
    Checker.SetSystemDicPath(C.System);
    EXPECT_EQ(Checker.FindDictioneries(), C.Listed) << C.Name;
    EXPECT_EQ(Checker.AvlblDics().contains(QStringLiteral("en_US")), C.Listed) << C.Name;
    // Region names Debian links to another region's files are not listed.
    EXPECT_FALSE(Checker.AvlblDics().contains(QStringLiteral("es_MX"))) << C.Name;
    Checker.SetLanguage(QStringLiteral("en_US"));
    EXPECT_EQ(Checker.Initialized(), C.Listed) << C.Name;
    EXPECT_EQ(Checker.CheckSpelling(QStringLiteral("hello")), C.Known) << C.Name;
    EXPECT_EQ(Checker.CheckSpelling(QStringLiteral("helo")), C.Unknown) << C.Name;
    QStringList Suggestions;
    EXPECT_EQ(Checker.GetSuggestions(QStringLiteral("helo"), &Suggestions), C.Listed) << C.Name;
  }
}

TEST(SpellCheckerFolder, TheProfilesDictionaryComesFirst) {
  (void)LoadHunspellLibrary();
  // The profile's "en_US" is the fixture's Latin-1 dictionary.
  TTestDictionaries Fixture({}, {QStringLiteral("en_US")});
  QTemporaryDir Profile;
  ASSERT_TRUE(Fixture.IsValid() && Profile.isValid());
  const QString Path = Profile.path() + QLatin1Char('/');
  for (const char* Ext : {".aff", ".dic"})
    ASSERT_TRUE(QFile::copy(Fixture.Path() + QStringLiteral("xx_LATIN") + QLatin1String(Ext),
                            Path + QStringLiteral("en_US") + QLatin1String(Ext)));
  TSpellChecker Checker;
  Checker.SetDicPath(Path);
  Checker.SetSystemDicPath(QString::fromLatin1(kSystemDicPath));
  ASSERT_TRUE(Checker.FindDictioneries());
  EXPECT_EQ(Checker.AvlblDics().count(QStringLiteral("en_US")), 1);
  Checker.SetLanguage(QStringLiteral("en_US"));
  EXPECT_TRUE(Checker.CheckSpelling(QStringLiteral("plain")));
  EXPECT_FALSE(Checker.CheckSpelling(QStringLiteral("hello")));
}

}  // namespace
