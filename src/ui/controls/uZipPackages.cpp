/*
 * Wraps libzip handles for reading and writing. A reader holds one package at a time, and its
 * entry calls take an index below EntryCount. A writer goes through Create, AddFile and Close in
 * that order; libzip reads the added source files in Close, so they must stay in place until then.
 * Without an open package the methods return false, zero or empty.
 */
#include "ui/controls/uZipPackages.h"

#include <zip.h>

#include <QFile>
#include <algorithm>
#include <limits>
#include <sys/stat.h>

#include "ui/controls/uUiLog.h"

void TZipPackageReader::TArchiveClose::operator()(zip* aArchive) const { zip_discard(aArchive); }

void TZipPackageWriter::TArchiveDiscard::operator()(zip* aArchive) const { zip_discard(aArchive); }

TZipPackageReader::TZipPackageReader() = default;
TZipPackageReader::~TZipPackageReader() = default;

bool TZipPackageReader::Open(const QString& aFileName) {
  // The former package goes first, so a failed Open leaves the reader without one.
  FArchive.reset();
  int Error = 0;
  zip* Archive = zip_open(QFile::encodeName(aFileName).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &Error);
  if (Archive == nullptr) {
    qCWarning(lcUi) << "the package" << aFileName << "cannot be opened, libzip error" << Error;
    return false;
  }
  FArchive.reset(Archive);
  return true;
}

int TZipPackageReader::EntryCount() const {
  if (!FArchive) return 0;
  const zip_int64_t Count = zip_get_num_entries(FArchive.get(), 0);
  return Count > 0 ? static_cast<int>(std::min<zip_int64_t>(Count, std::numeric_limits<int>::max())) : 0;
}

QString TZipPackageReader::EntryName(int aIndex) const {
  if (!FArchive || aIndex < 0 || aIndex >= EntryCount()) return {};
  const char* Name = zip_get_name(FArchive.get(), static_cast<zip_uint64_t>(aIndex), ZIP_FL_ENC_GUESS);
  return Name != nullptr ? QString::fromUtf8(Name) : QString();
}

bool TZipPackageReader::ReadEntry(int aIndex, qint64 aMaxSize, QByteArray& aData) const {
  aData.clear();
  if (!FArchive || aIndex < 0 || aIndex >= EntryCount()) return false;
  const auto Index = static_cast<zip_uint64_t>(aIndex);
  zip_uint8_t System = 0;
  zip_uint32_t Attributes = 0;
  if (zip_file_get_external_attributes(FArchive.get(), Index, 0, &System, &Attributes) != 0) return false;
  // A Unix mode sits in the upper 16 bits: for 0xA1FF0000 the shift gives 0xA1FF, and its type
  // bits 0xA000 mark a symbolic link.
  if (System == ZIP_OPSYS_UNIX && ((Attributes >> 16) & S_IFMT) == S_IFLNK) return false;
  zip_stat_t Stat;
  zip_stat_init(&Stat);
  // A size the directory does not give counts as failure, since the buffer is made from it.
  if (zip_stat_index(FArchive.get(), Index, 0, &Stat) != 0 || !(Stat.valid & ZIP_STAT_SIZE) ||
      Stat.size > static_cast<zip_uint64_t>(aMaxSize))
    return false;
  zip_file_t* File = zip_fopen_index(FArchive.get(), Index, 0);
  if (File == nullptr) return false;
  // Read one byte past what the directory claims: an entry larger than it
  // says is refused rather than cut.
  aData.resize(static_cast<qsizetype>(Stat.size) + 1);
  const zip_int64_t Read = zip_fread(File, aData.data(), static_cast<zip_uint64_t>(aData.size()));
  zip_fclose(File);
  // For a stated size of 100 the buffer holds 101: a read of 100 passes, 99 or 101 is refused.
  if (Read < 0 || static_cast<zip_uint64_t>(Read) != Stat.size) {
    aData.clear();
    return false;
  }
  aData.resize(static_cast<qsizetype>(Read));
  return true;
}

TZipPackageWriter::TZipPackageWriter() = default;
TZipPackageWriter::~TZipPackageWriter() = default;

bool TZipPackageWriter::Create(const QString& aFileName) {
  FArchive.reset();
  int Error = 0;
  zip* Archive = zip_open(QFile::encodeName(aFileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &Error);
  if (Archive == nullptr) {
    qCWarning(lcUi) << "the package" << aFileName << "cannot be made, libzip error" << Error;
    return false;
  }
  FArchive.reset(Archive);
  return true;
}

bool TZipPackageWriter::AddFile(const QString& aEntryName, const QString& aSourcePath) {
  if (!FArchive || aEntryName.isEmpty()) return false;
  zip_source_t* Source = zip_source_file(FArchive.get(), QFile::encodeName(aSourcePath).constData(), 0, -1);
  if (Source == nullptr) return false;
  const zip_int64_t Index =
      zip_file_add(FArchive.get(), aEntryName.toUtf8().constData(), Source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (Index < 0) {
    // The archive takes over the source when the add succeeds; after a failure it is still ours to
    // free.
    zip_source_free(Source);
    return false;
  }
  return zip_set_file_compression(FArchive.get(), static_cast<zip_uint64_t>(Index), ZIP_CM_DEFLATE, 0) == 0;
}

bool TZipPackageWriter::Close() {
  if (!FArchive) return false;
  // zip_close frees the archive when it succeeds, so the pointer must leave FArchive first or it
  // would be freed twice. After a failure the archive still exists, and its error text is read
  // before it is discarded.
  zip* Archive = FArchive.release();
  if (zip_close(Archive) == 0) return true;
  qCWarning(lcUi) << "the package could not be written:" << zip_strerror(Archive);
  zip_discard(Archive);
  return false;
}
