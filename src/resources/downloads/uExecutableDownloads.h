#pragma once
// Whether a downloaded file would run code when opened: programs (ELF, Windows
// and DOS executables), scripts, desktop launchers, Java archives, installer
// packages. Such a download is never opened by the program, whatever the
// content-type action says; the user opens it deliberately or not at all.
#include <QString>

// Judged by the file's name and by its first bytes; a file that cannot be read
// counts as executable when its name says so.
bool IsExecutableDownload(const QString& aPath);
