/*
 * Checks, against real files in a temporary folder, that counting by extension ignores letter
 * case, looks at the folder's own level and answers 0 for input it cannot use.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/uFileCount.h"

using namespace Qt::StringLiterals;

namespace {
void Touch(const QString& aPath) {
  QFile File(aPath);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << aPath.toStdString();
}
}  // namespace

TEST(FileCount, CountsOrdinaryFilesWithTheExtension) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  EXPECT_EQ(CountFilesWithExtension(Dir.path(), u".eml"_s), 0) << "empty folder";

  Touch(Dir.filePath(u"1.eml"_s));
  Touch(Dir.filePath(u"2.EML"_s));
  Touch(Dir.filePath(u"3.eml.bak"_s));
  Touch(Dir.filePath(u"4.txt"_s));
  Touch(Dir.filePath(u".hidden.eml"_s));
  ASSERT_TRUE(QDir(Dir.path()).mkdir(u"folder.eml"_s));
  Touch(Dir.filePath(u"folder.eml/5.eml"_s));

  // The two are 1.eml and 2.EML. The hidden file, the folder named folder.eml and 5.eml one level
  // down have the ending too, but do not count.
  EXPECT_EQ(CountFilesWithExtension(Dir.path(), u".eml"_s), 2);
  EXPECT_EQ(CountFilesWithExtension(Dir.path() + u'/', u".eml"_s), 2);
  EXPECT_EQ(CountFilesWithExtension(Dir.path(), u".txt"_s), 1);
  EXPECT_EQ(CountFilesWithExtension(Dir.path(), u".xyz"_s), 0);
  EXPECT_EQ(CountFilesWithExtension(Dir.path(), QString()), 0);
  EXPECT_EQ(CountFilesWithExtension(QString(), u".eml"_s), 0);
  EXPECT_EQ(CountFilesWithExtension(Dir.filePath(u"missing"_s), u".eml"_s), 0);
}
