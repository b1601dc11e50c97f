// The runtime's file utilities over the Linux file system. Every path must be
// absolute; a prefix for a new temporary folder is a plain name, so that it cannot
// place the folder anywhere but where it was asked for.
#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace {

namespace fs = std::filesystem;

// The path of a record when it is absolute and free of NUL characters.
std::optional<fs::path> AbsolutePath(const cef_string_t* aPath) {
  const QString text = cef::ToQString(aPath);
  if (text.isEmpty() || text.contains(QChar(u'\0')) || !QDir::isAbsolutePath(text)) return std::nullopt;
  return fs::path(QFile::encodeName(QDir::cleanPath(text)).toStdString());
}

QString ToText(const fs::path& aPath) { return QFile::decodeName(QByteArray::fromStdString(aPath.native())); }

// A new folder "<prefix>XXXXXX" inside aBase, only for this user (mode 0700).
int MakeTempFolderIn(const fs::path& aBase, const cef_string_t* aPrefix, cef_string_t* aResult) {
  const QString prefix = cef::ToQString(aPrefix);
  if (aResult == nullptr || prefix.contains(u'/') || prefix.contains(QChar(u'\0')) || prefix == u"." ||
      prefix == u"..") {
    return 0;
  }
  std::string pattern = (aBase / (QFile::encodeName(prefix).toStdString() + "XXXXXX")).native();
  if (::mkdtemp(pattern.data()) == nullptr) {
    qCDebug(lcRuntimeChromium) << "no temporary folder in" << ToText(aBase) << ":" << std::strerror(errno);
    return 0;
  }
  cef::AssignString(aResult, ToText(fs::path(pattern)));
  return 1;
}

// Whether a name below the zipped folder is hidden (it or a folder on its way
// starts with a dot).
bool IsHidden(const QString& aRelative) {
  const auto parts = QStringView(aRelative).split(u'/');
  return std::any_of(parts.begin(), parts.end(), [](QStringView part) { return part.startsWith(u'.'); });
}

struct TZipDiscard {
  void operator()(zip_t* aArchive) const { zip_discard(aArchive); }
};

bool AddToZip(zip_t* aArchive, const QString& aFolder, bool aIncludeHidden, const QString& aExcluded) {
  // Links are neither followed nor stored: the archive holds what lies inside the folder.
  QDirIterator it(aFolder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  QStringList files;
  QStringList folders;
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    const QString relative = QDir(aFolder).relativeFilePath(path);
    if (info.isSymLink() || (!aIncludeHidden && IsHidden(relative)) || path == aExcluded) continue;
    if (info.isDir()) {
      folders << relative;
    } else if (info.isFile()) {
      files << relative;
    }
  }
  // A stable order, folders before what they hold.
  folders.sort();
  files.sort();
  for (const QString& folder : folders) {
    if (zip_dir_add(aArchive, QFile::encodeName(folder).constData(), ZIP_FL_ENC_UTF_8) < 0) return false;
  }
  for (const QString& file : files) {
    const QByteArray source = QFile::encodeName(aFolder + u'/' + file);
    zip_source_t* data = zip_source_file(aArchive, source.constData(), 0, -1);  // -1: to its end
    if (data == nullptr) return false;
    if (zip_file_add(aArchive, file.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(data);
      return false;
    }
  }
  return true;
}

}  // namespace

CEF_EXPORT int cef_create_directory(const cef_string_t* full_path) {
  const auto path = AbsolutePath(full_path);
  if (!path) return 0;
  std::error_code error;
  fs::create_directories(*path, error);
  return fs::is_directory(*path, error) ? 1 : 0;
}

CEF_EXPORT int cef_get_temp_directory(cef_string_t* temp_dir) {
  if (temp_dir == nullptr) return 0;
  cef::AssignString(temp_dir, QDir::tempPath());
  return 1;
}

CEF_EXPORT int cef_create_new_temp_directory(const cef_string_t* prefix, cef_string_t* new_temp_path) {
  return MakeTempFolderIn(fs::path(QFile::encodeName(QDir::tempPath()).toStdString()), prefix, new_temp_path);
}

CEF_EXPORT int cef_create_temp_directory_in_directory(const cef_string_t* base_dir, const cef_string_t* prefix,
                                                      cef_string_t* new_dir) {
  const auto base = AbsolutePath(base_dir);
  std::error_code error;
  if (!base || !fs::is_directory(*base, error)) return 0;
  return MakeTempFolderIn(*base, prefix, new_dir);
}

CEF_EXPORT int cef_directory_exists(const cef_string_t* path) {
  const auto folder = AbsolutePath(path);
  std::error_code error;
  return folder && fs::is_directory(*folder, error) ? 1 : 0;
}

CEF_EXPORT int cef_delete_file(const cef_string_t* path, int recursive) {
  const auto target = AbsolutePath(path);
  if (!target || *target == target->root_path()) return 0;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(*target, error);
  if (status.type() == fs::file_type::not_found) return 1;  // nothing is left there
  if (error) return 0;
  if (status.type() == fs::file_type::directory && recursive != 0) {
    // remove_all removes links themselves, never what they point to.
    fs::remove_all(*target, error);
  } else {
    fs::remove(*target, error);  // refuses a folder that is not empty
  }
  if (error) qCDebug(lcRuntimeChromium) << "cannot delete" << ToText(*target) << ":" << error.message().c_str();
  return error ? 0 : 1;
}

CEF_EXPORT int cef_zip_directory(const cef_string_t* src_dir, const cef_string_t* dest_file,
                                 int include_hidden_files) {
  const auto source = AbsolutePath(src_dir);
  const auto destination = AbsolutePath(dest_file);
  std::error_code error;
  if (!source || !destination || !fs::is_directory(*source, error)) return 0;
  int zipError = 0;
  std::unique_ptr<zip_t, TZipDiscard> archive(
      zip_open(destination->c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError));
  if (!archive) {
    qCDebug(lcRuntimeChromium) << "cannot write" << ToText(*destination) << ": zip error" << zipError;
    return 0;
  }
  if (!AddToZip(archive.get(), ToText(*source), include_hidden_files != 0, ToText(*destination))) {
    qCDebug(lcRuntimeChromium) << "cannot zip" << ToText(*source) << ":" << zip_strerror(archive.get());
    return 0;
  }
  // zip_close writes the archive beside its place and renames it there; on failure
  // the archive is left to the deleter, which leaves no file behind.
  if (zip_close(archive.get()) != 0) {
    qCDebug(lcRuntimeChromium) << "cannot write" << ToText(*destination) << ":" << zip_strerror(archive.get());
    return 0;
  }
  archive.release();
  return 1;
}

// This runtime checks certificates without revocation sets: the file is not read.
CEF_EXPORT void cef_load_crlsets_file(const cef_string_t* path) {
  qCDebug(lcRuntimeChromium) << "revocation sets are not used; ignoring" << cef::ToQString(path);
}
