#include "ui/controls/uImgLibraryPackages.h"

#include <QFile>

QByteArray ReadProgramResource(const QString& aName) {
  // A resource name is one plain word; a name with a path in it would reach
  // other entries of the resource tree.
  if (aName.isEmpty() || aName.contains(QLatin1Char('/')) || aName.contains(QLatin1Char('\\')) ||
      aName.startsWith(QLatin1Char('.')))
    return QByteArray();
  QFile File(QStringLiteral(":/rcdata/") + aName);
  if (!File.open(QIODevice::ReadOnly)) return QByteArray();
  return File.readAll();
}
