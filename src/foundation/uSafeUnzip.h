#pragma once
// Unpacking a ZIP archive that came from outside (a download, an icon-set
// package) into a folder, under one set of rules: every entry written stays
// inside the folder (no absolute names, no "..", no path through a link), no
// entry is a link, and the entries' count, each entry's size and their total
// are capped, for what the directory claims and for what is really read. The
// archive is unpacked beside the target first, so a refused or damaged archive
// writes nothing; files already in the folder are replaced by entries of the
// same name.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct TUnzipLimits {
  qint64 MaxTotalSize = 0;  // bytes, all entries together
  qint64 MaxEntrySize = 0;  // bytes, any one entry
  qint64 MaxEntries = 0;    // entries in the archive, the skipped ones included
};

enum class TUnzipEntries : quint8 {
  All,            // the whole tree
  RootFilesOnly,  // plain file names at the root; the rest is skipped unread
};

// False, with nothing written, for an empty, damaged or refused archive.
[[nodiscard]] bool SafeUnzip(const QByteArray& aArchive, const QString& aFolder, const TUnzipLimits& aLimits,
                             TUnzipEntries aEntries = TUnzipEntries::All);
