/*
 * Decides whether a downloaded file would run code, in two steps. The media type that the name
 * suggests is tried first; if that is not in the list, up to 512 bytes from the start of the file
 * are tested for program signatures and then for a listed media type. One hit is enough.
 */
#include "resources/downloads/uExecutableDownloads.h"

#include <QFile>
#include <QMimeDatabase>
#include <QMimeType>
#include <array>

namespace {

// Media types whose files run code or install programs when the desktop opens them;
// their descendants (application/x-pie-executable below x-executable ...) count too.
constexpr std::array kRunnableTypes = {
    "application/x-executable",       "application/x-sharedlib",
    "application/x-pie-executable",   "application/x-shellscript",
    "application/x-msdownload",       "application/x-ms-dos-executable",
    "application/vnd.microsoft.portable-executable",
    "application/x-msi",              "application/x-ms-shortcut",
    "application/x-desktop",          "application/x-java-archive",
    "application/java-archive",       "application/x-perl",
    "text/x-python",                  "text/x-python3",
    "application/x-csh",              "application/vnd.debian.binary-package",
    "application/x-rpm",              "application/vnd.appimage",
    "application/x-iso9660-appimage", "application/x-bat",
    "application/x-ms-wim",           "application/x-executable-script",
};

// What programs and scripts begin with, whatever their name says.
bool StartsLikeProgram(const QByteArray& aHead) {
  // The literal is split because the compiler would otherwise read the E of ELF as a further
  // hexadecimal digit of \x7f.
  return aHead.startsWith("#!") || aHead.startsWith("\x7f" "ELF") || aHead.startsWith("MZ");
}

bool IsRunnableType(const QMimeType& aType) {
  for (const char* Name : kRunnableTypes) {
    if (aType.inherits(QLatin1String(Name))) return true;
  }
  return false;
}

}  // namespace

bool IsExecutableDownload(const QString& aPath) {
  static const QMimeDatabase Database;
  // MatchExtension goes by the name alone, so this verdict needs no readable file.
  if (IsRunnableType(Database.mimeTypeForFile(aPath, QMimeDatabase::MatchExtension))) return true;
  QFile File(aPath);
  if (!File.open(QIODevice::ReadOnly)) return false;
  const QByteArray Head = File.peek(512);
  return StartsLikeProgram(Head) || IsRunnableType(Database.mimeTypeForData(Head));
}
