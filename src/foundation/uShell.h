#pragma once
// Opening files, folders and addresses with the user's chosen application, the
// download mark on saved files, moving to the trash, renaming, and the names of
// the computer and the user. Nothing here fails towards its caller: false or an
// empty text (the user name: "Unknown") tell of a failure.
#include <QChar>
#include <QString>

#include "platform/win/WinTypes.h"

// Entries 0 to 106 of the shell folders: "Shell:::" and a class identifier.
constexpr int kShellFolderCount = 107;
QString ShellFolderName(int aIndex);

// The shell's "open" of the file with the parameters; of the file alone when the
// parameters are empty; of the parameters text when only it is given. False when
// both are empty or the shell refused.
bool ShellOpen(win::HWND aOwner, const QString& aFile, const QString& aParameters);
// The same with the parameters passed only when given; false for an empty file.
// Files marked as downloaded from the Internet are still checked before they run.
bool ShellOpenEx(win::HWND aOwner, const QString& aFile, const QString& aParameters);
// ShellOpen of a shell folder entry; false for an index outside 0 to 106.
bool OpenShellFolder(win::HWND aOwner, int aIndex);

// The stream holds the text up to its first zero character, line by line, each
// line ended by CR LF, in the system's ANSI code page. False on any error, e.g. on
// a file system that keeps no streams.
[[nodiscard]] bool WriteAlternateStream(const QString& aFileName, const QString& aStreamName, const QString& aText);
// The download mark that savers put on files that came from the network: the
// stream "Zone.Identifier" with "[ZoneTransfer]" and "ZoneId=3" (the Internet).
extern const QString kZoneIdentifierStream;
extern const QString kInternetZoneMark;

// Moves a file or folder to the user's trash, silently; false when it is missing
// or cannot be moved.
[[nodiscard]] bool SendToRecycleBin(const QString& aPath);
// Renames without asking and never over an existing file or folder.
[[nodiscard]] bool RenameFileSilently(const QString& aOldPath, const QString& aNewPath);
// Empty: this system has no drive letters.
QString GetVolumeLabel(QChar aDrive);
// The computer's short name: its host name up to the first dot, at most 15
// characters, in upper case, as network neighbourhoods show it; empty on failure.
QString GetComputerNameText();
// The name of the user the process runs as (at most 254 characters); "Unknown"
// on failure.
QString GetWindowsUserName();
