#pragma once
// The web bookmarks' folder selector worker, over bookmarks.db.
#include "bookmarks/uCommonBookmarkFolderSelectorThread.h"

class TBookmarkFolderSelectorThread : public TCommonBookmarkFolderSelectorThread {
 public:
  using TCommonBookmarkFolderSelectorThread::TCommonBookmarkFolderSelectorThread;
  ~TBookmarkFolderSelectorThread() override;

 protected:
  bool LoadFolders() override;
  bool InsertFolder() override;
  bool DeleteFolder(int aFolderID) override;
  bool RenameFolder() override;
  bool InsertBookmark() override;

 private:
  // Status 2 while aOperation runs, then the reply and status 0.
  bool Run(win::UINT aReply, bool aNeedsForm, const std::function<bool(IBookmarkExplorerService&)>& aOperation,
           win::LPARAM* aLParam = nullptr);
};
