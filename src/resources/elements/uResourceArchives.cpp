/*
 * Writes downloaded data, inflated, into a folder. Single-stream data gets a cleaned and unused
 * file name and is removed again if inflation fails; ZIP data goes to SafeUnzip with limits.
 */
#include "resources/elements/uResourceArchives.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/uCompression.h"
#include "foundation/uSafeUnzip.h"

namespace {

constexpr int kZlibOrGzip = 2;

QString WithTrailingSlash(const QString& aPath) {
  return aPath.endsWith(QLatin1Char('/')) ? aPath : aPath + QLatin1Char('/');
}

// The dot belongs to the extension, so stem and extension joined give the name back.
QString ExtensionOf(const QString& aName) {
  const qsizetype Dot = aName.lastIndexOf(QLatin1Char('.'));
  return Dot < 0 ? QString() : aName.mid(Dot);
}

}  // namespace

bool DecompressZLIBData(const QByteArray& aData, const QString& aPath, const QString& aName, qint64 aMaxSize,
                        QString* aTarget) {
  if (aData.isEmpty()) return false;
  // The name comes from the address or the server: no folder parts may steer it.
  QString Name = QFileInfo(QString(aName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  // Case matters here: "list.csv.gz" becomes "list.csv", but "list.csv.GZ" keeps its ending.
  if (ExtensionOf(Name) == QLatin1String(".gz")) Name.chop(3);
  if (Name.isEmpty() || Name == QLatin1String(".") || Name == QLatin1String("..")) return false;
  const QString Path = WithTrailingSlash(aPath);
  const QString Ext = ExtensionOf(Name);
  const QString Stem = Name.left(Name.size() - Ext.size());
  QString Target = Path + Name;
  // With "list.csv" taken, the next tries are "list(1).csv" and "list(2).csv".
  for (int n = 1; QFileInfo::exists(Target); ++n) Target = Path + Stem + QStringLiteral("(%1)").arg(n) + Ext;

  QFile Out(Target);
  // NewOnly makes the open fail if the name was taken since the check above, so no existing file
  // is overwritten.
  if (!Out.open(QIODevice::NewOnly | QIODevice::WriteOnly)) return false;
  // QBuffer needs a non-const array; the copy shares its bytes with aData.
  QByteArray Copy = aData;
  QBuffer In(&Copy);
  In.open(QIODevice::ReadOnly);
  const bool Ok = DecompressStream(&In, &Out, kZlibOrGzip, aMaxSize) && Out.size() > 0;
  Out.close();
  // Empty output counts as failure too.
  if (!Ok) {
    QFile::remove(Target);
    return false;
  }
  if (aTarget != nullptr) *aTarget = Target;
  return true;
}

bool DecompressZIPData(const QByteArray& aData, const QString& aPath, qint64 aMaxSize) {
  return SafeUnzip(aData, aPath, TUnzipLimits{aMaxSize, aMaxSize, kDownloadArchiveEntries});
}
