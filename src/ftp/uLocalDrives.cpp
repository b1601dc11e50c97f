/*
 * Builds the drive list from the root, the home folder and the mounted volumes, comparing
 * slash-terminated paths so that no mounted volume repeats an earlier entry.
 */
#include "ftp/uLocalDrives.h"

#include <QDir>
#include <QStorageInfo>
#include <algorithm>

namespace {

// Leaves "/" as it is, so the root never becomes "//".
QString WithSlash(const QString& aFolder) {
  return aFolder.endsWith(u'/') ? aFolder : aFolder + QLatin1Char('/');
}

}  // namespace

QList<TLocalDrive> ReadLocalDrives() {
  QList<TLocalDrive> Drives;
  const QStorageInfo Root = QStorageInfo::root();
  Drives.append({Root.isValid() && !Root.name().isEmpty() ? Root.name() : QStringLiteral("/"), QStringLiteral("/")});
  const QString Home = WithSlash(QDir::homePath());
  if (Home != QLatin1String("/")) Drives.append({QDir::homePath(), Home});
  for (const QStorageInfo& Volume : QStorageInfo::mountedVolumes()) {
    if (!Volume.isValid() || !Volume.isReady()) continue;
    // Only file systems on a device: the kernel's and the memory's own are no drives.
    if (!Volume.device().startsWith("/dev/")) continue;
    const QString Path = WithSlash(Volume.rootPath());
    // A home folder that is its own mount is already listed by now and is skipped; "/media/disk"
    // is compared as "/media/disk/".
    const bool Known = std::any_of(Drives.cbegin(), Drives.cend(), [&](const TLocalDrive& D) { return D.Path == Path; });
    if (!Known) Drives.append({Volume.name().isEmpty() ? Volume.rootPath() : Volume.name(), Path});
  }
  return Drives;
}
