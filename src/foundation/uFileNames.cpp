/*
 * Names the folders the program works with, and cleans and numbers the names it saves under. The
 * folder getters pass on what win::SystemFolders() reports; GetAppDataFolder builds on them and
 * GetCustomStylesFolder on it, and an empty result is carried on instead of being joined into a
 * path at the root. The file-name helpers work on text, apart from the checks for what already
 * exists.
 */
#include "foundation/uFileNames.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/uStartUpFlags.h"
#include "platform/win/SpecialFolders.h"

namespace {

const QString kProductFolder = QStringLiteral("Quillmere");
// A folder full of earlier probes is not worth searching for ever; beyond this
// many taken names the folder counts as not writable.
constexpr int kMaxProbeAttempts = 10'000;

bool IsNeverAllowed(QChar C) {
  return C.unicode() < 32 || C == u'\\' || C == u'/' || C == u':' || C == u'*' || C == u'?' || C == u'"' ||
         C == u'<' || C == u'>' || C == u'|';
}

bool IsReservedDeviceName(const QString& aName) {
  // Only ASCII letters are raised, so the result does not depend on the locale.
  QString Upper = aName;
  for (QChar& C : Upper)
    if (C >= u'a' && C <= u'z') C = QChar(C.unicode() - (u'a' - u'A'));
  if (Upper == u"CON" || Upper == u"PRN" || Upper == u"AUX" || Upper == u"NUL") return true;
  return Upper.size() == 4 && (Upper.startsWith(u"COM") || Upper.startsWith(u"LPT")) && Upper.at(3) >= u'1' &&
         Upper.at(3) <= u'9';
}

// Any directory entry counts, a dangling link included: the probe is created
// exclusively and would fail on it.
bool EntryExists(const QString& aPath) {
  struct stat Info {};
  return ::lstat(QFile::encodeName(aPath).constData(), &Info) == 0;
}

bool FileExists(const QString& aPath) {
  const QFileInfo Info(aPath);
  return Info.exists() && !Info.isDir();
}

}  // namespace

QString GetExeFolder() {
  const QString Path = win::SystemFolders()->ModuleFileName();
  const qsizetype Slash = Path.lastIndexOf(u'/');
  // Cutting one past the slash keeps it, so that a name can be appended directly.
  return Slash < 0 ? QString() : Path.left(Slash + 1);
}

QString GetSpecialFolder(int aCsidl) { return win::SystemFolders()->SpecialFolderPath(aCsidl); }

QString GetLocalAppDataFolder() { return GetSpecialFolder(win::CSIDL_LOCAL_APPDATA); }
QString GetRoamingAppDataFolder() { return GetSpecialFolder(win::CSIDL_APPDATA); }
QString GetProgramFilesFolder() { return GetSpecialFolder(win::CSIDL_PROGRAM_FILES); }
QString GetMyPicturesFolder() { return GetSpecialFolder(win::CSIDL_MYPICTURES); }
QString GetFavoritesFolder() { return GetSpecialFolder(win::CSIDL_FAVORITES); }
QString GetMyDocumentsFolder() { return GetSpecialFolder(win::CSIDL_PERSONAL); }

QString GetAppDataFolder() {
  if (PortableMode()) return GetExeFolder();
  QString Base = GetLocalAppDataFolder();
  // Databases must not end up in a folder at the root when the host names no
  // application-data folder: the XDG data home is where they belong then.
  if (Base.isEmpty()) Base = win::XdgDataHome();
  if (Base.isEmpty()) return {};
  return Base + u'/' + kProductFolder + u'/';
}

QString GetCustomStylesFolder() {
  const QString Folder = GetAppDataFolder();
  return Folder.isEmpty() ? QString() : Folder + QStringLiteral("CustomStyles");
}

bool IsFolderWritable(const QString& aFolder) {
  if (aFolder.isEmpty()) return false;
  const QString Folder = aFolder.endsWith(u'/') ? aFolder : aFolder + u'/';
  QString Probe = Folder + QStringLiteral("chk.tmp");
  quint64 Counter = 0;
  for (int Attempt = 0; EntryExists(Probe); ++Attempt) {
    if (Attempt >= kMaxProbeAttempts) return false;
    // The step is 0 to 19; a step of 0 tries the same name again, which still uses up an attempt,
    // so the loop ends.
    Counter += QRandomGenerator::global()->bounded(20u);
    Probe = Folder + QStringLiteral("chk") + QString::number(Counter) + QStringLiteral(".tmp");
  }
  const QByteArray Name = QFile::encodeName(Probe);
  // O_EXCL makes the create fail if the name was taken since the check, so an existing file is not
  // opened here or removed below.
  const int Fd = ::open(Name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (Fd < 0) return false;
  ::unlink(Name.constData());
  ::close(Fd);
  return true;
}

QString RemoveFileExtension(const QString& aFileName) {
  // The dot is sought in the whole text, so a path such as "a.b/c" would be cut to "a".
  const qsizetype Dot = aFileName.lastIndexOf(u'.');
  return Dot < 0 ? aFileName : aFileName.left(Dot);
}

QString SanitizeFileName(const QString& aFileName) {
  QString Clean;
  Clean.reserve(aFileName.size());
  for (const QChar C : aFileName)
    if (!IsNeverAllowed(C)) Clean.append(C);
  // The test runs on the cleaned text: "c?on.txt" becomes "con.txt", its base "con" is reserved,
  // and the result is empty.
  return IsReservedDeviceName(RemoveFileExtension(Clean)) ? QString() : Clean;
}

QString GetUniqueFileName(const QString& aPath) {
  if (!FileExists(aPath)) return aPath;
  const qsizetype Slash = aPath.lastIndexOf(u'/');
  const QString Folder = aPath.left(Slash + 1);
  const QString Name = aPath.mid(Slash + 1);
  // Sought after the last slash, so a dot in a folder name is not taken for an extension;
  // "a.tar.gz" becomes "a.tar (1).gz".
  const qsizetype Dot = Name.lastIndexOf(u'.');
  const QString Extension = Dot < 0 ? QString() : Name.mid(Dot);
  const QString Base = Dot < 0 ? Name : Name.left(Dot);
  QString Candidate;
  // The 64-bit counter can step past the 32-bit limit and end the loop; a 32-bit one would
  // overflow.
  for (qint64 Number = 1; Number <= std::numeric_limits<qint32>::max(); ++Number) {
    Candidate = Folder + Base + QStringLiteral(" (") + QString::number(Number) + u')' + Extension;
    if (!FileExists(Candidate)) break;
  }
  return Candidate;
}
