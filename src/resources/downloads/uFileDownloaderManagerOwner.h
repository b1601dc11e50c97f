#pragma once
// What the file-downloader manager thread asks of the central service object: its
// start-up report, the download requests it claims one by one, the main module's
// hidden browser for the downloads it carries out, the downloads window's row
// count, the end of a request once its row is done with, and the service object as
// the owner of the downloader threads it makes. The service object implements it.
#include <QString>

class IFileDownloaderOwner;
class TDownloaderListItem;

// The ready bit the thread reports once it runs.
constexpr unsigned DM_STATUS_FILEDOWNLOADER_READY = 0x4;

class IFileDownloaderManagerOwner {
 public:
  virtual void NextStatus(unsigned aInitThread, bool aOK) = 0;
  // Claims the oldest pending request and copies it into aDstItem; false when
  // none is pending.
  virtual bool DownloaderList_GetNextPending(TDownloaderListItem& aDstItem) = 0;
  // A request whose download has ended (aStatus 3, 4 or 5) or whose row left the
  // list (aStatus 0): the service object drops it once nothing needs it any more.
  virtual void DownloaderList_DownloadEnded(quint16 aItemID, int aStatus) = 0;
  // Has the main module's hidden browser download the address (item type 1).
  virtual void StartDownload(const QString& aURL) = 0;
  // The downloads window learns the new number of rows (posted).
  virtual void SendUpdateFDItemCount(int aCount) = 0;
  // What the downloader threads of item type 0 report to.
  virtual IFileDownloaderOwner* FileDownloaderOwner() = 0;

 protected:
  ~IFileDownloaderManagerOwner() = default;
};
