#include "platform/win/Shell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <mutex>
#include <thread>

#include "platform/win/FileStreams.h"
#include "platform/win/LastError.h"
#include "platform/win/Spawn.h"

namespace win {
namespace {

struct TOpenerState {
  std::mutex Lock;
  QStringList Command{QStringLiteral("xdg-open")};
};

TOpenerState& OpenerState() {
  static TOpenerState S;
  return S;
}

bool IsExecutableFile(const QString& aPath) {
  const QByteArray Path = QFile::encodeName(aPath);
  struct stat Info {};
  return stat(Path.constData(), &Info) == 0 && S_ISREG(Info.st_mode) && access(Path.constData(), X_OK) == 0;
}

// "mailto:", "https:" and the like; a Windows drive letter would be one letter,
// which no file name here starts with anyway.
bool HasScheme(const QString& aText) {
  static const QRegularExpression kScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
  return kScheme.match(aText).hasMatch();
}

// Launchers of the desktop run the command written inside them when opened.
bool IsLauncher(const QString& aPath) { return aPath.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive); }

}  // namespace

void SetShellOpener(const QStringList& aCommand) {
  TOpenerState& S = OpenerState();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  S.Command = aCommand.isEmpty() ? QStringList{QStringLiteral("xdg-open")} : aCommand;
}

QStringList ShellOpener() {
  TOpenerState& S = OpenerState();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  return S.Command;
}

bool SpawnDetached(const QString& aProgram, const QStringList& aArguments) {
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // A session of its own, so that the started program outlives us and does not get
  // our terminal's signals.
  const pid_t Pid = SpawnProgram(aProgram, aArguments, &Actions, POSIX_SPAWN_SETSID);
  posix_spawn_file_actions_destroy(&Actions);
  if (Pid < 0) return false;
  // Nobody else waits for it; this keeps it from lingering as a zombie.
  std::thread([Pid] {
    int Status = 0;
    while (waitpid(Pid, &Status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

bool ShellExecuteOpen(const QString& aFile, const QString& aParameters) {
  if (aFile.isEmpty() || aFile.startsWith(QStringLiteral("shell:"), Qt::CaseInsensitive)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  // The local file behind the item, also when it comes as a "file:" address, so
  // that the checks below cannot be gone around that way.
  QString LocalFile;
  if (aFile.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
    LocalFile = QUrl(aFile).toLocalFile();
  } else if (!HasScheme(aFile)) {
    LocalFile = aFile;
  }
  if (!LocalFile.isEmpty()) {
    if (!QFileInfo::exists(LocalFile)) {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return false;
    }
    const bool Runnable = IsExecutableFile(LocalFile) || IsLauncher(LocalFile);
    if (Runnable && IsFromInternet(LocalFile)) {
      SetLastError(ERROR_ACCESS_DENIED);
      return false;
    }
  }
  // Only a path names a program: a bare word could be an address without a scheme
  // that happens to match a command.
  if (LocalFile == aFile && aFile.contains(u'/') && IsExecutableFile(aFile)) {
    return SpawnDetached(aFile, aParameters.isEmpty() ? QStringList() : QStringList{aParameters});
  }
  QStringList Command = ShellOpener();
  const QString Opener = Command.takeFirst();
  return SpawnDetached(Opener, Command << aFile);
}

bool IsFromInternet(const QString& aFileName) {
  QByteArray Mark;
  const DWORD SavedError = GetLastError();
  const bool HasMark = ReadFileStream(aFileName, QStringLiteral("Zone.Identifier"), Mark);
  SetLastError(SavedError);
  if (!HasMark) return false;
  static const QRegularExpression kZone(QStringLiteral("^ZoneId=(\\d+)\\s*$"),
                                        QRegularExpression::MultilineOption);
  const QRegularExpressionMatch Match = kZone.match(QString::fromLatin1(Mark));
  if (!Match.hasMatch()) return false;
  const int Zone = Match.captured(1).toInt();
  return Zone == 3 || Zone == 4;
}

}  // namespace win
