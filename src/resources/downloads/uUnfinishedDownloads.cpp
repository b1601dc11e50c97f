#include "resources/downloads/uUnfinishedDownloads.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

#include "resources/elements/uResourcesLog.h"

namespace {

// A record is a line per download; one far larger was not written by us.
constexpr qint64 kMaxRecordSize = 1024 * 1024;

QString Suffix() { return QString::fromUtf16(kDownloadPartSuffix); }

}  // namespace

QString DownloadPartPath(const QString& aTarget) { return aTarget + Suffix(); }

TUnfinishedDownloads::TUnfinishedDownloads(QString aRecordPath) : FRecordPath(std::move(aRecordPath)) {
  if (FRecordPath.isEmpty()) return;
  QFile Record(FRecordPath);
  if (!Record.exists()) return;
  if (Record.size() > kMaxRecordSize || !Record.open(QIODevice::ReadOnly)) {
    qCWarning(lcResources).noquote() << "the record of unfinished downloads is not read:" << FRecordPath;
    return;
  }
  FLeftOvers = QString::fromUtf8(Record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

int TUnfinishedDownloads::RemoveLeftOvers() {
  int Removed = 0;
  for (const QString& Line : std::as_const(FLeftOvers)) {
    // Only an absolute path of a part file, and never through a link: the record
    // is a file anyone with the profile could have edited.
    const QFileInfo Part(Line);
    if (!Line.endsWith(Suffix()) || !Part.isAbsolute() || Part.isSymLink() || !Part.isFile()) continue;
    // A download of this run already writes it.
    if (FParts.contains(Line)) continue;
    if (QFile::remove(Line)) {
      ++Removed;
    } else {
      qCWarning(lcResources).noquote() << "the part file of an unfinished download could not be removed:" << Line;
    }
  }
  if (!FLeftOvers.isEmpty()) {
    FLeftOvers.clear();
    Save();
  }
  return Removed;
}

void TUnfinishedDownloads::Started(const QString& aTarget) {
  if (FRecordPath.isEmpty() || aTarget.isEmpty()) return;
  const QString Part = DownloadPartPath(aTarget);
  if (FParts.contains(Part)) return;
  FParts.append(Part);
  Save();
}

void TUnfinishedDownloads::Finished(const QString& aTarget) {
  if (FRecordPath.isEmpty() || FParts.removeAll(DownloadPartPath(aTarget)) == 0) return;
  Save();
}

void TUnfinishedDownloads::Save() const {
  // The previous run's stay listed until they are removed.
  QStringList Lines = FLeftOvers;
  for (const QString& Part : FParts) {
    if (!Lines.contains(Part)) Lines.append(Part);
  }
  if (Lines.isEmpty()) {
    if (QFile::exists(FRecordPath) && !QFile::remove(FRecordPath))
      qCWarning(lcResources).noquote() << "the record of unfinished downloads could not be emptied:" << FRecordPath;
    return;
  }
  // Written whole or not at all: a program killed while writing keeps the last record.
  QDir().mkpath(QFileInfo(FRecordPath).absolutePath());
  QSaveFile Record(FRecordPath);
  if (!Record.open(QIODevice::WriteOnly) || Record.write(Lines.join(u'\n').toUtf8() + '\n') < 0 || !Record.commit())
    qCWarning(lcResources).noquote() << "the record of unfinished downloads could not be written:" << FRecordPath
                                     << Record.errorString();
}
