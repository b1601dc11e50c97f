#pragma once
// The saved IRC servers beside the chat tab, folder by folder.
#include "bookmarks/uIRCBookmark.h"
#include "bookmarks/uIRCBookmarkThread.h"
#include "bookmarks/ui/uProfileBookmarkExplorer.h"
#include "bookmarks/ui/uProfileFolderServices.h"

class TIRCBookmarkExplorer : public TProfileBookmarkExplorer<TIRCBookmark, TIRCBookmarkThread, TIRCFolderService> {
 public:
  using TProfileBookmarkExplorer::TProfileBookmarkExplorer;
  // The timers tick into this panel: they stop while it is still whole.
  ~TIRCBookmarkExplorer() override { StopTimers(); }

 protected:
  QString GetAddItemCaption() override;
  int RootID(TDownloadManager& aManager) override;
  void DeleteEntry(TDownloadManager& aManager, int aID) override;
  bool UpdateEntry(TDownloadManager& aManager, const TIRCBookmark& aEntry) override;
  bool EditEntry(TIRCBookmark& aEntry) override;
};
