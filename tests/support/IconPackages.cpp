/*
 * Loads a whole icon-set zip by name from the source tree, without unpacking it.
 */
#include "support/IconPackages.h"

#include <QFile>

QByteArray BuiltInIconPackage(const QString& aName) {
  QFile File(QStringLiteral(QUILL_SOURCE_DIR "/assets/iconsets/") + aName + QStringLiteral(".zip"));
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}
