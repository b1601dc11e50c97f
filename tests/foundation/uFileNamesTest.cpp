/*
 * Runs the file name and folder helpers against real temporary folders and a test host. Touch
 * prepares files and Entries lists a folder, so that a test can compare its content before and
 * after a call. The folder lookups read their paths from the host and depend on start-up flags,
 * which that test changes as it goes, so the order of its steps matters.
 */
#include "foundation/uFileNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/ReadOnlyFolder.h"
#include "foundation/TestHost.h"

namespace {

// Reports failure by its result so that the caller's ASSERT_TRUE ends the test itself. Opening for
// writing creates the file, or empties one that is already there; the destructor closes it.
bool Touch(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly);
}

// Qt lists links with a missing target only when QDir::System is set, and one test below has such
// a link. Sorting by name lets two listings be compared directly.
QStringList Entries(const QString& aFolder) {
  return QDir(aFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(FileNamesTest, UniqueNamesNumberOnlyWhereAFileIsInTheWay) {
  QTemporaryDir Dir;
  const QString D = Dir.path() + u'/';
  ASSERT_TRUE(Touch(D + QStringLiteral("report.pdf")));
  ASSERT_TRUE(Touch(D + QStringLiteral("report (1).pdf")));
  ASSERT_TRUE(Touch(D + QStringLiteral("notes")));
  ASSERT_TRUE(QDir().mkdir(D + QStringLiteral("folder.pdf")));
  ASSERT_TRUE(Touch(D + QStringLiteral("target.txt")));
  ASSERT_TRUE(QFile::link(D + QStringLiteral("target.txt"), D + QStringLiteral("link.txt")));
  ASSERT_TRUE(QFile::link(D + QStringLiteral("folder.pdf"), D + QStringLiteral("dirlink")));

  // The number goes before the extension and counts up from 1 to the first free name: report.pdf
  // and report (1).pdf both exist, so the answer is report (2).pdf.
  const std::pair<const char*, const char*> Rows[] = {
      {"report.pdf", "report (2).pdf"},
      {"free.pdf", "free.pdf"},
      {"folder.pdf", "folder.pdf"},  // a folder is not a file
      {"dirlink", "dirlink"},        // nor a link to one
      {"notes", "notes (1)"},
      {"link.txt", "link (1).txt"},  // a link to a file is one
  };
  for (const auto& [Name, Expected] : Rows)
    EXPECT_EQ(GetUniqueFileName(D + QLatin1String(Name)), D + QLatin1String(Expected)) << Name;
  // A point in a folder name is no extension.
  ASSERT_TRUE(Touch(D + QStringLiteral("folder.pdf/plain")));
  // The last point of the whole path lies in the folder's name; cutting there would have given
  // "folder (1).pdf/plain".
  EXPECT_EQ(GetUniqueFileName(D + QStringLiteral("folder.pdf/plain")), D + QStringLiteral("folder.pdf/plain (1)"));
}

TEST(FileNamesTest, SanitisingRemovesForbiddenCharactersAndDeviceNames) {
  // An empty result means that nothing usable is left, so callers have to expect it. Device names
  // are compared without case and without the last extension: lpt1.log is compared as lpt1 and
  // refused, while con.tar.gz is compared as con.tar and kept.
  const std::pair<const char*, const char*> Rows[] = {
      {"what?\tnow.txt", "whatnow.txt"},
      {"a\\b/c:d*e\"f<g>h|i\x01.txt", "abcdefghi.txt"},
      {"LPT1", ""},
      {"lpt1.log", ""},
      {"Con.txt", ""},
      {"nul", ""},
      {"AUX.", ""},
      {"c?o?n", ""},  // a device name once the forbidden characters are gone
      {"COM10", "COM10"},
      {"COM0", "COM0"},
      {"con.tar.gz", "con.tar.gz"},  // only the last extension is removed before comparing
      {"console.txt", "console.txt"},
      {"r\u00e9sum\u00e9 \u4e2d.pdf", "r\u00e9sum\u00e9 \u4e2d.pdf"},
      {"", ""},
  };
  for (const auto& [Name, Expected] : Rows)
    EXPECT_EQ(SanitizeFileName(QString::fromUtf8(Name)), QString::fromUtf8(Expected)) << Name;
}

TEST(FileNamesTest, ExtensionsAreCutAtTheLastPoint) {
  // The point in .hidden is the first character, so the whole name counts as extension and nothing
  // remains.
  const std::pair<const char*, const char*> Rows[] = {
      {"archive.tar.gz", "archive.tar"}, {"plain", "plain"}, {".hidden", ""}, {"dot.", "dot"}, {"", ""}};
  for (const auto& [Name, Expected] : Rows) EXPECT_EQ(RemoveFileExtension(QLatin1String(Name)), QLatin1String(Expected));
}

TEST(FileNamesTest, TheWritabilityProbeLeavesNothingBehind) {
  QTemporaryDir Dir;
  EXPECT_TRUE(IsFolderWritable(Dir.path()));
  EXPECT_TRUE(IsFolderWritable(Dir.path() + u'/'));
  EXPECT_TRUE(Entries(Dir.path()).isEmpty());

  // Earlier probes in the way push the probe to other names; they stay as they were.
  for (const char* Name : {"chk.tmp", "chk0.tmp", "chk1.tmp", "chk2.tmp"})
    ASSERT_TRUE(Touch(Dir.filePath(QLatin1String(Name))));
  // A link to a missing file looks absent to QFile::exists, yet writing through it would create
  // its target. The file "nowhere" would then appear in the listing below.
  ASSERT_TRUE(QFile::link(Dir.filePath(QStringLiteral("nowhere")), Dir.filePath(QStringLiteral("chk3.tmp"))));
  const QStringList Before = Entries(Dir.path());
  // A probe file left behind by a round would show up in the comparison after the loop.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(IsFolderWritable(Dir.path()));
  EXPECT_EQ(Entries(Dir.path()), Before);

  EXPECT_FALSE(IsFolderWritable(Dir.filePath(QStringLiteral("missing"))));
  EXPECT_FALSE(IsFolderWritable(QString()));
  EXPECT_FALSE(IsFolderWritable(Dir.filePath(QStringLiteral("chk.tmp"))));  // a file, not a folder
  EXPECT_EQ(Entries(Dir.path()), Before);
}

TEST(FileNamesTest, AReadOnlyFolderIsNotWritableAndKeepsItsFiles) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Touch(Dir.filePath(QStringLiteral("keep.txt"))));
  const QStringList Report = ProbeReadOnlyFolder(Dir.path());
  ASSERT_FALSE(Report.isEmpty());
  // The first line of the report is either an error or the verdict. Errors are ruled out first, so
  // that a failed set-up is not mistaken for a wrong answer.
  ASSERT_FALSE(Report.first().startsWith(QStringLiteral("error:"))) << Report.first().toStdString();
  EXPECT_EQ(Report.first(), QStringLiteral("writable=0"));
  EXPECT_EQ(Entries(Dir.path()), QStringList{QStringLiteral("keep.txt")});
}

TEST(FileNamesTest, FoldersComeFromTheHostAndTheMode) {
  TTestHost Host;
  const QString Data = Host.Root() + QStringLiteral("/home/.local/share");
  EXPECT_EQ(GetExeFolder(), Host.ProgramFolder());
  EXPECT_EQ(GetLocalAppDataFolder(), Data);
  EXPECT_EQ(GetRoamingAppDataFolder(), Host.Root() + QStringLiteral("/home/.config"));
  EXPECT_EQ(GetMyDocumentsFolder(), Host.Root() + QStringLiteral("/home/Documents"));
  EXPECT_TRUE(GetFavoritesFolder().isEmpty());
  // This path ends in a slash, so a name can be appended to it directly; the styles folder below
  // has none.
  EXPECT_EQ(GetAppDataFolder(), Data + QStringLiteral("/Quillmere/"));
  EXPECT_EQ(GetCustomStylesFolder(), Data + QStringLiteral("/Quillmere/CustomStyles"));
  EXPECT_FALSE(QFileInfo::exists(Data));  // named, never created here

  // With the first flag set, the data folder is the program's own folder, and the styles folder
  // moves along with it.
  SetStartUpFlags(true, false);
  EXPECT_EQ(GetAppDataFolder(), GetExeFolder());
  EXPECT_EQ(GetCustomStylesFolder(), Host.ProgramFolder() + QStringLiteral("CustomStyles"));

  // Without an application-data folder the data goes to the XDG data home, never
  // to a folder at the root.
  SetStartUpFlags(false, true);
  // The first flag has to be off again by now, otherwise the program folder would be the answer
  // and the missing entry would not matter.
  Host.Folders().Special.erase(win::CSIDL_LOCAL_APPDATA);
  const QString Fallback = GetAppDataFolder();
  EXPECT_FALSE(Fallback.startsWith(QStringLiteral("/Quillmere")));
  EXPECT_EQ(Fallback, win::XdgDataHome() + QStringLiteral("/Quillmere/"));

  // Without a program path the folder is empty too, not the root or the current folder.
  Host.Folders().ExecutablePath.clear();
  EXPECT_TRUE(GetExeFolder().isEmpty());
}

}  // namespace
