/*
 * Checks where the program looks for its own path, its data and settings folders and its temporary
 * folder. TEnvironment changes the variables these answers depend on and restores them at the end
 * of each test. The temporary folder has rules of its own: it must be private to the user, and a
 * fallback folder lasts as long as the process, so one test starts this program again as a child
 * and looks after it has ended. The provider behind SystemFolders is shared by the process, so a
 * test that replaces it has to put the default back.
 */
#include "platform/win/SpecialFolders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "support/TestChild.h"

namespace {

using namespace win;

// Sets environment variables for one test and puts the old values back.
class TEnvironment {
 public:
  ~TEnvironment() {
    for (const auto& [Name, Value] : FSaved) {
      // A null array means that the variable wasn't set before, which is not the same as being set
      // to nothing.
      if (Value.isNull()) qunsetenv(Name.constData());
      else qputenv(Name.constData(), Value);
    }
  }
  void Set(const char* aName, const QString& aValue) {
    Save(aName);
    qputenv(aName, QFile::encodeName(aValue));
  }
  void Unset(const char* aName) {
    Save(aName);
    qunsetenv(aName);
  }

 private:
  void Save(const char* aName) {
    // Only the first value met is kept. A test that unsets a variable and later sets it would
    // otherwise save its own change as the old value.
    if (!FSaved.contains(aName)) FSaved[aName] = qgetenv(aName);
  }
  std::map<QByteArray, QByteArray> FSaved;
};

// Gives 0 when there is nothing at the path. lstat describes a link itself and not its target, so
// a link can't pass for a private folder.
mode_t ModeOf(const QString& aPath) {
  struct stat Info {};
  return ::lstat(QFile::encodeName(aPath).constData(), &Info) == 0 ? (Info.st_mode & 07777) : 0;
}

TEST(SpecialFoldersTest, FoldersComeFromTheXdgVariablesAndProcSelf) {
  QTemporaryDir Dir;
  TEnvironment Env;
  Env.Set("XDG_DATA_HOME", Dir.filePath(QStringLiteral("data")));
  Env.Set("XDG_CONFIG_HOME", Dir.filePath(QStringLiteral("config")));
  const TXdgSystemFolders Host;
  // Both paths are resolved first, so that links on the way to the program make no difference.
  EXPECT_EQ(QFileInfo(Host.ModuleFileName()).canonicalFilePath(), QFileInfo(TestProgramPath()).canonicalFilePath());
  EXPECT_EQ(Host.SpecialFolderPath(CSIDL_LOCAL_APPDATA), Dir.filePath(QStringLiteral("data")));
  EXPECT_EQ(Host.SpecialFolderPath(CSIDL_APPDATA), Dir.filePath(QStringLiteral("config")));
  EXPECT_EQ(Host.SpecialFolderPath(CSIDL_PROGRAM_FILES), QStringLiteral("/usr/bin"));
  EXPECT_TRUE(Host.SpecialFolderPath(CSIDL_FAVORITES).isEmpty());
  EXPECT_TRUE(Host.SpecialFolderPath(0x7777).isEmpty());
  EXPECT_FALSE(Host.SpecialFolderPath(CSIDL_PERSONAL).endsWith(u'/'));
  EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("data"))));  // named, not created
}

TEST(SpecialFoldersTest, TheDataHomeDoesNotNeedTheHomeVariable) {
  TEnvironment Env;
  Env.Unset("XDG_DATA_HOME");
  Env.Unset("HOME");
  // With HOME unset, the home folder has to come from the user database, and the test asks the
  // same source.
  const passwd* Entry = ::getpwuid(::getuid());
  ASSERT_NE(Entry, nullptr);
  EXPECT_EQ(XdgDataHome(), QFile::decodeName(Entry->pw_dir) + QStringLiteral("/.local/share"));
  // A relative XDG variable is to be ignored.
  Env.Set("XDG_DATA_HOME", QStringLiteral("relative/data"));
  EXPECT_EQ(XdgDataHome(), QFile::decodeName(Entry->pw_dir) + QStringLiteral("/.local/share"));
}

TEST(SpecialFoldersTest, TheTemporaryFolderIsPrivateAndNeverATakenName) {
  QTemporaryDir Dir;
  TEnvironment Env;
  const QString Runtime = Dir.filePath(QStringLiteral("runtime"));
  ASSERT_TRUE(QDir().mkdir(Runtime));
  // The mode that mkdir gives depends on the process's umask, so the folder is made private
  // explicitly. TempPath uses it only in that state.
  ASSERT_TRUE(QFile::setPermissions(Runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  Env.Set("XDG_RUNTIME_DIR", Runtime);
  Env.Set("TMPDIR", Dir.path());
  const TXdgSystemFolders Host;
  EXPECT_EQ(Host.TempPath(), Runtime + QStringLiteral("/Quillmere/"));
  EXPECT_EQ(ModeOf(Runtime + QStringLiteral("/Quillmere")), 0700u);

  // A runtime folder others may enter, or a link planted in our folder's place,
  // is not used: a fresh folder of our own is made instead.
  const QString Elsewhere = Dir.filePath(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkdir(Elsewhere));
  // The first call left its own "Quillmere" folder here, which must go before a link can take that
  // name.
  ASSERT_TRUE(QDir(Runtime).removeRecursively());
  ASSERT_TRUE(QDir().mkdir(Runtime));
  ASSERT_TRUE(QFile::setPermissions(Runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  ASSERT_TRUE(QFile::link(Elsewhere, Runtime + QStringLiteral("/Quillmere")));
  const QString Made = Host.TempPath();
  EXPECT_TRUE(Made.startsWith(Dir.path() + QStringLiteral("/quillmere-"))) << Made.toStdString();
  EXPECT_TRUE(Made.endsWith(u'/'));
  // The final slash is cut off because lstat would follow a link if the path ended in one.
  EXPECT_EQ(ModeOf(Made.chopped(1)), 0700u);
  ASSERT_TRUE(QFile::setPermissions(Runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther));
  // The fallback folder is made once and returned again, so callers in one process share it.
  EXPECT_EQ(Host.TempPath(), Made);
}

// Prints the temporary folder the host gives this process, and ends.
const TRegisterTestChild kTempPathChild("temp-path", [](const QStringList&) {
  const QString Path = TXdgSystemFolders().TempPath();
  // The file makes sure that the folder isn't empty at the end, when a plain rmdir would fail.
  QFile Marker(Path + QStringLiteral("left-behind"));
  if (!Marker.open(QIODevice::WriteOnly)) return 2;
  std::printf("%s\n", QFile::encodeName(Path).constData());
  return 0;
});

TEST(SpecialFoldersTest, AFolderMadeForTheProcessGoesWithIt) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  TChildProcess Child;
  // The child is this same test program, told by its arguments to run the code registered as
  // "temp-path". The empty XDG_RUNTIME_DIR makes it fall back to a folder under TMPDIR.
  ASSERT_TRUE(Child.Start(TestProgramPath(), {QStringLiteral("--quill-child"), QStringLiteral("temp-path")},
                          TChildOptions{std::nullopt, false,
                                        {QStringLiteral("XDG_RUNTIME_DIR="), QStringLiteral("TMPDIR=") + Dir.path()}}));
  const QString Made = QFile::decodeName(Child.ReadLine(30000));
  // The child must have ended before the check, as the folder is removed only then.
  ASSERT_EQ(Child.Wait(30000), 0);
  EXPECT_TRUE(Made.startsWith(Dir.path() + QStringLiteral("/quillmere-"))) << Made.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Made)) << "removed, with what was in it, when the process ended";
}

class TFixedFolders : public TXdgSystemFolders {
 public:
  QString ModuleFileName() const override { return QStringLiteral("/opt/quillmere/quillmere"); }
};

TEST(SpecialFoldersTest, AnInstalledProviderAnswersUntilRemoved) {
  SetSystemFolders(std::make_shared<TFixedFolders>());
  EXPECT_EQ(SystemFolders()->ModuleFileName(), QStringLiteral("/opt/quillmere/quillmere"));
  // A null provider restores the default, which also keeps the fixed path out of the tests that
  // follow.
  SetSystemFolders(nullptr);
  EXPECT_NE(SystemFolders()->ModuleFileName(), QStringLiteral("/opt/quillmere/quillmere"));
}

}  // namespace
