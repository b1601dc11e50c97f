#pragma once
// The shell's "open" verb and the start of other programs. Programs always get
// their arguments as an argument vector, never through a command interpreter, so
// no address or file name can add arguments or commands of its own.
#include <QString>
#include <QStringList>

namespace win {

// The command that opens a document or an address with the user's chosen
// application: "xdg-open" unless set otherwise (tests record what it is given).
// The item to open follows as the last argument.
void SetShellOpener(const QStringList& aCommand);
QStringList ShellOpener();

// Starts the program (looked up on PATH when the name has no "/") in a session of
// its own, without waiting for it. False, with the last error set, when it could
// not be started.
[[nodiscard]] bool SpawnDetached(const QString& aProgram, const QStringList& aArguments);

// The shell's "open":
// - a name beginning with "shell:" names a folder of the Windows shell, which does
//   not exist here: ERROR_FILE_NOT_FOUND;
// - an executable file, named by a path, is started with aParameters as its one
//   argument (none when empty);
// - any other file that exists, and an address with a scheme, goes to the opener;
//   a file that does not exist gives ERROR_FILE_NOT_FOUND.
// Files (also as "file:" addresses) that carry the mark of a download from the
// Internet (see IsFromInternet) are not started when the desktop would run them
// (executables and launchers): ERROR_ACCESS_DENIED. True once the program or the
// opener has been started.
bool ShellExecuteOpen(const QString& aFile, const QString& aParameters);

// True when the file's "Zone.Identifier" stream names the Internet or the
// restricted zone (ZoneId 3 or 4).
bool IsFromInternet(const QString& aFileName);

}  // namespace win
