/*
 * Answers questions about processes from /proc/<pid>/stat, read afresh on each call. The fields
 * are found from the last ')', and a process whose file can't be read counts as gone.
 */
#include "support/ProcessTree.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace {

// "pid (name) state ppid ...": the name may hold spaces, the last ')' ends it.
QByteArray StatLine(int aPid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(aPid));
  return stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
}

}  // namespace

QList<int> DescendantProcesses(int aRoot) {
  QHash<int, QList<int>> children;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const int pid = entry.toInt(&number);
    if (!number) continue;
    const QByteArray line = StatLine(pid);
    if (line.isEmpty()) continue;
    // "7 (a b) S 1 ..." leaves "S 1 ...", so field 0 is the state and field 1 the parent's id.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1) children[fields.at(1).toInt()].append(pid);
  }
  QList<int> found;
  // Goes down level by level, so children come before grandchildren; aRoot itself is not in the
  // result.
  QList<int> open{aRoot};
  while (!open.isEmpty()) {
    for (const int child : children.value(open.takeFirst())) {
      found.append(child);
      open.append(child);
    }
  }
  return found;
}

bool ProcessAlive(int aPid) {
  const QByteArray line = StatLine(aPid);
  // The single character after ") " is the state; Z marks a zombie.
  return !line.isEmpty() && line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

QString ProcessName(int aPid) {
  const QByteArray line = StatLine(aPid);
  const qsizetype open = line.indexOf('(');
  const qsizetype close = line.lastIndexOf(')');
  return open >= 0 && close > open ? QString::fromLocal8Bit(line.mid(open + 1, close - open - 1)) : QString();
}
