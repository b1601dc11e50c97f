/*
 * Reads a host list from disk with bounded lines, tells a HOSTS file from a plain list, extracts
 * the names and merges them into an existing list. The functions share no state; the caller passes
 * the lines from one to the next.
 */
#include "web/chromium/uHostsFileImport.h"

#include <QFile>
#include <QSet>

#include "web/chromium/uCEFConfigValues.h"

namespace {

bool IsBlockingAddress(const QString& aAddress) {
  return aAddress == QLatin1String("127.0.0.1") || aAddress == QLatin1String("10.0.0.1") ||
         aAddress == QLatin1String("0.0.0.0");
}

bool IsLoopbackName(const QString& aName) {
  return aName == QLatin1String("localhost") || aName == QLatin1String("local");
}

// The line lower-cased and trimmed, without its comment.
QString HostsLine(const QString& aLine) {
  QString Line = aLine.toLower().trimmed();
  if (const qsizetype Comment = Line.indexOf(QLatin1Char('#')); Comment >= 0) Line.truncate(Comment);
  return Line;
}

}  // namespace

QStringList HostsFileNames(const QStringList& aLines) {
  QStringList Names;
  for (const QString& Raw : aLines) {
    const QString Line = HostsLine(Raw);
    if (Line.isEmpty()) continue;
    const qsizetype Space = Line.indexOf(QLatin1Char(' '));
    if (Space < 0) continue;
    const QString Address = Line.left(Space).trimmed();
    const QString Name = Line.mid(Space + 1).trimmed();
    if (!IsBlockingAddress(Address) || Name.isEmpty() || IsLoopbackName(Name)) continue;
    Names.append(Name);
  }
  return Names;
}

QStringList PlainHostsFileNames(const QStringList& aLines) {
  QStringList Names;
  for (const QString& Raw : aLines)
    if (const QString Name = Raw.toLower().trimmed(); !Name.isEmpty()) Names.append(Name);
  return Names;
}

bool LooksLikeHostsFile(const QStringList& aLines) {
  for (const QString& Raw : aLines) {
    const QString Line = HostsLine(Raw);
    if (Line.isEmpty()) continue;
    const qsizetype Space = Line.indexOf(QLatin1Char(' '));
    if (Space > 0 && IsBlockingAddress(Line.left(Space).trimmed())) return true;
  }
  return false;
}

bool ReadHostsFileLines(const QString& aFileName, QStringList& aLines) {
  QFile File(aFileName);
  if (!File.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  // Cleared only once the file is open, so a failed open leaves the caller's list as it was.
  aLines.clear();
  while (!File.atEnd()) {
    QByteArray Line = File.readLine(kMaxHostsFileLine);
    // The rest of an overlong line is dropped, not read as lines of its own.
    if (!Line.endsWith('\n') && !File.atEnd()) {
      char Ch = 0;
      // Of a line of 5000 bytes, 4096 are kept and the other 904 are consumed here together with
      // the line break.
      while (File.getChar(&Ch) && Ch != '\n') {
      }
    }
    aLines.append(QString::fromUtf8(Line).trimmed());
  }
  return true;
}

QStringList MergeHosts(const QStringList& aCurrent, const QStringList& aNew) {
  QStringList Merged;
  QSet<QString> Seen;
  // aCurrent comes first, so its spelling wins: "Ads.test" there keeps out "ads.test" from aNew.
  for (const QStringList* List : {&aCurrent, &aNew})
    for (const QString& Host : *List)
      if (!Seen.contains(Host.toLower())) {
        Seen.insert(Host.toLower());
        Merged.append(Host);
      }
  return SortedHosts(Merged);
}
