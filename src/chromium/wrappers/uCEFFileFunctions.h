#pragma once
// Paths, the runtime file checks and the deletion and moving of folders and file
// lists. The deleting and moving routines never follow a symbolic link: a link is
// removed or moved as the link itself and its target is left alone, so a planted
// link cannot make them reach outside the tree they were given.
#include <QString>
#include <QStringList>

[[nodiscard]] bool IsRelativePath(const QString& aPath);
// This platform has no UNC paths.
[[nodiscard]] bool IsUNCPath(const QString& aPath);
// "." and ".." folded away, without asking the file system; false for an empty path
// or one longer than the platform's path limit.
[[nodiscard]] bool CanonicalizePath(const QString& aPath, QString& aCanonical);
// The running executable's folder, with a trailing "/".
[[nodiscard]] QString GetModulePath();
// aPath against the executable's folder when relative, canonicalised; with
// aMustExist, empty when the path's folder does not exist.
[[nodiscard]] QString MakeAbsolutePath(const QString& aPath, bool aMustExist = false);

// An empty folder gives an empty path and true; else the absolute folder with a
// trailing "/" and whether it exists.
[[nodiscard]] bool ResolveDirectory(const QString& aFolder, QString& aPath);
// Appends each non-empty name of aList that names no file, with CR LF; true when
// none was missing.
[[nodiscard]] bool CheckFilesExist(const QStringList& aList, QString& aMissing);
[[nodiscard]] bool CheckDLLs(const QString& aFolder, QString& aMissing);
[[nodiscard]] bool CheckResources(const QString& aFolder, QString& aMissing);
// aRequired: comma-separated locale names; empty means the 53 default ones.
[[nodiscard]] bool CheckLocales(const QString& aFolder, QString& aMissing, const QString& aRequired = {});
[[nodiscard]] bool CheckSubprocessPath(const QString& aPath, QString& aMissing);

// The 53 locales the runtime ships, comma-separated.
extern const char* const CEF_DEFAULT_LOCALES;

// Deletes the folder's files and subfolders (the folder stays), keeping files whose
// name is in aExclusions (without regard to case, at every depth) and the folders
// that hold them; stops at the first failure. A symbolic link is removed, never
// entered.
[[nodiscard]] bool DeleteDirContents(const QString& aFolder, const QStringList& aExclusions = {});
// Deletes each file of aFiles (full paths); true only when every one existed and
// went. A link goes as a link.
[[nodiscard]] bool DeleteFileList(const QStringList& aFiles);
// Moves each of aNames (plain names) that exists in aFrom into aTo, which is made
// when missing; true only when every name was moved. A link moves as a link.
[[nodiscard]] bool MoveFileList(const QStringList& aNames, const QString& aFrom, const QString& aTo);
