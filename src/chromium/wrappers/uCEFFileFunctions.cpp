/*
 * Converts between QString and std::filesystem paths at the edges and lets the standard library do
 * the work underneath. CheckDLLs and CheckResources resolve their folder, turn a fixed list of
 * names into paths and hand them to CheckFilesExist, which adds the absent ones to a string that
 * the caller owns and can carry through several checks. Deleting and moving look at entries with
 * symlink_status, which describes a link and not its target.
 */
#include "chromium/wrappers/uCEFFileFunctions.h"

#include <climits>
#include <exception>
#include <filesystem>
#include <system_error>

#include <QFile>

#include "chromium/wrappers/uCEFExceptions.h"

namespace fs = std::filesystem;

const char* const CEF_DEFAULT_LOCALES =
    "am,ar,bg,bn,ca,cs,da,de,el,en-GB,en-US,es,es-419,et,fa,fi,fil,fr,gu,he,hi,hr,hu,id,it,ja,kn,ko,lt,lv,ml,mr,"
    "ms,nb,nl,pl,pt-BR,pt-PT,ro,ru,sk,sl,sr,sv,sw,ta,te,th,tr,uk,vi,zh-CN,zh-TW";

namespace {

const char* const CRuntimeFiles[] = {"libcef.dll",         "chrome_elf.dll",      "d3dcompiler_47.dll",
                                     "vk_swiftshader.dll", "vk_swiftshader_icd.json", "vulkan-1.dll",
                                     "libEGL.dll",         "libGLESv2.dll",       "icudtl.dat"};
const char* const CResourceFiles[] = {"snapshot_blob.bin", "v8_context_snapshot.bin", "resources.pak",
                                      "chrome_100_percent.pak", "chrome_200_percent.pak"};

fs::path ToPath(const QString& aPath) { return fs::path(QFile::encodeName(aPath).toStdString()); }

QString FromPath(const fs::path& aPath) { return QFile::decodeName(QByteArray::fromStdString(aPath.native())); }

QString WithDelimiter(const QString& aFolder) {
  return aFolder.endsWith(QLatin1Char('/')) ? aFolder : aFolder + QLatin1Char('/');
}

bool IsFile(const QString& aPath) {
  std::error_code error;
  return fs::is_regular_file(ToPath(aPath), error);
}

bool IsFolder(const fs::path& aPath) {
  std::error_code error;
  return fs::is_directory(aPath, error);
}

// A runtime file check of a fixed list: a missing folder lists every name.
template <size_t N>
bool CheckFolderFiles(const char* aWhere, const QString& aFolder, const char* const (&aNames)[N], QString& aMissing) {
  return CefGuarded(aWhere, false, [&] {
    QString folder;
    QStringList files;
    if (!ResolveDirectory(aFolder, folder)) {
      aMissing = aMissing.trimmed() + QStringLiteral("\r\n");
      for (const char* name : aNames) aMissing += QString::fromLatin1(name) + QStringLiteral("\r\n");
      return false;
    }
    for (const char* name : aNames) files << folder + QString::fromLatin1(name);
    return CheckFilesExist(files, aMissing);
  });
}

bool IsExcluded(const QString& aName, const QStringList& aExclusions) {
  return aExclusions.contains(aName, Qt::CaseInsensitive);
}

// One level of DeleteDirContents; symlink_status, so a link is an entry to remove.
// A subfolder that keeps an excluded file stays: that is what was asked, not a
// failure, and the walk goes on with the rest.
bool DeleteContents(const fs::path& aFolder, const QStringList& aExclusions, bool& aKept) {
  std::error_code error;
  fs::directory_iterator entries(aFolder, error);
  if (error) return false;
  // Stepping this iterator reports trouble by throwing, unlike the calls that take an error
  // argument, so callers need a guard around the walk.
  for (const fs::directory_entry& entry : entries) {
    const fs::file_status status = entry.symlink_status(error);
    if (error) return false;
    if (fs::is_directory(status)) {
      // Only file names are matched against aExclusions, so a folder goes or stays by its
      // contents. With keep.txt excluded, a/b/keep.txt sets keptInside for b and then for a, and
      // both stay, while an empty sibling a/c is removed. The contents go first because fs::remove
      // takes only an empty folder.
      bool keptInside = false;
      if (!DeleteContents(entry.path(), aExclusions, keptInside)) return false;
      if (keptInside) aKept = true;
      else if (!fs::remove(entry.path(), error)) return false;
    } else if (IsExcluded(FromPath(entry.path().filename()), aExclusions)) {
      aKept = true;
    } else if (!fs::remove(entry.path(), error)) {
      return false;
    }
  }
  return true;
}

// Keeps a joined path inside its folder: a name starting with / would replace the folder in the
// join, .. would climb out, an empty name or . would mean the folder itself, and a zero character
// would end the name early in the system call.
bool IsPlainName(const QString& aName) {
  return !aName.isEmpty() && aName != QLatin1String(".") && aName != QLatin1String("..") &&
         !aName.contains(QLatin1Char('/')) && !aName.contains(QChar(0));
}

}  // namespace

bool IsRelativePath(const QString& aPath) { return !aPath.startsWith(QLatin1Char('/')); }

bool IsUNCPath(const QString&) { return false; }

// Works on the text alone: /a/./b/../c becomes /a/c even if b is a link leading elsewhere. The
// length test counts QString's 16-bit units, not encoded bytes, and on failure aCanonical keeps
// its old value.
bool CanonicalizePath(const QString& aPath, QString& aCanonical) {
  if (aPath.isEmpty() || aPath.size() >= PATH_MAX) return false;
  aCanonical = FromPath(ToPath(aPath).lexically_normal());
  return true;
}

QString GetModulePath() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return WithDelimiter(FromPath(executable.parent_path()));
}

// With the executable in /opt/app, ../lib/x becomes /opt/app/../lib/x and then /opt/lib/x. A path
// too long to canonicalise is returned as joined. aMustExist tests the parent, not the last
// component itself.
QString MakeAbsolutePath(const QString& aPath, bool aMustExist) {
  if (aPath.isEmpty()) return {};
  QString result = IsRelativePath(aPath) ? GetModulePath() + aPath : aPath;
  QString canonical;
  if (CanonicalizePath(result, canonical)) result = canonical;
  if (aMustExist && !IsFolder(ToPath(result).parent_path())) return {};
  return result;
}

bool ResolveDirectory(const QString& aFolder, QString& aPath) {
  // Cleared before aFolder is read, so the two arguments must not be the same string. For a folder
  // that is not empty, aPath is filled even when the result is false.
  aPath.clear();
  if (aFolder.isEmpty()) return true;
  aPath = WithDelimiter(MakeAbsolutePath(aFolder));
  return IsFolder(ToPath(aPath));
}

bool CheckFilesExist(const QStringList& aList, QString& aMissing) {
  return CefGuarded("CheckFilesExist", false, [&] {
    bool complete = true;
    for (const QString& name : aList) {
      if (name.isEmpty() || IsFile(name)) continue;
      aMissing += name + QStringLiteral("\r\n");
      complete = false;
    }
    return complete;
  });
}

bool CheckDLLs(const QString& aFolder, QString& aMissing) {
  return CheckFolderFiles("CheckDLLs", aFolder, CRuntimeFiles, aMissing);
}

bool CheckResources(const QString& aFolder, QString& aMissing) {
  return CheckFolderFiles("CheckResources", aFolder, CResourceFiles, aMissing);
}

bool CheckLocales(const QString& aFolder, QString& aMissing, const QString& aRequired) {
  return CefGuarded("CheckLocales", false, [&] {
    const QString folder = aFolder.isEmpty() ? QStringLiteral("locales/") : WithDelimiter(aFolder);
    const QString names = aRequired.isEmpty() ? QString::fromLatin1(CEF_DEFAULT_LOCALES) : aRequired;
    QStringList files;
    // For the folder /x, the list "en-US, de" gives /x/en-US.pak and /x/de.pak.
    for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts))
      files << folder + name.trimmed() + QStringLiteral(".pak");
    return CheckFilesExist(files, aMissing);
  });
}

bool CheckSubprocessPath(const QString& aPath, QString& aMissing) {
  return CefGuarded("CheckSubprocessPath", false, [&] {
    if (aPath.isEmpty() || IsFile(aPath)) return true;
    aMissing = aMissing.trimmed() + QStringLiteral("\r\n") + FromPath(ToPath(aPath).filename());
    return false;
  });
}

bool DeleteDirContents(const QString& aFolder, const QStringList& aExclusions) {
  return CefGuarded("DeleteDirContents", false, [&] {
    const fs::path folder = ToPath(aFolder);
    std::error_code error;
    // The folder itself may be a link: its target is not ours to empty.
    if (!fs::is_directory(fs::symlink_status(folder, error))) return true;
    bool kept = false;
    return DeleteContents(folder, aExclusions, kept);
  });
}

bool DeleteFileList(const QStringList& aFiles) {
  return CefGuarded("DeleteFileList", false, [&] {
    bool complete = true;
    for (const QString& file : aFiles) {
      std::error_code error;
      const fs::path path = ToPath(file);
      const fs::file_status status = fs::symlink_status(path, error);
      // A failure is noted and the loop goes on. A file listed twice makes the result false, since
      // it is gone the second time; a folder is refused and stays.
      if (error || !fs::exists(status) || fs::is_directory(status) || !fs::remove(path, error)) complete = false;
    }
    return complete;
  });
}

bool MoveFileList(const QStringList& aNames, const QString& aFrom, const QString& aTo) {
  return CefGuarded("MoveFileList", false, [&] {
    if (aFrom.isEmpty() || aTo.isEmpty()) return false;
    const fs::path from = ToPath(aFrom);
    const fs::path to = ToPath(aTo);
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(from, error))) return false;
    // IsFolder comes first because create_directories returns false for a folder that exists
    // already. Unlike aFrom, aTo may be a link to a folder.
    if (!IsFolder(to) && !fs::create_directories(to, error)) return false;
    bool complete = true;
    for (const QString& name : aNames) {
      if (!IsPlainName(name)) {
        complete = false;
        continue;
      }
      const fs::path source = from / ToPath(name);
      if (!fs::exists(fs::symlink_status(source, error))) {
        complete = false;
        continue;
      }
      // Renaming replaces an existing file of that name in aTo and fails between different file
      // systems, as nothing is copied.
      fs::rename(source, to / ToPath(name), error);
      if (error) complete = false;
    }
    return complete;
  });
}
