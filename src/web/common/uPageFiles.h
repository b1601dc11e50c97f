#pragma once
// The names the web tabs and popups give the files they save a page to, and the
// question of where the page's picture goes, shared by every engine's window.
#include <QString>
#include <functional>

#include "platform/win/WinTypes.h"

// The name a page saved with the web-page filter gets: ".htm" added unless it
// already ends in ".htm" or ".html" (in any case).
QString WebPageFileName(const QString& aFileName);
// The same for the shortcut filter and ".url".
QString ShortcutFileName(const QString& aFileName);
// aFileName with "." + aExtension added unless it already ends in it (in any case).
QString WithFileExtension(const QString& aFileName, const QString& aExtension);
// The file name proposed for a page saved as aExtension: its title (or
// "Document") with "." + aExtension, cleaned of the characters no file name may hold.
QString PageFileName(const QString& aTitle, const QString& aExtension);
// The same for a page's picture (".png").
QString PagePictureFileName(const QString& aTitle);

// Asks where the picture of the page titled aTitle goes: the save dialog owned by
// aOwner offers PNG files in aInitialDir under the proposed name; the name chosen is
// cleaned and kept to the folder chosen, and an existing file is replaced only when
// aConfirmReplace (caption, text) answers yes. False when the user stopped.
using TConfirmReplace = std::function<bool(const QString& aCaption, const QString& aText)>;
// True when nothing is at aPath, or aConfirmReplace agreed to replace the file there
// (the program's question: "Saving image file", the file exists, replace it?).
[[nodiscard]] bool MayReplaceFile(const QString& aPath, const TConfirmReplace& aConfirmReplace);
// The same question for any kind of file: the filter offers aFilterCaption with
// the files of aExtension, which is the default extension too.
[[nodiscard]] bool ChoosePageFilePath(win::HWND aOwner, const QString& aTitle, const QString& aFilterCaption,
                                      const QString& aExtension, const QString& aInitialDir,
                                      const TConfirmReplace& aConfirmReplace, QString& aPath);
[[nodiscard]] bool ChoosePagePicturePath(win::HWND aOwner, const QString& aTitle, const QString& aInitialDir,
                                         const TConfirmReplace& aConfirmReplace, QString& aPath);
