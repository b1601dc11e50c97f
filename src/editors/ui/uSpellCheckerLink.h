#pragma once
// Puts the editors' spell checking into the central service object: its task
// queue makes the editors' task kinds, and its spell-checker row runs the real
// thread, which reaches the queue and the dictionary list through the object.
#include <QString>

#include "editors/uHunSpell.h"

class TDownloadManager;

// aSystemDicPath: the system's dictionary folder, read for the languages the
// profile's folder lacks.
void RegisterSpellChecker(TDownloadManager& aManager,
                          const QString& aSystemDicPath = QString::fromLatin1(kSystemDicPath));
