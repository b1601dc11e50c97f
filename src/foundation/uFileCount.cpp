/*
 * Counts by walking the folder itself, leaving its subfolders out, and testing each name against a
 * wildcard built from the extension.
 */
#include "foundation/uFileCount.h"

#include <QDir>
#include <QDirIterator>

int CountFilesWithExtension(const QString& aFolder, const QString& aExtension) {
  if (aFolder.isEmpty() || aExtension.isEmpty() || !QDir(aFolder).exists()) return 0;
  QDirIterator Files(aFolder, {u'*' + aExtension}, QDir::Files | QDir::NoDotAndDotDot);
  int Count = 0;
  while (Files.hasNext()) {
    Files.next();
    ++Count;
  }
  return Count;
}
