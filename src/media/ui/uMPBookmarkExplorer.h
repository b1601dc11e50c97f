#pragma once
// The saved media addresses beside the media player tab, folder by folder, over
// the media bookmarks database: a row plays its address, Add keeps what plays.
#include "bookmarks/uMPBookmark.h"
#include "bookmarks/uProfileBookmarkThread.h"
#include "bookmarks/ui/uProfileBookmarkExplorer.h"

class TDownloadManager;

class TMPFolderService final : public IProfileFolderService<TMPBookmark> {
 public:
  explicit TMPFolderService(TDownloadManager& aManager) : FManager(aManager) {}
  bool SelectParentBookmark(int aFolderID, TMPBookmark& aFolder, bool& aReplaced) override;
  bool GetFullBookmarkPath(int aFolderID, QString& aPath) override;

 private:
  TDownloadManager& FManager;
};

class TMPBookmarkExplorer
    : public TProfileBookmarkExplorer<TMPBookmark, TProfileBookmarkThread<TMPBookmark>, TMPFolderService> {
 public:
  using TProfileBookmarkExplorer::TProfileBookmarkExplorer;
  // The timers tick into this panel: they stop while it is still whole.
  ~TMPBookmarkExplorer() override { StopTimers(); }

 protected:
  QString GetAddItemCaption() override;
  int RootID(TDownloadManager& aManager) override;
  void DeleteEntry(TDownloadManager& aManager, int aID) override;
  bool UpdateEntry(TDownloadManager& aManager, const TMPBookmark& aEntry) override;
  bool EditEntry(TMPBookmark& aEntry) override;
};

// The name and address of a media bookmark, asked of the user; false when cancelled.
bool EditMediaBookmark(TComponent* aOwner, TMPBookmark& aEntry);
