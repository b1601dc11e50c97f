#pragma once
// The ad-server host names of an imported file: a HOSTS file (an address, a
// blank and a name per line, "#" starting a comment) or a plain list of names.
// Files are outside input: lines are read with a length bound, and nothing in
// them is resolved or run.
#include <QString>
#include <QStringList>

// The longest line a host file may hold; a longer one is cut there.
constexpr qint64 kMaxHostsFileLine = 4096;

// The names of a HOSTS file's lines whose address is "127.0.0.1", "10.0.0.1" or
// "0.0.0.0", lower-cased and trimmed; the loopback names are never taken.
QStringList HostsFileNames(const QStringList& aLines);
// Every non-blank line, lower-cased and trimmed.
QStringList PlainHostsFileNames(const QStringList& aLines);
// A HOSTS file: some line that is not blank and no comment starts with one of
// the addresses above.
bool LooksLikeHostsFile(const QStringList& aLines);
// The file's lines; false when it cannot be read.
[[nodiscard]] bool ReadHostsFileLines(const QString& aFileName, QStringList& aLines);
// aNew merged into aCurrent (no name twice, in any letter case), sorted.
QStringList MergeHosts(const QStringList& aCurrent, const QStringList& aNew);
