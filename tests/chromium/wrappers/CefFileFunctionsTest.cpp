// Paths, runtime file checks, deletion and moving, and the PE version reader.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "chromium/wrappers/PEImageBuilder.h"
#include "chromium/wrappers/uCEFFileFunctions.h"
#include "chromium/wrappers/uCEFFileVersion.h"

namespace {

// Creates the missing folders first, so tests can name deep paths at once. The function returns
// void because ASSERT_TRUE needs that, and a failed assertion leaves this function but not the
// calling test. The bytes are written out when the file closes at the end.
void Write(const QString& aPath, const QByteArray& aBytes = "x") {
  QDir().mkpath(QFileInfo(aPath).absolutePath());
  QFile file(aPath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << aPath.toStdString();
  file.write(aBytes);
}

// Lists a folder recursively as paths relative to it, sorted by name at each level with a folder
// ahead of its contents, such as Default and then Default/cookies. Hidden and system entries are
// included, so leftovers such as broken links are seen too.
QStringList Tree(const QString& aFolder) {
  QStringList entries;
  QDir folder(aFolder);
  for (const QFileInfo& info :
       folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
    entries << info.fileName();
    // A link to a folder is listed but not entered, so the contents of its target never appear in
    // the result.
    if (info.isDir() && !info.isSymLink())
      for (const QString& inner : Tree(info.filePath())) entries << info.fileName() + QLatin1Char('/') + inner;
  }
  return entries;
}

TEST(CefFileFunctions, DeletingContentsKeepsExclusionsWithoutRegardToCaseAtEveryDepth) {
  QTemporaryDir root;
  const QString cache = root.filePath(QStringLiteral("cache"));
  Write(cache + QStringLiteral("/Cookies"));
  Write(cache + QStringLiteral("/data_0"));
  Write(cache + QStringLiteral("/Default/cookies"));
  Write(cache + QStringLiteral("/Default/History"));
  Write(cache + QStringLiteral("/Other/Deep/x"));
  // The exclusion Cookies also saves Default/cookies, and Default stays because it still holds
  // that file. Other goes with everything in it, since nothing below it is excluded.
  EXPECT_TRUE(DeleteDirContents(cache, {QStringLiteral("Cookies")}));
  EXPECT_EQ(Tree(cache), (QStringList{QStringLiteral("Cookies"), QStringLiteral("Default"),
                                      QStringLiteral("Default/cookies")}));
  EXPECT_TRUE(DeleteDirContents(cache));
  EXPECT_TRUE(Tree(cache).isEmpty());
  EXPECT_TRUE(QFileInfo(cache).isDir()) << "the folder itself stays";
  // A folder that does not exist counts as already emptied.
  EXPECT_TRUE(DeleteDirContents(root.filePath(QStringLiteral("missing"))));
}

TEST(CefFileFunctions, APlantedLinkIsRemovedAndItsTargetKept) {
  QTemporaryDir root;
  const QString outside = root.filePath(QStringLiteral("outside"));
  Write(outside + QStringLiteral("/precious"));
  Write(root.filePath(QStringLiteral("lone-file")));
  const QString cache = root.filePath(QStringLiteral("cache"));
  Write(cache + QStringLiteral("/a"));
  // One link leads to a folder and one to a file, because following either would delete something
  // outside the cache.
  ASSERT_TRUE(QFile::link(outside, cache + QStringLiteral("/to-folder")));
  ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("lone-file")), cache + QStringLiteral("/to-file")));
  EXPECT_TRUE(DeleteDirContents(cache));
  EXPECT_TRUE(Tree(cache).isEmpty());
  EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/precious")));
  EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("lone-file"))));

  // A cache folder that is itself a link is left alone.
  const QString linked = root.filePath(QStringLiteral("linked-cache"));
  ASSERT_TRUE(QFile::link(outside, linked));
  // The answer is true although nothing was deleted, so true does not prove that the folder is
  // empty.
  EXPECT_TRUE(DeleteDirContents(linked));
  EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/precious")));

  // Deleting and moving lists take the link, never its target.
  ASSERT_TRUE(QFile::link(outside + QStringLiteral("/precious"), cache + QStringLiteral("/Cookies")));
  EXPECT_TRUE(MoveFileList({QStringLiteral("Cookies")}, cache, root.filePath(QStringLiteral("moved"))));
  EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("moved/Cookies"))).isSymLink());
  EXPECT_TRUE(DeleteFileList({root.filePath(QStringLiteral("moved/Cookies"))}));
  EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/precious")));
}

TEST(CefFileFunctions, FileListsSucceedOnlyWhenEveryEntryWent) {
  QTemporaryDir root;
  Write(root.filePath(QStringLiteral("from/Cookies")));
  Write(root.filePath(QStringLiteral("from/Cookies-journal")));
  // The missing second name makes the answer false, but the first file is moved all the same, into
  // a target folder that had to be created. A false answer therefore does not mean that nothing
  // changed.
  EXPECT_FALSE(MoveFileList({QStringLiteral("Cookies"), QStringLiteral("Missing")}, root.filePath("from"),
                            root.filePath("to/deeper")));
  EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("to/deeper/Cookies"))));
  // A name that climbs out of the source folder, an empty source and a missing source fail in
  // turn. Cookies-journal must still be in its place after them, as the successful move below
  // needs it.
  EXPECT_FALSE(MoveFileList({QStringLiteral("../escape")}, root.filePath("from"), root.filePath("to")));
  EXPECT_FALSE(MoveFileList({QStringLiteral("Cookies-journal")}, QString(), root.filePath("to")));
  EXPECT_FALSE(MoveFileList({QStringLiteral("Cookies-journal")}, root.filePath("none"), root.filePath("to")));
  EXPECT_TRUE(MoveFileList({QStringLiteral("Cookies-journal")}, root.filePath("from"), root.filePath("to")));

  // As with moving, the existing file is deleted even though the other name makes the answer
  // false.
  EXPECT_FALSE(DeleteFileList({root.filePath("to/Cookies-journal"), root.filePath("to/none")}));
  EXPECT_FALSE(QFileInfo::exists(root.filePath("to/Cookies-journal")));
  EXPECT_FALSE(DeleteFileList({root.filePath("to/deeper")})) << "a folder is not a file";
  EXPECT_TRUE(DeleteFileList({root.filePath("to/deeper/Cookies")}));
}

TEST(CefFileFunctions, CheckLocalesAndCheckDLLsListEveryMissingName) {
  QTemporaryDir root;
  QString missing;
  EXPECT_FALSE(CheckLocales(root.filePath(QStringLiteral("locales")), missing));
  const QStringList lines = missing.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // Each missing path ends with a line break, so splitting without empty parts gives one entry for
  // each of the 53 locales.
  EXPECT_EQ(lines.size(), 53);
  EXPECT_TRUE(lines.first().endsWith(QStringLiteral("/locales/am.pak")));
  EXPECT_TRUE(lines.last().endsWith(QStringLiteral("/locales/zh-TW.pak")));

  Write(root.filePath(QStringLiteral("locales/de.pak")));
  missing.clear();
  // The language list narrows the check to de, the one file written, so the other missing locales
  // do not count.
  EXPECT_TRUE(CheckLocales(root.filePath(QStringLiteral("locales")), missing, QStringLiteral("de")));
  EXPECT_FALSE(CheckLocales(root.filePath(QStringLiteral("locales")), missing, QStringLiteral("de,fr")));
  EXPECT_TRUE(missing.endsWith(QStringLiteral("fr.pak\r\n")));

  // The trailing spaces are there to show that the text already in place is trimmed before names
  // are added, as the first line must read just "before".
  missing = QStringLiteral("before  ");
  EXPECT_FALSE(CheckDLLs(root.filePath(QStringLiteral("no-such-folder")), missing));
  const QStringList names = missing.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // The line already there and nine missing names make ten.
  ASSERT_EQ(names.size(), 10);
  EXPECT_EQ(names.first(), QStringLiteral("before"));
  EXPECT_EQ(names[1], QStringLiteral("libcef.dll"));
  EXPECT_EQ(names.last(), QStringLiteral("icudtl.dat"));

  missing.clear();
  EXPECT_FALSE(CheckResources(root.path(), missing));
  EXPECT_EQ(missing.count(QStringLiteral("\r\n")), 5);
  // An empty path means that no separate subprocess is set, so there is nothing to miss.
  EXPECT_TRUE(CheckSubprocessPath(QString(), missing));
  missing = QStringLiteral("x");
  EXPECT_FALSE(CheckSubprocessPath(root.filePath(QStringLiteral("bin/helper")), missing));
  // Here the line break goes before the name and none follows it, and the bare file name is added
  // rather than the path.
  EXPECT_EQ(missing, QStringLiteral("x\r\nhelper"));
}

TEST(CefFileFunctions, RelativePathsResolveAgainstTheExecutablesFolder) {
  const QString module = GetModulePath();
  ASSERT_TRUE(module.endsWith(QLatin1Char('/')));
  // The link target of the running process without its last section is the executable's folder;
  // the slash that the cut removes is put back.
  EXPECT_EQ(module, QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section(QLatin1Char('/'), 0, -2) +
                        QLatin1Char('/'));
  EXPECT_EQ(MakeAbsolutePath(QStringLiteral("runtimes/./chromium/../chromium/libquillcef.so")),
            module + QStringLiteral("runtimes/chromium/libquillcef.so"));
  EXPECT_EQ(MakeAbsolutePath(QStringLiteral("/a/b/../c")), QStringLiteral("/a/c"));
  EXPECT_EQ(MakeAbsolutePath(QString()), QString());
  // With true the containing folder must exist, otherwise the result is empty. The next line
  // passes because its folder is the executable's own.
  EXPECT_EQ(MakeAbsolutePath(QStringLiteral("no-such-folder/file"), true), QString());
  EXPECT_EQ(MakeAbsolutePath(QStringLiteral("file"), true), module + QStringLiteral("file"));
  EXPECT_TRUE(IsRelativePath(QStringLiteral("a/b")));
  EXPECT_FALSE(IsRelativePath(QStringLiteral("/a")));
  EXPECT_FALSE(IsUNCPath(QStringLiteral("//server/share")));
  QString path;
  // An empty directory is accepted and stays empty, while a real one gets a closing slash.
  EXPECT_TRUE(ResolveDirectory(QString(), path));
  EXPECT_TRUE(path.isEmpty());
  EXPECT_TRUE(ResolveDirectory(QStringLiteral("/tmp"), path));
  EXPECT_EQ(path, QStringLiteral("/tmp/"));
}

TEST(CefFileFunctions, ThePEMachineAndTheFileVersionAreReadFromTheBytes) {
  struct TRow {
    const char* Name;
    std::uint16_t Machine;
    bool PE32Plus;
  };
  // The rows cover both header layouts, whose differing sizes shift what follows them, and one
  // machine that is neither x64 nor x86.
  const TRow rows[] = {{"x64", 0x8664, true}, {"x86", 0x014C, false}, {"other", 0xAA64, true}};
  for (const TRow& row : rows) {
    std::uint16_t machine = 0;
    // The version packs four 16-bit parts, highest first: 0x0067, 0, 0x0009 and 0 read as
    // 103.0.9.0.
    const QByteArray image = BuildPEImage(row.Machine, 0x0067000000090000ull, row.PE32Plus);
    ASSERT_TRUE(ReadPEMachine(image, machine)) << row.Name;
    EXPECT_EQ(machine, row.Machine) << row.Name;
    EXPECT_EQ(ReadPEFileVersion(image), 0x0067000000090000ull) << row.Name;
  }
  // An image without a version resource gives 0 rather than an error, so 0 means that no version
  // was found.
  EXPECT_EQ(ReadPEFileVersion(BuildPEImage(0x8664, std::nullopt)), 0u) << "no version resource";

  QTemporaryDir root;
  const QString library = root.filePath(QStringLiteral("libcef.dll"));
  Write(library, BuildPEImage(0x8664, 0x0067000000090000ull));
  TFileVersionInfo version;
  ASSERT_TRUE(GetDLLVersion(library, version));
  EXPECT_EQ(FileVersionToText(version), QStringLiteral("103.0.9.0"));
  EXPECT_TRUE(FileVersionEquals(library, 103, 0, 9, 0));
  // Differs in the last part alone, so the comparison must cover all four.
  EXPECT_FALSE(FileVersionEquals(library, 103, 0, 9, 1));
  std::uint16_t machine = 0;
  EXPECT_TRUE(GetDLLHeaderMachine(library, machine));
  EXPECT_EQ(machine, 0x8664);
  EXPECT_FALSE(GetDLLVersion(root.filePath(QStringLiteral("none.dll")), version));
  EXPECT_FALSE(RunningUnderWow64());
}

TEST(CefFileFunctions, ATruncatedOrDamagedHeaderGivesFalse) {
  const QByteArray image = BuildPEImage(0x8664, 0x0001000200030004ull);
  QTemporaryDir root;
  // The cuts run from an empty file through the headers and beyond to one byte short of the whole
  // image.
  for (int size : {0, 2, 63, 64, 0x80, 0x84, 0x100, 0x1FF, 0x210, 0x260, static_cast<int>(image.size()) - 1}) {
    std::uint16_t machine = 0;
    const QByteArray cut = image.left(size);
    (void)ReadPEMachine(cut, machine);
    EXPECT_EQ(ReadPEFileVersion(cut), 0u) << size;
    const QString file = root.filePath(QStringLiteral("cut-%1").arg(size));
    Write(file, cut);
    // The file reader needs 128 + 264 = 392 bytes. The cut of 0x100, which is 256, is therefore
    // refused, and the one of 0x1FF, which is 511, is accepted.
    EXPECT_EQ(GetDLLHeaderMachine(file, machine), size >= 0x80 + 264) << size;
  }
  QByteArray far = image;
  // The four bytes at offset 60 say where the PE header starts. In little-endian order these read
  // 0x7FFFFFFF, far past the end, and adding to that in a signed 32-bit number would overflow.
  far.replace(60, 4, QByteArray("\xff\xff\xff\x7f", 4));
  std::uint16_t machine = 0;
  EXPECT_FALSE(ReadPEMachine(far, machine));
  EXPECT_EQ(ReadPEFileVersion(far), 0u);
  const QString file = root.filePath(QStringLiteral("far"));
  Write(file, far);
  EXPECT_FALSE(GetDLLHeaderMachine(file, machine));
}

}  // namespace
