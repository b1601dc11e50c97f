// The runtime's path service: where the executable, this library and the user's
// folders are on Linux.
#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <unistd.h>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace {

QString ExecutableFile() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer));
  if (length <= 0 || static_cast<size_t>(length) >= sizeof(buffer)) return {};
  return QFile::decodeName(QByteArray(buffer, static_cast<qsizetype>(length)));
}

// This library's own file, found through one of its functions.
QString ModuleFile() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<const void*>(&cef_get_path), &info) == 0 || info.dli_fname == nullptr) return {};
  return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

// An XDG base folder: the variable when it holds an absolute path, else its
// default under the home folder.
QString XdgFolder(const char* aVariable, const QString& aDefault) {
  const QString value = qEnvironmentVariable(aVariable);
  if (QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
  const QString home = QDir::homePath();
  return home.isEmpty() ? QString() : home + u'/' + aDefault;
}

QString FolderOf(const QString& aFile) { return aFile.isEmpty() ? QString() : QFileInfo(aFile).absolutePath(); }

QString PathOf(cef_path_key_t aKey) {
  switch (aKey) {
    case PK_DIR_CURRENT: return QDir::currentPath();
    case PK_DIR_EXE: return FolderOf(ExecutableFile());
    case PK_DIR_MODULE: return FolderOf(ModuleFile());
    case PK_DIR_TEMP: return QDir::tempPath();
    case PK_FILE_EXE: return ExecutableFile();
    case PK_FILE_MODULE: return ModuleFile();
    case PK_LOCAL_APP_DATA: return XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    case PK_USER_DATA: return XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    case PK_DIR_RESOURCES: return FolderOf(ModuleFile());
  }
  return {};
}

}  // namespace

CEF_EXPORT int cef_get_path(cef_path_key_t key, cef_string_t* path) {
  if (path == nullptr) return 0;
  const QString found = PathOf(key);
  if (found.isEmpty()) return 0;
  cef::AssignString(path, found);
  return 1;
}
