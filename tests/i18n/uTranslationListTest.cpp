/*
 * Tests TTranslationList as the owner of its translations: searching, deriving a new language,
 * deleting, copying whole lists, and export and import. SetUp puts English (id 1, codes 9 and 0)
 * at index 0 and German (id 2, codes 7 and 1) at index 1, so the first item a test adds gets index
 * 2. New and imported languages carry the id INT_MIN, while copies from another list keep the id
 * of their source. Refused operations return -1 or false and leave the number of items as it was.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "i18n/uTranslations.h"

namespace {

// A list holding the built-in English as a stored language, and a second one.
class TranslationList : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    // The constructor already fills in the English texts and the codes 9 and 0, so only the name
    // and the id are missing.
    auto english = std::make_unique<TTranslationsEx>();
    english->SetLangName("English");
    english->SetLangID(1);
    FList.Add(english.release());  // the list owns its items
    auto german = std::make_unique<TTranslations>();
    german->SetLangName("Deutsch");
    german->SetLangID(2);
    german->SetLangCode(7);
    german->SetLangSubCode(1);
    german->SetItem(2, "Datei");
    FList.Add(german.release());
  }

  QTemporaryDir FDir;
  TTranslationList FList;
};

}  // namespace

TEST_F(TranslationList, SearchesFindTheLowestMatchAndSkipNullItems) {
  // The null moves English to 1 and German to 2. The searches have to step over it and still
  // report positions in the full list.
  FList.Insert(0, nullptr);
  EXPECT_EQ(FList.SearchTranslation(9, 0), 1);
  EXPECT_EQ(FList.SearchTranslation(7, 1), 2);
  EXPECT_EQ(FList.SearchTranslation(7, 0), -1);
  EXPECT_EQ(FList.SearchTranslation("Deutsch"), 2);
  EXPECT_EQ(FList.SearchTranslation("deutsch"), -1);
  EXPECT_EQ(FList.SearchTranslation(QString()), -1);
  FList.Delete(0);
}

TEST_F(TranslationList, CreateTranslationCopiesTextsUnderANewNameAndCodes) {
  // With two items, 2 is the first index past the end.
  for (int bad : {-1, 2}) EXPECT_EQ(FList.CreateTranslation(bad, 10, 0, "Español"), -1) << bad;
  const int created = FList.CreateTranslation(0, 10, 3, "Español");
  ASSERT_EQ(created, 2);
  const TTranslations* item = FList[created];
  EXPECT_EQ(item->LangName(), "Español");
  EXPECT_EQ(item->LangCode(), 10);
  EXPECT_EQ(item->LangSubCode(), 3);
  EXPECT_EQ(item->LangID(), INT_MIN);
  EXPECT_EQ(item->GetItem(7), "Are you sure you want to continue?");
  EXPECT_EQ(dynamic_cast<const TTranslationsEx*>(item), nullptr) << "items made here are plain";
  FList.Add(nullptr);
  // Index 3 is in range but holds the null just added, so there is nothing to copy. The count
  // stays at 4: two from SetUp, the created one and the null.
  EXPECT_EQ(FList.CreateTranslation(3, 1, 1, "x"), -1);
  EXPECT_EQ(FList.Count(), 4);
}

TEST_F(TranslationList, DeleteAndFreeTranslation) {
  EXPECT_FALSE(FList.DeleteAndFreeTranslation(2));
  EXPECT_FALSE(FList.DeleteAndFreeTranslation(-1));
  EXPECT_EQ(FList.Count(), 2);
  EXPECT_TRUE(FList.DeleteAndFreeTranslation(0));
  ASSERT_EQ(FList.Count(), 1);
  EXPECT_EQ(FList[0]->LangName(), "Deutsch");
  FList.Add(nullptr);
  // True reports that the index was valid, even though the entry there was null and nothing had to
  // be freed.
  EXPECT_TRUE(FList.DeleteAndFreeTranslation(1));
  EXPECT_EQ(FList.Count(), 1);
}

TEST_F(TranslationList, CopyFromListAppendsPlainCopies) {
  TTranslationList copy;
  EXPECT_FALSE(copy.CopyFromList(nullptr));
  TTranslationList empty;
  // An empty source counts as success here, unlike in TLanguageList::CopyFromList, which returns
  // false for it.
  EXPECT_TRUE(copy.CopyFromList(&empty));
  EXPECT_EQ(copy.Count(), 0);

  ASSERT_TRUE(copy.CopyFromList(&FList));
  // The second call appends again instead of replacing, so 2 + 2 items follow each other and
  // English appears again at index 2.
  ASSERT_TRUE(copy.CopyFromList(&FList));
  ASSERT_EQ(copy.Count(), 4);
  EXPECT_EQ(copy[2]->LangName(), "English");
  EXPECT_EQ(copy[2]->LangID(), 1);
  EXPECT_EQ(copy[3]->GetItem(2), "Datei");
  EXPECT_EQ(copy[3]->LangSubCode(), 1);
  FList[1]->SetItem(2, "changed");
  EXPECT_EQ(copy[3]->GetItem(2), "Datei") << "a copy, not a shared item";

  // The number of items to copy has to be fixed before the first append; a loop that kept asking
  // for the current count would chase its own additions without end.
  ASSERT_TRUE(FList.CopyFromList(&FList));
  EXPECT_EQ(FList.Count(), 4) << "a list copied into itself doubles once";
}

TEST_F(TranslationList, ExportAndImport) {
  const QString path = FDir.filePath("deutsch.tran");
  EXPECT_FALSE(FList.ExportTranslation(2, path));
  // Export does not create a missing folder.
  EXPECT_FALSE(FList.ExportTranslation(1, FDir.filePath("missing/deutsch.tran")));
  ASSERT_TRUE(FList.ExportTranslation(1, path));

  ASSERT_TRUE(FList.ImportTranslation(path));
  // Importing the same file twice gives two entries: an equal name and equal codes are no reason
  // to refuse or merge.
  ASSERT_TRUE(FList.ImportTranslation(path));
  ASSERT_EQ(FList.Count(), 4);
  for (int i : {2, 3}) {
    EXPECT_EQ(FList[i]->LangName(), "Deutsch");
    EXPECT_EQ(FList[i]->LangCode(), 7);
    EXPECT_EQ(FList[i]->LangSubCode(), 1);
    EXPECT_EQ(FList[i]->LangID(), INT_MIN);
    for (int slot = 0; slot < TTranslations::Count(); ++slot) ASSERT_EQ(FList[i]->GetItem(slot), FList[1]->GetItem(slot));
  }
  // The imported items at 2 and 3 match too, but the lowest index wins.
  EXPECT_EQ(FList.SearchTranslation("Deutsch"), 1);
  EXPECT_EQ(FList.SearchTranslation(7, 1), 1);

  // A link to a readable file is followed and imported like the file itself.
  ASSERT_TRUE(QFile::link(path, FDir.filePath("link.tran")));
  EXPECT_TRUE(FList.ImportTranslation(FDir.filePath("link.tran")));
  EXPECT_EQ(FList.Count(), 5);

  for (const QString& bad : {QString(), FDir.filePath("missing.tran"), FDir.path()}) {
    EXPECT_FALSE(FList.ImportTranslation(bad)) << bad.toStdString();
  }
  QFile latin1(FDir.filePath("latin1.tran"));
  ASSERT_TRUE(latin1.open(QIODevice::WriteOnly));
  latin1.write("langname=Fran\xE7" "ais\r\n");
  latin1.close();
  EXPECT_FALSE(FList.ImportTranslation(latin1.fileName()));
  EXPECT_EQ(FList.Count(), 5);
}

TEST_F(TranslationList, AFileThatGivesNoTextIsRefusedAndStaysOnDisk) {
  struct TCase {
    const char* Name;
    QByteArray Bytes;
  };
  // Import is stricter than LoadFromFile, which accepts an empty file. "2=   " counts as no text
  // because its value is trimmed to nothing. The zero-byte case is 24 bytes of UTF-16 followed by
  // a good "1=x" line, 29 in all, so that line does not save it. The last case has a whole text
  // for slot 0 and is refused all the same; its final line ends without a break.
  const TCase Cases[] = {
      {"empty", QByteArray()},
      {"only a byte-order mark", QByteArray("\xEF\xBB\xBF")},
      {"no key=value line", QByteArray("Fichier\r\nAnnuler\r\n")},
      {"header only", QByteArray("langname=Vide\r\nlangcode=12\r\nlangsubcode=1\r\n")},
      {"slots without text", QByteArray("langname=Vide\r\n1=\r\n2=   \r\n")},
      {"keys beyond the slots", QByteArray("0=zero\r\n2054=beyond\r\nname=value\r\n")},
      // UTF-16 read as UTF-8 would make a language of its stray letters.
      {"zero bytes", QByteArray("l\0a\0n\0g\0n\0a\0m\0e\0=\0N\0\r\0\n\0" "1=x\r\n", 29)},
      {"cut short inside a line", QByteArray("langname=Deutsch\r\n1=Datei\r\n2=Bearbei")},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QFile file(FDir.filePath("blank.tran"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Case.Bytes);
    file.close();
    EXPECT_FALSE(FList.ImportTranslation(file.fileName()));
    EXPECT_EQ(FList.Count(), 2) << "the list is unchanged";
    // An unchanged size on disk shows that the refused import neither removed nor emptied the
    // file.
    EXPECT_EQ(file.size(), Case.Bytes.size());
  }
}

TEST_F(TranslationList, ImportOfAFileWithoutHeadersGivesAnUnnamedLanguage) {
  QFile file(FDir.filePath("bare.tran"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("3=Fichier\n");
  file.close();
  ASSERT_TRUE(FList.ImportTranslation(file.fileName()));
  const TTranslations* item = FList[2];
  EXPECT_TRUE(item->LangName().isEmpty());
  EXPECT_EQ(item->LangCode(), 0);
  EXPECT_EQ(item->GetItem(2), "Fichier");
  // Slots that the file does not name stay empty; import does not fill them with English.
  EXPECT_TRUE(item->GetItem(0).isEmpty());
}
