#pragma once
// The saved FTP sites beside the FTP tab, folder by folder.
#include "bookmarks/uFTPBookmark.h"
#include "bookmarks/uFTPBookmarkThread.h"
#include "bookmarks/ui/uProfileBookmarkExplorer.h"
#include "bookmarks/ui/uProfileFolderServices.h"

class TFTPBookmarkExplorer : public TProfileBookmarkExplorer<TFTPBookmark, TFTPBookmarkThread, TFTPFolderService> {
 public:
  using TProfileBookmarkExplorer::TProfileBookmarkExplorer;
  // The timers tick into this panel: they stop while it is still whole.
  ~TFTPBookmarkExplorer() override { StopTimers(); }

 protected:
  QString GetAddItemCaption() override;
  int RootID(TDownloadManager& aManager) override;
  void DeleteEntry(TDownloadManager& aManager, int aID) override;
  bool UpdateEntry(TDownloadManager& aManager, const TFTPBookmark& aEntry) override;
  bool EditEntry(TFTPBookmark& aEntry) override;
};
