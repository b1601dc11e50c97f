#include "platform/win/SpecialFolders.h"

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace win {
namespace {

QString AbsoluteEnv(const char* aName) {
  const char* Value = std::getenv(aName);
  if (!Value || Value[0] != '/') return {};
  return QFile::decodeName(Value);
}

QString HomeFolder() {
  const QString Home = AbsoluteEnv("HOME");
  if (!Home.isEmpty()) return Home;
  long Size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> Buffer(Size > 0 ? static_cast<size_t>(Size) : 16384);
  passwd Entry{};
  passwd* Found = nullptr;
  if (::getpwuid_r(::getuid(), &Entry, Buffer.data(), Buffer.size(), &Found) != 0 || !Found || !Found->pw_dir ||
      Found->pw_dir[0] != '/')
    return {};
  return QFile::decodeName(Found->pw_dir);
}

// A folder is ours alone when it is a real folder (not a link to one), owned by
// us and closed to group and others.
bool IsPrivateFolder(const QByteArray& aPath) {
  struct stat Info {};
  return ::lstat(aPath.constData(), &Info) == 0 && S_ISDIR(Info.st_mode) && Info.st_uid == ::geteuid() &&
         (Info.st_mode & 077) == 0;
}

QString RuntimeTempPath() {
  const QString Runtime = AbsoluteEnv("XDG_RUNTIME_DIR");
  if (Runtime.isEmpty() || !IsPrivateFolder(QFile::encodeName(Runtime))) return {};
  const QByteArray Folder = QFile::encodeName(Runtime + QStringLiteral("/Quillmere"));
  if (::mkdir(Folder.constData(), 0700) != 0 && errno != EEXIST) return {};
  if (!IsPrivateFolder(Folder)) return {};
  return QFile::decodeName(Folder) + QLatin1Char('/');
}

// Without a runtime folder, a fresh folder per process: a fixed name in a shared
// temporary folder could be taken over by another user first. It goes, with all
// in it, when the process ends normally, so runs leave no folders behind.
class TMadeTempFolder {
 public:
  TMadeTempFolder() {
    QString Base = AbsoluteEnv("TMPDIR");
    if (Base.isEmpty()) Base = QStringLiteral("/tmp");
    QByteArray Template = QFile::encodeName(Base + QStringLiteral("/quillmere-XXXXXX"));
    if (::mkdtemp(Template.data())) {
      FNative = Template;
      FPath = QFile::decodeName(Template) + QLatin1Char('/');
    }
  }
  TMadeTempFolder(const TMadeTempFolder&) = delete;
  TMadeTempFolder& operator=(const TMadeTempFolder&) = delete;
  ~TMadeTempFolder() {
    if (FNative.isEmpty()) return;
    // Links inside are removed, never followed; nothing here may throw.
    std::error_code Ignored;
    std::filesystem::remove_all(std::filesystem::path(FNative.toStdString()), Ignored);
  }
  const QString& Path() const { return FPath; }

 private:
  QByteArray FNative;
  QString FPath;
};

QString MadeTempPath() {
  static const TMadeTempFolder Made;
  return Made.Path();
}

// Qt reads the user's XDG folder names relative to HOME and takes the root for a
// missing HOME; without one, the usual name in the account's home folder serves.
QString StandardLocation(QStandardPaths::StandardLocation aLocation, const QString& aUsualName) {
  if (!AbsoluteEnv("HOME").isEmpty()) return QStandardPaths::writableLocation(aLocation);
  const QString Home = HomeFolder();
  return Home.isEmpty() ? QString() : Home + u'/' + aUsualName;
}

std::mutex& ProviderLock() {
  static std::mutex M;
  return M;
}

std::shared_ptr<const ISystemFolders>& InstalledProvider() {
  static std::shared_ptr<const ISystemFolders> Provider;
  return Provider;
}

}  // namespace

QString XdgDataHome() {
  const QString Data = AbsoluteEnv("XDG_DATA_HOME");
  if (!Data.isEmpty()) return Data;
  const QString Home = HomeFolder();
  return Home.isEmpty() ? QString() : Home + QStringLiteral("/.local/share");
}

QString XdgConfigHome() {
  const QString Config = AbsoluteEnv("XDG_CONFIG_HOME");
  if (!Config.isEmpty()) return Config;
  const QString Home = HomeFolder();
  return Home.isEmpty() ? QString() : Home + QStringLiteral("/.config");
}

QString TXdgSystemFolders::ModuleFileName() const {
  char Buffer[PATH_MAX];
  const ssize_t Length = ::readlink("/proc/self/exe", Buffer, sizeof(Buffer));
  if (Length <= 0 || static_cast<size_t>(Length) >= sizeof(Buffer)) return {};
  return QFile::decodeName(QByteArray(Buffer, Length));
}

QString TXdgSystemFolders::SpecialFolderPath(int aCsidl) const {
  switch (aCsidl) {
    case CSIDL_LOCAL_APPDATA: return XdgDataHome();
    case CSIDL_APPDATA: return XdgConfigHome();
    case CSIDL_PERSONAL: return StandardLocation(QStandardPaths::DocumentsLocation, QStringLiteral("Documents"));
    case CSIDL_MYPICTURES: return StandardLocation(QStandardPaths::PicturesLocation, QStringLiteral("Pictures"));
    case CSIDL_PROGRAM_FILES: return QStringLiteral("/usr/bin");
    default: return {};
  }
}

QString TXdgSystemFolders::DownloadsFolder() const { return StandardLocation(QStandardPaths::DownloadLocation, QStringLiteral("Downloads")); }

QString TXdgSystemFolders::TempPath() const {
  const QString Runtime = RuntimeTempPath();
  return Runtime.isEmpty() ? MadeTempPath() : Runtime;
}

std::shared_ptr<const ISystemFolders> SystemFolders() {
  const std::lock_guard<std::mutex> Guard(ProviderLock());
  if (!InstalledProvider()) InstalledProvider() = std::make_shared<TXdgSystemFolders>();
  return InstalledProvider();
}

void SetSystemFolders(std::shared_ptr<const ISystemFolders> aProvider) {
  const std::lock_guard<std::mutex> Guard(ProviderLock());
  InstalledProvider() = std::move(aProvider);
}

}  // namespace win
