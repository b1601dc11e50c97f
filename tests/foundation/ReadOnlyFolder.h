#pragma once
// Tests run as root, where a folder without write permission still takes files.
// A folder is made truly read-only by bind-mounting it read-only in a private
// mount namespace of a child process; the child then reports what the start-up
// code finds there, one "name=value" line each:
//   writable=0|1   IsFolderWritable of the folder
//   portable=0|1 data-writable=0|1   InitStartUpFlags with the executable there
#include <QString>
#include <QStringList>

// The child's report, or one line starting with "error:" when the folder could
// not be made read-only.
QStringList ProbeReadOnlyFolder(const QString& aFolder);
