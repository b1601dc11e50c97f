/*
 * Takes an archive held in memory through three passes: PlanEntries judges the directory and fills
 * a list, UnpackEntry writes each listed file into a temporary folder, and MoveIntoPlace renames
 * the results into the real one. The later passes work from that list alone, so they touch no
 * entry that was not judged. Archive, entry and temporary folder belong to scoped owners, so an
 * early return releases them.
 */
#include "foundation/uSafeUnzip.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "foundation/uFileNames.h"

namespace {

struct TZipDiscard {
  void operator()(zip_t* aArchive) const { zip_discard(aArchive); }
};
struct TZipFileClose {
  void operator()(zip_file_t* aFile) const { zip_fclose(aFile); }
};
using TZipArchive = std::unique_ptr<zip_t, TZipDiscard>;

struct TPlannedEntry {
  zip_uint64_t Index = 0;
  QString Path;  // below the folder, '/'-separated
  bool Folder = false;
  qint64 Size = 0;
};

// The entry's path below the folder, or empty when it would leave it.
QString RelativeEntryPath(const QString& aName) {
  // A leading separator is an absolute name, and a colon could name a drive; both kinds of slash
  // count, as names may come from Windows.
  if (aName.isEmpty() || aName.startsWith(u'/') || aName.startsWith(u'\\') || aName.contains(u':')) return {};
  // Cleaning comes before the test, so that inner steps up are resolved: "a/../../b" becomes
  // "../b" and is refused, while "a\..\b" becomes "b" and is kept.
  const QString Clean = QDir::cleanPath(QString(aName).replace(u'\\', u'/'));
  if (Clean == QLatin1String(".") || Clean == QLatin1String("..") || Clean.startsWith(QLatin1String("../")) ||
      Clean.startsWith(u'/'))
    return {};
  return Clean;
}

bool IsPlainFileName(const QString& aName) {
  return !aName.isEmpty() && aName != QLatin1String(".") && aName != QLatin1String("..") && !aName.contains(u'/') &&
         !aName.contains(u'\\') && SanitizeFileName(aName) == aName;
}

// Unreadable attributes count as a link, which makes PlanEntries refuse the archive. For Unix
// entries the file mode sits in the upper 16 bits: 0xA1FF0000 shifts to 0xA1FF, and its type bits
// 0xA000 are S_IFLNK.
bool IsLinkEntry(zip_t* aArchive, zip_uint64_t aIndex) {
  zip_uint8_t System = 0;
  zip_uint32_t Attributes = 0;
  if (zip_file_get_external_attributes(aArchive, aIndex, 0, &System, &Attributes) != 0) return true;
  return System == ZIP_OPSYS_UNIX && ((Attributes >> 16) & S_IFMT) == S_IFLNK;
}

TZipArchive OpenArchive(const QByteArray& aArchive) {
  zip_error_t Error;
  zip_error_init(&Error);
  // The source reads aArchive's bytes in place (the 0 leaves them with the caller), so the array
  // must outlive the returned handle.
  zip_source_t* Source = zip_source_buffer_create(aArchive.constData(), aArchive.size(), 0, &Error);
  TZipArchive Archive;
  if (Source != nullptr) {
    Archive.reset(zip_open_from_source(Source, ZIP_RDONLY | ZIP_CHECKCONS, &Error));
    // Only a successful open takes the source over; after a failed one it still has to be freed
    // here.
    if (!Archive) zip_source_free(Source);
  }
  zip_error_fini(&Error);
  return Archive;
}

// Every entry is judged before anything is read: one refused entry refuses the
// archive. Entries that aEntries leaves out are not judged, as they are never written.
bool PlanEntries(zip_t* aArchive, const TUnzipLimits& aLimits, TUnzipEntries aEntries,
                 std::vector<TPlannedEntry>& aPlan) {
  const zip_int64_t Count = zip_get_num_entries(aArchive, 0);
  if (Count < 0 || Count > aLimits.MaxEntries) return false;
  qint64 Total = 0;
  for (zip_int64_t I = 0; I < Count; ++I) {
    const auto Index = static_cast<zip_uint64_t>(I);
    zip_stat_t Stat;
    if (zip_stat_index(aArchive, Index, 0, &Stat) != 0 || (Stat.valid & ZIP_STAT_NAME) == 0 ||
        (Stat.valid & ZIP_STAT_SIZE) == 0)
      return false;
    const QString Name = QString::fromUtf8(Stat.name);
    if (aEntries == TUnzipEntries::RootFilesOnly && !IsPlainFileName(Name)) continue;
    const QString Path = RelativeEntryPath(Name);
    if (Path.isEmpty() || IsLinkEntry(aArchive, Index)) return false;
    // Compared as unsigned before the cast below: a claimed size of 2^63 or more would turn
    // negative and lower the total.
    if (Stat.size > static_cast<zip_uint64_t>(aLimits.MaxEntrySize)) return false;
    Total += static_cast<qint64>(Stat.size);
    if (Total > aLimits.MaxTotalSize) return false;
    // The folder mark comes from the raw name, since cleanPath has dropped the trailing slash from
    // Path.
    aPlan.push_back({Index, Path, Name.endsWith(u'/') || Name.endsWith(u'\\'), static_cast<qint64>(Stat.size)});
  }
  return true;
}

// The sizes in the directory may lie: the caps hold for what is really read.
bool UnpackEntry(zip_t* aArchive, const TPlannedEntry& aEntry, const QString& aTarget, const TUnzipLimits& aLimits,
                 qint64& aTotal) {
  if (!QDir().mkpath(QFileInfo(aTarget).path())) return false;
  const std::unique_ptr<zip_file_t, TZipFileClose> Entry(zip_fopen_index(aArchive, aEntry.Index, 0));
  QFile Out(aTarget);
  if (!Entry || !Out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  char Buffer[65536];
  qint64 Written = 0;
  zip_int64_t Read = 0;
  while ((Read = zip_fread(Entry.get(), Buffer, sizeof Buffer)) > 0) {
    Written += Read;
    aTotal += Read;
    if (Written > aLimits.MaxEntrySize || aTotal > aLimits.MaxTotalSize || Out.write(Buffer, Read) != Read)
      return false;
  }
  // zip_fread gives 0 at the end and a negative value on error; a stream shorter or longer than
  // the directory claimed is refused too.
  return Read == 0 && Written == aEntry.Size;
}

// aPath's folder inside aRoot (both canonical): no folder on the way is a link
// that leads out.
bool FolderInside(const QString& aFolder, const QString& aRoot) {
  if (!QDir().mkpath(aFolder)) return false;
  const QString Canonical = QFileInfo(aFolder).canonicalFilePath();
  // The added slash keeps siblings out: with the root /data/set, the folder /data/set2 shares the
  // prefix but is not inside.
  return Canonical == aRoot || Canonical.startsWith(aRoot + u'/');
}

bool MoveIntoPlace(const std::vector<TPlannedEntry>& aPlan, const QString& aStaging, const QString& aRoot) {
  for (const TPlannedEntry& Entry : aPlan) {
    const QString Target = aRoot + u'/' + Entry.Path;
    if (Entry.Folder) {
      if (!FolderInside(Target, aRoot)) return false;
      continue;
    }
    if (!FolderInside(QFileInfo(Target).path(), aRoot)) return false;
    const QFileInfo Existing(Target);
    if (Existing.isDir() && !Existing.isSymLink()) return false;
    // exists() follows a link, so a dangling one shows only through isSymLink(). The old file must
    // go first because QFile::rename does not overwrite.
    if ((Existing.exists() || Existing.isSymLink()) && !QFile::remove(Target)) return false;
    // A name given twice was unpacked once, by its last entry.
    if (QFileInfo::exists(aStaging + u'/' + Entry.Path) && !QFile::rename(aStaging + u'/' + Entry.Path, Target))
      return false;
  }
  return true;
}

}  // namespace

bool SafeUnzip(const QByteArray& aArchive, const QString& aFolder, const TUnzipLimits& aLimits,
               TUnzipEntries aEntries) {
  if (aArchive.isEmpty() || aFolder.isEmpty()) return false;
  const TZipArchive Archive = OpenArchive(aArchive);
  if (!Archive) return false;
  std::vector<TPlannedEntry> Plan;
  if (!PlanEntries(Archive.get(), aLimits, aEntries, Plan)) return false;

  if (!QDir().mkpath(aFolder)) return false;
  // FolderInside compares canonical paths, so the root has its own links resolved once here.
  const QString Root = QFileInfo(aFolder).canonicalFilePath();
  // Unpacked beside the files first, on the same file system, so that moving
  // them in is a rename.
  QTemporaryDir Staging(Root + QStringLiteral("/.unzip-XXXXXX"));
  if (Root.isEmpty() || !Staging.isValid()) return false;
  qint64 Total = 0;
  for (const TPlannedEntry& Entry : Plan) {
    const QString Target = Staging.path() + u'/' + Entry.Path;
    if (Entry.Folder ? !QDir().mkpath(Target) : !UnpackEntry(Archive.get(), Entry, Target, aLimits, Total))
      return false;
  }
  return MoveIntoPlace(Plan, Staging.path(), Root);
}
