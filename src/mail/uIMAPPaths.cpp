#include "mail/uIMAPPaths.h"

QString JoinMailBoxPath(const QString& aParentPath, const QString& aSeparator, const QString& aName) {
  if (aParentPath.isEmpty() || aSeparator.isEmpty()) return aName;
  return aParentPath + aSeparator + aName;
}

QString RenamedMailBoxPath(const QString& aOldPath, const QString& aSeparator, const QString& aNewName) {
  if (aSeparator.isEmpty()) return aNewName;
  const qsizetype Last = aOldPath.lastIndexOf(aSeparator);
  if (Last < 0) return aNewName;
  return aOldPath.left(Last) + aSeparator + aNewName;
}

bool UidSet(const QStringList& aUIDs, QByteArray& aSet) {
  QList<QByteArray> Numbers;
  for (const QString& UID : aUIDs) {
    bool Ok = false;
    const quint64 Number = UID.trimmed().toULongLong(&Ok);
    // UIDs are 32-bit numbers above 0.
    if (!Ok || Number == 0 || Number > 0xFFFFFFFFull) return false;
    Numbers.append(QByteArray::number(Number));
  }
  if (Numbers.isEmpty()) return false;
  aSet = Numbers.join(',');
  return true;
}
