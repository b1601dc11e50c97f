// The file readers over the real built runtime files and patched copies of
// them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "WVPatchedFiles.h"
#include "platform/runtimes/webview2/api/uWebView2Exports.h"
#include "webview2/uWVConstants.h"
#include "webview2/uWVFileChecks.h"

namespace {

QString RuntimeLibrary() { return QStringLiteral(QUILL_WEBVIEW2_LIBRARY_SCRIPTED); }
QString RuntimeFile(const char* aName) {
  return QDir(QFileInfo(RuntimeLibrary()).absolutePath()).filePath(QString::fromLatin1(aName));
}

TEST(WVFileChecks, ReadTheBuiltRuntimeFilesVersionNotesAndMachine) {
  const struct {
    QString path;
    TWVFileVersion version;
  } files[] = {
      {RuntimeLibrary(), ToFileVersion(kExpectedLoaderVersion)},
      {RuntimeFile(webview2::kBrowserExecutableName), ToFileVersion(kExpectedRuntimeVersion)},
      {RuntimeFile(webview2::kClientLibraryPath), ToFileVersion(kExpectedRuntimeVersion)},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.path.toStdString());
    EXPECT_EQ(ReadFileVersionNote(file.path), std::optional<TWVFileVersion>(file.version));
    EXPECT_EQ(ReadFileMachine(file.path), std::optional<std::uint16_t>(kMachineX86_64));
  }
  EXPECT_EQ(ToFileVersion(kExpectedLoaderVersion).ToString(), QStringLiteral("1.0.1264.42"));
}

TEST(WVFileChecks, PatchedCopiesGiveTheirVersionTheirMachineOrNothing) {
  TWVPatchedFiles copies;
  ASSERT_TRUE(copies.IsValid());
  const TWVFileVersion older{1, 0, 1264, 41};
  const QString old = copies.WithVersion(RuntimeLibrary(), QStringLiteral("old/lib.so"), older);
  ASSERT_FALSE(old.isEmpty());
  EXPECT_EQ(ReadFileVersionNote(old), std::optional<TWVFileVersion>(older));
  EXPECT_EQ(ReadFileMachine(old), std::optional<std::uint16_t>(kMachineX86_64));

  // A wrong machine is read as that machine; only an unreadable header gives
  // nothing.
  for (const std::uint16_t machine : {kMachineI386, std::uint16_t{183}, std::uint16_t{0}}) {
    const QString patched = copies.WithMachine(RuntimeLibrary(), QStringLiteral("m%1.so").arg(machine), machine);
    ASSERT_FALSE(patched.isEmpty());
    EXPECT_EQ(ReadFileMachine(patched), std::optional<std::uint16_t>(machine));
  }
  const QString broken = copies.WithBrokenHeader(RuntimeLibrary(), QStringLiteral("broken.so"));
  ASSERT_FALSE(broken.isEmpty());
  EXPECT_FALSE(ReadFileMachine(broken));
  EXPECT_FALSE(ReadFileVersionNote(broken));
  const QString missing = QDir(copies.Folder()).filePath(QStringLiteral("missing.so"));
  EXPECT_FALSE(ReadFileMachine(missing));
  EXPECT_FALSE(ReadFileVersionNote(missing));
  // A folder is no file, and a file without our note has no version.
  EXPECT_FALSE(ReadFileVersionNote(copies.Folder()));
  EXPECT_FALSE(ReadFileMachine(copies.Folder()));
  const QString foreign = copies.CopyOf(QStringLiteral("/bin/true"), QStringLiteral("true"));
  ASSERT_FALSE(foreign.isEmpty());
  EXPECT_FALSE(ReadFileVersionNote(foreign));
  EXPECT_EQ(ReadFileMachine(foreign), std::optional<std::uint16_t>(kMachineX86_64));
}

TEST(WVFileChecks, VersionsComparePartByPart) {
  const TWVFileVersion expected = ToFileVersion(kExpectedLoaderVersion);
  EXPECT_GE(expected, expected);
  EXPECT_LT((TWVFileVersion{1, 0, 1264, 41}), expected);
  EXPECT_LT((TWVFileVersion{0, 65535, 65535, 65535}), expected);
  EXPECT_GT((TWVFileVersion{1, 0, 1265, 0}), expected);
  EXPECT_GT((TWVFileVersion{1, 1, 0, 0}), expected);
}

}  // namespace
