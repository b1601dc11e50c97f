#pragma once
// Where the program keeps its data and how it names the files it saves: the
// program and data folders, the shell's special folders, the writability probe,
// and file names cleaned and numbered so that a save never overwrites another
// file. Folders that end in "/" say so; nothing here throws.
#include <QString>

// The folder of the running executable, ending in "/"; empty when unknown.
QString GetExeFolder();
// A special folder (win::CSIDL_*) without a trailing "/", not created; empty when
// the host has none.
QString GetSpecialFolder(int aCsidl);
QString GetLocalAppDataFolder();
QString GetRoamingAppDataFolder();
QString GetProgramFilesFolder();
QString GetMyPicturesFolder();
QString GetFavoritesFolder();
QString GetMyDocumentsFolder();
// The data folder, ending in "/": the program folder in portable mode, else
// "Quillmere" in the local application-data folder (the XDG data home). Not
// created here. Empty when no such folder can be named at all, never a folder at
// the root of the file system.
QString GetAppDataFolder();
// The data folder's "CustomStyles" (no trailing "/"); empty without a data folder.
QString GetCustomStylesFolder();

// True when a new file can be created in the folder; the probe file is removed
// at once. False for an empty or missing folder and on any error.
bool IsFolderWritable(const QString& aFolder);

// The text before its last "."; the whole text without one.
QString RemoveFileExtension(const QString& aFileName);
// The name without the characters no file name may hold (\ / : * ? " < > | and
// codes below 32); empty when what is left is a reserved device name (CON, PRN,
// AUX, NUL, COM1-9, LPT1-9, in any case, with at most one extension).
QString SanitizeFileName(const QString& aFileName);
// The path when no file is there (a folder of that name does not count);
// otherwise the first free "name (n).ext".
QString GetUniqueFileName(const QString& aPath);
