#include "resources/elements/uResourceArchives.h"

#include <zip.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <sys/stat.h>

#include "foundation/uCompression.h"

namespace {

constexpr int kZlibOrGzip = 2;

QString WithTrailingSlash(const QString& aPath) {
  return aPath.endsWith(QLatin1Char('/')) ? aPath : aPath + QLatin1Char('/');
}

QString ExtensionOf(const QString& aName) {
  const qsizetype Dot = aName.lastIndexOf(QLatin1Char('.'));
  return Dot < 0 ? QString() : aName.mid(Dot);
}

struct TZipCloser {
  void operator()(zip_t* a) const { zip_discard(a); }
};
struct TZipFileCloser {
  void operator()(zip_file_t* a) const { zip_fclose(a); }
};

// The entry's path below the folder, or empty when it would leave it.
QString SafeEntryPath(const QString& aEntryName) {
  if (aEntryName.isEmpty() || aEntryName.startsWith(QLatin1Char('/')) || aEntryName.startsWith(QLatin1Char('\\')) ||
      aEntryName.contains(QLatin1Char(':')))
    return QString();
  const QString Clean = QDir::cleanPath(QString(aEntryName).replace(QLatin1Char('\\'), QLatin1Char('/')));
  if (Clean == QLatin1String("..") || Clean.startsWith(QLatin1String("../")) || Clean.startsWith(QLatin1Char('/')))
    return QString();
  return Clean;
}

bool IsLinkEntry(zip_t* aArchive, zip_uint64_t aIndex) {
  zip_uint8_t System = 0;
  zip_uint32_t Attributes = 0;
  if (zip_file_get_external_attributes(aArchive, aIndex, 0, &System, &Attributes) != 0) return true;
  return System == ZIP_OPSYS_UNIX && ((Attributes >> 16) & S_IFMT) == S_IFLNK;
}

}  // namespace

bool DecompressZLIBData(const QByteArray& aData, const QString& aPath, const QString& aName, qint64 aMaxSize,
                        QString* aTarget) {
  if (aData.isEmpty()) return false;
  // The name comes from the address or the server: no folder parts may steer it.
  QString Name = QFileInfo(QString(aName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  if (ExtensionOf(Name) == QLatin1String(".gz")) Name.chop(3);
  if (Name.isEmpty() || Name == QLatin1String(".") || Name == QLatin1String("..")) return false;
  const QString Path = WithTrailingSlash(aPath);
  const QString Ext = ExtensionOf(Name);
  const QString Stem = Name.left(Name.size() - Ext.size());
  QString Target = Path + Name;
  for (int n = 1; QFileInfo::exists(Target); ++n) Target = Path + Stem + QStringLiteral("(%1)").arg(n) + Ext;

  QFile Out(Target);
  if (!Out.open(QIODevice::NewOnly | QIODevice::WriteOnly)) return false;
  QByteArray Copy = aData;
  QBuffer In(&Copy);
  In.open(QIODevice::ReadOnly);
  const bool Ok = DecompressStream(&In, &Out, kZlibOrGzip, aMaxSize) && Out.size() > 0;
  Out.close();
  if (!Ok) {
    QFile::remove(Target);
    return false;
  }
  if (aTarget != nullptr) *aTarget = Target;
  return true;
}

bool DecompressZIPData(const QByteArray& aData, const QString& aPath, qint64 aMaxSize) {
  if (aData.isEmpty()) return false;
  zip_error_t Error;
  zip_error_init(&Error);
  zip_source_t* Source = zip_source_buffer_create(aData.constData(), aData.size(), 0, &Error);
  if (Source == nullptr) return false;
  std::unique_ptr<zip_t, TZipCloser> Archive(zip_open_from_source(Source, ZIP_RDONLY, &Error));
  zip_error_fini(&Error);
  if (!Archive) {
    zip_source_free(Source);
    return false;
  }
  const zip_int64_t Count = zip_get_num_entries(Archive.get(), 0);
  if (Count < 0) return false;

  // Every entry is checked before anything is written, so a refused archive
  // leaves nothing behind.
  qint64 Total = 0;
  for (zip_int64_t i = 0; i < Count; ++i) {
    zip_stat_t Stat;
    if (zip_stat_index(Archive.get(), i, 0, &Stat) != 0 || !(Stat.valid & ZIP_STAT_NAME)) return false;
    if (SafeEntryPath(QString::fromUtf8(Stat.name)).isEmpty() || IsLinkEntry(Archive.get(), i)) return false;
    if (Stat.valid & ZIP_STAT_SIZE) Total += static_cast<qint64>(Stat.size);
    if (Total > aMaxSize) return false;
  }

  const QString Root = WithTrailingSlash(aPath);
  qint64 Written = 0;
  for (zip_int64_t i = 0; i < Count; ++i) {
    const QString EntryName = QString::fromUtf8(zip_get_name(Archive.get(), i, 0));
    const QString Target = Root + SafeEntryPath(EntryName);
    if (EntryName.endsWith(QLatin1Char('/'))) {
      if (!QDir().mkpath(Target)) return false;
      continue;
    }
    if (!QDir().mkpath(QFileInfo(Target).path())) return false;
    std::unique_ptr<zip_file_t, TZipFileCloser> Entry(zip_fopen_index(Archive.get(), i, 0));
    QFile Out(Target);
    if (!Entry || !Out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    char Buffer[65536];
    zip_int64_t Read;
    while ((Read = zip_fread(Entry.get(), Buffer, sizeof Buffer)) > 0) {
      // The sizes in the directory may lie; the cap holds for what is really read.
      Written += Read;
      if (Written > aMaxSize || Out.write(Buffer, Read) != Read) {
        Out.close();
        QFile::remove(Target);
        return false;
      }
    }
    if (Read < 0) {
      Out.close();
      QFile::remove(Target);
      return false;
    }
  }
  return true;
}
