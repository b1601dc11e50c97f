#pragma once
// The user downloads as the downloads window and the document tabs reach them
// through the central service object: new downloads, the rows' commands and
// reads, and the window's end. The service object implements it.
#include <QString>

class TDownloadManager;
struct TDownloaderThreadInfo;

class IDownloadListCalls {
 public:
  // The downloads window tells of its end.
  virtual void SendDownloadDlgDestroyed() = 0;
  // A new download of the address into the file aName: handed to the external
  // download manager when one is set up (not for item type 2), else listed for the
  // file-downloader manager thread, into the downloads folder or where the user
  // picks (AskForDownloadDir). The question and the save dialog run on the main
  // thread; the caller waits for them. Any thread.
  virtual void DownloaderList_AddPendingDownload(const QString& aName, const QString& aURI, bool aAutoExecute,
                                                 int aType) = 0;
  // The same into the downloads folder under the address's own name.
  virtual void DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute, int aType) = 0;
  // The downloads window's commands name a row by its index; the command travels
  // with the ID of the download in that row now, so that a removal handled in
  // between cannot turn it onto another download.
  virtual void FileDownloader_PauseItem(int aIndex) = 0;
  virtual void FileDownloader_ResumeItem(int aIndex) = 0;
  virtual void FileDownloader_RemoveFinished() = 0;
  virtual void FileDownloader_RemoveSingleItem(int aIndex) = 0;
  // Passed on to the rows (any thread); false, -1 or 0 without them.
  virtual bool FileDownloader_GetItem(int aIndex, TDownloaderThreadInfo& aItem) = 0;
  virtual int FileDownloader_SearchItem(const QString& aFindString) = 0;
  virtual int ActiveDownloads() = 0;
  // The downloads window is shown and is the desktop's foreground window.
  virtual bool DownloadFormIsForeground() const = 0;
  // Flashes the downloads window's taskbar button.
  virtual void FlashDownloadForm() = 0;

 protected:
  ~IDownloadListCalls() = default;
};

// The central object as its user-download calls; nullptr for a null manager.
IDownloadListCalls* DownloadListCalls(TDownloadManager* aManager);
