#pragma once
// What the local explorer shows as the computer's drives on this system: the
// root folder first, then the home folder, then every other mounted file system
// that lives on a device. Each drive's path is its folder ending in "/".
#include <QList>
#include <QString>

struct TLocalDrive {
  QString Name;  // the volume label, else the folder
  QString Path;  // ends in "/"
};

QList<TLocalDrive> ReadLocalDrives();
