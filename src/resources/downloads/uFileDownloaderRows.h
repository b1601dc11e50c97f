#pragma once
// The rows of the file-download dispatcher as the central service object passes
// them on to the downloads window and to the login queue: one row per download
// (run by a downloader thread or by a browser engine), copied out one at a time
// under the dispatcher's own lock. The dispatcher thread implements it.
#include <QString>

#include "foundation/uTransferRecords.h"

class IFileDownloaderRows {
 public:
  // False for an index outside the rows.
  virtual bool GetItem(int aIndex, TDownloaderThreadInfo& aItem) = 0;
  // The index of the last row whose address equals aText exactly; -1 for none.
  virtual int SearchItem(const QString& aText) = 0;
  virtual int ActiveDownloads() = 0;
  virtual bool HasActiveDownloads() = 0;
  // A login of the host and realm was answered: the rows that wait for one have
  // their downloads look at its status again.
  virtual void ResumeDownloads(const QString& aHost, const QString& aRealm) = 0;

 protected:
  ~IFileDownloaderRows() = default;
};
