#pragma once
// ZIP packages of the icon sets, read and written through libzip: a reader
// that lists a package's entries and reads one at a time within a size limit,
// and a writer that makes a package anew and adds files with Deflate. The
// built-in sets are unpacked by the icon library itself (SafeUnzip).
#include <QByteArray>
#include <QString>
#include <memory>

struct zip;

class TZipPackageReader {
 public:
  TZipPackageReader();
  ~TZipPackageReader();
  TZipPackageReader(const TZipPackageReader&) = delete;
  TZipPackageReader& operator=(const TZipPackageReader&) = delete;

  // False for a missing, unreadable or damaged file.
  [[nodiscard]] bool Open(const QString& aFileName);
  int EntryCount() const;
  // The entry's name as stored ("icons/002.png"); empty outside the package.
  QString EntryName(int aIndex) const;
  // The entry's bytes; false when it is larger than aMaxSize, damaged or a link.
  [[nodiscard]] bool ReadEntry(int aIndex, qint64 aMaxSize, QByteArray& aData) const;

 private:
  struct TArchiveClose {
    void operator()(zip* aArchive) const;
  };
  std::unique_ptr<zip, TArchiveClose> FArchive;
};

class TZipPackageWriter {
 public:
  TZipPackageWriter();
  // A package not closed is thrown away: nothing is written.
  ~TZipPackageWriter();
  TZipPackageWriter(const TZipPackageWriter&) = delete;
  TZipPackageWriter& operator=(const TZipPackageWriter&) = delete;

  // Starts a new package at aFileName; an existing file there is replaced
  // when the package is closed.
  [[nodiscard]] bool Create(const QString& aFileName);
  // Adds the file's bytes as a root entry aEntryName, Deflate-compressed.
  [[nodiscard]] bool AddFile(const QString& aEntryName, const QString& aSourcePath);
  // Writes the package; false when writing failed.
  [[nodiscard]] bool Close();

 private:
  struct TArchiveDiscard {
    void operator()(zip* aArchive) const;
  };
  std::unique_ptr<zip, TArchiveDiscard> FArchive;
};
