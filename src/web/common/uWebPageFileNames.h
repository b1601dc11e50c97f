#pragma once
// The names the web tabs give the files a page is saved into, whatever their
// engine.
#include <QString>

// The name a page saved with the web-page filter gets: ".htm" added unless it
// already ends in ".htm" or ".html" (in any case).
QString WebPageFileName(const QString& aFileName);
// The same for the shortcut filter and ".url".
QString ShortcutFileName(const QString& aFileName);
// The file name proposed for a page's picture: its title (or "Document") with
// ".png", cleaned of the characters no file name may hold.
QString PagePictureFileName(const QString& aTitle);
