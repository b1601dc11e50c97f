#pragma once
// Unpacking downloaded data into a folder: gzip/zlib data into one file, ZIP
// archives into their entries. The data comes from servers, so every name is
// kept inside the target folder and the output is capped.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// No download this program unpacks comes near this; it stops a small crafted
// archive from filling the disk.
constexpr qint64 kDownloadDecompressLimit = 4LL * 1024 * 1024 * 1024;
// A ZIP directory without its 64-bit extension holds 65,535 entries at most; a
// download with more is no archive a user means to unpack here.
constexpr qint64 kDownloadArchiveEntries = 65535;

// Inflates zlib or gzip data into aPath + aName (".gz" dropped; "(n)" before the
// extension while the name is taken). Only the file-name part of aName is used.
// A failed inflation removes its partial file. True when the file was written.
bool DecompressZLIBData(const QByteArray& aData, const QString& aPath, const QString& aName, qint64 aMaxSize,
                        QString* aTarget = nullptr);
// Extracts every entry of the ZIP archive into aPath. Refuses the whole archive
// (false, nothing written) when an entry is absolute, leaves the folder, is a
// link, the entries together exceed aMaxSize or there are more than
// kDownloadArchiveEntries.
bool DecompressZIPData(const QByteArray& aData, const QString& aPath, qint64 aMaxSize);
