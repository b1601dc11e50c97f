#pragma once
// How many files with an extension a folder holds, for the mail database thread.
#include <QString>

// Ordinary files (not folders, not hidden) whose names match "*" followed by the
// extension, which should therefore include its leading "."; letter case is
// ignored, so "A.EML" counts for ".eml". 0 when the folder or the extension is
// empty or the folder does not exist.
int CountFilesWithExtension(const QString& aFolder, const QString& aExtension);
