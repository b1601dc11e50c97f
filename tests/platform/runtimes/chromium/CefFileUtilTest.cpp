// The runtime's file utilities and path service on the real file system; archives
// are read back with libzip.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

#include "CefTestStrings.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "support/CefLedgerFixture.h"

namespace {

// Calls the file and path exports on real folders below a temporary root, then checks both the
// returned number and what is on disk. Small helpers turn Qt strings into the C strings the
// exports take and turn filled records back into Qt values. Archives are read back with a separate
// library, so the writer is not checked against itself. The tests for the path keys change
// environment variables of the whole process and put them back when their scope ends.
class CefFileUtil : public TCefLedgerFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(FRoot.isValid()); }

  QString Root(const QString& aRelative = {}) const {
    return aRelative.isEmpty() ? FRoot.path() : FRoot.filePath(aRelative);
  }
  // Missing parent folders are made first. An existing file is truncated, which the archive test
  // uses to change a file it has already packed.
  void Write(const QString& aRelative, const QByteArray& aBytes) const {
    QDir().mkpath(QFileInfo(Root(aRelative)).absolutePath());
    QFile file(Root(aRelative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(aBytes);
  }

  // Removes its whole tree when the fixture is destroyed, so the tests need not delete what they
  // leave in it.
  QTemporaryDir FRoot;
};

// The text an export fills into a record, which is then cleared.
template <class TCall>
std::pair<int, QString> Filled(TCall aCall) {
  // Begins as an empty record, so clearing it is also fine when the export fails and fills in
  // nothing. The text is taken out before the record is cleared.
  cef_string_t out{};
  const int result = aCall(&out);
  const QString text = Text(out);
  cef_string_utf16_clear(&out);
  return {result, text};
}

// Takes the export as a function pointer, so that creating a folder and asking whether it exists
// share one way of passing the path.
int CallWithPath(int (*aExport)(const cef_string_t*), const QString& aPath) {
  const cef_string_t view = View(aPath);
  return aExport(&view);
}

int Delete(const QString& aPath, bool aRecursive) {
  const cef_string_t view = View(aPath);
  return cef_delete_file(&view, aRecursive ? 1 : 0);
}

TEST_F(CefFileUtil, TemporaryFoldersAreNewPrivateAndCarryTheirPrefix) {
  EXPECT_EQ(Filled([](cef_string_t* out) { return cef_get_temp_directory(out); }),
            std::make_pair(1, QDir::tempPath()));

  const QString prefix = "quill-cef-";
  const cef_string_t prefixView = View(prefix);
  // The same prefix is used twice on purpose: the second call has to find a new name instead of
  // returning the first folder.
  const auto [made, first] = Filled([&](cef_string_t* out) { return cef_create_new_temp_directory(&prefixView, out); });
  const auto [madeAgain, second] =
      Filled([&](cef_string_t* out) { return cef_create_new_temp_directory(&prefixView, out); });
  ASSERT_EQ(made, 1);
  ASSERT_EQ(madeAgain, 1);
  EXPECT_NE(first, second);
  for (const QString& folder : {first, second}) {
    EXPECT_EQ(QFileInfo(folder).absolutePath(), QDir::tempPath());
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(prefix)) << folder.toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
    // The mask drops the file type and keeps the permission bits: a folder with mode 040700 gives
    // 0700, open to its owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(CallWithPath(cef_directory_exists, folder), 1);
    // A delete that is not recursive is enough, because a new folder is empty.
    EXPECT_EQ(Delete(folder, false), 1);
    EXPECT_FALSE(QFileInfo::exists(folder));
  }

  const QString base = Root();
  const cef_string_t baseView = View(base);
  // An empty prefix is accepted; the new folder still has to lie directly in the given base.
  const cef_string_t empty{};
  const auto [inBase, inside] =
      Filled([&](cef_string_t* out) { return cef_create_temp_directory_in_directory(&baseView, &empty, out); });
  EXPECT_EQ(inBase, 1);
  EXPECT_EQ(QFileInfo(inside).absolutePath(), base);
  EXPECT_TRUE(QFileInfo(inside).isDir());
}

TEST_F(CefFileUtil, PathsThatCouldLandElsewhereAreRefused) {
  const QString base = Root();
  struct TCase {
    const char* FWhat;
    QString FBase;
    QString FPrefix;
  };
  // Each row would make a folder somewhere other than asked. "../escape" lands beside the base,
  // and a path cut at the NUL would end after "a", a different name from the one given.
  const TCase cases[] = {
      {"a prefix with a folder in it", base, "../escape"},
      {"a prefix that is a folder", base, ".."},
      {"a prefix with a NUL", base, QString("a") + QChar(u'\0') + "b"},
      {"a relative base", "relative/folder", "x"},
      {"a base that is missing", Root("missing"), "x"},
  };
  for (const TCase& c : cases) {
    const cef_string_t baseView = View(c.FBase);
    const cef_string_t prefixView = View(c.FPrefix);
    const auto made = Filled(
        [&](cef_string_t* out) { return cef_create_temp_directory_in_directory(&baseView, &prefixView, out); });
    EXPECT_EQ(made.first, 0) << c.FWhat;
  }
  const QString x = "x";
  const cef_string_t prefixView = View(x);
  EXPECT_EQ(cef_create_new_temp_directory(&prefixView, nullptr), 0);
  EXPECT_EQ(cef_get_temp_directory(nullptr), 0);
  // The refusals must also leave no trace: nothing was made in the base before an export gave up.
  EXPECT_EQ(QDir(base).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

  // Relative paths are refused as such, not because they are missing: "." exists and still answers
  // 0. The recursive delete below follows the same rule.
  EXPECT_EQ(CallWithPath(cef_create_directory, "relative/folder"), 0);
  EXPECT_EQ(CallWithPath(cef_directory_exists, "."), 0);
  EXPECT_EQ(CallWithPath(cef_create_directory, QString()), 0);
  EXPECT_EQ(Delete("relative", true), 0);
}

TEST_F(CefFileUtil, CreateDirectoryMakesEveryMissingFolder) {
  Write("file", "x");
  struct TCase {
    QString FPath;
    int FCreated;
  };
  // The rows build on each other: the second finds what the first made, and the third comes down
  // to a/d. One number serves both checks, since a folder that is already there counts as created
  // and a file does not count as a folder.
  const TCase cases[] = {
      {Root("a/b/c"), 1},     // parents made too
      {Root("a/b"), 1},       // already there
      {Root("a/./b/../d"), 1},  // written in a roundabout way
      {Root("file"), 0},      // a file is in the way
      {Root("file/below"), 0},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(CallWithPath(cef_create_directory, c.FPath), c.FCreated) << c.FPath.toStdString();
    EXPECT_EQ(CallWithPath(cef_directory_exists, c.FPath), c.FCreated) << c.FPath.toStdString();
  }
  EXPECT_TRUE(QFileInfo(Root("a/d")).isDir());
}

TEST_F(CefFileUtil, DeleteRemovesOnlyWhatItIsAskedFor) {
  QTemporaryDir outside;
  ASSERT_TRUE(outside.isValid());
  QFile kept(outside.filePath("kept"));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.close();

  Write("file", "x");
  QDir().mkpath(Root("empty"));
  Write("full/inner/f", "y");
  Write("linked/f", "z");
  // Both links lead to the outside folder, one from within a folder that is deleted and one
  // deleted by its own path. The file kept there shows whether a delete followed either of them.
  ASSERT_TRUE(QFile::link(outside.path(), Root("linked/out")));
  ASSERT_TRUE(QFile::link(outside.path(), Root("link")));

  struct TCase {
    QString FPath;
    bool FRecursive;
    int FResult;
    bool FGone;
  };
  // The order matters for "full": the plain delete has to fail and leave it whole, so that the
  // recursive one after it has something to remove.
  const TCase cases[] = {
      {Root("file"), false, 1, true},
      {Root("empty"), false, 1, true},
      {Root("full"), false, 0, false},  // not empty, not recursive
      {Root("full"), true, 1, true},
      {Root("missing"), false, 1, true},  // nothing is left there either way
      {Root("link"), true, 1, true},      // the link, never the folder it names
      {Root("linked"), true, 1, true},    // a link inside is removed, not followed
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(Delete(c.FPath, c.FRecursive), c.FResult) << c.FPath.toStdString();
    // An existence check follows links, so a link whose target is gone would look deleted. Asking
    // for the link itself as well proves that nothing is left at the path.
    EXPECT_EQ(!QFileInfo(c.FPath).exists() && !QFileInfo(c.FPath).isSymLink(), c.FGone) << c.FPath.toStdString();
  }
  EXPECT_TRUE(QFileInfo::exists(outside.filePath("kept")));
}

// Every entry of an archive with its bytes (folders with none).
std::map<QString, QByteArray> ReadArchive(const QString& aPath) {
  std::map<QString, QByteArray> entries;
  int error = 0;
  // The extra consistency check makes an archive with contradicting headers fail to open. The
  // result is then empty and cannot match the entries a test expects.
  zip_t* archive = zip_open(QFile::encodeName(aPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (archive == nullptr) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, i, 0, &stat) != 0) continue;
    QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
    if (zip_file_t* file = zip_fopen_index(archive, i, 0)) {
      // Cut to the number of bytes really read, so a short read shows up as a difference.
      bytes.resize(static_cast<qsizetype>(zip_fread(file, bytes.data(), stat.size)));
      zip_fclose(file);
    }
    // Keyed by name, so the order in which the entries were written does not affect the
    // comparison.
    entries[QString::fromUtf8(stat.name)] = bytes;
  }
  zip_close(archive);
  return entries;
}

TEST_F(CefFileUtil, ZipDirectoryWritesTheFolderAsAnArchive) {
  QTemporaryDir outside;
  ASSERT_TRUE(outside.isValid());
  QByteArray binary;
  // Longer than 65536 bytes, with all byte values in it, zero included: 7 is odd, so the low byte
  // of i * 7 runs through all 256 values before it repeats.
  for (int i = 0; i < 70000; ++i) binary.append(static_cast<char>(i * 7));
  Write("src/a.txt", "alpha");
  Write("src/sub/b.bin", binary);
  Write("src/sub/ünï.txt", "non-ASCII name");
  Write("src/.hidden", "h");
  Write("src/sub/.h2", "h2");
  Write("src/.git/config", "c");
  ASSERT_TRUE(QFile::link(outside.path(), Root("src/out")));
  QDir().mkpath(Root("src/empty"));

  const QString source = Root("src");
  const QString plain = Root("plain.zip");
  const QString withHidden = Root("src/all.zip");  // written inside the folder it holds
  const cef_string_t sourceView = View(source);
  const cef_string_t plainView = View(plain);
  const cef_string_t hiddenView = View(withHidden);
  ASSERT_EQ(cef_zip_directory(&sourceView, &plainView, 0), 1);
  ASSERT_EQ(cef_zip_directory(&sourceView, &hiddenView, 1), 1);

  // Folders are entries of their own with a closing slash, even when empty. The link is left out,
  // and a hidden folder takes its contents with it, so .git/config is missing as well.
  const std::map<QString, QByteArray> expected = {
      {"a.txt", "alpha"}, {"empty/", ""}, {"sub/", ""}, {"sub/b.bin", binary}, {"sub/ünï.txt", "non-ASCII name"}};
  EXPECT_EQ(ReadArchive(plain), expected);
  std::map<QString, QByteArray> all = expected;
  all.insert({{".hidden", "h"}, {"sub/.h2", "h2"}, {".git/", ""}, {".git/config", "c"}});
  // The archive lies in the folder it packs, yet it must not list itself.
  EXPECT_EQ(ReadArchive(withHidden), all);

  // Writing again replaces the archive rather than adding to it.
  Write("src/a.txt", "changed");
  ASSERT_EQ(cef_zip_directory(&sourceView, &plainView, 0), 1);
  // Only this entry is compared, because the source folder now also holds all.zip from the earlier
  // call.
  EXPECT_EQ(ReadArchive(plain).at("a.txt"), "changed");

  const QString missing = Root("missing");
  const QString nowhere = Root("missing/x.zip");
  const cef_string_t missingView = View(missing);
  const cef_string_t nowhereView = View(nowhere);
  EXPECT_EQ(cef_zip_directory(&missingView, &plainView, 0), 0);
  EXPECT_EQ(cef_zip_directory(&sourceView, &nowhereView, 0), 0);
  EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// Sets an environment variable for one scope.
class TScopedEnv {
 public:
  // The old value is read before the change. A null value removes the variable, while an empty one
  // that is not null sets it to nothing.
  TScopedEnv(const char* aName, const QByteArray& aValue)
      : FName(aName), FOld(qgetenv(aName)), FHad(qEnvironmentVariableIsSet(aName)) {
    if (aValue.isNull()) {
      qunsetenv(aName);
    } else {
      qputenv(aName, aValue);
    }
  }
  ~TScopedEnv() {
    // The old bytes alone cannot tell a variable that was unset from one that was empty, so the
    // flag decides whether to set it again or remove it.
    if (FHad) {
      qputenv(FName, FOld);
    } else {
      qunsetenv(FName);
    }
  }

 private:
  // Only the pointer is kept, so the name has to outlive the object; the callers pass literals.
  const char* FName;
  QByteArray FOld;
  bool FHad;
};

QString PathFor(cef_path_key_t aKey) {
  const auto [found, path] = Filled([aKey](cef_string_t* out) { return cef_get_path(aKey, out); });
  // A failed lookup becomes a marker that no absolute path can equal, so one comparison covers
  // both the answer and the path.
  return found == 1 ? path : QStringLiteral("<none>");
}

TEST_F(CefFileUtil, PathKeysNameTheProgramsTheLibrarysAndTheUsersFolders) {
  const QString executable = QFileInfo("/proc/self/exe").canonicalFilePath();
  // The module keys have to name the runtime's library, not the program that loaded it; the
  // resources are expected in the library's folder too.
  const QString library = QFileInfo(QUILL_CEF_LIBRARY_SCRIPTED).absoluteFilePath();
  const TScopedEnv data("XDG_DATA_HOME", QFile::encodeName(Root("data")));
  const TScopedEnv config("XDG_CONFIG_HOME", QFile::encodeName(Root("config")));
  const std::pair<cef_path_key_t, QString> cases[] = {
      {PK_DIR_CURRENT, QDir::currentPath()},
      {PK_DIR_EXE, QFileInfo(executable).absolutePath()},
      {PK_FILE_EXE, executable},
      {PK_DIR_MODULE, QFileInfo(library).absolutePath()},
      {PK_FILE_MODULE, library},
      {PK_DIR_RESOURCES, QFileInfo(library).absolutePath()},
      {PK_DIR_TEMP, QDir::tempPath()},
      {PK_LOCAL_APP_DATA, Root("data")},
      {PK_USER_DATA, Root("config")},
      {static_cast<cef_path_key_t>(15), "<none>"},  // a key of no folder, within the type's range
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(PathFor(key), expected) << "key " << key;
  EXPECT_EQ(cef_get_path(PK_DIR_TEMP, nullptr), 0);
}

TEST_F(CefFileUtil, WithoutXdgVariablesTheUsersFoldersLieInTheHomeFolder) {
  const TScopedEnv home("HOME", QFile::encodeName(Root()));
  // A relative value counts as no value, and the null array below removes the other variable. Both
  // keys then fall back to folders below HOME, which points at the temporary root.
  const TScopedEnv data("XDG_DATA_HOME", "relative/is/ignored");
  const TScopedEnv config("XDG_CONFIG_HOME", QByteArray());
  EXPECT_EQ(PathFor(PK_LOCAL_APP_DATA), Root(".local/share"));
  EXPECT_EQ(PathFor(PK_USER_DATA), Root(".config"));
}

}  // namespace
