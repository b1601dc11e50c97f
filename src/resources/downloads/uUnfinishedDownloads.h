#pragma once
// The part files of the downloads that have not finished, kept in a small file of
// the profile: a download writes "<target>.download" (the program's own downloader
// as the web engine does) and gets its name only once it is whole, so a program
// killed midway leaves a part file that nothing would resume (every attempt starts
// again from the first byte). The next start removes the part files the record
// lists, and only those: a file of the user's that merely ends alike stays.
//
// Not locked: the file-download dispatcher calls it under its list mutex.
#include <QString>
#include <QStringList>

inline constexpr char16_t kDownloadPartSuffix[] = u".download";

// Where a download into aTarget writes until it is whole.
QString DownloadPartPath(const QString& aTarget);

class TUnfinishedDownloads {
 public:
  // Reads what the previous run left in the record; an empty path keeps no record
  // (a portable copy on a read-only folder).
  explicit TUnfinishedDownloads(QString aRecordPath);

  // At start-up: removes the part files the record lists that are still there (but
  // none a download of this run writes), and keeps only this run's in the record;
  // the number removed.
  int RemoveLeftOvers();
  // A download into aTarget started, or is whole (its part file is gone).
  void Started(const QString& aTarget);
  void Finished(const QString& aTarget);

 private:
  void Save() const;

  const QString FRecordPath;
  QStringList FLeftOvers;  // the previous run's, until RemoveLeftOvers
  QStringList FParts;      // this run's
};
